// Room texts: generated name and contents, wall lengths, fingerprint, the
// tidy rules, the property summary, the energy-survey counts and per-room
// options.

#include "TestPlan.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "model/PropertySummary.h"
#include "model/RoomList.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Named areas of this plan get their description sections.
class SectionFactory : public testplan::TestFactory {
public:
    // The base test factory returns null here, which would leave an area without a description
    // item. The summary test sets markers on the first item of a room's first area, so it needs a
    // real one.
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override
    {
        return std::make_unique<CRoomItemHyperRoom>(nullptr, pRoom, nCode, nullptr, nullptr, nullptr);
    }
};

class SectionPlan : public testplan::TestPlan {
public:
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<SectionFactory>(); }
};

// A free-standing item with the answers the counts ask for.
class CountedItem : public CRoomItem {
public:
    // Made without a room or any helper objects; Fixture::m_Item sets the room, name and origin
    // before handing it over.
    CountedItem()
        : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
    int32_t m_GetItemKind() const override { return 9; }
    bool m_IsWallItem() const override { return false; }
    bool m_IsHeating() const override { return m_bHeating; }
    bool m_HasMixer() const override { return m_bMixer; }
    // Two, not one, so that an excluded total cannot be mistaken for the single opening the same
    // item adds.
    int32_t m_GetExcludedCount(CZORMapping*, EPCTotals&) const override { return 2; }
    // Each visit adds one opening, so the openings total tells how many items were visited. The
    // true returned here does not become the room's answer: the bedroom below still answers false.
    bool m_AddEPCCounts(CZORMapping*, EPCTotals& totals) override
    {
        totals.m_AddOpenings(1);
        return true;
    }
    // The base call is made for its effect on the item, such as taking over the height; its own
    // answer is dropped in favour of the one the test has set.
    AttributeList m_ReadEPCAttributes(const AttributeList& node) override
    {
        CRoomItem::m_ReadEPCAttributes(node);
        return m_Answer;
    }
    void m_GetAutoMarkers(PropertySummary& summary) const override { summary.m_strMarkers += m_GetMarkers(); }

    bool m_bHeating = false;
    bool m_bMixer = false;
    // While this is empty the room goes on to the next item; a "warning" entry ends the visit and
    // its value becomes the room's answer.
    AttributeList m_Answer;
};

// The member order matters: the floor and the factory are made from the plan, so the plan must be
// built before them and, as members go in reverse order, it is destroyed after them. The floor
// belongs to the plan and is only pointed to here.
struct Fixture {
    SectionPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // A room whose shape item has the name, with its first area.
    CRoom* m_Room(const CString& strShapeName, int nKind, const CString& strTitle,
                  const std::vector<CMPoint>& corners = {{0, 0}, {3000, 0}, {3000, 2500}, {0, 2500}})
    {
        RoomList& list = pFloor->m_GetRooms();
        auto pShape = std::make_unique<CRoomItemHyperRoomShape>(&plan, nullptr, nullptr, nullptr);
        pShape->m_SetName(strShapeName);
        CRoom* pRoom = list.m_Append(std::make_unique<CRoom>(pFloor, &list, std::move(pShape), 0));
        for (const CMPoint& pt : corners)
            pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
        // Linked once all corners are in, so that the last wall can close the ring back to the
        // first.
        pRoom->m_LinkWalls();
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, strTitle);
        pArea->m_SetKind(nKind);
        pArea->m_CreateDescriptionItems(pFactory.get());
        // Comes last, when walls, current wall, area and description items are in place for it to
        // work on.
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        return pRoom;
    }
    CountedItem* m_Item(CRoom* pRoom, const wchar_t* pszName = L"", bool bAuto = false)
    {
        auto pItem = std::make_unique<CountedItem>();
        pItem->m_SetRoom(pRoom);
        pItem->m_SetName(CString(pszName));
        pItem->m_SetAutoCreated(bAuto ? 1 : 0);
        // The room takes ownership and hands back a base pointer; the cast holds because the
        // object was made as a CountedItem just above. The pointer is good for as long as the room
        // keeps the item.
        return static_cast<CountedItem*>(pRoom->m_AppendItem(std::move(pItem)));
    }
};

TEST(RoomTexts, GeneratedNameAndDescription)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(CString(L"  Bedroom 1"), CNamedArea::kKindNone, CString(L"Bedroom 1"));
    // The two leading blanks of the shape's name are gone and, with no kind set, no size follows.
    EXPECT_EQ(pRoom->m_GetName(), CString(L"Bedroom 1"));
    // A bedroom puts its sizes into descriptions by itself.
    pRoom->m_GetFirstNamedArea()->m_SetKind(CNamedArea::kKindBedroom);
    EXPECT_EQ(pRoom->m_GetName(),
              CString(L"Bedroom 1 ") + pRoom->m_GetFirstNamedArea()->m_GetSizeText(false));
    EXPECT_EQ(pRoom->m_GetGeneratedName(), pRoom->m_GetName());

    // Only the items made with the room, with a name, in order.
    EXPECT_EQ(pRoom->m_GetDescription(), CString());
    f.m_Item(pRoom, L"front door  ", true);
    f.m_Item(pRoom, L"window");
    f.m_Item(pRoom, L"", true);
    f.m_Item(pRoom, L"radiator , with valve", true);
    // "front door  " loses its trailing blanks and gains a capital, "window" was not made with the
    // room, the third has no name, and " , with" closes up to " with".
    EXPECT_EQ(pRoom->m_GetDescription(), CString(L"Front door, radiator with valve"));
}

TEST(RoomTexts, WallLengthsFromTheTopLeftCorner)
{
    Fixture f;
    // The ring starts at the bottom right; the list starts at the top left.
    CRoom* pRoom = f.m_Room(CString(), CNamedArea::kKindNone, CString(),
                            {{3000, 2500}, {0, 2500}, {0, 0}, {3000, 0}});
    // Wall 2 starts at (0, 0), so the list runs through walls 2, 3, 0 and 1: top 3.00, right 2.50,
    // bottom 3.00, left 2.50.
    EXPECT_EQ(pRoom->m_GetWallLengthsText(), CString(L"3.00, 2.50, 3.00, 2.50"));
    // Typed lengths are what the surveyor measured.
    testplan::ChainWall(pRoom, 3)->m_SetEnteredLengthValue(2615);
    // Wall 3 is second in the list. Its typed 2615 replaces the drawn 2500 and is rounded to two
    // decimals, 2.62; the opposite wall keeps its drawn length.
    EXPECT_EQ(pRoom->m_GetWallLengthsText(), CString(L"3.00, 2.62, 3.00, 2.50"));
    // A new room has no walls yet, which gives an empty text.
    EXPECT_EQ(f.pFloor->m_CreateRoom()->m_GetWallLengthsText(), CString());
}

TEST(RoomTexts, FingerprintOfIdAndDirections)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(CString(), CNamedArea::kKindNone, CString());
    pRoom->m_SetId(0x1234);
    // The first eight digits are the id in hexadecimal, padded with zeros; the other eight depend
    // on the walls' directions.
    EXPECT_EQ(pRoom->m_GetShapeFingerprintText(), CString(L"00001234dab2b731"));
    // A change smaller than the step leaves it; a larger one does not.
    pRoom->m_GetWall(2)->m_SetStart(CMPoint(3000, 2600));
    pRoom->m_GetWall(3)->m_SetStart(CMPoint(0, 2600));
    // Both lower corners have moved down by 100, so the room is still a rectangle. The vectors are
    // refreshed before the text is read, so that an unchanged result comes from the step and not
    // from old vectors.
    pRoom->m_UpdateWallVectors();
    EXPECT_EQ(pRoom->m_GetShapeFingerprintText(), CString(L"00001234dab2b731"));
    pRoom->m_GetWall(2)->m_SetStart(CMPoint(3000, 3000));
    pRoom->m_GetWall(3)->m_SetStart(CMPoint(0, 3000));
    pRoom->m_UpdateWallVectors();
    // Now 2500 has become 3000, a change of 500, which is enough to alter the second half.
    EXPECT_NE(pRoom->m_GetShapeFingerprintText(), CString(L"00001234dab2b731"));
}

TEST(RoomTexts, TidyRulesRunUntilTheTextIsStable)
{
    // The last row shows why one pass is not enough: joining one pair in "with with with" still
    // leaves "with with", which needs another round. Other rows show star codes dropped, a full
    // stop after a bracket removed, and a line break kept while the stop that opens the next line
    // goes.
    const struct {
        const wchar_t* pszIn;
        const wchar_t* pszOut;
    } cases[] = {
        {L"  , , Kitchen , with with units ,,", L"Kitchen with units"},
        {L"*p*Oak floor .*w*", L"Oak floor."},
        {L"Units (fitted).  Walls: , painted..", L"Units (fitted) Walls: painted."},
        {L",,,", L""},
        {L"a.,b", L"a. b"},
        {L"Line\r\n.Next", L"Line\r\nNext"},
        {L"with with with", L"with"},
    };
    for (const auto& c : cases) {
        // The text is changed in place, so each row works on its own copy.
        CString str(c.pszIn);
        CRoom::m_TidyDescription(str);
        EXPECT_EQ(str, CString(c.pszOut)) << Text::m_ToUtf8(CString(c.pszIn));
    }

    // A code *2* turns into the word "Two" while *1* vanishes, giving "Door.". The full stop is
    // added only on request, and not after a colon or to an empty text. A single letter keeps its
    // case: "a" becomes "a.", not "A.".
    const struct {
        const wchar_t* pszIn;
        bool bFullStop;
        const wchar_t* pszOut;
    } sentences[] = {
        {L"  , *2*doors , fitted", true, L"Twodoors, fitted."},
        {L"Walls:", true, L"Walls:"},
        {L"painted", false, L"Painted"},
        {L"*1*door", true, L"Door."},
        {L"", true, L""},
        {L"a", true, L"a."},
    };
    for (const auto& c : sentences) {
        CString str(c.pszIn);
        CRoom::m_TidySentence(str, c.bFullStop);
        EXPECT_EQ(str, CString(c.pszOut)) << Text::m_ToUtf8(CString(c.pszIn));
    }
}

TEST(RoomTexts, BuildingPartNames)
{
    const wchar_t* const names[] = {L"Main", L"Ext1", L"Ext2", L"Alt", L"n/a", L"Ext3", L"Ext4", L"NSCon"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CRoom::m_GetBuildingPartName(i), CString(names[i])) << i;
    // One step outside either end of 0 to 7 falls back to "Alt", the name that index 3 also has.
    EXPECT_EQ(CRoom::m_GetBuildingPartName(-1), CString(L"Alt"));
    EXPECT_EQ(CRoom::m_GetBuildingPartName(8), CString(L"Alt"));
}

TEST(RoomSummary, KitchenEnSuiteConservatoryAndGarage)
{
    const struct {
        const char* pszName;
        // Written as plain numbers: 7 fills the kitchen text, 2 and 3 the en-suite text if the
        // title says so, 8 the conservatory text and 4 the garage text.
        int nKind;
        const wchar_t* pszTitle;
        const wchar_t* pszMarkers;
        const wchar_t* pszKitchen;
        const wchar_t* pszEnSuite;
        const wchar_t* pszConservatory;
        const wchar_t* pszGarage;
    } cases[] = {
        {"fitted units", 7, L"Kitchen", L"{KitchenUnits!Units!Fitted}", L"Fitted Kitchen", L"", L"", L""},
        {"common fitted phrase", 7, L"Kitchen", L"{KitchenUnits!CommonPhrases!Fitted}", L"Fitted Kitchen", L"", L"",
         L""},
        {"refitted", 7, L"Kitchen/Diner", L"{KitchenUnits!Units!Refitted}", L"Refitted Kitchen/Diner", L"", L"", L""},
        {"named fitted", 7, L"Fitted Kitchen", L"", L"Fitted Kitchen", L"", L"", L""},
        {"plain kitchen", 7, L"Kitchen", L"{X}", L"", L"", L"", L""},
        {"en-suite bathroom", 2, L"En-Suite", L"", L"", L"En-Suite", L"", L""},
        {"en-suite shower", 3, L"Ensuite Shower", L"", L"", L"Ensuite Shower", L"", L""},
        {"bathroom", 2, L"Bathroom", L"", L"", L"", L"", L""},
        {"conservatory", 8, L"Sun Room", L"", L"", L"", L"Sun Room", L""},
        {"garage", 4, L"Garage",
         L"{Garage!Size!Garage}{Garage!Position!Attached}{Garage!Size!Double}{Garage!Size!Triple}", L"", L"", L"",
         L"Attached Double Garage"},
        {"car port", 4, L"Carport", L"{Garage!Carport!Carport}", L"", L"", L"", L"Car Port"},
        {"garage without size", 4, L"Garage", L"{Garage!Position!Integral}", L"", L"", L"", L"old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new plan for each row, so no room or marker carries over.
        Fixture f;
        CRoom* pRoom = f.m_Room(CString(), c.nKind, CString(c.pszTitle));
        pRoom->m_GetFirstNamedArea()->m_GetFirstItem()->m_SetMarkers(CString(c.pszMarkers));
        PropertySummary summary;
        // Set beforehand to tell a garage text left alone from one that was cleared: a garage with
        // a position but no size must leave "old" standing.
        summary.m_strGarage = CString(L"old");
        pRoom->m_AddToSummary(summary);
        EXPECT_EQ(summary.m_strKitchen, CString(c.pszKitchen));
        EXPECT_EQ(summary.m_strEnSuite, CString(c.pszEnSuite));
        EXPECT_EQ(summary.m_strConservatory, CString(c.pszConservatory));
        // An empty expectation also stands for "old". In the full garage row the position comes
        // before the size, and just one size is used, Double, although Triple is marked too.
        EXPECT_EQ(summary.m_strGarage, CString(*c.pszGarage != 0 ? c.pszGarage : L"old"));
        // Only a kitchen's markers go into the summary's markers.
        EXPECT_EQ(summary.m_strMarkers, CString(c.nKind == 7 ? c.pszMarkers : L""));
    }

    // Items add their own markers; a cupboard room adds its first item's.
    Fixture f;
    CRoom* pRoom = f.m_Room(CString(), CNamedArea::kKindNone, CString(L"Cupboard"));
    f.m_Item(pRoom)->m_SetMarkers(CString(L"{A}"));
    f.m_Item(pRoom)->m_SetMarkers(CString(L"{B}"));
    pRoom->m_SetCupboard(1);
    PropertySummary summary;
    pRoom->m_AddToSummary(summary);
    EXPECT_EQ(summary.m_strMarkers, CString(L"{A}{B}{A}"));
}

TEST(RoomEPCCounts, HabitableHeatedLightsAndExcludedItems)
{
    Fixture f;
    CRoom* pBedroom = f.m_Room(CString(), CNamedArea::kKindBedroom, CString(L"Bedroom"));
    pBedroom->m_SetLowEnergyLights(2);
    pBedroom->m_SetStandardLights(3);
    f.m_Item(pBedroom)->m_bHeating = true;
    EPCTotals totals;
    // The mapping may be null here because the counted item does not use it.
    EXPECT_FALSE(pBedroom->m_AddEPCCounts(nullptr, totals));
    EXPECT_EQ(totals.m_GetHabitableRooms(), 1);
    EXPECT_EQ(totals.m_GetHeatedRooms(), 1);
    EXPECT_EQ(totals.m_GetLowEnergyLights(), 2);
    EXPECT_EQ(totals.m_GetStandardLights(), 3);
    EXPECT_EQ(totals.m_GetOpenings(), 1);

    // A heated kitchen is not habitable and so not counted as heated; a
    // mixer makes the answer true.
    CRoom* pKitchen = f.m_Room(CString(), CNamedArea::kKindKitchen, CString(L"Kitchen"));
    f.m_Item(pKitchen)->m_bHeating = true;
    f.m_Item(pKitchen)->m_bMixer = true;
    EXPECT_TRUE(pKitchen->m_AddEPCCounts(nullptr, totals));
    EXPECT_EQ(totals.m_GetHabitableRooms(), 1);
    EXPECT_EQ(totals.m_GetHeatedRooms(), 1);
    // The totals add up over calls: one opening from the bedroom and two from the kitchen's items
    // make 3.
    EXPECT_EQ(totals.m_GetOpenings(), 3);

    // The heated override; then building part "n/a" counts only excluded
    // items.
    pBedroom->m_SetHeated(0);
    EPCTotals second;
    pBedroom->m_AddEPCCounts(nullptr, second);
    // The heating item is still in the room, but the explicit 0 outweighs it.
    EXPECT_EQ(second.m_GetHeatedRooms(), 0);
    pBedroom->m_SetBuildingPart(4);
    EPCTotals excluded;
    EXPECT_FALSE(pBedroom->m_AddEPCCounts(nullptr, excluded));
    // One item reports 2. The room's 2 low-energy lights and its habitable kind no longer count.
    EXPECT_EQ(excluded.m_GetExcludedItems(), 2);
    EXPECT_EQ(excluded.m_GetHabitableRooms(), 0);
    EXPECT_EQ(excluded.m_GetLowEnergyLights(), 0);
    EXPECT_EQ(excluded.m_GetOpenings(), 0);
}

TEST(RoomOptions, RoomInRoofAndItemAttributes)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(CString(), CNamedArea::kKindNone, CString());
    CountedItem* pFirst = f.m_Item(pRoom);
    CountedItem* pSecond = f.m_Item(pRoom);
    CountedItem* pThird = f.m_Item(pRoom);
    // The parser fills a root that already exists. The caller keeps the returned pointer, so the
    // node outlives the call that reads it.
    const auto parse = [](const std::wstring& text) {
        std::unique_ptr<CJsonNode> pRoot = std::make_unique<CJsonNode>();
        ParseJsonText(pRoot, CString(text));
        return pRoot;
    };
    const std::wstring ids = std::to_wstring(pFirst->m_GetID());
    // Ids are only known at run time, so the text is put together here. The unknown key and the
    // entry without an id do not stop the later entry from reaching its item.
    auto pNode = parse(L"{\"RIR\":\"1\",\"other\":\"x\",\"items\":[{\"height\":\"2100\"},{\"id\":\"" + ids
                       + L"\",\"height\":\"2400\"}]}");
    EXPECT_EQ(pRoom->m_ApplyOptions(*pNode), CString());
    EXPECT_TRUE(pRoom->m_IsRoomInRoof());
    EXPECT_EQ(pFirst->m_GetHeight(), 2400);

    // The first item that answers ends the visit.
    pSecond->m_Answer = {{CString(L"warning"), CString(L"bad height")}};
    pNode = parse(L"{\"RIR\":\"yes\",\"items\":[{\"id\":\"" + std::to_wstring(pSecond->m_GetID())
                  + L"\"},{\"id\":\"" + std::to_wstring(pThird->m_GetID()) + L"\",\"height\":\"900\"}]}");
    // The second item's warning text is returned, so the third entry's 900 is never applied. The
    // room's own flag has still been read: "yes" is not "1" and turns it off.
    EXPECT_EQ(pRoom->m_ApplyOptions(*pNode), CString(L"bad height"));
    EXPECT_FALSE(pRoom->m_IsRoomInRoof());
    EXPECT_NE(pThird->m_GetHeight(), 900);
    EXPECT_EQ(pRoom->m_GetItemById(-1), nullptr);
}

} // namespace

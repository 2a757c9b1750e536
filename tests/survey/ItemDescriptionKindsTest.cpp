/*
 * Checks how room items are put into words: the phrase table for an item, its text and marker
 * string, and the full description and title built from them. A description keeps no item but is
 * handed one with each call, so a single object serves a whole list of cases. Sub-type wording and
 * markers come from two parts given at construction, to which the door description adds glazing
 * and the way into a cupboard. Where the wording depends on rooms, the tests build a small plan
 * with Fixture first.
 */
#include "SurveyPlan.h"

#include "foundation/Text.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTestSupport.h"
#include "survey/ItemDescriptionKinds.h"
#include "survey/RoomDescription.h"

#include <gtest/gtest.h>

#include <memory>

using itemtest::TestItem;
using surveyplan::Fixture;
using surveyplan::KindItem;

namespace {

// Asks for the table name with a temporary item that is given a sub-type and nothing else. The
// name is returned by value, so it outlives the item.
CString KindName(const Quorin::IItemDescription& description, int32_t nSubType)
{
    TestItem item(nullptr, 0, nSubType);
    return description.m_GetKindName(item);
}

// The new description owns both parts, and each returns its fixed text whatever the sub-type.
// Anything more that turns up in a result was therefore added by the door description itself.
std::unique_ptr<Quorin::RoomItemDoorDescription> DoorDescription(const wchar_t* pszName, const wchar_t* pszMarks)
{
    return std::make_unique<Quorin::RoomItemDoorDescription>(
        std::make_unique<Quorin::SubTypeDescriptionSimple>(CString(pszName)),
        std::make_unique<Quorin::DescriptionAutoMarkerSimple>(CString(pszMarks)));
}

} // namespace

TEST(ItemDescriptionKinds, TablesByKindAndSubType)
{
    const Quorin::RoomItemHyperRoomDescription topics;
    const struct {
        int32_t nSubType;
        const wchar_t* pszTable;
    } topicCases[] = {
        {0, L"KitchenUnits"}, {4, L"Ceilings"},    {8, L"ShowerRoom"}, {11, L"FrontOfHouse"},
        {12, L"SideOfHouse"}, {13, L"SideOfHouse"}, {15, L"Other"},     {16, L"RoomShape"},
        {-1, L"RoomShape"},
    };
    // Sub-types 12 and 13 share one table, and the negative sub-type -1 ends up at the same table
    // as 16.
    for (const auto& c : topicCases)
        EXPECT_EQ(KindName(topics, c.nSubType), c.pszTable) << c.nSubType;

    const Quorin::RoomItemCupboardDescription cupboards;
    EXPECT_EQ(KindName(cupboards, 0), L"StorageCupboard");
    EXPECT_EQ(KindName(cupboards, 1), L"AiringCupboard");
    EXPECT_EQ(KindName(cupboards, 2), L"BoilerCupboard");
    EXPECT_EQ(KindName(cupboards, 3), L"Wardrobe");
    // Sub-type 4 has no cupboard of its own and falls back to the table of sub-type 0.
    EXPECT_EQ(KindName(cupboards, 4), L"StorageCupboard");

    // These descriptions are built without parts: the table name comes from the class of the
    // description and needs neither wording nor markers.
    EXPECT_EQ(KindName(Quorin::RoomItemWindowDescription(), 0), L"Window");
    EXPECT_EQ(KindName(Quorin::RoomItemDoorDescription(), 0), L"Door");
    EXPECT_EQ(KindName(Quorin::RoomItemGarageDoorDescription(), 0), L"GarageDoor");
    EXPECT_EQ(KindName(Quorin::RoomItemFireplaceDescription(), 0), L"Fireplace");
    EXPECT_EQ(KindName(Quorin::RoomItemStairsDescription(), 0), L"Stairs");
    EXPECT_EQ(KindName(Quorin::RoomItemRadiatorDescription(), 0), L"Radiator");
    EXPECT_EQ(KindName(Quorin::RoomItemSizeDescription(), 0), L"Size");
    // Title items have no phrase table; they report the same name as a plain ItemDescription.
    EXPECT_EQ(KindName(Quorin::RoomItemTitleRoomDescription(), 0), L"Unknown");
}

TEST(ItemDescriptionKinds, RadiatorsAndCupboardsBySubType)
{
    const Quorin::RoomItemRadiatorDescription radiator(std::make_unique<Quorin::SubTypeDescriptionRadiator>(),
                                                       std::make_unique<Quorin::DescriptionAutoMarkerRadiator>());
    const Quorin::RoomItemCupboardDescription cupboard(std::make_unique<Quorin::SubTypeDescriptionCupboard>(),
                                                       std::make_unique<Quorin::DescriptionAutoMarkerCupboard>());
    // The same number means different things to the two kinds and fails differently. Sub-type 4 is
    // a towel rail among radiators but already falls back to the storage cupboard. With 6 and -3
    // the radiator gives empty text and empty markers, while the cupboard still answers as for 0.
    const struct {
        int32_t nSubType;
        const wchar_t* pszRadiator;
        const wchar_t* pszRadiatorMarks;
        const wchar_t* pszCupboard;
        const wchar_t* pszCupboardMarks;
    } cases[] = {
        {0, L"radiator*p*", L"{Radiator!Quick!Single}", L"Storage cupboard", L"{StorageCupboard!Main!Cupboard}"},
        {1, L"double radiator*p*", L"{Radiator!Quick!Double}", L"Airing cupboard",
         L"{AiringCupboard!Location!AiringCupboard}"},
        {2, L"warm air vent*p*", L"{Radiator!Quick!WarmAirVent}", L"Boiler cupboard",
         L"{BoilerCupboard!Location!BoilerCupboard}"},
        {3, L"electric storage heater*p*", L"{Radiator!Quick!StorageHeater}", L"wardrobe*p*",
         L"{Wardrobe!Main!Wardrobe}"},
        {4, L"heated towel rail*p*", L"{Radiator!Quick!HeatedTowelRail}", L"Storage cupboard",
         L"{StorageCupboard!Main!Cupboard}"},
        {6, L"", L"", L"Storage cupboard", L"{StorageCupboard!Main!Cupboard}"},
        {-3, L"", L"", L"Storage cupboard", L"{StorageCupboard!Main!Cupboard}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSubType);
        TestItem item(nullptr, 0, c.nSubType);
        EXPECT_EQ(radiator.m_GetItemText(item), c.pszRadiator);
        EXPECT_EQ(radiator.m_GetAutoMarkerText(item), c.pszRadiatorMarks);
        EXPECT_EQ(cupboard.m_GetItemText(item), c.pszCupboard);
        EXPECT_EQ(cupboard.m_GetAutoMarkerText(item), c.pszCupboardMarks);
    }
}

TEST(ItemDescriptionKinds, DoorWordingByGlazing)
{
    const auto pPatio = DoorDescription(L"patio door*p*", L"{Door!Type!Patio}{Door!Type!Door}");
    // The glazing words and markers go in front of the fixed ones from DoorDescription. For
    // glazing 1, "half glazed " precedes "patio door*p*" and the Half and Glazed markers precede
    // Patio and Door; 0 and 6 add nothing. The strings are compared exactly, so the blank between
    // the two markers of glazing 3 counts too.
    const struct {
        int32_t nGlazing;
        const wchar_t* pszText;
        const wchar_t* pszMarks;
    } cases[] = {
        {0, L"patio door*p*", L"{Door!Type!Patio}{Door!Type!Door}"},
        {1, L"half glazed patio door*p*", L"{Door!Glazing!Half}{Door!Glazing!Glazed}{Door!Type!Patio}{Door!Type!Door}"},
        // No single-glazing phrase in the door table.
        {2, L"single glazed patio door*p*", L"{Door!Type!Patio}{Door!Type!Door}"},
        {3, L"double glazed patio door*p*",
         L"{Door!Glazing!Double} {Door!Glazing!Glazed}{Door!Type!Patio}{Door!Type!Door}"},
        {4, L"part glazed patio door*p*", L"{Door!Glazing!Part}{Door!Glazing!Glazed}{Door!Type!Patio}{Door!Type!Door}"},
        {5, L"secondary glazed patio door*p*",
         L"{Door!Glazing!Secondary}{Door!Glazing!Glazed}{Door!Type!Patio}{Door!Type!Door}"},
        {6, L"patio door*p*", L"{Door!Type!Patio}{Door!Type!Door}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nGlazing);
        KindItem door(6, 0, nullptr);
        door.m_nGlazing = c.nGlazing;
        EXPECT_EQ(pPatio->m_GetItemText(door), c.pszText);
        EXPECT_EQ(pPatio->m_GetAutoMarkerText(door), c.pszMarks);
        // The door has no name of its own and leads into no cupboard, so its full description is
        // just the item text.
        EXPECT_EQ(pPatio->m_GetDescription(door), c.pszText);
    }
}

TEST(ItemDescriptionKinds, DoorIntoACupboardSaysWhatItHolds)
{
    Fixture f;
    CRoom* pLanding = f.m_Room(L"Landing", CNamedArea::kKindHall);
    CRoom* pCupboard = f.m_Room(L"Cupboard", CNamedArea::kKindHall);
    CRoom* pBedroom = f.m_Room(L"Bedroom", CNamedArea::kKindHall);
    // All three rooms are created with the same area kind; this call alone makes one of them a
    // cupboard for the door wording.
    pCupboard->m_SetCupboard(1);
    KindItem* pPlain = f.m_Door(pLanding, pCupboard);
    KindItem* pNamed = f.m_Door(pLanding, pCupboard, L"Oak door*p*");
    KindItem* pToBedroom = f.m_Door(pLanding, pBedroom);
    // One description object is used for all three doors. The item passed in decides the name and
    // the rooms, not the door the object was fetched from.
    const Quorin::IItemDescription& description = *pPlain->m_GetDescription();

    // An empty cupboard adds nothing.
    EXPECT_EQ(description.m_GetDescription(*pPlain), L"door*p*");
    // The cupboard's contents are read when the description is asked for, so the doors made
    // earlier pick up this phrase without being touched.
    Fixture::m_SetTopic(pCupboard->m_GetFirstNamedArea(), L"Other", L"slatted shelving");
    // Parts begin with ", " and are joined after ", ".
    ASSERT_EQ(BuildRoomPartsText(*pCupboard), L", , slatted shelving");
    // The closing "*p*" of "door*p*" is dropped since text now follows, then " to " and the parts
    // text without its leading separators are added.
    EXPECT_EQ(description.m_GetDescription(*pPlain), L"door to slatted shelving");
    EXPECT_EQ(description.m_GetDescription(*pNamed), L"Oak door to slatted shelving");
    // A door between two ordinary rooms keeps its "*p*" and gets no addition.
    EXPECT_EQ(description.m_GetDescription(*pToBedroom), L"door*p*");
    // The title keeps its label: the door's text is the item's own name.
    EXPECT_EQ(description.m_GetTitleText(*pNamed), L"Oak door to slatted shelving");

    // A door text that already ends with the way into the cupboard (the
    // whole description stored as the door's own) names it once; one that
    // ends otherwise, as after the cupboard changed, is followed by it.
    Fixture::m_SetTopic(pCupboard->m_GetFirstNamedArea(), L"Other", L"*w*with slatted shelving*p*");
    // The ending is compared with the markup left out: the first name lacks "*w*" and still
    // matches, and is kept as written. The second also matches but loses the "*p*" in its middle.
    // Half of the contents, as in "with slatted", is no match, nor is the whole of it without " to
    // " in front, as in the last case.
    const struct {
        const wchar_t* pszName;
        const wchar_t* pszText;
    } cases[] = {
        {L"Oak door to with slatted shelving", L"Oak door to with slatted shelving"},
        {L"Oak door*p* to *w*with slatted shelving", L"Oak door to *w*with slatted shelving"},
        {L"Oak door to coats", L"Oak door to coats to *w*with slatted shelving"},
        {L"Oak door to with slatted", L"Oak door to with slatted to *w*with slatted shelving"},
        {L"with slatted shelving", L"with slatted shelving to *w*with slatted shelving"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.pszName)));
        pNamed->m_SetName(CString(c.pszName));
        EXPECT_EQ(description.m_GetDescription(*pNamed), c.pszText);
    }
}

TEST(ItemDescriptionKinds, SizesAndTitles)
{
    CRoomItemSize size(nullptr, nullptr, 0, nullptr, nullptr, new Quorin::RoomItemSizeDescription());
    const Quorin::IItemDescription& sizeDescription = *size.m_GetDescription();
    // Until the maximum flag is set, a size item has neither text nor markers, and both come back
    // empty rather than as the single blank of the base class.
    EXPECT_EQ(sizeDescription.m_GetItemText(size), L"");
    EXPECT_EQ(sizeDescription.m_GetAutoMarkerText(size), L"");
    size.m_SetMax(true);
    EXPECT_EQ(sizeDescription.m_GetItemText(size), L"max");
    EXPECT_EQ(sizeDescription.m_GetAutoMarkerText(size), L"{Size!MaxMin!Max}");
    // With no name set, the description falls back to the item text.
    EXPECT_EQ(sizeDescription.m_GetDescription(size), L"max");
    // Not a size item: no "max".
    TestItem other;
    EXPECT_EQ(sizeDescription.m_GetItemText(other), L"");

    Fixture f;
    CRoom* pHall = f.m_Room(L"Hall", CNamedArea::kKindHall);
    CNamedArea* pSecond = f.m_Area(pHall, CNamedArea::kKindHall, L"Porch");
    const CRoomItemTitleRoom* pTitle = pHall->m_GetFirstNamedArea()->m_GetTitleItem();
    ASSERT_NE(pTitle->m_GetDescription(), nullptr);
    EXPECT_EQ(pTitle->m_GetDescription()->m_GetTitleText(*pTitle), BuildRoomDescription(*pHall));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_NE(BuildRoomDescription(*pHall), L"");
    // Titles of further areas, and of rooms named "(...)", have no label.
    EXPECT_EQ(pSecond->m_GetTitleItem()->m_GetDescription()->m_GetTitleText(*pSecond->m_GetTitleItem()), L"");
    // The same title item is asked again after the change, so the label has to follow the area's
    // current title text.
    pHall->m_GetFirstNamedArea()->m_SetTitleText(CString(L"(Store)"));
    EXPECT_EQ(pTitle->m_GetDescription()->m_GetTitleText(*pTitle), L"");

    const Quorin::RoomItemTitleFloorDescription floorTitle;
    TestItem item;
    // A floor title is not describable and so has no label, whatever item it is given.
    EXPECT_FALSE(floorTitle.m_IsDescribable(item));
    EXPECT_EQ(floorTitle.m_GetTitleText(item), L"");
}

// Fireplaces: hearth and breast drawn from the room creator's layout, the
// wall view, the opening a wide breast makes, the record with its versions
// and hidden parts, the energy-survey type and the description.

#include "drawing/MetaDraw.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemTestSupport.h"
#include "model/RoomItemHeaders.h"
#include "model/TestPlan.h"
#include "survey/EPCTotals.h"
#include "survey/ItemDescriptionKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

std::vector<std::string> Handles(const CRoomItem& item)
{
    std::vector<std::string> handles;
    for (int i = 0; i < item.m_GetHandleCount(); ++i) {
        const RoomItemHandle& h = item.m_GetHandle(i);
        handles.push_back(std::to_string(h.m_nId) + ":" + Narrow(h.m_ptOffset.m_ToString()));
    }
    return handles;
}

// A fireplace at 2000 along the first wall (outside, 200 thick) of a
// 4 x 3 m room, facing into the room.
class FireplaceOnWall : public ::testing::Test {
protected:
    testplan::TestPlan plan;
    CRoom* pRoom = testplan::AddRoomWithCorners(
        plan.m_AddFloor(), {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});

    std::unique_ptr<CRoomItemFireplace> m_Make(int32_t nWidth, bool bHearth, bool bChimney, int32_t nBreast,
                                               int32_t nSubType = 0)
    {
        auto pItem = std::make_unique<CRoomItemFireplace>(pRoom, nSubType, nullptr, nullptr, nullptr);
        pItem->m_SetWall(pRoom->m_GetWall(0));
        pItem->m_SetDefaultSize();
        pItem->m_SetWallPos(2000);
        pItem->m_SetWidth(nWidth);
        pItem->m_SetHearth(bHearth);
        pItem->m_SetChimney(bChimney);
        pItem->m_SetBreastWidth(nBreast);
        pItem->m_CalcAnchor();
        return pItem;
    }

    // Saves the item and reads it back into a new fireplace.
    std::unique_ptr<CRoomItemFireplace> m_RoundTrip(CRoomItemFireplace& item)
    {
        itemtest::MemArchive archive;
        EXPECT_TRUE(item.m_Save(archive.m_Store()));
        CArchive& in = archive.m_Load();
        LoadRoomItem header;
        header.PreLoadItem(in, CZORData::kCurrentFileVersion);
        InitialLoader body;
        body.m_Load(in, CZORData::kCurrentFileVersion);
        auto pRead = std::make_unique<CRoomItemFireplace>(pRoom, header.m_nSubType, nullptr, nullptr, nullptr);
        EXPECT_TRUE(pRead->m_Load(in, pRoom, header, &body, CZORData::kCurrentFileVersion));
        return pRead;
    }
};

// The fireplace's own fields, read from a record without the common part.
std::unique_ptr<CRoomItemFireplace> LoadOwnFields(const std::vector<int32_t>& values, int32_t nVersion)
{
    itemtest::MemArchive archive;
    for (int32_t n : values)
        archive.m_Store() << n;
    CArchive& in = archive.m_Load();
    auto pItem = std::make_unique<CRoomItemFireplace>(nullptr, 0, nullptr, nullptr, nullptr);
    pItem->m_SetWidth(600);
    EXPECT_TRUE(pItem->m_Load(in, nullptr, LoadRoomItem(), nullptr, nVersion));
    return pItem;
}

} // namespace

TEST_F(FireplaceOnWall, DrawsHearthAndBreastAroundTheOpening)
{
    ASSERT_EQ(pRoom->m_GetWall(0)->m_GetThicknessAt(2000, 100, 200), 200);
    auto pItem = m_Make(600, true, true, 1200);
    CMetaDraw list;
    pItem->m_Draw(nullptr, &list);
    // The hearth's three sides; the opening (reaching 100 into the room) in
    // the wall's fill; the breast 200 thick around it, in the foreground.
    EXPECT_EQ(Narrow(list.m_Dump()),
              "[pen:{c:0,s:0,w:0},line:{s:-300,0,e:-300,500},line:{s:-300,500,e:300,500},"
              "line:{s:300,500,e:300,0},"
              "pen:{c:65536,s:0,w:0},fill:{c:65536,s:1},rect:{-400,-300 400,-300 400,100 -400,100},"
              "pen:{c:0,s:0,w:0},fill:{c:65793,s:1},"
              "startpoly:{poly:'-600,0 -600,-500 600,-500 600,0 400,0 400,-300 -400,-300 -400,0 -400,0'},"
              "line:{s:-600,0,e:-600,-500},line:{s:-600,-500,e:600,-500},line:{s:600,-500,e:600,0},"
              "line:{s:600,0,e:400,0},line:{s:400,0,e:400,-300},line:{s:400,-300,e:-400,-300},"
              "line:{s:-400,-300,e:-400,0},line:{s:-400,0,e:-400,0},endpoly]");
    // The hearth as drawn, kept moved back by the item's anchor (2000, 0).
    EXPECT_EQ(pItem->m_GetAnchor(), CMPoint(2000, 0));
    EXPECT_EQ(Narrow(pItem->m_GetHearthQuad().m_ToString()), "-2300,0 -1700,0 -1700,500 -2300,500");
    EXPECT_EQ(Handles(*pItem), (std::vector<std::string>{"0:-300,250", "1:300,250"}));
}

TEST_F(FireplaceOnWall, NarrowHearthAndBreastFollowTheirRules)
{
    // 300 wide: a hearth of 500; 250 wide: none, and the handles sit on the
    // breast width, 250 out. A breast of 800 on a 200 wall is drawn 1000.
    auto pSmall = m_Make(300, true, false, 0);
    CMetaDraw small;
    pSmall->m_Draw(nullptr, &small);
    EXPECT_NE(Narrow(small.m_Dump()).find("line:{s:-250,500,e:250,500}"), std::string::npos);

    auto pNone = m_Make(250, true, true, 800);
    CMetaDraw none;
    pNone->m_Draw(nullptr, &none);
    const std::string dump = Narrow(none.m_Dump());
    EXPECT_EQ(dump.find("line:{s:-125"), std::string::npos) << dump;
    EXPECT_NE(dump.find("rect:{-300,-300 300,-300 300,100 -300,100}"), std::string::npos) << dump;
    EXPECT_NE(dump.find("startpoly:{poly:'-500,0 -500,-500 500,-500 500,0 300,0"), std::string::npos) << dump;
    EXPECT_EQ(Handles(*pNone), (std::vector<std::string>{"0:-400,250", "1:400,250"}));

    // Hidden parts draw nothing.
    auto pHidden = m_Make(600, false, false, 1200);
    CMetaDraw hidden;
    pHidden->m_Draw(nullptr, &hidden);
    EXPECT_EQ(hidden.m_GetCount(), 0);
}

TEST_F(FireplaceOnWall, WallViewOfTheFirstSubTypeOnly)
{
    auto pItem = m_Make(600, true, true, 1200);
    CMetaDraw list;
    pItem->m_DrawInWall(nullptr, &list);
    const std::string dump = Narrow(list.m_Dump());
    EXPECT_NE(dump.find("line:{s:-300,500,e:300,500}"), std::string::npos) << dump;
    // The opening reaches the wall's thickness into the room.
    EXPECT_NE(dump.find("rect:{-400,-300 400,-300 400,200 -400,200}"), std::string::npos) << dump;
    EXPECT_NE(dump.find("startpoly:{poly:'-600,0 -600,-500 600,-500 600,0 400,0 400,-300 -400,-300 -400,0"),
              std::string::npos)
        << dump;
    EXPECT_EQ(Handles(*pItem), (std::vector<std::string>{"0:-300,250", "1:300,250", "6:0,-500"}));

    // A narrow breast: the hearth alone, at least 500 wide.
    auto pNarrow = m_Make(300, true, true, 900);
    CMetaDraw narrow;
    pNarrow->m_DrawInWall(nullptr, &narrow);
    EXPECT_NE(Narrow(narrow.m_Dump()).find("line:{s:-250,500,e:250,500}"), std::string::npos);
    EXPECT_EQ(Narrow(narrow.m_Dump()).find("startpoly"), std::string::npos);

    auto pOther = m_Make(600, true, true, 1200, 1);
    CMetaDraw other;
    pOther->m_DrawInWall(nullptr, &other);
    EXPECT_EQ(other.m_GetCount(), 0);
    EXPECT_EQ(pOther->m_GetHandleCount(), 3);
}

TEST_F(FireplaceOnWall, WideBreastIsTheWallOpening)
{
    struct Case {
        int32_t nBreast;
        bool bOpening;
        int32_t nStart, nEnd;
    };
    // The item is 600 wide at 2000: without an opening of its own the
    // common rule gives 1700..2300.
    for (const Case& c : {Case{999, false, 1700, 2300}, Case{1000, true, 1500, 2500}, Case{1800, true, 1100, 2900}}) {
        auto pItem = m_Make(600, true, true, c.nBreast);
        EXPECT_EQ(pItem->m_HasOpening(), c.bOpening) << c.nBreast;
        EXPECT_EQ(pItem->m_GetOpeningStart(), c.nStart) << c.nBreast;
        EXPECT_EQ(pItem->m_GetOpeningEnd(), c.nEnd) << c.nBreast;
    }
    // A wide breast leaves the wall's label free unless the hearth is wide.
    EXPECT_TRUE(m_Make(600, true, true, 999)->m_BlocksWallLabel(false));
    EXPECT_FALSE(m_Make(400, true, true, 1000)->m_BlocksWallLabel(false));
    EXPECT_TRUE(m_Make(400, true, true, 1000)->m_BlocksWallLabel(true));
    EXPECT_TRUE(m_Make(500, true, true, 1000)->m_BlocksWallLabel(false));
}

TEST_F(FireplaceOnWall, RecordKeepsWhatIsShown)
{
    // Both shown: everything comes back.
    auto pShown = m_Make(600, true, true, 1200);
    pShown->m_SetEPCType(7);
    auto pRead = m_RoundTrip(*pShown);
    EXPECT_EQ(pRead->m_GetWidth(), 600);
    EXPECT_TRUE(pRead->m_HasHearth());
    EXPECT_TRUE(pRead->m_HasChimney());
    EXPECT_EQ(pRead->m_GetBreastWidth(), 1200);
    EXPECT_EQ(pRead->m_GetEPCType(), 7);

    // A hidden hearth is stored as width 0; a hidden breast keeps its width
    // and its wall opening, and stays hidden.
    auto pHidden = m_Make(600, false, false, 1200);
    auto pBack = m_RoundTrip(*pHidden);
    EXPECT_EQ(pHidden->m_GetWidth(), 600);
    EXPECT_EQ(pBack->m_GetWidth(), 0);
    EXPECT_FALSE(pBack->m_HasHearth());
    EXPECT_FALSE(pBack->m_HasChimney());
    EXPECT_EQ(pBack->m_GetBreastWidth(), 1200);
    EXPECT_TRUE(pBack->m_HasOpening());
    auto pThird = m_RoundTrip(*pBack);
    EXPECT_FALSE(pThird->m_HasChimney());
    EXPECT_EQ(pThird->m_GetBreastWidth(), 1200);

    // Without its wall the item record cannot be written: the failure names
    // the fireplace.
    auto pLoose = m_Make(600, true, true, 1200);
    pLoose->m_SetWall(nullptr);
    itemtest::MemArchive archive;
    EXPECT_FALSE(pLoose->m_Save(archive.m_Store()));
    EXPECT_NE(plan.m_GetErrorPath().Find(CString(L"Fireplace")), -1) << Narrow(plan.m_GetErrorPath());
}

TEST(Fireplace, OpenFlagAndTypeByVersion)
{
    struct Case {
        std::vector<int32_t> values;
        int32_t nVersion;
        bool bOpen;
        int32_t nType;
    };
    const Case cases[] = {
        // Before the open flag: closed, type 2.
        {{800}, 510309, false, 2},
        // The open flag gives the type until the type itself is stored.
        {{800, 1}, 510310, true, 1},
        {{800, 0}, 7010099, false, 2},
        {{800, 1, 5}, 7010100, true, 5},
    };
    for (const Case& c : cases) {
        auto pItem = LoadOwnFields(c.values, c.nVersion);
        EXPECT_EQ(pItem->m_IsOpenFireplace(), c.bOpen) << c.nVersion;
        EXPECT_EQ(pItem->m_GetEPCType(), c.nType) << c.nVersion;
        EXPECT_EQ(pItem->m_GetBreastWidth(), 800);
        EXPECT_TRUE(pItem->m_HasChimney());
        EXPECT_TRUE(pItem->m_HasHearth());
    }
    // A stored negative breast is a hidden one; the smallest integer too.
    auto pHidden = LoadOwnFields({INT32_MIN, 0, 3}, 7010100);
    EXPECT_FALSE(pHidden->m_HasChimney());
    EXPECT_EQ(pHidden->m_GetBreastWidth(), INT32_MAX);
}

TEST(Fireplace, NotesCountsAndEnergyAttributes)
{
    auto pOpen = LoadOwnFields({0, 1, 1}, 7010100);
    EXPECT_EQ(pOpen->m_GetNoteText(CString(L"OpenFireplace")), 1);
    EXPECT_EQ(pOpen->m_GetNoteText(CString(L"Fireplace")), 0);
    EXPECT_EQ(LoadOwnFields({0, 0, 2}, 7010100)->m_GetNoteText(CString(L"OpenFireplace")), 0);

    EPCTotals counts;
    pOpen->m_SetEPCType(4);
    pOpen->m_AddEPCCounts(nullptr, counts);
    pOpen->m_SetEPCType(0);
    pOpen->m_AddEPCCounts(nullptr, counts);
    EXPECT_EQ(counts.m_GetFireplaces(4), 1);
    EXPECT_EQ(counts.m_GetFireplaces(0), 0);

    // "epctype" exactly; the common attributes still apply.
    pOpen->m_ReadEPCAttributes({{CString(L"EPCType"), CString(L"6")}, {CString(L"height"), CString(L"900")}});
    EXPECT_EQ(pOpen->m_GetEPCType(), 0);
    EXPECT_EQ(pOpen->m_GetHeight(), 900);
    pOpen->m_ReadEPCAttributes({{CString(L"epctype"), CString(L"9")}});
    EXPECT_EQ(pOpen->m_GetEPCType(), 9);
    EXPECT_FALSE(pOpen->m_AllowedOnExtraWall());
    EXPECT_EQ(pOpen->m_GetItemKind(), 1);
}

TEST(Fireplace, DescriptionNamesAnOpenFire)
{
    const Quorin::RoomItemFireplaceDescription description(
        std::make_unique<Quorin::SubTypeDescriptionSimple>(CString(L"fireplace*p*")),
        std::make_unique<Quorin::DescriptionAutoMarkerSimple>(CString(L"{Fireplace!Main!Fireplace}")));
    auto pOpen = LoadOwnFields({0, 1, 1}, 7010100);
    auto pClosed = LoadOwnFields({0, 0, 2}, 7010100);
    EXPECT_EQ(description.m_GetItemText(*pOpen), CString(L"open fireplace*p*"));
    EXPECT_EQ(description.m_GetAutoMarkerText(*pOpen), CString(L"{Fireplace!Main!Open}{Fireplace!Main!Fireplace}"));
    EXPECT_EQ(description.m_GetItemText(*pClosed), CString(L"fireplace*p*"));
    EXPECT_EQ(description.m_GetAutoMarkerText(*pClosed), CString(L"{Fireplace!Main!Fireplace}"));
    // Any other item is no open fire.
    itemtest::TestItem other;
    EXPECT_EQ(description.m_GetItemText(other), CString(L"fireplace*p*"));
}

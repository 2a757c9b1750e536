// Floor titles: the floor's name and approximate areas by square-area group,
// the lines' sizes and spacing in the display list, and the automatic place
// above the rooms.

#include "drawing/MetaDraw.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// A floor with a 4000 x 3000 room in the main group and, when asked, a
// 2000 x 1000 garage in group 2.
struct TitledFloor {
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoomItemTitleFloor* pTitle = pFloor->m_GetTitleItem();

    void m_AddRoom(int x, int nWidth, int nHeight, int32_t nGroup)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(
            pFloor, {CMPoint(x, 0), CMPoint(x + nWidth, 0), CMPoint(x + nWidth, nHeight), CMPoint(x, nHeight)});
        pRoom->m_SetInSquareArea(nGroup);
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
    }

    std::vector<std::wstring> m_Lines()
    {
        std::vector<std::wstring> texts;
        for (const FloorTitleLine& line : pTitle->m_GetLines(pFloor, &plan))
            texts.push_back(line.m_strText.imp);
        return texts;
    }
};

} // namespace

TEST(FloorTitle, AreaTextsInBothUnits)
{
    struct Case {
        int64_t area;
        bool metres, feet;
        const wchar_t* text;
    };
    const Case cases[] = {
        {10000000, false, true, L"Approx. 107.6 sq. feet"},
        {10000000, true, true, L"Approx. 10.0 sq. metres (107.6 sq. feet)"},
        {10000000, true, false, L"Approx. 10.0 sq. metres"},
        {10000000, false, false, L"Approx. 107.6 sq. feet"},
        {0, true, true, L"Approx. 0.0 sq. metres (0.0 sq. feet)"},
        {123456789012, true, false, L"Approx. 123456.8 sq. metres"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRoomItemTitleFloor::m_GetAreaText(c.area, c.metres, c.feet), CString(c.text)) << c.area;
}

TEST(FloorTitle, LinesNameTheFloorAndItsGroups)
{
    TitledFloor f;
    // No rooms, no name.
    f.pTitle->m_SetName(CString(L" "));
    EXPECT_EQ(f.m_Lines(), (std::vector<std::wstring>{L"(Unknown Floor)", L"Approx. 0.0 sq. metres (0.0 sq. feet)"}));

    f.pTitle->m_SetName(CString(L"Ground Floor"));
    f.m_AddRoom(0, 4000, 3000, 1);
    EXPECT_EQ(f.m_Lines(),
              (std::vector<std::wstring>{L"Ground Floor", L"Approx. 12.0 sq. metres (129.2 sq. feet)"}));

    // A room in no group counts nowhere; a garage in group 2 has its line.
    f.m_AddRoom(10000, 1000, 1000, 0);
    f.m_AddRoom(5000, 2000, 1000, 2);
    EXPECT_EQ(f.m_Lines(), (std::vector<std::wstring>{L"Ground Floor",
                                                      L"Main area: approx. 12.0 sq. metres (129.2 sq. feet)",
                                                      L"Plus garages, approx. 2.0 sq. metres (21.5 sq. feet)"}));
    f.plan.m_SetFPShowsMetres(0);
    EXPECT_EQ(f.m_Lines().back(), L"Plus garages, approx. 21.5 sq. feet");

    // The sizes: the title height, the small label height over 1.2, and
    // three fifths of that for the groups.
    const std::vector<FloorTitleLine> lines = f.pTitle->m_GetLines(f.pFloor, &f.plan);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].m_nSize, 356);
    EXPECT_EQ(lines[1].m_nSize, 207);
    EXPECT_EQ(lines[2].m_nSize, 124);
    EXPECT_EQ(lines[2].m_nSize2, 139);
}

TEST(FloorTitle, GroupNamesBuiltInThenThePlansOwn)
{
    TitledFloor f;
    f.plan.m_GetCustomAreaNames() = {CString(L"Stables"), CString(L"Studio")};
    struct Case {
        int32_t group;
        const wchar_t* name;
    };
    const Case cases[] = {
        {1, L"Main"}, {2, L"Garages"}, {6, L"Roof Terrace"}, {7, L"Stables"}, {8, L"Studio"},
        {9, L""},     {0, L""},        {-1, L""},            {INT32_MIN, L""}, {INT32_MAX, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.plan.m_GetAreaName(c.group), CString(c.name)) << c.group;

    // A group of the plan's own shows its name on the title.
    f.pTitle->m_SetName(CString(L"Ground"));
    f.m_AddRoom(0, 2000, 1000, 8);
    EXPECT_EQ(f.m_Lines().back(), L"Plus studio, approx. 2.0 sq. metres (21.5 sq. feet)");
}

TEST(FloorTitle, DrawnLineUnderLineAndPlacedAboveTheRooms)
{
    TitledFloor f;
    f.pTitle->m_SetName(CString(L"First"));
    f.m_AddRoom(0, 4000, 3000, 1);
    f.m_AddRoom(5000, 2000, 1000, 2);
    f.m_AddRoom(8000, 2000, 1000, 3);

    CMetaDraw list;
    f.pTitle->m_Draw(nullptr, &list);
    // The name in bold as a title (kind 8), the areas as labels (kind 16):
    // 400 + 103 - 178 down, then 454 + 62 and 454 + 139 + 62.
    const CString dump = list.m_Dump();
    for (const wchar_t* item : {L"text:{t:'First',b:1,i:0,c:0,a:6,tt:8,m:'0,0'",
                                L"text:{t:'Main area: approx. 12.0 sq. metres (129.2 sq. feet)',b:0,i:0,c:0,a:6,"
                                L"tt:16,m:'0,325'",
                                L"text:{t:'Plus garages, approx. 2.0 sq. metres (21.5 sq. feet)',b:0,i:0,c:0,a:6,"
                                L"tt:16,m:'0,516'",
                                L"text:{t:'Plus outbuildings, approx. 2.0 sq. metres (21.5 sq. feet)',b:0,i:0,"
                                L"c:0,a:6,tt:16,m:'0,655'"})
        EXPECT_GE(dump.Find(CString(item)), 0) << Narrow(item) << "\n" << Narrow(dump);
    EXPECT_EQ(list.m_GetOwner(), f.pTitle);

    // Placed by its floor before a paint: centred above the rooms' extent,
    // x 0 to 10000, whose top lies half the external thickness of 200 above
    // the walls at 0: 400 + 239 + 26 + 142 for the two groups, and 215
    // more, above -100. Drawing alone does not move it.
    const CMPoint ptAuto(5000, -100 - 807 - 215);
    EXPECT_NE(f.pTitle->m_GetPos(), ptAuto);
    f.pFloor->m_GetFloorEdit()->m_PrepareTitle(&f.plan.m_Mapping);
    EXPECT_EQ(f.pTitle->m_GetPos(), ptAuto);

    // A title the user dragged stays where it was put.
    f.pTitle->m_SetUserPlaced(true);
    f.pTitle->m_SetPos(CMPoint(-3000, 9000));
    f.pFloor->m_GetFloorEdit()->m_PrepareTitle(&f.plan.m_Mapping);
    EXPECT_EQ(f.pTitle->m_GetPos(), CMPoint(-3000, 9000));
}

TEST(FloorTitle, HugeCustomTextHeightDrawsWithoutOverflow)
{
    TitledFloor f;
    f.plan.m_GetTextSizes().m_SetCustomHeight(INT32_MAX);
    f.plan.m_GetTextSizes().m_Recalculate();
    CMetaDraw list;
    f.pTitle->m_Draw(nullptr, &list);
    EXPECT_EQ(list.m_GetCount(), 2);
}

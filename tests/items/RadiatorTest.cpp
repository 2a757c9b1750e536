// Radiators: the drawing of every kind with its brackets and valve, marks
// that end for any depth, the drawn width and its wall opening, the valve
// in the record and the energy-survey counts.

#include "drawing/MetaDraw.h"
#include "items/RoomItemRadiator.h"
#include "items/RoomItemTestSupport.h"
#include "model/RoomItemHeaders.h"
#include "model/TestPlan.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// A radiator in no plan: drawn in its own coordinates, in black.
struct LooseRadiator {
    CRoomItemRadiator item;
    CMetaDraw list;

    LooseRadiator(int32_t nKind, int32_t nWidth, int32_t nDepth, int32_t bTRV = 0)
        : item(nullptr, nKind, nullptr, nullptr, nullptr)
    {
        item.m_SetWidth(nWidth);
        item.m_SetDepth(nDepth);
        item.m_SetTRV(bTRV);
        item.m_Draw(nullptr, &list);
    }

    std::string m_Dump() const { return Narrow(list.m_Dump()); }
    int m_CountLines() const
    {
        int n = 0;
        for (int i = 0; i < list.m_GetCount(); ++i)
            n += dynamic_cast<const CMetaItemLine*>(list.m_GetItem(i)) != nullptr ? 1 : 0;
        return n;
    }
};

const char* const kStart = "[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},";

} // namespace

TEST(Radiator, EachKindDrawsItsBoxMarksAndBrackets)
{
    // 500 x 70, the default size: half 250, brackets at +-200.
    struct Case {
        int32_t nKind;
        const char* pszDrawing;
    };
    const Case cases[] = {
        {0,
         "rect:{-250,28 250,28 250,98 -250,98},"
         "line:{s:-200,0,e:-200,28},line:{s:200,0,e:200,28}]"},
        {1,
         "rect:{-250,28 250,28 250,109 -250,109},line:{s:-250,67,e:250,67},"
         "line:{s:-200,0,e:-200,28},line:{s:200,0,e:200,28}]"},
        // The warm air vent: dashes along the middle, no brackets.
        {2,
         "rect:{-250,0 250,0 250,93 -250,93},line:{s:-188,46,e:-126,46},line:{s:-64,46,e:-2,46},"
         "line:{s:60,46,e:122,46},line:{s:184,46,e:246,46}]"},
        {3,
         "rect:{-250,37 250,37 250,145 -250,145},line:{s:-178,37,e:-178,145},line:{s:-106,37,e:-106,145},"
         "line:{s:-34,37,e:-34,145},line:{s:38,37,e:38,145},line:{s:110,37,e:110,145},"
         "line:{s:182,37,e:182,145},line:{s:-200,0,e:-200,37},line:{s:200,0,e:200,37}]"},
        {4,
         "rect:{-250,0 250,0 250,93 -250,93},line:{s:-188,46,e:-126,46},line:{s:-64,46,e:-2,46},"
         "line:{s:60,46,e:122,46},line:{s:184,46,e:246,46},"
         "line:{s:-200,0,e:-200,37},line:{s:200,0,e:200,37}]"},
    };
    for (const Case& c : cases) {
        LooseRadiator rad(c.nKind, 500, 70);
        EXPECT_EQ(rad.m_Dump(), std::string(kStart) + c.pszDrawing) << c.nKind;
    }
    // Kinds 5, 6 and any unknown one draw as the heated towel rail.
    const std::string strRail = LooseRadiator(4, 500, 70).m_Dump();
    for (int32_t nKind : {5, 6, 7, 99, -1})
        EXPECT_EQ(LooseRadiator(nKind, 500, 70).m_Dump(), strRail) << nKind;
    EXPECT_EQ(CRoomItemRadiator::m_GetTypeName(7), CString(L"(Unknown)"));
    EXPECT_EQ(CRoomItemRadiator::m_GetTypeName(6), CString(L"Water/Oil filled heater"));

    // The size handles at the item's sides, half its depth out.
    LooseRadiator single(0, 500, 70);
    ASSERT_EQ(single.item.m_GetHandleCount(), 2);
    EXPECT_EQ(single.item.m_GetHandle(0).m_ptOffset, CMPoint(-250, 35));
    EXPECT_EQ(single.item.m_GetHandle(1).m_ptOffset, CMPoint(250, 35));
}

TEST(Radiator, ValveIsTwoCirclesBeyondTheEnd)
{
    LooseRadiator rad(0, 500, 70, 1);
    const std::string dump = rad.m_Dump();
    // Centred 60 beyond the box's end, on its middle line (y 63).
    EXPECT_NE(dump.find("circle:{r:'250 3 370 123'},circle:{r:'280 33 340 93'}]"), std::string::npos) << dump;
    EXPECT_TRUE(rad.item.m_HasTRV());
    EXPECT_EQ(rad.item.m_GetProperties(), 1);
    EXPECT_EQ(rad.item.m_GetNoteText(CString(L"TRV")), 1);
    EXPECT_EQ(rad.item.m_GetNoteText(CString(L"trv")), 0);
    EXPECT_EQ(LooseRadiator(0, 500, 70, 0).item.m_GetNoteText(CString(L"TRV")), 0);
}

TEST(Radiator, MarksEndForAnyDepthAndWidth)
{
    // A depth of 1 or less gives a step of 0 or less: no marks, and the
    // drawing ends. Only the box and, but for the vent, the brackets.
    for (int32_t nDepth : {-1, 0, 1, -70000}) {
        EXPECT_EQ(LooseRadiator(2, 500, nDepth).m_CountLines(), 0) << nDepth;
        EXPECT_EQ(LooseRadiator(3, 500, nDepth).m_CountLines(), 2) << nDepth;
        EXPECT_EQ(LooseRadiator(4, 500, nDepth).m_CountLines(), 2) << nDepth;
    }
    // A damaged width with the smallest step draws a bounded number of marks.
    LooseRadiator wide(3, INT32_MAX, 2);
    EXPECT_EQ(wide.m_CountLines(), 10000 + 2);
    LooseRadiator huge(4, INT32_MAX, INT32_MAX, 1);
    EXPECT_GT(huge.list.m_GetCount(), 0);
}

TEST(Radiator, DrawsAtLeast500WideAndOpensItsWallSo)
{
    testplan::TestPlan plan;
    CRoom* pRoom = testplan::AddRoomWithCorners(
        plan.m_AddFloor(), {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    CRoomItemRadiator item(pRoom, 0, nullptr, nullptr, nullptr);
    item.m_SetWall(pRoom->m_GetWall(0));
    item.m_SetDefaultSize();
    EXPECT_EQ(item.m_GetWidth(), 500);
    EXPECT_EQ(item.m_GetDepth(), 70);
    item.m_SetWidth(300);
    item.m_SetWallPos(1000);
    item.m_InvalidateDrawing();
    EXPECT_EQ(item.m_GetDrawWidth(), 500);

    CMetaDraw list;
    item.m_Draw(nullptr, &list);
    EXPECT_NE(Narrow(list.m_Dump()).find("rect:{-250,28 250,28 250,98 -250,98}"), std::string::npos);
    EXPECT_EQ(item.m_GetOpeningStart(), 750);
    EXPECT_EQ(item.m_GetOpeningEnd(), 1250);

    // Grey while one building part is shown.
    plan.m_View.m_SetShownExtension(1);
    CMetaDraw grey;
    item.m_Draw(nullptr, &grey);
    EXPECT_EQ(Narrow(grey.m_Dump()).rfind("[pen:{c:12632256,s:0,w:0}", 0), 0u);
}

TEST(Radiator, ShowSwitchIsOneForAllRadiators)
{
    CRoomItemRadiator a(nullptr, 0, nullptr, nullptr, nullptr);
    CRoomItemRadiator b(nullptr, 3, nullptr, nullptr, nullptr);
    CRoomItemRadiator::m_SetShowRads(true);
    EXPECT_TRUE(a.m_HasOptionBit0() && b.m_HasOptionBit0());
    CRoomItemRadiator::m_SetShowRads(false);
    EXPECT_FALSE(a.m_HasOptionBit0() || b.m_HasOptionBit0());
    EXPECT_TRUE(a.m_HasOptionBit1());
    EXPECT_TRUE(a.m_IsHeating());
}

TEST(Radiator, ValveIsReadFromVersion510306On)
{
    // Without the standard record only the radiator's own field is read.
    for (int32_t nVersion : {510305, 510306}) {
        itemtest::MemArchive archive;
        archive.m_Store() << int32_t(1);
        CArchive& in = archive.m_Load();
        CRoomItemRadiator item(nullptr, 1, nullptr, nullptr, nullptr);
        ASSERT_TRUE(item.m_Load(in, nullptr, LoadRoomItem(), nullptr, nVersion));
        EXPECT_EQ(item.m_HasTRV(), nVersion == 510306) << nVersion;
    }
}

TEST(Radiator, CountsItsKindAndValve)
{
    EPCTotals counts;
    CRoomItemRadiator withValve(nullptr, 1, nullptr, nullptr, nullptr);
    withValve.m_SetTRV(1);
    CRoomItemRadiator plain(nullptr, 3, nullptr, nullptr, nullptr);
    withValve.m_AddEPCCounts(nullptr, counts);
    withValve.m_AddEPCCounts(nullptr, counts);
    plain.m_AddEPCCounts(nullptr, counts);
    EXPECT_EQ(counts.m_GetRadiators(1), 2);
    EXPECT_EQ(counts.m_GetTRVs(1), 2);
    EXPECT_EQ(counts.m_GetRadiators(3), 1);
    EXPECT_EQ(counts.m_GetTRVs(3), 0);
}

// Driving the creator by text: corners from a list of points, a press and a
// release of the dragger at a point, and corners from JSON. Damaged texts
// change nothing and answer false.

#include "CreatorFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace rctest;

namespace {

// A creator on an empty floor whose state-machine hooks record their calls.
struct TextCreator {
    // Declared before creator, whose initialiser reads floor.pFloor: members are built in
    // declaration order, so swapping the two would hand over an uninitialised pointer.
    CreatorFloor floor;
    CRoomCreator_Edit creator{floor.pFloor, nullptr, nullptr, 0, false, CreatorFloor::kThickness};
    // Hook calls in the order they came. Tests mostly compare the whole list, so an extra, missing
    // or reordered call fails them.
    std::vector<std::string> calls;

    // The hooks capture this, so a TextCreator must stay where it was built: a copy's hooks would
    // still write into the first object's calls.
    TextCreator()
    {
        RoomCreatorHooks& hooks = creator.m_GetHooks();
        // The returned closure keeps the bare pointer, not the text, so names passed here must
        // outlive the creator; string literals do.
        const auto record = [this](const char* name) { return [this, name]() { calls.push_back(name); }; };
        hooks.m_Recompute = record("recompute");
        hooks.m_CornersChanged = record("changed");
        hooks.m_AfterMove = record("aftermove");
        hooks.m_ClearPending = record("clearpending");
        hooks.m_MarkUsed = record("used");
        // Logs which offered corner was picked and does nothing else, so a start leaves no corner
        // behind in the chosen list.
        hooks.m_StartFromAvailableCorner = [this](CRCAvailableCorner& corner) {
            calls.push_back("start " + Text(corner.m_GetDisplayPoint()));
        };
    }
    // Writes the chosen corners in list order as "x,y", with " pot" or " temp" after it for a set
    // flag, so one comparison checks positions, order and flags together.
    std::vector<std::string> m_Points() const
    {
        std::vector<std::string> points;
        const CRCChosenCornerList& list = creator.m_ChosenCorners;
        for (int i = 0; i < list.m_GetSize(); ++i) {
            const CRCChosenCorner& c = list.m_GetAt(i);
            points.push_back(Text(c.m_GetPoint()) + (c.m_bPot ? " pot" : "") + (c.m_bTemp ? " temp" : ""));
        }
        return points;
    }
    bool m_SetCorners(const wchar_t* pText)
    {
        return creator.m_SetCornersFromText(CString(pText), floor.mapping, CreatorFloor::kThickness);
    }
};

// Blank texts, leftover or missing numbers, a wrong separator, a blank inside a pair, out-of-range
// values, a fraction and hex. The list is fed to three entry points, so a new entry must be one
// that all of them refuse.
const wchar_t* const kDamagedPoints[] = {
    L"", L"   ", L"1,2 x", L"1,2,3", L"1;2", L"1, 2", L"2000000,0", L"0,-1000001", L"1.5,2", L"0x10,2", L",",
};

} // namespace

TEST(RoomCreatorText, CornersFromPointsFollowAPotentialStart)
{
    TextCreator t;
    // Leading and trailing blanks, a double space and a tab are all accepted between points.
    ASSERT_TRUE(t.m_SetCorners(L" 0,0  3000,0\t3000,2000 "));
    // Three points make four entries, because the first is stored twice: as the potential start at
    // index 0, then as a placed corner. The nth point therefore sits at index n.
    EXPECT_EQ(t.m_Points(), (std::vector<std::string>{"0,0 pot", "0,0", "3000,0", "3000,2000"}));
    EXPECT_EQ(t.calls, (std::vector<std::string>{"changed", "changed", "changed", "aftermove"}));
    EXPECT_EQ(t.creator.m_ChosenCorners.m_GetAt(2).m_vToNext, CMVector(0, 2000));

    // More corners onto a started room clear the pending state first.
    t.calls.clear();
    // The four entries present become five: no second potential start is added.
    ASSERT_TRUE(t.m_SetCorners(L"0,2000"));
    EXPECT_EQ(t.m_Points().size(), 5u);
    EXPECT_EQ(t.calls.front(), "clearpending");
}

TEST(RoomCreatorText, DamagedPointsChangeNothing)
{
    TextCreator t;
    // Starting from a room with corners lets the comparison below catch a refused text that wipes
    // the list as well as one that adds to it.
    ASSERT_TRUE(t.m_SetCorners(L"0,0 3000,0"));
    t.calls.clear();
    const std::vector<std::string> before = t.m_Points();
    for (const wchar_t* pText : kDamagedPoints) {
        SCOPED_TRACE(Narrow(CString(pText)));
        EXPECT_FALSE(t.m_SetCorners(pText));
        EXPECT_FALSE(t.creator.m_PressAtText(CString(pText), t.floor.mapping, CreatorFloor::kThickness, true));
        EXPECT_FALSE(t.creator.m_ReleaseAtText(CString(pText)));
    }
    // A press or release takes exactly one point.
    EXPECT_FALSE(t.creator.m_PressAtText(CString(L"1,2 3,4"), t.floor.mapping, CreatorFloor::kThickness, true));
    EXPECT_FALSE(t.creator.m_ReleaseAtText(CString(L"1,2 3,4")));
    EXPECT_EQ(t.m_Points(), before);
    EXPECT_TRUE(t.calls.empty());
    EXPECT_EQ(t.creator.m_nPressKind, 0);
}

TEST(RoomCreatorText, PressAndReleaseTheDraggerAtAPoint)
{
    TextCreator t;
    ASSERT_TRUE(t.m_SetCorners(L"0,0 3000,0 3000,2000"));
    // Index 3 is 3000,2000, where the wall to the dragged corner begins. The size is planted so
    // that the release has something to drop.
    t.creator.m_ChosenCorners.m_GetAt(3).m_nUserSize = 2000;
    t.calls.clear();

    ASSERT_TRUE(t.creator.m_PressAtText(CString(L"1500,2000"), t.floor.mapping, CreatorFloor::kThickness, true));
    EXPECT_EQ(t.creator.m_nPressKind, CRoomCreator_Edit::kPressDragger);
    EXPECT_EQ(t.creator.m_ptDragger, CMPoint(1500, 2000));
    EXPECT_EQ(t.m_Points().back(), "1500,2000 temp");
    EXPECT_EQ(t.creator.m_ChosenCorners.m_GetLast().m_nMethod, t.creator.m_Snap.m_nKind);

    ASSERT_TRUE(t.creator.m_ReleaseAtText(CString(L"1500,2000")));
    // The placed corner is offered for dragging on at once; the size of the
    // wall before it, never typed, is dropped.
    EXPECT_EQ(t.m_Points(), (std::vector<std::string>{"0,0 pot", "0,0", "3000,0", "3000,2000", "1500,2000 temp"}));
    EXPECT_EQ(t.creator.m_ChosenCorners.m_GetAt(3).m_nUserSize, 0);
    EXPECT_TRUE(t.creator.m_bChanged);
    EXPECT_FALSE(t.creator.m_bExplodeArmed);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"recompute", "used"}));

    // Cleared so that the calls of the finishing step are told apart from those of the release.
    t.calls.clear();
    EXPECT_TRUE(t.creator.m_FinishTextStep());
    EXPECT_EQ(t.calls, (std::vector<std::string>{"changed", "recompute"}));
}

TEST(RoomCreatorText, CornersFromJson)
{
    TextCreator t;
    ASSERT_TRUE(t.creator.m_SetCornersFromJson(CString(L"{corners:[{corner:'0,0'}, {corner:'3000,0', method:3}]}"),
                                               t.floor.mapping, false, CreatorFloor::kThickness));
    // Unlike the point text, JSON puts the potential start last, so the second corner, the one
    // given a method, is at index 1.
    EXPECT_EQ(t.m_Points(), (std::vector<std::string>{"0,0", "3000,0", "0,0 pot"}));
    EXPECT_EQ(t.creator.m_ChosenCorners.m_GetAt(1).m_nMethod, 3);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"recompute", "recompute"}));

    // The alternative reading: the first two corners are the span's ends.
    TextCreator alt;
    CRCAvailableCorner offered;
    // Placed 10 away from the span's start at 0,0, so the logged "start 10,0" proves the offered
    // corner was used, not the point from the text.
    offered.m_SetDisplayPoint(CMPoint(10, 0));
    alt.creator.m_AvailableCorners.push_back(offered);
    ASSERT_TRUE(alt.creator.m_SetCornersFromJson(
        CString(L"{c:[{corner:'0,0'}, {corner:'4000,0'}, {corner:'4000,3000'}]}"), alt.floor.mapping, true,
        CreatorFloor::kThickness));
    EXPECT_EQ(alt.calls, (std::vector<std::string>{"start 10,0"}));
    // Two of the three corners went to the span, leaving 4000,3000 as the one placed corner.
    EXPECT_EQ(alt.m_Points(), (std::vector<std::string>{"4000,3000", "0,0 pot"}));
    EXPECT_EQ(alt.creator.m_SpanStart.m_GetPoint(), CMPoint(0, 0));
    EXPECT_EQ(alt.creator.m_SpanEnd.m_GetPoint(), CMPoint(4000, 0));
}

TEST(RoomCreatorText, DamagedJsonChangesNothing)
{
    // Some entries fail late: in the sixth the first corner is good and the second has no point,
    // so nothing may be applied before the whole text has been checked.
    const wchar_t* texts[] = {
        L"", L"{}", L"[]", L"{c:[]}", L"{c:[{corner:'x'}]}", L"{c:[{corner:'0,0'}, {colour:1}]}",
        L"{c:[{corner:'0,0', method:11}]}", L"{c:[{corner:'5000000,0'}]}", L"{c:{corner:'0,0'}}", L"not json",
    };
    for (const wchar_t* pText : texts) {
        SCOPED_TRACE(Narrow(CString(pText)));
        for (const bool bAlternative : {false, true}) {
            // A fresh creator for both readings, so that what one leaves behind cannot hide or
            // cause a failure in the other.
            TextCreator t;
            ASSERT_TRUE(t.m_SetCorners(L"0,0 3000,0"));
            t.calls.clear();
            const std::vector<std::string> before = t.m_Points();
            EXPECT_FALSE(t.creator.m_SetCornersFromJson(CString(pText), t.floor.mapping, bAlternative,
                                                        CreatorFloor::kThickness));
            EXPECT_EQ(t.m_Points(), before);
            EXPECT_TRUE(t.calls.empty());
        }
    }
}

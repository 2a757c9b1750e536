// Room titles: the name broken into lines, the size and energy lines, when
// a title shows, where it stands, its hit parts, room-type keys and the
// steps of its own text size.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks CRoomItemTitleRoom through one fixture, TitledRoom, which builds a plan, a floor and a
// rectangular room and keeps pointers to the room's first named area and that area's title. The
// tests change the name, the room's flags, the area's modes or the plan's units, then ask the
// title for its lines, position, part rectangles or hits. m_BuildLines fills two lists, title
// lines and size lines, and returns the text as one string; Texts turns such a list into wide
// strings that can be compared. Each test makes its own TitledRoom, so nothing carries over
// between tests, but inside a test earlier settings stay in force and the order of the steps
// matters.
std::vector<std::wstring> Texts(const std::vector<CString>& lines)
{
    std::vector<std::wstring> texts;
    for (const CString& line : lines)
        texts.push_back(line.imp);
    return texts;
}

// A 4000 x 3000 room titled "Lounge" on the plan's first floor.
struct TitledRoom {
    // The plan stays the first member: members are initialised in the order they are declared, and
    // the factory, floor and room below are all made from it.
    testplan::TestPlan plan;
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                           {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem();

    // Always asks for title lines and drops the size lines; bSizes only tells m_BuildLines whether
    // to fill that second list as well.
    std::vector<std::wstring> m_TitleLines(bool bEnergyView, bool bSizes = false)
    {
        std::vector<CString> titleLines, sizeLines;
        pTitle->m_BuildLines(titleLines, sizeLines, bEnergyView, true, bSizes);
        return Texts(titleLines);
    }
    // Always asks for sizes. What comes back depends on the view: measurements in the plan view,
    // the words for the room's flags in the energy view.
    std::vector<std::wstring> m_SizeLines(bool bEnergyView)
    {
        std::vector<CString> titleLines, sizeLines;
        pTitle->m_BuildLines(titleLines, sizeLines, bEnergyView, true, true);
        return Texts(sizeLines);
    }
};

} // namespace

TEST(RoomTitle, NameWordsMakeTheLinesAndOneCharacterWordsStayWithTheirWord)
{
    TitledRoom t;
    struct Case {
        const wchar_t* name;
        std::vector<std::wstring> lines;
        const wchar_t* text;
    };
    // Spaces separate lines, while an underscore is a space inside one. Only one single-character
    // word joins the word before it: in "Bed 2 3" the 2 joins "Bed" and the 3 gets its own line.
    // An empty name and "(New_Room)" both read "Unnamed", but a name of blanks alone gives a line
    // of one space and an empty text.
    const Case cases[] = {
        {L"Living_Room Bedroom 2", {L"Living Room", L"Bedroom 2"}, L"Living Room Bedroom 2"},
        {L"  Bed   2 3 ", {L"Bed 2", L"3"}, L"Bed 2 3"},
        {L"", {L"Unnamed"}, L"Unnamed"},
        {L"(New_Room)", {L"Unnamed"}, L"Unnamed"},
        {L"   ", {L" "}, L""},
    };
    for (const Case& c : cases) {
        t.pTitle->m_SetName(CString(c.name));
        std::vector<CString> titleLines, sizeLines;
        const CString text = t.pTitle->m_BuildLines(titleLines, sizeLines, false, true, false);
        EXPECT_EQ(Texts(titleLines), c.lines) << c.name;
        EXPECT_EQ(text, CString(c.text)) << c.name;
        EXPECT_TRUE(sizeLines.empty());
    }

    // Without title lines asked for, the text is still the name.
    t.pTitle->m_SetName(CString(L"Study"));
    std::vector<CString> titleLines, sizeLines;
    EXPECT_EQ(t.pTitle->m_BuildLines(titleLines, sizeLines, false, false, false), CString(L"Study"));
    EXPECT_EQ(Texts(titleLines), std::vector<std::wstring>{L" "}) << "a title never draws nothing";

    // A cupboard shows "(Cupboard)" whatever its name.
    t.pRoom->m_SetCupboard(1);
    // The name is still "Study" here, so the cupboard flag outranks a name that is set.
    EXPECT_EQ(t.pTitle->m_GetTitleText(), CString(L"(Cupboard)"));
    EXPECT_EQ(t.m_TitleLines(false), std::vector<std::wstring>{L"(Cupboard)"});
}

TEST(RoomTitle, EnergyViewPutsTheBuildingPartFirstAndShowsTheRoomsFlags)
{
    TitledRoom t;
    t.pTitle->m_SetName(CString(L"Study"));
    t.pRoom->m_SetBuildingPart(1);
    // Building part 1 becomes the line "EXT1:" ahead of the name, and only in the energy view; the
    // plan view on the next line keeps the name alone.
    EXPECT_EQ(t.m_TitleLines(true), (std::vector<std::wstring>{L"EXT1:", L"Study"}));
    EXPECT_EQ(t.m_TitleLines(false), std::vector<std::wstring>{L"Study"});

    t.pRoom->m_SetHabitable(0);
    // Sizes are asked for, yet the list is empty: the energy view puts flags where the plan view
    // puts measurements, and with habitable at 0 there is no flag to show.
    EXPECT_TRUE(t.m_SizeLines(true).empty());
    EXPECT_FALSE(CRoomItemTitleRoom::m_AreEPCLinesShown(t.pRoom));
    t.pRoom->m_SetRoomInRoof(1);
    t.pRoom->m_SetHabitable(1);
    t.pRoom->m_SetHeated(1);
    EXPECT_EQ(t.m_SizeLines(true), (std::vector<std::wstring>{L"room in roof", L"habitable", L"heated"}));
    EXPECT_TRUE(CRoomItemTitleRoom::m_AreEPCLinesShown(t.pRoom));
    EXPECT_FALSE(CRoomItemTitleRoom::m_AreEPCLinesShown(nullptr));
}

TEST(RoomTitle, SizeLinesFollowThePlansUnitsForTheMainAreaOnly)
{
    TitledRoom t;
    const std::vector<std::wstring> both = t.m_SizeLines(false);
    // Both units are on for a new plan: metres come first, then feet in brackets. The assertion on
    // the count guards the indexing below it.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0].find(L"m x "), std::wstring::npos);
    EXPECT_EQ(both[1].front(), L'(');

    t.plan.m_SetFPShowsFeet(0);
    EXPECT_EQ(t.m_SizeLines(false).size(), 1u);
    t.plan.m_SetFPShowsMetres(0);
    t.plan.m_SetMetresOrFeet(15);
    // With both unit switches off m_BuildLines still gives one line, its unit taken from the
    // metres-or-feet setting. Hiding the sizes in that case is left to m_AreSizesShown.
    ASSERT_EQ(t.m_SizeLines(false).size(), 1u);
    EXPECT_NE(t.m_SizeLines(false)[0].find(L'\''), std::wstring::npos) << "feet by the unit setting";

    // A further area of the room has no size lines.
    CNamedArea* pSecond = t.pRoom->m_AddNamedArea(t.pFactory.get(), CNamedArea::kKindNone, CString(L"Bay"));
    std::vector<CString> titleLines, sizeLines;
    pSecond->m_GetTitleItem()->m_BuildLines(titleLines, sizeLines, false, true, true);
    EXPECT_TRUE(sizeLines.empty());
    EXPECT_EQ(Texts(titleLines), std::vector<std::wstring>{L"Bay"});
}

TEST(RoomTitle, ShownWithATitleOnThePlanSizesByTheAreasMode)
{
    TitledRoom t;
    t.pArea->m_SetTitleOnPlan(1);
    EXPECT_TRUE(t.pTitle->m_IsTitleShown());
    t.pTitle->m_SetName(CString(L"(No_Title)"));
    EXPECT_FALSE(t.pTitle->m_IsTitleShown());
    // The name "(No_Title)" hides the title in both views while the room belongs to no extension;
    // the building part set next brings it back in the energy view only.
    EXPECT_FALSE(t.pTitle->m_IsTitleShownEPC());
    t.pRoom->m_SetBuildingPart(2);
    EXPECT_TRUE(t.pTitle->m_IsTitleShownEPC()) << "an extension's rooms are titled in the energy view";
    // An ordinary name goes in first, so that the cupboard flag alone accounts for the hidden
    // title.
    t.pTitle->m_SetName(CString(L"Store"));
    t.pRoom->m_SetCupboard(1);
    EXPECT_FALSE(t.pTitle->m_IsTitleShown());

    t.pArea->m_SetSizesOnPlan(1);
    EXPECT_TRUE(t.pTitle->m_AreSizesShown());
    t.pArea->m_SetSizesOnPlan(0);
    EXPECT_FALSE(t.pTitle->m_AreSizesShown());
    // The area's mode is switched on again before the units go off, otherwise the final check
    // would pass because of the mode and prove nothing about the units.
    t.pArea->m_SetSizesOnPlan(1);
    t.plan.m_SetFPShowsMetres(0);
    t.plan.m_SetFPShowsFeet(0);
    EXPECT_FALSE(t.pTitle->m_AreSizesShown()) << "no unit shown, no sizes";
}

TEST(RoomTitle, RoomTypeKeysSetTheKindAndTheHabitableOverride)
{
    // The room's answer: the override when one is set, else 1 for the
    // bedroom, reception and conservatory kinds. 5 stands for an override
    // left as it was.
    struct Case {
        const wchar_t* key;
        int32_t kind;
        int32_t habitable;
    };
    // The part before the slash picks the kind and must match in case: "Kitchen" is 7, "kitchen"
    // falls to 14 like the empty key. The word after the slash sets the override in any case of
    // letters. A key without a slash clears the override, so "Kitchen" answers 0 by its kind and
    // not 5. An unknown or empty word after the slash leaves it alone: for "WC/other" the first 5
    // is the kind, the second the untouched override.
    const Case cases[] = {
        {L"Kitchen/NonHabitable", 7, 0}, {L"Kitchen", 7, 0},      {L"kitchen", 14, 0},  {L"Bedroom", 1, 1},
        {L"Bedroom/nonhabitable", 1, 0}, {L"Hall/HABITABLE", 0, 1}, {L"WC/other", 5, 5}, {L"OtherRoom", 13, 0},
        {L"Conservatory", 8, 1},         {L"ShowerRoom/", 3, 5},  {L"", 14, 0},
    };
    for (const Case& c : cases) {
        TitledRoom t;
        // 5 is neither of the answers 0 and 1, so finding it afterwards shows that the key did not
        // write the override.
        t.pRoom->m_SetHabitable(5);
        t.pTitle->m_ApplyRoomType(CString(c.key), t.pFactory.get());
        EXPECT_EQ(t.pArea->m_GetKind(), c.kind) << c.key;
        EXPECT_EQ(t.pRoom->m_IsHabitable(), c.habitable) << c.key;
    }

    // The sides of the house keep their kind.
    TitledRoom t;
    t.pFloor->m_CreateHouseSides(t.pFactory.get());
    CRoom* pSide = t.pFloor->m_GetHouseSide(0);
    CNamedArea* pSideArea = pSide->m_GetFirstNamedArea();
    // Read before the call, so the check compares the side with itself and does not depend on
    // which kind a side has.
    const int32_t nKind = pSideArea->m_GetKind();
    pSideArea->m_GetTitleItem()->m_ApplyRoomType(CString(L"Kitchen"), t.pFactory.get());
    EXPECT_EQ(pSideArea->m_GetKind(), nKind);
}

TEST(RoomTitle, NameStateReachesTheRoomOnlyFromItsMainTitle)
{
    TitledRoom t;
    t.pRoom->m_SetNameState(3);
    CNamedArea* pSecond = t.pRoom->m_AddNamedArea(t.pFactory.get(), CNamedArea::kKindNone, CString(L"Bay"));
    pSecond->m_GetTitleItem()->m_ResetRoomNameState(0);
    // The reset through the second area's title must leave the 3 in place; the same call through
    // the first area's title then clears it.
    EXPECT_EQ(t.pRoom->m_GetNameState(), 3);
    t.pTitle->m_ResetRoomNameState(0);
    EXPECT_EQ(t.pRoom->m_GetNameState(), 0);
}

TEST(RoomTitle, PlacedInItsRectangleOrKeptNearItsRoomWhenDragged)
{
    TitledRoom t;
    // Automatic: the middle of the rectangle, a quarter of its height down.
    t.pTitle->m_PlaceTitle(t.pRoom, CMRect(1000, 2000, 3000, 4000));
    // Across, (1000 + 3000) / 2 = 2000; down, 2000 + (4000 - 2000) / 4 = 2500.
    EXPECT_EQ(t.pTitle->m_GetPos(), CMPoint(2000, 2500));

    const CMRect rcBounds = t.pRoom->m_GetBounds();
    // From here the rectangle passed to m_PlaceTitle no longer decides the position. The title
    // keeps its own, limited to 500 beyond the room's bounds on each side.
    t.pTitle->m_SetUserPlaced(true);
    struct Case {
        CMPoint pt, placed;
    };
    // Each axis is limited by itself: the second case is pulled in from 700 to 500 across and from
    // 900 to 500 down. Exactly 500 out is still allowed, as the third case shows below the room.
    const Case cases[] = {
        {CMPoint(rcBounds.right + 700, 1000), CMPoint(rcBounds.right + 500, 1000)},
        {CMPoint(rcBounds.left - 700, rcBounds.top - 900), CMPoint(rcBounds.left - 500, rcBounds.top - 500)},
        {CMPoint(rcBounds.right + 400, rcBounds.bottom + 500), CMPoint(rcBounds.right + 400, rcBounds.bottom + 500)},
        {CMPoint(1000, 1000), CMPoint(1000, 1000)},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because m_PlaceTitle may have moved the title in the one before.
        t.pTitle->m_SetPos(c.pt);
        t.pTitle->m_PlaceTitle(t.pRoom, CMRect(1000, 2000, 3000, 4000));
        EXPECT_EQ(t.pTitle->m_GetPos(), c.placed) << c.pt.x << "," << c.pt.y;
    }
}

TEST(RoomTitle, PartsSplitTheRectangleAtTheSizeLines)
{
    TitledRoom t;
    CZORMapping mapping;
    t.pTitle->m_SetPos(CMPoint(500, 1000));
    // Not laid out: the parts are the point at the title's position, but
    // for the grown part, which has a width.
    const CRect rcPoint = mapping.m_WorldToScreenRect(CMRect(500, 1000, 500, 1000));
    for (const int32_t nPart : {-1, 30, 31})
        EXPECT_EQ(t.pTitle->m_GetHandleRect(&mapping, nPart), rcPoint) << nPart;
    // The grown part comes from the cached rectangle, not from the position 500,1000. That
    // rectangle is still empty at the origin, and one unit more on each side makes it -1,-1 to
    // 1,1.
    EXPECT_EQ(t.pTitle->m_GetHandleRect(&mapping, 32), mapping.m_WorldToScreenRect(CMRect(-1, -1, 1, 1)));

    t.pTitle->m_SetCachedRect(CMRect(0, 800, 1000, 1600));
    // The offset counts up from the bottom edge: 1600 - 300 = 1300 is where part 30 ends and part
    // 31 begins. Counted from the top the split would be at 1100.
    t.pTitle->m_SetSizeLinesOffset(300);
    EXPECT_EQ(t.pTitle->m_GetHandleRect(&mapping, 30), mapping.m_WorldToScreenRect(CMRect(0, 800, 1000, 1300)));
    EXPECT_EQ(t.pTitle->m_GetHandleRect(&mapping, 31), mapping.m_WorldToScreenRect(CMRect(0, 1300, 1000, 1600)));
    EXPECT_EQ(t.pTitle->m_GetHandleRect(&mapping, 32), mapping.m_WorldToScreenRect(CMRect(-1, 799, 1001, 1601)));
    // A part number the title does not know gives the whole rectangle, and a null mapping an empty
    // one.
    EXPECT_EQ(t.pTitle->m_GetHandleRect(&mapping, 7), mapping.m_WorldToScreenRect(CMRect(0, 800, 1000, 1600)));
    EXPECT_EQ(t.pTitle->m_GetHandleRect(nullptr, 30), CRect());
}

TEST(RoomTitle, HitInItsRectangleOnWhatItDraws)
{
    TitledRoom t;
    CRoomItemTitleRoom* pTitle = t.pTitle;
    pTitle->m_SetPos(CMPoint(2000, 1000));
    pTitle->m_CalcAnchor();
    pTitle->m_SetCachedRect(CMRect(1500, 800, 2500, 1200));
    // Without a drawing the rectangle decides.
    EXPECT_TRUE(pTitle->m_HitTest(&t.plan.m_Mapping, CMPoint(1500, 800)));
    EXPECT_FALSE(pTitle->m_HitTest(&t.plan.m_Mapping, CMPoint(1499, 800)));

    auto pList = new CMetaDraw();
    pList->m_SetOwner(pTitle);
    // The list's coordinates are relative to the title's position, so with the title at 2000,1000
    // this box covers 1800..2200 by 900..1100. The point 2100,1050 lies in it; 1550,850 lies only
    // in the cached rectangle.
    pList->m_AddRect(CDrawTransform(), CMRect(-200, -100, 200, 100));
    pTitle->m_SetMetaDraw(pList);
    EXPECT_TRUE(pTitle->m_HitTest(&t.plan.m_Mapping, CMPoint(2100, 1050)));
    EXPECT_FALSE(pTitle->m_HitTest(&t.plan.m_Mapping, CMPoint(1550, 850))) << "in the rectangle, off the drawing";

    // An empty drawing takes no taps at all.
    pTitle->m_SetMetaDraw(new CMetaDraw());
    EXPECT_FALSE(pTitle->m_HitTest(&t.plan.m_Mapping, CMPoint(2000, 1000)));
}

TEST(RoomTitle, TextSizeStepsAroundTheDefaultWithinItsLimits)
{
    // Larger from the default, step by step, up to twice the default.
    int32_t n = 0;
    std::vector<int32_t> larger;
    // Each result is the next input, starting from 0, which stands for the default. A step adds a
    // tenth and drops the fraction: 121 gives 133, 146 gives 160, and 193 would give 212 but stops
    // at 200.
    for (int i = 0; i < 9; ++i)
        larger.push_back(n = CRoomItemTitle::m_GetSteppedTextSize(n, 100, true));
    EXPECT_EQ(larger, (std::vector<int32_t>{110, 121, 133, 146, 160, 176, 193, 200, 200}));
    n = 0;
    std::vector<int32_t> smaller;
    // A step down keeps nine tenths, again without the fraction: 81 gives 72, and 51 would give 45
    // but stops at 50.
    for (int i = 0; i < 8; ++i)
        smaller.push_back(n = CRoomItemTitle::m_GetSteppedTextSize(n, 100, false));
    EXPECT_EQ(smaller, (std::vector<int32_t>{90, 81, 72, 64, 57, 51, 50, 50}));

    // Close to the default is the default.
    EXPECT_EQ(CRoomItemTitle::m_GetSteppedTextSize(95, 100, true), 0);
    EXPECT_EQ(CRoomItemTitle::m_GetSteppedTextSize(96, 100, true), 105);
    EXPECT_EQ(CRoomItemTitle::m_GetSteppedTextSize(110, 100, false), 0);
    // A size from a damaged plan is brought back within the limits.
    EXPECT_EQ(CRoomItemTitle::m_GetSteppedTextSize(INT32_MAX, 100, true), 200);
    EXPECT_EQ(CRoomItemTitle::m_GetSteppedTextSize(INT32_MIN, 100, false), 50);

    // The plan's label size is the default: 321 for a new plan, or its
    // custom height.
    TitledRoom t;
    t.pTitle->m_MakeTextLarger(t.plan.m_GetTextSizes());
    // 321 and a tenth is 353.1, kept as 353.
    EXPECT_EQ(t.pTitle->m_GetTextSize(), 353);
    t.plan.m_GetTextSizes().m_SetCustomHeight(100);
    // Back to the default, so the step down starts from the new height of 100 and gives 90, not
    // from the 353 stored above.
    t.pTitle->m_ResetTextSize();
    t.pTitle->m_MakeTextSmaller(t.plan.m_GetTextSizes());
    EXPECT_EQ(t.pTitle->m_GetTextSize(), 90);
}

// The click list's rebuild: the groups in the order that decides what lies
// on top (later items win), a dialog hiding everything, the open menu's rows
// last, and a tracker's drag keeping the plan's items while the pages' are
// appended.

#include "app/PlanViewFixture.h"

#include "app/Tracker.h"
#include "documents/DocumentMenu.h"
#include "drawing/ClickListHost.h"
#include "drawing/HyperList.h"
#include "editing/PointerEvents.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using planview::Calls;

// Checks the order of the click list by having a group add one named marker where real click items
// would go, then comparing the names in list order. The fake host answers the list's questions
// from a plain state struct, and the fixture's rebuild() runs the list against that host and reads
// the names back. Tests switch flags in the struct between rebuilds; host and list last for the
// whole test, so a flag stays set until the test resets it. The last two tests drop the fake host
// and go through a real interface, one by a registered builder and one by an override.
const char* GroupName(ClickGroup g)
{
    // Built on the first call and then shared. at() throws for a group that has no entry, so a new
    // enumerator needs its name here before a test can record it.
    static const std::map<ClickGroup, const char*> names = {
        {ClickGroup::UI, "ui"},
        {ClickGroup::LateUI, "late ui"},
        {ClickGroup::Dialog, "dialog"},
        {ClickGroup::Menu, "menu"},
        {ClickGroup::RoomCreator, "creator"},
        {ClickGroup::ExtensionFloor, "extension floor"},
        {ClickGroup::FloorTitle, "floor title"},
        {ClickGroup::EmptyFloor, "empty floor"},
        {ClickGroup::Compass, "compass"},
        {ClickGroup::AreaMenu, "area menu"},
        {ClickGroup::CurveControls, "curve"},
        {ClickGroup::RoomFill, "fill"},
        {ClickGroup::RoomWalls, "walls"},
        {ClickGroup::RoomItems, "items"},
        {ClickGroup::FloorItems, "floor items"},
        {ClickGroup::WallSizes, "sizes"},
        {ClickGroup::OutOfScaleWallSizes, "stretched sizes"},
        {ClickGroup::Corners, "corners"},
        {ClickGroup::TitleHandles, "title handles"},
        {ClickGroup::HyperList, "hyper"},
    };
    return names.at(g);
}

// An item standing for one group's items: its name is the group's, and the
// owner's letter (A, B for the rooms; M, R for the main and the room hyper
// lists).
class MarkItem : public ClickItemPixels {
public:
    // The marks share one rectangle, so position in the list is what tells them apart, not place
    // on the plan.
    explicit MarkItem(std::string name) : ClickItemPixels(nullptr, -1, CRect(0, 0, 10, 10)), name(std::move(name)) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    std::string name;
};

class RecordingHost : public IClickListHost {
public:
    // Returned by value: the list works on the flags as they stand at the call, and a test may
    // change them freely before the next rebuild.
    ClickListState m_GetClickListState() override { return state; }
    Quorin::IPlanInterface* m_GetPlanInterface() override { return pPlan; }
    void m_AddGroupClickItems(CClickList& list, ClickGroup group, CZORObject* pOwner,
                              CZORDrawTextMeasurer*) override
    {
        std::string name = GroupName(group);
        // An owner that is null or not registered leaves the bare group name, which is how "ui"
        // and "late ui" come out without a letter.
        if (auto it = owners.find(pOwner); pOwner && it != owners.end())
            name += " " + it->second;
        // One mark for one request, so counting a name in the result counts how often the list
        // asked for that group and owner.
        list.m_Add(std::make_unique<MarkItem>(name));
    }
    ClickListState state;
    Quorin::IPlanInterface* pPlan = nullptr;
    std::map<const CZORObject*, std::string> owners;
};

Calls Names(const CClickList& list)
{
    // The cast below is unchecked. It holds because the lists passed here are filled with MarkItem
    // objects; a list with real click items must not come through here.
    Calls names;
    for (size_t i = 0; i < list.m_GetCount(); ++i)
        names.push_back(static_cast<MarkItem*>(list.m_GetAt(i))->name);
    return names;
}

class ClickListRebuildTest : public planview::PlanViewFixture {
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        m_OpenPlan(0);
        pA = m_AddRoom(0, 0, 2000, 2000);
        pB = m_AddRoom(2000, 0, 4000, 2000);
        m_Doc().m_SetCurrentRoom(pB, 0, 0, false);
        host.pPlan = pIfc.get();
        // Owners are known by address, so this map can be filled only once the plan, its rooms and
        // its floor exist. A test that replaces the plan has to register the new floor itself.
        host.owners = {{pA, "A"}, {pB, "B"}, {m_Doc().m_GetCurrentFloor(), "F"}, {&mainList, "M"}, {&roomList, "R"}};
        host.state.pMainHyperList = &mainList;
        host.state.pRoomHyperList = &roomList;
        host.state.bTitleClickable = false;
    }
    Calls rebuild()
    {
        // The list object is kept between calls, so a second rebuild also shows that the items of
        // the first are gone.
        list.m_Rebuild(&host, nullptr, pIfc->m_GetMapping());
        return Names(list);
    }

    CRoom* pA = nullptr;
    CRoom* pB = nullptr;
    CHyperList mainList{nullptr, 0, 4};
    CHyperList roomList{nullptr, 1, 4};
    RecordingHost host;
    CClickList list;
};

} // namespace

TEST_F(ClickListRebuildTest, ThePlanViewsGroupsComeInTheOrderThatPutsTheCurrentRoomOnTop)
{
    host.state.bTitleClickable = true;
    // Room B is current. Its items follow A's and the floor's, so they win where they overlap, and
    // B is the one with sizes, corners and title handles. Room A gives just its stretched sizes.
    EXPECT_EQ(rebuild(), (Calls{"floor title F", "fill A", "fill B", "walls A", "walls B", "items A", "floor items F",
                                "items B", "stretched sizes A", "sizes B", "corners B", "title handles B", "hyper M",
                                "hyper R", "ui", "late ui"}));
    // With an item menu or number pad open the room's side list takes no
    // presses; the floor's title only with the view's flag.
    host.state.bItemMenuOrPad = true;
    host.state.bTitleClickable = false;
    const Calls calls = rebuild();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hyper R"), 0);
    EXPECT_EQ(calls.front(), "fill A");
}

TEST_F(ClickListRebuildTest, ARoomInItsMenuModeOrACurveEditAddsOnlyItsOwnGroup)
{
    pB->m_SetViewMode(1);
    EXPECT_EQ(rebuild(), (Calls{"area menu B", "hyper M", "ui", "late ui"}));
    // Back to the plain mode first, so that the next result comes from the curve edit alone. The
    // room's side list, absent in the menu mode, is there again during a curve edit.
    pB->m_SetViewMode(0);
    host.state.bCurveEdit = true;
    EXPECT_EQ(rebuild(), (Calls{"curve", "hyper M", "hyper R", "ui", "late ui"}));
}

TEST_F(ClickListRebuildTest, ADialogHidesThePlanAndTheOpenMenuComesLast)
{
    host.state.bMenuOpen = true;
    Calls calls = rebuild();
    EXPECT_EQ(calls.back(), "menu") << "the menu's rows lie on top of everything";
    host.state.bDialogOpen = true;
    // The menu flag is still set from above, yet no "menu" appears: an open dialog keeps the
    // menu's rows out too. The fake host merely appends its mark for the dialogs, so the two ui
    // groups stay visible in front of it.
    EXPECT_EQ(rebuild(), (Calls{"ui", "late ui", "dialog"})) << "the dialogs group's modal page empties the list";
    // The other modes add nothing of their own behind a dialog.
    for (bool* pMode : {&host.state.bSettingCompass, &host.state.bExtensionView, &host.state.bRoomCreator}) {
        // Clears the three modes before setting one, so that a pass tests a single mode and
        // nothing carries over from the pass before. The dialog and menu flags remain set
        // throughout.
        host.state.bSettingCompass = host.state.bExtensionView = host.state.bRoomCreator = false;
        *pMode = true;
        EXPECT_EQ(rebuild(), Calls{"dialog"});
    }
}

TEST_F(ClickListRebuildTest, TheCompassTheBuildingPartViewAndTheRoomCreatorEachReplaceThePlan)
{
    host.state.bSettingCompass = true;
    EXPECT_EQ(rebuild(), Calls{"ui"});
    host.state.bSettingCompass = false;
    host.state.bExtensionView = true;
    EXPECT_EQ(rebuild(), (Calls{"extension floor F", "ui"}));
    host.state.bExtensionView = false;
    host.state.bRoomCreator = true;
    // Set only for this last step: the room creator drops the ui groups but still lets an open
    // menu add its rows after it.
    host.state.bMenuOpen = true;
    EXPECT_EQ(rebuild(), (Calls{"creator", "menu"}));
}

TEST_F(ClickListRebuildTest, AnEmptyFloorAddsItsOwnItemsAndTheMainList)
{
    m_Doc().m_NewDocument(false);
    // Assigned with [] so the label is right whether the new floor has a new address or reuses one
    // already in the map. The old keys are just compared, not followed.
    host.owners[m_Doc().m_GetCurrentFloor()] = "E";
    EXPECT_EQ(rebuild(), (Calls{"empty floor E", "hyper M", "ui", "late ui"}));
}

TEST_F(ClickListRebuildTest, WhileATrackerRunsThePlansItemsStayAndThePagesAreAppended)
{
    rebuild();
    const size_t nBefore = list.m_GetCount();
    // Kept for comparing addresses: the same object at the front proves the plan's items were left
    // alone, not made again with equal names. After the last call below it must not be used.
    ClickItem* pFirst = list.m_GetAt(0);
    host.state.bTracking = true;
    list.m_RebuildOrTrack(&host, nullptr, pIfc->m_GetMapping());
    ASSERT_EQ(list.m_GetCount(), nBefore + 1);
    EXPECT_EQ(list.m_GetAt(0), pFirst);
    // The appended page mark comes after the "late ui" of the first rebuild, so the newest page
    // items win during the drag.
    EXPECT_EQ(Names(list).back(), "ui");
    host.state.bTracking = false;
    list.m_RebuildOrTrack(&host, nullptr, pIfc->m_GetMapping());
    EXPECT_EQ(list.m_GetCount(), nBefore) << "without a tracker: rebuilt";
}

// ---- the interface's own groups ----

namespace {

class RowsMenu : public DocumentMenu {
public:
    void m_AddClickItems(CClickList& list, Quorin::IPlanInterface*, CZORMapping*) override
    {
        list.m_Add(std::make_unique<MarkItem>("row"));
    }
};

} // namespace

TEST_F(ClickListRebuildTest, TheInterfaceRebuildsItsListWithThePlanMenuOnTop)
{
    CZORInterface& ifc = m_Interface();
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    // The builder below writes into this by reference. It is declared before the guard, so it is
    // still alive when the guard's destructor puts the other builder back.
    Calls groups;
    // The editing layer's own builder comes back whatever happens here.
    struct Restore {
        ~Restore() { RegisterPointerEvents(); }
    } restore;
    // The builder is set on the class, not on one interface, and would outlast this test. This one
    // records the group and adds no item, so what the list holds comes from elsewhere, such as the
    // menu.
    CZORInterface::m_SetClickItemBuilder(
        [&](CZORInterface*, CClickList&, ClickGroup g, CZORObject*, CZORDrawTextMeasurer*) {
            groups.push_back(GroupName(g));
        });
    m_Data().m_SetMenu(std::make_unique<RowsMenu>());
    testsupport::TestUser user(m_App(), ifc);
    user.layoutPaintRebuild();
    CClickList* pList = ifc.m_GetClickList();
    ASSERT_TRUE(pList->m_IsNotEmpty());
    // A checked cast, unlike the one in Names(): this list belongs to the real interface, and its
    // last item could be of another type.
    auto* pLast = dynamic_cast<MarkItem*>(pList->m_GetAt(pList->m_GetCount() - 1));
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->name, "row");
    ASSERT_FALSE(groups.empty());
    // Floor titles are shown, so the floor's title item comes first.
    EXPECT_EQ(groups.front(), "floor title") << "the plan's groups go to the editing layer's builder";
    // The plan has one default room, so one fill is asked for; a second would mean a repeated
    // rebuild or another room.
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "fill"), 1);
}

namespace {

// The interface's own rebuild, each group standing as one marked item.
class MarkingInterface : public planview::RecordingInterface {
public:
    using RecordingInterface::RecordingInterface;
    // Replaces the interface's own way of filling a group, so which groups are asked for is still
    // decided by the code under test.
    void m_AddGroupClickItems(CClickList& list, ClickGroup group, CZORObject*, CZORDrawTextMeasurer*) override
    {
        list.m_Add(std::make_unique<MarkItem>(GroupName(group)));
    }
};

} // namespace

TEST_F(ClickListRebuildTest, WithoutADocumentOnlyTheLastTwoUIGroupsAreAdded)
{
    MarkingInterface ifc(&m_App(), std::as_const(m_Interface()).m_GetInstanceData(), nullptr, nullptr, nullptr);
    ifc.m_SetDocument(std::make_unique<testsupport::TestDocument>(&ifc, nullptr));
    // An item left from a plan closed since goes; a second rebuild adds
    // the groups once, not twice.
    ifc.clickList.m_Add(std::make_unique<MarkItem>("stale"));
    ifc.m_RebuildClickItems(nullptr);
    EXPECT_EQ(Names(ifc.clickList), (Calls{"late ui"}));
    ifc.m_RebuildClickItems(nullptr);
    EXPECT_EQ(Names(ifc.clickList), (Calls{"late ui"}));

    // The same interface and list go on with a plan open, which shows that the short list above
    // came from the missing plan.
    ifc.m_GetDataEdit()->m_NewDocument(false);
    ifc.m_RebuildClickItems(nullptr);
    const Calls calls = Names(ifc.clickList);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ui"), 1) << "with a plan the whole list";
    EXPECT_EQ(calls.back(), "late ui");
}

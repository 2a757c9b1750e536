// The interface's number pad or menu and its room creator: one pad at a
// time, the extra toolbar's pages following them, the creator kept open on
// an empty plan, its Done command, and the view taken over from the creator
// when the new room lies outside the view.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/RoomTracker.h"
#include "app/Tracker.h"
#include "app/ZORAnimation.h"
#include "app/UIRootBase.h"
#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/TestPlan.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using testsupport::AppFixture;
using Log = std::vector<std::string>;

namespace {

// The tests hand the interface stub pads, creators, trackers and animations whose callbacks and
// destructors append short strings to one shared log, then compare that log with the exact
// sequence expected. The fixture opens a new document without rooms, and tests add square rooms
// where a close has to succeed, since the creator refuses to close on an empty floor. Stubs are
// passed over by unique_ptr, so the interface decides when they die. Each stub borrows the log,
// which must therefore outlive every stub that still has something to write.
class LoggingPad : public CNumberPadBase {
public:
    LoggingPad(Log* pLog, std::string name) : pLog(pLog), name(std::move(name)) {}
    ~LoggingPad() override { pLog->push_back(name + " deleted"); }
    void m_OnShow(CZORInterface*) override { pLog->push_back(name + " shown"); }
    Log* pLog;
    std::string name;
};

// A creator without drawing logic: a test sets the public fields after opening it and before
// giving the command, and the overrides answer from them. The log then shows which route the
// interface took: "own terms" for the quick stage, "check" and "create" for the normal finish.
class StubCreator : public CRoomCreatorBase {
public:
    explicit StubCreator(Log* pLog) : pLog(pLog) {}
    bool m_HasStartWall() const override { return bStartWall; }
    int m_GetCornerCount() const override { return nCorners; }
    CString m_GetCurrentPage() const override { return CString(L"roomcreator_preview"); }
    // Too few corners: 2 from a wall, 3 otherwise.
    bool m_IsQuickRoomStage() override { return nCorners < (bStartWall ? 2 : 3); }
    void m_Complete() override { pLog->push_back("own terms"); }
    // The message parameter is left untouched, so a refusal carries no text; only the returned
    // flag steers the interface.
    bool m_WorkOutCompletion(CString*) override
    {
        pLog->push_back("check");
        return bPasses;
    }
    // Hands back whatever room the test supplied, null by default, and builds nothing itself.
    CRoom* m_CreateRoom(CZORInterface*, CZORMapping*) override
    {
        pLog->push_back("create");
        return pRoom;
    }
    const CZORMapping* m_GetViewMapping() const override { return pView; }
    Log* pLog;
    bool bStartWall = false;
    int nCorners = 0;
    bool bPasses = true;
    CRoom* pRoom = nullptr;
    // Borrowed: the mapping must live until the creator has closed. Null means this creator offers
    // no view to take over.
    const CZORMapping* pView = nullptr;
};

// Draws nothing; its use lies in the destructor's log entry, which shows when the interface lets
// go of it.
class StillTracker : public CTracker {
public:
    explicit StillTracker(Log* pLog) : pLog(pLog) {}
    ~StillTracker() override { pLog->push_back("tracker deleted"); }
    void m_Draw(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_DrawExtras(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_OnAfterDraw() override {}
    Log* pLog;
};

class StillAnimation : public CZORAnimation {
public:
    explicit StillAnimation(Log* pLog) : CZORAnimation(nullptr, 0), pLog(pLog) {}
    ~StillAnimation() override { pLog->push_back("animation deleted"); }
    bool m_Animate(CZORInterface*, uint64_t) override { return false; }
    Log* pLog;
};

class MenusAndCreatorTest : public AppFixture {
protected:
    // The order matters: the instance must exist before the document is made in it.
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        m_Data().m_NewDocument(false);
    }
    CZORInterface& ifc() { return m_Interface(); }
    // Keeps a raw pointer from before the move so the test can still set the stub's fields. It is
    // valid only while the interface holds this creator, so don't use it after a close.
    StubCreator* openCreator()
    {
        auto pCreator = std::make_unique<StubCreator>(&log);
        StubCreator* pRaw = pCreator.get();
        ifc().m_SetRoomCreator(std::move(pCreator));
        return pRaw;
    }
    // Takes left, top, right and bottom in plan units and passes the corners round the outline
    // from the top left. The recalculation runs at once, so the room is worked out before a test
    // uses it.
    CRoom* addRoom(int l, int t, int r, int b)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(m_Data().m_GetCurrentFloor(),
                                                    {CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
        pRoom->m_RunRecalculation(&m_Data(), ifc().m_GetMapping(), false);
        return pRoom;
    }
    Log log;
};

} // namespace

TEST_F(MenusAndCreatorTest, ANewMenuDeletesTheOpenPadBeforeItIsShown)
{
    ifc().m_SetNumberPad(std::make_unique<LoggingPad>(&log, "pad"));
    EXPECT_TRUE(log.empty()) << "a pad handed over alone is not shown";
    // Pads and menus share one slot: the pad set above is destroyed before the menu's m_OnShow
    // runs, hence "pad deleted" ahead of "menu shown".
    ifc().m_SetMenu(std::make_unique<LoggingPad>(&log, "menu"));
    EXPECT_EQ(log, (Log{"pad deleted", "menu shown"}));
    EXPECT_FALSE(ifc().m_HasMenuText());
    log.clear();
    ifc().m_CloseAllMenus();
    EXPECT_EQ(log, Log{"menu deleted"});
    EXPECT_EQ(ifc().m_GetMenu(), nullptr);
}

TEST_F(MenusAndCreatorTest, APostedCloseShowsTheRoomAgainAfterTheEventOnlyWithAPadOpen)
{
    ifc().m_SetNumberPad(std::make_unique<LoggingPad>(&log, "pad"));
    ifc().m_PostCloseMenu();
    EXPECT_NE(ifc().m_GetMenu(), nullptr) << "posted: the pad stays until the queue runs";
    // Advancing by 0 lets the posted close run without any time passing.
    m_Advance(0);
    EXPECT_EQ(ifc().m_GetMenu(), nullptr);
    EXPECT_EQ(log, Log{"pad deleted"});
}

TEST_F(MenusAndCreatorTest, TheRoomCreatorStaysOpenOnAnEmptyPlanAndClosesOnceItHasARoom)
{
    openCreator();
    ifc().m_CloseRoomCreator();
    EXPECT_NE(ifc().m_GetRoomCreator(), nullptr) << "the main floor has no rooms yet";
    EXPECT_TRUE(ifc().m_IsRoomCreatorAtStart());
    // The same close call now succeeds, because the floor's first room removes the reason to keep
    // the creator open.
    addRoom(0, 0, 3000, 3000);
    ifc().m_CloseRoomCreator();
    EXPECT_EQ(ifc().m_GetRoomCreator(), nullptr);
    EXPECT_FALSE(ifc().m_IsRoomCreatorOrNotice());
}

TEST_F(MenusAndCreatorTest, TheRoomCreatorGivesTheExternalThicknessBackWhenItCloses)
{
    // The room comes first, as closing over an empty floor would leave the creator open and
    // nothing would be restored.
    addRoom(0, 0, 3000, 3000);
    const int nThickness = m_Data().m_GetExternalWallThickness();
    openCreator();
    // Changed while the creator is open, so the close has a difference of 100 to undo.
    m_Data().m_SetExternalWallThickness(nThickness + 100);
    ifc().m_CloseRoomCreator();
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), nThickness);
}

TEST_F(MenusAndCreatorTest, DoneWithTooFewCornersCompletesOnTheCreatorsTermsOtherwiseChecksAndFinishes)
{
    // With the stub's limits, 2 corners without a wall (2 < 3) and 1 from a wall (1 < 2) are too
    // few. Two from a wall reach the check, which fails and leaves the creator open; 3 without a
    // wall pass it, create the room and close.
    const struct {
        bool bStartWall;
        int nCorners;
        bool bPasses;
        Log calls;
        bool bClosed;
    } cases[] = {
        {false, 2, true, {"own terms"}, false},
        {true, 1, true, {"own terms"}, false},
        {true, 2, false, {"check"}, false},
        {false, 3, true, {"check", "create"}, true},
    };
    CRoom* pRoom = addRoom(0, 0, 3000, 3000);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nCorners) + (c.bStartWall ? " from a wall" : ""));
        log.clear();
        StubCreator* pCreator = openCreator();
        pCreator->bStartWall = c.bStartWall;
        pCreator->nCorners = c.nCorners;
        pCreator->bPasses = c.bPasses;
        pCreator->pRoom = pRoom;
        ifc().m_OnRoomCreatorComplete(pCreator);
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(ifc().m_GetRoomCreator() == nullptr, c.bClosed);
        // Clears away the creator that the first three cases leave open; after the last case there
        // is none left to close.
        ifc().m_CloseRoomCreator();
    }
    // Forced: finished whatever the check says.
    log.clear();
    StubCreator* pCreator = openCreator();
    // With no corners and a failing check, the ordinary command would take the quick route.
    // Forcing skips that route, still runs the check, ignores its answer and closes even though
    // the stub returns a null room.
    pCreator->bPasses = false;
    ifc().m_ForceCompleteRoom(pCreator);
    EXPECT_EQ(log, (Log{"check", "create"}));
    EXPECT_EQ(ifc().m_GetRoomCreator(), nullptr);
}

TEST_F(MenusAndCreatorTest, TheViewTakesTheCreatorsOverWhenTheFloorLiesNearlyOutsideIt)
{
    addRoom(0, 0, 3000, 3000);
    CZORMapping& mapping = *ifc().m_GetMapping();
    mapping.m_SetBaseScale(0.1);
    mapping.m_SetZoom(1);
    mapping.m_SetOrigin(CMPoint(0, 0));
    ifc().m_SetViewRect(CRect(0, 0, 1000, 700));
    // Scale 0.05 and offset (7, 9) differ from the values used by the plan's mapping, so a
    // takeover can be recognised.
    CZORMapping creatorView;
    creatorView.m_SetBaseScale(0.05);
    creatorView.m_SetZoom(1);
    creatorView.m_SetOrigin(CMPoint(0, 0));
    creatorView.m_SetOffset(CPoint(7, 9));
    // Where the floor's extent begins on the screen at offset (0, 0).
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    mapping.m_SetOffset(CPoint(0, 0));
    // Measured at offset 0, so a later offset of 1000 - nInside - nLeft puts the extent's left
    // edge at 1000 - nInside: 950 for the first case, 850 for the second.
    const int nLeft =
        mapping.m_WorldToScreenRect(pFloor->m_GetExtentWithTitle(&mapping, m_Data().m_GetExternalWallThickness())).left;
    const struct {
        int nInside; // the floor's left edge this far inside the view's right edge
        bool bTaken;
    } cases[] = {{50, true}, {150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nInside);
        // Needed in each round, because a takeover in the case before leaves the scale at 0.05.
        mapping.m_SetBaseScale(0.1);
        mapping.m_SetOffset(CPoint(1000 - c.nInside - nLeft, 200));
        const CPoint ptOffset = mapping.m_GetOffset();
        StubCreator* pCreator = openCreator();
        pCreator->pView = &creatorView;
        ifc().m_CloseRoomCreator();
        ASSERT_EQ(ifc().m_GetRoomCreator(), nullptr);
        if (c.bTaken) {
            EXPECT_TRUE(mapping.m_GetOffset() == CPoint(7, 9));
            EXPECT_DOUBLE_EQ(mapping.m_GetBaseScale(), 0.05);
        } else {
            EXPECT_TRUE(mapping.m_GetOffset() == ptOffset);
            EXPECT_DOUBLE_EQ(mapping.m_GetBaseScale(), 0.1);
        }
    }
}

// Reading a plan in lets go of everything the plan it replaces was being
// worked with: the room creator (closed, on a floor with rooms), the
// tracker, the animations, an item being dragged and a press held on a
// room's fill. Opening through the application clears the interface first,
// so the read is made directly, as an undo or a rebuild makes it.
TEST_F(MenusAndCreatorTest, APlanReadInLeavesNoCreatorTrackerAnimationDragOrRoomPress)
{
    CRoom* pRoom = addRoom(0, 0, 3000, 3000);
    // Written before the stubs are attached, so the same one-room plan can be read back over
    // itself.
    const std::vector<unsigned char> bytes = m_Data().m_WritePlanBytes();
    ASSERT_FALSE(bytes.empty());
    openCreator()->bStartWall = true;
    ifc().m_SetTracker(std::make_unique<StillTracker>(&log));
    ifc().m_AddAnimation(std::make_unique<StillAnimation>(&log));
    ifc().m_SetDraggingItem(true);
    // The press refers to a room of the plan about to be replaced, so it must not outlast the
    // read.
    ifc().m_SetRoomPress(std::make_unique<CRoomTracker>(pRoom, pRoom, CMPoint(1500, 1500), false));
    log.clear();

    CXMemFile file;
    file.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // An empty result string means the read succeeded.
    EXPECT_TRUE(m_Data().m_LoadFromFileObject(file, CString(L"plan.zor"), true).IsEmpty());

    EXPECT_EQ(ifc().m_GetRoomCreator(), nullptr);
    EXPECT_FALSE(ifc().m_HasTracker());
    EXPECT_EQ(ifc().m_GetAnimationCount(), 0u);
    // The order of the two deletions is not part of the rule, so the log is sorted; a second
    // deletion of either would still show as an extra entry.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"animation deleted", "tracker deleted"})) << "each once";
    EXPECT_FALSE(ifc().m_IsDraggingItem());
    EXPECT_EQ(ifc().m_GetRoomPress(), nullptr);
    EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), 1) << "and the plan is read";
}

// Keys typed on the plan view, through the interface's key entry point and
// the test platform's keyboard interpreter: the open pad sees a key first,
// then the plan's menu or the room creator, then Undo and the zoom keys, the
// click items and the item shortcut pages.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestUser.h"

#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/ZORInterface.h"
#include "editing/GhostTracker.h"
#include "app/ItemToAdd.h"
#include "documents/DocumentMenu.h"
#include "drawing/ClickList.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::AppFixture;
using Log = std::vector<std::string>;

namespace {

std::string Name(const KeyboardState& key)
{
    return Text::m_ToUtf8(key.m_GetKeyName());
}

// The receivers of a key record it under their name and take it when told.
class KeyPad : public CNumberPadBase {
public:
    KeyPad(Log* pLog, bool bTakes) : pLog(pLog), bTakes(bTakes) {}
    bool m_OnKeyboard(CZORInterface*, const KeyboardState& key) override
    {
        pLog->push_back("pad " + Name(key));
        return bTakes;
    }
    Log* pLog;
    bool bTakes;
};

class KeyMenu : public DocumentMenu {
public:
    KeyMenu(Log* pLog, bool bTakes) : pLog(pLog), bTakes(bTakes) {}
    bool m_OnKey(Quorin::IPlanInterface*, const KeyboardState& key) override
    {
        pLog->push_back("menu " + Name(key));
        return bTakes;
    }
    Log* pLog;
    bool bTakes;
};

class KeyCreator : public CRoomCreatorBase {
public:
    KeyCreator(Log* pLog, bool bTakes) : pLog(pLog), bTakes(bTakes) {}
    bool m_OnKey(CZORInterface*, CZORMapping*, const KeyboardState& key) override
    {
        pLog->push_back("creator " + Name(key));
        return bTakes;
    }
    Log* pLog;
    bool bTakes;
};

class KeyItem : public ClickItemPixels {
public:
    KeyItem(Log* pLog, bool bTakes, const CRect& rc = CRect(300, 300, 400, 400))
        : ClickItemPixels(nullptr, -1, rc), pLog(pLog), bTakes(bTakes)
    {
    }
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    bool m_OnKey(Quorin::IPlanInterface*, const KeyboardState& key) override
    {
        pLog->push_back("item " + Name(key));
        return bTakes;
    }
    void m_OnHover(Quorin::IPlanInterface*, const CPoint& pt) override
    {
        pLog->push_back("hover " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    Log* pLog;
    bool bTakes;
};

class KeyRoutingTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_Advance(0);
        m_App().m_Update();
        // Read back once, as every later state is.
        m_Interface().m_RestoreLastStep();
        user = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        // The item shortcut pages answer as the item-code table would: one
        // key picks its group's default, which a second key may refine.
        CZORInterface::m_SetShortcutPagesHook([this](CZORInterface*, const std::vector<KeyboardState>& keys) {
            std::string seq;
            for (const KeyboardState& k : keys)
                seq += Name(k);
            log.push_back("pages " + seq);
            CZORInterface::ShortcutOffer offer;
            offer.bItemChosen = seq == "b" || seq == "b1";
            offer.bLongerMatches = seq == "b";
            return offer;
        });
    }
    void TearDown() override
    {
        CZORInterface::m_SetShortcutPagesHook(nullptr);
        user.reset();
        AppFixture::TearDown();
    }
    void addItem(bool bTakes) { m_Interface().m_GetClickList()->m_Add(std::make_unique<KeyItem>(&log, bTakes)); }

    std::unique_ptr<testsupport::TestUser> user;
    Log log;
};

} // namespace

TEST_F(KeyRoutingTest, TheOpenPadSeesAKeyFirstThenThePlanMenuOrTheRoomCreator)
{
    CZORInterface& ifc = m_Interface();
    ifc.m_SetRoomCreator(std::make_unique<KeyCreator>(&log, true));
    ifc.m_SetNumberPad(std::make_unique<KeyPad>(&log, true));
    m_Data().m_SetMenu(std::make_unique<KeyMenu>(&log, true));

    user->key(u'5');
    EXPECT_EQ(log, Log{"pad 5"}) << "a key the pad takes reaches nothing else";

    log.clear();
    static_cast<KeyPad*>(ifc.m_GetMenu())->bTakes = false;
    m_Data().m_SetMenu(std::make_unique<KeyMenu>(&log, true));
    user->key(u'5');
    EXPECT_EQ(log, (Log{"pad 5", "menu 5"})) << "the plan's menu comes before the room creator";

    log.clear();
    m_Data().m_CloseMenu();
    user->key(u'5');
    EXPECT_EQ(log, (Log{"pad 5", "creator 5"}));
}

TEST_F(KeyRoutingTest, CtrlZUndoesOneStepInsideTheBusyBracketAndGoesNoFurther)
{
    CZORInterface& ifc = m_Interface();
    ASSERT_EQ(ifc.m_GetUndoStepCount(), 1);
    ifc.m_SetChanged(CString(L"Rename"));
    m_Advance(0);
    m_App().m_Update();
    ASSERT_EQ(ifc.m_GetUndoStepCount(), 2);
    addItem(true);
    user->key(u'z', TestKeys::kControlMask);
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);
    EXPECT_EQ(m_App().nBusy, 0) << "the busy bracket is closed again";
    EXPECT_TRUE(log.empty()) << "Undo is taken before the click items";
}

TEST_F(KeyRoutingTest, TwoKeyShortcutsGoToThePagesUnlessAnItemOrADialogTakesTheKey)
{
    CZORInterface& ifc = m_Interface();
    user->key(u'b');
    EXPECT_EQ(ifc.m_GetLastKey().m_GetKeyName(), CString(L"b")) << "b may be refined by a second key";
    user->key(u'1');
    EXPECT_EQ(log, (Log{"pages b", "pages b1"}));
    EXPECT_EQ(ifc.m_GetLastKey().m_GetKey(), KeyboardState::kNone) << "the sequence ends with its second key";

    // A key a click item takes ends the sequence without the pages.
    log.clear();
    user->key(u'b');
    addItem(true);
    user->key(u'1');
    EXPECT_EQ(log, (Log{"pages b", "item 1"}));
    EXPECT_EQ(ifc.m_GetLastKey().m_GetKey(), KeyboardState::kNone);

    // A release ends it too.
    log.clear();
    user->key(u'b');
    user->click(900, 600);
    EXPECT_EQ(ifc.m_GetLastKey().m_GetKey(), KeyboardState::kNone);
}

TEST_F(KeyRoutingTest, TheRoomCreatorKeepsShortcutKeysFromThePages)
{
    m_Interface().m_SetRoomCreator(std::make_unique<KeyCreator>(&log, false));
    user->key(u'b');
    EXPECT_EQ(log, Log{"creator b"});
    EXPECT_EQ(m_Interface().m_GetLastKey().m_GetKey(), KeyboardState::kNone);
}

TEST_F(KeyRoutingTest, AModifierKeyWhileAddingAnItemHoversAgainWhereThePointerIs)
{
    CZORInterface& ifc = m_Interface();
    // A slow pointer: hovers where it rests, beside the left wall of the
    // new plan's room, outside it.
    const CRect rcRoom =
        ifc.m_GetMapping()->m_WorldToScreenRect(m_Data().m_GetCurrentFloor()->m_GetRoom(0)->m_GetBounds());
    const CPoint pt(rcRoom.left - 30, rcRoom.CenterPoint().y);
    user->move(pt.x - 1, pt.y - 1, false);
    m_Advance(100);
    user->move(pt.x, pt.y, false);
    ifc.m_SetItemToAdd(std::make_unique<ItemToAdd>());
    addItem(true);
    log.clear();
    ifc.m_SetTracker(nullptr);
    user->keyCode(TestKeys::kShiftLeft);
    // The hover is the add-item mode's: the ghost stands where a hover at
    // the pointer puts it, on the wall beside the pointer.
    auto* pGhost = dynamic_cast<CGhostTracker*>(ifc.m_GetTracker());
    ASSERT_NE(pGhost, nullptr) << "the ghost follows the modifier";
    EXPECT_TRUE(log.empty()) << "the key goes no further";
    ASSERT_NE(pGhost->m_GetGhost(), nullptr) << "the ghost stands on the wall beside the pointer";
    CWall* pWall = pGhost->m_GetGhost()->m_GetWall();
    const int32_t nWallPos = pGhost->m_GetGhost()->m_GetWallPos();

    // The same pointer hovering anew places the same ghost.
    ifc.m_SetTracker(nullptr);
    ifc.m_OnMouseMove(pt, false);
    auto* pHovered = dynamic_cast<CGhostTracker*>(ifc.m_GetTracker());
    ASSERT_NE(pHovered, nullptr);
    ASSERT_NE(pHovered->m_GetGhost(), nullptr);
    EXPECT_EQ(pHovered->m_GetGhost()->m_GetWall(), pWall);
    EXPECT_EQ(pHovered->m_GetGhost()->m_GetWallPos(), nWallPos);
}

TEST_F(KeyRoutingTest, KeysDoNothingWithoutAnOpenPlan)
{
    m_Data().m_CloseDocument();
    m_Interface().m_SetNumberPad(std::make_unique<KeyPad>(&log, true));
    user->key(u'5');
    EXPECT_TRUE(log.empty());
}

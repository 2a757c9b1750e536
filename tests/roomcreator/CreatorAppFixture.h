#pragma once

// The room creator at work in the test application: a new plan of one floor
// opens with its creator, which the tests drive through its pointer and key
// entry points and the interface's commands.

#include "support/AppFixture.h"
#include "support/TestUser.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "roomcreator/RCCompletion.h"
#include "roomcreator/RoomCreatorEdit.h"

#include <string>
#include <vector>

namespace rcapp {

inline std::string Narrow(const CString& s) { return std::string(s.imp.begin(), s.imp.end()); }
inline std::string Text(const CMPoint& pt) { return Narrow(pt.m_ToString()); }

class CreatorAppFixture : public testsupport::AppFixture {
protected:
    // A new plan with its creator open and the plan's first step taken.
    void m_NewPlan()
    {
        m_CreateInstance();
        m_Interface().m_SetViewRect(CRect(0, 0, 1000, 800));
        m_Data().m_StartNewPlan();
        m_Settle();
        // Read back once, as every later state is: a plan made here has no
        // serial until it is read. Reading closes the creator; the plan
        // opens it again.
        m_Interface().m_RestoreLastStep();
        if (!m_Interface().m_HasRoomCreator())
            m_Data().m_StartRoomCreator();
    }
    // The queued commands run and the pending step is taken.
    void m_Settle()
    {
        m_Advance(0);
        m_App().m_Update();
    }
    CRoomCreator_Edit* m_Creator() { return dynamic_cast<CRoomCreator_Edit*>(m_Interface().m_GetRoomCreator()); }
    CZORMapping& m_Mapping() { return *m_Interface().m_GetMapping(); }
    CPoint m_View(const CMPoint& pt) { return m_Mapping().m_WorldToScreen(pt); }
    CFloor* m_Floor() { return m_Data().m_GetCurrentFloor(); }

    // A drag of a handle from the last corner that leaves the moving corner
    // at the plan point: the pointer runs 60 pixels beyond it, as the
    // corner trails the pointer by that much.
    void m_DragTo(const CMPoint& pt, int nCode = CRoomCreator_Edit::kPressMainGrabber)
    {
        CRoomCreator_Edit& c = *m_Creator();
        const CMPoint ptFrom = c.m_ChosenCorners.m_GetLastReal()->m_GetPoint();
        const CMVector v = pt - ptFrom;
        const CMPoint ptPointer = pt + CMVector(v, m_Mapping().m_ScreenToWorldLength(60));
        c.m_OnPress(ptFrom, m_View(ptFrom), nCode);
        c.m_OnDrag(ptPointer, 1000, 0.5);
        c.m_OnRelease(ptPointer, m_View(ptPointer), -1);
    }
    // The dragger pressed in the window and drawn along the preset wall
    // 100 pixels on, then the view painted again.
    void m_DragDraggerOn(testsupport::TestUser& user, int nPixels = 100)
    {
        const CPoint pt = m_Creator()->m_rcDraggerHandle.CenterPoint();
        user.press(pt.x, pt.y);
        user.move(pt.x - nPixels / 2, pt.y, true);
        user.move(pt.x - nPixels, pt.y, true);
        user.release(pt.x - nPixels, pt.y);
        m_Settle();
        user.layoutPaintRebuild();
    }
    bool m_Key(int nKind, char16_t c = 0)
    {
        return m_Creator()->m_OnKey(&m_Interface(), m_Interface().m_GetMapping(), KeyboardState(nKind, c, 0));
    }
    bool m_Char(char16_t c) { return m_Key(KeyboardState::kCharacter, c); }

    // The real corners as "x,y" texts.
    std::vector<std::string> m_Corners()
    {
        std::vector<std::string> out;
        const CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
        for (int i = 0; i < list.m_GetSize(); ++i)
            if (list.m_GetAt(i).m_IsReal())
                out.push_back(Text(list.m_GetAt(i).m_GetPoint()));
        return out;
    }
    // The room's inner corners (its walls' starts).
    static std::vector<std::string> InnerCorners(const CRoom& room)
    {
        std::vector<std::string> out;
        for (const auto& pWall : room.m_GetWalls())
            out.push_back(Text(pWall->m_GetStart()));
        return out;
    }
};

} // namespace rcapp

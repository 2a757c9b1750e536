#pragma once

// What the bottom toolbar, tip, keypad and plan-command tests share: a plan
// with a usable address, the bottom bar shown, and pages pressed at their
// laid-out pixels, the posted steps run afterwards.

#include "screens/ScreensFixture.h"

#include "app/NumberPadBase.h"
#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "ui/UIGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace screenstest {

// A room creator whose undo answer the test sets.
class UndoCreator : public StubCreator {
public:
    bool bCanUndo = false;
    bool m_CanUndo(bool) override { return bCanUndo; }
};

// A number pad that records the key names it is sent.
class RecordingPad : public CNumberPadBase {
public:
    std::vector<CString> keys;
    bool bEmptyInCreator = false;
    void m_OnKey(const CString& strKey) override { keys.push_back(strKey); }
    bool m_IsEmptyInRoomCreator() const override { return bEmptyInCreator; }
};

class PlanCommandsFixture : public ScreensFixture {
protected:
    // A plan of one floor with the rooms given and an address that passes
    // the save check.
    CFloor* m_OpenAddressedPlan(int nRooms)
    {
        CFloor* pFloor = m_OpenPlan(0);
        for (int i = 0; i < nRooms; ++i)
            m_AddRoomOn(pFloor);
        m_Data().m_SetAddress(CString(L"12 High Street\r\nTown"));
        m_Data().m_SetPostcode(CString(L"AB1 2CD"));
        m_App().m_SetStoredValue(CString(L"CountryCode"), CString(L"GB"));
        // The plan as made is the first undo step.
        m_App().m_Update();
        return pFloor;
    }
    // A 2 m square room on the floor; the current floor stays.
    CRoom* m_AddRoomOn(CFloor* pFloor)
    {
        CFloor* pCurrent = m_Data().m_GetCurrentFloor();
        m_Data().m_SetCurrentFloor(pFloor);
        m_Data().m_AddDefaultRoom(false);
        m_Data().m_SetCurrentFloor(pCurrent);
        m_Data().m_ClearCurrentRoom();
        return pFloor->m_GetRooms().m_GetRooms().back();
    }
    CUIMain* m_Bottom() const { return pRoot->m_GetBottomToolbar()->m_GetFrontPage(); }
    CString m_NotificationName() const { return pRoot->m_GetNotifications()->m_GetFrontPageName(); }
    CString m_DialogName() const { return pRoot->m_GetDialogs()->m_GetFrontPageName(); }
    void m_Run() { m_App().m_ProcessActionQueue(); }
    // A paint, then a press and release on the element of the page (found
    // after the paint laid it out), then the posted steps.
    void m_Press(const std::function<CUIMain*()>& fnPage, const wchar_t* pszElement)
    {
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        m_Tap(m_CentreOf(fnPage(), pszElement));
        m_Run();
    }
    void m_PressBottom(const wchar_t* pszElement)
    {
        m_Press([this] { return m_Bottom(); }, pszElement);
    }
    void m_PressTop(const wchar_t* pszElement)
    {
        m_Press([this] { return m_TopPage(); }, pszElement);
    }
    StubCreator* m_OpenCreator()
    {
        auto pCreator = std::make_unique<UndoCreator>();
        UndoCreator* p = pCreator.get();
        p->pClickHost = &m_Interface();
        m_Interface().m_SetRoomCreator(std::move(pCreator));
        pCreatorStub = p;
        return p;
    }
    // The newest undo step's name; empty with none.
    std::string m_LastStep()
    {
        CUndoData* pUndo = m_Interface().m_GetUndoData();
        const std::vector<CString> names = pUndo ? pUndo->m_GetStepNames() : std::vector<CString>();
        return names.empty() ? std::string() : Text::m_ToUtf8(names.back());
    }
    int m_StepCount() { return m_Interface().m_GetUndoStepCount(); }
    UndoCreator* pCreatorStub = nullptr;
};

} // namespace screenstest

#pragma once

// The tip pages that stand in for the main top toolbar while the editing
// state asks one decision or one finishing step (a new floor, copying rooms,
// sizing a room, the compass, the energy view, an empty floor), and the
// add-room hint beside the plan. A handler never changes the plan itself:
// it posts the step and answers that it handled the release.

#include "ui/UIMain.h"

class CUITTNewFloor : public CUIMain {
public:
    CUITTNewFloor()
        : CUIMain(CString(L"tt_newfloor"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // "CopyRoom" and "CopyFloor" while they cannot act.
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;
    // A room creator is open and the floor has a neighbouring floor.
    static bool m_CanCopyRooms(CZORInterface* pInterface);
    // The neighbouring floor has rooms to copy.
    static bool m_CanCopyFloor(CZORInterface* pInterface);
};

class CUITTCopyRoomBelow : public CUIMain {
public:
    CUITTCopyRoomBelow()
        : CUIMain(CString(L"tt_copyroombelow"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

class CUITTCheckSizes : public CUIMain {
public:
    CUITTCheckSizes()
        : CUIMain(CString(L"tt_checksizes"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

// Any release ends placing the compass.
class CUITTCompass : public CUIMain {
public:
    CUITTCompass()
        : CUIMain(CString(L"tt_compass"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

// Any release shows the whole house again.
class CUITTFloorViewEnergy : public CUIMain {
public:
    CUITTFloorViewEnergy()
        : CUIMain(CString(L"tt_floorviewenergy"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

class CUITTEmptyFloor : public CUIMain {
public:
    CUITTEmptyFloor()
        : CUIMain(CString(L"tt_emptyfloor"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // "DeleteFloor" while the floor is the plan's only one.
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;
    // The plan keeps at least one floor.
    static bool m_CanDeleteFloor(CZORInterface* pInterface);
};

class CUIHintAddRoom : public CUIMain {
public:
    CUIHintAddRoom()
        : CUIMain(CString(L"hint_addroom"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

// The room creator closes; the toolbars follow.
void CancelRoomCreator(CZORInterface* pInterface);

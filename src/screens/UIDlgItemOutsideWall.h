#pragma once

// "Wall size problem": walls of the current room became too small for the
// items on them. "Delete_MouseUp" deletes the items that no longer fit;
// "Undo_MouseUp" undoes the change that shrank the walls.

#include "ui/UIMain.h"

#include <functional>

class CRoomItem;
class CZORInterface;

class CUIDlgItemOutsideWall : public CUIDialog {
public:
    CUIDlgItemOutsideWall()
        : CUIDialog(CString(L"dialogs/itemoutsidewall"))
    {
    }

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    // Whether the item lies within its wall: the item's editor answers it.
    // Until the editors do, the interface's answer for the item's room
    // stands for every item in it.
    using WithinWallTest = std::function<bool(CZORInterface*, CRoomItem*)>;
    static void m_SetWithinWallTest(WithinWallTest fnTest);
    static bool m_IsWithinWall(CZORInterface* pInterface, CRoomItem* pItem);
};

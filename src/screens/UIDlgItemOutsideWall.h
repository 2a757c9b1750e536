#pragma once

// "Wall size problem": walls of the current room became too small for the
// items on them. "Delete_MouseUp" deletes the items that no longer fit;
// "Undo_MouseUp" undoes the change that shrank the walls.

#include "ui/UIMain.h"

class CRoomItem;

class CUIDlgItemOutsideWall : public CUIDialog {
public:
    CUIDlgItemOutsideWall()
        : CUIDialog(CString(L"dialogs/itemoutsidewall"))
    {
    }

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    // Whether the item lies within its wall: the item's editor answers it
    // (an item without an editor is left alone).
    static bool m_IsWithinWall(CRoomItem* pItem);
};

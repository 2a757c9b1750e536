#pragma once

// "Adding another title": a title is added only to a named room. "Name
// room..." opens the room-names dialog for the current room's own area;
// "Leave unnamed" only closes.

#include "screens/UIDlgOkCancel.h"

class CUIDlgBeforeAddTitle : public CUIDlgOkCancel {
public:
    CUIDlgBeforeAddTitle()
        : CUIDlgOkCancel(CString(L"dialogs/beforeaddtitle"))
    {
    }

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

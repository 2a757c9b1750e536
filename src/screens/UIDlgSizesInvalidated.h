#pragma once

// "Sizes changed": the room changed after its size arrows were edited.
// "Check sizes now" recalculates the room with its measures; "Check later"
// keeps the arrows as they are.

#include "screens/UIDlgOkCancel.h"

class CUIDlgSizesInvalidated : public CUIDlgOkCancel {
public:
    CUIDlgSizesInvalidated()
        : CUIDlgOkCancel(CString(L"dialogs/sizesinvalidated"))
    {
    }

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

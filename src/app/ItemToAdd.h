#pragma once

// The room item a palette button or a shortcut adds, pending until it is
// placed.

#include "foundation/CString.h"

struct ItemToAdd {
    CString m_strId;
    int m_nKind = 0;
    CString m_strText;
    int m_nSubType = -1;
    CString m_strImage;
    CString m_strPage;
    CString m_strItemName;
    CString m_strText4;
};

#pragma once

// The texts made at build time: the picture pack and three packs this build leaves empty.

#include "foundation/CString.h"

class CGeneratedDataBase {
public:
    virtual ~CGeneratedDataBase() = default;
    virtual CString m_GetPackText2() const = 0;
    virtual CString m_GetPackText3() const = 0;
    virtual CString m_GetPackText4() const = 0;
    virtual CString m_GetImagePackText() const = 0;
};

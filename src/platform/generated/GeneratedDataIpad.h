#pragma once

// The texts this program carries from its build: the picture pack; the
// other three packs are empty in this build. The application object makes
// and owns the one instance.

#include "app/GeneratedDataBase.h"

class CGeneratedData_ipad : public CGeneratedDataBase {
public:
    CString m_GetPackText2() const override { return CString(); }
    CString m_GetPackText3() const override { return CString(); }
    CString m_GetPackText4() const override { return CString(); }
    // Joined from its pieces anew at each call (about 0.7 million
    // characters), so ask for it only when the picture folder is examined.
    CString m_GetImagePackText() const override;
};

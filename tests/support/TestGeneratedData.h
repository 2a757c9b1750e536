#pragma once

// Generated data holding a picture pack made by the test (an empty pack by
// default) and no other packs.

#include "app/GeneratedDataBase.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class TestGeneratedData : public CGeneratedDataBase {
public:
    // The pack text of the files (name, bytes), as the build would embed it.
    static CString m_MakePack(const std::vector<std::pair<CString, std::string>>& files);

    TestGeneratedData()
        : m_strPack(m_MakePack({}))
    {
    }
    CString m_GetPackText2() const override { return CString(); }
    CString m_GetPackText3() const override { return CString(); }
    CString m_GetPackText4() const override { return CString(); }
    CString m_GetImagePackText() const override { return m_strPack; }

    CString m_strPack;
};

} // namespace testsupport

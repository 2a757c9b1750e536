#pragma once

// Whole plans as archive bytes for the document tests: saving an editable
// document and reading bytes into one.

#include "documents/ZORDataEdit.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace planbytes {

using Bytes = std::vector<unsigned char>;

inline Bytes Save(CZORData_Edit& plan)
{
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        EXPECT_TRUE(plan.m_SavePlan(ar, false)) << plan.m_GetErrorPath().imp;
    }
    Bytes bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

// The loader's answer: empty when the plan was read.
inline CString Load(CZORData& plan, const Bytes& bytes, bool bSilent = false, const CString& name = CString())
{
    CXMemFile file;
    file.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    CArchive ar(&file, 1);
    return plan.m_LoadPlan(ar, name, bSilent, false);
}

} // namespace planbytes

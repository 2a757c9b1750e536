#pragma once

// Whole plans as archive bytes for the document tests: saving an editable
// document, reading bytes into one, and comparing two saves.

#include "documents/ZORDataEdit.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A plan read back makes its area labels afresh, with ids of their own;
// everything else must be written again byte for byte. Differences may only
// be single 32-bit words, at most nMaxWords of them, so that nothing is
// lost or out of step.
inline void ExpectSameApartFromIds(const Bytes& first, const Bytes& again, size_t nMaxWords)
{
    ASSERT_EQ(again.size(), first.size());
    size_t nWords = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] == again[i])
            continue;
        ++nWords;
        const size_t end = std::min(first.size(), i + 4);
        ASSERT_TRUE(end == first.size() || first[end] == again[end]) << "more than one word differs at " << i;
        i = end - 1;
    }
    EXPECT_LE(nWords, nMaxWords);
}

} // namespace planbytes

#pragma once

// The summary lines ("BULLETS") of the property XML: bedrooms, receptions,
// glazing, heating and the features of the property, at most ten.

#include "foundation/CString.h"

#include "documents/Forward.h"
#include "model/Forward.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SummaryLines {
public:
    static constexpr size_t kMaxLines = 10;

    void m_Build(const CZORData& plan);
    // Appends the line unless the list already holds ten.
    void m_Add(const CString& strLine);
    void m_Write(CXmlWriter& writer) const;
    const std::vector<CString>& m_GetLines() const { return m_Lines; }

    // The glazing line of w windows of which d are double, t triple glazed
    // and u have uPVC frames; empty when none is double or triple glazed.
    static CString m_GlazingLine(int32_t w, int32_t d, int32_t t, int32_t u);

private:
    std::vector<CString> m_Lines;
};

#pragma once

// A text measurer with a fixed metric: 6 pixels a character (7 in bold),
// 10 pixels high; it remembers the faces it was asked for.

#include "drawing/DrawingTypes.h"

#include <string>
#include <vector>

class FixedMeasurer : public CZORDrawTextMeasurer {
public:
    FixedMeasurer()
        : CZORDrawTextMeasurer(72)
    {
    }

    std::vector<std::string> faces;

    CSize m_MeasureText(const CString& text, const CString& strFontName, bool bBold, bool, int, float) override
    {
        faces.push_back(std::string(strFontName.imp.begin(), strFontName.imp.end()));
        return CSize(text.GetLength() * (bBold ? 7 : 6), 10);
    }
    CSize m_MeasureTextInWidth(const CString& text, const CString& strFontName, bool bBold, bool bItalic, int nFlags,
                               float fSize) override
    {
        return m_MeasureText(text, strFontName, bBold, bItalic, nFlags, fSize);
    }
    std::vector<SplitLine> m_SplitLines(const CString&, const CString&, bool, bool, float, float, int) override
    {
        return {};
    }
    CString m_GetDefaultFontName() override { return CString(L"Fixed"); }
};

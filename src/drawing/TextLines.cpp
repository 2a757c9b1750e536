/*
 * Breaks text into lines that fit a width, using the caller's function to measure. The text is
 * first divided at its line breaks, then each paragraph is filled word by word, and a word too
 * wide for a line is cut. Finished lines are added in text order to one shared vector, each with
 * its width.
 */
#include "drawing/DrawingTypes.h"

namespace {

bool IsBreakSpace(wchar_t c)
{
    // A no-break space is not listed, so it holds its words together.
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

int FindBreakSpace(const CString& s, int nStart)
{
    for (int i = nStart; i < s.GetLength(); ++i)
        if (IsBreakSpace(s.GetAt(i)))
            return i;
    return -1;
}

// The longest start of the word (at least one character) within the limit.
int FitWord(const CString& s, int nWordLength, float fLimit, const std::function<float(const CString&)>& measure)
{
    // Starting at one character guarantees progress even when the limit is narrower than that
    // character.
    int k = 1;
    while (k < nWordLength && measure(s.Left(k + 1)) <= fLimit)
        ++k;
    return k;
}

void SplitParagraph(CString s, float fLimit, const std::function<float(const CString&)>& measure,
                    std::vector<SplitLine>& lines)
{
    int nStart = 0;    // just after the last whitespace at which the line may end
    float fLast = 0.0f; // width of the line up to there
    while (!s.IsEmpty()) {
        const int p = FindBreakSpace(s, nStart);
        const int nEnd = p >= 0 ? p : s.GetLength();
        const float w = measure(s.Left(nEnd));
        // With a limit of 7 and characters 1 wide, "aa bbb cccc" fits up to 2, then 6, but not 11;
        // "aa bbb" is added and "cccc" starts over.
        if (w <= fLimit) {
            if (p < 0) {
                lines.emplace_back(s, w);
                break;
            }
            fLast = w;
            nStart = p + 1;
            continue;
        }
        if (nStart == 0) {
            // The first word alone is too wide: cut it.
            const int k = FitWord(s, nEnd, fLimit, measure);
            const CString piece = s.Left(k);
            lines.emplace_back(piece, measure(piece));
            s = s.Mid(static_cast<size_t>(k));
            continue;
        }
        // Drops the space at the break, which fLast does not include either.
        lines.emplace_back(s.Left(nStart - 1), fLast);
        s = s.Mid(static_cast<size_t>(nStart));
        nStart = 0;
        fLast = 0.0f;
    }
}

} // namespace

std::vector<SplitLine> SplitTextLines(const CString& text, float fLimit,
                                      const std::function<float(const CString&)>& measureWidth)
{
    CString copy = text;
    copy.Replace(L"\r\n", L"\n");
    std::vector<SplitLine> lines;
    size_t nFrom = 0;
    while (nFrom <= copy.length()) {
        size_t nBreak = copy.find(L'\n', nFrom);
        if (nBreak == std::wstring::npos)
            nBreak = copy.length();
        SplitParagraph(copy.Mid(nFrom, nBreak - nFrom), fLimit, measureWidth, lines);
        nFrom = nBreak + 1;
    }
    return lines;
}

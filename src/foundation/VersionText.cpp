/*
 * Builds the version texts from the two constants below through one base string: the dotted form
 * is rewritten from the text with build, and the parts are split from the dotted form. Comparing
 * and padding work on the text they are given and do not use the constants.
 */
#include "foundation/VersionText.h"

#include "foundation/Text.h"

namespace {

const wchar_t* const kVersion = L"7.6.1";
const wchar_t* const kBuild = L"21082";

// The last n characters of the text, or all of it when it is shorter.
CString LastChars(const CString& text, int n)
{
    const int nLength = text.GetLength();
    return nLength <= n ? text : text.Mid(nLength - n);
}

} // namespace

namespace VersionText {

CString VersionWithBuild() { return CString(kVersion) + CString(L" (build ") + CString(kBuild) + CString(L")"); }

CString DottedVersion()
{
    CString text = VersionWithBuild();
    // Matches the wording of VersionWithBuild exactly; a change to the bracketed text there must
    // be made here too.
    text.Replace(CString(L" (build "), CString(L"."));
    text.Replace(CString(L")"), CString());
    return text;
}

CString ShortVersion() { return VersionWithBuild().Left(3); }

std::vector<CString> VersionParts() { return Text::m_Split(DottedVersion(), CString(L".")); }

int32_t CurrentArchiveVersion() { return 530000; }

int32_t CompareVersions(const CString& a, const CString& b)
{
    const std::vector<CString> partsA = Text::m_Split(a, CString(L"."));
    const std::vector<CString> partsB = Text::m_Split(b, CString(L"."));
    if (partsA.size() != 4 || partsB.size() != 4)
        return -1;
    for (size_t i = 0; i < 4; ++i) {
        const int nA = Text::m_String2Int(partsA[i].imp);
        const int nB = Text::m_String2Int(partsB[i].imp);
        if (nA > nB)
            return 1;
        if (nA < nB)
            return 2;
    }
    return 0;
}

CString PaddedVersion(const CString& strVersion)
{
    const std::vector<CString> parts = Text::m_Split(strVersion, CString(L"."));
    if (parts.size() != 4)
        return CString();
    // Zeros go in front and the tail is kept: build 42 becomes 000042, then 00042.
    return LastChars(CString(L"0") + parts[0], 2) + LastChars(CString(L"0") + parts[1], 2) +
           LastChars(CString(L"0") + parts[2], 2) + LastChars(CString(L"0000") + parts[3], 5);
}

} // namespace VersionText

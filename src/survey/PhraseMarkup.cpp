#include "survey/PhraseMarkup.h"

CString ReplaceNumberPlaceholders(const CString& strText)
{
    static const wchar_t* const kWords[] = {L"", L"two", L"three", L"four", L"five", L"six", L"seven", L"eight",
                                            L"nine"};
    CString str = strText;
    for (int i = 0; i < 9; ++i) {
        const wchar_t szMarker[] = {L'*', static_cast<wchar_t>(L'1' + i), L'*', L'\0'};
        str.Replace(CString(szMarker), CString(kWords[i]));
    }
    return str;
}

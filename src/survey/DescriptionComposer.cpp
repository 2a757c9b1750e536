#include "survey/DescriptionComposer.h"

#include "survey/Contents.h"
#include "survey/PhraseMarkup.h"
#include "survey/PhraseTree.h"

#include <string>

namespace {

// Bound of every pass, and of the reading of one bracketed part.
constexpr int kMaxSteps = 1000;

constexpr size_t npos = std::wstring::npos;

bool Has(const CString& str, const wchar_t* pszPart)
{
    return str.imp.find(pszPart) != npos;
}

bool Has(const CString& str, const CString& strPart)
{
    return str.imp.find(strPart.imp) != npos;
}

bool StartsWith(const CString& str, const wchar_t* pszStart)
{
    return str.imp.rfind(pszStart, 0) == 0;
}

int Count(const CString& str, wchar_t c)
{
    int n = 0;
    for (const wchar_t ch : str.imp)
        if (ch == c)
            ++n;
    return n;
}

void RemoveBraces(CString& str)
{
    str.Replace(CString(L"{"), CString());
    str.Replace(CString(L"}"), CString());
}

void ReplaceUntilStable(CString& str, const wchar_t* pszFrom, const wchar_t* pszTo)
{
    while (str.Replace(CString(pszFrom), CString(pszTo)) > 0) {
    }
}

// Reads the codes of one bracketed part and walks the sections they name,
// phrases in table order, collecting the chosen phrases with the block
// markers around them. Markers of phrases not chosen wait in a pending text
// until a later phrase is chosen.
class TokenReader {
public:
    TokenReader(CContents& contents, const CString& strTokens)
        : m_contents(contents)
        , m_strTokens(strTokens)
    {
    }

    CString m_Resolve()
    {
        for (int nStep = 0; nStep < kMaxSteps && !m_strTokens.IsEmpty();) {
            if (m_pSection == nullptr) {
                m_ReadToken();
                ++nStep;
            } else if (m_nItem < m_pSection->m_GetGroup(m_nGroup)->m_GetItemCount()) {
                m_Visit(*m_pSection->m_GetGroup(m_nGroup)->m_GetItem(m_nItem));
                ++m_nItem;
                ++nStep;
            } else {
                ++m_nGroup;
                m_nItem = 0;
                if (m_nGroup < m_pSection->m_GetGroupCount())
                    ++nStep;
            }
            if (m_pSection != nullptr && m_nGroup >= m_pSection->m_GetGroupCount())
                m_EndWalk();
        }
        // Markers still pending are dropped; blocks left open are closed.
        if (!m_strMarkup.IsEmpty()) {
            const int nOpen = Count(m_strMarkup, L'<') - Count(m_strMarkup, L'>');
            if (nOpen > 0)
                m_strMarkup += CString(static_cast<size_t>(nOpen), L'>');
        }
        return m_strMarkup;
    }

private:
    void m_ReadToken()
    {
        // Anything in front of the first code is no code: it is passed over
        // rather than read as the name of a section.
        const size_t nBrace = m_strTokens.imp.find(L'{');
        if (nBrace != 0) {
            m_strTokens = nBrace == npos ? CString() : m_strTokens.Mid(nBrace);
            return;
        }
        const size_t nClose = m_strTokens.imp.find(L'}');
        if (nClose == npos || nClose < 1) {
            m_strTokens.Empty();
            return;
        }
        m_strFirst = m_strTokens.Mid(0, nClose + 1);
        const CString strKey = m_strTokens.Mid(1, nClose - 1);
        m_pSection = m_contents.m_FindSection(strKey.Mid(0, strKey.imp.find(L'!')));
        if (m_pSection == nullptr) {
            // A code of a table that does not exist (an older plan, a
            // damaged text) is passed over; the codes behind it still count.
            m_strTokens.Replace(m_strFirst, CString());
            return;
        }
        m_nGroup = 0;
        m_nItem = 0;
        m_bMatched = false;
        m_strPendingBefore = m_strPending;
        if (m_pSection->m_GetGroupCount() == 0)
            m_EndWalk();
    }

    void m_Visit(const CContentsItemBase& item)
    {
        m_strPending += item.m_GetOpenMarkers();
        const CString strCode = CString(L"{") + item.m_GetKey() + L"}";
        if (!Has(m_strTokens, strCode)) {
            m_strPending += item.m_GetCloseMarkers();
            return;
        }
        m_strMarkup += m_strPending;
        m_strMarkup += item.m_GetLinkKind() == 1 ? strCode : CString(L"{") + item.m_GetComposeText() + L"}";
        m_strMarkup += item.m_GetCloseMarkers();
        m_strPending.Empty();
        m_strTokens.Replace(strCode, CString());
        m_bMatched = true;
    }

    void m_EndWalk()
    {
        // A code that names no phrase of its section is passed over, and a
        // walk that chose nothing leaves no markers behind.
        if (!m_bMatched)
            m_strPending = m_strPendingBefore;
        m_strTokens.Replace(m_strFirst, CString());
        m_pSection = nullptr;
    }

    CContents& m_contents;
    CString m_strTokens;
    CString m_strMarkup;
    CString m_strPending;
    CContentsSection* m_pSection = nullptr;
    int m_nGroup = 0;
    int m_nItem = 0;
    CString m_strFirst;
    CString m_strPendingBefore;
    bool m_bMatched = false;
};

void BracketsToParentheses(CString& str)
{
    str.Replace(CString(L"["), CString(L"("));
    str.Replace(CString(L"]"), CString(L")"));
}

// Chunks "{a}{b}{c}" as "a, b and c".
CString JoinWithAnd(CString str)
{
    str.Replace(CString(L"}{"), CString(L"}%{"));
    const size_t nLast = str.imp.rfind(L'%');
    if (nLast != npos)
        str.imp[nLast] = L'&';
    str.Replace(CString(L"}%{"), CString(L", "));
    str.Replace(CString(L"}&{"), CString(L" and "));
    RemoveBraces(str);
    return str;
}

// "with a and b", or the head word of a ListHead phrase in place of "with";
// nothing when only the head word is chosen.
CString JoinWith(CString str)
{
    CString strHead = str.Mid(0, 6);
    strHead.MakeUpper();
    if (strHead == L"{WITH}")
        str = str.Mid(6);
    CString strWord(L"with");
    if (StartsWith(str, L"{*w*")) {
        str = str.Mid(4);
        const size_t nEnd = str.imp.find(L'}');
        strWord = str.Mid(0, nEnd);
        str = nEnd == npos ? CString() : str.Mid(nEnd + 1);
    }
    CString strJoined = JoinWithAnd(str);
    RemoveBraces(strJoined);
    return strJoined.IsEmpty() ? strJoined : strWord + L" " + strJoined;
}

// The content of one block, which holds only chunks in braces and plain
// text, joined into one chunk.
CString JoinBlock(const CString& strContent)
{
    CString str;
    if (StartsWith(strContent, L"AND")) {
        str = JoinWithAnd(strContent.Mid(3));
    } else if (StartsWith(strContent, L"LIST")) {
        str = strContent.Mid(4);
        str.Replace(CString(L"}{"), CString(L", "));
        RemoveBraces(str);
    } else if (StartsWith(strContent, L"WITH")) {
        str = JoinWith(strContent.Mid(4));
    } else {
        str = strContent;
        str.Replace(CString(L"}{"), CString(L" "));
        RemoveBraces(str);
    }
    return CString(L"{") + str + L"}";
}

// Plural endings follow the count chunk of the block: "s" with two to nine,
// nothing with one, "~s~" (shown as "(s)") without a count.
void ApplyPlural(CString& str)
{
    static const wchar_t* const kMany[] = {L"*2*", L"*3*", L"*4*", L"*5*", L"*6*", L"*7*", L"*8*", L"*9*"};
    for (int n = 0; n < kMaxSteps; ++n) {
        const size_t nAt = str.imp.find(L"*s*");
        if (nAt == npos)
            return;
        bool bMany = false;
        for (const wchar_t* psz : kMany)
            bMany = bMany || Has(str, psz);
        str.imp.replace(nAt, 3, bMany ? L"s" : (Has(str, L"*1*") ? L"" : L"~s~"));
    }
}

// Step 1: the bracketed parts from the last to the first; each part's codes
// become markup, and parts already resolved travel on in parentheses.
CString ResolveBracketedParts(CContents& contents, CString strWork)
{
    for (int n = 0; n < kMaxSteps && Has(strWork, L"["); ++n) {
        const size_t nAt = strWork.imp.rfind(L'[');
        const CString strPart = strWork.Mid(nAt);
        strWork = strWork.Mid(0, nAt);

        const size_t nCodes = strPart.imp.find(L'{');
        CString strHead = strPart.Mid(0, nCodes);
        CString strTokens = nCodes == npos ? CString() : strPart.Mid(nCodes);
        CString strTail;
        const size_t nColon = strTokens.imp.find(L':');
        if (nColon != npos) {
            strTail = strTokens.Mid(nColon);
            strTokens = strTokens.Mid(0, nColon);
        }
        const size_t nParen = strTokens.imp.find(L'(');
        if (nParen != npos) {
            strTail = strTokens.Mid(nParen) + strTail;
            strTokens = strTokens.Mid(0, nParen);
        }
        const CString strMarkup = TokenReader(contents, strTokens).m_Resolve();
        BracketsToParentheses(strHead);
        BracketsToParentheses(strTail);
        strWork += strHead + strMarkup + strTail;
    }
    return strWork;
}

void RemoveEmptyBlocks(CString& str)
{
    for (;;) {
        int nRemoved = str.Replace(CString(L"<>"), CString());
        nRemoved += str.Replace(CString(L"<WITH>"), CString());
        nRemoved += str.Replace(CString(L"<LIST>"), CString());
        nRemoved += str.Replace(CString(L"<AND>"), CString());
        if (nRemoved == 0)
            return;
    }
}

// Step 5: every sub-description becomes a plain block where its SubLink
// phrase's code stands, and vanishes without that code.
void PlaceSubDescriptions(CString& str)
{
    for (int n = 0; n < kMaxSteps && Has(str, L"["); ++n) {
        const CString strRest = str.Mid(str.imp.rfind(L'['));
        const size_t nColon = strRest.imp.find(L':');
        if (nColon == npos || nColon < 1) {
            str.Empty();
            return;
        }
        const CString strKey = strRest.Mid(1, nColon - 1);
        const size_t nClose = strRest.imp.find((CString(L":") + strKey + L"]").imp, nColon + 1);
        const CString strInner = nClose == npos ? CString() : strRest.Mid(nColon + 1, nClose - nColon - 1);
        str.Replace(CString(L"[") + strKey + L":" + strInner + L":" + strKey + L"]", CString());
        str.Replace(CString(L"{") + strKey + L"}", CString(L"<") + strInner + L">");
    }
}

// Step 7: blocks from the innermost out, each joined into one chunk.
void JoinBlocks(CString& str)
{
    for (int n = 0; n < kMaxSteps && Has(str, L"<"); ++n) {
        const CString strRest = str.Mid(str.imp.rfind(L'<') + 1);
        const size_t nEnd = strRest.imp.find(L'>');
        if (nEnd == npos) {
            str = CString(L"*BadPhrase*") + strRest;
            return;
        }
        const CString strContent = strRest.Mid(0, nEnd);
        CString strJoined = JoinBlock(strContent);
        ApplyPlural(strJoined);
        strJoined = ReplaceNumberPlaceholders(strJoined);
        str.Replace(CString(L"<") + strContent + L">", strJoined);
    }
}

void Finish(CString& str)
{
    RemoveBraces(str);
    str += L" ";
    // A detached plural ending joins its word.
    str.Replace(CString(L" s "), CString(L"s "));
    str.Replace(CString(L" s,"), CString(L"s,"));
    str.Replace(CString(L" s."), CString(L"s."));
    str.TrimLeftSpaces();
    str.TrimRight();
    ReplaceUntilStable(str, L"  ", L" ");
    ReplaceUntilStable(str, L" ,", L",");
}

} // namespace

CString ComposeDescription(CContents& contents, const CString& strSelection)
{
    if (strSelection.IsEmpty())
        return CString();
    CString str = ResolveBracketedParts(contents, CString(L"[") + strSelection + L"     ");
    if (str.GetLength() >= 3)
        str = str.Mid(1);
    RemoveEmptyBlocks(str);
    str.Replace(CString(L"("), CString(L"["));
    str.Replace(CString(L")"), CString(L"]"));
    str.Replace(CString(L"*o*"), CString(L"("));
    str.Replace(CString(L"*c*"), CString(L")"));
    PlaceSubDescriptions(str);
    str = CString(L"<") + str + L">";
    JoinBlocks(str);
    Finish(str);
    return str;
}

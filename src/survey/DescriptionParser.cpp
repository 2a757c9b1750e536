/*
 * Reads the text of one description table and fills a section with its groups and phrases, in two
 * passes. ParseDescriptionTable first gathers plain records: a group line starts a record, and a
 * phrase line is cut at semicolons into pieces and each piece into tokens. BuildTree then makes
 * the tree from the records. The caller's MarkerState runs through the whole reading: opening
 * block markers wait in it for the next phrase and closing ones for the last phrase of a piece, so
 * a block may span pieces, lines and groups.
 */
#include "survey/DescriptionParser.h"

#include "foundation/Text.h"
#include "survey/Contents.h"
#include "survey/PhraseTree.h"

namespace {

bool IsWhite(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

void TrimLeftWhite(CString& str)
{
    size_t i = 0;
    while (i < str.imp.size() && IsWhite(str.imp[i]))
        ++i;
    str.imp.erase(0, i);
}

void TrimRightWhite(CString& str)
{
    size_t n = str.imp.size();
    while (n > 0 && IsWhite(str.imp[n - 1]))
        --n;
    str.imp.erase(n);
}

void TrimWhite(CString& str)
{
    TrimRightWhite(str);
    TrimLeftWhite(str);
}

bool StartsWith(const CString& str, const wchar_t* pszPrefix)
{
    return str.imp.starts_with(pszPrefix);
}

bool EndsWith(const CString& str, wchar_t c)
{
    return !str.imp.empty() && str.imp.back() == c;
}

void DropFront(CString& str, size_t nCount)
{
    str.imp.erase(0, nCount);
}

// Splits off the first line: the characters before the first CR; the CR and
// an LF directly after it are dropped. Without a CR the whole rest is the line.
CString TakeFirstLine(CString& strText)
{
    const size_t nCR = strText.imp.find(L'\r');
    if (nCR == std::wstring::npos) {
        CString strLine = strText;
        strText.Empty();
        return strLine;
    }
    CString strLine(strText.imp.substr(0, nCR));
    size_t nNext = nCR + 1;
    // The LF is optional, so lines ending in a bare CR are split as well.
    if (nNext < strText.imp.size() && strText.imp[nNext] == L'\n')
        ++nNext;
    DropFront(strText, nNext);
    return strLine;
}

// Splits at the first occurrence of c: what stands before it is returned,
// the text keeps what follows it.
CString TakeUpTo(CString& strText, wchar_t c)
{
    const size_t n = strText.imp.find(c);
    if (n == std::wstring::npos) {
        CString strAll = strText;
        strText.Empty();
        return strAll;
    }
    CString strHead(strText.imp.substr(0, n));
    DropFront(strText, n + 1);
    return strHead;
}

// An attribute list: names and values taken one after the other.
std::vector<std::pair<CString, CString>> ReadAttributes(CString strPart)
{
    std::vector<std::pair<CString, CString>> vecAttributes;
    // Each turn takes one attribute off the front, so the text shrinks until it is empty. "{bold,
    // name=x}" gives (bold, empty) and then (name, x).
    while (!strPart.IsEmpty()) {
        UnwrapAttributeList(strPart);
        CString strName;
        CString strValue;
        TakeAttribute(strPart, strName, strValue);
        vecAttributes.emplace_back(strName, strValue);
    }
    return vecAttributes;
}

// One piece of a phrase line: its phrases in reading order.
void ParsePiece(MarkerState& markers, CString strPiece, const CString& strSection, int32_t nLine,
                GroupRecord& group)
{
    // Decides the kind of a bracketed word by its place in the piece: 7 until a plain phrase has
    // been read, 8 after it. In "[a] [b] word [c]" the kinds are 7, 7, 0 and 8. It starts afresh
    // with each piece.
    int32_t nKindMemory = 7;
    const size_t nFirstRecord = group.m_vecPhrases.size();
    TrimLeftWhite(strPiece);
    while (!strPiece.IsEmpty()) {
        // A ">" in the middle of a piece is met here, in front of the next phrase, and joins that
        // phrase's opening markers. The sequence stays right because the composer writes them
        // after the closing markers of the phrase before.
        TakeBlockMarkers(markers.m_strOpen, strPiece);
        // Counts only where a phrase could start, and makes no phrase. Behind a word, "{title}" is
        // read as an attribute of that word, which ApplyAttributes ignores.
        if (strPiece.Left(7).CompareNoCase(CString(L"{title}")) == 0) {
            group.m_bHasTitle = 1;
            DropFront(strPiece, 7);
            TrimLeftWhite(strPiece);
            continue;
        }
        if (strPiece.Left(8).CompareNoCase(CString(L"{footer}")) == 0) {
            group.m_bHasFooter = 1;
            DropFront(strPiece, 8);
            TrimLeftWhite(strPiece);
            continue;
        }
        // An optional word whose "[" is never closed would give no token and
        // stop the reading; the rest of the piece is read as plain text.
        const bool bUnclosed = StartsWith(strPiece, L"[") && strPiece.imp.find(L']') == std::wstring::npos;
        CString strToken;
        if (bUnclosed) {
            strToken = strPiece;
            strPiece.Empty();
            while (EndsWith(strToken, L'>')) {
                markers.m_strClose += L'>';
                strToken.imp.pop_back();
                TrimRightWhite(strToken);
            }
        } else {
            strToken = TakePhraseToken(markers, strPiece);
        }
        // Happens when the piece held nothing but markers; they stay in the marker state for a
        // later phrase.
        if (strToken.IsEmpty())
            continue;

        CString strText = strToken;
        CString strAttributes;
        const size_t nBrace = strToken.imp.find(L'{');
        // Text and attributes part at the first brace: "red {bold}" becomes "red" and "{bold}". A
        // token that begins with the brace has no text in front of it and stays whole as the text.
        if (nBrace != std::wstring::npos && nBrace > 0) {
            strText = CString(strToken.imp.substr(0, nBrace));
            strAttributes = CString(strToken.imp.substr(nBrace));
            TrimRightWhite(strText);
        }
        int32_t nKind = 0;
        if (!bUnclosed && StartsWith(strText, L"[")) {
            UnwrapAttributeList(strText);
            nKind = nKindMemory == 7 ? 7 : 8;
        }

        PhraseRecord record;
        record.m_vecAttributes = ReadAttributes(strAttributes);
        record.m_nLine = nLine;
        record.m_strText = strText;
        record.m_nKind = nKind;
        record.m_strSection = strSection;
        record.m_strOpen = markers.m_strOpen;
        // Emptied at once, so that a block is opened by one phrase only.
        markers.m_strOpen.Empty();
        group.m_vecPhrases.push_back(std::move(record));
        nKindMemory = nKind;
    }
    // The closing markers were cut from the end of the piece while its first token was read, so
    // they are held back until its last phrase is known. A piece without phrases leaves them for
    // the next piece that has one.
    if (group.m_vecPhrases.size() > nFirstRecord) {
        group.m_vecPhrases.back().m_strClose = markers.m_strClose;
        markers.m_strClose.Empty();
    }
}

void ParsePhraseLine(MarkerState& markers, CString strLine, const CString& strSection, int32_t nLine,
                     GroupRecord& group)
{
    TrimWhite(strLine);
    while (!strLine.IsEmpty()) {
        // The added semicolon lets the last piece be taken like the others: "red; blue" becomes
        // "red; blue;" and gives "red", then "blue". All pieces of a line share its line number.
        if (!EndsWith(strLine, L';'))
            strLine += L';';
        CString strPiece = TakeUpTo(strLine, L';');
        TrimLeftWhite(strLine);
        ParsePiece(markers, strPiece, strSection, nLine, group);
    }
}

// Runs after the defaults are set, in the order of the list, so a later attribute can replace what
// an earlier one set. Names compare in lower case because TakeAttribute lowers them; values keep
// their case.
void ApplyAttributes(CContentsItemBase& item, const PhraseRecord& record, const CString& strGroup)
{
    for (const auto& [strName, strValue] : record.m_vecAttributes) {
        if (strName == L"name") {
            CString strId = strValue;
            TrimRightWhite(strId);
            // Replaces the numbered key from BuildTree. The section must stay in front of the
            // first "!", since the composer finds the section of a code by that part.
            item.m_SetKey(record.m_strSection + L"!" + strGroup + L"!" + strId);
        } else if (strName == L"bold") {
            item.m_SetStyle(PHRASE_BOLD);
        } else if (strName == L"istitle") {
            item.m_SetNoSelect(1);
            item.m_SetStyle(PHRASE_TITLE);
        } else if (strName == L"subtitle") {
            item.m_SetNoSelect(1);
            item.m_SetStyle(PHRASE_SUBTITLE);
        } else if (strName == L"link") {
            item.m_SetLink(strValue);
            item.m_SetLinkKind(0);
            item.m_SetStyle(PHRASE_LINK);
        } else if (strName == L"sublink") {
            item.m_SetLink(strValue);
            // Kind 1 makes the composer write the phrase's code instead of its text, to mark the
            // place where the sub-description goes.
            item.m_SetLinkKind(1);
            item.m_SetStyle(PHRASE_SUBLINK);
        } else if (strName == L"keepcaps") {
            item.m_SetKeepCaps(1);
        } else if (strName == L"listhead") {
            item.m_SetListHead(1);
        } else if (strName == L"plural") {
            item.m_SetPlural(1);
        } else if (strName == L"noselect") {
            item.m_SetNoSelect(1);
        }
        // "italic", "autoselect", "noauto", "roomtype", "xml", "tag" and
        // unknown names change nothing.
    }
}

void BuildTree(const std::vector<GroupRecord>& vecGroups, CContentsSection& section, CContents& contents)
{
    // The section must already be held by the contents, otherwise its phrases get the index -1.
    const int nSectionIndex = contents.m_GetSectionIndex(&section);
    for (const GroupRecord& record : vecGroups) {
        CContentsGroup* pGroup = section.m_AddGroup(contents);
        pGroup->m_SetHasTitle(record.m_bHasTitle);
        pGroup->m_SetHasFooter(record.m_bHasFooter);
        pGroup->m_SetName(record.m_strName);
        pGroup->m_SetClickOrder(record.m_bClickOrder);
        pGroup->m_SetBoxed(record.m_bBox);
        for (const PhraseRecord& phrase : record.m_vecPhrases) {
            CContentsItemBase* pItem = pGroup->m_AddItem();
            const int n = pGroup->m_GetItemCount();
            // The default key numbers the phrases of a group from 1, padded to two places: the
            // third is "Section!Group! 3", the twelfth "Section!Group!12". Selection texts refer
            // to phrases by the exact key, so a change of the format, or a phrase inserted above
            // unnamed ones, makes existing texts miss or name another phrase.
            pItem->m_SetKey(phrase.m_strSection + L"!" + record.m_strName + L"!" + Text::m_Format(L"%2i", n));
            pItem->m_SetSectionIndex(nSectionIndex);
            // The rectangle carries the phrase's line number as its top, equal for all phrases of
            // one table line.
            pItem->m_SetRect(CRect(0, phrase.m_nLine, 0, 0));
            CString strText = phrase.m_strText;
            TrimWhite(strText);
            pItem->m_SetText(strText);
            pItem->m_SetOpenMarkers(phrase.m_strOpen);
            pItem->m_SetCloseMarkers(phrase.m_strClose);
            pItem->m_SetStyle(phrase.m_nKind);
            ApplyAttributes(*pItem, phrase, record.m_strName);
        }
    }
}

} // namespace

// Moves all leading markers to the end of strOpen, each with the kind word behind it, and drops
// the white space between. "< AND red" adds "<AND" and leaves "red". The kind words count in upper
// case only, as the composer expects them.
void TakeBlockMarkers(CString& strOpen, CString& strText)
{
    while (StartsWith(strText, L"<") || StartsWith(strText, L">")) {
        strOpen += strText[0];
        DropFront(strText, 1);
        TrimLeftWhite(strText);
        for (const wchar_t* pszKind : {L"AND", L"WITH", L"LIST"}) {
            if (StartsWith(strText, pszKind)) {
                strOpen += pszKind;
                DropFront(strText, std::wstring(pszKind).size());
                TrimLeftWhite(strText);
                break;
            }
        }
    }
}

// Takes off the outer pair and turns inner borders into commas: "{bold} {plural}" becomes "bold,
// plural". The last character goes whatever it is, so the text must end with its closing bracket.
// Text without an opening bracket keeps both ends, which lets ReadAttributes call this again on
// the remainder.
void UnwrapAttributeList(CString& strText)
{
    TrimWhite(strText);
    if (StartsWith(strText, L"{") || StartsWith(strText, L"[")) {
        strText.imp.erase(0, 1);
        if (!strText.imp.empty())
            strText.imp.pop_back();
    }
    strText.Replace(CString(L"}{"), CString(L", "));
    strText.Replace(CString(L"]["), CString(L", "));
    strText.Replace(CString(L"} {"), CString(L", "));
    strText.Replace(CString(L"] ["), CString(L", "));
}

// Takes the first attribute off the text and leaves the rest there. Serves header lines too:
// "GROUP: Walls {clickorder}" gives the name "group", the value "Walls" and the rest
// "{clickorder}".
void TakeAttribute(CString& strText, CString& strName, CString& strValue)
{
    TrimWhite(strText);
    CString strAside;
    const size_t nBrace = strText.imp.find(L'{');
    // A list in braces behind the attribute is set aside, so that its commas and equals signs do
    // not split the attribute in front; it is put back at the end.
    if (nBrace != std::wstring::npos && nBrace > 0) {
        strAside = CString(strText.imp.substr(nBrace));
        strText.imp.erase(nBrace);
        TrimRightWhite(strText);
    }
    if (!EndsWith(strText, L','))
        strText += L',';
    CString strAttribute = TakeUpTo(strText, L',');
    TrimLeftWhite(strText);

    // The equals sign is tried first, so a value may contain a colon: "link=a:b" gives "link" and
    // "a:b". Without either sign the whole attribute is the name.
    size_t nSplit = strAttribute.imp.find(L'=');
    if (nSplit == std::wstring::npos)
        nSplit = strAttribute.imp.find(L':');
    if (nSplit == std::wstring::npos || nSplit == 0) {
        strName = strAttribute;
        strValue.Empty();
    } else {
        strName = CString(strAttribute.imp.substr(0, nSplit));
        strValue = CString(strAttribute.imp.substr(nSplit + 1));
        TrimLeftWhite(strValue);
    }
    strName.MakeLower();
    TrimLeftWhite(strName);

    strText += L' ';
    strText += strAside;
    TrimLeftWhite(strText);
}

// Takes the next phrase, with its attributes, off the front of the piece. "big [red] {bold}" gives
// "big" first and "[red] {bold}" on the next call.
CString TakePhraseToken(MarkerState& markers, CString& strPiece)
{
    while (EndsWith(strPiece, L'>')) {
        markers.m_strClose += L'>';
        strPiece.imp.pop_back();
        TrimRightWhite(strPiece);
    }
    CString strToken;
    bool bTaken = false;
    if (StartsWith(strPiece, L"[")) {
        const size_t nClose = strPiece.imp.find(L']');
        if (nClose != std::wstring::npos) {
            CString strRest(strPiece.imp.substr(nClose + 1));
            TrimLeftWhite(strRest);
            // A bracketed word followed by a brace is not taken here, because the attributes
            // belong to it; the search for "}" below takes both together.
            if (!StartsWith(strRest, L"{")) {
                strToken = CString(strPiece.imp.substr(0, nClose + 1));
                strPiece = strRest;
                bTaken = true;
            }
        }
    }
    if (!bTaken) {
        const size_t nClose = strPiece.imp.find(L'}');
        if (nClose != std::wstring::npos) {
            strToken = CString(strPiece.imp.substr(0, nClose + 1));
            DropFront(strPiece, nClose + 1);
            TrimLeftWhite(strPiece);
        } else {
            strToken = strPiece;
            strPiece.Empty();
        }
    }
    // A bracketed word behind plain text is a phrase of its own and goes back to the piece. The
    // search starts at 1, so a token's own leading bracket does not count and the token never
    // becomes empty by this.
    const size_t nBracket = strToken.imp.find(L'[', 1);
    if (nBracket != std::wstring::npos) {
        strPiece = CString(strToken.imp.substr(nBracket)) + strPiece;
        strToken.imp.erase(nBracket);
        TrimRightWhite(strToken);
    }
    TrimLeftWhite(strToken);
    return strToken;
}

void ParseDescriptionTable(MarkerState& markers, const CString& strTable, CContentsSection& section,
                           CContents& contents)
{
    CString strText = strTable;
    // TakeFirstLine splits at CR only; a table with bare LF would otherwise be read as a single
    // line.
    if (strText.imp.find(L'\r') == std::wstring::npos)
        strText.Replace(CString(L"\n"), CString(L"\r\n"));

    std::vector<GroupRecord> vecGroups;
    // Counts phrase lines only, on through all groups; headers, remarks and blank lines do not
    // raise it.
    int32_t nPhraseLine = 0;
    while (!strText.IsEmpty()) {
        CString strLine = TakeFirstLine(strText);
        strLine.Replace(CString(L"\t"), CString(L" "));
        TrimLeftWhite(strLine);
        TrimRightWhite(strLine);
        // Keeps semicolons out of header values: "GROUP: Walls;" names the group "Walls".
        while (EndsWith(strLine, L';')) {
            strLine.imp.pop_back();
            TrimRightWhite(strLine);
        }
        // Must come before the line is judged: a line holding only "<AND" becomes empty and is
        // skipped, while its marker waits for the next phrase.
        TakeBlockMarkers(markers.m_strOpen, strLine);

        if (StartsWith(strLine, L"\\\\") || StartsWith(strLine, L"//") || StartsWith(strLine, L"TITLE:") ||
            strLine.IsEmpty() || strLine == L";")
            continue;

        if (StartsWith(strLine, L"SECTION:")) {
            CString strName;
            CString strValue;
            TakeAttribute(strLine, strName, strValue);
            // Phrases copy the section name into their keys as they are read, so this line has to
            // stand before them to take effect.
            section.m_SetName(strValue);
            // Any attribute at all makes the section exclusive; its name does not matter.
            for (const auto& attribute : ReadAttributes(strLine)) {
                (void)attribute;
                section.m_SetExclusive(1);
            }
            continue;
        }

        if (StartsWith(strLine, L"GROUP:")) {
            CString strName;
            CString strValue;
            TakeAttribute(strLine, strName, strValue);
            GroupRecord group;
            group.m_strName = strValue;
            for (const auto& [strAttribute, strIgnored] : ReadAttributes(strLine)) {
                (void)strIgnored;
                // Every attribute other than "clickorder" makes the group boxed.
                if (strAttribute == L"clickorder")
                    group.m_bClickOrder = 1;
                else
                    group.m_bBox = 1;
            }
            vecGroups.push_back(std::move(group));
            continue;
        }

        // The tables never hold a phrase line before their first group
        // line; such a line has no group to join and is left out.
        if (vecGroups.empty())
            continue;
        ParsePhraseLine(markers, strLine, section.m_GetName(), nPhraseLine, vecGroups.back());
        ++nPhraseLine;
    }
    // Groups without phrases are created too.
    BuildTree(vecGroups, section, contents);
}

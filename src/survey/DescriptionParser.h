#pragma once

// Reads the text of one description table into the groups and phrase items of
// one section. The text is first read line by line into plain records; the
// tree nodes are created from them once the whole text has been read.

#include "foundation/CString.h"

#include "survey/Forward.h"

#include <cstdint>
#include <utility>
#include <vector>

// Block markers read but not yet given to a phrase.
struct MarkerState {
    // Opening markers read since the last phrase was created.
    CString m_strOpen;
    // The ">" characters taken from the end of the piece being read.
    CString m_strClose;
};

struct PhraseRecord {
    // Names lower-cased, in writing order.
    std::vector<std::pair<CString, CString>> m_vecAttributes;
    int32_t m_nLine = 0;
    CString m_strText;
    // 0 plain, 7 optional word before, 8 optional word after.
    int32_t m_nKind = 0;
    CString m_strSection;
    CString m_strOpen;
    CString m_strClose;
};

struct GroupRecord {
    CString m_strName;
    uint8_t m_bClickOrder = 0;
    uint8_t m_bBox = 0;
    std::vector<PhraseRecord> m_vecPhrases;
    uint8_t m_bHasTitle = 0;
    uint8_t m_bHasFooter = 0;
};

// Fills the section from the table text. Nothing is reported: unknown
// attributes and line kinds are ignored, and markers that reach no phrase
// are dropped.
void ParseDescriptionTable(MarkerState& markers, const CString& strTable, CContentsSection& section,
                           CContents& contents);

// Pieces of the parser, each shortening its text from the front.
void TakeBlockMarkers(CString& strOpen, CString& strText);
void TakeAttribute(CString& strText, CString& strName, CString& strValue);
void UnwrapAttributeList(CString& strText);
CString TakePhraseToken(MarkerState& markers, CString& strPiece);

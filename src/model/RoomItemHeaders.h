#pragma once

// The records read ahead of a room item in the plan archive: the header that
// names what the item shares with every other (read before the item exists,
// so that the right kind can be made), the body of the standard item record,
// the hyper item header, and the readers that skip legacy item records.
//
// A short read raises the archive's failure exception; the readers answer
// false for records that are plainly damaged.

#include "foundation/CString.h"
#include "geometry/MPoint.h"

#include "foundation/Forward.h"

#include <cstdint>

// The highest sub-type a stored item may carry; others read as 0.
constexpr uint32_t kMaxItemSubType = 20;

struct LoadRoomItem {
    CString m_strMarker;
    int32_t m_bValid = 0;
    // The first number of the record: the id the item was saved with.
    int32_t m_nKind = 0;
    int32_t m_bUseCustomDescription = 0;
    int32_t m_nSwingSide = 0;
    int32_t m_nHinge = 0;
    int32_t m_bAutoCreated = 0;
    CString m_strExtraText;
    CString m_strMarkers;
    CString m_strName;
    int32_t m_nSubType = 0;

    LoadRoomItem() = default;

    // The long form that follows the "<RI>" marker; always valid afterwards.
    void PreLoadItem(CArchive& ar, int32_t nVersion);
    // The short form of two legacy kinds: a kind and, for a kind above 0, a
    // sub-type; invalid for a kind of 0 or less or a sub-type out of range.
    void m_LoadShort(CArchive& ar);
};

// The body of the standard item record, zero before reading.
struct InitialLoader {
    int32_t m_nNamedArea = 0;
    int32_t m_nWallPos = 0;
    int32_t m_nDisplayDepth = 0;
    int32_t m_nGapLength = 0;
    int32_t m_nGapStart = 0;
    int32_t m_nWallId = 0;
    int32_t m_nItemWallIndex = 0;
    int32_t m_nLinkedRoomId = 0;
    int32_t m_nWidth = 0;
    int32_t m_nDepth = 0;
    CMPoint m_ptPos;
    CString m_strCustomDescription;
    CString m_strSymbolName;
    int32_t m_nProperties = 0;
    int32_t m_nWallOffset = 0;
    double m_dRotation = 0.0;

    void m_Load(CArchive& ar, int32_t nVersion);
};

// The record a hyper item writes: id, markers, name ("(user)" before a name
// the user wrote), extra text, sub-type, custom description.
struct HyperItemHeader {
    // The first number of the record: the id the item was saved with.
    int32_t m_nKind = 0;
    CString m_strMarkers;
    CString m_strName;
    CString m_strExtraText;
    int32_t m_nSubType = 0;
    CString m_strCustomDescription;
};

// Reads a hyper record; fields missing from older files stay empty or 0.
bool LoadHyperHeader(CArchive& ar, HyperItemHeader& record, int32_t nVersion);

// Legacy records that are read and dropped.
bool SkipLegacyWallRecord(CArchive& ar, int32_t nVersion);
// False for a negative curve count.
bool SkipLegacyItemRecord(CArchive& ar, int32_t nVersion);
// The body and tail of a standard item record of the legacy kinds 16 and 30;
// false when a stored display list cannot be read. nLoadOption is the plan's
// value that display lists are read with.
bool SkipLegacyItemBody(CArchive& ar, int32_t nVersion, int32_t nLoadOption);

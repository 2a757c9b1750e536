#pragma once

// The answer of the load operations of floors, room lists and rooms: a
// message (empty means success) and a code (the offending number, or -1).
// A message beginning with "KnownLoadIssue-" is a tolerated problem of an
// older or damaged file: the plan still loads.

#include "foundation/CString.h"

#include <cstdint>

struct LoadResult {
    CString m_strMessage;
    int32_t m_nCode = -1;

    LoadResult() = default;
    LoadResult(const CString& strMessage, int32_t nCode)
        : m_strMessage(strMessage)
        , m_nCode(nCode)
    {
    }

    static LoadResult m_Success(int32_t nCode = -1) { return LoadResult(CString(), nCode); }

    bool m_IsOK() const { return m_strMessage.IsEmpty(); }
    bool m_IsKnownIssue() const { return m_strMessage.Find(CString(L"KnownLoadIssue-")) == 0; }

    // The same result with the prefix put before its message.
    LoadResult m_Prefixed(const wchar_t* prefix) const { return LoadResult(CString(prefix) + m_strMessage, m_nCode); }
};

#pragma once

// Small hashes over wide text, and the tag lookup used on short XML-like
// replies.

#include "foundation/CString.h"

#include <cstdint>

// Text::m_Hash (a change fingerprint) and Text::m_GetTagValue are declared
// in foundation/Text.h and defined beside these hashes.

// Eight decimal digits derived from an e-mail address and a password. It is
// password-derived: never write it to a log or show it.
CString LoginHash(const CString& first, const CString& second);

// The two halves of LoginHash: a number in 1000..9999 for a text, and a
// number as its last four decimal digits.
int LoginHashNumber(const CString& text);
CString LoginHashDigits(int n);

#pragma once

// Strict readers of the values in the text forms of room-creator corners.
// Corner texts come from outside, so a value is taken only when all of it
// is a number within the range the creator can work with.

#include "foundation/CString.h"
#include "geometry/MPoint.h"

#include <functional>
#include <memory>

class CJsonNode;

namespace RCText {

// Coordinates and lengths beyond a kilometre are no plan's.
inline constexpr int kMaxCoordinate = 1000000;

// Optional sign and decimal digits only, blanks around allowed, within
// [nMin, nMax].
bool ReadInt(const CString& text, int nMin, int nMax, int& nOut);
// Two such coordinates joined by one comma.
bool ReadPoint(const CString& text, CMPoint& ptOut);
bool ReadVector(const CString& text, CMVector& vOut);
// An integer flag: any non-zero value is true.
bool ReadFlag(const CString& text, bool& bOut);

// The key/value object of one corner's keyed text (the pairs of the text
// read as the only object of a list); null when the text is empty or does
// not read as exactly one object.
std::unique_ptr<CJsonNode> ParseCornerText(const CString& text);

// Hands each key/value child of the node to the reader, which answers
// false for an unknown key or a value that does not read; false at the
// first child that is no plain value or does not read.
bool ReadPairs(const CJsonNode& node, const std::function<bool(const CString&, const CString&)>& read);

CString FormatPoint(int x, int y);
CString FormatFlag(bool b);

} // namespace RCText

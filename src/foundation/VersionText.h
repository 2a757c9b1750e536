#pragma once

// The program's version, as the texts the plan archive, the property XML,
// the error reports and the web page carry.

#include "foundation/CString.h"

#include <cstdint>
#include <vector>

namespace VersionText {

// "7.6.1 (build 21082)".
CString VersionWithBuild();
// The four-part form "7.6.1.21082".
CString DottedVersion();
// The first three characters of the version with build ("7.6").
CString ShortVersion();
// The four parts of the dotted form.
std::vector<CString> VersionParts();
int32_t CurrentArchiveVersion();
// -1 when either text does not have exactly four dotted parts; else 0 when
// all parts are equal, 1 when the first differing part of a is greater, 2
// when that of b is.
int32_t CompareVersions(const CString& a, const CString& b);
// The four parts padded to 2, 2, 2 and 5 digits and joined ("07060121082");
// empty unless the text has four parts.
CString PaddedVersion(const CString& strVersion);

} // namespace VersionText

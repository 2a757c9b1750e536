/*
 * Pins the text forms of the program's version and the codes that a comparison of two dotted
 * versions answers.
 */
#include "foundation/VersionText.h"

#include <gtest/gtest.h>

TEST(VersionText, Forms)
{
    EXPECT_EQ(VersionText::VersionWithBuild().imp, L"7.6.1 (build 21082)");
    EXPECT_EQ(VersionText::DottedVersion().imp, L"7.6.1.21082");
    EXPECT_EQ(VersionText::ShortVersion().imp, L"7.6");
    EXPECT_EQ(VersionText::VersionParts().size(), 4u);
    // Three parts take two digits each and the last takes five.
    EXPECT_EQ(VersionText::PaddedVersion(CString(L"7.6.1.21082")).imp, L"07060121082");
    EXPECT_EQ(VersionText::PaddedVersion(CString(L"12.0.3.7")).imp, L"12000300007");
    EXPECT_EQ(VersionText::PaddedVersion(CString(L"7.6.1")).imp, L"");
}

TEST(VersionText, Comparison)
{
    const CString current = VersionText::DottedVersion();
    // The codes: 2 when the second is newer, 1 the first, -1 when a version lacks four parts.
    EXPECT_EQ(VersionText::CompareVersions(current, CString(L"7.6.2.0")), 2);
    EXPECT_EQ(VersionText::CompareVersions(CString(L"7.10.0.0"), current), 1);
    EXPECT_EQ(VersionText::CompareVersions(current, current), 0);
    EXPECT_EQ(VersionText::CompareVersions(current, CString(L"7.6.1")), -1);
}

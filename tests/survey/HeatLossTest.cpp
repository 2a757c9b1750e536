/*
 * Checks the heat-loss spans laid along a wall: the start/end/type record, the name and the
 * effective type worked out from a type code, the length of a span, its outline and its trip
 * through an archive. The name, type and length rules are static functions fed with plain numbers,
 * so those tests build no section. The remaining tests create sections with a null first argument
 * and read the results back through getters.
 */
#include "survey/HeatLoss.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "geometry/MLine.h"

#include <gtest/gtest.h>

#include <memory>

TEST(HeatLossInfo, HoldsOffsetsAndType)
{
    const CHeatLossInfo empty;
    EXPECT_EQ(empty.m_GetStart(), 0);
    EXPECT_EQ(empty.m_GetEnd(), 0);
    EXPECT_EQ(empty.m_GetType(), 0);

    const CHeatLossInfo info(1200, 3400, HLT_PARTYWALL);
    const CHeatLossInfo& base = info;
    EXPECT_EQ(base.m_GetStart(), 1200);
    EXPECT_EQ(base.m_GetEnd(), 3400);
    EXPECT_EQ(base.m_GetType(), HLT_PARTYWALL);
}

TEST(HeatLossSection, TypeNames)
{
    const struct {
        int32_t nType;
        const wchar_t* pszText;
    } cases[] = {
        {0, L"Heat Loss"},      {1, L"Party Wall"},           {2, L"Alternative"}, {3, L"Heated corridor"},
        {4, L"U/H corr. + alt wall"}, {5, L"(Excluded)"},    {6, L"Glazed"},      {7, L"(Unknown)"},
        {-1, L"(Unknown)"},
    };
    // Both ends of the range are tried: 0 to 6 have names, while 7 and -1 fall through to
    // "(Unknown)".
    for (const auto& c : cases)
        EXPECT_EQ(CHeatLossSection::m_GetTypeName(c.nType), CString(c.pszText)) << c.nType;
}

TEST(HeatLossSection, EffectiveTypeRules)
{
    const struct {
        int32_t nStored;
        bool bRoomInRoof;
        int32_t nPart;
        bool bExcludeAlt;
        int32_t nExpected;
    } cases[] = {
        {HLT_PARTYWALL, true, 0, false, HLT_EXCLUDED},
        {HLT_ALTERNATIVE, true, 0, false, HLT_ALTERNATIVE},
        {HLT_ALTERNATIVE, true, 0, true, HLT_EXCLUDED},
        {HLT_GLAZED, false, 0, false, HLT_HEATLOSS},
        {HLT_GLAZED, false, 7, false, HLT_GLAZED},
        {HLT_HEATEDCORRIDOR, false, 2, true, HLT_HEATEDCORRIDOR},
        {42, false, 0, false, 42},
    };
    // A party wall in a room in the roof becomes excluded, an alternative wall there does so once
    // bExcludeAlt is set. Glazed counts as plain heat loss for part 0 but stays glazed for part 7,
    // and the unlisted code 42 passes through unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(CHeatLossSection::m_ResolveHeatLossType(c.nStored, c.bRoomInRoof, c.nPart, c.bExcludeAlt),
                  c.nExpected)
            << c.nStored << " " << c.bRoomInRoof << " " << c.nPart;
}

TEST(HeatLossSection, LengthWithOpenEnd)
{
    // A wall along (3000, 4000) is 5000 long; end 0 means up to its end.
    const CHeatLossInfo open(1200, 0, HLT_HEATLOSS);
    // 5000 - 1200 = 3800.
    EXPECT_EQ(CHeatLossSection::m_LengthOnWall(open, CMVector(3000, 4000).m_GetLength()), 3800);
    const CHeatLossInfo closed(1200, 2000, HLT_HEATLOSS);
    // With a real end the wall's length plays no part: 2000 - 1200 = 800.
    EXPECT_EQ(CHeatLossSection::m_LengthOnWall(closed, 5000), 800);
}

TEST(HeatLossSection, OutlineOrder)
{
    CHeatLossSection section(nullptr);
    EXPECT_EQ(section.m_GetEdit(), nullptr);
    EXPECT_EQ(section.m_GetUIEltObject(), nullptr);
    section.m_SetOutline(CLine(CMPoint(0, 0), CMPoint(1000, 0)), CLine(CMPoint(0, 200), CMPoint(1000, 200)));
    const CMPolygon outline = section.m_GetOutline();
    // The second line comes first in its own direction, then the first line backwards, so the four
    // corners run round the strip without crossing.
    ASSERT_EQ(outline.m_GetCount(), 4);
    EXPECT_EQ(outline.m_GetPoint(0), CMPoint(0, 200));
    EXPECT_EQ(outline.m_GetPoint(1), CMPoint(1000, 200));
    EXPECT_EQ(outline.m_GetPoint(2), CMPoint(1000, 0));
    EXPECT_EQ(outline.m_GetPoint(3), CMPoint(0, 0));
}

TEST(HeatLossSection, SaveLoadKeepsStoredType)
{
    CHeatLossSection original(nullptr, 250, 4000, HLT_GLAZED);
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        EXPECT_TRUE(original.m_Save(ar));
    }
    // The terminator goes in between the two archives, after the saving one has left its scope and
    // before the loading one reads the file.
    file.m_AppendTerminator();
    CHeatLossSection loaded(nullptr);
    {
        CArchive ar(&file, 1);
        EXPECT_TRUE(loaded.m_Load(ar));
    }
    EXPECT_EQ(loaded.m_GetStart(), 250);
    EXPECT_EQ(loaded.m_GetEnd(), 4000);
    // Glazed is a type that m_ResolveHeatLossType can turn into HLT_HEATLOSS, so a resolved value
    // slipping into the file would show here.
    EXPECT_EQ(loaded.m_GetType(), HLT_GLAZED);
}

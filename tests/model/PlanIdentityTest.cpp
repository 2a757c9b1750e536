#include "TestPlan.h"

#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testplan;

TEST(AreaGroups, NamesAndNumbers)
{
    TestPlan plan;
    plan.m_AddAreaName(CString(L"Stables"));
    plan.m_AddAreaName(CString(L"Main"));
    plan.m_AddAreaName(CString(L"Stables"));
    EXPECT_EQ(plan.m_GetCustomAreaNames().size(), 1u);
    const std::pair<const wchar_t*, std::pair<int32_t, bool>> finds[] = {
        {L"Main", {1, true}},    {L"Roof Terrace", {6, true}}, {L"Stables", {7, true}},
        {L"main", {0, false}},   {L"", {0, false}},
    };
    for (const auto& [name, expected] : finds)
        EXPECT_EQ(plan.m_FindAreaName(CString(name)), expected) << name;
    EXPECT_EQ(plan.m_GetAreaName(0).imp, L"");
    EXPECT_EQ(plan.m_GetAreaName(2).imp, L"Garages");
    EXPECT_EQ(plan.m_GetAreaName(7).imp, L"Stables");
    EXPECT_EQ(plan.m_GetAreaName(8).imp, L"");
    EXPECT_EQ(plan.m_GetAreaName(-1).imp, L"");
}

TEST(PlanIdentity, FingerprintComparison)
{
    const CString a(L"00000001aaaaaaaa");
    const CString b(L"00000002bbbbbbbb");
    EXPECT_EQ(CZORData::m_CompareFingerprints(a + b, a + b), 1.0);
    EXPECT_EQ(CZORData::m_CompareFingerprints(CString(), a), 0.0);
    EXPECT_EQ(CZORData::m_CompareFingerprints(a, CString()), 0.0);
    // One of two rooms found: below the 0.51 at which an identity is kept.
    EXPECT_DOUBLE_EQ(CZORData::m_CompareFingerprints(a + CString(L"00000003cccccccc"), a + b), 0.5);
    // A stored text with more rooms than the current one counts them too.
    EXPECT_DOUBLE_EQ(CZORData::m_CompareFingerprints(a, a + b), 0.5);
    // Two short different texts compare as not a number, never below 0.51.
    EXPECT_TRUE(std::isnan(CZORData::m_CompareFingerprints(CString(L"ab"), CString(L"cd"))));
}

TEST(PlanIdentity, FingerprintAndFileIdFollowTheRooms)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                 {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    pRoom->m_SetId(7);
    // The room's id, then the hash over its walls' directions in steps of
    // 500 (8, 0, 0, 6, -8, 0, 0, -6 from the seed 987654321, times 33 each).
    const CString fingerprint = plan.m_GetShapeFingerprint();
    EXPECT_EQ(fingerprint, L"00000007b34760b1");
    EXPECT_EQ(fingerprint, pRoom->m_GetShapeFingerprintText());
    plan.m_SetFileName(CString(L"Semi"));
    plan.m_SetIdentityFingerprint(fingerprint);
    // The text hash (times 33 plus each character) of "Semi" and the
    // fingerprint.
    EXPECT_EQ(plan.m_GetFileId(), 3002560142u);
    plan.m_CloseDocument();
    EXPECT_EQ(plan.m_GetFloorCount(), 0);
    EXPECT_EQ(plan.m_GetFileName().imp, L"");
}

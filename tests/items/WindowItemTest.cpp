// Windows as items: the kinds the creators make, the window's part of the
// record by archive version, the room-description tally, and the walls,
// area and wall length a bay adds to its room.

#include "RoomItemTestSupport.h"
#include "WindowTestPlan.h"

#include "model/PropertySummary.h"
#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

namespace {

// The window part of a record alone: with no body the common record reads
// nothing, so the archive holds only what the window reads.
bool LoadTail(CRoomItem& item, CArchive& ar, int32_t nVersion)
{
    return item.m_Load(ar, nullptr, LoadRoomItem(), nullptr, nVersion);
}

} // namespace

TEST(WindowItem, KindsTheirClassesAndPlacing)
{
    windowtest::WindowPlan plan;
    const struct {
        ItemClass cls;
        int32_t nSubType, nPlacingWidth;
        bool bBay, bInWall;
    } cases[] = {
        {ItemClass::WindowNormal, 0, 1000, false, true},  {ItemClass::WindowSquareBay, 1, 2000, true, true},
        {ItemClass::WindowAngledBay, 2, 2000, true, true}, {ItemClass::WindowBow, 3, 2000, true, true},
        {ItemClass::WindowSkylight, 4, 1000, false, false},
    };
    for (const auto& c : cases) {
        CRoomItemWindow* pWindow = plan.m_AddWindow(c.cls, 0, 2000, 1200);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->m_GetItemKind(), 0);
        EXPECT_EQ(pWindow->m_GetSubType(), c.nSubType);
        EXPECT_EQ(pWindow->m_GetPlacingWidth(), c.nPlacingWidth) << c.nSubType;
        // A stretch of 2500 between neighbours is taken whole; one longer
        // gives the placing width at the pointer.
        using Span = std::pair<int32_t, int32_t>;
        EXPECT_EQ(pWindow->m_GetPlacingSpan(500, 2500, 900), Span(1750, 2500)) << c.nSubType;
        EXPECT_EQ(pWindow->m_GetPlacingSpan(500, 2501, 900), Span(900, c.nPlacingWidth)) << c.nSubType;
        EXPECT_EQ(pWindow->m_IsBayWindow(), c.bBay) << c.nSubType;
        EXPECT_EQ(pWindow->m_OpensInWall(), c.bInWall) << c.nSubType;
        EXPECT_EQ(pWindow->m_HasOpening(), c.bInWall) << c.nSubType;
        EXPECT_EQ(pWindow->m_GetBow() != nullptr, c.cls == ItemClass::WindowBow);
        EXPECT_EQ(pWindow->m_GetAngledBay() != nullptr, c.cls == ItemClass::WindowAngledBay);
        EXPECT_EQ(pWindow->m_GetSquareBay() != nullptr, c.cls == ItemClass::WindowSquareBay);
        EXPECT_EQ(pWindow->m_GetWindowNormal() != nullptr, c.cls == ItemClass::WindowNormal);
        EXPECT_FALSE(pWindow->m_AllowedOnExtraWall());
        EXPECT_EQ(pWindow->m_GetDraftProofing(), 1);
        // 1200 wide without a stored height: 1200 x 600.
        EXPECT_EQ(pWindow->m_GetOpeningArea(), 720000);
        pWindow->m_SetDefaultSize();
        EXPECT_EQ(pWindow->m_GetWidth(), 1000);
        EXPECT_EQ(pWindow->m_GetDepth(), -1);
    }
    CRoomItemWindow* pWindow = plan.m_AddWindow(ItemClass::WindowNormal, 1, 1000, 1000);
    itemtest::TestItem other;
    EXPECT_EQ(pWindow->m_GetMinGapTo(pWindow), 100);
    EXPECT_EQ(pWindow->m_GetMinGapTo(&other), -1);
    EXPECT_EQ(pWindow->m_GetMinGapTo(nullptr), -1);
    EXPECT_EQ(static_cast<CRoomItemWindowNormal*>(pWindow)->m_GetOpeningStart(), 990);
    EXPECT_EQ(static_cast<CRoomItemWindowNormal*>(pWindow)->m_GetOpeningEnd(), 1010);
}

TEST(WindowItem, RecordTailByArchiveVersion)
{
    windowtest::WindowPlan plan;
    CRoomItemWindow* pWindow = plan.m_AddWindow(ItemClass::WindowNormal, 0, 2000, 1000);
    const int32_t kSentinel = 777;
    const struct {
        int32_t nVersion;
        bool bBayPoints, bDropped, bGlazing;
    } cases[] = {
        {3008, false, false, false},
        {510308, true, true, false},
        {510310, true, true, true},
        {510700, true, false, true},
    };
    for (const auto& c : cases) {
        itemtest::MemArchive archive;
        CArchive& out = archive.m_Store();
        if (c.bBayPoints) {
            for (int i = 1; i <= 8; ++i)
                out << i * 10;
        }
        if (c.bDropped)
            out << 99;
        if (c.bGlazing)
            out << 3;
        out << kSentinel;
        CArchive& in = archive.m_Load();
        pWindow->m_SetGlazing(0);
        ASSERT_TRUE(LoadTail(*pWindow, in, c.nVersion)) << c.nVersion;
        int32_t nNext = 0;
        in >> nNext;
        EXPECT_EQ(nNext, kSentinel) << c.nVersion;
        EXPECT_EQ(pWindow->m_GetGlazing(), c.bGlazing ? 3 : 0) << c.nVersion;
        EXPECT_EQ(pWindow->m_GetBayPoints()[3], c.bBayPoints ? CMPoint(70, 80) : CMPoint()) << c.nVersion;
    }
}

TEST(WindowItem, RecordRoundTripAndFailures)
{
    windowtest::WindowPlan plan;
    auto pFactory = plan.m_CreateFactory();
    CWall* pWall = plan.m_pRoom->m_GetWall(0);
    // Each kind is written with its own glazing and bay points and made
    // again from its kind number and sub-type, as the plan loader makes it.
    const ItemClass kinds[] = {ItemClass::WindowNormal, ItemClass::WindowSquareBay, ItemClass::WindowAngledBay,
                               ItemClass::WindowBow, ItemClass::WindowSkylight};
    int32_t nGlazing = 0;
    for (ItemClass cls : kinds) {
        CRoomItemWindow* pWindow = plan.m_AddWindow(cls, 0, 2000, 2000, 500);
        pWindow->m_SetGlazing(nGlazing++);
        pWindow->m_UpdateBayPoints();
        const int32_t nSubType = pWindow->m_GetSubType();

        itemtest::MemArchive archive;
        ASSERT_TRUE(pWindow->m_Save(archive.m_Store())) << nSubType;
        archive.m_Store() << 777;
        CArchive& in = archive.m_Load();
        LoadRoomItem header;
        header.PreLoadItem(in, CZORData::kCurrentFileVersion);
        InitialLoader body;
        body.m_Load(in, CZORData::kCurrentFileVersion);
        std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateRoomItemOrExternal(
            0, header.m_nSubType, body.m_strSymbolName, plan.m_pRoom, pWall, CMPoint());
        ASSERT_NE(pItem, nullptr) << nSubType;
        ASSERT_TRUE(pItem->m_Load(in, plan.m_pRoom, header, &body, CZORData::kCurrentFileVersion)) << nSubType;
        const CRoomItemWindow* pRead = pItem->m_GetWindow();
        ASSERT_NE(pRead, nullptr) << nSubType;
        EXPECT_EQ(typeid(*pRead), typeid(*pWindow)) << nSubType;
        EXPECT_EQ(pRead->m_GetGlazing(), pWindow->m_GetGlazing()) << nSubType;
        EXPECT_EQ(pRead->m_GetBayPoints(), pWindow->m_GetBayPoints()) << nSubType;
        EXPECT_EQ(pRead->m_GetWallPos(), 2000) << nSubType;
        // The whole record is read, and no more.
        int32_t nNext = 0;
        in >> nNext;
        EXPECT_EQ(nNext, 777) << nSubType;
    }
    // The header and body of a good record, for the failures below.
    auto* pBay = plan.m_AddWindow(ItemClass::WindowSquareBay, 0, 2000, 2000, 500);
    itemtest::MemArchive archive;
    ASSERT_TRUE(pBay->m_Save(archive.m_Store()));
    CArchive& in = archive.m_Load();
    LoadRoomItem header;
    header.PreLoadItem(in, CZORData::kCurrentFileVersion);
    InitialLoader body;
    body.m_Load(in, CZORData::kCurrentFileVersion);
    auto* pRead = plan.m_AddWindow(ItemClass::WindowSquareBay, 0, 0, 0);

    // A common record that fails to read stops before the window's part.
    itemtest::MemArchive damaged;
    damaged.m_Store() << 1 << -1 << 777; // a display list that is there, with a negative count
    CArchive& bad = damaged.m_Load();
    pRead->m_SetGlazing(0);
    EXPECT_FALSE(pRead->m_Load(bad, plan.m_pRoom, header, &body, CZORData::kCurrentFileVersion));
    int32_t nNext = 0;
    bad >> nNext;
    EXPECT_EQ(nNext, 777);
    EXPECT_EQ(pRead->m_GetGlazing(), 0);

    // A window without a wall cannot be written: the path names the window.
    pRead->m_SetWall(nullptr);
    itemtest::MemArchive unsaved;
    EXPECT_FALSE(pRead->m_Save(unsaved.m_Store()));
    EXPECT_GE(plan.m_GetErrorPath().Find(CString(L"Window")), 0);
}

TEST(WindowItem, TallyCountsGlazingOnlyWhenMarkedGlazed)
{
    windowtest::WindowPlan plan;
    CRoomItemWindow* pWindow = plan.m_AddWindow(ItemClass::WindowNormal, 0, 2000, 1000);
    const struct {
        const wchar_t* pszMarkers;
        int32_t nDouble, nTriple, nPVCu;
    } cases[] = {
        {L"", 0, 0, 0},
        {L"{Window!Glazing!Double}", 0, 0, 0},
        {L"{Window!Glazing!Double}{Window!Glazing!Glazed}", 1, 0, 0},
        {L"{Window!Glazing!Triple}{Window!Glazing!Glazed}{Window!Material!PVCu}", 0, 1, 1},
        {L"{window!glazing!double}{Window!Glazing!Glazed}", 0, 0, 0},
    };
    for (const auto& c : cases) {
        pWindow->m_SetMarkers(CString(c.pszMarkers));
        PropertySummary tally;
        pWindow->m_GetAutoMarkers(tally);
        EXPECT_EQ(tally.m_nWindows, 1) << c.pszMarkers;
        EXPECT_EQ(tally.m_nDoubleGlazed, c.nDouble) << c.pszMarkers;
        EXPECT_EQ(tally.m_nTripleGlazed, c.nTriple) << c.pszMarkers;
        EXPECT_EQ(tally.m_nPVCu, c.nPVCu) << c.pszMarkers;
    }
    EXPECT_EQ(CRoomItemWindow::m_GetGlazingAbbreviation(3), L"Trpl");
    EXPECT_EQ(CRoomItemWindow::m_GetGlazingAbbreviation(4), L"Sec");
    EXPECT_EQ(CRoomItemWindow::m_GetGlazingAbbreviation(2), L"Dbl");
    EXPECT_EQ(CRoomItemWindow::m_GetGlazingAbbreviation(1), L"Sgl");
    EXPECT_EQ(CRoomItemWindow::m_GetGlazingAbbreviation(9), L"Sgl");
}

TEST(WindowItem, SquareBayPutsUpThreeWallsThatFollowIt)
{
    windowtest::WindowPlan plan;
    // 2000 wide at 3000 and 500 deep, E = 200: bay points (2100, 0),
    // (2100, -400), (3900, -400), (3900, 0) on a wall along +x from (0, 0).
    auto* pBay = plan.m_AddWindow(ItemClass::WindowSquareBay, 0, 3000, 2000, 500);
    auto pFactory = plan.m_CreateFactory();
    ASSERT_TRUE(pBay->m_CreateItemWalls(pFactory.get(), pBay));

    const std::vector<CExtraWall*> walls = plan.m_pRoom->m_GetExtraWallsAt(pBay);
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(pBay->m_GetAttachIndex(), walls[0]->m_GetId());
    for (const CExtraWall* pWall : walls)
        EXPECT_TRUE(pWall->m_IsHidden());
    EXPECT_EQ(pBay->m_GetBayCorners(), std::vector<CMPoint>({CMPoint(2100, 0), CMPoint(2100, -400),
                                                             CMPoint(3900, -400), CMPoint(3900, 0)}));
    EXPECT_EQ(pBay->m_GetProjectionRect(), CMRect(2100, -400, 3900, 0));
    // Of the room's own sign: the room grows by it.
    EXPECT_EQ(pBay->m_GetAddedArea(), 1800 * 400);
    EXPECT_GT(plan.m_pRoom->m_GetFloorArea(), 0);
    EXPECT_EQ(plan.m_pRoom->m_GetArea(3) - plan.m_pRoom->m_GetFloorArea(), 1800 * 400);
    // 400 + 1800 + 400 less the width.
    EXPECT_EQ(pBay->m_GetAddedWallLength(), 600);

    // Moved along the wall, the bay takes its walls with it.
    pBay->m_SetWallPos(2000);
    pBay->m_UpdateBayPoints();
    EXPECT_TRUE(pBay->m_UpdateItemWalls(pBay));
    EXPECT_EQ(walls[0]->m_GetStart(), CMPoint(1100, 0));
    EXPECT_EQ(walls[2]->m_GetEnd(), CMPoint(2900, 0));

    // Windows that add no walls answer no area, no wall length and no
    // rectangle, and a wall index of -1.
    for (ItemClass cls : {ItemClass::WindowNormal, ItemClass::WindowSkylight}) {
        CRoomItemWindow* pWindow = plan.m_AddWindow(cls, 1, 1000, 1000);
        pWindow->m_SetAttachIndex(5);
        EXPECT_TRUE(pWindow->m_CreateItemWalls(pFactory.get(), pWindow));
        EXPECT_EQ(pWindow->m_GetAttachIndex(), -1);
        EXPECT_EQ(pWindow->m_GetAddedArea(), 0);
        EXPECT_EQ(pWindow->m_GetAddedWallLength(), 0);
        EXPECT_EQ(pWindow->m_GetProjectionRect(), CMRect());
    }
}

TEST(WindowItem, BowAddsItsSegmentAndArc)
{
    windowtest::WindowPlan plan;
    auto* pBow = plan.m_AddWindow<CRoomItemWindowBow>(ItemClass::WindowBow, 0, 2000, 2000, 500);
    // Arc 1250 x 2 x 0.9273 = 2318, less the width.
    EXPECT_EQ(pBow->m_GetAddedWallLength(), 318);
    EXPECT_EQ(pBow->m_GetAddedArea(), 0);

    auto pFactory = plan.m_CreateFactory();
    ASSERT_TRUE(pBow->m_CreateItemWalls(pFactory.get(), pBow));
    // The bay ends 900 either side of the centre on the outer face, the
    // centre 750 inside from there: the circular segment over that chord
    // and the strip across the 200 wall.
    const double R2 = 900.0 * 900.0 + 750.0 * 750.0;
    const double dTurn = 2.0 * std::atan2(900.0, 750.0);
    const double dExpected = R2 * dTurn / 2.0 - 900.0 * 750.0 + 1800.0 * 200.0;
    EXPECT_NEAR(static_cast<double>(pBow->m_GetAddedArea()), dExpected, 2.0);

    // 800 wide: drawn as 1000, but the arc is that of 800.
    pBow->m_SetWidth(800);
    EXPECT_EQ(pBow->m_MakeLayout().m_nWidth, 1000);
    EXPECT_EQ(pBow->m_GetAddedWallLength(), 1256 - 800);
}

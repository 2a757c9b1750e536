// Doors: what each kind is made with, the record by version, the draw
// width, the " to " phrase, the energy-survey counts, the widths that fit a
// cupboard and the placing of a cupboard's door.

#include "RoomItemTestSupport.h"

#include "editing/EditorDoorItems.h"
#include "editing/EditorItemKinds.h"
#include "items/RoomItemWindow.h"
#include "drawing/MetaDraw.h"
#include "items/ItemSize.h"
#include "items/RoomItemDoorKinds.h"
#include "model/NamedArea.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/RoomCalculator.h"
#include "model/Wall.h"
#include "model/TestPlan.h"
#include "survey/EPCTotals.h"
#include "survey/EPCWindowGlazingCount.h"
#include "survey/HeatLoss.h"
#include "survey/HeatLossInfo.h"
#include "survey/ItemDescription.h"

#include <gtest/gtest.h>

#include <memory>

using itemtest::kCurrent;
using itemtest::MemArchive;
using itemtest::OldRecord;
using itemtest::TestWall;

namespace {

using Maker = std::unique_ptr<CRoomItem> (*)(CWall*, CRoom*, const ItemMakeArgs&);

// The makers of door kinds 0 to 6.
constexpr Maker kDoorMakers[] = {
    &Quorin::MakeDoorSingle,  &Quorin::MakeDoorDouble,  &Quorin::MakeDoorPatio,  &Quorin::MakeDoorOpening,
    &Quorin::MakeDoorSliding, &Quorin::MakeDoorFolding, &Quorin::MakeDoorBifold,
};

// Makes a door of the given kind with default arguments and hands it over as a CRoomItemDoor.
// nKind indexes kDoorMakers directly, so it must be 0 to 6. The garage door can't be made this
// way: its m_GetDoor() gives null.
std::unique_ptr<CRoomItemDoor> MakeDoor(int nKind, CWall* pWall, CRoom* pRoom = nullptr)
{
    std::unique_ptr<CRoomItem> pItem = kDoorMakers[nKind](pWall, pRoom, ItemMakeArgs());
    // The door pointer is fetched while pItem still owns the item. release() then gives that
    // ownership up without deleting it, and the returned pointer takes it over. Without the
    // release both pointers would delete the same door.
    CRoomItemDoor* pDoor = pItem->m_GetDoor();
    pItem.release();
    return std::unique_ptr<CRoomItemDoor>(pDoor);
}

// A wall along x, 5 m long.
class DoorOnWall : public ::testing::Test {
protected:
    // The length matters to the tests that centre a door, which expect the middle at 2500. The
    // origin start and the run along x keep wall positions equal to x coordinates.
    TestWall m_wall {CMPoint(0, 0), CMVector(5000, 0)};
};

// Two rooms on a floor, "Lounge" and "Hall", with a door in the lounge.
class DoorBetweenRooms : public ::testing::Test {
protected:
    // The rooms lie 100 apart: the lounge ends at y = 3000 and the hall begins at 3100. Wall 2 of
    // the lounge is its side at y = 3000, so the door stands in the wall facing the hall. The
    // names are added because the " to " phrase quotes the linked room's name.
    void SetUp() override
    {
        CFloor* pFloor = m_plan.m_AddFloor();
        m_pLounge = testplan::AddRoomWithCorners(pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000),
                                                          CMPoint(0, 3000)});
        m_pHall = testplan::AddRoomWithCorners(pFloor, {CMPoint(0, 3100), CMPoint(4000, 3100),
                                                        CMPoint(4000, 5000), CMPoint(0, 5000)});
        std::unique_ptr<Factory> pFactory = m_plan.m_CreateFactory();
        m_pLounge->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Lounge"));
        m_pHall->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Hall"));
        m_pDoor = MakeDoor(0, m_pLounge->m_GetWall(2), m_pLounge);
    }

    // Declared before m_pDoor so that it is destroyed after it. The door is not appended to the
    // lounge, so the fixture owns it, while the wall and room it was made with belong to the plan.
    testplan::TestPlan m_plan;
    CRoom* m_pLounge = nullptr;
    CRoom* m_pHall = nullptr;
    std::unique_ptr<CRoomItemDoor> m_pDoor;
};

} // namespace

TEST_F(DoorOnWall, EachKindIsMadeWithItsValues)
{
    // What a freshly made door of one kind reports. Rows are found by sub-type, so their order
    // must match kDoorMakers, and a new kind needs both a row and a maker because the loop runs up
    // to kDoorKindCount.
    struct Row {
        int nEPCKind;
        int nAllowance;
        bool bFrame;
        int nOpenings;
        bool bSizePolicy;
        bool bGlazingCounter;
        const wchar_t* pszName;
        const wchar_t* pszMarkers;
    };
    // The flags don't run in step. Kinds 2, 3 and 6 have a glazing counter, but the opening (3)
    // has EPC kind 0 where the other two have 1. Sliding and folding doors (4 and 5) are the ones
    // without a size policy, and the opening is the one made without a frame.
    const Row rows[] = {
        {2, 250, true, 1, true, false, L"door*p*", L"{Door!Type!Door}"},
        {2, 500, true, 2, true, false, L"double door*p*", L"{Door!Type!Double}{Door!Type!Door}"},
        {1, 600, true, 0, true, true, L"patio door*p*", L"{Door!Type!Patio}{Door!Type!Door}"},
        {0, 100, false, 0, true, true, L"open plan", L"{Door!OpenPlan!OpenPlan}"},
        {0, 600, true, 2, false, false, L"sliding door*p*", L"{Door!Type!Sliding}{Door!Type!Door}"},
        {0, 600, true, 1, false, false, L"folding door*p*", L"{Door!Type!Folding}{Door!Type!Door}"},
        {1, 300, true, 1, true, true, L"bi-fold door*p*", L"{Door!Type!Bifold}{Door!Type!Door}"},
    };
    for (int nKind = 0; nKind < kDoorKindCount; ++nKind) {
        const Row& row = rows[nKind];
        std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(nKind, &m_wall);
        EXPECT_EQ(pDoor->m_GetItemKind(), 6) << nKind;
        EXPECT_EQ(pDoor->m_GetSubType(), nKind);
        EXPECT_EQ(pDoor->m_GetWall(), &m_wall);
        EXPECT_EQ(pDoor->m_GetWidth(), 600);
        EXPECT_EQ(pDoor->m_GetDepth(), 600);
        EXPECT_EQ(pDoor->m_GetEPCKind(), row.nEPCKind) << nKind;
        EXPECT_EQ(pDoor->m_GetKindAllowance(), row.nAllowance) << nKind;
        EXPECT_EQ(pDoor->m_GetShowFrame() != 0, row.bFrame) << nKind;
        EXPECT_EQ(pDoor->m_GetEPCOpenings(), row.nOpenings) << nKind;
        EXPECT_EQ(pDoor->m_GetItemSize() != nullptr, row.bSizePolicy) << nKind;
        EXPECT_EQ(pDoor->m_GetGlazingCount() != nullptr, row.bGlazingCounter) << nKind;
        // -1 means that no room is linked. The phrase tests below pass the same value to unlink a
        // door.
        EXPECT_EQ(pDoor->m_GetLinkedRoomId(), -1);
        EXPECT_EQ(pDoor->m_GetGlazing(), 0);
        EXPECT_EQ(pDoor->m_GetHeight(), 1981);
        EXPECT_EQ(pDoor->m_IsDoubleDoor(), nKind == 1);
        EXPECT_EQ(pDoor->m_GetBifold() != nullptr, nKind == 6);
        EXPECT_EQ(pDoor->m_GetDescription()->m_GetItemText(*pDoor), CString(row.pszName)) << nKind;
        // Apart from the open plan opening, each kind's markers end with the general
        // {Door!Type!Door}, so a text that asks just for a door is matched by the special kinds
        // too.
        EXPECT_EQ(pDoor->m_GetDescription()->m_GetAutoMarkerText(*pDoor), CString(row.pszMarkers)) << nKind;
    }
}

TEST_F(DoorOnWall, BifoldWithThreePanelsIsATrifold)
{
    // The marker depends on the panels of both sides together: 2 + 0 as made and 1 + 1 are both
    // two panels and stay a bi-fold, while 2 + 1 is three. The description object is fetched once
    // and asked again after the change, so its text follows the door's present state.
    std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(6, &m_wall);
    RoomItemDoorBifold* pBifold = pDoor->m_GetBifold();
    const Quorin::IItemDescription* pDescription = pDoor->m_GetDescription();
    EXPECT_EQ(pBifold->m_GetLeftPanels(), 2);
    EXPECT_EQ(pBifold->m_GetRightPanels(), 0);
    pBifold->m_SetLeftPanels(1);
    pBifold->m_SetRightPanels(1);
    EXPECT_EQ(pDescription->m_GetAutoMarkerText(*pDoor), CString(L"{Door!Type!Bifold}{Door!Type!Door}"));
    pBifold->m_SetLeftPanels(2);
    EXPECT_EQ(pDescription->m_GetAutoMarkerText(*pDoor), CString(L"{Door!Type!Trifold}{Door!Type!Door}"));
}

TEST_F(DoorOnWall, GarageDoorIsAPlainItemOfKind7)
{
    // The garage door comes back as a plain CRoomItem and its m_GetDoor() is null, so code that
    // handles doors must test for that before using door members.
    std::unique_ptr<CRoomItem> pGarage = Quorin::MakeGarageDoor(&m_wall, nullptr, ItemMakeArgs());
    EXPECT_EQ(pGarage->m_GetItemKind(), 7);
    EXPECT_EQ(pGarage->m_GetDoor(), nullptr);
    EXPECT_EQ(pGarage->m_GetWall(), &m_wall);
    EXPECT_FALSE(pGarage->m_AllowedOnExtraWall());
    EXPECT_EQ(pGarage->m_GetDescription()->m_GetItemText(*pGarage), CString(L"Up and over door"));
    pGarage->m_SetWidth(800);
    pGarage->m_SetDepth(100);
    // Drawn sizes have a lower limit: the stored 800 is raised to 1000 and the depth of 100 to
    // 300.
    EXPECT_EQ(pGarage->m_GetDrawWidth(), 1000);
    EXPECT_EQ(pGarage->m_GetDrawDepth(), 300);
}

// ---- record ----

TEST_F(DoorOnWall, RecordReadsTheFieldsOfItsVersion)
{
    // One record as a given version wrote it: the common part, then the door's own integers, then
    // from some later version one byte for the insulation. Up to 4909 an extra integer (99 here)
    // comes first and is dropped. The linked room joins the door's fields at 4904, and the glazing
    // is there by 510500.
    struct Case {
        int32_t nVersion;
        std::vector<int32_t> fields;
        // Held as a single byte because that is its size in the record. Streaming it as an int32_t
        // would write four bytes and leave three unread.
        unsigned char nInsulated;
        bool bWritesInsulated;
        int32_t nFrame;
        int32_t nLinked;
        int32_t nGlazing;
        bool bInsulated;
    };
    // The linked room of a 4903 record comes from the common record (77).
    const Case cases[] = {
        {4903, {99, 0}, 0, false, 0, 77, 0, false},
        {4904, {99, 0, 12}, 0, false, 0, 12, 0, false},
        {4909, {99, 1, 12}, 0, false, 1, 12, 0, false},
        {4910, {0, 12}, 0, false, 0, 12, 0, false},
        {510500, {1, 12, 3}, 0, false, 1, 12, 3, false},
        {7010200, {1, 12, 5}, 1, true, 1, 12, 5, true},
        {kCurrent, {0, -1, 2}, 1, true, 0, -1, 2, true},
    };
    for (const Case& c : cases) {
        // The record is written whole before m_Load is called. The bytes left afterwards must be
        // 0, which catches a version branch that reads too few fields even when the values it did
        // read look right. For 4910, the fields 0 and 12 are the frame and the linked room.
        MemArchive mem;
        OldRecord record;
        record.nVersion = c.nVersion;
        record.m_Write(mem.m_Store());
        for (const int32_t n : c.fields)
            mem.m_Store() << n;
        if (c.bWritesInsulated)
            mem.m_Store() << c.nInsulated;
        CArchive& ar = mem.m_Load();
        std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(0, &m_wall);
        ASSERT_TRUE(itemtest::LoadRecord(ar, *pDoor, c.nVersion)) << c.nVersion;
        EXPECT_EQ(ar.GetBytesAvailable(), 0) << c.nVersion;
        EXPECT_EQ(pDoor->m_GetShowFrame(), c.nFrame) << c.nVersion;
        EXPECT_EQ(pDoor->m_GetLinkedRoomId(), c.nLinked) << c.nVersion;
        EXPECT_EQ(pDoor->m_GetGlazing(), c.nGlazing) << c.nVersion;
        EXPECT_EQ(pDoor->m_IsInsulated(), c.bInsulated) << c.nVersion;
    }
}

TEST_F(DoorOnWall, RecordRoundTripsEveryKind)
{
    // Nearly every value set here differs from what the maker gives, so a field missing from the
    // record would show up in the copy: linked room 9 against -1, glazing 4 against 0, panels 1 +
    // 3 against 2 + 0. The frame is the exception for the opening, which is made without one.
    for (int nKind = 0; nKind < kDoorKindCount; ++nKind) {
        std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(nKind, &m_wall);
        pDoor->m_SetShowFrame(0);
        pDoor->m_SetLinkedRoomId(9);
        pDoor->m_SetGlazing(4);
        pDoor->m_SetInsulated(true);
        // Kind 6 alone has a bifold part. For the other kinds the pointer is null and the block is
        // skipped.
        if (RoomItemDoorBifold* pBifold = pDoor->m_GetBifold()) {
            pBifold->m_SetLeftPanels(1);
            pBifold->m_SetRightPanels(3);
        }
        MemArchive mem;
        ASSERT_TRUE(pDoor->m_Save(mem.m_Store()));
        CArchive& ar = mem.m_Load();
        std::unique_ptr<CRoomItemDoor> pCopy = MakeDoor(nKind, &m_wall);
        // The copy is made as the same kind first, because the kind decides which fields follow: a
        // bi-fold reads two panel counts that the others don't have.
        ASSERT_TRUE(itemtest::LoadRecord(ar, *pCopy, kCurrent)) << nKind;
        EXPECT_EQ(ar.GetBytesAvailable(), 0) << nKind;
        EXPECT_EQ(pCopy->m_GetShowFrame(), 0);
        EXPECT_EQ(pCopy->m_GetLinkedRoomId(), 9);
        EXPECT_EQ(pCopy->m_GetGlazing(), 4);
        EXPECT_TRUE(pCopy->m_IsInsulated());
        if (const RoomItemDoorBifold* pBifold = pCopy->m_GetBifold()) {
            EXPECT_EQ(pBifold->m_GetLeftPanels(), 1);
            EXPECT_EQ(pBifold->m_GetRightPanels(), 3);
        }
    }
}

TEST_F(DoorOnWall, BifoldPanelCountsFromAFileAreBroughtIntoRange)
{
    // The counts are first brought into 0 to 3 on their own side, and if both are then 0 they
    // become 2 + 0, the layout of a new bi-fold. So -1 + 0 turns into 0 + 0 and then 2 + 0, while
    // 7 + -3 gives 3 + 0 and INT32_MIN + 1 gives 0 + 1.
    struct Case {
        int32_t nLeft, nRight, nReadLeft, nReadRight;
    };
    // None on either side would leave the panels nothing to share the
    // width by; more than three a side is more than is drawn.
    const Case cases[] = {{0, 0, 2, 0}, {-1, 0, 2, 0}, {7, -3, 3, 0}, {0, 9, 0, 3}, {INT32_MIN, 1, 0, 1}, {2, 1, 2, 1}};
    for (const Case& c : cases) {
        std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(6, &m_wall);
        MemArchive mem;
        // The qualified call bypasses the virtual m_Save, so just the common door record is
        // written and the bi-fold's own counts are left out. The test then appends its own pair,
        // left before right, in the order in which they are read back.
        ASSERT_TRUE(pDoor->CRoomItemDoor::m_Save(mem.m_Store()));
        mem.m_Store() << c.nLeft << c.nRight;
        CArchive& ar = mem.m_Load();
        std::unique_ptr<CRoomItemDoor> pCopy = MakeDoor(6, &m_wall);
        ASSERT_TRUE(itemtest::LoadRecord(ar, *pCopy, kCurrent));
        EXPECT_EQ(ar.GetBytesAvailable(), 0);
        EXPECT_EQ(pCopy->m_GetBifold()->m_GetLeftPanels(), c.nReadLeft) << c.nLeft << "+" << c.nRight;
        EXPECT_EQ(pCopy->m_GetBifold()->m_GetRightPanels(), c.nReadRight) << c.nLeft << "+" << c.nRight;
    }
}

// ---- sizes ----

TEST_F(DoorOnWall, DamagedWidthsAreDrawnAndStoredAsTheDefault)
{
    // A stored width is usable up to 10000 and up to the wall's length; beyond either it falls
    // back to 600. A negative width loses its sign first.
    struct Case {
        int32_t nWallLength, nWidth, nDrawn;
    };
    // The pair 10000 and 10001 on a 30000 wall marks the upper limit, and 12000 on a 5000 wall
    // breaks both limits. On a wall of 300, 601 falls back to 600 even though that is still longer
    // than the wall. INT32_MIN has no positive counterpart in 32 bits, so it can't be handled by
    // changing its sign as -800 is.
    const Case cases[] = {
        {5000, 12000, 600}, {30000, 10001, 600}, {30000, 10000, 10000}, {300, 601, 600}, {300, 600, 600},
        {5000, -800, 800},  {5000, INT32_MIN, 600},
    };
    for (const Case& c : cases) {
        TestWall wall(CMPoint(0, 0), CMVector(c.nWallLength, 0));
        std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(0, &wall);
        pDoor->m_SetWidth(c.nWidth);
        // The drawn width is checked before the layout, while the door still holds the damaged
        // value. m_LayOutInWall is the step after which m_GetWidth() reports the corrected width.
        EXPECT_EQ(pDoor->m_GetDrawWidth(), c.nDrawn) << c.nWidth;
        EXPECT_EQ(pDoor->m_UpdateExtents(), c.nDrawn);
        pDoor->m_LayOutInWall();
        EXPECT_EQ(pDoor->m_GetWidth(), c.nDrawn);
    }
}

TEST_F(DoorOnWall, OpeningsOfSingleAndDoubleDoors)
{
    // A framed single door 762 wide at 3000 in a 100 wall: its leaf and a
    // 100 frame either side.
    std::unique_ptr<CRoomItemDoor> pSingle = MakeDoor(0, &m_wall);
    // With the frame the opening is 762 + 2 x 100 = 962 wide, so it starts at 3000 - 481 = 2519.
    pSingle->m_SetWallPos(3000);
    pSingle->m_SetWidth(762);
    EXPECT_EQ(pSingle->m_GetOpeningStart(), 2519);
    EXPECT_EQ(pSingle->m_GetOpeningEnd() - pSingle->m_GetOpeningStart(), 962);
    EXPECT_EQ(pSingle->m_GetOpeningArea(), int64_t(962) * 1981);
    // Without a frame, a quarter of the 100 depth is still kept free on either side: 762 + 2 x 25
    // = 812, starting at 3000 - 406 = 2594.
    pSingle->m_SetShowFrame(0);
    EXPECT_EQ(pSingle->m_GetOpeningStart(), 2594);
    EXPECT_EQ(pSingle->m_GetOpeningEnd() - pSingle->m_GetOpeningStart(), 812);

    // A double door 1200 wide: its position is the middle of the first leaf.
    std::unique_ptr<CRoomItemDoor> pDouble = MakeDoor(1, &m_wall);
    // The leaves are 600 each, so the door reaches 300 before its position and 900 after it, 1200
    // together. With a 100 frame at both ends the opening runs from 3000 - 300 - 100 = 2600 to
    // 4000.
    pDouble->m_SetWallPos(3000);
    pDouble->m_SetWidth(1200);
    EXPECT_EQ(pDouble->m_UpdateExtents(), 1200);
    EXPECT_EQ(pDouble->m_GetExtentBefore(), 300);
    EXPECT_EQ(pDouble->m_GetExtentAfter(), 900);
    EXPECT_EQ(pDouble->m_GetOpeningStart(), 2600);
    EXPECT_EQ(pDouble->m_GetOpeningEnd() - pDouble->m_GetOpeningStart(), 1400);
}

TEST_F(DoorOnWall, WidthsThatFitACupboard)
{
    // The door width that fits a span once the allowance is kept free at both ends, or 0 when none
    // fits.
    struct Case {
        int nKind;
        int32_t nSpan, nThickness, nAllowance, nWidth;
    };
    // Sliding, folding and patio doors take what is left of the span: 900 - 2 x 70 = 760 and 1000
    // - 2 x 160 = 680. For kinds 4 and 5 a remainder of 600 is kept, but 700 - 140 = 560 gives 0.
    // Single and double doors come out smaller than the remainder: from the same 680 a single door
    // gets 400 and a double door 0. Where the allowances exceed the span, as with 100 - 320, the
    // answer is 0 and not a negative width.
    const Case cases[] = {
        {0, 1000, 100, 100, 600}, {1, 1000, 100, 100, 500}, {0, 1000, 100, 160, 400}, {1, 1000, 100, 160, 0},
        {0, 130, 100, 70, 0},     {0, 700, 100, 70, 250},   {1, 2000, 100, 70, 1200}, {4, 700, 100, 70, 0},
        {4, 900, 100, 70, 760},   {5, 740, 100, 70, 600},   {2, 1000, 100, 160, 680}, {6, 100, 100, 160, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRoomItemDoor> pDoor = MakeDoor(c.nKind, &m_wall);
        EXPECT_EQ(pDoor->m_GetInnerWidth(c.nSpan, c.nThickness, c.nAllowance), c.nWidth)
            << c.nKind << " " << c.nSpan << " " << c.nAllowance;
    }
}

TEST_F(DoorOnWall, CupboardDoorsArePlacedWithoutFrame)
{
    std::unique_ptr<CRoomItemDoor> pSingle = MakeDoor(0, &m_wall);
    // m_PlaceAt takes the middle of the whole door and its width. It also turns the frame off and
    // sets the swing side, so a caller who wants other values must set them afterwards.
    pSingle->m_PlaceAt(1000, 400);
    EXPECT_EQ(pSingle->m_GetWallPos(), 1000);
    EXPECT_EQ(pSingle->m_GetWidth(), 400);
    EXPECT_EQ(pSingle->m_GetShowFrame(), 0);
    EXPECT_EQ(pSingle->m_GetSwingSide(), 1);
    EXPECT_EQ(pSingle->m_GetHinge(), 1);

    std::unique_ptr<CRoomItemDoor> pDouble = MakeDoor(1, &m_wall);
    // A double door's position is the middle of its first leaf, a quarter of the width before the
    // door's middle: 1000 - 800 / 4 = 800. Centring uses the same shift, 2500 - 1200 / 4 = 2200,
    // while a single door stands at the wall's middle itself.
    pDouble->m_PlaceAt(1000, 800);
    EXPECT_EQ(pDouble->m_GetWallPos(), 800);
    EXPECT_EQ(pDouble->m_GetHinge(), 0);
    pDouble->m_CentreOnWall(1200);
    EXPECT_EQ(pDouble->m_GetWallPos(), 2500 - 300);
    EXPECT_EQ(pDouble->m_GetWidth(), 1200);
    pSingle->m_CentreOnWall(600);
    EXPECT_EQ(pSingle->m_GetWallPos(), 2500);
}

// ---- the phrase of room descriptions ----

TEST_F(DoorBetweenRooms, ToPhraseNamesTheRoomBehindTheDoor)
{
    // The door stands in the lounge and links to the hall. Without a room given, the phrase " to
    // Hall" is added, but a plain "door*p*" is emptied when linked. With a room, the mode picks
    // the side that keeps the text: mode 0 keeps it for the linked room, ending in " to:", and
    // mode 1 keeps it for the door's own room, naming the hall. The other side gets an empty text.
    struct Case {
        const wchar_t* pszText;
        bool bLinked;
        // 0 no room, 1 the lounge, 2 the hall
        int nRoom;
        // It decides the result just when a room is passed; the cases without a room here use 0.
        int32_t nMode;
        const wchar_t* pszResult;
    };
    // Three inputs pass through untouched: a text of an unlinked door, an empty text, and one that
    // already says where it leads, as "door to garden" does.
    const Case cases[] = {
        {L"door*p*", true, 0, 0, L""},
        {L"double door*p*", true, 0, 0, L"double door*p* to Hall"},
        {L"double door*p*", false, 0, 0, L"double door*p*"},
        {L"door*p*", false, 0, 0, L"door*p*"},
        {L"glazed door", true, 2, 0, L"glazed door to:"},
        {L"glazed door", true, 1, 0, L""},
        {L"glazed door", true, 1, 1, L"glazed door to Hall"},
        {L"glazed door", true, 2, 1, L""},
        {L"door to garden", true, 0, 0, L"door to garden"},
        {L"", true, 0, 0, L""},
    };
    CRoom* const rooms[] = {nullptr, m_pLounge, m_pHall};
    for (const Case& c : cases) {
        m_pDoor->m_SetLinkedRoomId(c.bLinked ? m_pHall->m_GetId() : -1);
        // m_ApplyText rewrites the string it is given, so each case starts from a new copy.
        CString text(c.pszText);
        m_pDoor->m_ApplyText(text, rooms[c.nRoom], c.nMode);
        EXPECT_EQ(text, CString(c.pszResult)) << c.pszText << " " << c.nRoom << " " << c.nMode;
    }
}

TEST_F(DoorBetweenRooms, LinkedRoomIsFoundByIdOnTheFloor)
{
    // The door stores an id, not a pointer, and the lookup may find nothing. An id that no room
    // has gives null, and the text then stays as it was instead of getting a " to " with no name.
    m_pDoor->m_SetLinkedRoomId(m_pHall->m_GetId());
    EXPECT_EQ(m_pDoor->m_GetLinkedRoom(), m_pHall);
    m_pDoor->m_SetLinkedRoomId(m_pHall->m_GetId() + 1000);
    EXPECT_EQ(m_pDoor->m_GetLinkedRoom(), nullptr);
    CString text(L"double door*p*");
    m_pDoor->m_ApplyText(text, nullptr, 0);
    EXPECT_EQ(text, CString(L"double door*p*"));
}

TEST_F(DoorBetweenRooms, OpeningsCountAgainstARoomOfABuildingPart)
{
    // Walls find their neighbours once both rooms have sections.
    Quorin::RoomCalculator calculator;
    // The rooms are calculated in turn, so in the first pass the lounge is done before the hall
    // has any sections to be found by.
    for (int nPass = 0; nPass < 2; ++nPass)
        for (CRoom* pRoom : {m_pLounge, m_pHall})
            calculator.m_UpdateWalls(pRoom, &m_plan, &m_plan.m_Mapping, false);
    m_pDoor->m_SetWallPos(2000);
    // Asserted first because the neighbour is looked up at the door's position on the wall. Were
    // the rooms not joined at 2000, the counts below would be 0 for the wrong reason.
    ASSERT_EQ(m_pLounge->m_GetWall(2)->m_GetAdjoiningRoomAt(2000), m_pHall);
    EXPECT_EQ(m_pDoor->m_GetAdjoiningOpenings(), 1);
    m_pDoor->m_SetEPCOpenings(3);
    EXPECT_EQ(m_pDoor->m_GetAdjoiningOpenings(), 3);
    // Building part 4 is "n/a": such a room counts no openings.
    m_pHall->m_SetBuildingPart(4);
    EXPECT_EQ(m_pDoor->m_GetAdjoiningOpenings(), 0);
    // A door in an outside wall adjoins no room.
    std::unique_ptr<CRoomItemDoor> pOutside = MakeDoor(0, m_pLounge->m_GetWall(0), m_pLounge);
    pOutside->m_SetWallPos(2000);
    EXPECT_EQ(pOutside->m_GetAdjoiningOpenings(), 0);
}

// ---- energy survey ----

namespace {

// A wall whose heat-loss section has the type, or none for -1.
class HeatLossWall : public TestWall {
public:
    // Any negative type means a wall without a section. The section object is built regardless,
    // but m_GetHeatLossSection then gives null in its place. The wall owns the section, so it must
    // outlive the doors that ask for it.
    explicit HeatLossWall(int32_t nType)
        : TestWall(CMPoint(0, 0), CMVector(5000, 0))
        , m_section(nullptr, 0, 0, nType)
        , m_bHasSection(nType >= 0)
    {
    }
    CHeatLossSection* m_GetHeatLossSection(CZORMapping*) override { return m_bHasSection ? &m_section : nullptr; }

private:
    CHeatLossSection m_section;
    bool m_bHasSection;
};

// Starts from empty totals on every call, because the door adds to what is already there. Counts
// of two doors or two states would otherwise run together.
EPCTotals CountsOf(CRoomItemDoor& door)
{
    EPCTotals totals;
    door.m_AddEPCOpeningCounts(nullptr, totals);
    return totals;
}

} // namespace

TEST_F(DoorOnWall, EnergyCountsByGlazingDraughtProofingAndInsulation)
{
    std::unique_ptr<CRoomItemDoor> pSingle = MakeDoor(0, &m_wall);
    // An untouched single door: glazing 0 is a real category and counts, and a draught proofing
    // that was not set goes to the ignored figure.
    EPCTotals totals = CountsOf(*pSingle);
    EXPECT_EQ(totals.m_GetDoors(0), 1);
    EXPECT_EQ(totals.m_GetHasDoors(), 1);
    EXPECT_EQ(totals.m_GetDoorDraftProofingIgnored(), 1);
    EXPECT_EQ(totals.m_GetWindowDraftProofingIgnored(), 0);
    EXPECT_EQ(totals.m_GetOpenings(), 1);
    EXPECT_EQ(totals.m_GetInsulatedDoors(), 0);

    // Glazing 6 counts in no glazing figure.
    pSingle->m_SetGlazing(6);
    pSingle->m_SetDraftProofing(3);
    pSingle->m_SetInsulated(true);
    // The totals take the number of openings set on the door, not one per door. A draught proofing
    // of 3 counts as proofed, and the 2 given to the patio door below as not proofed.
    pSingle->m_SetEPCOpenings(2);
    totals = CountsOf(*pSingle);
    for (int g = 0; g < EPCTotals::kDoorGlazings; ++g)
        EXPECT_EQ(totals.m_GetDoors(g), 0) << g;
    EXPECT_EQ(totals.m_GetHasDoors(), 0);
    EXPECT_EQ(totals.m_GetDoorDraftProofed(), 1);
    EXPECT_EQ(totals.m_GetInsulatedDoors(), 1);
    EXPECT_EQ(totals.m_GetOpenings(), 2);

    // A patio door counts its draught proofing with the windows.
    std::unique_ptr<CRoomItemDoor> pPatio = MakeDoor(2, &m_wall);
    pPatio->m_SetGlazing(3);
    pPatio->m_SetDraftProofing(2);
    EXPECT_EQ(pPatio->m_GetDraftProofing(), 2);
    // The single door was given 3 and its totals show it as proofed, yet this getter answers 0 for
    // it. For the patio door the getter returns the value that was set.
    EXPECT_EQ(pSingle->m_GetDraftProofing(), 0);
    totals = CountsOf(*pPatio);
    EXPECT_EQ(totals.m_GetDoors(3), 1);
    EXPECT_EQ(totals.m_GetDoorNotDraftProofed(), 0);
    EXPECT_EQ(totals.m_GetWindowNotDraftProofed(), 1);
    EXPECT_EQ(totals.m_GetOpenings(), 0);
}

TEST(PatioDoorGlazing, GlazedDoorsInHeatLossWallsCountAsTwoWindows)
{
    // A patio door counts as two windows or none. nCategory is -1 where nothing is to be counted.
    struct Case {
        int32_t nSectionType;
        int32_t nGlazing;
        int nCategory;
        int32_t nWindows;
    };
    // Glazings 2, 3 and 5 land in the category one below: 1, 2 and 4. Glazings 1, 4 and 7 count
    // nothing. The section matters as well: types 0 and 2 let glazing 3 count, while type 6 or no
    // section at all keeps it out.
    const Case cases[] = {
        {0, 5, 4, 2},  {0, 2, 1, 2},  {0, 3, 2, 2},  {2, 3, 2, 2}, {0, 4, -1, 0},
        {0, 1, -1, 0}, {0, 7, -1, 0}, {6, 3, -1, 0}, {-1, 3, -1, 0},
    };
    for (const Case& c : cases) {
        HeatLossWall wall(c.nSectionType);
        std::unique_ptr<CRoomItemDoor> pPatio = MakeDoor(2, &wall);
        pPatio->m_SetGlazing(c.nGlazing);
        const std::pair<int32_t, int32_t> count = pPatio->m_GetGlazingCount()->m_GetGlazingCount(*pPatio, nullptr);
        // The counter reports "no category" as 5 together with 0 windows, so callers must not take
        // the first value for a category without looking at it.
        EXPECT_EQ(count.first, c.nCategory < 0 ? 5 : c.nCategory) << c.nSectionType << "/" << c.nGlazing;
        EXPECT_EQ(count.second, c.nWindows) << c.nSectionType << "/" << c.nGlazing;
        EPCTotals totals = CountsOf(*pPatio);
        // For the uncounted cases nCategory is -1, which no k equals, so the whole row of
        // categories must stay 0.
        for (int k = 0; k < EPCTotals::kWindowCategories; ++k)
            EXPECT_EQ(totals.m_GetWindows(k), k == c.nCategory ? c.nWindows : 0);
    }
}

namespace {

// A 4 m by 3 m room, calculated, with its floor's heat-loss perimeter built.
CRoom* AddRoomOnPerimeter(testplan::TestPlan& plan, CFloor* pFloor)
{
    CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000),
                                                         CMPoint(0, 3000)});
    // The walls must be calculated before the perimeter is rebuilt, since the perimeter walls
    // refer back to the room walls.
    for (int nPass = 0; nPass < 2; ++nPass)
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
    pFloor->m_RebuildPerimeter(&plan.m_Mapping, 1);
    return pRoom;
}

} // namespace

TEST(DoorInAlternativeWall, InWallDrawingShowsTheOpeningSize)
{
    // A room whose first wall is alternative from 2000 on.
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = AddRoomOnPerimeter(plan, pFloor);
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
    ASSERT_NE(pPerimeter, nullptr);
    CPerimeterWall_Edit* pAlternative = nullptr;
    // The perimeter wall is found through the room wall it refers to, so the test doesn't depend
    // on where the perimeter starts or which way round it runs.
    for (int i = 0; i < pPerimeter->m_GetWallCount(); ++i) {
        if (pPerimeter->m_GetWall(i)->m_GetFirstRoomWall() == pRoom->m_GetWall(0))
            pAlternative = pPerimeter->m_GetWall(i)->m_GetEditWall();
    }
    ASSERT_NE(pAlternative, nullptr);
    // Splitting section 0 of the 4000 wall gives two halves meeting at 2000. Index 1 exists only
    // after the split, so the type can't be set earlier.
    pAlternative->m_SplitSection(0);
    pAlternative->m_GetHeatLossSection(1)->m_SetType(HLT_ALTERNATIVE);

    struct Case {
        int32_t nPos;
        int32_t nSwing;
        int32_t nHeight;
        bool bLabel;
    };
    // The size label needs two things: a position in the alternative stretch, which 3000 is and
    // 1000 is not, and a known height, which -1 is not.
    const Case cases[] = {{3000, 0, 1981, true}, {3000, 1, 1981, true}, {1000, 0, 1981, false}, {3000, 0, -1, false}};
    for (const Case& c : cases) {
        std::unique_ptr<CRoomItemDoor> pMade = MakeDoor(0, pRoom->m_GetWall(0), pRoom);
        pMade->m_SetWallPos(c.nPos);
        pMade->m_SetWidth(800);
        pMade->m_SetSwingSide(c.nSwing);
        pMade->m_SetHeight(c.nHeight);
        // The plain pointer is taken first because pMade is empty after the release. The room owns
        // the door from then on and the test goes on using it through pDoor.
        CRoomItemDoor* pDoor = pMade.get();
        pRoom->m_AppendItem(std::unique_ptr<CRoomItem>(pMade.release()));
        CMetaDraw list;
        pDoor->m_DrawInWall(&plan.m_Mapping, &list);
        const CString dump = list.m_Dump();
        EXPECT_EQ(dump.Find(CString(L"text:")) >= 0, c.bLabel) << c.nPos << " " << c.nHeight;
        if (!c.bLabel)
            continue;
        // The framed opening of 1000 by the door's height, beside a leader
        // from inside the room.
        const CMetaItemText* pText = dynamic_cast<const CMetaItemText*>(list.m_GetItem(list.m_GetCount() - 1));
        ASSERT_NE(pText, nullptr);
        // The width is that of the opening, 800 + 2 x 100 = 1000, not of the leaf; the height of
        // 1981 is shown to two decimals.
        EXPECT_EQ(pText->m_strText, CString(L"1.00m x 1.98m"));
        // Either way the label stands beyond the 200 outside wall, away from
        // the swing: the swing side's flip takes (150, 700) across the wall.
        EXPECT_EQ(pText->m_ptPosition, CMPoint(150, c.nSwing == 0 ? -700 : -900));
        EXPECT_EQ(pText->m_nAlignment, 0x40);
        // The leader is drawn just before the text, so both are found by counting back from the
        // end of the list, whatever the door itself drew before them.
        const CMetaItemLine* pLeader = dynamic_cast<const CMetaItemLine*>(list.m_GetItem(list.m_GetCount() - 2));
        ASSERT_NE(pLeader, nullptr);
        if (c.nSwing == 0) {
            // From inside the room toward the label, stopping short of it.
            EXPECT_EQ(pLeader->m_ptStart, CMPoint(0, 200));
            EXPECT_GT(pLeader->m_ptEnd.y, -700);
            EXPECT_LT(pLeader->m_ptEnd.y, -600);
        }
    }
}

TEST(GlazingCounts, TheStoredGlazedTypeKeepsAWindowOutEvenWhereItCountsAsHeatLoss)
{
    // A room of the main house (building part 0), where a stretch stored as
    // glazed counts as heat loss. Its first wall's section is stored glazed;
    // its second wall is plain heat loss.
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = AddRoomOnPerimeter(plan, pFloor);
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
    ASSERT_NE(pPerimeter, nullptr);
    CHeatLossSection* pGlazed = nullptr;
    // Index 0 is the wall's whole length here, as it has not been split, so the window placed at
    // 2000 is sure to stand in the glazed section.
    for (int i = 0; i < pPerimeter->m_GetWallCount(); ++i)
        if (pPerimeter->m_GetWall(i)->m_GetFirstRoomWall() == pRoom->m_GetWall(0))
            pGlazed = pPerimeter->m_GetWall(i)->m_GetHeatLossSection(0);
    ASSERT_NE(pGlazed, nullptr);
    pGlazed->m_SetType(HLT_GLAZED);
    // This is the condition that gives the test its point: the type asked for here is heat loss,
    // although the stored one is glazed. If the two agreed, a window left out would show nothing
    // about which of them is consulted.
    ASSERT_EQ(pGlazed->m_GetHeatLossType(false), HLT_HEATLOSS) << "it counts as heat loss in part 0";

    std::unique_ptr<CRoomItem> pWindow = Quorin::FindEditorItemClass(ItemClass::WindowNormal)
                                             ->m_pMake(pRoom->m_GetWall(0), pRoom, {});
    // Glazing and position are set before the item is moved into the room, since pWindow is empty
    // afterwards.
    pWindow->m_GetWindow()->m_SetGlazing(2);
    pWindow->m_SetWallPos(2000);
    pRoom->m_AppendItem(std::move(pWindow));
    std::unique_ptr<CRoomItemDoor> pPatio = MakeDoor(2, pRoom->m_GetWall(1), pRoom);
    // Glazing 5 falls into category 4, as in the patio cases above, and the door gives two windows
    // there. It shows that the totals do reach the room's items, so the absent window is not just
    // a floor that was never counted.
    pPatio->m_SetGlazing(5);
    pPatio->m_SetWallPos(1500);
    pRoom->m_AppendItem(std::unique_ptr<CRoomItem>(pPatio.release()));

    EPCTotals totals;
    pFloor->m_FillTotals(&plan.m_Mapping, totals);
    // Only the patio door counts: two secondary-glazed windows.
    for (int k = 0; k < EPCTotals::kWindowCategories; ++k)
        EXPECT_EQ(totals.m_GetWindows(k), k == 4 ? 2 : 0) << k;
}

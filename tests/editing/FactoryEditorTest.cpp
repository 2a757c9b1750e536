// The editing build's factory and the wall item creators behind it: which
// kinds each wall carries, the parts each item is made with, the kinds the
// factory routes itself (splitters, action items, the external room), and
// the walls, rooms, labels and titles it makes.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "editing/ActionItemEditors.h"
#include "editing/EditorWallItemCreator.h"
#include "editing/FactoryEditor.h"
#include "editing/FittingEditors.h"
#include "editing/RoomItemDoorEditor.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemHyperEditor.h"
#include "editing/RoomItemStairsEditor.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "editing/RoomItemWindowEditors.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemSimple.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "items/RoomItemWindow.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "survey/ItemDescription.h"

#include <gtest/gtest.h>

#include <memory>

using testsupport::AppFixture;

namespace {

// The default plan's room with an extra wall of its own, made by the
// factory under test.
class EditorFactory : public AppFixture {
protected:
    // The order matters: the base fixture and the instance come first, then the document, then its
    // default room, since m_pRoom is read from the current floor's room list and the extra wall is
    // made for that room.
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_pRoom = m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front();
        // The factory returns a plain pointer, which the fixture takes over. Nothing here adds the
        // wall to the room, so it has to be released in TearDown. Its ends below make it 1000
        // long, parallel to the x axis.
        m_pExtra.reset(m_Factory.m_CreateExtraWall(m_pRoom));
        m_pExtra->m_SetStart(CMPoint(-1500, -500));
        m_pExtra->m_SetEnd(CMPoint(-500, -500));
    }
    // The extra wall was made for m_pRoom, so it is released before the base fixture takes down
    // its own state.
    void TearDown() override
    {
        m_pExtra.reset();
        AppFixture::TearDown();
    }
    CWall* m_Chain() { return m_pRoom->m_GetWall(0); }
    // The kind made on the wall from a point along it.
    std::unique_ptr<CRoomItem> m_Make(CWall* pWall, int nKind, int nSubType = 0, const wchar_t* pszName = L"")
    {
        // The midpoint lies on the wall itself, (-1000, -500) for the extra wall. Passing a point
        // matters for the splitter, which is not made without one; the other kinds go the same way
        // so that one helper serves them all.
        const CMPoint pt = pWall->m_GetLine().m_GetMidPoint();
        return m_Factory.m_CreateItem(nKind, nSubType, CString(pszName), pWall, pt);
    }

    // Declared before m_pExtra, so the factory also outlives the wall it made if the fixture is
    // destroyed without TearDown.
    FactoryEditor m_Factory;
    CRoom* m_pRoom = nullptr;
    std::unique_ptr<CExtraWall> m_pExtra;
};

// The cast accepts an editor derived from the one asked for, and an item without an editor gives
// false. A true result therefore does not prove the exact class; tests that must tell two editors
// apart also check that the other one is absent.
template<typename Editor>
bool HasEditor(CRoomItem* pItem)
{
    return dynamic_cast<Editor*>(Quorin::EditorOf(pItem)) != nullptr;
}

} // namespace

// Three lists of kinds are tried: those refused by the extra wall but made on a chain wall, those
// made on both, and those not made even on a chain wall. A kind that moves between walls has to
// move between these lists too.
TEST_F(EditorFactory, ExtraWallsCarryNoStairsCupboardsWorktopsSplittersOrActionItems)
{
    // Kind 25 is the splitter, 27, 39 and 40 the palette's actions.
    for (const int nKind : {3, 4, 15, 25, 27, 28, 32, 37, 38, 39, 40}) {
        EXPECT_EQ(m_Make(m_pExtra.get(), nKind), nullptr) << nKind;
        // Making the same kind on the chain wall shows that the null above comes from the wall and
        // not from a kind the factory does not know.
        std::unique_ptr<CRoomItem> pOnChain = m_Make(m_Chain(), nKind);
        ASSERT_NE(pOnChain, nullptr) << nKind;
        EXPECT_EQ(pOnChain->m_GetItemKind(), nKind);
    }
    for (const int nKind : {0, 1, 2, 6, 7, 9, 10, 11, 12, 13, 14, 17, 18, 31}) {
        std::unique_ptr<CRoomItem> pOnExtra = m_Make(m_pExtra.get(), nKind);
        ASSERT_NE(pOnExtra, nullptr) << nKind;
        EXPECT_EQ(pOnExtra->m_GetItemKind(), nKind);
        EXPECT_EQ(pOnExtra->m_GetWall(), m_pExtra.get());
        EXPECT_NE(Quorin::EditorOf(pOnExtra.get()), nullptr) << nKind;
        EXPECT_NE(m_Make(m_Chain(), nKind), nullptr) << nKind;
    }
    // Kinds without an item, and door sub-types beyond the seven doors.
    for (const int nKind : {5, 8, 16, 19, 23, 26, 29, 30, 33, 36, 41, -1})
        EXPECT_EQ(m_Make(m_Chain(), nKind), nullptr) << nKind;
    // Sub-types count from 0, so the seven doors are 0 to 6 and 7 is the first one refused.
    EXPECT_EQ(m_Make(m_Chain(), ItemKind::kDoor, 7), nullptr);
}

TEST_F(EditorFactory, ACupboardRoomsOwnWallsTakeNoDoorButItsExtraWallDoes)
{
    // Both walls were made for this room, so the flag applies to each of them. The different
    // answers below come from the kind of wall, not from the room.
    m_pRoom->m_SetCupboard(1);
    // The refusal belongs to this route. Asking for a door through m_CreateDoorOfKind with the
    // same wall and its creator still gives one, as the last check shows.
    EXPECT_EQ(m_Make(m_Chain(), ItemKind::kDoor), nullptr);
    std::unique_ptr<CRoomItem> pDoor = m_Make(m_pExtra.get(), ItemKind::kDoor);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_TRUE(HasEditor<Quorin::RoomItemDoorEditor>(pDoor.get()));
    // A cupboard measures its doors without asking the wall.
    EXPECT_NE(m_Factory.m_CreateDoorOfKind(m_Chain()->m_GetItemCreator(), m_Chain(), 1), nullptr);
}

// Sub-types 0 and 5 both give the normal window with the same phrase; 1 to 4 each have a phrase of
// their own.
TEST_F(EditorFactory, WindowSubTypesPickTheWindowAndItsPhrase)
{
    const struct {
        int nSubType;
        bool bNormal;
        const wchar_t* pszPhrase;
    } cases[] = {
        {0, true, L"window*p*"},        {5, true, L"window*p*"},       {1, false, L"box window*p*"},
        {2, false, L"bay window*p*"},   {3, false, L"bow window*p*"},  {4, false, L"skylight*p*"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CRoomItem> pWindow = m_Make(m_Chain(), ItemKind::kWindow, c.nSubType);
        ASSERT_NE(pWindow, nullptr) << c.nSubType;
        // Comparing with bNormal checks both ways: 0 and 5 must be the normal window, and 1 to 4
        // must not be.
        EXPECT_EQ(dynamic_cast<CRoomItemWindowNormal*>(pWindow.get()) != nullptr, c.bNormal) << c.nSubType;
        ASSERT_NE(pWindow->m_GetDescription(), nullptr);
        // The phrase is looked up by the sub-type the item stored, not by c.nSubType, so a
        // sub-type lost on the way to the item would show up here as well.
        EXPECT_EQ(pWindow->m_GetDescription()->m_GetSubTypeName(pWindow->m_GetSubType()), CString(c.pszPhrase))
            << c.nSubType;
    }
    std::unique_ptr<CRoomItem> pBox = m_Make(m_Chain(), ItemKind::kWindow, 1);
    // The loop only proves that sub-type 1 is not a normal window; this pins down its class and
    // its editor.
    EXPECT_NE(dynamic_cast<CRoomItemWindowSquareBay*>(pBox.get()), nullptr);
    EXPECT_TRUE(HasEditor<Quorin::RoomItemWindowSquareBayEditor>(pBox.get()));
}

TEST_F(EditorFactory, OnlyTheWholeNameSinkButlerGivesTheButlerSinksEditor)
{
    // The item is a temporary that lives until the end of the whole expression, so the pointer
    // from get() is still valid inside HasEditor.
    EXPECT_TRUE(HasEditor<Quorin::RoomItemSinkButlerEditor>(m_Make(m_Chain(), 13, 0, L"sink_butler").get()));
    // Each name misses in a different way: a capital letter, one letter short, one letter too
    // many, empty, and another name with the same beginning. A comparison that ignores case or
    // looks at a prefix would fail here.
    for (const wchar_t* pszName : {L"Sink_butler", L"sink_butle", L"sink_butlers", L"", L"sink_double"}) {
        std::unique_ptr<CRoomItem> pSink = m_Make(m_Chain(), 13, 0, pszName);
        EXPECT_FALSE(HasEditor<Quorin::RoomItemSinkButlerEditor>(pSink.get())) << pszName;
        EXPECT_TRUE(HasEditor<Quorin::RoomItemSinkEditor>(pSink.get()));
    }
}

TEST_F(EditorFactory, FlagsReachTheItemsAsTheirKindsTake)
{
    // A basin of sub-type 1 is made with true; every stairs kind is built
    // with the flag's negation: sub-type 0 (up) with false.
    const struct {
        // The last column is what the finished item reports, which is a flag and not the number
        // passed in. Sub-type 2 shows the difference: a basin (10) turns it into 0, as just 1
        // counts as true, while stairs (3) turn it into 1, as anything but 0 does.
        int nKind;
        int nSubType;
        int nMade;
    } cases[] = {
        {10, 1, 1}, {10, 0, 0}, {10, 2, 0}, {3, 0, 0}, {3, 1, 1}, {3, 2, 1}, {37, 0, 0}, {37, 1, 1}, {38, 0, 0}, {38, 1, 1},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CRoomItem> pItem = m_Make(m_Chain(), c.nKind, c.nSubType);
        ASSERT_NE(pItem, nullptr) << c.nKind;
        EXPECT_EQ(pItem->m_GetSubType(), c.nMade) << c.nKind << "/" << c.nSubType;
    }
    // Curved stairs carry no description and draw with the plain builder;
    // the other stairs are described as stairs.
    EXPECT_EQ(m_Make(m_Chain(), 38)->m_GetDescription(), nullptr);
    for (const int nKind : {3, 37}) {
        std::unique_ptr<CRoomItem> pStairs = m_Make(m_Chain(), nKind);
        // A stop rather than a plain expectation, because the next line reads through the pointer.
        ASSERT_NE(pStairs->m_GetDescription(), nullptr);
        EXPECT_EQ(pStairs->m_GetDescription()->m_GetSubTypeName(0), CString(L"stairs"));
        EXPECT_TRUE(HasEditor<Quorin::RoomItemStairsEditor>(pStairs.get()));
    }
}

TEST_F(EditorFactory, ASplitterIsMadeOnlyFromAPointOnAChainWall)
{
    // This call carries no point, and a splitter has no position without one, so the result is
    // null even on a chain wall.
    EXPECT_EQ(m_Factory.m_CreateItemOfKind(ItemKind::kSplitter, 0, CString(), m_Chain()), nullptr);
    // The point is 700 along the wall and 300 off it. Dropped back at a right angle it lands at
    // 700 again, so the distance from the wall must not affect the position.
    const CMPoint pt = m_Chain()->m_GetPointAt(700) + m_Chain()->m_GetNormal(-300);
    std::unique_ptr<CRoomItem> pSplitter = m_Factory.m_CreateItem(ItemKind::kSplitter, 0, CString(), m_Chain(), pt);
    ASSERT_NE(dynamic_cast<CRoomItemSplitter*>(pSplitter.get()), nullptr);
    EXPECT_EQ(pSplitter->m_GetWallPos(), 700) << "at the foot of the point";
    EXPECT_TRUE(HasEditor<Quorin::RoomItemSplitterEditor>(pSplitter.get()));
    // The same point on the extra wall gives null, so a point alone is not enough.
    EXPECT_EQ(m_Factory.m_CreateItem(ItemKind::kSplitter, 0, CString(), m_pExtra.get(), pt), nullptr);

    // The palette's actions come with their editors and no description.
    std::unique_ptr<CRoomItem> pDiag = m_Factory.m_CreateItemOfKind(ItemKind::kAddDiag, 0, CString(), m_Chain());
    EXPECT_TRUE(HasEditor<Quorin::RoomItemAddDiagEditor>(pDiag.get()));
    EXPECT_EQ(pDiag->m_GetDescription(), nullptr);
    EXPECT_TRUE(HasEditor<Quorin::RoomItemAddTitleEditor>(
        m_Factory.m_CreateItemOfKind(ItemKind::kAddTitle, 0, CString(), m_Chain()).get()));
    EXPECT_TRUE(HasEditor<Quorin::RoomItemAddCurveEditor>(
        m_Factory.m_CreateItemOfKind(ItemKind::kAddCurve, 0, CString(), m_Chain()).get()));
}

TEST_F(EditorFactory, TheExternalRoomsMarkerIsTheFactorysOwnAndKeepsTheWallItWasMadeOn)
{
    // Made from the room alone, without a wall. The call further down goes through the general
    // route instead and hands in a wall, which the marker must then keep.
    std::unique_ptr<CRoomItem> pMarker = m_Factory.m_CreateExternalRoom(m_pRoom);
    ASSERT_NE(dynamic_cast<CRoomItemExternalRoom*>(pMarker.get()), nullptr);
    EXPECT_TRUE(HasEditor<Quorin::RoomItemExternalRoomEditor>(pMarker.get()));
    EXPECT_NE(pMarker->m_GetDescription(), nullptr);
    // No wall's creator makes it.
    EXPECT_EQ(m_Factory.m_CreateItemOfKind(ItemKind::kExternalRoom, 0, CString(), m_Chain()), nullptr);
    std::unique_ptr<CRoomItem> pPlaced = m_Factory.m_CreateRoomItemOrExternal(ItemKind::kExternalRoom, 0, CString(),
                                                                              m_pRoom, m_Chain(), CMPoint());
    ASSERT_NE(pPlaced, nullptr);
    EXPECT_EQ(pPlaced->m_GetWall(), m_Chain());
}

TEST_F(EditorFactory, WallsRoomsLabelsAndTitlesComeWithTheirEditingParts)
{
    // Walls and the size labels' holder come back as plain pointers that the caller must own,
    // while the title, the hyper item and the calculator already arrive in owning pointers.
    std::unique_ptr<CNormalWall> pNormal(m_Factory.m_CreateNormalWall(m_pRoom));
    EXPECT_NE(dynamic_cast<Quorin::WallNormalEditor*>(pNormal->m_GetExtender()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::EditorNormalWallItemCreator*>(pNormal->m_GetItemCreator()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::WallExtraEditor*>(m_pExtra->m_GetExtender()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::EditorExtraWallItemCreator*>(m_pExtra->m_GetItemCreator()), nullptr);

    // Both size labels, each its own with the size label's editor.
    std::unique_ptr<Quorin::Measures> pMeasures(m_Factory.m_CreateItemSize());
    CRoomItemSize* pFirst = pMeasures->m_GetFirstSizeItem();
    CRoomItemSize* pSecond = pMeasures->m_GetSecondSizeItem();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // Both labels were checked for null first; otherwise one missing label would pass as being
    // different from the other.
    EXPECT_NE(pFirst, pSecond);
    for (CRoomItemSize* pLabel : {pFirst, pSecond}) {
        EXPECT_TRUE(HasEditor<Quorin::RoomItemSizeEditor>(pLabel));
        EXPECT_EQ(pLabel->m_GetSubType(), 0);
        EXPECT_NE(pLabel->m_GetDescription(), nullptr);
    }

    std::unique_ptr<CRoomItemTitleRoom> pTitle = m_Factory.m_CreateTitleRoom(m_pRoom->m_GetFirstNamedArea());
    EXPECT_TRUE(HasEditor<Quorin::RoomItemTitleRoomEditor>(pTitle.get()));
    std::unique_ptr<CRoomItemHyper> pHyper = m_Factory.m_CreateHyperRoom(m_pRoom, 1);
    EXPECT_TRUE(HasEditor<Quorin::RoomItemHyperRoomEditor>(pHyper.get()));
    EXPECT_EQ(pHyper->m_GetSubType(), 1);
    EXPECT_NE(dynamic_cast<Quorin::RoomCalculatorEditor*>(m_Factory.m_CreateRoomCalculator().get()), nullptr);
}

TEST_F(EditorFactory, ANewRoomTakesThePaletteColourAfterTheFloorsRooms)
{
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    // Tops the floor up to three rooms, counting the default one that SetUp added.
    while (pFloor->m_GetRoomCount() < 3)
        pFloor->m_AddNewRoom();
    // The loop also ends at once on a floor with more than three rooms, which would make the index
    // 3 below wrong.
    ASSERT_EQ(pFloor->m_GetRoomCount(), 3);
    std::unique_ptr<CRoom> pRoom = m_Factory.m_CreateHyperRoomShape(pFloor, &pFloor->m_GetRooms());
    ASSERT_NE(pRoom, nullptr);
    // The floor's rooms take up indexes 0 to 2, so the new room gets index 3, the room count
    // before it is added.
    EXPECT_EQ(pRoom->m_GetColour(), CRoom::m_PaletteColour(3));
    // If these two colours were equal, an index one too low would pass the check above unnoticed.
    EXPECT_NE(CRoom::m_PaletteColour(3), CRoom::m_PaletteColour(2));
    EXPECT_EQ(pRoom->m_GetFloor(), pFloor);
}

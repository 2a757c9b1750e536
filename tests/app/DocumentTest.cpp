// The editable document in its interface: new plans, titles, floors,
// compass, menus, selection and the commands bound to pages and menus.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestUser.h"

#include "app/ZORInterface.h"
#include "documents/DocumentMenu.h"
#include "drawing/HyperItem.h"
#include "drawing/HyperList.h"
#include "documents/ItemSelection.h"
#include "foundation/Text.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/Room.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::AppFixture;
using testsupport::TestDocument;

namespace {

// Drives the editable document through its interface and checks what a caller can observe: its
// values, menu and selection, redraw requests, undo steps and the entries of the totals list. A
// test creates the instance first and then works on m_Data(). Some effects are there at once,
// while undo steps and queued opens appear only after the application's update, and posted actions
// run when time is advanced, so the place of those calls between an action and its check matters.
// Two helpers make ownership visible: a menu that counts its own destruction, and an owner that
// gives up its selection when told to.
class Menu : public DocumentMenu {
public:
    explicit Menu(int* pClosed)
        : m_pClosed(pClosed)
    {
    }
    // Counting in the destructor shows when the document really lets go of a menu. The counter
    // belongs to the test and has to outlive the menu.
    ~Menu() override { ++*m_pClosed; }
    int* m_pClosed;
};

// An owner of one registration, as an item's editor is.
struct Owner {
    std::unique_ptr<ItemSelection> pSelection;
    // The new registration is built before the assignment destroys the old one. The callback
    // captures this owner's address, so the owner must stay where it is while registered, and it
    // destroys the very object that holds the callback.
    void select(CZORData_Edit* pData, CRoomItem* pItem)
    {
        pSelection = std::make_unique<ItemSelection>(pData, pItem, [this] { pSelection.reset(); });
    }
};

} // namespace

TEST_F(AppFixture, ANewDocumentIsOpenWithAFloorAndAFreshIdentity)
{
    CZORInterface& ifc = m_CreateInstance();
    TestDocument& data = m_Data();
    // These stand for what a previous plan leaves behind. Without them the checks for empty values
    // would pass even if a new document cleared nothing.
    data.m_SetWebServiceId(L"1-2-3-4");
    data.m_SetExternalRef(L"ref");
    data.m_SetOfflinePath(L"/tmp/offline/old.zorxml");
    data.m_SetPendingText(L"<zoropen>x</zoropen>");
    data.m_NewDocument(true);
    EXPECT_TRUE(data.m_IsDocumentOpen());
    EXPECT_EQ(data.m_GetFloorCount(), 1);
    EXPECT_EQ(data.m_GetDocumentIdentifier(), L"00000000-0000-0000-0000-000000000001");
    EXPECT_TRUE(data.m_GetWebServiceId().IsEmpty()) << "never saved over the previous plan's copies";
    EXPECT_TRUE(data.m_GetOfflinePath().IsEmpty());
    EXPECT_TRUE(data.m_GetPendingText().IsEmpty());
    EXPECT_TRUE(data.m_GetExternalRef().IsEmpty());
    EXPECT_FALSE(data.m_IsShowSelectionSuppressed());
    EXPECT_EQ(ifc.m_GetLastAction(), L"Startup");
    // Without clearing the references, the external reference stays.
    data.m_SetExternalRef(L"ref");
    data.m_NewDocument(false);
    EXPECT_EQ(data.m_GetExternalRef(), L"ref");
}

TEST_F(AppFixture, TheAppIsToldOnceHoweverOftenTheDocumentIsReset)
{
    m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_NewDocument(false);
    m_App().m_Update();
    m_Data().m_ResetDocument();
    // Two new documents, one update and a reset lie behind this single notice.
    EXPECT_EQ(m_App().nLoadContents, 1);
}

TEST_F(AppFixture, TitlesFromTheAddress)
{
    m_CreateInstance();
    // An address, the file name made from it, and the address as it reads afterwards. In the third
    // case blank lines go from both ends and the middle: the address keeps one line break, the
    // title gets a space. In the fourth, 2/3 becomes "2 3" and the quotes, brackets, colon and
    // question mark vanish from the title, while the address keeps them.
    const struct {
        const wchar_t* address;
        const wchar_t* title;
        const wchar_t* tidied;
    } cases[] = {
        {L"(Untitled)", L"", L"(Untitled)"},
        {L"", L"", L""},
        {L"\r\n1 High St\r\n\r\nTown\r\n", L"1 High St Town", L"1 High St\r\nTown"},
        {L"Flat 2/3: \"Rose\" <Cottage>?", L"Flat 2 3 Rose Cottage", L"Flat 2/3: \"Rose\" <Cottage>?"},
    };
    // One document serves all the cases, so a title left from the case before would show up as a
    // wrong file name in the next.
    for (const auto& c : cases) {
        m_Data().m_SetAddress(c.address);
        m_Data().m_ApplyAddressAsTitle();
        EXPECT_EQ(m_Data().m_GetFileName(), c.title) << Text::m_ToUtf8(CString(c.address));
        EXPECT_EQ(m_Data().m_GetAddress(), c.tidied);
    }
    EXPECT_TRUE(m_Interface().m_HasRedrawRequest()) << "the overlays are drawn again";
}

TEST_F(AppFixture, DeletingTheCurrentFloor)
{
    CZORInterface& ifc = m_CreateInstance();
    TestDocument& data = m_Data();
    data.m_NewDocument(false);
    // The pointers are kept to compare with the current floor. Once a floor is deleted, its
    // pointer must not be followed.
    CFloor* pFirst = data.m_GetFloor(0);
    CFloor* pSecond = data.m_AddFloor();
    CFloor* pThird = data.m_AddFloor();
    ASSERT_EQ(data.m_GetFloorCount(), 3);

    // The middle one: the one after it becomes current.
    data.m_SetCurrentFloor(pSecond);
    // With first, second, third and the second current, the third moves into its place and becomes
    // current. It is then the end of the list, so deleting it falls back to the first.
    data.m_DeleteCurrentFloor();
    EXPECT_EQ(data.m_GetCurrentFloor(), pThird);
    // The last of the list: the one before it.
    data.m_DeleteCurrentFloor();
    EXPECT_EQ(data.m_GetCurrentFloor(), pFirst);
    EXPECT_EQ(data.m_GetFloorCount(), 1);
    // The deletions are one step when the update ends.
    m_App().m_Update();
    // No update ran between the deletions, so they are gathered into one step, not two.
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);

    // The only floor: none is current.
    data.m_DeleteCurrentFloor();
    EXPECT_EQ(data.m_GetCurrentFloor(), nullptr);
    EXPECT_EQ(data.m_GetFloorCount(), 0);
    data.m_DeleteCurrentFloor(); // nothing left: nothing happens
    // A plan without floors cannot be written: no step is kept.
    m_App().m_Update();
    // Still 1: the update after the last floor went has added no step.
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);
}

TEST_F(AppFixture, AThicknessOutOfRangeIsKeptButTheViewIsRedrawn)
{
    CZORInterface& ifc = m_CreateInstance();
    // Read rather than written as a number, so the test holds whatever thickness a fresh plan
    // starts with.
    const int nBefore = m_Data().m_GetInternalWallThickness();
    m_Data().m_SetInternalWallThickness(40);
    EXPECT_EQ(m_Data().m_GetInternalWallThickness(), nBefore);
    // Looked at before the valid thickness is set, so that the accepted change cannot be what
    // asked for the redraw.
    EXPECT_TRUE(ifc.m_HasRedrawRequest());
    m_Data().m_SetExternalWallThickness(300);
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 300);
}

TEST_F(AppFixture, OneCompassAndItsRemovalIsAStep)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_CreateCompass();
    CRoomItem* pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    m_Data().m_CreateCompass();
    // The same pointer as before: a second request keeps the existing compass instead of replacing
    // it.
    EXPECT_EQ(m_Data().m_GetCompass(), pCompass);
    int nClosed = 0;
    m_Data().m_SetMenu(std::make_unique<Menu>(&nClosed));
    m_Data().m_RemoveCompass();
    EXPECT_EQ(m_Data().m_GetCompass(), nullptr);
    EXPECT_EQ(nClosed, 1) << "the compass menu closes";
    // The removal first leaves just its name as pending undo. The update below turns it into a
    // step, so this has to be checked before.
    EXPECT_EQ(m_App().m_GetPendingUndo(), L"Remove compass");
    m_App().m_Update();
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);
}

TEST_F(AppFixture, OneMenuAndOneItemSelectionAtATime)
{
    m_CreateInstance();
    TestDocument& data = m_Data();
    int nClosed = 0;
    data.m_SetMenu(std::make_unique<Menu>(&nClosed));
    data.m_SetMenu(std::make_unique<Menu>(&nClosed));
    // Setting a second menu destroys the first, hence 1; closing destroys the second, hence 2.
    EXPECT_EQ(nClosed, 1);
    data.m_CloseMenu();
    EXPECT_EQ(nClosed, 2);
    EXPECT_EQ(data.m_GetMenu(), nullptr);

    auto* pItemA = reinterpret_cast<CRoomItem*>(&nClosed); // only compared, never used
    auto* pItemB = reinterpret_cast<CRoomItem*>(&data);
    Owner a, b;
    a.select(&data, pItemA);
    EXPECT_EQ(data.m_GetSelectedItem(), pItemA);
    // Registering the current selection again must not call its callback, since that would destroy
    // the object being registered. The check two lines down shows it survived.
    data.m_SetItemSelection(a.pSelection.get()); // the same again
    data.m_SetItemSelection(nullptr);            // null: nobody's registration goes
    EXPECT_NE(a.pSelection, nullptr);
    // The owner replaces its own registration for the same item, so the new one has to survive the
    // old one's going.
    a.select(&data, pItemA);
    b.select(&data, pItemB); // a second one: the first owner's goes
    EXPECT_EQ(a.pSelection, nullptr);
    EXPECT_EQ(data.m_GetSelectedItem(), pItemB);
    // Clearing works through the callback: the owner's pointer is emptied as well, so it does not
    // go on believing that it holds the selection.
    data.m_ClearItemSelection();
    EXPECT_EQ(b.pSelection, nullptr);
    EXPECT_EQ(data.m_GetSelectedItem(), nullptr);
}

TEST_F(AppFixture, StartingANewPlanRefreshesTheClickItemsInTheNextUpdate)
{
    m_CreateInstance();
    m_Data().m_SetWebServiceId(L"9-9-9-9");
    m_Data().m_StartNewPlan();
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(m_Data().m_GetWebServiceId().IsEmpty());
    EXPECT_TRUE(m_App().m_HasPostedActions());
    // Runs what was posted without moving the clock, after which the queue must be empty.
    m_Advance(0);
    EXPECT_FALSE(m_App().m_HasPostedActions());
}

TEST_F(AppFixture, ShowingABuildingPartAndItsConstruction)
{
    CZORInterface& ifc = m_CreateInstance();
    EXPECT_FALSE(ifc.m_IsExtensionView());
    m_Data().m_ShowExtension(3);
    EXPECT_TRUE(ifc.m_IsExtensionView());
    EXPECT_TRUE(ifc.m_HasRedrawRequest());
    // The value 8 leaves the building part view, where 3 entered it.
    m_Data().m_ShowExtension(8);
    EXPECT_FALSE(ifc.m_IsExtensionView());

    // The part is read from the number at the start of the text. The second call has none, so the
    // 2 from this one must still stand.
    m_Data().m_ShowConstruction(L"2 Construction...");
    EXPECT_EQ(ifc.m_GetShownConstruction(), 2);
    m_Data().m_ShowConstruction(L"Construction...");
    EXPECT_EQ(ifc.m_GetShownConstruction(), 2) << "no part number: nothing shown";
}

TEST_F(AppFixture, TheTotalsListsEntriesShowABuildingPartAndItsConstruction)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_SetEPCMode(true);
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    CRoom* pRoom = testplan::AddRoomWithCorners(
        pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    // Set before the recalculation and the totals, so that the room's area is counted under part
    // 1, the one opened as Ext1 below.
    pRoom->m_SetBuildingPart(1);
    pRoom->m_RunRecalculation(&m_Data(), ifc.m_GetMapping(), false);
    // The value 4 gives the list with the choice of parts, and "<<" returns to it later. The list
    // shows it once the totals are updated.
    m_Data().m_GetViewState()->m_SetShownExtension(4);
    m_Data().m_UpdateTotals();
    m_App().m_Update();
    testsupport::TestUser user(m_App(), ifc);

    const auto texts = [&] {
        std::vector<std::wstring> list;
        // Fetched anew at each call, because a tap can fill the list with other entries.
        CHyperList* pList = ifc.m_GetMainHyperList();
        for (int i = 0; i < pList->m_GetCount(); ++i)
            list.push_back(pList->m_GetItem(i)->m_GetText().imp);
        return list;
    };
    // A tap in the middle of the entry as the last paint placed it.
    const auto tap = [&](const std::wstring& strText) {
        // Moves the clock on, so that successive taps do not fall at the same moment.
        m_Advance(1000);
        // The entry's rectangle comes from painting and the click needs a current click list, so
        // both are refreshed after whatever the previous tap changed.
        user.layoutPaintRebuild();
        CHyperList* pList = ifc.m_GetMainHyperList();
        for (int i = 0; i < pList->m_GetCount(); ++i) {
            if (pList->m_GetItem(i)->m_GetText().imp == strText) {
                const CRect rc = pList->m_GetItem(i)->m_GetScreenRect(ifc.m_GetMapping(), 0);
                EXPECT_FALSE(rc.IsRectNull()) << Text::m_ToUtf8(strText);
                user.click(rc.CenterPoint().x, rc.CenterPoint().y);
                // Leaves at once: the click may have made the list anew, and the loop must not go
                // on over it.
                return;
            }
        }
        // Records a failure without stopping the test, so the checks after the tap still run and
        // show what state it was in.
        ADD_FAILURE() << "no entry " << Text::m_ToUtf8(strText);
    };
    ASSERT_EQ(texts(), (std::vector<std::wstring>{L"Main", L"Ext1", L"Ext2", L"Ext3", L"Ext4", L"NSCon", L"Totals..."}));

    // A part's entry shows that part: its totals, 4 m x 3 m.
    tap(L"Ext1");
    EXPECT_EQ(m_Data().m_GetViewState()->m_GetShownExtension(), 1);
    EXPECT_TRUE(ifc.m_IsExtensionView());
    // Stops the test if the count is wrong, since the entries are read by index next. The room is
    // 4000 by 3000, so the third entry starts with 12.0.
    ASSERT_EQ(texts().size(), 4u);
    EXPECT_EQ(texts()[0], L"<<");
    EXPECT_EQ(texts()[2].substr(0, texts()[2].find(L' ')), L"12.0m\u00b2");

    // "<<" goes back to the choice of parts.
    tap(L"<<");
    EXPECT_EQ(m_Data().m_GetViewState()->m_GetShownExtension(), 4);
    EXPECT_EQ(texts().back(), L"Totals...");

    // The construction entry of Ext2 opens the wall construction of part 2.
    tap(L"Ext2");
    EXPECT_EQ(m_Data().m_GetViewState()->m_GetShownExtension(), 2);
    EXPECT_EQ(ifc.m_GetShownConstruction(), -1);
    tap(L"Construction...");
    // The entry's visible text carries no part number, yet part 2 opens: the one being shown, not
    // a number read from that text.
    EXPECT_EQ(ifc.m_GetShownConstruction(), 2);
}

TEST_F(AppFixture, TheBuildingPartsTotalsFollowTheFloorsRecalculation)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_SetEPCMode(true);
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    // Each room is 2000 by 2000, that is 4.0 m². It is given no building part, and its area shows
    // up under part 0.
    const auto addRoom = [&](int nLeft) {
        CRoom* pRoom = testplan::AddRoomWithCorners(
            pFloor, {CMPoint(nLeft, 0), CMPoint(nLeft + 2000, 0), CMPoint(nLeft + 2000, 2000), CMPoint(nLeft, 2000)});
        pRoom->m_RunRecalculation(&m_Data(), ifc.m_GetMapping(), false);
    };
    const auto totals = [&] {
        std::vector<std::wstring> texts;
        CHyperList* pList = ifc.m_GetMainHyperList();
        for (int i = 0; i < pList->m_GetCount(); ++i)
            texts.push_back(pList->m_GetItem(i)->m_GetText().imp);
        return texts;
    };
    const auto area = [&] {
        const std::vector<std::wstring> texts = totals();
        // A list too short gives an empty text, so a missing entry fails as a plain mismatch and
        // not as a read past the end.
        return texts.size() > 2 ? texts[2].substr(0, texts[2].find(L' ')) : std::wstring();
    };
    addRoom(0);
    m_Data().m_ShowExtension(0);
    EXPECT_EQ(area(), L"4.0m\u00b2") << "showing a part makes its list";
    EXPECT_EQ(totals().front(), L"<<");

    // A second 2 m x 2 m room and the floors recalculated: the list is made
    // again for both, and the plan view's outside entry stays out of it.
    addRoom(3000);
    m_Data().m_RecalculateFloors();
    EXPECT_EQ(area(), L"8.0m\u00b2");
    EXPECT_EQ(totals().size(), 4u);
    for (const std::wstring& text : totals())
        EXPECT_EQ(text.find(L"Describe outside"), std::wstring::npos);

    // Back in the plan view the floor's title is drawn afresh after a
    // recalculation, its area with it.
    m_Data().m_ShowExtension(ViewState::kWholeHouse);
    // Builds the title's drawing and makes sure it exists, so that the null after the
    // recalculation means it was dropped and not that it was never made.
    pFloor->m_GetTitleItem()->m_BuildMetaDraw(&m_Data(), ifc.m_GetMapping());
    ASSERT_NE(pFloor->m_GetTitleItem()->m_GetMetaDraw(), nullptr);
    m_Data().m_RecalculateFloors();
    EXPECT_EQ(pFloor->m_GetTitleItem()->m_GetMetaDraw(), nullptr);
}

TEST_F(AppFixture, TheDocumentSavesAndOpensThroughTheApplication)
{
    m_CreateInstance();
    TestDocument& data = m_Data();
    ASSERT_NE(data.m_GetHost(), nullptr) << "the interface hands its document a host";
    data.m_NewDocument(true);
    data.m_SetAddress(L"1 High Street");
    // The page hands over the container's plan buffer.
    const CString strBuffer = Text::m_GetTagValue(data.getZORXML(true, true, false), CString(L"zorfile"));
    ASSERT_FALSE(strBuffer.IsEmpty());

    // 0 means the open was refused, which happens while a plan is open; the same buffer is
    // accepted with 1 once that plan is closed.
    EXPECT_EQ(data.m_OpenDocument(strBuffer, false, false), 0) << "a document is open";
    data.m_CloseDocument();
    EXPECT_EQ(data.m_OpenDocument(strBuffer, false, false), 1);
    // An accepted open is just queued. Callers cannot use the plan right after the 1; the update
    // below is what opens it.
    EXPECT_FALSE(data.m_IsDocumentOpen()) << "the open waits for the queue";
    m_App().m_Update();
    EXPECT_TRUE(data.m_IsDocumentOpen());
    EXPECT_EQ(data.m_GetAddress(), L"1 High Street");
}

// The description pages driven as a user drives them: an item's phrases
// ticked at their pixels on the description page, sub-descriptions opened
// and closed, free text typed on the edit page, a side of the house chosen;
// each page also drawn into renders/pages/dialogs/<name>.png.

#include "DialogFixture.h"

#include "app/ZORBaseAppEdit.h"
#include "items/RoomItem.h"
#include "menus/RoomItemMenu.h"
#include "model/NamedArea.h"
#include "model/RoomList.h"
#include "screens/UIDlgDescribeOutside.h"
#include "screens/UIDlgDescription.h"
#include "screens/UIDlgEditDescription.h"
#include "survey/Contents.h"
#include "survey/PhraseTree.h"
#include "ui/UILayout.h"


namespace {

// Works the description pages by pixel and by button name: an item is opened, phrases are ticked
// or text is typed, and the result is read from the item's name, its markers, its custom flag and
// the undo steps. The application's contents object holds the active section and the
// sub-description level, and both the page and the tests look into it, so a phrase lookup depends
// on what was opened last. Rectangles come from layout, so the helpers lay the page out before a
// press. Phrase rectangles are relative to the panel and are shifted to the view before they are
// pressed or compared with the dialog.
const wchar_t kPainted[] = L"Painted walls";
const wchar_t kMorePoints[] = L"More points, including power points...";

class DescriptionDialogs : public DialogFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the application and the room used below come from it.
        DialogFixture::SetUp();
        m_App().m_LoadContents();
        // A bedroom: its area gets the description items of its kind.
        room()->m_GetFirstNamedArea()->m_RenameFromDialog(&m_Interface(), CString(L"Bedroom"));
        m_Advance(0);
    }
    CContents* contents() { return m_App().m_GetContents(); }
    // Gives the first item whose kind matches, ignoring case, or nullptr if the area has none.
    CRoomItem* itemOfKind(const wchar_t* pszKind)
    {
        for (CRoomItem* pItem : room()->m_GetFirstNamedArea()->m_GetItems())
            if (pItem->m_GetDescriptionKind().CompareNoCase(CString(pszKind)) == 0)
                return pItem;
        return nullptr;
    }
    CRoomItem* walls()
    {
        // A missing item is recorded as a failure but null is still returned, so a test that goes
        // on to use it should assert it first.
        CRoomItem* pItem = itemOfKind(L"walls");
        EXPECT_NE(pItem, nullptr);
        return pItem;
    }
    // Null when the front page is of another type, which lets the tests tell the phrase page from
    // the edit page by asking for both.
    CUIDlgDescription* page() { return dynamic_cast<CUIDlgDescription*>(front()); }
    CUIDlgEditDescription* editPage() { return dynamic_cast<CUIDlgEditDescription*>(front()); }
    // Opens the item's description as its menu row does.
    void open(CRoomItem* pItem)
    {
        // Which page comes up depends on the item: the phrases normally, the edit page once the
        // item has its own text.
        Quorin::ShowItemDescription(&m_Interface(), *pItem);
        layOut();
    }
    // The phrase's centre in view pixels: its place on the panel, which
    // lies inside "rectDescription" less 13 on every side.
    CPoint phrasePoint(const wchar_t* pszText)
    {
        // An unknown phrase has already been recorded as a failure by phrase(); the point returned
        // for it lies outside the view.
        CContentsItemBase* pPhrase = phrase(pszText);
        if (pPhrase == nullptr)
            return CPoint(-1, -1);
        const CRect rcPanel = element(L"rectDescription")->m_GetRect();
        const CPoint ptCentre = pPhrase->m_GetRect().CenterPoint();
        // With the rectangle's left at 100 and a phrase centred at 40 on the panel, the press goes
        // to x = 100 + 13 + 40 = 153.
        return CPoint(rcPanel.left + 13 + ptCentre.x, rcPanel.top + 13 + ptCentre.y);
    }
    CContentsItemBase* phrase(const wchar_t* pszText)
    {
        // The search covers the active section, so while a sub-description is open a phrase of its
        // parent is not what is looked for here.
        CContentsItemBase* pPhrase = contents()->m_GetActiveSection()->m_FindItemByText(CString(pszText));
        EXPECT_NE(pPhrase, nullptr) << Text::m_ToUtf8(CString(pszText));
        return pPhrase;
    }
    void tap(const wchar_t* pszText)
    {
        // Layout has to come before phrasePoint, which reads the rectangles it sets.
        layOut();
        pressAt(phrasePoint(pszText));
    }
};

TEST_F(DescriptionDialogs, PhrasesTickAtTheirPixelsAndOKCommitsThemAsOneStep)
{
    CRoomItem* pWalls = walls();
    ASSERT_NE(pWalls, nullptr);
    open(pWalls);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->m_GetItemId(), pWalls->m_GetID());
    EXPECT_EQ(m_Data().m_GetDescriptionItem(), pWalls);
    EXPECT_EQ(contents()->m_GetActiveSection()->m_GetName().CompareNoCase(CString(L"walls")), 0);

    // A tap toggles, so the phrase must start unticked for the tap to prove anything.
    ASSERT_FALSE(phrase(kPainted)->m_IsSelected());
    tap(kPainted);
    EXPECT_TRUE(phrase(kPainted)->m_IsSelected());
    // A press beside the panel, on the dialog's frame, ticks nothing.
    const CRect rcRect = element(L"rectDescription")->m_GetRect();
    // Five pixels in is still within the 13-pixel margin, so the point is inside the rectangle but
    // left of the panel. A press wrongly taken for the row would have cleared the tick.
    pressAt(CPoint(rcRect.left + 5, rcRect.top + 20));
    EXPECT_TRUE(phrase(kPainted)->m_IsSelected());

    // Counted right before OK, so the one step more below is the commit's own.
    const size_t nSteps = steps().size();
    press(L"OK");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // The commit leaves two traces: markers that carry the section's name, and the readable name,
    // where the phrase stands in lower case.
    EXPECT_NE(pWalls->m_GetMarkers().Find(CString(L"{Walls!")), -1);
    EXPECT_NE(pWalls->m_GetName().Find(CString(L"painted walls")), -1);
    EXPECT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(lastStep(), CString(L"Change description"));

    // Opened again, the page starts from what was stored; Cancel keeps it.
    open(pWalls);
    EXPECT_TRUE(phrase(kPainted)->m_IsSelected());
    // This tap clears the restored tick, so Cancel has a real change to throw away; the stored
    // name must still hold the phrase.
    tap(kPainted);
    press(L"Cancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_NE(pWalls->m_GetName().Find(CString(L"painted walls")), -1);
    EXPECT_EQ(steps().size(), nSteps + 1);
}

TEST_F(DescriptionDialogs, ADragTicksEveryPhraseItCrossesAsThePressDid)
{
    open(walls());
    const CPoint ptPapered = phrasePoint(L"Papered walls");
    const CPoint ptPlastered = phrasePoint(L"Plastered walls");
    // The drag keeps one y throughout, so it crosses the phrases between only if both ends lie on
    // the same row.
    ASSERT_EQ(ptPapered.y, ptPlastered.y) << "one row";
    const auto dragAlong = [&] {
        layOut();
        m_Interface().m_OnMouseDown(ptPapered);
        // Small steps keep a phrase between the ends from being jumped over. The loop can stop up
        // to 9 pixels short, for example at 190 on the way from 100 to 195, and the release is
        // then given at the exact end.
        for (int x = ptPapered.x; x <= ptPlastered.x; x += 10)
            m_Interface().m_OnMouseMove(CPoint(x, ptPapered.y), true);
        m_Interface().m_OnMouseUp(ptPlastered);
        m_Advance(0);
    };
    // The press on the first phrase decides the direction: it was unticked, so it and the phrases
    // crossed after it become ticked. On the second drag the first one is cleared by the press,
    // and the others follow.
    dragAlong();
    for (const wchar_t* pszText : {L"Papered walls", kPainted, L"Plastered walls"})
        EXPECT_TRUE(phrase(pszText)->m_IsSelected()) << Text::m_ToUtf8(CString(pszText));
    EXPECT_FALSE(phrase(L"Feature wall")->m_IsSelected()) << "the row below is not crossed";
    // The same drag again takes every tick away.
    dragAlong();
    for (const wchar_t* pszText : {L"Papered walls", kPainted, L"Plastered walls"})
        EXPECT_FALSE(phrase(pszText)->m_IsSelected()) << Text::m_ToUtf8(CString(pszText));
}

TEST_F(DescriptionDialogs, WithASubDescriptionOpenEditIsDimmedAndInertAndOKClosesIt)
{
    open(walls());
    // This phrase leads to a sub-description, so tapping it raises the level from 0 to 1 instead
    // of leaving the page as it was.
    tap(kMorePoints);
    ASSERT_EQ(contents()->m_GetLevel(), 1);
    EXPECT_TRUE(page()->m_IsDisabled(CString(L"edit"), &m_Interface()));
    EXPECT_FALSE(page()->m_IsDisabled(CString(L"OK"), &m_Interface()));

    testsupport::TestCanvas canvas(1024, 768);
    renderDialogs(CString(L"dialogs/description_sublevel"), canvas);
    const CRect rcEdit = element(L"edit")->m_GetRect();
    const CRect rcOK = element(L"OK")->m_GetRect();
    // Sampled three pixels in from the corner, where the plain button face shows: 0x4A4A4A on a
    // live button, some other colour on a dimmed one.
    EXPECT_EQ(canvas.pixel(rcOK.left + 3, rcOK.top + 3), 0x4A4A4A);
    EXPECT_NE(canvas.pixel(rcEdit.left + 3, rcEdit.top + 3), 0x4A4A4A) << "dimmed";

    const size_t nSteps = steps().size();
    // A disabled button must also ignore the press. Had it acted, the edit page would be in front
    // and page() would give null.
    press(L"edit");
    EXPECT_NE(page(), nullptr) << "Edit does nothing";
    EXPECT_EQ(contents()->m_GetLevel(), 1);

    press(L"OK");
    ASSERT_NE(page(), nullptr) << "OK closed the sub-description, not the page";
    // OK goes up one level and makes the parent section active again. The step count stays the
    // same because nothing is committed to the item until the page itself is confirmed.
    EXPECT_EQ(contents()->m_GetLevel(), 0);
    EXPECT_EQ(contents()->m_GetActiveSection()->m_GetName().CompareNoCase(CString(L"walls")), 0);
    EXPECT_FALSE(page()->m_IsDisabled(CString(L"edit"), &m_Interface()));
    EXPECT_EQ(steps().size(), nSteps);
}

// A sub-description whose phrases are too many for one line ("Data
// point(s)" to "Speaker point(s)" on the walls' power points) goes on to a
// second line inside its frame and the panel instead of running out of both.
TEST_F(DescriptionDialogs, ASubDescriptionRowTooWideForThePanelWrapsInsideItsFrame)
{
    open(walls());
    tap(kMorePoints);
    ASSERT_EQ(contents()->m_GetLevel(), 1);
    testsupport::TestCanvas canvas(1024, 768);
    renderDialogs(CString(L"dialogs/description_sublevel"), canvas);
    const CRect rcPanel = page()->m_GetPanelRect();
    CContentsSection* pSection = contents()->m_GetActiveSection();
    // Guards the loop: if layout gave the phrases no width, the checks would be skipped and the
    // test would pass without having looked at anything.
    int nChecked = 0;
    for (int g = 0; g < pSection->m_GetGroupCount(); ++g) {
        const CContentsGroup& group = *pSection->m_GetGroup(g);
        for (int i = 0; i < group.m_GetItemCount(); ++i) {
            // A copy, since it is moved into view coordinates further down and the phrase's own
            // rectangle must stay as it is.
            CRect rcItem = group.m_GetItem(i)->m_GetRect();
            // A phrase without width has no place on the page, so there is nothing to compare.
            if (rcItem.Width() == 0)
                continue;
            SCOPED_TRACE(Text::m_ToUtf8(group.m_GetItem(i)->m_GetText()));
            ++nChecked;
            if (group.m_IsBoxed()) {
                // Phrase and frame are both still relative to the panel here, so they can be
                // compared directly, before the offset below.
                EXPECT_GT(rcItem.left, group.m_GetBoxRect().left);
                EXPECT_LT(rcItem.right, group.m_GetBoxRect().right);
                EXPECT_LE(rcItem.bottom, group.m_GetBoxRect().bottom);
            }
            rcItem.OffsetRect(rcPanel.left, rcPanel.top);
            CRect rcIn;
            // The intersection equals the phrase only if the phrase lies wholly inside. One from
            // 460 to 500 on a panel ending at 480 would come back as 460 to 480 and fail.
            rcIn.IntersectRect(rcItem, rcPanel);
            EXPECT_EQ(rcIn, rcItem) << "outside the panel";
        }
    }
    EXPECT_GT(nChecked, 20);
    // The four kinds of point share the frame: the first and last lie on
    // different lines.
    EXPECT_LT(phrase(L"Data point(s)")->m_GetRect().top, phrase(L"Speaker point(s)")->m_GetRect().top);
}

TEST_F(DescriptionDialogs, TheEditBoxShowsTheDescriptionWithoutItsMarkup)
{
    struct Case {
        const wchar_t* pszDescription;
        const wchar_t* pszShown;
    };
    // Markup in angle brackets or between asterisks is dropped and a line break shows as one
    // space. A result that is a lone space shows as empty, which is why a bare break gives an
    // empty box, yet two spaces stay: blanks in general are not trimmed.
    const Case cases[] = {
        {L"<+b>Painted<-b> walls*p*, two points*w*", L"Painted walls, two points"},
        {L"first line\r\nsecond line", L"first line second line"},
        {L" ", L""},
        {L"\r\n", L""},
        {L"*p*", L""},
        {L"  ", L"  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUIDlgEditDescription::m_ShownText(CString(c.pszDescription)), CString(c.pszShown))
            << Text::m_ToUtf8(CString(c.pszDescription));

    // Stored text uses CR LF for a break, however it was typed. A lone CR or LF becomes a pair and
    // an existing pair is not doubled, so "one\rtwo\n\n" ends up with three pairs.
    const std::pair<const wchar_t*, const wchar_t*> typed[] = {
        {L"one\ntwo", L"one\r\ntwo"},
        {L"one\r\ntwo", L"one\r\ntwo"},
        {L"one\rtwo\n\n", L"one\r\ntwo\r\n\r\n"},
        {L"plain", L"plain"},
    };
    for (const auto& [pszTyped, pszStored] : typed)
        EXPECT_EQ(CUIDlgEditDescription::m_StoredText(CString(pszTyped)), CString(pszStored));
}

TEST_F(DescriptionDialogs, EditCommitsThePhrasesThenTypedTextBecomesTheDescription)
{
    CRoomItem* pWalls = walls();
    open(pWalls);
    tap(kPainted);
    const size_t nSteps = steps().size();
    // Edit is a commit as well as a change of page: the ticks are applied as a step of their own
    // before the text is offered for editing.
    press(L"edit");
    ASSERT_NE(editPage(), nullptr);
    EXPECT_EQ(editPage()->m_GetItemId(), pWalls->m_GetID());
    EXPECT_EQ(steps().size(), nSteps + 1) << "the ticked phrases were applied";
    EXPECT_EQ(lastStep(), CString(L"Change description"));
    EXPECT_NE(box(L"txtCustom")->m_GetDisplayText().Find(CString(L"painted walls")), -1);
    // The box must show the description without its markup, so the bold tag is looked for and must
    // be absent.
    EXPECT_EQ(box(L"txtCustom")->m_GetDisplayText().Find(CString(L"<+b>")), -1);

    type(L"txtCustom", L"Papered walls\nwith a dado rail");
    press(L"OK");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(pWalls->m_GetUseCustomDescription(), 1);
    EXPECT_EQ(pWalls->m_GetName(), CString(L"Papered walls\r\nwith a dado rail"));
    // Two steps since the count was taken: one from Edit, one from this OK.
    EXPECT_EQ(steps().size(), nSteps + 2);
    EXPECT_EQ(lastStep(), CString(L"Change description"));

    // With its own text, the item's description opens on the edit page.
    open(pWalls);
    ASSERT_NE(editPage(), nullptr);
    EXPECT_EQ(box(L"txtCustom")->m_GetDisplayText(), CString(L"Papered walls with a dado rail"));
    // OK with nothing changed records nothing.
    type(L"txtCustom", L"Papered walls\r\nwith a dado rail");
    press(L"OK");
    EXPECT_EQ(steps().size(), nSteps + 2);
}

TEST_F(DescriptionDialogs, AnEmptyBoxSetsTheFlagWithEmptyTextAndResetReopensThePhrases)
{
    CRoomItem* pWalls = walls();
    open(pWalls);
    press(L"edit");
    ASSERT_NE(editPage(), nullptr);
    type(L"txtCustom", L"");
    press(L"OK");
    // An empty text counts as the item's own description. The flag goes to 1 with an empty name;
    // the item does not fall back to its phrases.
    EXPECT_EQ(pWalls->m_GetUseCustomDescription(), 1);
    EXPECT_EQ(pWalls->m_GetName(), CString());
    EXPECT_EQ(lastStep(), CString(L"Change description"));

    open(pWalls);
    // Typing works straight away because the flag, and not the length of the text, brings up the
    // edit page.
    type(L"txtCustom", L"Bare walls");
    press(L"OK");
    ASSERT_EQ(pWalls->m_GetName(), CString(L"Bare walls"));
    // Taken after the new text is committed, so the step that follows is the one made by reset.
    const size_t nSteps = steps().size();

    open(pWalls);
    ASSERT_NE(editPage(), nullptr);
    press(L"reset");
    // Reset takes effect at once: the flag and the text are cleared and the step recorded before
    // the phrase page is answered, so that step does not wait for an OK there.
    EXPECT_EQ(pWalls->m_GetUseCustomDescription(), 0);
    EXPECT_EQ(pWalls->m_GetName(), CString());
    EXPECT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(lastStep(), CString(L"Change description"));
    ASSERT_NE(page(), nullptr) << "the phrases again";
    EXPECT_EQ(page()->m_GetItemId(), pWalls->m_GetID());

    press(L"Cancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(DescriptionDialogs, WithoutASectionOnlyAnItemWithItsOwnTextOpens)
{
    CRoomItem* pWalls = walls();
    // The section name is one the contents do not have, so there are no phrases to show and no
    // page opens.
    m_Interface().m_ShowItemDescription(pWalls, CString(L"nosuchtable"));
    EXPECT_FALSE(pRoot->m_HasDialog());
    // The edit page needs no section, so the flag alone is enough to let the same call open it.
    pWalls->m_SetUseCustomDescription(1);
    m_Interface().m_ShowItemDescription(pWalls, CString(L"nosuchtable"));
    layOut();
    EXPECT_NE(editPage(), nullptr);
}

TEST_F(DescriptionDialogs, WorkForAnItemThatIsGoneClosesThePageAndChangesNothing)
{
    open(walls());
    tap(kPainted);
    layOut();
    // Counted before the room is removed, so the equality at the end covers both the removal by
    // this route and the OK: neither may add a step.
    const size_t nSteps = steps().size();
    // The item goes with its room while the page is still open, and pWalls-style pointers would be
    // stale from here on; the test holds none.
    m_Data().m_GetCurrentFloor()->m_GetFloorEdit()->m_RemoveRoom(room());
    press(L"OK");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps);
}

TEST_F(DescriptionDialogs, ASideOfTheHouseIsChosenFromTheOutsidePage)
{
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    // Asserted because index 3 is read next. That side is the rear one, as the press on
    // DescsideRear confirms below by opening this item.
    ASSERT_EQ(pFloor->m_GetHouseSideCount(), 4);
    CRoomItem* pRearItem = pFloor->m_GetHouseSide(3)->m_GetFirstNamedArea()->m_GetFirstItem();
    ASSERT_NE(pRearItem, nullptr);

    pFloor->m_GetFloorEdit()->m_ShowDescribeOutside();
    layOut();
    ASSERT_NE(dynamic_cast<CUIDlgDescribeOutside*>(front()), nullptr);
    EXPECT_EQ(element(L"Cancel")->m_GetKey(), CString(L"Esc"));
    EXPECT_EQ(element(L"Cancel")->m_GetToolTip(), CString(L"Close (Esc)"));
    // Rear at the top, front at the bottom, left and right between.
    const CRect rcRear = element(L"DescsideRear")->m_GetRect();
    const CRect rcFront = element(L"DescsideFront")->m_GetRect();
    // Strict comparisons, so neighbouring buttons may not even touch.
    EXPECT_LT(rcRear.bottom, element(L"DescsideLeft")->m_GetRect().top);
    EXPECT_LT(element(L"DescsideLeft")->m_GetRect().right, element(L"DescsideRight")->m_GetRect().left);
    EXPECT_LT(element(L"DescsideRight")->m_GetRect().bottom, rcFront.top);

    press(L"DescsideRear");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->m_GetItemId(), pRearItem->m_GetID());
    // Committing a side brings the outside page back.
    press(L"OK");
    EXPECT_NE(dynamic_cast<CUIDlgDescribeOutside*>(front()), nullptr);

    // A side without its room does nothing: the page stays.
    while (pFloor->m_GetHouseSideCount() > 0)
        pFloor->m_GetHouseSides().m_RemoveById(pFloor->m_GetHouseSide(0)->m_GetId());
    // No sides are left at this point. The press must leave the outside page in front and add no
    // step.
    const size_t nSteps = steps().size();
    press(L"DescsideFront");
    EXPECT_NE(dynamic_cast<CUIDlgDescribeOutside*>(front()), nullptr);
    EXPECT_EQ(steps().size(), nSteps);
    press(L"Cancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(DescriptionDialogs, EachPageIsLaidOutAndDrawn)
{
    CRoomItem* pWalls = walls();
    struct PageCase {
        const wchar_t* pszName;
        const wchar_t* pszButton;
        const wchar_t* pszKey;
        const wchar_t* pszTip;
    };
    // One button per page stands for the rest: its key, its tooltip and its face colour are
    // compared after the page is drawn.
    const PageCase pages[] = {
        {L"dialogs/describeoutside", L"Cancel", L"Esc", L"Close (Esc)"},
        {L"dialogs/description", L"OK", L"Enter", L"OK (Return)"},
        {L"dialogs/editdescription", L"btnCancel", L"Esc", L"Cancel (Esc)"},
    };
    for (const PageCase& c : pages) {
        const CString strName(c.pszName);
        SCOPED_TRACE(Text::m_ToUtf8(strName));
        m_Interface().m_RefreshClickItems();
        // The phrase page needs a section made active for the item, which open() brings about; the
        // others can be shown by name with the item's id.
        if (strName == L"dialogs/description")
            open(pWalls);
        else
            pRoot->m_ShowDialog(strName, UIPageArgs{pWalls->m_GetID(), 0, CString(), nullptr});
        layOut();
        ASSERT_NE(front(), nullptr);
        EXPECT_EQ(front()->m_GetName(), strName);
        testsupport::TestCanvas canvas(1024, 768);
        renderDialogs(strName, canvas);
        CUIEltObject* pButton = element(c.pszButton);
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->m_GetKey(), CString(c.pszKey));
        EXPECT_EQ(pButton->m_GetToolTip(), CString(c.pszTip));
        EXPECT_EQ(canvas.pixel(pButton->m_GetRect().left + 3, pButton->m_GetRect().top + 3), 0x4A4A4A);
    }
    // The description page: the panel white inside its frame, and dark
    // phrase text somewhere on it.
    m_Interface().m_RefreshClickItems();
    open(pWalls);
    testsupport::TestCanvas canvas(1024, 768);
    renderDialogs(CString(L"dialogs/description"), canvas);
    const CRect rc = element(L"rectDescription")->m_GetRect();
    // With 13 pixels taken off every side, 474 by 560 leaves a panel of 448 by 534 for the
    // phrases.
    EXPECT_EQ(rc.Width(), 474);
    EXPECT_EQ(rc.Height(), 560);
    EXPECT_EQ(canvas.pixel(rc.left + 2, rc.top + 2), 0xFFFFFF);
    // Every second pixel in both directions is looked at, and one counts as dark if its lowest
    // byte is under 0x60. More than 50 of them means text was really drawn on the white.
    int nDark = 0;
    for (int y = rc.top + 13; y < rc.bottom - 13; y += 2)
        for (int x = rc.left + 13; x < rc.right - 13; x += 2)
            nDark += (canvas.pixel(x, y) & 0xFF) < 0x60 ? 1 : 0;
    EXPECT_GT(nDark, 50);

    // The title "Walls" breaks its frame's top line with clear space either
    // side; every phrase row stays inside its frame; the buttons stand
    // above the dialog's bottom edge.
    const CPoint ptPanel(rc.left + 13, rc.top + 13);
    CContentsSection* pSection = contents()->m_GetActiveSection();
    const CContentsGroup& titled = *pSection->m_GetGroup(0);
    // The checks below use both the frame and the title of the first group, so it must have them.
    ASSERT_TRUE(titled.m_IsBoxed() && titled.m_HasTitle());
    const CRect rcTitle = titled.m_GetTitleRect();
    const int yLine = ptPanel.y + titled.m_GetBoxRect().top;
    // Three rows of pixels around the line are sampled, so a line that falls one pixel higher or
    // lower is still caught. All of them must be white 3 pixels beyond either end of the title.
    for (int dy = -1; dy <= 1; ++dy) {
        EXPECT_EQ(canvas.pixel(ptPanel.x + rcTitle.left - 3, yLine + dy), 0xFFFFFF) << "left of the title";
        EXPECT_EQ(canvas.pixel(ptPanel.x + rcTitle.right + 3, yLine + dy), 0xFFFFFF) << "right of the title";
    }
    // The counterpart of the check above: without it, a frame that was not drawn at all would also
    // pass as clear space. One coloured row out of three is enough.
    int nLine = 0;
    for (int dy = -1; dy <= 1; ++dy)
        nLine += canvas.pixel(ptPanel.x + titled.m_GetBoxRect().left + 20, yLine + dy) != 0xFFFFFF ? 1 : 0;
    EXPECT_GT(nLine, 0) << "the frame's line away from the title";
    for (int g = 0; g < pSection->m_GetGroupCount(); ++g) {
        const CContentsGroup& group = *pSection->m_GetGroup(g);
        if (!group.m_IsBoxed())
            continue;
        for (int i = 0; i < group.m_GetItemCount(); ++i) {
            const CRect& rcItem = group.m_GetItem(i)->m_GetRect();
            if (rcItem.Width() == 0)
                continue;
            // Phrases keep at least 3 pixels from the frame's sides, so ticks and text do not run
            // into the line.
            EXPECT_GE(rcItem.left, group.m_GetBoxRect().left + 3) << Text::m_ToUtf8(group.m_GetItem(i)->m_GetText());
            EXPECT_LE(rcItem.right, group.m_GetBoxRect().right - 3) << Text::m_ToUtf8(group.m_GetItem(i)->m_GetText());
        }
    }
    const CRect rcOK = element(L"OK")->m_GetRect();
    EXPECT_GE(rcOK.top - rc.bottom, 6) << "clear of the panel";
    // Eight rows of the dialog's own colour under the button show that it does not sit on the
    // dialog's edge.
    for (int dy = 1; dy <= 8; ++dy)
        EXPECT_EQ(canvas.pixel(rcOK.CenterPoint().x, rcOK.bottom + dy), 0x1F1F1F) << "the dialog below the button";

    CUIEltObject* pBox = element(L"txtCustom");
    // The phrase page is in front and the box belongs to the edit page, so the lookup gives null
    // until that page is shown.
    EXPECT_EQ(pBox, nullptr);
    m_Interface().m_RefreshClickItems();
    pRoot->m_ShowDialog(CString(L"dialogs/editdescription"), UIPageArgs{pWalls->m_GetID(), 0, CString(), nullptr});
    layOut();
    ASSERT_NE(box(L"txtCustom"), nullptr);
    EXPECT_EQ(box(L"txtCustom")->m_GetWrapping(), CString(L"Wrap"));
    EXPECT_EQ(box(L"txtCustom")->m_GetRect().Width(), 560);
    EXPECT_EQ(box(L"txtCustom")->m_GetRect().Height(), 246);
}

// Writes a rectangle for failure messages, corner to corner: the small view reads "(0, 0)-(1025,
// 670)".
std::string Show(const CRect& rc)
{
    return "(" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) + ", "
           + std::to_string(rc.bottom) + ")";
}

// In the smallest view, 1025 x 670, every description table's page keeps
// its rows inside the panel, however many groups it has (a door's are
// many), and the three buttons lie inside the dialog below the panel, where
// a tap on OK commits.
TEST_F(DescriptionDialogs, EveryTablesRowsAndTheButtonsLieInsideTheDialogInTheSmallestView)
{
    const CRect rcView(0, 0, 1025, 670);
    // The global screen rectangle and the test interface's own are both set, and before the page
    // opens, so that they agree when it is laid out.
    SetScreenRect(rcView);
    static_cast<testsupport::TestInterface&>(m_Interface()).rcScreen = rcView;
    CRoomItem* pDoor = nullptr;
    for (const auto& pItem : room()->m_GetItems())
        if (pItem->m_GetItemKind() == 6)
            pDoor = pItem.get();
    ASSERT_NE(pDoor, nullptr) << "the default room has its door";
    open(pDoor);
    ASSERT_NE(page(), nullptr);
    // Kept by name, because the loop over the tables changes the active section and the door's
    // must be found again afterwards.
    const CString strDoorSection = contents()->m_GetActiveSection()->m_GetName();

    // Holds every phrase and frame of the shown table inside the panel and
    // the buttons inside the dialog, clear of the panel and of each other.
    const auto checkPage = [&](const std::string& strWhat) -> int {
        SCOPED_TRACE(strWhat);
        testsupport::TestCanvas canvas(rcView.Width(), rcView.Height());
        renderDialogs(CString(L"dialogs/description-1025x670"), canvas);
        if (!front()->m_HasLayout()) {
            // The lambda returns a count, and the ASSERT macros need a function returning void, so
            // the failure is added by hand and 0 returned before the layout is used.
            ADD_FAILURE() << "no layout";
            return 0;
        }
        const CRect rcDialog = front()->m_GetLayout()->m_GetChild(0)->m_GetRect();
        const CRect rcFrame = element(L"rectDescription")->m_GetRect();
        CRect rcIn;
        rcIn.IntersectRect(rcDialog, rcView);
        EXPECT_EQ(rcIn, rcDialog) << "the dialog inside the view";
        const CRect rcPanel = page()->m_GetPanelRect();
        EXPECT_EQ(rcPanel, CRect(rcFrame.left + 13, rcFrame.top + 13, rcFrame.right - 13, rcFrame.bottom - 13));
        const CContentsSection& section = *contents()->m_GetActiveSection();
        int nRows = 0;
        for (int g = 0; g < section.m_GetGroupCount(); ++g) {
            const CContentsGroup& group = *section.m_GetGroup(g);
            // A frame may reach a pixel above the first row, into the
            // panel's white margin.
            if (group.m_IsBoxed()) {
                CRect rcBox = group.m_GetBoxRect();
                rcBox.OffsetRect(rcPanel.left, rcPanel.top);
                // Frames are held to a wider limit than phrases: one pixel inside the outer
                // rectangle, which lets them reach up to 12 pixels into the margin around the
                // panel.
                rcIn.IntersectRect(rcBox, CRect(rcFrame.left + 1, rcFrame.top + 1, rcFrame.right - 1, rcFrame.bottom - 1));
                EXPECT_EQ(rcIn, rcBox) << "the frame of group " << Text::m_ToUtf8(group.m_GetName()) << " "
                                       << Show(rcBox) << " in " << Show(rcFrame);
            }
            for (int i = 0; i < group.m_GetItemCount(); ++i) {
                CRect rcItem = group.m_GetItem(i)->m_GetRect();
                if (rcItem.Width() == 0)
                    continue;
                // Only phrases with a width are counted, so the result tells the caller whether
                // the table showed anything.
                ++nRows;
                rcItem.OffsetRect(rcPanel.left, rcPanel.top);
                rcIn.IntersectRect(rcItem, rcPanel);
                EXPECT_EQ(rcIn, rcItem) << Text::m_ToUtf8(group.m_GetItem(i)->m_GetText()) << " " << Show(rcItem)
                                        << " outside the panel " << Show(rcPanel);
            }
        }
        std::vector<CRect> buttons;
        for (const wchar_t* pszButton : {L"edit", L"OK", L"Cancel"}) {
            const CRect rcButton = element(pszButton)->m_GetRect();
            rcIn.IntersectRect(rcButton, rcDialog);
            EXPECT_EQ(rcIn, rcButton) << Text::m_ToUtf8(CString(pszButton)) << " inside the dialog";
            EXPECT_GE(rcButton.top, rcFrame.bottom) << Text::m_ToUtf8(CString(pszButton)) << " below the panel";
            // Seeing the button's face colour near its top edge shows that no phrase or frame was
            // painted over it.
            EXPECT_EQ(canvas.pixel(rcButton.CenterPoint().x, rcButton.top + 3), 0x4A4A4A)
                << Text::m_ToUtf8(CString(pszButton)) << " drawn uncovered";
            // Two rectangles overlap only if they do so both across and down. Buttons from 10 to
            // 50 and from 50 to 90 merely touch and pass, since 50 < 50 is false. Comparing with
            // the earlier ones takes each pair once.
            for (const CRect& rcOther : buttons)
                EXPECT_FALSE(rcButton.left < rcOther.right && rcOther.left < rcButton.right
                             && rcButton.top < rcOther.bottom && rcOther.top < rcButton.bottom)
                    << Text::m_ToUtf8(CString(pszButton)) << " " << Show(rcButton) << " over " << Show(rcOther);
            buttons.push_back(rcButton);
        }
        return nRows;
    };
    EXPECT_GT(checkPage(Text::m_ToUtf8(strDoorSection)), 20);
    // The door's page as drawn, kept for a person to look at.
    {
        testsupport::TestCanvas canvas(rcView.Width(), rcView.Height());
        renderDialogs(CString(L"dialogs/description-door-1025x670"), canvas);
    }

    // Every other table, shown on the same page.
    int nTables = 0;
    for (int s = 0; s < contents()->m_GetSectionCount(); ++s) {
        CContentsSection* pSection = contents()->m_GetSection(s);
        // The section is swapped under the open page, which saves opening an item for every table;
        // the layout after it gives the new rows their places.
        contents()->m_ActivateSection(pSection, false);
        layOut();
        // A table without groups has no rows to hold inside the panel.
        if (pSection->m_GetGroupCount() == 0)
            continue;
        // Counts the tables that showed at least one row, so the total below proves that the loop
        // had real pages to check.
        nTables += checkPage(Text::m_ToUtf8(pSection->m_GetName())) > 0 ? 1 : 0;
    }
    EXPECT_GT(nTables, 10);

    // Back on the door's table: a phrase ticked and OK tapped at its pixels.
    contents()->m_ActivateSection(contents()->m_FindSection(strDoorSection), false);
    layOut();
    CContentsSection& door = *contents()->m_GetActiveSection();
    CContentsItemBase* pPhrase = nullptr;
    // The break further in leaves the inner loop alone; the pPhrase test in this condition ends
    // the outer one.
    for (int g = 0; g < door.m_GetGroupCount() && pPhrase == nullptr; ++g)
        for (int i = 0; i < door.m_GetGroup(g)->m_GetItemCount(); ++i) {
            CContentsItemBase* pItem = door.m_GetGroup(g)->m_GetItem(i);
            // Looks for a phrase that a single press will tick: it has a place on the page, no
            // link that would open a sub-description, may be selected, and is not ticked yet.
            if (pItem->m_GetRect().Width() > 0 && pItem->m_GetLink().IsEmpty() && pItem->m_GetNoSelect() == 0
                && !pItem->m_IsSelected()) {
                pPhrase = pItem;
                break;
            }
        }
    ASSERT_NE(pPhrase, nullptr);
    const CString strPhrase = pPhrase->m_GetText();
    const CRect rcPanel = page()->m_GetPanelRect();
    // The same shift as in phrasePoint, taken from the page's own panel rectangle, which checkPage
    // has found equal to the outer one less 13 a side.
    pressAt(pPhrase->m_GetRect().CenterPoint() + CSize(rcPanel.left, rcPanel.top));
    ASSERT_TRUE(pPhrase->m_IsSelected()) << Text::m_ToUtf8(strPhrase);
    const size_t nSteps = steps().size();
    layOut();
    // Pressed by position and not by name, so the commit also proves that the button can be
    // reached in the small view.
    pressAt(element(L"OK")->m_GetRect().CenterPoint());
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(lastStep(), CString(L"Change description"));
    // The markers open the section's entry with a brace and its name, so the commit went to the
    // door's table and not to the last one shown in the loop.
    EXPECT_NE(pDoor->m_GetMarkers().Find(CString(L"{") + strDoorSection), -1) << Text::m_ToUtf8(pDoor->m_GetMarkers());
}

} // namespace

/*
 * Builds the rows of the window menus and carries out what those rows do. A menu reads the
 * window's state while building, to mark the current choice, and gives each row an action through
 * WindowAction. A chosen action changes the window, records the change with m_SetChanged and
 * refreshes a menu so that the marks follow: the line and glazing go back to the main menu, height
 * and draught proofing open their sub-menu again, and the panel count rebuilds the open one. New
 * sub-menus pass through ShowWindowMenu, which hands them to the editable document before their
 * rows are built.
 */
#include "menus/WindowMenus.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemWindowEditors.h"
#include "foundation/Text.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemWindow.h"
#include "menus/ItemHeightPads.h"
#include "menus/MainMenuBackRow.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "model/ZORData.h"

#include <string>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// Compared directly with m_GetHeight, so these must stay in the unit of the item's height. A
// height not listed here counts as custom.
constexpr int kStandardHeights[] = {600, 700, 850};
constexpr int kMaxPanels = 5;

struct ValueRow {
    int nValue;
    const wchar_t* pszText;
};

// The texts are used twice: as the row labels and, in SetWindowGlazing, as the name under which
// the change is recorded.
constexpr ValueRow kGlazings[] = {{1, L"Single"}, {2, L"Double"}, {3, L"Triple"}, {4, L"Secondary"}};
constexpr ValueRow kProofings[] = {
    {kDraftProofingExclude, L"(Exclude)"}, {kDraftProofingNo, L"No"}, {kDraftProofingYes, L"Yes"}};

CString Number(int n)
{
    return CString(std::to_wstring(n).c_str());
}

// The callback is handed the item when it runs, so the lambdas in this file capture only plain
// values and never the window they were built for.
std::unique_ptr<CAction> WindowAction(CZORInterface* pInterface, CRoomItem& window,
                                      std::function<void(CZORInterface*, CRoomItem&)> fnAction)
{
    return ops::MakeItemAction(pInterface, window, std::move(fnAction));
}

// Null both when the item has no editor and when its editor is not one for windows.
RoomItemWindowEditor* WindowEditorOf(CRoomItem& item)
{
    RoomItemEditor* pEditor = EditorOf(&item);
    return pEditor != nullptr ? pEditor->m_AsWindowEditor() : nullptr;
}

// Description and "On wall".
void AddCommonRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window)
{
    menu.m_AddDescriptionRow(pInterface, window);
    menu.m_AddOnWallRow(pInterface, window);
}

void AddLineRow(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window)
{
    menu.m_AddSeparator();
    menu.m_AddCheckbox(CString(L"Show line"), window.m_GetProperties() == 1,
                       WindowAction(pInterface, window, &ToggleWindowLine));
    menu.m_AddSeparator();
}

// In the energy survey: the glazing and "Height/Proofing...".
void AddGlazingRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window)
{
    // Outside survey mode nothing is added, not even the leading separator.
    if (pInterface == nullptr || !pInterface->m_IsEPCMode())
        return;
    menu.m_AddSeparator();
    for (const ValueRow& row : kGlazings) {
        // Copied so that each action carries its own value after the loop has ended.
        const int nValue = row.nValue;
        menu.m_AddRadioButton(CString(row.pszText), window.m_GetGlazing() == nValue,
                              WindowAction(pInterface, window, [nValue](CZORInterface* p, CRoomItem& item) {
                                  SetWindowGlazing(p, item, nValue);
                              }));
    }
    menu.m_AddSeparator();
    menu.m_AddCommand(CString(L"Height/Proofing..."), WindowAction(pInterface, window, &ShowWindowMoreMenu));
}

// The shared tail of the bay and roof menus. The normal window's menu repeats these steps itself
// because its "Panels..." row goes between the glazing and "Delete".
void AddEndRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window)
{
    AddGlazingRows(pInterface, menu, window);
    menu.m_AddSeparator();
    menu.m_AddDeleteRow(pInterface, window);
}

// The menu wrapped and handed to the document, its rows built, the window
// selected and everything redrawn.
void ShowWindowMenu(CZORInterface* pInterface, CRoomItem& item, std::unique_ptr<CItemMenu> pContent)
{
    // Only an editable document can hold the menu; without one the content is freed on return and
    // nothing is shown.
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return;
    auto pMenu = std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout());
    // Taken before the move, which leaves pMenu empty; the document owns the menu from then on.
    Menu* pShown = pMenu.get();
    pData->m_SetMenu(std::move(pMenu));
    pShown->m_Rebuild(pInterface);
    if (RoomItemEditor* pEditor = EditorOf(&item))
        pEditor->m_SetSelection(pData, &item);
    pInterface->m_RedrawAll();
}

// The window's main menu shown again with its new state.
void ShowMainMenu(CZORInterface* pInterface, CRoomItem& item)
{
    // pInterface must not be null here; both callers check it, ToggleWindowLine by way of the
    // application object.
    if (RoomItemEditor* pEditor = EditorOf(&item))
        pEditor->m_ShowMenu(item, pInterface);
    pInterface->m_RedrawAll();
}

} // namespace

// ---- the menus ----

void RoomItemWindowMenuMain::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pWindow = m_GetItem();
    // Which rows appear depends on the editor's override of m_AddWindowRows; an item without a
    // window editor gives an empty menu.
    if (RoomItemWindowEditor* pEditor = pWindow != nullptr ? WindowEditorOf(*pWindow) : nullptr)
        pEditor->m_AddWindowRows(pInterface, *this);
}

// Adds its rows directly instead of asking the editor as the base class does.
void RoomItemWindowNormalMenuMain::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pWindow = m_GetItem();
    if (pWindow == nullptr)
        return;
    AddCommonRows(pInterface, *this, *pWindow);
    AddGlazingRows(pInterface, *this, *pWindow);
    if (pInterface != nullptr && pInterface->m_ShowsWindowPanels())
        m_AddCommand(CString(L"Panels..."), WindowAction(pInterface, *pWindow, &ShowWindowPanelsMenu));
    m_AddSeparator();
    m_AddDeleteRow(pInterface, *pWindow);
}

void RoomItemWindowNormalMenuPanels::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    // Narrows the item to a window and then to a normal window; if either step gives null the menu
    // stays empty. Past the check pItem cannot be null either.
    CRoomItemWindow* pWindow = pItem != nullptr ? pItem->m_GetWindow() : nullptr;
    CRoomItemWindowNormal* pNormal = pWindow != nullptr ? pWindow->m_GetWindowNormal() : nullptr;
    if (pNormal == nullptr)
        return;
    m_AddTitle(CString(L"Panels"));
    // A window whose panel count lies outside 1 to kMaxPanels has no row marked.
    for (int n = 1; n <= kMaxPanels; ++n)
        m_AddRadioButton(Number(n), pNormal->m_GetPanels() == n,
                         WindowAction(pInterface, *pItem, [n](CZORInterface* p, CRoomItem& item) {
                             SetWindowPanelCount(p, item, n);
                         }));
    AddBackToMainMenuRow(*this, pInterface, *pItem);
}

void RoomItemWindowMenuMore::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pWindow = m_GetItem();
    if (pWindow == nullptr)
        return;
    const CZORData* pData = pWindow->m_GetData();
    // Lengths are shown as metric when the window has no data to ask.
    const int bMetric = pData == nullptr || pData->m_IsMetric() ? 1 : 0;
    const int h = pWindow->m_GetHeight();
    bool bStandard = false;
    for (const int nHeight : kStandardHeights)
        bStandard = bStandard || h == nHeight;
    // Decides which height row is marked. A height of 700 gives "700" and marks the second row,
    // with "Other..." left at the end; 820 gives "numpad", so no standard row matches and the last
    // one is marked and shows the custom length.
    const CString strCurrent = bStandard ? Number(h) : CString(L"numpad");
    m_AddTitle(CString(L"Height:"));
    for (const int nHeight : kStandardHeights) {
        // Plain digits, kept apart from the label, which is formatted for the unit in use:
        // OnWindowHeightChosen turns this text back into a number.
        const CString strValue = Number(nHeight);
        m_AddRadioButton(Text::m_Length2String(nHeight, bMetric, false), strValue == strCurrent,
                         WindowAction(pInterface, *pWindow, [strValue](CZORInterface* p, CRoomItem& item) {
                             OnWindowHeightChosen(p, item, strValue);
                         }));
    }
    m_AddRadioButton(bStandard ? CString(L"Other...") : CString(L"Custom: ") + Text::m_Length2String(h, bMetric, false),
                     strCurrent == L"numpad", WindowAction(pInterface, *pWindow, [](CZORInterface* p, CRoomItem& item) {
                         OpenWindowHeightPad(p, item);
                     }));
    m_AddSeparator();
    m_AddTitle(CString(L"Draft proofing:"));
    for (const ValueRow& row : kProofings) {
        const int nValue = row.nValue;
        m_AddRadioButton(CString(row.pszText), pWindow->m_GetStoredDraftProofing() == nValue,
                         WindowAction(pInterface, *pWindow, [nValue](CZORInterface* p, CRoomItem& item) {
                             SetWindowDraftProofing(p, item, nValue);
                         }));
    }
    AddBackToMainMenuRow(*this, pInterface, *pWindow);
}

void AddBayWindowRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window)
{
    AddCommonRows(pInterface, menu, window);
    AddLineRow(pInterface, menu, window);
    AddEndRows(pInterface, menu, window);
}

void AddRoofWindowRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window)
{
    AddCommonRows(pInterface, menu, window);
    AddEndRows(pInterface, menu, window);
}

// ---- actions ----

void ToggleWindowLine(CZORInterface* pInterface, CRoomItem& item)
{
    CZORBaseApp_Edit* pApp = pInterface != nullptr ? pInterface->m_GetApp() : nullptr;
    if (pApp == nullptr)
        return;
    const CString strSection(L"Settings");
    const CString strKey(L"WindowLine");
    // Turning the line on reads the setting but does not write it; only turning it off does. With
    // a setting of 2 a hidden line comes back as 2, while a missing setting or a 0 gives 1. After
    // a turn to off the setting is 0, so the next turn to on gives 1.
    if (item.m_GetProperties() == 0) {
        const int nLine = pApp->m_GetSettingInt(strSection, strKey, 1);
        item.m_SetProperties(nLine == 0 ? 1 : nLine);
    } else {
        item.m_SetProperties(0);
        pApp->m_SetSettingInt(strSection, strKey, 0);
    }
    item.m_InvalidateDrawing();
    pInterface->m_SetChanged(CString(L"Show line"));
    ShowMainMenu(pInterface, item);
}

void SetWindowGlazing(CZORInterface* pInterface, CRoomItem& item, int nGlazing)
{
    CRoomItemWindow* pWindow = item.m_GetWindow();
    if (pInterface == nullptr || pWindow == nullptr)
        return;
    pWindow->m_SetGlazing(nGlazing);
    item.m_InvalidateDrawing();
    // Finds the label again from the value. The menu's values come from the same table, so a row
    // chosen there has exactly one match.
    for (const ValueRow& row : kGlazings)
        if (row.nValue == nGlazing)
            pInterface->m_SetChanged(CString(row.pszText));
    ShowMainMenu(pInterface, item);
}

// Makes a fresh menu at each call, which is why the height and proofing actions end here: the new
// rows are marked from the values just set.
void ShowWindowMoreMenu(CZORInterface* pInterface, CRoomItem& item)
{
    if (pInterface != nullptr && item.m_GetWindow() != nullptr)
        ShowWindowMenu(pInterface, item, std::make_unique<RoomItemWindowMenuMore>(&item));
}

void ShowWindowPanelsMenu(CZORInterface* pInterface, CRoomItem& item)
{
    // Asks only for a window of some kind; the menu's own m_BuildRows looks for a normal one.
    if (pInterface != nullptr && item.m_GetWindow() != nullptr)
        ShowWindowMenu(pInterface, item, std::make_unique<RoomItemWindowNormalMenuPanels>(&item));
}

void SetWindowPanelCount(CZORInterface* pInterface, CRoomItem& item, int nCount)
{
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowNormal* pNormal = pWindow != nullptr ? pWindow->m_GetWindowNormal() : nullptr;
    if (pInterface == nullptr || pNormal == nullptr)
        return;
    // The count is stored as given; the range 1 to kMaxPanels is kept by the rows that offer it.
    pNormal->m_SetPanels(nCount);
    item.m_InvalidateDrawing();
    pInterface->m_SetChanged(Number(nCount));
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    // The document's menu may be absent or of another type, hence the cast. In that case only the
    // rebuilding is skipped: the change is already recorded and the redraw still follows.
    if (auto* pMenu = pData != nullptr ? dynamic_cast<Menu*>(pData->m_GetMenu()) : nullptr) {
        if (CItemMenu* pContent = pMenu->m_GetContent())
            pContent->m_RebuildRows(pInterface);
    }
    pInterface->m_RedrawAll();
}

void OnWindowHeightChosen(CZORInterface* pInterface, CRoomItem& item, const CString& strValue)
{
    if (pInterface == nullptr || item.m_GetWindow() == nullptr)
        return;
    // The text is one of the standard heights as digits, so "850" sets 850.
    item.m_SetHeight(Text::m_String2Int(strValue.imp));
    pInterface->m_SetChanged(CString(L"Window-ChangeHeight"));
    ShowWindowMoreMenu(pInterface, item);
}

void SetWindowDraftProofing(CZORInterface* pInterface, CRoomItem& item, int nValue)
{
    if (pInterface == nullptr || item.m_GetWindow() == nullptr)
        return;
    item.m_SetDraftProofing(nValue);
    pInterface->m_SetChanged(CString(L"setDraftProofing"));
    ShowWindowMoreMenu(pInterface, item);
}

} // namespace Quorin

/*
 * Joins a menu's content, meaning its rows and subject, with the layout that places it, and passes
 * most queries straight to one of the two. m_Layout has to run before painting and before click
 * items are collected, because it stores the menu rectangle that both read back from the content.
 * It also remembers the last usable subject rectangle, which the placement and the outline's arrow
 * depend on. Keys run rows through the app's action queue, while closing is posted to run later.
 */
#include "menus/Menu.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "foundation/KeyboardState.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/MenuClickItems.h"
#include "menus/MenuLayout.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <algorithm>

namespace Quorin {

namespace {

constexpr int kMenuFill = 0xFFF0F0;

// Between the toolbars; the drawing area without laid-out toolbars.
CRect FreeArea(CZORInterface* pInterface)
{
    if (const CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface))
        return pRoot->m_GetFreeArea();
    return pInterface->m_GetDrawingArea();
}

} // namespace

// The content must not be null, since the methods below use it without a test; only a missing
// layout is replaced.
Menu::Menu(std::unique_ptr<CItemMenu> pContent, std::unique_ptr<MenuLayout> pLayout)
    : m_pContent(std::move(pContent))
    , m_pLayout(std::move(pLayout))
{
    // A menu opened without a layout floats beside its subject.
    if (!m_pLayout)
        m_pLayout = std::make_unique<MenuLayoutFloating>();
}

// The members go layout first, then the content with its rows.
Menu::~Menu() = default;

bool Menu::m_IsWallMenu() const
{
    return m_pContent->m_IsWallMenu();
}

// Virtual, so a derived menu can name another subject. A null rectangle tells m_Layout that the
// subject has no place at the moment.
CRect Menu::m_GetSubjectRect(CZORMapping* pMapping, int nInternal, int nExternal)
{
    return m_pContent->m_GetSubjectRect(pMapping, this, nInternal, nExternal);
}

int Menu::m_GetRowCount() const
{
    return m_pContent->m_GetRowCount();
}

std::vector<CItemMenuBar*> Menu::m_FindRows(const CString& strText) const
{
    return m_pContent->m_FindRows(strText);
}

void Menu::m_Rebuild(CZORInterface* pInterface)
{
    m_pContent->m_RebuildRows(pInterface);
}

bool Menu::m_IsDocked() const
{
    return m_pLayout->m_IsDocked();
}

void Menu::m_ResetLayout()
{
    m_pLayout->m_Reset();
}

bool Menu::m_OwnsClickItem(const ClickItem* pClickItem) const
{
    return m_pContent->m_OwnsClickItem(pClickItem);
}

bool Menu::m_IsSubjectClickItem(const ClickItem* pClickItem) const
{
    return m_pContent->m_IsSubjectClickItem(pClickItem);
}

CRect Menu::m_GetRowRect(CZORMapping* /*pMapping*/, int nIndex) const
{
    return m_pContent->m_GetRowRect(nIndex);
}

void Menu::m_Layout(CZORInterface* pInterface, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer)
{
    CItemMenu& content = *m_pContent;
    // Done before any measuring, so that a separator with no row after it takes up no height.
    content.m_RemoveTrailingSeparator();
    const CZORData_Edit* pData = pInterface->m_GetDataEdit();
    // Without a document the wall thicknesses fall back to 100 internal and 200 external.
    const CRect rcSubject = m_GetSubjectRect(pMapping, pData ? pData->m_GetInternalWallThickness() : 100,
                                             pData ? pData->m_GetExternalWallThickness() : 200);
    if (!rcSubject.IsRectNull())
        m_rcSubject = rcSubject;
    const CRect rcFree = FreeArea(pInterface);
    const int nFontSize = m_pLayout->m_GetFontSize();
    const int nRowHeight =
        content.m_GetRowHeight(pMeasurer, rcFree.Height(), nFontSize, m_pLayout->m_GetMinRowHeight());
    // Stacking must come before placing. Until the menu is placed, a row's m_nWidth holds its
    // measured text width, from which the layout derives the menu's width. m_SetRowExtents then
    // replaces it with the row's own width, so placing again without stacking would size the menu
    // from the wrong numbers.
    content.m_StackRows(pMeasurer, nRowHeight, nFontSize, m_pLayout->m_GetMargin());
    const bool bHasTickRows = content.m_HasTickRows();
    // A subject that has no rectangle now keeps the menu by the last one.
    const CRect rcMenu = m_pLayout->m_Place(content, pMeasurer, rcFree, pInterface->m_GetDrawingArea(),
                                            m_rcSubject, bHasTickRows);
    content.m_SetRowExtents(rcMenu, bHasTickRows);
    // The rows' screen rectangles are offsets from this one, so they are right only once it is
    // stored.
    content.m_SetMenuRect(rcMenu);
}

void Menu::m_Draw(CZORDrawing& drawing, std::uint64_t nHotRow, const CRect* pViewRect, bool bSkipSubject)
{
    CItemMenu& content = *m_pContent;
    const int nFontSize = m_pLayout->m_GetFontSize();
    const int nTextOffset = content.m_GetTextOffset(m_pLayout->m_GetTickWidth());
    // One bold letter gives the text height for the whole menu, so bold titles and plain texts sit
    // alike in their rows.
    drawing.m_SetFontSize(nFontSize, kFontBold);
    const int nTextHeight = drawing.m_MeasureText(CString(L"A")).cy;
    // Never less than the text height, which keeps the rows' centring shift from going negative: a
    // minimum of 20 with text 15 high gives 20, with text 24 high it gives 24 and no shift.
    const int nCentreHeight = std::max(m_pLayout->m_GetMinRowHeight(), nTextHeight);
    const CRect& rcMenu = content.m_GetMenuRect();
    // When the menu is outside the drawing, the extras and the subject are left out as well.
    if (!drawing.m_IsVisible(rcMenu))
        return;
    drawing.m_SetPenColour(0);
    // A docked menu reaches the view's right edge and needs only a line on its left; other layouts
    // supply a closed outline with an arrow. Either way the background comes first, because the
    // rows are painted over it.
    if (m_pLayout->m_IsDocked()) {
        drawing.m_FillRect(rcMenu, kMenuFill);
        drawing.m_Line(rcMenu.TopLeft(), CPoint(rcMenu.left, rcMenu.bottom));
    } else {
        const std::vector<CPoint> outline = m_pLayout->m_GetOutline(rcMenu, m_rcSubject);
        drawing.m_SetBrushColour(kMenuFill);
        drawing.m_PolygonPoints(outline.data(), static_cast<int>(outline.size()), true);
    }
    content.m_DrawExtra(drawing, drawing.m_GetMapping());
    content.m_DrawRows(drawing, nHotRow, nCentreHeight, nTextHeight, nTextOffset, rcMenu, nFontSize);
    if (!bSkipSubject)
        content.m_DrawSubject(drawing, &content, pViewRect);
}

void Menu::m_AddClickItems(CClickList& clickList, CZORMapping* pMapping)
{
    // A menu without rows adds nothing for its rectangle, but its extra click items are still
    // added.
    if (m_pContent->m_GetRowCount() > 0)
        m_pContent->m_AddClickItems(clickList, pMapping, m_pContent->m_GetMenuRect());
    m_pContent->m_AddExtraClickItems(clickList, pMapping);
}

// Enter, Escape and the arrows count as used even if nothing came of them. Delete and Backspace
// count only when m_RunDeleteRow answers true. Without an interface the app is null, and Escape
// then posts nothing.
bool Menu::m_OnKey(CZORInterface* pInterface, const KeyboardState& key)
{
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    switch (key.m_GetKey()) {
    case KeyboardState::kEnter:
        m_pContent->m_RunFirstCommand(pApp);
        return true;
    case KeyboardState::kEscape:
        // Closing deletes this menu: it happens after the key was handled,
        // and only while this menu is the one open.
        if (pApp)
            pApp->m_PostAction(WeakHandle(pInterface), [pInterface, nSerial = m_GetMenuSerial()] {
                // This menu may be gone or replaced by the time the action runs, so the lambda
                // carries its serial number instead of this. A menu with another serial stays
                // open.
                CZORData_Edit* pData = pInterface->m_GetDataEdit();
                if (pData && pData->m_GetMenu() && pData->m_GetMenu()->m_GetMenuSerial() == nSerial)
                    pInterface->m_ClosePlanMenu();
            });
        return true;
    case KeyboardState::kDelete:
    case KeyboardState::kBackspace:
        return m_pContent->m_RunDeleteRow(pApp);
    case KeyboardState::kLeft:
    case KeyboardState::kRight:
        m_pContent->m_OnArrowKey(pInterface, key.m_GetKey());
        return true;
    default:
        return false;
    }
}

} // namespace Quorin

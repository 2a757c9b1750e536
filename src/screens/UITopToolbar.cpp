/*
 * Runs the main strip: it makes the buttons' elements, opens the palette that belongs to a button
 * and starts placing the button's default item. Two tables drive this, both keyed by the button's
 * name: kDefaults gives the item and kPalettes gives the page to open and its side. Opening fills
 * the button's attached group, works out a rectangle below the strip and then opens the group
 * there. With floating menus the default item is posted in the same step, so the release that
 * follows has nothing left to do for such a button.
 */
#include "screens/UITopToolbar.h"

#include "app/ItemToAdd.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "screens/UIItemAdder.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHost.h"
#include "ui/UILayout.h"
#include "ui/UIRoot.h"

#include <algorithm>

namespace {

// The placing pages that more than one default item uses are named once here; the others stand in
// their rows.
constexpr const wchar_t* kFixed = L"tt_additem_fixed";
constexpr const wchar_t* kFillsWallDoubleTap = L"tt_additem_fillswall_doubletap";
constexpr const wchar_t* kDoubleTapNoDrag = L"tt_additem_doubletap_fillswall_no_drag";

// The item each family button stands for.
const PaletteItem kDefaults[] = {
    {L"door_single", 6, 0, L"door_single", L"", kFixed, 0, L""},
    {L"window_normal", 0, 0, L"window_normal", L"", L"tt_additem_fillswall", 0, L""},
    {L"cupboard", 4, -1, L"cupboard_double", L"", kFillsWallDoubleTap, 0, L"door=double"},
    {L"radiator", 2, 0, L"rad_single", L"", kFillsWallDoubleTap, 0, L""},
    {L"fireplace", 1, -1, L"fireplace", L"", L"tt_additem_sizeable", 0, L"chimney=0;hearth=1"},
    {L"toilet", 11, -1, L"toilet", L"toilet", kFixed, 0, L""},
    {L"basin", 10, -1, L"basin", L"basin", kFixed, 1, L""},
    {L"bath", 9, 0, L"bath", L"bath_horizontal", kDoubleTapNoDrag, 1, L""},
    {L"shower", 12, -1, L"shower", L"shower", kDoubleTapNoDrag, 0, L""},
    {L"worktop", 32, -1, L"worktop", L"", L"tt_additem_singletap_fillswall", 0, L""},
    {L"sink", 13, -1, L"sink_single", L"sink", kFixed, 1, L""},
    {L"hob", 14, -1, L"hob_4_ring", L"hob_fourring", kFixed, 0, L""},
    {L"splitter", 25, -1, L"splitter", L"", L"tt_splitter", 0, L""},
    {L"angle", 27, -1, L"diagonal", L"", L"tt_diagonal", 0, L""},
    {L"curve", 40, -1, L"curvedwall", L"", L"tt_curvedwall", 0, L""},
};

// Links a button to its palette page. The flag picks one of the two ways m_OpenSubToolbar places
// the rectangle: at the left edge or centred on the button.
struct Palette {
    const wchar_t* pszButton;
    const wchar_t* pszPage;
    bool bLeft;
};

// A button missing here has no sub-toolbar, and its release goes to the base class instead.
const Palette kPalettes[] = {
    {L"door_single", L"tt_sub_doors", true},      {L"window_normal", L"tt_sub_windows", true},
    {L"stairs", L"tt_sub_stairs", true},          {L"cupboard", L"tt_sub_cupboard", false},
    {L"radiator", L"tt_sub_radiators", false},    {L"fireplace", L"tt_sub_fireplace", false},
    {L"toilet", L"tt_sub_toilet", false},         {L"basin", L"tt_sub_basin", false},
    {L"bath", L"tt_sub_bath", false},             {L"shower", L"tt_sub_shower", false},
    {L"worktop", L"tt_sub_worktop", false},       {L"sink", L"tt_sub_sink", false},
    {L"hob", L"tt_sub_hob", false},               {L"more", L"tt_sub_more", false},
    {L"epcmenu", L"tt_sub_epcmenu", false},
};

} // namespace

CUITopToolbar::CUITopToolbar()
    : CUITTPalette(CString(L"tt_main"), kDefaults)
{
}

bool CUITopToolbar::m_IsInactive(CZORInterface* pInterface) const
{
    // An open palette stays usable: the family button chose its default
    // item, and the surveyor may pick another.
    const bool bPaletteOpen = m_GetRoot() && !m_GetRoot()->m_GetAttachedName().IsEmpty();
    // Without an interface the strip counts as active.
    return pInterface && pInterface->m_GetItemToAdd() != nullptr && !bPaletteOpen;
}

std::unique_ptr<CUIEltObject> CUITopToolbar::m_CreateElement(CUIRoot* pUIRoot, UIEltContainer* pParent,
                                                             CZORInterface* pInterface, const CString& strTag,
                                                             const CString& strName)
{
    if (strTag == L"Image") {
        for (const PaletteItem& row : kDefaults) {
            if (row.nKind >= 25 && strName == row.pszName)
                return std::make_unique<Quorin::UIItemAdder>(row.nKind, CString(row.pszHint),
                                                             CString(row.pszImage));
        }
    }
    // An image that matched no row above, and every other tag, is made as in the other palettes.
    return CUITTPalette::m_CreateElement(pUIRoot, pParent, pInterface, strTag, strName);
}

// Writes to pbLeft only when a palette is found, so callers must set it beforehand; it may be null
// when the side is of no interest.
CString CUITopToolbar::m_GetPaletteOf(const CString& strButton, bool* pbLeft)
{
    for (const Palette& palette : kPalettes) {
        if (strButton == palette.pszButton) {
            if (pbLeft)
                *pbLeft = palette.bLeft;
            return CString(palette.pszPage);
        }
    }
    return CString();
}

bool CUITopToolbar::m_HasSubToolbar(CUIEltObject* pElement) const
{
    return pElement && !m_GetPaletteOf(pElement->m_GetName()).IsEmpty();
}

bool CUITopToolbar::m_OpenSubToolbar(CZORInterface* pInterface, CUIEltObject* pElement)
{
    bool bLeft = false;
    const CString strPage = pElement ? m_GetPaletteOf(pElement->m_GetName(), &bLeft) : CString();
    CUIRoot* pRoot = m_GetRoot();
    // A null element has left strPage empty, so this also guards the uses of pElement below.
    if (strPage.IsEmpty() || !pRoot)
        return false;
    IUIHost* pHost = pRoot->m_GetHost();
    const CRect rcArea = pHost ? pHost->m_GetDrawingArea() : GetScreenRect();
    const bool bEPCMode = pInterface ? pInterface->m_IsEPCMode() : pHost && pHost->m_IsEPCMode();
    const bool bExtensionView = pInterface ? pInterface->m_IsExtensionView() : pHost && pHost->m_IsExtensionView();
    // Must come before the rectangle is worked out, because the left-hand case measures the page
    // that this puts into the attached group.
    pElement->m_ShowAttached(pRoot, strPage, bEPCMode, bExtensionView);

    const CUIEltObject* pBorder = m_FindElement(CString(L"tt_main_border"));
    const CRect rcButton = pElement->m_GetRect();
    CRect rc;
    // The palette hangs from the strip's border; without that element it starts at the top of the
    // drawing area.
    rc.top = pBorder ? pBorder->m_GetRect().bottom : rcArea.top;
    rc.bottom = rcArea.bottom;
    if (bLeft) {
        // At the left edge. The rectangle is as wide as the palette (at
        // least as the button): one only as wide as the button would clip
        // the palette's background to the button.
        rc.left = -2;
        // The same width as the button, moved left by 2: a button 60 wide gives -2 to 58. A
        // palette measured at 300 then widens it to 298.
        rc.right = rcButton.Width() - 2;
        CUIGroup* pGroup = pElement->m_GetAttachedGroup();
        if (CUIMain* pPalette = pGroup ? pGroup->m_GetFrontPage() : nullptr) {
            // The measured size comes from the layout, so the layout has to be obtained for the
            // current mode first.
            pPalette->m_ObtainLayout(bEPCMode);
            if (const UILayout* pLayout = pPalette->m_GetLayout())
                rc.right = std::max(rc.right, rc.left + pLayout->m_GetMeasuredSize().cx);
        }
    } else {
        const int nWidth = rcArea.Width();
        // As wide as the drawing area with its middle on the button, so it may start left of the
        // area: a button from 100 to 160 in an area 1000 wide gives -370 to 630.
        rc.left = (rcButton.left + rcButton.right) / 2 - nWidth / 2;
        rc.right = rc.left + nWidth;
    }
    pElement->m_OpenAttached(pRoot, pRoot->m_GetTopToolbar(), rc);
    // With floating menus the release also chooses the family's default
    // item. It is chosen here, as the palette opens: showing the add-item
    // help replaces the click items, so no click of this release follows.
    // The strip stays, or the palette would close with it.
    CZORBaseApp_Edit* pApp = pHost ? pHost->m_GetApp() : nullptr;
    // With docked menus the palette opens without choosing an item. A button for which no item can
    // be made also just opens its palette.
    if (pApp && !pApp->m_UseDockedMenus())
        if (std::unique_ptr<ItemToAdd> pItem = m_CreateItemToAdd(pElement->m_GetName()))
            PostStartAddingItem(pApp, std::move(pItem), true);
    return true;
}

bool CUITopToolbar::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // The work for these buttons is done in m_OpenSubToolbar. Answering true here keeps the base
    // class from acting on the same release.
    if (m_HasSubToolbar(pElement))
        return true;
    return CUITTPalette::m_OnMouseUp(pElement, pApp);
}

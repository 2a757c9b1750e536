/*
 * Carries out the commands of the bottom toolbars and decides which of their buttons are disabled.
 * A release is matched by handler name and its work posted with the interface as argument, so the
 * state is read when the work runs. Transform buttons instead open a sub-bar, whose page name
 * comes from m_GetSubBarOf. The energy-survey bar handles its view switch itself and leaves the
 * rest to the base class. The help address and version helpers serve the help button and its
 * tooltip.
 */
#include "screens/UIBottomToolbar.h"

#include "app/RoomCreatorBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/VersionText.h"
#include "model/Floor.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHost.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

namespace {

// Moves to the floor above (below), or offers a new one at the end.
void GoToFloor(CZORInterface* pInterface, bool bBelow)
{
    // Each link may be missing: no plan data, no current floor, or a floor without an edit part.
    // The command then does nothing.
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    CFloor_Edit* pEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr;
    if (!pEdit)
        return;
    if (bBelow)
        pEdit->m_GoDown();
    else
        pEdit->m_GoUp();
}

bool IsOneOf(const CString& strName, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* psz : names)
        if (strName == psz)
            return true;
    return false;
}

} // namespace

CString VersionWithoutBuild()
{
    // The text is cut at its first blank: in "7.6.1 x" the blank is at 5, which leaves "7.6.1". A
    // text without a blank is returned whole.
    const CString strVersion = VersionText::VersionWithBuild();
    const int nBlank = strVersion.Find(L' ');
    return nBlank < 0 ? strVersion : strVersion.Left(nBlank);
}

CString HelpAddress(CZORBaseApp_Edit* pApp)
{
    if (!pApp)
        return CString();
    const CString strAddress = pApp->m_GetSettingString(CString(L"Settings"), CString(L"HelpURL"), CString());
    // Only a secure web address is handed to the browser.
    if (strAddress.Find(CString(L"https://")) != 0 || strAddress.GetLength() <= 8)
        return CString();
    // One blank or control character anywhere rejects the whole address; it is not trimmed or
    // escaped.
    for (int i = 0; i < strAddress.GetLength(); ++i)
        if (strAddress[i] <= L' ')
            return CString();
    return strAddress;
}

void OpenHelp(CZORBaseApp_Edit* pApp)
{
    if (!pApp)
        return;
    // An empty result covers both an unset address and a refused one, and the user sees the same
    // message for either.
    const CString strAddress = HelpAddress(pApp);
    if (strAddress.IsEmpty())
        pApp->m_MessageBox(CString(L"No help address is set."), 0, nullptr, nullptr);
    else
        pApp->m_BrowserCommand(CString(L"openurl?") + strAddress);
}

// ---- the main bars ----

bool CUIBottomToolbar::m_IsInactive(CZORInterface* pInterface) const
{
    // An item waiting to be placed makes the bar inactive until it is placed or abandoned.
    return pInterface && pInterface->m_GetItemToAdd() != nullptr;
}

bool CUIBottomToolbar::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // A null element gives an empty name, which matches no command and so returns false. True
    // means only that a command was posted.
    const CString strHandler = pElement ? pElement->m_GetMouseUpHandler() : CString();
    if (strHandler == L"Cancel_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { p->m_Abandon(); });
    else if (strHandler == L"Undo_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { p->m_UndoAndRedraw(); });
    else if (strHandler == L"Save_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { p->m_Save(); });
    else if (strHandler == L"Finish_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { p->m_Finish(); });
    else if (strHandler == L"Address_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) {
            // The root is looked up when the posted work runs, and nothing is shown or redrawn if
            // there is none by then.
            if (CUIRoot* pRoot = UIHostInterface::m_RootOf(p)) {
                pRoot->m_ShowAddressDialog(1, 0, p->m_GetApp()->m_GetStoredValue(CString(L"CountryCode")));
                p->m_RedrawAll();
            }
        });
    else if (strHandler == L"FloorUp_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { GoToFloor(p, false); });
    else if (strHandler == L"FloorDown_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { GoToFloor(p, true); });
    else if (strHandler == L"Help_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* p) { OpenHelp(p->m_GetApp()); });
    else
        return false;
    return true;
}

bool CUIBottomToolbar::m_IsDisabled(const CString& strName, CZORInterface* pInterface) const
{
    if (!pInterface)
        return false;
    // A room creator exists only while a room is being made; most of the rules below turn on it.
    CRoomCreatorBase* pCreator = pInterface->m_GetRoomCreator();
    if (strName == L"Undo") {
        CZORData_Edit* pData = pInterface->m_GetDataEdit();
        // Undo is disabled only inside the room creator, and only when that has nothing to undo.
        // Whether the current floor can be removed is passed along because it bears on that
        // answer. Outside the creator the button stays enabled.
        return pCreator && !pCreator->m_CanUndo(pData && pData->m_IsCurrentFloorRemovable());
    }
    if (strName == L"Save" || strName == L"Finish") {
        CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface);
        // Saving and finishing wait until the room is done and no notification is on show.
        return pCreator || (pRoot && !pRoot->m_GetNotifications()->m_IsEmpty());
    }
    if (strName == L"Address") {
        const Quorin::CallingApp* pRequest = pInterface->m_GetApp()->m_GetCallingApp();
        // The address can't be edited here when a named calling application is present.
        return pRequest && !pRequest->m_GetAppName().IsEmpty();
    }
    if (IsOneOf(strName, {L"Rotate", L"FlipHorizontal", L"FlipVertical", L"FloorUp", L"FloorDown"}))
        return pCreator != nullptr;
    return false;
}

bool CUIBottomToolbar::m_IsTransformButton(const CString& strName)
{
    // Derived from the sub-bar table, so a button added there counts as a transform button here
    // and in m_HasSubToolbar.
    return !m_GetSubBarOf(strName).IsEmpty();
}

CString CUIBottomToolbar::m_GetSubBarOf(const CString& strName)
{
    // These are element names from the page layout; the pages they lead to are registered in
    // RegisterScreens under the same names.
    if (strName == L"Rotate")
        return CString(L"bt_sub_rotateclockwise");
    if (strName == L"FlipHorizontal")
        return CString(L"bt_sub_fliphorizontal");
    if (strName == L"FlipVertical")
        return CString(L"bt_sub_flipvertical");
    return CString();
}

bool CUIBottomToolbar::m_HasSubToolbar(CUIEltObject* pElement) const
{
    return pElement && m_IsTransformButton(pElement->m_GetName());
}

bool CUIBottomToolbar::m_OpenSubToolbar(CZORInterface* pInterface, CUIEltObject* pElement)
{
    const CString strPage = pElement ? m_GetSubBarOf(pElement->m_GetName()) : CString();
    CUIRoot* pRoot = m_GetRoot();
    // A page name that isn't empty also proves pElement is not null, so it is used unchecked
    // below.
    if (strPage.IsEmpty() || !pRoot)
        return false;
    IUIHost* pHost = pRoot->m_GetHost();
    const CRect rcArea = pHost ? pHost->m_GetDrawingArea() : CRect();
    // The interface's modes take precedence; without an interface the host is asked, and without
    // either both modes are false.
    const bool bEPCMode = pInterface ? pInterface->m_IsEPCMode() : pHost && pHost->m_IsEPCMode();
    const bool bExtensionView = pInterface ? pInterface->m_IsExtensionView() : pHost && pHost->m_IsExtensionView();
    pElement->m_ShowAttached(pRoot, strPage, bEPCMode, bExtensionView);

    // As wide as the drawing area, centred on the button, from the area's
    // top down to the bar.
    const CRect rcButton = pElement->m_GetRect();
    const int nWidth = rcArea.Width();
    CRect rc;
    // A button from 300 to 340 has its centre at 320; with an area 800 wide the bar runs from -80
    // to 720. The right edge is taken from the left one, so the width stays exact even when
    // halving rounds.
    rc.left = (rcButton.left + rcButton.right) / 2 - nWidth / 2;
    rc.right = rc.left + nWidth;
    rc.top = rcArea.top;
    const CUIEltObject* pBorder = m_FindElement(CString(L"bt_main_border"));
    // Ends at the top of the bar's border so the sub-bar doesn't cover the buttons; a page without
    // that element uses the area's full height.
    rc.bottom = pBorder ? pBorder->m_GetRect().top : rcArea.bottom;
    pElement->m_OpenAttached(pRoot, pRoot->m_GetBottomToolbar(), rc);
    return true;
}

void CUIBottomToolbar::m_SetHelpToolTip(const CString& strWord)
{
    // A bar without a Help element is left as it is.
    if (CUIEltObject* pHelp = m_FindElement(CString(L"Help")))
        pHelp->m_SetToolTip(CString(L"Help for ") + strWord + L" edition v" + VersionWithoutBuild());
}

void CUIBTStandard::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    // The base class shows the page first; the tooltip is then set on its elements.
    CUIBottomToolbar::m_OnShow(pInterface, bExtensionView);
    m_SetHelpToolTip(CString(L"Agent"));
}

// ---- the energy-survey bar ----

namespace Quorin {

void CUIBTEpc::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIBottomToolbar::m_OnShow(pInterface, bExtensionView);
    m_SetHelpToolTip(CString(L"EPC"));
    m_SetEpcViewImage(bExtensionView);
}

void CUIBTEpc::m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView)
{
    CUIBottomToolbar::m_Refresh(pData, pMapping, bExtensionView);
    // A refresh can come with a changed view, so the picture is set again here as well as on show
    // and on draw.
    m_SetEpcViewImage(bExtensionView);
}

void CUIBTEpc::m_SetEpcViewImage(bool bExtensionView)
{
    if (CUIEltObject* pButton = m_FindElement(CString(L"EpcView")))
        pButton->m_SetImageSource(CString(bExtensionView ? L"floorviewenergy.png" : L"floorviewstd.png"));
}

void CUIBTEpc::m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                      bool bExtensionView, int nDPI)
{
    // Set before the base class draws, so this very drawing already has the right picture.
    m_SetEpcViewImage(bExtensionView);
    CUIBottomToolbar::m_Draw(drawing, pInterface, bModal, bEPCMode, bExtensionView, nDPI);
}

bool CUIBTEpc::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // Other releases, including one on no element, go to the base class, which copes with null.
    if (!pElement || pElement->m_GetMouseUpHandler() != L"EpcView_MouseUp")
        return CUIBottomToolbar::m_OnMouseUp(pElement, pApp);
    // The switch toggles: mode 8 when the extension view is on, mode 4 when it is off. The view is
    // read when the work runs, so two quick releases each act on the state the other left.
    PostForInterface(this, pApp, [](CZORInterface* p) { p->m_SetViewMode(p->m_IsExtensionView() ? 8 : 4); });
    return true;
}

bool CUIBTEpc::m_IsDisabled(const CString& strName, CZORInterface* pInterface) const
{
    // The base class doesn't know this button, so its rule stands here: no view change while a
    // room is being made.
    if (strName == L"EpcView")
        return pInterface && pInterface->m_GetRoomCreator() != nullptr;
    return CUIBottomToolbar::m_IsDisabled(strName, pInterface);
}

} // namespace Quorin

/*
 * Builds a small dialog in code, with a title, a name box and two buttons, and puts a room into
 * the square area group that is typed in. Each layout makes the title and buttons anew around the
 * one name box, so the typed text is kept. The buttons' actions run later from the queue and find
 * the dialog again by its page name. A committed name just redraws OK; the plan is changed by
 * m_AddGroup, which then posts the closing.
 */
#include "screens/UIDlgSquareAreaGroupNames.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "screens/DialogSupport.h"
#include "ui/DialogButtonSpec.h"
#include "ui/DialogTextBox.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIFactory.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

namespace Quorin {

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 165;
constexpr int kBoxHeight = 20;

// The action runs later from the queue: it finds the dialog again, which
// may have closed meanwhile.
std::unique_ptr<CAction> OnDialog(CZORBaseApp_Edit* pApp,
                                  std::function<void(UIDlgSquareAreaGroupNames*, CZORInterface*)> fnWork)
{
    // The action captures the application and not the dialog. Without an application the interface
    // is null, m_Find then returns null, and the work is skipped.
    return std::make_unique<CAction>([pApp, fnWork = std::move(fnWork)] {
        CZORInterface* pInterface = pApp ? pApp->m_GetInterface() : nullptr;
        if (UIDlgSquareAreaGroupNames* pDialog = UIDlgSquareAreaGroupNames::m_Find(pInterface))
            fnWork(pDialog, pInterface);
    });
}

} // namespace

UIDlgSquareAreaGroupNames::UIDlgSquareAreaGroupNames(int32_t nRoomId)
    : UICppDialog(CString(kPageName))
    , m_nRoomId(nRoomId)
{
}

// Defined here because the header only declares DialogTextBox, and the unique_ptr member needs the
// full type to delete it.
UIDlgSquareAreaGroupNames::~UIDlgSquareAreaGroupNames() = default;

// Each missing link, be it interface, root or page, ends in null, as does a page of another type,
// so callers have one test to make.
UIDlgSquareAreaGroupNames* UIDlgSquareAreaGroupNames::m_Find(CZORInterface* pInterface)
{
    CUIRoot* pRoot = pInterface ? UIHostInterface::m_RootOf(pInterface) : nullptr;
    CUIMain* pPage = pRoot ? pRoot->m_GetDialogs()->m_FindPage(CString(kPageName)) : nullptr;
    return dynamic_cast<UIDlgSquareAreaGroupNames*>(pPage);
}

CString UIDlgSquareAreaGroupNames::m_GetTypedName() const
{
    // Until the box exists the name is empty, which keeps OK disabled.
    CString strName = m_pNameBox ? m_pNameBox->m_GetName() : CString();
    strName.TrimLeftSpaces();
    strName.TrimRight();
    return strName;
}

// ---- building ----

void UIDlgSquareAreaGroupNames::m_PrepareToDrawUIMain(const CRect&, CPNGStore*,
                                                      CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                                                      bool, bool, bool, int)
{
    // The name box is a member of its own and outlives this step; the title and buttons are added
    // again below.
    m_ClearElements();
    // On the screen's centre, not the area between the toolbars.
    const CRect rcScreen = GetScreenRect();
    m_CentreIn(rcScreen, kWidth, kHeight);
    if (pInterface && pInterface->m_UseDockedMenus())
        m_MoveToUpperHalf(rcScreen);
    m_AddTitle(CString(L"Add a square area group"), pMeasurer);
    // The title goes in first, since m_GetNextTop gives the box its place below it. If no box
    // could be made, the next layout tries again.
    if (!m_pNameBox)
        m_CreateNameBox(pInterface, m_GetNextTop());
    m_AddButtons(pInterface);
    m_PlaceElements(pInterface);
    // The box is placed at every layout, because the dialog's corner may have moved since the last
    // one.
    if (m_pNameBox)
        m_pNameBox->m_Place(pInterface, m_GetDialogRect().TopLeft());
}

void UIDlgSquareAreaGroupNames::m_CreateNameBox(CZORInterface* pInterface, int nTop)
{
    CUIRoot* pRoot = m_GetRoot();
    CUIFactory* pFactory = pRoot ? pRoot->m_GetUIFactory() : nullptr;
    std::unique_ptr<CUIEltTextBoxBase> pBox = pFactory ? pFactory->m_CreateTextBox(pInterface, CString()) : nullptr;
    if (!pBox)
        return;
    // Taken before the move below, which leaves pBox empty.
    CUIEltTextBoxBase* pField = pBox.get();
    // The rectangle is relative to the dialog's corner, which m_Place gets separately: the box is
    // 20 high and 250 less two side margins wide.
    const CRect rc(kSideMargin, nTop, kWidth - kSideMargin, nTop + kBoxHeight);
    m_pNameBox = std::make_unique<DialogTextBox>(this, rc, std::move(pBox));
    // Placed once, then given the keyboard.
    m_pNameBox->m_Place(pInterface, m_GetDialogRect().TopLeft());
    pField->m_ShowEdit();
}

void UIDlgSquareAreaGroupNames::m_AddButtons(CZORInterface* pInterface)
{
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    std::vector<DialogButtonSpec> specs;
    // The condition reads the name each time it is asked, so OK follows the field. A name of
    // blanks alone is trimmed to nothing and leaves OK disabled.
    specs.push_back({CString(L"OK"),
                     OnDialog(pApp, [](UIDlgSquareAreaGroupNames* p, CZORInterface* pIfc) { p->m_AddGroup(pIfc); }),
                     CString(L"Enter"), [this] { return !m_GetTypedName().IsEmpty(); }});
    specs.push_back({CString(L"Cancel"), OnDialog(pApp, [](UIDlgSquareAreaGroupNames*, CZORInterface* pIfc) {
                         pIfc->m_RefreshClickItemsAndRedraw();
                     }),
                     CString(L"Esc"), nullptr});
    // The buttons start below the box, or right below the title when there is no box.
    const int nTop = m_pNameBox ? m_pNameBox->m_GetRect().bottom + kButtonRowGap : m_GetNextTop();
    LayOutDialogButtons(*this, std::move(specs), nTop);
}

void UIDlgSquareAreaGroupNames::m_Draw(IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                                       bool bExtensionView, int nDPI)
{
    UICppDialog::m_Draw(drawing, pInterface, bModal, bEPCMode, bExtensionView, nDPI);
    // The base does not know the name box, so it is drawn here, after the dialog's own elements.
    if (m_pNameBox)
        m_pNameBox->m_DrawElement(drawing, nullptr, pInterface, this, m_GetDialogRect().TopLeft());
}

// ---- the name and OK ----

void UIDlgSquareAreaGroupNames::m_OnTextEdited(CZORInterface* pInterface, CUIEltTextBoxBase*)
{
    m_OnOK(pInterface);
}

// Adds nothing to the plan: it marks the button's rectangle for drawing and redraws, so that OK
// shows its new state. The group is added by m_AddGroup, which the button's action calls.
void UIDlgSquareAreaGroupNames::m_OnOK(CZORInterface* pInterface)
{
    DialogElement* pOK = m_FindElement(CString(L"OK"));
    if (!pOK || !pInterface)
        return;
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_InvalidateMainRect(pOK->m_GetScreenRect());
    pInterface->m_RedrawAll();
}

void UIDlgSquareAreaGroupNames::m_AddGroup(CZORInterface* pInterface)
{
    // The name is tested again because the action runs later from the queue, when the field may
    // have changed.
    const CString strName = m_GetTypedName();
    if (!pInterface || strName.IsEmpty())
        return;
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    if (CRoom* pRoom = FindRoom(pData, m_nRoomId)) {
        // The name must be in the plan's list before m_FindAreaName can look it up; the first part
        // of what it finds goes to the room. When the room is gone, the name is not added either.
        pData->m_AddAreaName(strName);
        pRoom->m_SetInSquareArea(pData->m_FindAreaName(strName).first);
        // The floor's title shows the groups' totals.
        CFloor* pFloor = pRoom->m_GetFloor();
        if (CRoomItemTitleFloor* pTitle = pFloor ? pFloor->m_GetTitleItem() : nullptr)
            pTitle->m_InvalidateDrawing();
        // Recorded after both the name and the room have changed, so that one step covers the two.
        pInterface->m_SetChanged(CString(L"Add square area group"));
    }
    // Closing deletes this dialog: after this call has returned.
    PostForInterface(this, pInterface->m_GetApp(),
                     [](CZORInterface* pLater) { pLater->m_RefreshClickItemsAndRedraw(); });
}

} // namespace Quorin

// The editable document's overrides of the plan root: model changes reach
// the interface that shows the document.

#include "documents/ZORDataEdit.h"

#include "documents/DocumentMenu.h"
#include "documents/ItemSelection.h"
#include "items/RoomItemCompass.h"
#include "model/AppHost.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/PlanInterface.h"
#include "model/RoomCalculator.h"

#include <utility>

namespace {
std::function<std::unique_ptr<Factory>()>& FactoryMaker()
{
    static std::function<std::unique_ptr<Factory>()> fnMaker;
    return fnMaker;
}
} // namespace

CZORData_Edit::CZORData_Edit(CZORSymbolList* pSymbolList)
    : CZORData(pSymbolList)
{
}

CZORData_Edit::CZORData_Edit(Quorin::IPlanInterface* pInterface, CZORSymbolList* pSymbolList)
    : CZORData(pSymbolList)
    , m_pInterface(pInterface)
{
}

CZORData_Edit::~CZORData_Edit()
{
    m_pCompass.reset();
    CZORData::m_DeleteFloors();
    m_pInterface = nullptr;
    m_pItemSelection = nullptr;
    m_pDescriptionItem = nullptr;
    m_pMenu.reset();
}

CZORInstanceData* CZORData_Edit::m_GetInstanceData()
{
    return m_pInterface ? m_pInterface->m_GetInstanceData() : nullptr;
}

Quorin::IAppHost* CZORData_Edit::m_GetApp()
{
    return m_pInterface ? m_pInterface->m_GetAppHost() : nullptr;
}

ViewState* CZORData_Edit::m_GetViewState()
{
    CZORInstanceData* pInstance = m_GetInstanceData();
    return pInstance ? pInstance->m_GetViewState() : nullptr;
}

CZORMapping* CZORData_Edit::m_GetMapping()
{
    return m_pInterface ? m_pInterface->m_GetMapping() : nullptr;
}

CRoomItem* CZORData_Edit::m_GetCompass()
{
    return m_pCompass.get();
}

void CZORData_Edit::m_CreateCompass()
{
    // The editing build's factory gives it its editor, drawing and
    // description.
    if (m_pCompass)
        return;
    if (std::unique_ptr<Factory> pFactory = m_CreateFactory()) {
        std::unique_ptr<CRoomItem> pMade = pFactory->m_CreateCompass(this);
        if (auto* pCompass = dynamic_cast<CRoomItemCompass*>(pMade.get())) {
            pMade.release();
            m_pCompass.reset(pCompass);
        }
    }
    if (!m_pCompass)
        m_pCompass = std::make_unique<CRoomItemCompass>(this, nullptr, nullptr, nullptr);
}

void CZORData_Edit::m_SetCurrentFloor(CFloor* pFloor)
{
    CZORData::m_SetCurrentFloor(pFloor);
    if (pFloor)
        m_RebuildTotalsOf(pFloor);
}

void CZORData_Edit::m_ShowCurrentRoomMenu()
{
    CFloor* pFloor = m_GetCurrentFloor();
    CRoom* pRoom = pFloor ? pFloor->m_GetCurrentRoom() : nullptr;
    if (pRoom && m_pInterface)
        m_pInterface->m_ShowRoomHyperList(pRoom);
}

void CZORData_Edit::m_SaveInitialUndo()
{
    const int nLoading = m_GetLoadingState();
    m_SetLoadingState(0);
    if (m_pInterface)
        m_pInterface->m_SaveUndo();
    m_SetLoadingState(nLoading);
}

void CZORData_Edit::m_EnsureDocumentId()
{
    if (m_GetDocumentIdentifier().IsEmpty()) {
        if (Quorin::IAppHost* pApp = m_GetApp())
            m_SetDocumentIdentifier(pApp->m_NewGUID());
    }
}

void CZORData_Edit::m_RefreshView(bool bFull)
{
    if (m_pInterface)
        m_pInterface->m_RefreshView(bFull);
}

void CZORData_Edit::m_StartRoomCreator()
{
    if (m_pInterface)
        m_pInterface->m_StartRoomCreator();
}

bool CZORData_Edit::m_CanShowSelection()
{
    if (!m_IsShowSelectionSuppressed())
        return true;
    return m_pInterface == nullptr || !m_pInterface->m_IsViewFitted();
}

void CZORData_Edit::m_SetCurrentRoom(CRoom* pRoom, int nWidth, int nHeight, bool bFlag)
{
    CZORData::m_SetCurrentRoom(pRoom, nWidth, nHeight, bFlag);
    if (pRoom && m_IsShowSelectionSuppressed() && m_pInterface) {
        m_pInterface->m_OfferDescribeOutside();
        m_pInterface->m_UpdateToolbars();
    }
    m_SetLastShownRoom(pRoom);
}

void CZORData_Edit::m_RecalculateFloors()
{
    if (!m_IsDocumentOpen())
        return;
    CFloor* pCurrent = m_GetCurrentFloor();
    if (pCurrent == nullptr)
        return;
    // A recompute of the floors' sections and outlines only: the many
    // callers that select, look or fit the view must not change the plan,
    // so the editing calculator's tidying is left to the edits themselves.
    Quorin::RoomCalculator calculator;
    for (CFloor* pFloor : {m_GetAdjacentFloor(pCurrent, true), pCurrent, m_GetAdjacentFloor(pCurrent, false)}) {
        if (pFloor)
            pFloor->m_RecalculateAllRooms(&calculator, false, m_GetMapping());
    }
    // The building-part view's list is the floor's totals, which follow the
    // rooms; the plan view's is the outside entry beside the floor's title,
    // whose area follows them too.
    ViewState* pView = m_GetViewState();
    if (pView != nullptr && pView->m_IsExtensionShown()) {
        m_RebuildTotalsOf(pCurrent);
        return;
    }
    if (m_pInterface)
        m_pInterface->m_OfferDescribeOutside();
    pCurrent->m_InvalidateTitleDrawing();
}

void CZORData_Edit::m_UpdateInterface()
{
    if (m_pInterface)
        m_pInterface->m_CloseAllMenus();
}

void CZORData_Edit::m_ResetDocument()
{
    m_NotifyAppOnce();
    if (m_pInterface) {
        m_pInterface->m_ClearClickList();
        m_pInterface->m_DeselectAll();
    }
    // The compass belongs to the plan: a plan read after this reset makes
    // its own when its archive holds one. Kept, it would outlive an Undo of
    // the step that placed it, and the plan shown would not be the plan
    // the step holds.
    if (m_pCompass) {
        m_CloseMenu();
        m_pCompass.reset();
    }
    CZORData::m_ResetDocument();
    if (m_GivenOnOpen) {
        m_SetEPCMode(m_GivenOnOpen->bEPC);
        // Set before the plan's own options are read, which then keep it.
        if (!m_GivenOnOpen->strWebId.IsEmpty())
            m_SetWebServiceId(m_GivenOnOpen->strWebId);
    }
}

std::unique_ptr<CFloor> CZORData_Edit::m_CreateFloor()
{
    auto pFloor = std::make_unique<CFloor_Edit>(this, m_GetFloorCount() == 0, m_GetNextFloorNumber());
    pFloor->m_CreateTitleItem();
    return pFloor;
}

void CZORData_Edit::m_DeleteFloors()
{
    // An open menu is about an item or wall of these floors.
    m_CloseMenu();
    if (m_pInterface) {
        m_pInterface->m_DropRoomCreator();
        m_pInterface->m_ClearClickList();
        m_pInterface->m_DeselectAll();
    }
    CZORData::m_DeleteFloors();
}

CRect CZORData_Edit::m_InvalidateRect(const CRect& rect)
{
    if (!m_pInterface)
        return CZORData::m_InvalidateRect(rect);
    m_pInterface->m_SetViewRect(rect);
    return rect.IsRectNull() ? m_pInterface->m_GetViewRect() : rect;
}

void CZORData_Edit::m_RecalculateAll()
{
    m_RefreshCurrentRoom();
    m_RecalculateFloors();
}

bool CZORData_Edit::m_CanSaveUndo()
{
    return CZORData::m_CanSaveUndo() && (m_pInterface == nullptr || m_pInterface->m_IsAtRest());
}

void CZORData_Edit::m_OnStartup()
{
    if (m_pInterface)
        m_pInterface->m_SetChanged(CString(L"Startup"));
}

void CZORData_Edit::m_AddRoom(CRoom* pRoom, bool bFlag, bool bEntrance)
{
    CZORData::m_AddRoom(pRoom, bFlag, bEntrance);
    // A room added by another road ends the room being drawn, unless the
    // creator is adding its own.
    CFloor* pFloor = m_GetCurrentFloor();
    if (m_pInterface && m_pInterface->m_HasRoomCreator() && pFloor && pFloor->m_GetRoomCount() > 0 &&
        m_pInterface->m_CanCloseRoomCreator())
        m_pInterface->m_CloseRoomCreator();
    if (pRoom && m_pInterface)
        m_pInterface->m_ShowRoomHyperList(pRoom);
}

std::unique_ptr<Factory> CZORData_Edit::m_CreateFactory()
{
    return FactoryMaker() ? FactoryMaker()() : nullptr;
}

void CZORData_Edit::m_SetFactoryMaker(std::function<std::unique_ptr<Factory>()> fnMaker)
{
    FactoryMaker() = std::move(fnMaker);
}

void CZORData_Edit::m_SetInternalWallThickness(int nThickness)
{
    CZORData::m_SetInternalWallThickness(nThickness);
    if (m_pInterface)
        m_pInterface->m_RedrawAll();
}

void CZORData_Edit::m_SetExternalWallThickness(int nThickness)
{
    CZORData::m_SetExternalWallThickness(nThickness);
    if (m_pInterface)
        m_pInterface->m_RedrawAll();
}

CString CZORData_Edit::m_LoadPlan(CArchive& ar, const CString& strFileName, bool bSilent, bool bRestore)
{
    if (m_pInterface) {
        m_pInterface->m_ClearAfterLoad();
        if (m_pInterface->m_HasRoomCreator())
            m_pInterface->m_CloseRoomCreator();
        m_pInterface->m_DeleteTrackerAndAnimations();
    }
    return CZORData::m_LoadPlan(ar, strFileName, bSilent, bRestore);
}

void CZORData_Edit::m_ReportProblem(const CString& strText)
{
    if (Quorin::IAppHost* pApp = m_GetApp())
        pApp->m_ShowErrorText(strText, 0);
    else
        CZORData::m_ReportProblem(strText);
}

// ---- selection and menu ----

void CZORData_Edit::m_SetItemSelection(ItemSelection* pSelection)
{
    if (pSelection && m_pItemSelection && pSelection != m_pItemSelection) {
        ItemSelection* pOld = m_pItemSelection;
        pOld->m_Release(); // unregisters itself on the way out
    }
    m_pItemSelection = pSelection;
}

void CZORData_Edit::m_ClearItemSelection()
{
    if (m_pItemSelection)
        m_pItemSelection->m_Release();
}

CRoomItem* CZORData_Edit::m_GetSelectedItem() const
{
    return m_pItemSelection ? m_pItemSelection->m_GetItem() : nullptr;
}

void CZORData_Edit::m_SetMenu(std::unique_ptr<DocumentMenu> pMenu)
{
    m_CloseMenu();
    m_pMenu = std::move(pMenu);
}

void CZORData_Edit::m_CloseMenu()
{
    if (!m_pMenu)
        return;
    if (m_pInterface) {
        m_pInterface->m_ClearClickList();
        m_pInterface->m_ResetSelection();
    }
    m_pMenu.reset();
}

double CZORData_Edit::m_SetCompassAngle(double dAngle)
{
    m_SetCompassDirection(dAngle);
    return dAngle;
}

void CZORData_Edit::m_CloseIfOpen()
{
    if (m_IsDocumentOpen() && m_pInterface)
        m_pInterface->m_ClearForDocument();
}

/*
 * Keeps the state behind the plan view: the document, its mapping, and the passing parts of an
 * edit such as tracker, menu, room creator, selection and redraw request. The resets empty or
 * replace these in a deliberate order, because several of them refer to objects of the plan. A
 * change goes through m_SetChanged, which names it for the application and marks the document
 * modified, while m_RequestRedraw gathers drawing requests into one until it is taken. Several
 * queries accept a missing application, instance data or document and answer with a default.
 */
#include "app/DocumentHostAdapter.h"
#include "app/ZORInterface.h"

#include "app/RoomTracker.h"

#include "app/EditorViews.h"
#include "drawing/ClickList.h"
#include "drawing/HyperList.h"
#include "drawing/PrepareToDraw.h"
#include "app/ItemToAdd.h"
#include "app/MouseTarget.h"
#include "app/NumberPadBase.h"
#include "app/QuorinObjectFactory.h"
#include "app/RoomCreatorBase.h"
#include "app/TopToolbarBase.h"
#include "app/UIRootBase.h"
#include "app/Tracker.h"
#include "app/UndoData.h"
#include "app/ZORAnimation.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORTimer.h"
#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/RoomCalculator.h"

#include <exception>
#include <iostream>
#include <utility>

namespace {

// Deletes an owned part so that an exception from its destructor reaches
// the caller instead of ending the program.
template<class T>
void DeleteOwned(std::unique_ptr<T>& pOwned)
{
    // Released before the delete, so the member is already null if the destructor throws and
    // cannot be deleted a second time when the interface's members are destroyed.
    T* pRaw = pOwned.release();
    delete pRaw;
}

} // namespace

CZORInterface::CZORInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                             CUIFactory* pUIFactory, const std::map<CString, CString>* /*pPages*/)
    : m_pApp(pApp)
    , m_pInstanceData(pInstance)
    , m_pMapping(std::make_unique<CZORMapping_Edit>())
    , m_pPNGStore(pPNGStore)
{
    m_pMainHyperList = std::make_unique<CHyperList>(this, 0, 10);
    m_pRoomHyperList = std::make_unique<CHyperList>(this, 1, 20);
    m_CreateClickListAndUIRoot(pUIFactory);
}

CZORInterface::~CZORInterface()
{
    // Nothing leaves the destructor: a part failing to go is reported on
    // the console and the rest goes on.
    try {
        // An exception skips the remaining lines of this block. The parts not reached are then
        // deleted with the interface's members, in reverse order of declaration and outside this
        // handler.
        DeleteOwned(m_pPointerEvents);
        m_ClearClickList();
        DeleteOwned(m_pTracker);
        DeleteOwned(m_pRoomHyperList);
        DeleteOwned(m_pMainHyperList);
        DeleteOwned(m_pMenu);
        DeleteOwned(m_pRoomCreator);
        DeleteOwned(m_pTopToolbar);
        DeleteOwned(m_pUIRoot);
        DeleteOwned(m_pData);
        // Deleted after the UI root, because pages empty the click list as they go.
        DeleteOwned(m_pClickList);
        m_DeleteAnimations();
        DeleteOwned(m_pUndoData);
    } catch (const std::exception& e) {
        std::cerr << "-   CZORInterface::~CZORInterface: Caught std::exception \n" << e.what() << "\n";
    } catch (...) {
        std::cerr << "-   CZORInterface::~CZORInterface: Caught other exception \n";
    }
    m_Timers.clear();
}

// ---- what the editable document asks ----

CZORInstanceData* CZORInterface::m_GetInstanceData()
{
    return m_pInstanceData;
}

Quorin::IAppHost* CZORInterface::m_GetAppHost()
{
    return m_pApp;
}

CRoomItem* CZORInterface::m_GetTrackerRoomItem()
{
    return m_pTracker ? m_pTracker->m_GetItem() : nullptr;
}

void CZORInterface::m_ClearAfterLoad()
{
    m_bDraggingItem = 0;
    m_ClearClickList();
    m_ResetSelection();
    // A press held on a room's fill names a room of the plan that went.
    m_pRoomTracker.reset();
}

void CZORInterface::m_DeleteTrackerAndAnimations()
{
    // The overlay view hides with the tracker.
    m_SetTracker(nullptr);
    m_StopAnimations();
}

void CZORInterface::m_ClearForDocument()
{
    // Paired with m_EndBusy at the end. A return added between the two would leave the application
    // busy.
    if (m_pApp)
        m_pApp->m_BeginBusy();
    m_ClearClickList();
    m_pRoomCreator.reset();
    // The press names rooms of the plan that goes.
    m_pRoomTracker.reset();
    m_ClearTimers();
    m_ResetSelection();
    if (m_pData) {
        // The document object itself stays and is only emptied; m_ResetForNextPlan is the one that
        // replaces it.
        m_pData->m_CloseDocument();
        m_pData->m_SetAddress(CString());
        m_pData->m_SetPostcode(CString());
        m_pData->m_SetTown(CString());
    }
    m_pUndoData.reset();
    if (m_nOpenMode == 4)
        m_nOpenMode = 0;
    if (m_pApp)
        m_pApp->m_EndBusy();
}

bool CZORInterface::m_IsAtRest()
{
    // An open room creator or an item waiting to be added does not count here; only a drag, a
    // tracker, a menu or a held room press does.
    return m_bDraggingItem == 0 && !m_pTracker && !m_pMenu && !m_pRoomTracker;
}

void CZORInterface::m_ResetForNextPlan()
{
    m_pMapping = std::make_unique<CZORMapping_Edit>();
    // Fetched while the old document exists but handed to the factory after that document is gone,
    // so the list has to outlive it.
    CZORSymbolList* pSymbols = m_pData ? m_pData->m_GetSymbolList() : nullptr;
    // The old document goes before the new one is made: nothing keeps its
    // address across the reset.
    m_pPlacingCompass.reset();
    m_pData.reset();
    CQuorinObjectFactory* pFactory = m_pApp ? m_pApp->m_GetFactory() : nullptr;
    // Without an application or factory the interface is left with no document, a state
    // m_SetDocument accepts.
    m_SetDocument(pFactory ? pFactory->m_CreateDocument(this, pSymbols) : nullptr);
    if (m_pUIRoot)
        m_pUIRoot->m_CreateGroups(m_IsExtensionView());
    m_pItemToAdd.reset();
    m_StopAnimations();
    m_ClearTimers();
    // Goes through the setter, unlike the plain resets around it, because the overlay view has to
    // be hidden along with the tracker.
    m_SetTracker(nullptr);
    m_pMenu.reset();
    m_pRoomCreator.reset();
    m_pRoomTracker.reset();
    m_LastKey = KeyboardState();
    m_LastPress = LastPress();
    m_pTopToolbar.reset();
    m_pRedrawRequest.reset();
    m_pUndoData.reset();
    m_ResetPlainMembers();
    m_ClearClickList();
}

// Returns the simple members to their starting values, -1 meaning that no part is dragged. The
// open mode and the tip count are not among them.
void CZORInterface::m_ResetPlainMembers()
{
    m_ResetSelection();
    m_bSettingCompass = 0;
    m_bHoverHint = 0;
    m_strSelectionHint.Empty();
    m_bSaveIdle = 1;
    m_strLastAction.Empty();
    m_bUndoSuspended = 0;
    m_bDraggingItem = 0;
    m_nDragPart = -1;
    m_rcView = CRect();
    m_bViewFitted = 0;
    m_bHelpShown = 0;
    m_nModifiers = 0;
    m_bQuickRoom = 0;
    // The section is not owned, so it is forgotten here and not deleted.
    m_pWallSection = nullptr;
}

// ---- parts ----

CTopToolbarBase* CZORInterface::m_GetTopToolbar()
{
    if (!m_pTopToolbar) {
        CQuorinObjectFactory* pFactory = m_pApp ? m_pApp->m_GetFactory() : nullptr;
        m_pTopToolbar = pFactory ? pFactory->m_CreateTopToolbar(this) : nullptr;
        // The first update runs once the member is set, so a call back to m_GetTopToolbar from
        // within it finds this toolbar instead of making another. When the factory makes none, the
        // next call tries again.
        if (m_pTopToolbar)
            m_pTopToolbar->m_Update();
    }
    return m_pTopToolbar.get();
}

void CZORInterface::m_DeleteTopToolbar()
{
    m_pTopToolbar.reset();
}

void CZORInterface::m_SetTracker(std::unique_ptr<CTracker> pTracker)
{
    // Null ends tracking. The previous tracker is deleted by this line, so a tracker that calls
    // the setter on itself must not use its members afterwards.
    m_pTracker = std::move(pTracker);
    // A drag under way hides the hint of the item it started on.
    if (m_pTracker)
        m_bHoverHint = 0;
    // The overlay view shows while a tracker runs.
    if (m_pApp)
        m_pApp->m_GetEditorViews()->m_GetOverlayView()->m_SetVisible(m_pTracker != nullptr);
}

void CZORInterface::m_SetItemToAdd(std::unique_ptr<ItemToAdd> pItem)
{
    m_pItemToAdd = std::move(pItem);
}

// ---- selection ----

void CZORInterface::m_SetSelection(CRoomItem* pItem, int nHandle, CWall* pWall)
{
    m_selectedItem = WeakHandle<CRoomItem>(pItem);
    m_nSelectedHandle = nHandle;
    m_selectedWall = WeakHandle<CWall>(pWall);
}

CWall* CZORInterface::m_GetSelectedWall() const
{
    // Handles 10 and 12 hide the wall without clearing it: after m_SetSelection(item, 10, wall)
    // the answer is null, while with handle 3 it is the wall.
    return m_nSelectedHandle == 10 || m_nSelectedHandle == 12 ? nullptr : m_selectedWall.m_Get();
}

bool CZORInterface::m_IsSelected(const CRoomItem* pItem, int nHandle) const
{
    // A null item matches a selection that is empty or whose item is gone, so in the initial state
    // m_IsSelected(nullptr, -1) is true.
    return pItem == m_selectedItem.m_Get() && nHandle == m_nSelectedHandle;
}

void CZORInterface::m_SetHoverHintText(const CString& strText)
{
    m_strSelectionHint = strText;
    m_bHoverHint = strText.IsEmpty() ? 0 : 1;
}

bool CZORInterface::m_IsMetric() const
{
    return m_GetDrawingUnits() == Quorin::Units::Metres;
}

Quorin::Units CZORInterface::m_GetDrawingUnits() const
{
    return m_pData ? m_pData->m_GetUnits() : Quorin::Units::Metres;
}

bool CZORInterface::m_IsEPCMode() const
{
    return m_pData && m_pData->m_GetEPCMode();
}

bool CZORInterface::m_UseDockedMenus() const
{
    return m_pApp && m_pApp->m_UseDockedMenus();
}

CZORBaseApp* CZORInterface::m_GetBaseApp() const
{
    return m_pApp;
}

ViewState* CZORInterface::m_GetViewState() const
{
    return m_pInstanceData ? m_pInstanceData->m_GetViewState() : nullptr;
}

void CZORInterface::m_SetDocument(std::unique_ptr<CZORData_Edit> pData)
{
    // The compass was made for the old document, so it goes before the next line deletes that
    // document.
    m_pPlacingCompass.reset();
    m_pData = std::move(pData);
    // Made for the first document and kept for those that follow, so it also survives a spell
    // without a document.
    if (m_pData && !m_pDocumentHost)
        m_pDocumentHost = std::make_unique<DocumentHostAdapter>(m_pApp, this);
    if (m_pData) {
        m_pData->m_SetHost(m_pDocumentHost.get());
        // The application's setting replaces whatever mode the new document brought with it.
        if (m_pApp)
            m_pData->m_SetEPCMode(m_pApp->m_IsEPCEnabled());
    }
}

CZORData* CZORInterface::m_GetData()
{
    return m_pData.get();
}

CZORMapping* CZORInterface::m_GetMapping()
{
    return m_pMapping.get();
}

bool CZORInterface::m_IsExtensionView()
{
    const ViewState* pView = m_GetViewState();
    return pView && pView->m_IsExtensionShown();
}

void CZORInterface::m_CommitAngledWall(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping)
{
    if (pRoom == nullptr || pData == nullptr)
        return;
    pRoom->m_SetWallsMarked(false);
    pData->m_RefreshAreaTitles();
    // Walls without length go before the floors are recalculated, so that they do not take part in
    // the calculation.
    pRoom->m_RemoveZeroLengthWalls(pData, pMapping);
    pData->m_SetEdited(1);
    pData->m_RefreshCurrentRoom();
    pData->m_RecalculateFloors();
    m_SetChanged(CString(L"Add angled wall"));
    m_RedrawAll();
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
        // The calculator is declared after the factory that made it and so is destroyed first. It
        // may be null and is passed on as such.
        std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
        pFloor->m_RecalculateAllRooms(pCalculator.get(), false, pMapping);
    }
}

void CZORInterface::m_SetChanged(const CString& strUndoName)
{
    // No undo step is taken here; only the name is kept for one. A second change before the step
    // replaces the first one's name in this member.
    m_strLastAction = strUndoName;
    if (m_pApp)
        m_pApp->m_SetPendingUndo(strUndoName);
    if (m_pData)
        m_pData->m_SetModified(true);
}

void CZORInterface::m_RequestRedraw(const CRect& rect, bool bPlan)
{
    // A null rectangle stands for the whole view. The first request is taken as it is, and later
    // ones are merged into it until m_TakeRedrawRequest deletes it.
    if (!m_pRedrawRequest) {
        m_pRedrawRequest = std::make_unique<RedrawRequest>();
        m_pRedrawRequest->m_rect = rect;
    } else if (!rect.IsRectNull() && !m_pRedrawRequest->m_rect.IsRectNull()) {
        // Two real rectangles grow into the one enclosing both: (0, 0, 10, 10) and (20, 20, 30,
        // 30) become (0, 0, 30, 30).
        m_pRedrawRequest->m_rect.UnionRect(rect);
    } else {
        // If either side is the whole view, the result is too, and no later rectangle narrows it
        // again.
        m_pRedrawRequest->m_rect = CRect();
    }
    // Once one request asked for the plan layer it stays included, even if later requests do
    // without it.
    m_pRedrawRequest->m_bPlan = m_pRedrawRequest->m_bPlan || bPlan;
    m_pRedrawRequest->m_bPending = true;
}

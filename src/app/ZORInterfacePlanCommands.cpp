// The interface, part: the commands the toolbars, dialogs and menus run on
// the plan as a whole: saving (through the web page or into the offline
// folder) and its notices, abandoning, adding a floor, switching units,
// deleting an item, and the small steps around them.

#include "app/ZORInterface.h"

#include "app/RoomCreatorBase.h"
#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORTimer.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "drawing/MappingEdit.h"
#include "drawing/MessageBox.h"
#include "foundation/Action.h"
#include "foundation/Text.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// How far beyond a wall the room on its other side is looked for.
constexpr int kRoomBeyondWall = 500;
constexpr double kPi = 3.14159265358979323846;

const wchar_t* const kLongAbandonQuestion =
    L"Completely abandon this plan?\r\n\r\nThis plan has not been saved at all,\r\nso all work on it will be lost.";

// Runs the command later on the application's interface of that moment:
// a posted step or a timer may outlive the interface that made it.
std::function<void()> OnInterface(CZORBaseApp_Edit* pApp, std::function<void(CZORInterface*)> fnCommand)
{
    // The interface is looked up when the step runs, not when it is made; if there is none at that
    // moment, the command is dropped without a trace. The application pointer is captured as it
    // is, so it must still be valid then.
    return [pApp, fnCommand = std::move(fnCommand)] {
        if (CZORInterface* pInterface = pApp->m_GetInterface())
            fnCommand(pInterface);
    };
}

// The wall across a wall's first section, whose label may stand for both.
const CNormalWall* LabelPartnerOf(const CWall* pWall)
{
    // Any link of the chain may be missing: no normal wall, no first section, or nothing adjoining
    // it. Each gap falls through to null, so a caller needs a single test.
    const CNormalWall* pNormal = pWall->m_GetNormalWall();
    const CWallSection* pSection = pNormal != nullptr ? pNormal->m_GetFirstSection() : nullptr;
    const CWall* pAcross = pSection != nullptr ? pSection->m_GetAdjoiningWall() : nullptr;
    return pAcross != nullptr ? pAcross->m_GetNormalWall() : nullptr;
}

} // namespace

// Without a plan the answer is false. The postcode is judged by the country code stored in the
// application, so changing that setting can change the answer for the same address.
bool CZORInterface::m_HasUsableAddress()
{
    if (!m_pData)
        return false;
    return Text::m_HasUsableFirstLine(m_pData->m_GetAddress()) &&
           Text::m_IsValidPostcode(m_pData->m_GetPostcode(), m_pApp->m_GetStoredValue(CString(L"CountryCode")));
}

// A one-second, one-shot timer running the command; it keeps its own id.
static void AfterASecond(CZORInterface* pInterface, std::function<void(CZORInterface*)> fnCommand)
{
    // pInterface is used here to add the timer but is not captured; OnInterface looks the
    // interface up again when the 1000 ms are over.
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    pInterface->m_AddTimerWithAction(std::make_unique<CZORTimer>(pApp), 1000,
                                     std::make_unique<CAction>(OnInterface(pApp, std::move(fnCommand))));
}

// The address check; when it fails the address dialog opens in the mode
// given (1 saving, 2 finishing) and no save starts.
static bool AddressIsUsable(CZORInterface* pInterface, CUIRootBase* pRoot, int nMode)
{
    // The result is false even when there is no UI root to show the dialog on, so callers can rely
    // on it alone to stop the save.
    if (pInterface->m_HasUsableAddress())
        return true;
    if (pRoot)
        pRoot->m_ShowAddressDialogFor(0, nMode, pInterface->m_GetApp()->m_GetStoredValue(CString(L"CountryCode")));
    pInterface->m_RedrawAll();
    return false;
}

// Saves and leaves the plan open. Offline this posts m_cmd_saveoffline with "continue"; online it
// hands the plan to the application and reports after a second. The address is checked before the
// notice goes up, so a refused address leaves no notice behind.
void CZORInterface::m_Save()
{
    if (!m_pData || !AddressIsUsable(this, m_pUIRoot.get(), 1))
        return;
    // A notice on screen means a save is running.
    if (m_pUIRoot && !m_pUIRoot->m_ShowSaveStarted(m_rcScreen))
        return;
    m_RedrawAll();
    if (m_pApp->m_IsWorkingOffline()) {
        m_pApp->m_PostAction(WeakHandle(m_pApp), OnInterface(m_pApp, [](CZORInterface* p) {
                                 p->m_cmd_saveoffline(CString(L"continue"));
                             }));
        return;
    }
    m_pApp->m_SaveAndContinue();
    // The page never tells that it stored the plan: the notice says it went.
    AfterASecond(this, [](CZORInterface* p) { p->m_ShowSaveDone(CString(L"Sent.")); });
}

// Saves and then leaves the plan. The offline branch posts m_cmd_saveoffline with an empty mode,
// which ends by closing the edit; it is taken before dialog pages are closed or a notice is shown.
void CZORInterface::m_Finish()
{
    if (!m_pData || !AddressIsUsable(this, m_pUIRoot.get(), 2))
        return;
    if (m_pApp->m_IsWorkingOffline()) {
        m_pApp->m_PostAction(WeakHandle(m_pApp),
                             OnInterface(m_pApp, [](CZORInterface* p) { p->m_cmd_saveoffline(CString()); }));
        return;
    }
    m_CloseDialogPages();
    // A notice already on screen stops the second request here, before the idle flag is cleared
    // and another save is posted.
    if (m_pUIRoot && m_pUIRoot->m_HasNotification())
        return;
    // Stays 0 while the save runs; m_ShowSaveDone and ShowSaveDialog set it back, on success and
    // on failure.
    m_bSaveIdle = 0;
    if (m_pUIRoot)
        m_pUIRoot->m_ShowSaveStarted(m_rcScreen);
    m_RedrawAll();
    CZORBaseApp_Edit* pApp = m_pApp;
    m_pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_SaveAndFinish(); });
}

// Writes the plan to the offline folder. The mode "continue" keeps the plan open and shows a
// notice; any other text, the empty one included, answers a calling application if there is one
// and then closes the edit.
void CZORInterface::m_cmd_saveoffline(const CString& strMode)
{
    if (!m_pData)
        return;
    // Set before the write and left set if the write fails, so later saves take the offline branch
    // too.
    m_pApp->m_SetWorkingOffline(true);
    CString strError = m_pData->m_LocalSave(m_pApp->m_GetOfflineFolder(), false, true);
    // m_LocalSave reports by text: an empty string means success. On failure the function returns
    // before the auto-saves are archived and the modified flag is cleared, so m_Abandon still asks
    // before dropping the work.
    if (!strError.IsEmpty()) {
        strError += L"\r\nCZORInterface::m_cmd_saveoffline";
        CZORBaseApp::m_LogError(strError);
        AfterASecond(this, [](CZORInterface* p) { p->m_ShowSaveError(); });
        return;
    }
    // These two steps belong after a successful write. Once the modified flag is cleared,
    // m_Abandon closes the plan without a question.
    m_pApp->m_ArchiveAutoSaves();
    m_pData->m_SetModified(false);
    if (strMode == L"continue") {
        AfterASecond(this, [](CZORInterface* p) { p->m_ShowSaveDone(); });
        return;
    }
    Quorin::CallingApp* pRequest = m_pApp->m_GetCallingApp();
    // An answer goes out just when the calling request names its application. The verb gets
    // "-result" appended, so a verb "edit" is answered as "edit-result". The reply is built from
    // the plan's XML and must therefore come before the step that abandons the edit.
    if (pRequest && !pRequest->m_GetAppName().IsEmpty()) {
        const CString strReply = Quorin::CallingApp::m_MakeOKReply(
            m_pData->getZORXML(true, true, m_pData->m_GetEPCMode()), pRequest->m_GetPropertyID());
        m_pApp->m_SendToCallingAppScheme(pRequest->m_GetAppName(), pRequest->m_GetCallingScheme(),
                                         pRequest->m_GetVerb() + L"-result", strReply);
    }
    CZORBaseApp_Edit* pApp = m_pApp;
    // Posted instead of called, so this function can return before the plan it works on is closed.
    m_pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_AbandonEdit(); });
}

void CZORInterface::m_ShowSaveDone(const CString& strText)
{
    // One notice per save: a second one while it shows would only stretch it.
    if (m_pUIRoot && m_pUIRoot->m_GetNotificationName() == L"save_done")
        return;
    // The save counts as over from here. The notice is taken down by a timer of its own: after an
    // online m_Save it appears at about one second and goes at about two.
    m_bSaveIdle = 1;
    if (m_pUIRoot)
        m_pUIRoot->m_ShowNotification(CString(L"save_done"), m_rcScreen, strText);
    m_RedrawAll();
    AfterASecond(this, [](CZORInterface* p) { p->m_HideNotifications(); });
}

void CZORInterface::m_HideNotifications()
{
    // Closes whatever notices are up, not just "save_done", so a timer left from an earlier notice
    // also takes down a later one.
    if (m_pUIRoot)
        m_pUIRoot->m_CloseNotifications();
    m_RedrawAll();
}

// A failed save: the timers and notices go, and the dialog tells.
static void ShowSaveDialog(CZORInterface* pInterface, CUIRootBase* pRoot, const wchar_t* pszDialog)
{
    // Dropping the timers first discards steps still waiting, such as the "Sent." notice queued by
    // m_Save, which would otherwise appear on top of the failure dialog.
    pInterface->m_ClearTimers();
    pInterface->m_SetSaveIdle(true);
    if (pRoot) {
        pRoot->m_CloseNotifications();
        pRoot->m_ShowDialogPage(CString(pszDialog), 0, CString());
    }
    pInterface->m_RedrawAll();
}

void CZORInterface::m_ShowSaveFailed()
{
    ShowSaveDialog(this, m_pUIRoot.get(), L"dialogs/save_failed");
}

// Reached from m_cmd_saveoffline, one second after the local write returned an error text.
void CZORInterface::m_ShowSaveError()
{
    ShowSaveDialog(this, m_pUIRoot.get(), L"dialogs/save_error");
}

void CZORInterface::m_Abandon()
{
    if (!m_pData)
        return;
    CZORBaseApp_Edit* pApp = m_pApp;
    // An unmodified plan is closed without asking. Otherwise the closing is attached to the
    // message box as an action, and nothing is abandoned in this function itself.
    if (!m_pData->m_IsModified()) {
        m_pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_AbandonEdit(); });
        return;
    }
    m_pApp->m_MessageBox(m_AbandonQuestion(), 4, nullptr, std::make_unique<CAction>([pApp] { pApp->m_AbandonEdit(); }));
}

// One of the two marks is enough: a plan with an offline path but no web id gets the short
// question. The long one is kept for a plan that has neither, where abandoning loses everything.
CString CZORInterface::m_AbandonQuestion() const
{
    // Saved before: to the web service (it holds an id) or offline.
    const bool bSavedBefore =
        m_pData && (!m_pData->m_GetWebServiceId().IsEmpty() || !m_pData->m_GetOfflinePath().IsEmpty());
    return bSavedBefore ? CString(L"Abandon your changes?") : CString(kLongAbandonQuestion);
}

// Makes the floor current and fits the room creator and selection to its number of rooms: none
// starts the creator, one selects that room and sets the zoom to 0.8. With two or more no room is
// picked here; m_EnsureCurrentRoom does that at the next preparation. Redrawing is left to the
// caller.
void CZORInterface::m_ShowFloor(CFloor* pFloor)
{
    if (!m_pData || !pFloor)
        return;
    m_pData->m_SetCurrentFloor(pFloor);
    m_pData->m_ClearCurrentRoom();
    // An empty floor is drawn from its first room at once.
    if (pFloor->m_GetRoomCount() == 0 && !m_pRoomCreator)
        m_StartRoomCreator();
    else if (pFloor->m_GetRoomCount() > 0 && m_pRoomCreator && m_pRoomCreator->m_CanClose())
        m_CloseRoomCreator();
    if (pFloor->m_GetRoomCount() == 1) {
        m_pData->m_SetCurrentRoom(pFloor->m_GetRooms().m_GetAt(0), 0, 0, m_IsExtensionView());
        m_pMapping->m_SetZoom(0.8);
    }
}

// Moves to the floor above or below and inserts one when there is none yet. An existing neighbour
// is just shown, so pressing the command again on a finished building adds nothing and records no
// step.
void CZORInterface::m_AddFloor(AboveOrBelow eSide)
{
    CFloor* pCurrent = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    if (!pCurrent)
        return;
    const bool bBelow = eSide == AboveOrBelow::Below;
    CFloor* pFloor = m_pData->m_GetAdjacentFloor(pCurrent, bBelow);
    bool bAdded = false;
    if (!pFloor) {
        pFloor = m_pData->m_InsertFloor(pCurrent, bBelow);
        // When the insertion fails the current floor stays, but the selection is still dropped and
        // the toolbars brought up to date; no step is recorded.
        if (!pFloor) {
            m_DeselectAll();
            m_UpdateToolbars();
            m_RedrawAll();
            return;
        }
        bAdded = true;
    }
    m_ShowFloor(pFloor);
    m_DeselectAll();
    m_UpdateToolbars();
    m_RedrawAll();
    // One step, recorded after the change.
    if (bAdded)
        m_SetChanged(CString(L"Add floor"));
}

// The choice is written both to the plan and to the application's settings. Whatever is not metres
// becomes metres, so the toggle ends in one of two known states.
void CZORInterface::m_ToggleUnits()
{
    if (!m_pData)
        return;
    const Quorin::Units units =
        m_pData->m_GetUnits() == Quorin::Units::Metres ? Quorin::Units::Feet : Quorin::Units::Metres;
    m_pData->m_SetUnits(units);
    m_pApp->m_SetSettingInt(CString(L"Settings"), CString(L"MetresOrFeet"), Quorin::StoredUnits(units));
    // The number pad page depends on the units, so it is refreshed before the redraw.
    if (m_pUIRoot)
        m_pUIRoot->m_RefreshNumpadPage(m_IsExtensionView());
    m_UpdateToolbars();
    m_RedrawAll();
    m_SetChanged(CString(L"Change units"));
}

// The menu is closed while the item still exists. m_DeleteItems and m_RemoveItems then get the
// same one-item list, in this order, and the step is recorded once both are done.
void CZORInterface::m_DeleteItem(CRoom* pRoom, CRoomItem* pItem)
{
    if (!pRoom || !pItem || !m_pData)
        return;
    m_ClosePlanMenu();
    m_UpdateToolbars();
    const std::vector<CRoomItem*> items{pItem};
    pRoom->m_DeleteItems(m_pData.get(), m_pMapping.get(), items);
    pRoom->m_RemoveItems(items);
    m_SetChanged(CString(L"Delete item"));
    m_RedrawAll();
}

// Expects the corner to have been moved already: this part refreshes the toolbars, the selection
// and the view, then records the step.
void CZORInterface::m_AfterCornerMoved()
{
    m_UpdateToolbars();
    m_ResetSelection();
    m_RedrawAll();
    m_SetChanged(CString(L"Move corner"));
}

void CZORInterface::m_ShowAddRoomHelp()
{
    if (m_pUIRoot)
        m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/addaroomhelp"), 0, CString());
    m_RedrawAll();
}

void CZORInterface::m_CloseFrontDialog()
{
    // Animations stop even when no dialog is open.
    m_StopAnimations();
    if (!m_pUIRoot || !m_pUIRoot->m_HasDialog())
        return;
    // True means other dialogs are still open; they need a new layout now that the front one is
    // gone.
    const bool bRemain = m_pUIRoot->m_CloseFrontDialog();
    m_RedrawAll();
    if (bRemain)
        m_RelayoutDialogs();
}

void CZORInterface::m_FinishRoomSizing(CRoom* pRoom)
{
    if (!pRoom)
        return;
    // View mode 0 is what m_PrepareNormalPass tests before preparing a room for editing, so
    // resetting it brings the room back to that path.
    pRoom->m_SetViewMode(0);
    pRoom->m_SetWallsMarked(false);
    // The title may hold a drawing made during sizing; marking it invalid has it built again. A
    // room without a named area or title skips this.
    if (CNamedArea* pArea = pRoom->m_GetFirstNamedArea())
        if (CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem())
            pTitle->m_InvalidateDrawing();
    pRoom->m_SelectRoom(this);
    m_UpdateToolbars();
    m_RedrawAll();
    m_SetChanged(CString(L"Finish sizing"));
}

// Copies the walls of the room that lies beyond pWall on the neighbouring floor into a new room on
// pWall's own floor. Returns null when a link is missing or no room is found there.
CRoom* CZORInterface::m_CopyRoomFromOtherFloor(CWall* pWall, int nOffset)
{
    CRoom* pWallRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    CFloor* pFloor = pWallRoom != nullptr ? pWallRoom->m_GetFloor() : nullptr;
    CFloor* pNeighbour = pFloor != nullptr ? pFloor->m_GetNeighbourFloor() : nullptr;
    if (pNeighbour == nullptr || !m_pData)
        return nullptr;
    // The point on the wall is pushed out along its normal. For a wall on the x axis starting at
    // the origin, with its normal towards positive y, an offset of 1200 tests the point (1200,
    // 500).
    const CMPoint pt = pWall->m_GetPointAt(nOffset) + pWall->m_GetNormal(kRoomBeyondWall);
    const CRoom* pSource = pNeighbour->m_GetRoomAt(m_pMapping.get(), pt);
    // The source is looked up before a room is added, so a miss leaves the plan unchanged.
    if (pSource == nullptr)
        return nullptr;
    CRoom* pRoom = pFloor->m_AddNewRoom();
    if (pRoom == nullptr)
        return nullptr;
    pRoom->m_CopyWallsFrom(m_pData.get(), m_pMapping.get(), *pSource);
    m_ClosePlanMenu();
    m_UpdateToolbars();
    // The recalculation works on the copied walls, so it has to follow m_CopyWallsFrom.
    m_pData->m_SelectAndRecalculateRoom(m_pMapping.get(), pFloor, pRoom);
    m_SetChanged(CString(L"Create room"));
    m_RedrawAll();
    return pRoom;
}

// Starts or ends the placing of the compass; both ways close the menu, deselect the room and make
// sure the plan has a compass.
void CZORInterface::m_PlaceCompass(bool bPlace)
{
    if (!m_pData)
        return;
    // Read before the flag is overwritten: the step at the end is recorded just for the change
    // from placing to not placing.
    const bool bWasPlacing = m_bSettingCompass != 0;
    m_pData->m_CloseMenu();
    m_pData->m_SetCurrentRoom(nullptr, CZORData::kWholeView, CZORData::kWholeView, m_IsExtensionView());
    if (!m_pData->m_HasCompass())
        m_pData->m_CreateCompass();
    m_bSettingCompass = bPlace ? 1 : 0;
    m_UpdateToolbars();
    if (m_pUIRoot)
        m_pUIRoot->m_ShowMainBottomToolbar();
    // The preview from an earlier call goes in either case; a new one is made when placing starts
    // and stays null if there is no factory.
    m_pPlacingCompass.reset();
    if (bPlace) {
        std::unique_ptr<Factory> pFactory = m_pData->m_CreateFactory();
        m_pPlacingCompass = pFactory ? pFactory->m_CreateCompass(m_pData.get()) : nullptr;
    }
    if (m_pPlacingCompass) {
        // A quarter of the view's smaller side, in its middle.
        const CMRect rc = m_pMapping->m_ScreenToWorldRect(m_rcView);
        // The subtraction is done in 64 bits because the difference of two 32-bit coordinates can
        // overflow, and the absolute value copes with a flipped axis. A view of 8000 by 6000 world
        // units gives a compass width of 1500.
        const int64_t nWidth = std::abs(static_cast<int64_t>(rc.right) - rc.left);
        const int64_t nHeight = std::abs(static_cast<int64_t>(rc.bottom) - rc.top);
        m_pPlacingCompass->m_SetPos(rc.m_CenterPoint());
        m_pPlacingCompass->m_SetWidth(static_cast<int32_t>(std::min(nWidth, nHeight) / 4));
        m_pPlacingCompass->m_InvalidateDrawing();
    }
    m_RedrawAll();
    if (bWasPlacing && !bPlace)
        m_SetChanged(CString(L"Place compass"));
}

void CZORInterface::m_TurnCompassTowards(const CMPoint& pt)
{
    CZORData_Edit* pData = m_GetDataEdit();
    if (pData == nullptr)
        return;
    // North points from the middle of the view towards the pointer.
    const CMPoint ptCentre = m_pMapping->m_ScreenToWorld(m_rcView.CenterPoint());
    double dAngle = (pt - ptCentre).m_GetAngle() + kPi / 2;
    // Wraps the angle into the range from 0 up to 2π. A direction of -π becomes -π/2 after the
    // quarter turn; divided by 2π that is -0.25, its floor is -1, and the result is 3π/2.
    dAngle -= std::floor(dAngle / (2 * kPi)) * 2 * kPi;
    pData->m_SetCompassAngle(dAngle);
    // Two compasses show the angle, the preview and the plan's own, and both need a new drawing.
    // No step is recorded per pointer move; m_PlaceCompass records one when placing ends.
    if (m_pPlacingCompass)
        m_pPlacingCompass->m_InvalidateDrawing();
    if (CRoomItem* pCompass = pData->m_GetCompass())
        pCompass->m_InvalidateDrawing();
    m_RedrawAll();
}

void CZORInterface::m_CancelMeasure()
{
    // The work is posted, so the current room is the one found when the step runs, after the menu
    // has been closed.
    m_pApp->m_PostAction(WeakHandle(m_pApp), OnInterface(m_pApp, [](CZORInterface* p) {
        p->m_CloseMenu();
        if (CRoom* pRoom = p->m_GetData() ? p->m_GetData()->m_GetCurrentRoom() : nullptr)
            p->m_ShowRoomHyperList(pRoom);
        p->m_RedrawAll();
    }));
}

void CZORInterface::m_SelectNamedArea(CNamedArea* pArea)
{
    m_ClosePlanMenu();
    m_UpdateToolbars();
    if (m_pData)
        m_pData->m_CloseMenu();
    // A null area, or one without a room, still closes the menus and redraws. Otherwise the area
    // becomes the room's current one and its index is written to the items it holds.
    if (CRoom* pRoom = pArea ? pArea->m_GetRoom() : nullptr) {
        pRoom->m_SetCurrentNamedArea(pArea);
        const int nIndex = pRoom->m_GetNamedAreaIndex(pArea);
        for (CRoomItem* pItem : pArea->m_GetItems())
            pItem->m_SetNamedAreaIndex(nIndex);
    }
    m_RedrawAll();
}

// Draws the wall's length label and then the warning box that points at it. Returns the rectangle
// from DrawMessageBox, or an empty one without a wall.
CRect CZORInterface::m_DrawSizeInvalid(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, CWall* pWall)
{
    if (!pWall)
        return CRect();
    CRect rcLabel = pWall->m_DrawLengthLabel(drawing, this, m_pMapping.get(), pMeasurer);
    // Of two walls back to back only one shows its label: the warning then
    // points at the one across.
    if (rcLabel.top == 0)
        if (const CNormalWall* pPartner = LabelPartnerOf(pWall))
            rcLabel = m_pMapping->m_WorldToScreenRect(pPartner->m_GetSizeLabelRect());
    // Red: the drawing's colours hold red in the low byte.
    return DrawMessageBox(drawing, CString(L"/b/cWarning!\r\n\r\nThis size is now invalid."), m_rcView.CenterPoint(),
                          rcLabel.CenterPoint(), 192, rcLabel.Width() / 2 + 2, -1.0f);
}

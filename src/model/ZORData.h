#pragma once

// The root of the plan model: the floors of the plan (lowest first), the
// current floor and room, the plan-wide settings and defaults, the property
// texts, the per-building-part wall construction records and the document
// state flags that loading, saving and undo consult.
//
// CZORData is abstract; the editable document supplies the application,
// instance data, mapping, interface, compass, floors and factory.

#include "foundation/CString.h"
#include "foundation/Units.h"
#include "geometry/MRect.h"
#include "items/TextSizes.h"

#include "model/Forward.h"
#include "model/LoadResult.h"
#include "model/SmallRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CArchive;
class CZORSymbol;
// The application's symbol-name list (drawing/ZORSymbol.h).
using CZORSymbolList = std::vector<std::unique_ptr<CZORSymbol>>;
class CJsonNode;
class CRect;
class CWall;
class CXFile;
class CRoomItem;
class CZORInterface;
class CZORMapping;
// The editing build's plan root, which answers m_GetDataEdit.
class CZORData_Edit;

class CZORData {
public:
    // The version the plan writer stores.
    static constexpr int32_t kCurrentFileVersion = 2018042701;

    // The application's symbol-name list; not owned.
    explicit CZORData(CZORSymbolList* pSymbolList);
    virtual ~CZORData();

    CZORData(const CZORData&) = delete;
    CZORData& operator=(const CZORData&) = delete;

    // ---- virtual operations ----
    virtual CZORData_Edit* m_GetDataEdit() { return nullptr; }
    virtual CZORInstanceData* m_GetInstanceData() = 0;
    virtual Quorin::IAppHost* m_GetApp() = 0;
    virtual ViewState* m_GetViewState() = 0;
    virtual CZORMapping* m_GetMapping() = 0;
    virtual CZORInterface* m_GetInterface() { return nullptr; }
    virtual CRoomItem* m_GetCompass() = 0;
    virtual void m_CreateCompass() = 0;
    virtual void m_SetCurrentFloor(CFloor* pFloor);
    virtual void m_NewDocument(bool /*bClearReferences*/) {}
    virtual void m_ShowCurrentRoomMenu() {}
    virtual void m_UpdateTotals() {}
    virtual void m_SaveInitialUndo() {}
    virtual void m_EnsureDocumentId() {}
    virtual void m_RefreshView(bool /*bFull*/) {}
    virtual void m_StartRoomCreator() {}
    virtual bool m_CanShowSelection() { return m_bShowSelectionSuppressed == 0; }
    // Both sizes kWholeView: the room is shown in the view as it stands;
    // otherwise in a view of the given size ((0, 0): laid out afresh).
    static constexpr int kWholeView = -1;
    virtual void m_SetCurrentRoom(CRoom* pRoom, int nWidth, int nHeight, bool bFlag);
    virtual void m_ClearCurrentRoom();
    virtual void m_RecalculateFloors() {}
    virtual void m_UpdateInterface() {}
    virtual void m_ResetDocument();
    virtual std::unique_ptr<CFloor> m_CreateFloor() = 0;
    virtual void m_DeleteFloors();
    virtual void m_OpenAutoLater() {}
    virtual CRect m_InvalidateRect(const CRect& rect);
    virtual void m_RecalculateAll() {}
    virtual CRoom* m_GetCurrentRoom() { return m_pCurrentRoom; }
    virtual void m_ReportLoadFailure() {}
    virtual bool m_AcceptsInvalidWalls() { return false; }
    virtual bool m_IsEditable() { return false; }
    virtual bool m_CanSaveUndo() { return m_nSavingState == 0 && m_nLoadingState == 0; }
    virtual void m_OnStartup() {}
    virtual bool m_Open(const CString& /*strText*/, bool /*bFlag*/) { return false; }
    virtual bool m_OpenFile(const CString& /*strName*/, const CString& /*strText*/) { return false; }
    // The deferred open of a document text: 1 when posted, 0 when refused.
    virtual int m_OpenDocument(const CString& /*strText*/, bool /*bOpenAsCopy*/, bool /*bMarkChanged*/)
    {
        return 0;
    }
    virtual void m_AddRoom(CRoom* pRoom, bool bFlag, bool bEntrance);
    virtual void m_AddDefaultRoom(bool bFlag);
    virtual std::unique_ptr<Factory> m_CreateFactory() = 0;
    virtual void m_SetInternalWallThickness(int nThickness);
    virtual void m_SetExternalWallThickness(int nThickness);
    virtual void m_OnCheckRoom(CRoom* /*pRoom*/, CZORMapping* /*pMapping*/) {}
    // Rooms were removed from the floor: the editable document tidies the
    // floor and the view; the base does nothing.
    virtual void m_OnRoomsChanged(CFloor* /*pFloor*/) {}
    virtual void m_ReportProblem(const CString& strText);

    // ---- floors ----
    int m_GetFloorCount() const { return static_cast<int>(m_Floors.size()); }
    // No range check: callers stay within 0..count-1.
    CFloor* m_GetFloor(int nIndex) const { return m_Floors[static_cast<size_t>(nIndex)].get(); }
    std::vector<CFloor*> m_GetFloors() const;
    CFloor* m_GetMainFloor() const;
    CFloor* m_GetCurrentFloor() const { return m_pCurrentFloor; }
    CFloor* m_AddFloor();
    CFloor* m_InsertFloor(CFloor* pFloor, bool bBelow);
    void m_DeleteFloor(CFloor* pFloor);
    int m_GetNextFloorNumber() const;
    int m_GetFloorLevel(const CFloor* pFloor) const;
    bool m_IsAboveMainFloor(const CFloor* pFloor) const;
    bool m_IsCurrentFloorRemovable() const;
    // The floor below (bBefore) or above the given one; null at either end or
    // for a floor that is not in the plan.
    CFloor* m_GetAdjacentFloor(const CFloor* pFloor, bool bBefore) const;
    void m_RegisterStairsOf(CFloor* pFloor, bool bAbove);

    // ---- rooms and selection ----
    // The floor (or room) made current with nothing else done: no room
    // chosen, nothing refreshed.
    void m_SetCurrentFloorOnly(CFloor* pFloor) { m_pCurrentFloor = pFloor; }
    void m_SetCurrentRoomOnly(CRoom* pRoom);
    bool m_HasCurrentRoom() { return m_GetCurrentRoom() != nullptr; }
    void m_RefreshCurrentRoom();
    // A room that is being destroyed: every reference to it is cleared.
    void m_ForgetRoom(const CRoom* pRoom);
    CRoom* m_GetLastShownRoom() const { return m_pLastShownRoom; }
    void m_SetLastShownRoom(CRoom* pRoom) { m_pLastShownRoom = pRoom; }
    void m_ShowInView(int nWidth, int nHeight, bool bAroundFloor, bool bForce, bool bFlag, bool bFitWhole);
    // The plan view's rectangle as it stands; empty without a view.
    CRect m_GetWholeView();
    void m_ShowRect(int nWidth, int nHeight, bool bAroundFloor, bool bForce, bool bFlag, bool bFitWhole);
    // Fits the current floor (its rooms, title and compass) into the
    // rectangle, or the view when it is empty, at zoom 1. A floor with
    // nothing to show but its title is fitted as five metres square, so an
    // empty plan opens at a working scale.
    void m_ZoomToFit(const CRect& rect);

    // ---- rooms made against a wall ----
    // A new room on the far side of the wall at the offset: external when
    // the wall's room is, its ceiling height taken over (stored negated)
    // from that room, laid out as a rectangle against the wall, wrapped
    // round the neighbours of a slanted curved wall, its wall against a
    // curved wall following the curve; then made current and recalculated.
    // Answers the new room (null when none was made).
    CRoom* m_CreateRoomBehindWall(CZORMapping* pMapping, CWall* pWall, int nOffset);
    // The new room's current wall is cut at the face lines of the wall's
    // neighbours and three walls are put in, so that the room reaches round
    // them; walls of zero length go. Only for a room laid out with four walls.
    void m_WrapRoomAroundNeighbours(CZORMapping* pMapping, CRoom* pRoom, CNormalWall* pPrev, CNormalWall* pNext,
                                    int nThickness);
    // The room becomes the floor's and the plan's current room and is
    // calculated with the factory's calculator; then the floors.
    void m_SelectAndRecalculateRoom(CZORMapping* pMapping, CFloor* pFloor, CRoom* pRoom);
    // The room calculator of the plan's factory (the plain one without a
    // factory); never null.
    std::unique_ptr<Quorin::RoomCalculator> m_CreateRoomCalculator();

    void m_ReadDisplaySettings();
    int m_GetFPShowsFeet() const { return m_nFPShowsFeet; }
    void m_SetFPShowsFeet(int n) { m_nFPShowsFeet = static_cast<unsigned char>(n); }
    int m_GetFPShowsMetres() const { return m_nFPShowsMetres; }
    void m_SetFPShowsMetres(int n) { m_nFPShowsMetres = static_cast<unsigned char>(n); }
    int m_GetLargestSizeFirst() const { return m_nLargestSizeFirst; }
    void m_SetLargestSizeFirst(int n) { m_nLargestSizeFirst = static_cast<unsigned char>(n); }
    int m_GetShowFloorTitles();
    void m_SetShowFloorTitles(int n);
    // The units; the stored value ("MetresOrFeet", 14 or 15) is what the
    // file and the settings keep, and any value but 15 is read as metres.
    Quorin::Units m_GetUnits() const { return m_units; }
    void m_SetUnits(Quorin::Units units) { m_units = units; }
    int m_GetMetresOrFeet() const { return Quorin::StoredUnits(m_units); }
    void m_SetMetresOrFeet(int n) { m_units = Quorin::UnitsFromStored(n); }
    bool m_IsMetric() const { return m_units == Quorin::Units::Metres; }
    int m_GetLabelScale() const { return m_nLabelScale; }
    void m_SetLabelScale(int n) { m_nLabelScale = n; }
    CTextSizes& m_GetTextSizes() { return m_TextSizes; }
    double m_GetCompassDirection() const { return m_dCompassDirection; }
    void m_SetCompassDirection(double d) { m_dCompassDirection = d; }
    int m_GetSizeTextOption() const { return m_nSizeTextOption; }

    // ---- energy-survey mode ----
    bool m_GetEPCMode() const { return m_nEPCMode != 0; }
    void m_SetEPCMode(bool b) { m_nEPCMode = b ? 1 : 0; }
    void m_RefreshEPCMode();
    int m_GetGreenDeal() const { return m_nGreenDeal; }
    void m_SetGreenDeal(int n) { m_nGreenDeal = n; }

    // ---- compass ----
    bool m_HasCompass() { return m_GetCompass() != nullptr; }
    CMRect m_GetCompassRect();

    // ---- walls ----
    int m_GetInternalWallThickness() const { return m_nInternalWallThickness; }
    int m_GetExternalWallThickness() const { return m_nExternalWallThickness; }
    void m_StoreExternalWallThickness(int nThickness);
    // A room creator started on a wall draws with its own thickness as the
    // external default while it is open; the plan's own value is what the
    // plan is written with meanwhile, and storing or setting a value ends
    // the loan.
    void m_LendExternalWallThickness(int nThickness);
    int m_GetOwnExternalWallThickness() const
    {
        return m_nOwnExternalWallThickness.value_or(m_nExternalWallThickness);
    }
    void m_ApplyExternalThickness(CZORMapping* pMapping);

    // ---- building parts ----
    void m_CountBuildingPart(int nPart, int nDelta);
    int m_GetWallConstruction(int nPart) const;
    int m_GetWallInsulation(int nPart) const;
    void m_SetWallConstruction(int nPart, int nValue);
    void m_SetWallInsulation(int nPart, int nValue);
    // Null outside 0..7.
    BuildingPartRecord* m_GetBuildingPart(int nPart);

    // ---- recalculation and extent ----
    void m_RecalculateAllFloors(CZORMapping* pMapping, bool bFlag);
    // Every floor's title and every room's area titles are drawn again.
    void m_RefreshAreaTitles();
    const CMRect& m_GetBounds() const { return m_rcBounds; }
    void m_SetBounds(const CMRect& rc) { m_rcBounds = rc; }
    CMRect m_ComputeBounds() const;
    // Recomputes the label scale from the plan extent (a size of 0 takes the extent's).
    int m_UpdateLabelScale(const CMRect& rcExtent, int nWidth, int nHeight);

    // ---- property texts ----
    const CString& m_GetAddress() const { return m_strAddress; }
    void m_SetAddress(const CString& s) { m_strAddress = s; }
    const CString& m_GetPostcode() const { return m_strPostcode; }
    void m_SetPostcode(const CString& s) { m_strPostcode = s; }
    const CString& m_GetTown() const { return m_strTown; }
    void m_SetTown(const CString& s) { m_strTown = s; }
    const CString& m_GetExternalRef() const { return m_strExternalRef; }
    void m_SetExternalRef(const CString& s) { m_strExternalRef = s; }
    const CString& m_GetPropertyId() const { return m_strPropertyId; }
    void m_SetPropertyId(const CString& s) { m_strPropertyId = s; }
    const CString& m_GetPrice() const { return m_strPrice; }
    void m_SetPrice(const CString& s) { m_strPrice = s; }
    const CString& m_GetPropertyType() const { return m_strPropertyType; }
    void m_SetPropertyType(const CString& s) { m_strPropertyType = s; }
    // The serial a plan without one of at least ten characters holds, as a
    // read gives it.
    static constexpr const wchar_t* kUnknownSerial = L"(Unknown)";
    const CString& m_GetSerial() const { return m_strSerial; }
    void m_SetSerial(const CString& s) { m_strSerial = s; }
    const CString& m_GetSavedByVersion() const { return m_strSavedByVersion; }
    void m_SetSavedByVersion(const CString& s) { m_strSavedByVersion = s; }
    const CString& m_GetHeaderText() const { return m_strHeaderText; }
    void m_SetHeaderText(const CString& s) { m_strHeaderText = s; }
    const CString& m_GetWebServiceId() const { return m_strWebServiceId; }
    void m_SetWebServiceId(const CString& s) { m_strWebServiceId = s; }
    const CString& m_GetDocumentIdentifier() const { return m_strDocumentIdentifier; }
    void m_SetDocumentIdentifier(const CString& s) { m_strDocumentIdentifier = s; }
    const CString& m_GetCallingScheme() const { return m_strCallingScheme; }
    void m_SetCallingScheme(const CString& s) { m_strCallingScheme = s; }
    const CString& m_GetIdentityFingerprint() const { return m_strIdentityFingerprint; }
    void m_SetIdentityFingerprint(const CString& s) { m_strIdentityFingerprint = s; }
    std::vector<CString>& m_GetCustomAreaNames() { return m_CustomAreaNames; }
    // The name of a square-area group: the six built-in names for 1 to 6,
    // then the plan's own names; empty for any other number.
    CString m_GetAreaName(int32_t nGroup) const;
    CZORSymbolList* m_GetSymbolList() const { return m_pSymbolList; }

    // ---- document state ----
    int m_GetFileVersion() const { return m_nFileVersion; }
    void m_SetFileVersion(int n) { m_nFileVersion = n; }
    static int m_GetCurrentFileVersion() { return kCurrentFileVersion; }
    int m_GetLegacyDrawVersion() const { return m_nLegacyDrawVersion; }
    bool m_IsPristine() const { return m_bPristine != 0; }
    // True: the plan changed (the change marker keeps the time of the first
    // change since the last save); false: saved, the marker returns to 0.
    void m_SetModified(bool bModified);
    int64_t m_GetChangeMarker() const { return m_nChangeMarker; }
    void m_FinishNewDocument();
    const CString& m_GetDocumentsFolder() const { return m_strDocumentsFolder; }
    void m_SetDocumentsFolder(const CString& s) { m_strDocumentsFolder = s; }
    int m_GetRestoreAfterError() const { return m_bRestoreAfterError; }
    void m_SetRestoreAfterError(int n) { m_bRestoreAfterError = n; }
    bool m_IsMessageShowing() const { return m_nMessageCount > 0; }
    void m_AdjustMessageCount(bool bShowing);
    int m_IsDocumentOpen() const { return m_bDocumentOpen; }
    void m_SetDocumentOpen(int n) { m_bDocumentOpen = n; }
    int m_GetLastLoadSucceeded() const { return m_bLastLoadSucceeded; }
    void m_SetLastLoadSucceeded(int n) { m_bLastLoadSucceeded = n; }
    bool m_IsEdited() const { return m_bEdited != 0; }
    void m_SetEdited(int n) { m_bEdited = n; }
    const CString& m_GetFileName() const { return m_strFileName; }
    void m_SetFileName(const CString& s) { m_strFileName = s; }
    int m_GetHeaderValue() const { return m_nHeaderValue; }
    void m_SetHeaderValue(int n) { m_nHeaderValue = n; }
    int m_GetSavingState() const { return m_nSavingState; }
    void m_SetSavingState(int n) { m_nSavingState = n; }
    int m_GetLoadingState() const { return m_nLoadingState; }
    void m_SetLoadingState(int n) { m_nLoadingState = n; }
    // While a plan is read, before it is whole.
    bool m_IsReadingPlan() const { return m_bReadingPlan; }
    // While the plan is turned or mirrored: everything placed moves point by
    // point with it, and the recalculation that follows lays nothing out
    // again (a layout from turned walls and titles would not give the same
    // points back when the turn is undone).
    bool m_IsBeingTurned() const { return m_bBeingTurned; }
    void m_SetBeingTurned(bool b) { m_bBeingTurned = b; }
    bool m_IsShowSelectionSuppressed() const { return m_bShowSelectionSuppressed != 0; }
    void m_SetShowSelectionSuppressed(int n) { m_bShowSelectionSuppressed = n; }
    const CString& m_GetDocumentPath() const { return m_strDocumentPath; }
    void m_SetDocumentPath(const CString& s) { m_strDocumentPath = s; }
    int m_GetOpenAsCopy() const { return m_bOpenAsCopy; }
    void m_SetOpenAsCopy(int n) { m_bOpenAsCopy = n; }
    // The hold count: document operations raise and lower it in pairs, and
    // no undo step is written while it is above zero.
    bool m_IsHeld() const { return m_nHoldCount > 0; }
    void m_Hold() { ++m_nHoldCount; }
    void m_Release()
    {
        if (m_nHoldCount > 0)
            --m_nHoldCount;
    }

    // ---- load and save reports ----
    // Puts the text, "(index)" when the index is 0 or more, and "." when the
    // path was not empty, in front of the path; an empty text clears it.
    void m_AddErrorPath(const CString& strText, int nIndex);
    const CString& m_GetErrorPath() const { return m_strErrorPath; }
    // Tolerated problems found while a plan was read (rooms dropped by the
    // post-load check, ...): the loader reports them with its result and
    // clears the list before it starts.
    void m_AddLoadIssue(const LoadResult& issue) { m_LoadIssues.push_back(issue); }
    const std::vector<LoadResult>& m_GetLoadIssues() const { return m_LoadIssues; }
    void m_ClearLoadIssues() { m_LoadIssues.clear(); }

    // ---- reading a plan archive (documents/PlanLoading.cpp) ----
    // The fixed value that closes the main part of every plan archive.
    static constexpr uint32_t kArchiveSentinel = 0x314F525Au;
    // Reads a whole plan archive into the plan. The answer is empty when the
    // plan was loaded; otherwise it is the reason (a silent load shows
    // nothing but answers it too), and the plan is reset to a new one: a failed load never
    // leaves a partly read plan in place. The file name is the name the plan
    // gets; bRestore marks a plan replaced by a snapshot of itself (undo,
    // rebuild), which takes no initial undo step and keeps its name.
    virtual CString m_LoadPlan(CArchive& ar, const CString& strFileName, bool bSilent, bool bRestore);
    // Applies the JSON part of an archive's options text; always empty.
    CString m_ApplyJsonOptions(const CJsonNode& root);
    // While two walls (rooms, items) of the plan share an id, the one met
    // later in floor and room order gets a fresh id; a floor whose number
    // an earlier floor has gets the next free number. Walls are the chain
    // and extra walls, rooms include the house sides, items every item
    // with an id: room items, the named areas' descriptions, titles and
    // size labels, floor titles and the compass. One pass each; they
    // answer the work done (ids read and tried).
    int64_t m_RenumberDuplicateWallIds();
    int64_t m_RenumberDuplicateRoomIds();
    int64_t m_RenumberDuplicateItemIds();
    int64_t m_RenumberDuplicateFloorNumbers();
    // All of them, after reading a plan: ids are made unique where objects
    // are made, so only a damaged file holds one twice.
    int64_t m_RenumberDuplicateIds();
    // The work the last load's renumbering did.
    int64_t m_GetIdRepairWork() const { return m_nIdRepairWork; }
    // The first wall (room, item, floor) whose id an earlier one in that
    // order already has; null when none does.
    CWall* m_FindDuplicateWalls() const;
    CRoom* m_FindDuplicateRooms() const;
    CRoomItem* m_FindDuplicateItems();
    CFloor* m_FindDuplicateFloors() const;
    // Every floor recalculated for loading, then validated; a floor whose
    // walls are not valid is reported among the load issues.
    void m_RecalculateAfterLoad();
    void m_RecalculateForLoad();
    // Shows the plan just read, as reading it selects its floor and room.
    void m_ShowReadPlan();
    // The first floor's message ("The walls were not valid."), else empty.
    CString m_ValidateFloors(CZORMapping* pMapping, bool bCountedOnly, bool bAcceptInvalid);
    // Takes the initial undo step and names the plan after the path.
    void m_FinishLoad(const CString& strPath);
    // The plan name of a path: without its extension (the last "." of the
    // last component and what follows) and without its folders ("\" or "/").
    static CString m_PlanNameFromPath(const CString& strPath);
    bool m_LoadFile(const CString& strPath, bool bQuiet);
    CString m_LoadFromFileObject(CXFile& file, const CString& strPath, bool bQuiet);
    bool m_LoadUndoSnapshot(CXFile& file, bool bUndo);
    void m_RestoreUndo(CXFile& file);
    void m_ReportFileLoadFailure();
    // The last message a load or an undo restore gave the application (its
    // message operation shows nothing, so callers read it here); empty when
    // the last one succeeded without a message.
    const CString& m_GetLastLoadMessage() const { return m_strLastLoadMessage; }

    // ---- identity, area groups and counts (ZORDataIdentity.cpp) ----
    // Every room's shape fingerprint, floor by floor.
    CString m_GetShapeFingerprint() const;
    // How much of the stored fingerprint the current one still holds: 1 for
    // equal texts, 0 when either is empty, else the share of 16-character
    // room fingerprints found.
    static double m_CompareFingerprints(const CString& strCurrent, const CString& strStored);
    // The stored fingerprint follows the plan only when the plan has changed
    // substantially, so that the export's file id stays across small edits.
    // Done as each undo step is taken, so that a save writes the plan as it
    // stands and never changes it.
    void m_UpdateIdentityFingerprint();
    // The hash of the file name followed by the identity fingerprint.
    uint32_t m_GetFileId() const;
    static const std::vector<CString>& m_GetBuiltInAreaNames();
    // The group number of a name (1 to 6 built in, 7 on the plan's own),
    // exact and case-sensitive; 0 and false when the name is neither.
    std::pair<int32_t, bool> m_FindAreaName(const CString& strName) const;
    void m_AddAreaName(const CString& strName);
    int m_CountBedrooms() const;
    int m_CountMainFloorReceptions() const;
    void m_AddToSummary(PropertySummary& summary) const;
    // Square millimetres over every floor's perimeter, rebuilt when missing.
    int64_t m_GetAlternativeWallArea();
    void m_RefreshFloorTitles();
    void m_CloseDocument();
    const CString& m_GetReservedText() const { return m_strReservedText; }
    void m_SetReservedText(const CString& s) { m_strReservedText = s; }

private:
    CString m_strLastLoadMessage;
    CString m_strReservedText;

    // Shows a load message through the application and keeps it for callers.
    void m_ShowLoadMessage(const CString& strText);
    // The body of m_LoadPlan between its preparation and its ending; false
    // when loading failed.
    bool m_ReadPlan(CArchive& ar, bool bExtensionShown, CString& strResult);
    // The steps of m_ReadPlan, in the order of the file. Those answering
    // bool answer false where the load fails.
    // The archive header up to the version that saved it: the file version,
    // refused when older than the oldest read; the serial and fingerprint.
    bool m_ReadHeader(CArchive& ar, int32_t& nVersion, CString& strResult);
    // The version text of the program that saved it; a newer file is refused.
    bool m_ReadSavedByVersion(CArchive& ar, int32_t nVersion, CString& strResult);
    // Address, town, postcode, price and property type.
    bool m_ReadPropertyTexts(CArchive& ar);
    // The external reference, units, text sizes and the flags between them.
    void m_ReadDisplaySettings(CArchive& ar, int32_t nVersion);
    // The floors, then their ids made unique.
    bool m_ReadFloors(CArchive& ar, int32_t nVersion);
    // The floors read checked: one at least, a current one, the empty ones
    // away from the ends dropped (kept says which of the file's stay);
    // false when the read or the checks failed.
    bool m_CheckReadFloors(bool bExtensionShown, bool bFailed, std::vector<bool>& kept);
    // The current floor, the zoom and the current room.
    void m_ReadView(CArchive& ar);
    bool m_ReadReservedTextsAndCompass(CArchive& ar, int32_t nVersion);
    // Floor titles and radiators shown, the building parts, the size order
    // and the Green Deal flag.
    void m_ReadPlanOptions(CArchive& ar, int32_t nVersion);
    // After the whole file is read: stairwells refreshed, the plan
    // recalculated, the rooms the checks reshaped laid out again.
    void m_LayOutReadPlan();
    // Every item lays out what it holds of its place in its wall.
    void m_LayOutItemsInWalls();
    void m_ReadTrailingSections(CArchive& ar, const std::vector<bool>& kept,
                                const std::vector<std::vector<RoomAsRead>>& roomsAsRead);
    bool m_ReadCompass(CArchive& ar);
    // Drops the empty floors away from the ends; kept says, by position in
    // the file, which floors stay.
    void m_CheckFloorsAfterLoad(bool bExtensionShown, bool& bFailed, std::vector<bool>& kept);
    // The property texts, identities, thicknesses and area names go back to
    // those of a new plan.
    void m_ClearPlanTexts();

    CString m_strErrorPath;
    int64_t m_nIdRepairWork = 0;
    int32_t m_nEPCMode = 0;
    CTextSizes m_TextSizes;
    int32_t m_nFileVersion = 0;
    int32_t m_nLegacyDrawVersion = 0;
    CString m_strAddress;
    CString m_strPostcode;
    CString m_strTown;
    CString m_strExternalRef;
    CString m_strPropertyId;
    int32_t m_nFPShowsFeet = 1;
    int32_t m_nFPShowsMetres = 1;
    int32_t m_nLargestSizeFirst = 0;
    int32_t m_nLabelScale = 2000;
    int32_t m_nInternalWallThickness = 100;
    int32_t m_nExternalWallThickness = 200;
    std::optional<int32_t> m_nOwnExternalWallThickness;
    double m_dCompassDirection = 0.0;
    CString m_strPrice;
    CString m_strPropertyType;
    CFloor* m_pCurrentFloor = nullptr;
    Quorin::Units m_units = Quorin::Units::Metres;
    CRoom* m_pCurrentRoom = nullptr;
    CRoom* m_pLastShownRoom = nullptr;
    int32_t m_bPristine = 0;
    CString m_strDocumentsFolder;
    int32_t m_bRestoreAfterError = 1;
    int32_t m_nMessageCount = 0;
    CString m_strSerial;
    CString m_strSavedByVersion;
    CString m_strHeaderText;
    int32_t m_bDocumentOpen = 0;
    int32_t m_bLastLoadSucceeded = 0;
    int32_t m_bEdited = 0;
    CString m_strFileName;
    int32_t m_nSizeTextOption = 0;
    int64_t m_nChangeMarker = 0;
    int32_t m_nHeaderValue = 0;
    int32_t m_nSavingState = 0;
    int32_t m_nLoadingState = 0;
    bool m_bBeingTurned = false;
    int32_t m_bShowSelectionSuppressed = 0;
    // Set while a plan is read: nothing of it is shown until it is whole.
    bool m_bReadingPlan = false;
    CString m_strWebServiceId;
    CString m_strDocumentIdentifier;
    CString m_strDocumentPath;
    int32_t m_bOpenAsCopy = 0;
    int32_t m_nGreenDeal = 0;
    std::vector<std::unique_ptr<CFloor>> m_Floors;
    CString m_strIdentityFingerprint;
    BuildingPartRecord m_BuildingParts[8];
    CMRect m_rcBounds;
    CZORSymbolList* m_pSymbolList = nullptr;
    CString m_strCallingScheme;
    std::vector<CString> m_CustomAreaNames;
    std::vector<LoadResult> m_LoadIssues;
    int32_t m_nHoldCount = 0;

    int m_IndexOfFloor(const CFloor* pFloor) const;
    int m_IndexOfFirstMainFloor() const;
    void m_SetDefaultTitleFor(CFloor* pFloor);
};

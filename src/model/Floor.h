#pragma once

// One storey of the plan. A floor owns its rooms and the four sides of the
// house (two room lists), its perimeter and, in the editing variant, its
// title item. It knows its current room, keeps the bounds of its rooms,
// registers the stairs of the storeys above and below, gives default floor
// names, and writes and reads the floor record "<FL>" of the plan archive.

#include "foundation/Units.h"
#include "foundation/WeakHandle.h"
#include "geometry/MRect.h"
#include "model/Forward.h"
#include "model/LoadResult.h"
#include "model/RoomList.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CClickList;
class CHyperList;
class CArchive;
class CJsonNode;
class CLine;
class CMPoint;
class CMPolygon;
class CMVector;
class CRect;
class CRoomItem;
class CWall;
class CRoomItemStairs;
class CPlanTurn;
class CRoomItemTitleFloor;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping;

class CZORDrawing;
class EPCTotals;

namespace Quorin {
class IOppositeWallSnap;
class IPlanInterface;
class RoomCalculator;
class WallIndex;
struct SectionRange;
}

// A room as the plan file held it: which room, and how many title sizes
// the file's trailing section holds for it (one per named area read).
struct RoomAsRead {
    uint64_t nRoomSerial = 0;
    int nAreas = 0;
};

// Work kept across events names a floor by its WeakHandle.
class CFloor : public CZORObject {
public:
    CFloor(CZORData* pData, bool bMainFloor, int32_t nFloorNumber);
    ~CFloor() override;

    CFloor(const CFloor&) = delete;
    CFloor& operator=(const CFloor&) = delete;

    // ---- virtual operations ----
    virtual CFloor_Edit* m_GetFloorEdit() { return nullptr; }
    virtual const CFloor_Edit* m_GetFloorEdit() const { return nullptr; }
    virtual void m_CreateTitleItem() = 0;
    // A new perimeter of this floor and kind (0 or 1); the caller owns it.
    virtual std::unique_ptr<CPerimeter> m_CreatePerimeter(int nKind) = 0;
    virtual CRoomItemTitleFloor* m_GetTitleItem() const = 0;
    // The plan's external wall thickness; with the flag set, the perimeter's
    // heat-loss rebuild for that thickness instead.
    virtual int m_GetExternalWallThickness(bool bFlag, CPerimeter* pPerimeter);
    // Every room is recalculated, then rebuilds its wall index list.
    virtual void m_RecalculateRooms(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bCountedOnly);
    // A new heat-loss perimeter replaces the stored one and takes over its
    // heat-loss sections.
    virtual void m_UpdatePerimeter();
    virtual void m_SetDefaultTitle(int nLevel);
    virtual CFloor* m_GetNeighbourFloor();
    // The wall at the point (none in the base).
    virtual CWall* m_FindWallAt(CZORMapping* pMapping, const CMPoint& pt);
    virtual CWall* m_FindWallAtWithin(CZORMapping* pMapping, const CMPoint& pt, int nTolerance);
    // The extent with the title, and the compass on the main floor.
    virtual CMRect m_GetExtent(CZORMapping* pMapping, int nAllowance);
    virtual void m_ReportProblem(const CString& strText);

    // ---- rooms ----
    CZORData* m_GetData() const { return m_pData; }
    CZORInterface* m_GetInterface() const;
    // The central interface as the plan model sees it; null while the plan
    // is not edited.
    Quorin::IPlanInterface* m_GetPlanInterface() const;
    int m_GetRoomCount() const { return m_Rooms.m_GetCount(); }
    // Callers check the count first.
    CRoom* m_GetFirstRoom() const { return m_Rooms.m_GetAt(0); }
    CRoom* m_GetRoom(int nPosition) const { return m_Rooms.m_GetAt(nPosition); }
    CRoom* m_GetRoomById(int32_t nId) const { return m_Rooms.m_FindById(nId); }
    int m_GetRoomIndex(const CRoom* pRoom) const;
    CRoom* m_GetNextRoom(const CRoom* pRoom) const;
    // The room height weighted by floor and item area over the rooms of the
    // building part (-1 for all) that are neither external rooms nor
    // hollow-walled; millimetres, 0 when those rooms have no area.
    int32_t m_GetAverageHeight(int32_t nPart) const;
    CRoom* m_GetHouseSide(int nPosition) const { return m_HouseSides.m_GetAt(nPosition); }
    int m_GetHouseSideCount() const { return m_HouseSides.m_GetCount(); }
    RoomList& m_GetRooms() { return m_Rooms; }
    RoomList& m_GetHouseSides() { return m_HouseSides; }
    CRoom* m_GetCurrentRoom() const { return m_pCurrentRoom; }
    void m_SetCurrentRoom(CRoom* pRoom) { m_pCurrentRoom = pRoom; }
    CRoom* m_CreateRoom();
    // A new room appended to the floor's rooms.
    CRoom* m_AddNewRoom();
    void m_ClearRooms();
    // Called by a room's destructor; it does not unlink the room.
    void m_ForgetRoom(const CRoom* pRoom);
    bool m_IsHouseSidesList(const RoomList* pList) const;
    // The first room whose hit test accepts the point, else null.
    CRoom* m_GetRoomAt(CZORMapping* pMapping, const CMPoint& pt);
    // The corners a new room would take in the empty space at the point
    // that the floor's rooms close in on every side, one internal wall
    // thickness from their corners, turning as the rooms' corners do
    // (FloorRoomOutline.cpp). Empty when the point lies in a room, in
    // space open to the outside, or in space running round a room.
    std::vector<CMPoint> m_GetRoomOutlineAt(const CMPoint& pt) const;
    std::vector<CRoom*> m_GetRoomsInOrder();
    void m_CreateHouseSides(Factory* pFactory);
    CRoom* m_GetHouseSideByName(const CString& strName) const;

    // ---- identity and names ----
    bool m_IsMainFloor() const { return m_bMainFloor; }
    int32_t m_GetFloorNumber() const { return m_nFloorNumber; }
    // Only for a number another floor of the plan has too.
    void m_SetFloorNumber(int32_t n) { m_nFloorNumber = n; }
    CString m_GetTitle() const;
    static CString m_GetFloorName(int nLevel);

    // ---- stairs registry ----
    void m_AddStairs(CRoomItemStairs* pStairs) { m_Stairs.push_back(pStairs); }
    // Stairs that go are taken out of the registry.
    void m_RemoveStairs(const CRoomItemStairs* pStairs);
    int m_GetStairsCount() const { return static_cast<int>(m_Stairs.size()); }
    // No bounds check.
    CRoomItemStairs* m_GetStairs(int nIndex) const { return m_Stairs[static_cast<size_t>(nIndex)]; }
    void m_RefreshStairwells();
    // The stairs that lead here from the floors above and below, gathered
    // again without making this floor the current one.
    void m_GatherStairwells();
    // Every room item of this floor is offered the floor and the sub-type.
    void m_OfferToItems(CFloor* pCurrentFloor, int nSubType);

    // ---- bounds and extent ----
    const CMRect& m_GetBounds() const { return m_rcRoomBounds; }
    void m_UpdateBounds(CZORData* pData, bool bForce);
    // The floor's title is drawn again on its next use.
    void m_InvalidateTitleDrawing();
    void m_RefreshTitles();
    // The union of the rooms' wall bounds; without rooms the neighbour
    // floor's, else all zero.
    CMRect m_GetRoomExtent();
    // The cached drawing extent, computed first when it is all zero.
    CMRect m_GetCachedExtent(CZORMapping* pMapping, int nAllowance);
    // Rooms with their items and the allowance, plus the registered stairs;
    // without rooms the neighbour floor's extent.
    CMRect m_ComputeExtent(CZORMapping* pMapping, int nAllowance);
    // Grows the rectangle by the stairs that reach this floor from above or
    // below, each drawn first when it is not yet: a plan just read has not
    // drawn the other floors.
    void m_AddStairsRects(CMRect& rc, CZORMapping* pMapping) const;
    // The cached drawing extents of the floor and its rooms are computed
    // again on their next use.
    void m_ClearExtent();
    // A room cached its drawing extent.
    void m_NoteRoomExtentCached() { m_bRoomExtentsCached = true; }
    const CMRect& m_GetExtentCache() const { return m_rcExtent; }
    // Places a title not placed by the user above the rooms as they stand
    // now, their extents measured afresh.
    void m_PlaceAutoTitle(CZORMapping* pMapping);
    // Where that places the title (a title the user placed, or one not
    // shown, stays where it is).
    CMPoint m_GetAutoTitlePlace(CZORMapping* pMapping);
    CMRect m_GetExtentWithTitle(CZORMapping* pMapping, int nAllowance);

    // ---- areas, counts and texts over all rooms (FloorQueries.cpp) ----
    // Square millimetres, floor, items and shared walls, of the rooms of the
    // building part (-1 for every part): the counted rooms; the rooms of the
    // main square-area group but external rooms; the counted rooms of the
    // main group that are rooms in the roof.
    int64_t m_GetTotalArea(int32_t nPart) const;
    int64_t m_GetFloorArea(int32_t nPart) const;
    int64_t m_GetRoomInRoofArea(int32_t nPart) const;
    // Every room of the square-area group.
    int64_t m_GetAreaGroupArea(int32_t nGroup) const;
    // The groups above the main one that rooms of the floor are in,
    // ascending.
    std::vector<int32_t> m_GetAreaGroups() const;
    // Each of those groups' name and area.
    std::vector<std::pair<CString, int64_t>> m_GetAreaGroupTotals(CZORData* pData) const;
    // The floor's energy-survey values and the counts of its rooms; the
    // perimeter lengths from the heat-loss perimeter, rebuilt first when it
    // is not one.
    void m_FillTotals(CZORMapping* pMapping, EPCTotals& totals);
    // Rooms whose first named area is a bedroom (a reception).
    int m_CountBedrooms() const;
    int m_CountReceptions() const;
    CRoom* m_GetFirstNonCupboardRoom() const;
    // An external room lies on that side of the house.
    bool m_FindExternalRoom(int32_t nHouseSide) const;
    // The shape fingerprints of the rooms, joined.
    CString m_GetRoomFingerprints() const;
    // The descriptions of the external rooms, joined.
    CString m_GetExternalDescriptions() const;
    // Per-room options of the plan's options block: every entry of the
    // "rooms" children names a room by "id"; the first text a room answers,
    // else empty.
    CString m_ApplyRoomOptions(const CJsonNode& node);

    // ---- the room wall check ----
    // Up to ten passes over the rooms' shapes; a pass that repaired a length
    // is followed by another. With bReport every problem is reported with
    // the floor and room. True when no room has a problem.
    bool m_CheckRoomWalls(CZORMapping* pMapping, bool bReport, bool bWithUndoSentence, bool bRepair);
    // The check with repairs; when it passes (or invalid walls are
    // accepted) every room is recalculated and the answer is empty, else it
    // is "The walls were not valid.".
    CString m_ValidateAndRecalculate(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bCountedOnly,
                                     bool bAcceptInvalid);

    // ---- geometry queries over all rooms (FloorQueries.cpp) ----
    // The nearest crossing of the ray (a segment from its start) with the
    // chain walls of the rooms other than the one given and other than
    // external rooms, or with the edges of the rooms' rectangle (bRect),
    // at least the minimum away from the ray's start; the flag tells
    // whether one was found.
    std::pair<CMPoint, bool> m_CastRay(const CLine& ray, const CRoom* pExcept, bool bRect, int nMinimum);
    // The rectangle the corners of the rooms other than the one given and
    // other than external rooms span; all zero without such rooms.
    CMRect m_GetRoomsRect(const CRoom* pExcept);
    // The nearest chain wall of all rooms and its distance (-1 for none);
    // the wall is null when the limit is below that distance.
    std::pair<CWall*, int32_t> m_FindNearestWall(CZORMapping* pMapping, const CMPoint& pt, int nMode, int nLimit);
    // A wall of some room runs at the angle (within 0.01) and starts on the
    // vertical (horizontal) line through the point while vertical
    // (horizontal) itself.
    bool m_HasAlignedWall(const CMPoint& pt, double dAngle);
    // No chain wall of this floor's rooms crosses a wall of the room.
    bool m_IsClearOf(CRoom* pRoom);
    // The first match of the rooms in list order for the wall-position
    // search of the wall; an empty match carrying the line when none.
    WallMatch m_FindMatchingWall(CWall* pWall, bool bHorizontal, const CMVector& vSearch, const CLine& line,
                                 int nTolerance, int nDefaultThickness);
    void m_RefreshWallIndexes(CZORMapping* pMapping);
    // The walls of every room whose squared band holds the point.
    std::vector<CWall*> m_GetWallsAt(const CMPoint& pt) const;
    // 4 when a wall of a room other than external rooms, other than the one
    // given, is horizontal and starts at the point's y (bHorizontal), or
    // vertical and starts at its x; else 0.
    int m_IsLinedUp(const CWall* pWall, const CMPoint& pt, bool bHorizontal) const;
    // Where walls of the other rooms lie against the wall; rooms with hollow
    // walls (and with bCountedOnly rooms not counted) are left out.
    std::vector<Quorin::SectionRange> m_CollectAdjoiningSections(const CNormalWall* pWall, bool bCountedOnly,
                                                                 int nInternal, int nExternal) const;
    int m_CountWallStartsAtX(int x) const;
    int m_CountWallStartsAtY(int y) const;

    // ---- passes over all rooms ----
    // Every room (or every counted room) is recalculated.
    void m_RecalculateAllRooms(Quorin::RoomCalculator* pCalculator, bool bCountedOnly, CZORMapping* pMapping);
    void m_RecalculateRoomsIfChanged(CZORMapping* pMapping, const CRoom* pExcept);
    void m_ComputeRoomExtents(CZORMapping* pMapping, int nMargin);
    void m_UpdateItems(bool bAll);
    void m_RefreshCurvedWalls();
    void m_MergeWallSections();
    // Every room's walls drop the wall from their sections.
    void m_ForgetWall(const CWall* pWall);
    void m_RefreshAreaTitles();
    void m_CollectFeatures(PropertySummary& summary) const;
    // Every room mirrored about the y axis (the x axis), then recalculated.
    void m_MirrorX(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping);
    void m_MirrorY(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping);

    // ---- neighbour search ----
    // The spatial index over the chain walls of the rooms, made on first use.
    Quorin::WallIndex& m_GetWallIndex();
    // A wall of the room moved, was added, removed or relinked: the index
    // takes it in before its next search.
    void m_NoteWallsChanged(const CRoom* pRoom);
    // A section of a room of the floor took this own thickness.
    void m_NoteOwnThickness(int32_t nThickness);
    // After an edit of the given rooms: they and every room whose chain
    // walls come close enough to theirs (before or after the edit) to lie
    // against them are recalculated in list order; the outside chains that
    // run through them are linked again and the corners near them worked
    // out again, as recalculating every room of the floor would leave them.
    // Rooms farther away, and chains that do not reach them, keep what
    // their last recalculation gave them.
    void m_RecalculateEditedRooms(const std::vector<CRoom*>& rooms, CZORMapping* pMapping);
    // How far m_RecalculateNearEdit took an edit's recalculation: not at
    // all; the room calculated, the rest left to the whole floor's road; or
    // all of it.
    enum class NearEdit { NotTaken, RoomCalculated, Done };
    // One room of the floor edited, and nothing else changed since the
    // floor's last recalculation of every room (or the last edit this took
    // near): the room is calculated (calculateRoom), then the rooms that
    // road marks for it (the rooms lying against it and those near it) are
    // recalculated in list order, the outside chains that can reach them
    // linked again and their corners and labels worked out again, leaving
    // the floor as the road over every room leaves it. NotTaken, with
    // nothing done, when that cannot be shown (another room changed, the
    // room list changed, the mapping's scale changed, an own thickness was
    // set).
    NearEdit m_RecalculateNearEdit(CRoom* pRoom, CZORMapping* pMapping, const std::function<void()>& calculateRoom);
    // Every section of the floor's chain walls is put back on the perimeter
    // without links, then the outside chains are walked again room by room:
    // they then follow from the walls' cuts alone.
    void m_RelinkOutsideChains();
    // The chains linked again and every room's walls given their defaults
    // and outer corners for them, as a pass over every room ends.
    void m_SettleOutsideChains();
    // The rooms lying against the given rooms (a section of one against a
    // wall of the other), and with bNear the rooms whose walls come close to
    // theirs where the index last saw them or where they are now, are
    // recalculated by their next recalculation if changed, whatever their
    // shape. Answers whether there was one.
    bool m_MarkNeighboursChanged(const std::vector<CRoom*>& rooms, bool bNear);

    // ---- perimeter ----
    // The stored perimeter, as it is.
    CPerimeter* m_GetPerimeter() const { return m_pPerimeter.get(); }
    // With bRebuild, rebuilt first for the kind when there is none, it is of
    // the other kind, or it was read from the file and not rebuilt yet.
    CPerimeter* m_GetPerimeter(CZORMapping* pMapping, bool bRebuild, int nKind);
    // A new perimeter of the kind replaces the stored one. It takes the
    // heat-loss sections over from the room walls' copies, or, when the
    // stored one was read from the file and never rebuilt, from that one.
    void m_RebuildPerimeter(CZORMapping* pMapping, int nKind);
    // Every room recalculated, then the perimeter rebuilt (the flag is its
    // kind).
    void m_RecalculateWithPerimeter(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bFlag);
    // Square millimetres of alternative wall, but of building part 4.
    int64_t m_GetAlternativeWallArea(CZORMapping* pMapping);
    // The floor title's centre lies outside every loop of the perimeter, or
    // the floor has no rooms.
    bool m_IsTitleOutside(CZORMapping* pMapping, int nKind);
    // A floor title dropped here may stay: the plan shows no floor titles,
    // the floor has no title, or the title's centre lies outside every
    // outline of the perimeter. The perimeter the floor keeps is asked (an
    // energy survey's is not traded for a plain one); without one, the
    // heat-loss kind in the extension view, the plain kind otherwise.
    bool m_IsTitleOutsideBuilding(CZORMapping* pMapping, bool bExtensionView);
    // A title the user placed inside the building is placed automatically
    // again.
    void m_UpdateTitleItem(CZORMapping* pMapping, int nKind);

    // ---- archive ----
    LoadResult m_Load(CArchive& ar, CZORData* pData, int nVersion);
    bool m_CheckAfterLoad(CZORData* pData, bool bCountedOnly);
    // The rooms as read, before the load's checks may drop some.
    std::vector<RoomAsRead> m_GetRoomsAsRead() const;
    // The title sizes are stored for the rooms as the file held them: those
    // of a room the checks dropped are passed over.
    void m_LoadTitleSizes(CArchive& ar, const std::vector<RoomAsRead>& asRead);
    // The keys of the perimeter record's walls (see CPerimeter::m_SaveKeys);
    // false for a damaged count.
    bool m_LoadPerimeterKeys(CArchive& ar);

protected:
    CZORData* m_pData;
    // Before the room lists: the walls of rooms being destroyed still tell
    // the index.
    std::unique_ptr<Quorin::WallIndex> m_pWallIndex;
    RoomList m_Rooms;
    RoomList m_HouseSides;
    std::vector<CRoomItemStairs*> m_Stairs;
    CMRect m_rcRoomBounds;
    CMRect m_rcExtent;
    // Whether a room may have cached its extent since the rooms' extents
    // were last cleared: every room recalculation clears them, and visiting
    // every room each time would make a floor's recalculation grow with the
    // square of its rooms.
    bool m_bRoomExtentsCached = true;
    CRoom* m_pCurrentRoom = nullptr;
    int32_t m_nFloorNumber;
    bool m_bMainFloor;
    std::unique_ptr<CPerimeter> m_pPerimeter;

    // Deletes every room; the perimeter and the rooms go before the derived
    // parts (the title item) so that nothing points into a deleted object.
    void m_DestroyContents();

    // The nearest wall the room search finds over every room, each room
    // asked for one nearer than the best so far, and its distance (-1 for
    // none); the wall is null when the limit is below that distance.
    using RoomWallSearch = std::pair<CWall*, int32_t> (CRoom::*)(const CZORMapping*, const CMPoint&, int,
                                                                 const CWall*, int, int) const;
    std::pair<CWall*, int32_t> m_FindNearestOverRooms(RoomWallSearch search, CZORMapping* pMapping,
                                                      const CMPoint& pt, int nMode, int nLimit);

protected:
    // The floor's title moves with the plan turned or mirrored.
    void m_TransformTitle(const CPlanTurn& turn);

private:
    // The floor as a recalculation of every room left it, at the wall
    // index's generation and the mapping's scale then; not while the index
    // has walls to read again.
    void m_NoteSettled(const CZORMapping* pMapping);
    bool m_bSettled = false;
    uint64_t m_nSettledGeneration = 0;
    int64_t m_nSettledScale = 0;

    void m_MirrorRooms(void (CRoom::*pMirror)(), Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping);
    LoadResult m_LoadPre4911(CArchive& ar, CZORData* pData, int nVersion, int32_t& nCurrentRoom);
};

// The floor the application creates: it owns the floor's title item and
// writes the floor record.
class CFloor_Edit : public CFloor {
public:
    CFloor_Edit(CZORData* pData, bool bMainFloor, int32_t nFloorNumber);
    ~CFloor_Edit() override;

    CFloor_Edit* m_GetFloorEdit() override { return this; }
    const CFloor_Edit* m_GetFloorEdit() const override { return this; }
    CRoomItemTitleFloor* m_GetTitleItem() const override { return m_pTitleItem.get(); }
    // An editing perimeter.
    std::unique_ptr<CPerimeter> m_CreatePerimeter(int nKind) override;
    // Every counted room hands its chain walls to the perimeter being
    // rebuilt.
    void m_AddRoomsToPerimeter(CPerimeter* pPerimeter);
    // A new floor title, drawn by the editing display-list builder, in place
    // of the old one.
    void m_CreateTitleItem() override;
    CWall* m_FindWallAt(CZORMapping* pMapping, const CMPoint& pt) override;
    CWall* m_FindWallAtWithin(CZORMapping* pMapping, const CMPoint& pt, int nTolerance) override;

    bool m_Save(CArchive& ar);
    void m_SaveTitleSizes(CArchive& ar);
    // The keys of the walls of the perimeter record m_Save wrote; a count
    // of 0 when it wrote none.
    void m_SavePerimeterKeys(CArchive& ar);

    // Every room moves by the vector (a zero vector moves none), or turns a
    // quarter in the direction.
    void m_MoveRooms(const CMVector& v);
    void m_RotateQuarter(int nDirection);
    // Every room but the one given places its wall labels, or draws its
    // items' preview forms.
    void m_CalcWallLabelPositions(CZORData* pData, CZORMapping* pMapping, const CRoom* pExcept, bool bFlag);
    void m_DrawRoomItemGhosts(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, CZORDrawing* pDrawing,
                              const CRoom* pExcept);

    // ---- drawing passes (drawing/FloorDraw.cpp) ----
    // The floor on its own, in black or, dimmed, in grey: the rooms on the
    // screen filled and outlined (the first room first, then every room
    // again), the stairs that reach the floor, each room's items and areas,
    // the title, then the interface's extras.
    void m_DrawPlan(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, bool bAreaFlag, bool bDimmed);
    // The preview layer: every room's extra walls and label positions (the
    // first room first), the stairs' lists brought up to date, every room's
    // item previews and area titles, the title's preview, then the
    // interface's overlay passes.
    void m_DrawPlanOverlay(CZORDrawing* pDrawing, CZORMapping* pMapping, Quorin::IPlanInterface* pInterface,
                           bool bFlag);
    // Every room but the one given, in list order: fills of the rooms that
    // meet the screen; walls, items of the rooms the drawing shows; named
    // areas and further labels (CRoom::m_DrawAreasAndLabels).
    void m_DrawRoomFills(CZORDrawing& drawing, const CRoom* pExcept, bool bGrey, bool bDimmed);
    void m_DrawRoomWalls(CZORDrawing& drawing, const CRoom* pExcept, int nBrushColour, int nPenColour);
    void m_DrawRoomItems(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, const CRoom* pExcept, bool bGrey,
                         bool bDimmed);
    void m_DrawRoomAreas(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                         const CRect& rcClip, const CRoom* pExcept, bool bExtensionView, bool bSizeLabels,
                         bool bLengthLabels, bool bOutOfScaleLabels);
    // Every room's wall lines in grey.
    void m_DrawRoomOutlines(CZORDrawing& drawing);
    // As the neighbouring floor shows under the edited one: every room's
    // wall lines, dashed grey and thin.
    void m_DrawWallLines(CZORDrawing& drawing);
    // The rooms whose plan bounds the drawing shows: their items dimmed;
    // or their dimmed fills, wall lines in the colour and items dimmed.
    void m_DrawVisibleRoomItems(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping);
    void m_DrawVisibleRooms(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                            int nColour);
    // Every room's screen rectangle for the mapping.
    void m_UpdateScreenRects(CZORMapping* pMapping);
    // Every room but the one given lays out the titles of its areas while
    // it meets the screen.
    void m_RefreshRoomAreaTitles(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, const CRoom* pExcept,
                                 bool bFlag);
    // Every room places its wall labels, then draws its items' previews.
    void m_PrepareRoomPreviews(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, CZORDrawing* pDrawing);
    // Only while the plan shows floor titles: the title item drawn by its
    // editor, or its preview form.
    void m_DrawTitle(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, bool bFlag);
    void m_DrawTitleGhost(CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag);
    // The stairs of the floors above and below that reach this floor.
    void m_UpdateFloorItems(CZORMapping* pMapping);
    // Every such stairs item but the one given; then, with the selection,
    // the selection mark of the interface's selected item, the one left out
    // included.
    void m_DrawFloorItems(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, const CRoomItem* pExcept,
                          bool bWithSelection, bool bFlag);

    // ---- preparing for a paint (drawing/FloorPrepare.cpp) ----
    // While the plan shows floor titles: a title the user did not place is
    // placed above the rooms' extent as it is now, and its display list
    // built for the mapping when it has none, so its place and size are
    // known before the paint, the click list and the step.
    void m_PrepareTitle(CZORMapping* pMapping);
    // A floor without rooms prepared whole: the stairs reaching it, every
    // room's labels and previews and area titles, then the title. The
    // interface prepares the main hyper list after it.
    void m_PrepareToDraw(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, bool bExtensionView);
    // With bAll, the size labels of the marked walls of every room but the
    // one given; without it nothing: other rooms show only their
    // out-of-scale lengths, placed as they are drawn.
    void m_PrepareWallSizes(CZORMapping* pMapping, const CRoom* pExcept, bool bAll);

    // ---- energy-survey view (drawing/FloorEnergyDraw.cpp) ----
    // The rooms in their building-part colours, the counted rooms outlined,
    // the heat-loss bands, the items' marks, the areas, the title, then the
    // section lengths and the heat-loss labels. A floor without a perimeter
    // yet gets no bands, lengths or labels: the overlay builds it.
    void m_DrawEnergyView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::IPlanInterface* pInterface);
    // The overlay of that view: the perimeter built when missing, the
    // counted rooms' extra walls and labels, every room's energy items and
    // area titles, the title's preview, the heat-loss labels laid out for the
    // visible rectangle, then the interface's overlay passes.
    void m_DrawEnergyOverlay(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                             Quorin::IPlanInterface* pInterface, Quorin::Units units);
    // Before a paint of that view: the stairs reaching the floor, the
    // perimeter built when missing, every room's energy items and area
    // titles, the floor's title, and the heat-loss labels laid out in
    // metres or feet for the visible rectangle. The interface prepares the
    // main hyper list after it.
    void m_PrepareExtensionView(CZORData* pData, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                                Quorin::IPlanInterface* pInterface, Quorin::Units units);

    // ==== editing commands (FloorEditCommands.cpp) ====
    // The commands end by asking the interface for a redraw; none records
    // an undo step: the menu, pad, dialog or creator calling one does,
    // after a change.

    // ---- the floor title ----
    // The title goes back to its automatic place (defined with the floor
    // title's menu, menus/RoomItemFloorTitleMenu.cpp).
    void m_ResetTitlePosition();
    // A non-empty text names the floor and closes the dialogs; an empty one
    // only clears the title's name and sub-type text, the dialog staying
    // (defined with the floor name's click item, ui/UIEltClickItemKinds.cpp).
    void m_SetFloorName(const CString& strName);
    void m_ShowFloorNames();

    // ---- going to the floor above or below ----
    // The floor shown, or null: nothing happens on a floor without rooms,
    // and at the top (bottom) the page for a new floor there is shown.
    CFloor* m_GoUp();
    CFloor* m_GoDown();

    // ---- rooms ----
    // Closes the open menu, deletes the room and lets the plan refresh
    // itself; false (nothing deleted) for a room the floor does not hold.
    bool m_DeleteRoom(CRoom* pRoom);
    void m_RemoveRoom(CRoom* pRoom);
    // Copies the neighbour floor's copyable rooms onto this floor, the last
    // copy becoming the current room; answers how many were copied.
    int m_CopyRoomsFromNeighbour();
    bool m_CanCopyRoomsFromNeighbour();
    // The floor's rooms that are neither external rooms nor hollow-walled.
    static std::vector<CRoom*> m_GetCopyableRooms(CFloor* pFloor);
    // A new room with copies of the source's chain walls; after the first
    // room it inherits the ceiling height of the room before it.
    CRoom* m_CopyRoom(CZORMapping* pMapping, const CRoom& source);
    // A 2 m square external room, outside the square area, at the point.
    CRoom* m_AddExternalRoom(CZORMapping* pMapping, const CMPoint& pt);
    // A new room built from the corners (a start point and an entered
    // length each); a model room gives its external flag and, inherited,
    // its ceiling height.
    CRoom* m_AddRoomLike(const CRoom* pModel, CZORMapping* pMapping, const std::vector<std::pair<CMPoint, int32_t>>& corners);
    // The outline polygons and the bounds of the room the wall would start
    // beside itself, made in a room that is removed again.
    std::pair<std::vector<CMPolygon>, CMRect> m_PreviewRoomBeside(CNormalWall* pWall, int nOffset,
                                                                   CZORMapping* pMapping, int nThickness);

    // ---- the sides of the house ----
    void m_DescribeHouseSide(Quorin::IPlanInterface* pInterface, const CString& strName);
    void m_ShowDescribeOutside();

    // ---- the energy-survey totals list ----
    // While the view shows one building part (4: the choice of parts), the
    // main hyper list gets the totals rows of that part. The rows' actions
    // do nothing once this floor is gone.
    void m_GetTotalsText();
    void m_AddBuildingPartRow(int nPart);
    // An empty text: the whole floor's totals; else those of the building
    // part whose number the text is.
    void m_ShowTotalsDialog(const CString& strPart);

    // ---- extent and ceiling heights ----
    // The cached extent computed again after rooms were removed, with the
    // compass on the main floor.
    CMRect m_RecomputeExtent(CZORMapping* pMapping);
    // At most five (height, rooms) pairs, smallest height first: the heights
    // of most rooms when there are more.
    std::vector<std::pair<int32_t, int32_t>> m_GetCommonHeights() const;
    // Rooms without a height inherit this one.
    void m_SetDefaultHeight(int32_t nHeight);
    // Every room's items' editors hear that the radiator display changed,
    // rooms in list order (CRoom::m_RefreshRadiators).
    void m_RefreshRadiators();

    // ---- snapping for the trackers and the room creator (FloorEditSnapping.cpp) ----
    // The line moved onto the nearest wall of another room running the
    // other way within the tolerance; the flag tells whether it snapped
    // (the wall before the given one then starts on the new line).
    std::pair<CLine, bool> m_SnapLineToOppositeWall(const CLine& line, CRoom* pExcept, CWall* pWall, int nTolerance);
    // The first wall of another room near the line that the tracker accepts
    // as opposite snaps the line; else the line as it is.
    CLine m_SnapCornerToOppositeWall(Quorin::IOppositeWallSnap& tracker, const CRoom* pExcept, CWall* pWall,
                                     CWall* pOther, const CLine& line);
    // The point moved onto wall starts near it (both coordinates in near
    // mode, else x or y as asked) in the first room that has one; that
    // room's last wall taken, or null.
    std::pair<CWall*, CMPoint> m_SnapToWallStarts(const CWall* pExcept, CMPoint pt, int nTolerance, bool bSnapX,
                                                 bool bSnapY, bool bNearMode);
    CWall* m_FindWallCrossing(const CLine& line) const;
    // ---- lining a dragged wall up (FloorEditAlign.cpp) ----
    // An axis-aligned line (a wall of the room being dragged in the
    // direction) moved onto the line of a parallel wall of another room
    // running the same way, or to one thickness from one running the other
    // way, whichever is nearest within the tolerance; that wall and the
    // moved line, or null and the line.
    std::pair<CWall*, CLine> m_AlignWallLine(const CRoom* pRoom, const CWall* pWall, const CMVector& vDir,
                                             const CLine& line, int nTolerance, int nThickness);
    std::pair<CWall*, int32_t> m_FindNearestWallOrExtra(CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                        int nLimit);
    // The outside sections of the walls of the other rooms whose lines lie
    // within 4 m of the point, and the angles of those that are slanted
    // (each as (4, angle)).
    std::pair<std::vector<WallAndIndex>, std::vector<std::pair<int, double>>> m_GetNearbyWallInfo(
        const CRoom* pExcept, const CMPoint& pt) const;
    // The room creator's passes over every room's chain walls.
    void m_CollectUnmatchedSections(std::vector<WallAndIndex>& list, const std::vector<CMPoint>& points) const;
    void m_CollectUnmatchedSectionsNear(std::vector<WallAndIndex>& list, const std::vector<CMPoint>& points,
                                        const CMPoint& pt, int nDistance) const;
    void m_CollectOutsideEnds(std::vector<CMPoint>& points) const;
    void m_CollectOutsideEndsNear(std::vector<CMPoint>& points, const CMPoint& pt, int nDistance) const;

    // ---- the editing floor's overrides ----
    // The base's thickness; the tracker layer redrawn while click items exist.
    int m_GetExternalWallThickness(bool bFlag, CPerimeter* pPerimeter) override;
    // The room hyper list's frame reset, then the base's recalculation.
    void m_RecalculateRooms(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bCountedOnly) override;
    // Shown in the application's message box.
    void m_ReportProblem(const CString& strText) override;

    // ==== click items (made by the editing layer: editing/RoomClickItems.cpp) ====
    // Every room's fill, walls or items (all but the room given); the floor's
    // stairs items but the one given; the title item when the flag is set.
    void m_AddRoomFillClickItems(CClickList& list);
    void m_AddWallClickItems(CClickList& list, const CRoom* pExcept);
    void m_AddItemClickItems(CClickList& list, const CRoomItem* pSelected, const CRoom* pExcept);
    void m_AddRoomMenuClickItems(CClickList& list, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                                 const CZORObject* pSelected, Quorin::Units units, const CRoom* pExcept);
    void m_AddFloorItemClickItems(CClickList& list, const CRoomItem* pExcept);
    void m_AddTitleClickItem(CClickList& list, bool bFlag);
    // The plan view's: every fill, the stairs, the title while the plan
    // shows floor titles, then the hyper list's entries.
    void m_AddPlanClickItems(CClickList& list, CZORMapping* pMapping, CHyperList* pHyperList);
    // The energy view's: every fill, the title with the flag, the
    // perimeter's heat-loss labels, then the hyper list's entries.
    void m_AddClickItems(CClickList& list, CZORMapping* pMapping, CHyperList* pHyperList, bool bWithTitle);
    // ==== end of click items ====

protected:
    std::unique_ptr<CRoomItemTitleFloor> m_pTitleItem;

private:
    // The floor the plan goes to: above, or below (bBelow).
    CFloor* m_GoTo(bool bBelow);
};

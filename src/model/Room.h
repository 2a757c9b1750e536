#pragma once

// One room of a floor: a closed ring of chain walls, free-standing extra
// walls, the room items, the named areas (the first is the room itself) and
// the shape item that carries the room's name. The four sides of the house
// are rooms too; they live in the floor's second room list and have no walls.
//
// This holds the room's data, construction, accessors and its record in the
// plan archive; the wall, item and area operations grow around it.

#include "foundation/Units.h"
#include "foundation/CString.h"
#include "geometry/MRect.h"
#include "geometry/UITypes.h"
#include "model/Forward.h"
#include "model/LoadResult.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CJsonNode;
class CLine;
class CMPolygon;
class CMVector;
class CClickList;
class CRoomItem;
class EPCTotals;
class CRoomItemHyperRoomShape;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;
class CZORObject;

namespace Quorin {
class IPlanInterface;
class RoomCalculator;
struct SectionRange;
}

class CRoom : public CZORObject {
public:
    // Takes ownership of the shape item (which may be null for a bare room).
    CRoom(CFloor* pFloor, RoomList* pList, std::unique_ptr<CRoomItemHyperRoomShape> pShapeItem, int nPaletteIndex);
    ~CRoom() override;

    CRoom(const CRoom&) = delete;
    CRoom& operator=(const CRoom&) = delete;

    // A fresh id from the process-wide room counter.
    static int32_t m_NextId();
    // The fill colour of a palette index (taken modulo 7).
    static uint32_t m_PaletteColour(int nPaletteIndex);

    // ---- accessors ----
    CFloor* m_GetFloor() const { return m_pFloor; }
    CZORData* m_GetData() const;
    RoomList* m_GetList() const { return m_pList; }
    int32_t m_GetId() const { return m_nId; }
    void m_SetId(int32_t nId) { m_nId = nId; }
    bool m_IsSideOfHouse() const;
    bool m_IsCountedRoom() const;
    const std::vector<std::unique_ptr<CWall>>& m_GetWalls() const { return m_Walls; }
    int m_GetWallCount() const { return static_cast<int>(m_Walls.size()); }
    // No bounds test: callers stay within 0..count-1.
    CWall* m_GetWall(int nIndex) const { return m_Walls[static_cast<size_t>(nIndex)].get(); }
    const std::vector<std::unique_ptr<CWall>>& m_GetExtraWalls() const { return m_ExtraWalls; }
    const std::vector<std::unique_ptr<CRoomItem>>& m_GetItems() const { return m_Items; }
    const std::vector<std::unique_ptr<CNamedArea>>& m_GetNamedAreas() const { return m_NamedAreas; }
    int m_GetNamedAreaCount() const { return static_cast<int>(m_NamedAreas.size()); }
    CNamedArea* m_GetNamedArea(int nIndex) const;
    CNamedArea* m_GetFirstNamedArea() const { return m_GetNamedArea(0); }
    CWall* m_GetCurrentWall() const { return m_pCurrentWall; }
    void m_SetCurrentWall(CWall* pWall) { m_pCurrentWall = pWall; }
    bool m_HasCurrentWall() const { return m_pCurrentWall != nullptr; }
    CNamedArea* m_GetCurrentNamedArea() const { return m_pCurrentNamedArea; }
    void m_SetCurrentNamedArea(CNamedArea* pArea) { m_pCurrentNamedArea = pArea; }
    uint32_t m_GetColour() const { return m_nColour; }
    void m_SetColour(uint32_t nColour) { m_nColour = nColour; }
    bool m_IsCupboard() const { return m_bCupboard != 0; }
    void m_SetCupboard(int32_t b) { m_bCupboard = b; }
    bool m_IsNotCupboard() const { return m_bCupboard == 0; }
    bool m_IsExternalRoom() const { return m_bExternalRoom != 0; }
    void m_SetExternalRoom(bool b) { m_bExternalRoom = b ? 1 : 0; }
    int32_t m_GetSortNumber() const { return m_nSortNumber; }
    void m_SetSortNumber(int32_t n) { m_nSortNumber = n; }
    bool m_IsHollowWalls() const { return m_bHollowWalls != 0; }
    void m_SetHollowWalls(int32_t b) { m_bHollowWalls = b; }
    int32_t m_IsInSquareArea() const { return m_nSquareAreaGroup; }
    void m_SetInSquareArea(int32_t nGroup) { m_nSquareAreaGroup = nGroup; }
    int32_t m_GetHouseSide() const { return m_nHouseSide; }
    int32_t m_GetBuildingPart() const { return m_nBuildingPart; }
    void m_SetBuildingPart(int32_t nPart);
    // The absolute stored height, or the default when none is stored.
    int32_t m_GetCeilingHeight(int32_t nDefault) const;
    // Negative values mark a height copied from another room.
    void m_SetCeilingHeight(int32_t n) { m_nCeilingHeight = n; }
    // As stored: negative for a height copied from another room.
    int32_t m_GetStoredCeilingHeight() const { return m_nCeilingHeight; }
    // The override, or 1 when the first named area is a bedroom, reception
    // or conservatory.
    int32_t m_IsHabitable() const;
    // The override, or whether any item heats the room.
    int32_t m_IsHeated() const;
    void m_SetHabitable(int32_t n) { m_nHabitable = n; }
    void m_SetHeated(int32_t n) { m_nHeated = n; }
    int32_t m_GetStandardLights() const { return m_nStandardLights; }
    void m_SetStandardLights(int32_t n) { m_nStandardLights = n; }
    int32_t m_GetLowEnergyLights() const { return m_nLowEnergyLights; }
    void m_SetLowEnergyLights(int32_t n) { m_nLowEnergyLights = n; }
    bool m_IsRoomInRoof() const { return m_bRoomInRoof != 0; }
    void m_SetRoomInRoof(int32_t b) { m_bRoomInRoof = b; }
    // In the current room's own drawing, the room's titles show their names
    // (all-titles flag) and their sizes (sizes flag) even where the plan
    // hides them. Off for a new or loaded room; not stored in the plan.
    bool m_ShowsAllTitles() const { return m_bShowAllTitles; }
    void m_SetShowAllTitles(bool b) { m_bShowAllTitles = b; }
    bool m_ShowsSizes() const { return m_bShowSizes; }
    void m_SetShowSizes(bool b) { m_bShowSizes = b; }
    int32_t m_GetViewMode() const { return m_nViewMode; }
    void m_SetViewMode(int32_t n) { m_nViewMode = n; }
    // Sets or clears the mark of every wall of the room.
    void m_SetWallsMarked(bool bMarked);
    // Set through the room's main title when the room is renamed.
    int32_t m_GetNameState() const { return m_nNameState; }
    void m_SetNameState(int32_t n) { m_nNameState = n; }
    int32_t m_IsAutoMeasures() const { return m_bAutoMeasures != 0 ? 1 : 0; }
    void m_SetAutoMeasures(int32_t b) { m_bAutoMeasures = b; }
    // Set when a wall edit put size arrows the user had placed back on the
    // walls automatically; the room's side list asks about it until the
    // surveyor checks the sizes or accepts them. Not kept in the file: an
    // undo or a reopened plan has the arrows as they were.
    bool m_AreSizesInvalidated() const { return m_bSizesInvalidated; }
    void m_SetSizesInvalidated(bool b) { m_bSizesInvalidated = b; }
    // Every named area's size arrows follow the walls again; with bCheck, an
    // area's arrows that the user placed and that no longer hold to their
    // walls are placed anew, and the room's sizes are marked invalidated.
    void m_UpdateNamedAreas(CZORMapping* pMapping, bool bCheck);
    void m_MarkItemDropped() { m_bItemDropped = 1; }
    int32_t m_IsItemDropped() const { return m_bItemDropped; }
    void m_AddWorktop() { ++m_nWorktopCount; }
    void m_RemoveWorktop() { --m_nWorktopCount; }
    int32_t m_GetWorktopCount() const { return m_nWorktopCount; }
    // The stored name and contents description, or the generated ones when
    // nothing is stored.
    CString m_GetName() const;
    CString m_GetDescription() const;
    // The name the user typed; empty when the name is generated.
    const CString& m_GetUserText() const { return m_strName; }
    const CString& m_GetDetailsText() const { return m_strDetails; }
    int32_t m_GetSkipFlag() const { return 0; }
    int m_GetInternalWallThickness() const;
    int m_GetExternalWallThickness() const;
    int m_GetIndexOnFloor() const;

    // ---- queries used by the floor ----
    // The bounds, computed first when they are all zero.
    CMRect m_GetBounds();
    // Every item linked to the room with the id loses that link.
    void m_ForgetLinkedRoom(int32_t nRoomId);
    // Drops the links of the wall sections into neighbouring rooms.
    void m_ClearSectionLinks();

    // ---- walls and items ----
    // Takes ownership of a chain wall, an extra wall or an item and appends it.
    CNormalWall* m_AppendWall(std::unique_ptr<CNormalWall> pWall);
    CExtraWall* m_AppendExtraWall(std::unique_ptr<CExtraWall> pWall);
    CRoomItem* m_AppendItem(std::unique_ptr<CRoomItem> pItem);
    // Links the chain walls into a ring in vector order.
    void m_LinkWalls();
    // Every wall-mounted item standing on the wall is taken out and deleted.
    // Called when a wall is destroyed.
    void m_RemoveWallItems(const CWall* pWall);

    // ---- texts ----
    // The shape item's name, with the first area's size text when the area
    // puts its sizes into descriptions.
    CString m_GetGeneratedName() const;
    // The names of the items made with the room, joined and tidied.
    CString m_GetGeneratedDescription() const;
    // The first named area's title text; empty without named areas.
    CString m_GetTitleText() const;
    // The short name of an energy-survey building part.
    static CString m_GetBuildingPartName(int32_t nPart);
    // "3.00, 2.50, 3.00, 2.50": the effective lengths in metres, from the
    // top-left corner round the ring.
    CString m_GetWallLengthsText() const;
    // The room id and a hash of the wall directions, as 16 hex digits.
    CString m_GetShapeFingerprintText() const;
    // Drops phrase markers and stray punctuation until the text is stable.
    static void m_TidyDescription(CString& strText);
    // Number words, a capital, the description tidy, and a closing full stop
    // when asked for.
    static void m_TidySentence(CString& strText, bool bAddFullStop);
    // The room's markers and its kitchen, en-suite, conservatory and garage
    // phrases.
    void m_AddToSummary(PropertySummary& summary) const;
    // Adds the room's counts to the energy-survey totals; answers whether an
    // item has a mixer.
    bool m_AddEPCCounts(CZORMapping* pOptions, EPCTotals& totals);
    // Per-room options ("RIR", "items" by item id); the first text an item
    // answers, else empty.
    CString m_ApplyOptions(const CJsonNode& node);
    // The first item with the id; none for a negative id.
    CRoomItem* m_GetItemById(int32_t nId) const;

    // ---- bounds, title areas, angle, shape check ----
    // The bounds of the chain walls and extra walls, never flat (a line or a
    // point gets a square); also places an external room on a side of the
    // house unless that side is fixed.
    void m_ComputeBounds();
    // The rectangles inside the room where area titles go, the irregular and
    // curved flags, and each named area's rectangle.
    void m_ComputeTitleAreas();
    // Appends the normalised rectangle spanned by the two corners.
    void m_AddTitleArea(const CMPoint& ptA, const CMPoint& ptB);
    int m_GetTitleAreaCount() const { return static_cast<int>(m_TitleAreas.size()); }
    // All zero outside the range.
    CMRect m_GetTitleArea(int nIndex) const;
    CMRect m_GetLargestTitleArea() const { return m_GetTitleArea(m_nLargestTitleArea); }
    // "max" on the first area's width or height label when one side part
    // makes the room larger that way than its largest title area.
    void m_UpdateMaxMarks();
    // The most common wall direction within a quarter turn; 0 when at least
    // half the walls are axis-parallel.
    void m_ComputeAngle();
    double m_GetAngle() const { return m_dAngle; }
    bool m_IsIrregular() const;
    bool m_HasCurvedWall() const { return m_bHasCurvedWall != 0; }
    void m_UpdateScreenRect(CZORMapping* pMapping);
    const CRect& m_GetScreenRect() const { return m_rcScreen; }
    // The first area's title on the screen, else a box of the size centred
    // in the room's screen rectangle.
    CRect m_GetTitleRect(CZORMapping* pMapping, int nWidth, int nHeight) const;
    // 0 valid, 1 a wall shorter than 11, 2 a wall longer than 30000, 3 walls
    // cross, 4 a corner sharper than pi/8, 5 walls run the wrong way round,
    // 6 fewer than 3 walls, 7 no current wall, 9 a wall too short or too long
    // was corrected (only with bFix).
    int m_CheckShape(CZORData* pData, CZORMapping* pMapping, bool bFix);
    int32_t m_GetWallStartHash() const;
    bool m_IsShapeChanged() const { return m_GetWallStartHash() != m_nValidatedHash; }
    // The chain walls the automatic measures of a room that is not a simple
    // rectangle run between: left, top, right, bottom.
    CRect m_GetMeasureEdges() const;
    // Square millimetres: bit 1 floor area, bit 2 items, bit 4 shared walls.
    int64_t m_GetArea(int nParts) const;
    // From the typed lengths where there are any, so an out-of-scale drawing
    // still gives the surveyed area.
    int64_t m_GetFloorArea() const;
    int64_t m_GetItemsArea() const;
    int64_t m_GetSharedWallArea() const;
    // The current named area's measures laid out for the item being edited:
    // the second set in the energy-survey settings view, else the first.
    void m_UpdateCurrentAreaMeasures(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected);

    // ---- archive ----
    bool m_Save(CArchive& ar);
    LoadResult m_Load(CArchive& ar, CZORData* pData, int nVersion);
    // Answers success and the stored current-wall index.
    bool m_LoadWalls(CArchive& ar, Factory* pFactory, int nVersion, int32_t& nMainWall);
    bool m_SaveWalls(CArchive& ar);
    // Answers whether the loaded room is usable.
    bool m_CheckAfterLoad(CZORData* pData);
    // One int32 per named area: its title's text size.
    void m_LoadTitleTextSizes(CArchive& ar);
    void m_SaveTitleTextSizes(CArchive& ar) const;

    // ---- used by room items ----
    // The chain wall with the id, else the extra wall with it; none for a
    // negative id or no match.
    CWall* m_GetWallOrExtraById(int32_t nId) const;
    // Position of the area in the room's list, or -1.
    int m_GetNamedAreaIndex(const CNamedArea* pArea) const;
    // Removes the extra walls anchored to the item and the items standing on
    // them; unless bNoRecalc the room, its floor and the plan recalculate.
    void m_RemoveExtraWallsOf(CRoomItem* pItem, CZORMapping* pMapping, Quorin::RoomCalculator* pCalculator,
                              bool bNoRecalc);
    // The extra walls anchored to the item, in list order.
    std::vector<CExtraWall*> m_GetExtraWallsAt(const CRoomItem* pItem) const;
    // Every listed item the room holds is taken out and deleted, in list
    // order; the others are passed over.
    void m_RemoveItems(const std::vector<CRoomItem*>& items);
    // The items standing on the wall go (m_RemoveItems).
    void m_RemoveItemsOn(const CWall* pWall);
    // The sum of the counts for the heat-loss type of the wall-mounted items
    // on the wall; with a type other than -1 only when the wall's heat-loss
    // section has that type.
    int32_t m_CountWallItems(CZORMapping* pMapping, CWall* pWall, int nHeatLossType);
    // ---- end used by room items ----

private:
    // The title areas and the irregular and curved flags, from the walls,
    // the items and the limit rectangle.
    void m_WorkOutTitleAreas(const CMRect& rcLimit);
    // Refills m_ChainWallScratch with m_GetChainWalls and hands it back.
    const std::vector<CNormalWall*>& m_FillChainWallScratch();

    std::unique_ptr<CRoomItemHyperRoomShape> m_ShapeItem;
    int32_t m_nShapeHash = -1;
    CFloor* m_pFloor;
    CWall* m_pCurrentWall = nullptr;
    int32_t m_nValidatedHash = 0;
    int32_t m_bIrregular = 0;
    int32_t m_bHasCurvedWall = 0;
    CMRect m_rcBounds;
    CMRect m_rcExtent;
    double m_dAngle = 0.0;
    int32_t m_bItemDropped = 0;
    int32_t m_bAutoMeasures = 0;
    bool m_bSizesInvalidated = false;
    int32_t m_nSortNumber = 0;
    CString m_strName;
    CString m_strDetails;
    CString m_strDescription;
    int32_t m_bCupboard = 0;
    int32_t m_bExternalRoom = 0;
    int32_t m_bHollowWalls = 0;
    int32_t m_nHouseSide = -1;
    int32_t m_bHouseSideFixed = 0;
    int32_t m_nId;
    int32_t m_nLargestTitleArea = 0;
    std::vector<std::unique_ptr<CMRect>> m_TitleAreas;
    // What the title areas were last worked out from: the walls' starts,
    // directions and curves, the items' projections and the bounds. A room
    // recalculated again with all of them as they were (each pass of a load
    // does so) keeps its areas; empty when they must be worked out afresh.
    std::vector<int32_t> m_TitleAreaInputs;
    std::vector<int32_t> m_TitleAreaScratch;
    // The chain walls listed for the derived lengths, which every
    // recalculation of a room works out: refilled each time into the same
    // place rather than a new list.
    std::vector<CNormalWall*> m_ChainWallScratch;
    CRect m_rcScreen;
    CNamedArea* m_pCurrentNamedArea = nullptr;
    uint32_t m_nColour;
    std::vector<int32_t> m_WallIndexList;
    RoomList* m_pList;
    int32_t m_nWorktopCount = 0;
    int32_t m_nBuildingPart = 0;
    int32_t m_nCeilingHeight = 0;
    int32_t m_nHabitable = -1;
    int32_t m_nHeated = -1;
    bool m_bShowAllTitles = false;
    bool m_bShowSizes = false;
    int32_t m_nStandardLights = 0;
    int32_t m_nLowEnergyLights = 0;
    int32_t m_nLastWallId = -1;
    int32_t m_bRoomInRoof = 0;
    int32_t m_nViewMode = 0;
    int32_t m_nSquareAreaGroup = 1;
    int32_t m_nNameState = 0;
    std::vector<std::unique_ptr<CNamedArea>> m_NamedAreas;
    std::vector<std::unique_ptr<CRoomItem>> m_Items;
    std::vector<std::unique_ptr<CWall>> m_Walls;
    std::vector<std::unique_ptr<CWall>> m_ExtraWalls;

    // Each item read is appended to the room and listed with the id its
    // record stored, which is what the extra walls' anchor ids name.
    LoadResult m_LoadItems(CArchive& ar, CZORData* pData, Factory* pFactory, int nVersion,
                           std::vector<std::pair<int32_t, CRoomItem*>>& loaded);
    void m_LoadTail(CArchive& ar, int nVersion);

public:
    // ---- used by floors ----
    // A new named area of the kind, appended; titled with the text unless it
    // is empty. The room's only area becomes its current area.
    CNamedArea* m_AddNamedArea(Factory* pFactory, int nKind, const CString& strTitle);
    // The full recalculation, and the same only when the shape changed
    // (answers whether it ran).
    void m_Recalculate(CZORData* pData, CZORMapping* pMapping);
    bool m_RecalculateIfChanged(CZORData* pData, CZORMapping* pMapping);
    // The next m_RecalculateIfChanged recalculates the room whatever its
    // shape: a room read from a file carries its shape's hash, but not what
    // is worked out from its walls and its neighbours (sections, outlines).
    void m_MarkShapeChanged() { m_nShapeHash = -1; }
    void m_RebuildWallIndexList(CZORMapping* pMapping);
    // Every chain wall links its outside chains and computes its outer
    // corner and corner marker for the default thicknesses.
    void m_ApplyThicknessDefaults(int nInternal, int nExternal);
    // The chain becomes four walls: a square from the start with the side
    // vector, turned a quarter at every corner.
    void m_MakeSquare(CZORData* pData, CZORMapping* pMapping, const CMPoint& ptStart, const CMVector& vSide);
    // All zero without chain walls.
    CMRect m_GetWallBounds() const;
    // The area the room's drawing covers; computed when it is all zero.
    void m_ComputeExtent(CZORMapping* pMapping, int nMargin);
    CMRect m_GetExtent(CZORMapping* pMapping, int nMargin);
    void m_ClearExtent() { m_rcExtent.m_SetRectEmpty(); }
    // Items whose drawing depends on the room (all with bAll) and the area
    // titles are drawn again.
    void m_UpdateItems(bool bAll);
    // Only the items whose drawing depends on the room (all with bAll).
    void m_InvalidateItemDrawings(bool bAll);
    // ---- end used by floors ----

    // ---- recalculation and wall clean-up ----
    // Wall vectors, derived lengths, drawings that depend on the walls, the
    // bounds, title areas, "max" marks and the dominant angle: what every
    // recalculation does first.
    void m_PrepareWalls();
    // Every chain wall takes its direction from the next wall's start.
    void m_UpdateWallVectors();
    // Fills in the one missing typed length on each axis of a room of
    // axis-parallel walls.
    void m_DeriveLengths();
    // The fingerprint of the chain walls' starts and directions.
    int32_t m_GetShapeHash() const;
    // The full recalculation through the plan's room calculator: sections,
    // outlines, corners, hit areas and the label list. With bOnlyIfChanged
    // it stops, answering false, when the fingerprint is unchanged.
    bool m_RunRecalculation(CZORData* pData, CZORMapping* pMapping, bool bOnlyIfChanged);
    // Of two walls facing each other along one line only one shows its size
    // label; every chain wall recomputes its label line.
    void m_RebuildWallIndexListAndLabels(CZORMapping* pMapping);
    bool m_IsWallInList(const CWall* pWall) const;
    std::vector<int32_t> m_GetWallIndexList() const { return m_WallIndexList; }
    // The wall absorbs its next (previous) wall; false when the room has
    // fewer than four chain walls or an attached item stands on that wall.
    bool m_MergeNextWall(CZORData* pData, CZORMapping* pMapping, CNormalWall* pWall);
    bool m_MergePrevWall(CZORData* pData, CZORMapping* pMapping, CNormalWall* pWall);
    void m_RemoveWall(CZORData* pData, CWall* pWall, CZORMapping* pMapping);
    void m_RemoveZeroLengthWalls(CZORData* pData, CZORMapping* pMapping);
    bool m_RemoveCollinearWalls(CZORData* pData, CZORMapping* pMapping);
    void m_RemoveDegenerateWalls(CZORData* pData, CZORMapping* pMapping);
    void m_TidyWalls(CZORData* pData, CZORMapping* pMapping);
    // The first chain wall that may absorb its next wall, or null.
    CNormalWall* m_FindCollinearWall() const;
    void m_FinishWallChange(CZORData* pData, CZORMapping* pMapping);
    // A four-wall room whose corners collapsed onto a line becomes a square
    // (reported through the plan); answers whether the room is usable.
    bool m_RepairShape(CZORData* pData);
    // The chain walls in ring order.
    std::vector<CNormalWall*> m_GetChainWalls() const;

    // ---- building and reshaping the chain (RoomChain.cpp) ----
    // A chain wall made by the factory (one from the plan root when none is
    // handed in), appended and linked into the ring after the last wall; its
    // start and direction are the caller's to set. Null when none is made.
    CNormalWall* m_AppendWall(Factory* pFactory);
    // A chain wall made the same way, put right after the given chain wall
    // and linked between it and its next wall. Null when the wall is not a
    // chain wall of this room or none is made.
    CNormalWall* m_InsertWallAfter(CWall* pWall, Factory* pFactory);
    // Every chain wall goes, the last first, with the items standing on it;
    // the room has no current wall afterwards.
    void m_RemoveAllWalls(CZORData* pData, CZORMapping* pMapping);
    // The chain runs the other way round: the walls in the opposite order,
    // each with its start and end swapped.
    void m_ReverseWalls();
    // Every curved chain wall becomes straight.
    void m_DeleteCurves();
    // Mirrors the room about the y axis (x negated) or the x axis (y
    // negated), extra walls and items with it; the caller recalculates.
    void m_MirrorX();
    void m_MirrorY();
    // An extra wall made by the factory (one from the plan root when none is
    // handed in), appended; null when none is made.
    CExtraWall* m_AddExtraWall(Factory* pFactory);

    // ---- one operation over every wall ----
    void m_CalcCorners(int nInternal, int nExternal);
    void m_MergeWallSections();
    // Every chain wall but the given one forgets it in its sections.
    void m_ForgetWallInSections(const CWall* pWall);
    void m_SetBalcony(int32_t nFlag);
    void m_AddToPerimeter(CPerimeter* pPerimeter);
    void m_CopyThicknessFromOpposite();
    void m_UpdateOutOfScale();
    void m_UpdateExtraWallDirections();
    // Curves follow their walls' lines again, with their far sides and their
    // partners' curves.
    void m_RefreshCurvedWalls();
    // Appends the chain walls.
    void m_CollectWalls(std::vector<CWall*>& walls) const;

    // ---- wall queries ----
    // The first chain wall with the id, or null.
    CWall* m_GetWallById(int32_t nId) const;
    std::vector<CMPoint> m_GetWallStarts() const;
    std::vector<CMPolygon> m_GetWallOutlines() const;
    // The rectangle the chain walls' starts span; all zero without walls.
    CMRect m_GetCornerRect() const;
    // Whether the bounds, grown by 500 on each side, overlap the rectangle
    // (touching edges count).
    bool m_IsNear(const CMRect& rc);
    int m_CountWallStartsAtX(int x) const;
    int m_CountWallStartsAtY(int y) const;
    int m_CountSizeEnteredWalls() const;
    // Walls with a typed length above 0 but no size-entered flag.
    int m_CountTypedOnlyWalls() const;
    // No chain wall has a typed length of 0.
    bool m_AllLengthsEntered() const;
    // A third of the shorter of the wall and its next wall.
    int m_GetCornerCutLength(const CWall* pWall) const;

    // ---- hit tests and wall lookups (RoomHitTests.cpp) ----
    // The distance from the wall line to the point, moved across the wall by
    // the shift, or -1 when it is not below the limit or the point's foot
    // lies beside the wall (mode 0: beyond its ends; mode 1: more than 10
    // pixels beyond them; other modes always).
    static int32_t m_MeasureWallDistance(const CWall& wall, const CZORMapping* pMapping, CMPoint pt, int32_t nLimit,
                                         int nMode, int nShift);
    // Inside the bounds and the outline (a plain four-wall room: anywhere in
    // its bounds), or on the first area's title.
    bool m_HitTest(CZORMapping* pMapping, const CMPoint& pt);
    // Inside the bounds and the outline, with no shortcut and no title.
    bool m_ContainsPoint(const CMPoint& pt);
    // On the band of a chain wall where the wall lies against another room's
    // wall, within the room's stored extent.
    bool m_IsOnSharedWall(const CMPoint& pt) const;
    // On the band of a chain wall where the wall faces outside.
    bool m_IsOnOutsideWall(const CMPoint& pt) const;
    // The chain wall whose hit area holds the point nearest to its line
    // (below the limit), or with bWithExtra an extra wall nearer still.
    CWall* m_FindWallAtWithin(const CMPoint& pt, bool bWithExtra, int nLimit) const;
    CWall* m_FindWallAt(const CMPoint& pt) const;
    // The preferred wall when it is a chain wall whose hit area holds the
    // point, else as m_FindWallAtWithin.
    CWall* m_FindWallAtPreferring(const CMPoint& pt, bool bWithExtra, int nLimit, CWall* pPreferred) const;
    std::vector<CWall*> m_GetWallsHit(const CZORMapping* pMapping, const CMPoint& pt) const;
    std::vector<CWall*> m_GetWallsInSquaredBand(const CMPoint& pt) const;
    // The nearest chain (extra) wall other than the excluded one below the
    // limit, and its distance; the first of equally near walls wins, and
    // without one the wall is null and the limit comes back.
    std::pair<CWall*, int32_t> m_FindNearestChainWall(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                      const CWall* pExcluded, int nShift, int32_t nLimit) const;
    std::pair<CWall*, int32_t> m_FindNearestExtraWall(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                      const CWall* pExcluded, int nShift, int32_t nLimit) const;
    // The nearest chain wall, or an extra wall strictly nearer, and its
    // distance (-1 for none); the wall is null when the distance is above
    // nMax.
    std::pair<CWall*, int32_t> m_FindNearestWall(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                 const CWall* pExcluded, int nShift, int nMax) const;
    std::pair<CWall*, int32_t> m_FindNearestChainWallWithin(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                            const CWall* pExcluded, int nShift, int nMax) const;
    // The distance to the nearest chain wall start (-1 without walls) and
    // that wall; the first of equally near starts wins.
    int32_t m_FindNearestWallStart(const CMPoint& pt, CWall*& pWall) const;
    // The wall whose start corner is under the point: within 10 pixels or
    // the external wall thickness, or anywhere in the room.
    CWall* m_FindCornerAt(CZORMapping* pMapping, const CMPoint& pt);
    // The wall under the point; the wall found last is kept while the point
    // stays within 10 pixels of it.
    CWall* m_FindWallSticky(CZORMapping* pMapping, const CMPoint& pt, int nShift, int nLimit);
    int32_t m_GetLastWallId() const { return m_nLastWallId; }
    // The first chain wall, else extra wall, that the segment crosses.
    CWall* m_FindWallCrossing(const CLine& line) const;
    bool m_IsCrossedBy(const CLine& line) const;
    // The chain walls running at the angle at their middle.
    std::vector<CWall*> m_GetWallsAtAngle(double dAngle) const;
    // The chain walls running against the angle, but for the given wall and
    // walls that face outside along their whole length.
    std::vector<CWall*> m_GetOppositeWalls(const CWall* pWall, double dAngle) const;
    // The first chain wall other than the given one, as thick as it in its
    // first section, that the wall-position search snaps to.
    WallMatch m_FindMatchingWall(CWall* pWall, bool bHorizontal, const CMVector& vSearch, const CLine& line,
                                 int nTolerance, int nDefaultThickness) const;
    // Every chain wall lying against the wall, with the stretch of it that
    // it covers.
    void m_CollectAdjoiningWalls(std::vector<Quorin::SectionRange>& list, const CNormalWall* pWall, int nInternal,
                                 int nExternal) const;
    // Over lists of walls, for the outside-wall snapping of the floor
    // editor: the face ends of the outside sections, and the outside
    // sections without a matching start, of all the walls or of those whose
    // line lies nearer than the distance to the point.
    static void m_CollectOutsideEnds(const std::vector<CWall*>& walls, std::vector<CMPoint>& points);
    static void m_CollectOutsideEndsNear(const std::vector<CWall*>& walls, std::vector<CMPoint>& points,
                                         const CMPoint& pt, int nDistance);
    static void m_CollectUnmatchedSections(const std::vector<CWall*>& walls, std::vector<WallAndIndex>& list,
                                           const std::vector<CMPoint>& points);
    static void m_CollectUnmatchedSectionsNear(const std::vector<CWall*>& walls, std::vector<WallAndIndex>& list,
                                               const std::vector<CMPoint>& points, const CMPoint& pt, int nDistance);

    // ---- room items (RoomItemOps.cpp) ----
    // An item of the kind made by a factory from the plan root on the wall at
    // the foot of the point, appended; null when none is made.
    CRoomItem* m_CreateItem(int nKind, int nSubType, const CString& strText, CWall* pWall, const CMPoint& pt);
    // The same, told whether it stands outside the wall.
    CRoomItem* m_AddItem(CWall* pWall, const CMPoint& pt, bool bOutside, int nKind, int nSubType,
                         const CString& strText);
    // A new item on the wall at the foot of the point; a foot less than the
    // internal wall thickness beyond either end goes to that end, a foot
    // further out gives null.
    CRoomItem* m_AddItemAtPoint(CZORData* pData, int nKind, int nSubType, const CMPoint& pt, CWall* pWall,
                                const CString& strText);
    // Deletes the listed items the room holds, with the extra walls they put
    // up, and repairs the walls, stairwells and titles that depended on them.
    void m_DeleteItems(CZORData* pData, CZORMapping* pMapping, const std::vector<CRoomItem*>& items);
    std::vector<CRoomItem*> m_GetItemsOnWall(const CWall* pWall) const;
    // The room's first item standing on the wall (a cupboard's door on the
    // cupboard's front wall); null when none does.
    CRoomItem* m_GetFirstItemOnWall(const CWall* pWall) const;
    // ---- items of a wall whose length changes (RoomItemOps.cpp) ----
    // The wall's items placed for the new length: one in the wall's second
    // half keeps its distance from the end, the others are scaled, each
    // kept on the wall.
    void m_AdjustItemsToLength(const CWall* pWall, int nNewLength);
    // The outlines the items give (the polygon worktops'), united into one
    // outline per separate counter.
    std::vector<CMPolygon> m_GetItemOutlines(CZORMapping* pContext);
    CRoomItem* m_GetFirstItemOn(const CWall* pWall) const;
    // The wall-mounted items on the first wall at a position start..end
    // (both included) move to the second wall, their positions reduced by
    // start.
    void m_MoveWallItems(const CWall* pFrom, CWall* pTo, int nStart, int nEnd);
    // The opening areas (windows, doors) of the items whose wall point lies
    // on the line at a distance along it of from..to; each counted item's id
    // joins the list, and items already listed are not counted again.
    std::pair<int64_t, int64_t> m_GetOpeningsOnLine(std::vector<int32_t>& countedIds, const CLine& line, int nFrom,
                                                    int nTo) const;
    // Where the size label of the wall section goes: 75 inside the room at
    // the middle of the section, or of its longer stretch beside an opening
    // that covers that middle.
    CMPoint m_GetSectionLabelPos(const CWall* pWall, const CWallSection* pSection) const;
    // Stairs of the sub-type register themselves on the floor.
    void m_CollectItemsOfSubType(CFloor* pFloor, int nSubType);
    void m_UpdateAreaTitles();
    // Every area title of the plan, then this room when its shape changed;
    // answers whether the room recalculated.
    bool m_RefreshTitlesAndRecalculate(CZORMapping* pMapping);

    // ---- named areas ----
    // Deletes the area; items of it lose their area, items of later areas
    // keep theirs, and the first area becomes current. False (nothing
    // changes) for an area of another room.
    bool m_DeleteNamedArea(CNamedArea* pArea);
    // The first area has its own title or shows its sizes on the plan.
    bool m_HasTitleOrSizes() const;
    // Every wall of the size-label list without a typed length takes its
    // drawn length as typed length.
    void m_EnterListedLengths(CZORData* pData, CZORMapping* pMapping, int nDefaultThickness);

    // ---- editing the whole room (RoomEditing.cpp) ----
    // Corners as the room creator hands them: each wall's start and its
    // typed length.
    using CornerList = std::vector<std::pair<CMPoint, int32_t>>;
    // Cuts the corner at the end of the chain wall with a new wall from a
    // third of the shorter wall before the corner to as far after it, and
    // commits through the interface (none: no commit). Answers the new wall,
    // or null when the wall is not one of this room's chain walls.
    CNormalWall* m_AddAngledCorner(Quorin::IPlanInterface* pInterface, CZORData* pData, CZORMapping* pMapping,
                                   CWall* pWall);
    // The same cut, recalculated with the plan's room calculator, then made
    // curved.
    CNormalWall* m_AddCurvedCorner(Quorin::IPlanInterface* pInterface, CZORData* pData, CZORMapping* pMapping,
                                   CWall* pWall, bool bCountedOnly);
    // The chain wall whose start corner lies nearest the point: this room's
    // when that corner is within 10 screen pixels (at least the external
    // wall thickness) or the point lies in the room, else the nearest within
    // that distance in the floor's room under the point; null when none
    // (RoomCornerWall.cpp).
    CWall* m_FindCornerWall(CZORMapping* pMapping, const CMPoint& pt);
    // A quarter turn about the origin: non-zero turns (x, y) to (y, -x).
    void m_RotateQuarter(int nDirection);
    // A room of four chain walls becomes a square on its first wall.
    void m_SquareUpWalls(CZORData* pData, CZORMapping* pMapping);
    // Appends a chain wall for every corner, makes the room current and
    // recalculates it.
    void m_BuildFromCorners(CZORData* pData, CZORMapping* pMapping, const CornerList& corners);
    // Walls lying against a curved wall of another room take its curve.
    void m_FollowCurvedNeighbours(CZORData* pData, CZORMapping* pMapping, bool bCountedOnly);
    // Free items and user-placed titles move by the vector.
    void m_MoveItemsBy(const CMVector& v);
    // The room with its walls, items and measures moves by the vector; false
    // for a zero vector.
    bool m_MoveBy(const CMVector& v);
    // The chain walls become copies of the other room's, curves included.
    void m_CopyWallsFrom(CZORData* pData, CZORMapping* pMapping, const CRoom& source);
    // Every item but the one being dragged draws its preview form.
    void m_DrawItemGhosts(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, CZORDrawing* pDrawing);
    // Every area title is laid out again (not for a side of the house); the
    // second only while the room's screen rectangle meets the screen
    // (defined with the drawing, drawing/RoomDraw.cpp).
    void m_RefreshAreaTitleDrawings(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag);
    void m_RefreshVisibleAreaTitles(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag);
    // The size-label boxes of the walls of the label list.
    void m_CalcSizeLabelRects(CZORMapping* pMapping, int nInternal, int nExternal);
    void m_CalcLabelPositions(CZORMapping* pMapping);
    // While a wall of this room is dragged: the labels of every room, then
    // the item previews of every room.
    void m_DrawWhileWallDragged(Quorin::IPlanInterface* pInterface, CZORData* pData, CZORMapping* pMapping,
                                CZORDrawing* pDrawing, bool bFlag);
    // A counted room's items with option bit 1 draw their preview forms.
    void m_DrawEnergyItems(CZORMapping* pMapping, CZORData* pData, CZORDrawing* pDrawing);

    // ---- drawing on the plan (drawing/RoomDraw.cpp, drawing/WallLabels.cpp) ----
    // Colours 0x00BBGGRR. A hollow-walled room fills white; dimmed, each
    // channel becomes two thirds (rounded down).
    uint32_t m_GetFillColour() const;
    uint32_t m_GetDimmedFillColour() const;
    // The room's colour in the building-part view for the shown part (0 to 7,
    // 8 the whole house).
    uint32_t m_GetKindFillColour(int nShownPart) const;
    // The outline (curved walls sampled) filled in the colour, with a pen of
    // width 1.
    void m_FillOutline(CZORDrawing& drawing, int nFillColour, int nPenColour);
    // Only while the room meets the screen: grey 0xC0C0C0, else dimmed,
    // else the fill colour, outlined in black.
    void m_DrawFill(CZORDrawing& drawing, bool bGrey, bool bDimmed);
    void m_DrawFillAuto(CZORDrawing& drawing, bool bGrey, bool bDimmed) { m_DrawFill(drawing, bGrey, bDimmed); }
    // The chain walls with the brush (0x10000 or a hollow room: hollow
    // white) and the pen; m_DrawWalls leaves out a wall whose editor holds
    // a drag range, which its tracker draws.
    void m_DrawWalls(CZORDrawing& drawing, int nBrushColour, int nPenColour);
    void m_DrawAllWalls(CZORDrawing& drawing, int nBrushColour, int nPenColour);
    // Every extra wall that is not hidden and whose line is visible, in the
    // colour for the view.
    void m_DrawExtraWalls(CZORDrawing& drawing, int nColour, bool bExtensionView, int nShownPart);
    // Every extra wall with its display list built, in the interface's view.
    void m_DrawExtraWalls(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface);
    // m_DrawExtraWalls, then the walls' label positions for the mapping.
    void m_DrawExtraWallsAndLabels(CZORDrawing& drawing, CZORMapping* pMapping, Quorin::IPlanInterface* pInterface);
    void m_DrawWallsWithExtras(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, int nBrushColour,
                               int nPenColour);
    // With the current pen, a screen line along every chain wall, then along
    // every extra wall.
    void m_DrawWallLines(CZORDrawing& drawing);
    // The same with the brush and pen as m_DrawWalls sets them.
    void m_DrawWallLines(CZORDrawing& drawing, int nBrushColour, int nPenColour);
    void m_DrawPenOutline(CZORDrawing& drawing) { m_DrawWallLines(drawing); }
    // The extra walls for the interface's shown part, then the brush and pen
    // as m_DrawWalls sets them and the lines of every wall: the room drawn
    // in outline over its fill.
    void m_DrawOutline(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, int nBrushColour, int nPenColour);
    // Worktops first, merged into one area, then every other item through
    // its editor; the item the tracker drags is left to the tracker.
    void m_DrawItems(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bGrey, bool bDimmed);
    void m_DrawWorktops(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bGrey, bool bDimmed);
    void m_DrawItemsForEnergy(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing);
    // The energy view's marks of the items: the same drawing.
    void m_DrawItemSelections(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing)
    {
        m_DrawItemsForEnergy(pInterface, drawing);
    }
    // A grey dot on every chain wall's corner, sized by the internal wall
    // thickness (at most 100) on the screen.
    void m_DrawCornerDots(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing);
    // The floor while the curve of the wall is edited: everything else
    // greyed or dimmed, the wall dark blue, its curve handles on top.
    void m_DrawForCurveEdit(CZORMapping* pMapping, Quorin::IPlanInterface* pInterface, CZORDrawing& drawing,
                            CWall* pEditedWall, bool bGrey);
    // The titles of the named areas; nothing for a side of the house.
    void m_DrawNamedAreas(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bExtensionView);
    // As m_DrawNamedAreas, each area's measure lines (the set of the room's
    // view mode, without labels) under its title.
    void m_DrawAreas(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bExtensionView);
    // The current named area's measure lines for the room's view mode.
    void m_DrawTitleMeasures(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bLabels,
                             const CZORObject* pItem);
    // The length labels of the walls of the label list.
    void m_DrawWallLengthLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                CZORDrawTextMeasurer* pMeasurer);
    // The labels of the out-of-scale walls of the label list, their boxes
    // laid out again first.
    void m_DrawOutOfScaleLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface,
                                CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping, int nInternal,
                                int nExternal);
    // For a room other than the current one, while it meets the screen: its
    // named areas and its out-of-scale labels.
    // For a room whose screen rectangle meets the screen and the clip (a
    // null clip: the whole screen): m_DrawAreas with the building-part view
    // flag, then the further labels the flags ask for: each named area's
    // size labels, the length labels of the walls of the label list, and
    // the labels of the out-of-scale walls among them laid out again with
    // the plan's wall thicknesses.
    void m_DrawAreasAndLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                              const CRect& rcClip, bool bExtensionView, bool bSizeLabels, bool bLengthLabels,
                              bool bOutOfScaleLabels);
    void m_DrawOtherRoomLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                               CZORDrawTextMeasurer* pMeasurer, bool bExtensionView, int nInternal,
                               int nExternal);

    // ==== answers of the plan view's small dialogs (RoomDialogAnswers.cpp) ====
    // Each records one named step through the interface when it changed
    // the plan, and none otherwise.
    // Sets the balcony flag of every section of every wall of the room.
    void m_SetSectionsHollow(int32_t nFlag);
    // Deselects everything (closing the dialogs), shows the room's side
    // list, makes the room current, updates the toolbars and redraws.
    void m_SelectRoom(Quorin::IPlanInterface* pInterface);
    // Deletes, in item order, every item the predicate finds outside its
    // wall ("Delete the problem items"); then deselects everything, shows
    // the side list and redraws, whether or not any went.
    void m_DeleteItemsOutsideWalls(Quorin::IPlanInterface* pInterface,
                                   const std::function<bool(CRoomItem*)>& fnIsWithinWall);
    // The size arrows stay as edited: the measures are no longer anchored
    // automatically ("Accept changed sizes").
    void m_AcceptChangedSizes(Quorin::IPlanInterface* pInterface);
    // ==== end of the dialogs' answers ====

    // ==== click items (made by the editing layer: editing/RoomClickItems.cpp) ====
    // Later items lie on top. The walls whose editor holds no drag range;
    // every item but the selected one, those of the lowest stack order
    // first; the two handles of each area's title (not for a side of the
    // house); a size box for each listed wall that runs along an axis (or
    // only for the out-of-scale ones); the fill; each wall's start corner.
    void m_AddWallClickItems(CClickList& list);
    void m_AddItemClickItems(CClickList& list, const CRoomItem* pSelected);
    void m_AddTitleClickItems(CClickList& list);
    void m_AddWallSizeClickItems(CClickList& list);
    void m_AddMarkedWallSizeClickItems(CClickList& list);
    void m_AddFillClickItem(CClickList& list);
    void m_AddCornerClickItems(CClickList& list);
    // The menu of the room's first named area: its measure points and size
    // labels in the units given.
    void m_AddMenuClickItems(CClickList& list, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                             const CZORObject* pSelected, Quorin::Units units);
    // ==== end of click items ====

    // Each item's editor, in item order, hears that the radiator display
    // changed (defined with the floors' walk in documents/ZORDataEditRooms.cpp,
    // where the item editors' interface is known).
    void m_RefreshRadiators();
};

#pragma once

// CNormalWall: a wall of a room's closed outline. The room keeps its chain
// walls in ring order and links each to its neighbours, so that the end of
// every wall is the start of the next one. Beyond the base a chain wall
// carries its ring links, its corner marker, the length the surveyor typed
// for it, an optional curve, and the sections into which the walls of
// neighbouring rooms cut it.

#include "model/Wall.h"
#include "model/WallSection.h"
#include "model/WallIndex.h"
#include "model/WallSectionsCalc.h"
#include "survey/HeatLossInfo.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CNormalWall : public CWall {
public:
    // A stored section: own thickness (0 = default) and balcony flag.
    using PendingSection = std::pair<int32_t, uint32_t>;

    CNormalWall(CRoom* pRoom, std::unique_ptr<Quorin::IWallExtender> pExtender,
                std::unique_ptr<Quorin::WallItemCreator> pItemCreator);
    ~CNormalWall() override;

    // ---- ring ----
    CNormalWall* m_GetNextWall() const { return m_pNextWall; }
    CNormalWall* m_GetPrevWall() const { return m_pPrevWall; }
    void m_SetNextWall(CNormalWall* pWall);
    void m_SetPrevWall(CNormalWall* pWall);
    void m_InsertBetween(CNormalWall* pPrev, CNormalWall* pNext);

    // ---- simple state ----
    CWallCorner* m_GetCorner() const { return m_pCorner.get(); }
    CMPoint m_GetCornerPoint() const { return m_pCorner->m_GetPoint(); }
    void m_MoveStartBy(const CMVector& v) { m_SetStart(m_ptStart + v); }
    int32_t m_GetEnteredLength() const { return m_nEnteredLength; }
    // Set on a length the room worked out from its other measured walls
    // (the size-deduced flag of the menus and trackers).
    bool m_IsSizeEntered() const { return m_bSizeEntered != 0; }
    // Entered length and size-entered = (length > 0).
    void m_SetEnteredLengthValue(int32_t nLength);
    // A length the user typed: entered length, not worked out.
    void m_SetTypedLengthValue(int32_t nLength)
    {
        m_nEnteredLength = nLength;
        m_bSizeEntered = 0;
    }
    bool m_HasEnteredLength() const { return m_nEnteredLength > 0 || m_bSizeEntered != 0; }
    bool m_AreNeighboursFree() const;
    int32_t m_GetEffectiveLength() const;
    void m_SetOutOfScale(int nFlag) { m_bOutOfScale = static_cast<unsigned char>(nFlag); }
    bool m_IsOutOfScale() const { return m_bOutOfScale != 0; }
    void m_UpdateNeighboursOutOfScale();
    // Entered length = 0 (size-entered stays); the room derives its missing
    // lengths again.
    void m_ClearEnteredLength();
    // The room merges the next (previous) wall into this one; false when it
    // refuses.
    bool m_MergeNextIntoThis(CZORData* pData, CZORMapping* pMapping);
    bool m_MergePrevIntoThis(CZORData* pData, CZORMapping* pMapping);
    // Merges the neighbours that run straight on. Unless bKeepPrev this wall
    // may itself be merged into its previous wall: it is gone afterwards.
    void m_MergeCollinearNeighbours(CZORData* pData, CZORMapping* pMapping, bool bKeepPrev);
    // Whether joining the next wall in line onto this one would carry the
    // next wall's outside sections of another thickness: a plan read back
    // holds no cut between them, and the next wall's own thickness would
    // be lost. Such walls stay apart.
    bool m_CarriesOtherThicknessThan(const CNormalWall& next) const;
    // The counts of the wall-mounted items on this wall for the heat-loss
    // type (-1: any section).
    int32_t m_CountWallItems(CZORMapping* pMapping, int nHeatLossType);
    // The first heat-loss section of the floor's heat-loss perimeter that
    // follows this wall (the perimeter is rebuilt first when needed).
    CHeatLossSection* m_GetHeatLossSection(CZORMapping* pMapping) override;
    // Walks the perimeter walls of the outside runs that start on this
    // wall's sections and are not held yet.
    void m_AddToPerimeter(CPerimeter* pPerimeter);
    CWallCurve* m_GetCurve() const { return m_pCurve.get(); }
    const std::vector<PendingSection>& m_GetPendingSections() const { return m_PendingSections; }
    std::vector<CPerimeter*>& m_GetPerimeters() { return m_Perimeters; }

    // ---- angles at the corners ----
    bool m_HasSquareCornersBothEnds() const;
    // pi where the wall runs straight on from the previous one, +-pi/2 at a
    // right-angled corner.
    double m_GetStartTurn() const;
    bool m_HasReflexCorner() const;

    // ---- sections ----
    int m_GetSectionCount() const { return static_cast<int>(m_Sections.size()); }
    // Null when out of range.
    CWallSection* m_GetSection(int nIndex) const;
    CWallSection* m_GetFirstSection() const { return m_GetSection(0); }
    CWallSection* m_GetLastSection() const { return m_GetSection(m_GetSectionCount() - 1); }
    // The first section covering the offset (clamped to 0..length), or null.
    CWallSection* m_GetSectionAt(int nOffset) const;
    // Appends a new section with the next index and no own thickness.
    CWallSection* m_CreateSection(CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd);
    CWallSection* m_AddSection(CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd)
    {
        return m_CreateSection(pAdjoiningWall, nStart, nEnd);
    }
    int32_t m_GetOutsideSectionCount() const { return m_nOutsideSections; }
    void m_ResetThicknessCache() { m_nMaxThickness = 0; }
    // Fewer outside sections than sections.
    bool m_HasAdjoiningSection() const;
    // One section against a wall that is itself one section against a wall.
    bool m_IsFullyShared() const;
    bool m_IsSingleOutsideSection() const;
    bool m_IsSingleSharedSection() const;
    CWall* m_GetFirstAdjoiningWall() const;
    bool m_HasMixedThickness() const;
    bool m_HasOwnThickness() const;
    bool m_AllOutsideSectionsHave(int32_t nThickness) const;
    void m_ResetThickness();
    void m_SetBalconyAll(int32_t nFlag);
    void m_CopyThicknessFromOpposite();
    // The section at the offset passes its own thickness to its opposite
    // section when that belongs to the room.
    void m_CopyThicknessToOpposite(const CRoom* pRoom, int nOffset);
    // The sections of the other wall at the indices, offsets measured from
    // the first of them.
    void m_CopySectionsFrom(const CNormalWall& wall, const std::vector<int>& indices);
    void m_TruncateToFirstSection();
    void m_RemoveLastSection();
    void m_ForgetWallInSections(const CWall* pWall);
    // Sections facing the given one lose their adjoining wall.
    void m_ForgetOppositeSection(const CWallSection* pSection);
    // Merges the leading sections that may merge; recalculates the room when
    // anything merged. Answers whether anything merged.
    bool m_MergeEqualSections();
    // Before the next wall is merged into this one: takes over its leading
    // outside sections when their thickness differs from this wall's end.
    void m_AppendNextWallSections();
    std::vector<int> m_GetOutsideSectionIndices() const;
    std::vector<CMPoint> m_GetOutsideSectionEnds() const;
    std::vector<int> m_GetLinkedSectionIndices() const;
    std::vector<int> m_GetUnmatchedOutsideSectionIndices(const std::vector<CMPoint>& points) const;
    int64_t m_GetSharedWallArea() const;
    const std::vector<CHeatLossInfo>& m_GetHeatLossInfos() const { return m_HeatLossInfos; }
    void m_SetHeatLossInfos(const std::vector<const CHeatLossInfo*>& sections);
    void m_AddPerimeter(CPerimeter* pPerimeter);
    void m_RemovePerimeter(CPerimeter* pPerimeter);
    int32_t m_AddToHash(int32_t nHash) const;
    int32_t m_AddSectionsToHash(int32_t nHash) const;

    // ---- building sections and outlines ----
    // Cuts the wall into sections against the walls of the floor's other
    // rooms and the outside; answers whether the sections changed.
    bool m_BuildSections(CZORData* pData, CZORMapping* pMapping, bool bCountedOnly);
    // Answers whether the section settings read with the wall were applied.
    bool m_RebuildSections(const std::vector<Quorin::SectionRange>& ranges);
    // Once a load's builds are done, settings no build matched are dropped,
    // so that a later cut of the wall never takes them up.
    void m_DropUnmatchedPendingSections();
    void m_ClearSectionLinks();
    void m_LinkPerimeterSections();
    // Outside chains, then the outer start corner and the corner marker.
    void m_ApplyThicknessDefaults(int nInternal, int nExternal);
    // The outer start corner and the corner marker (and a curve's far side).
    void m_CalcOuterCorner(int nInternal, int nExternal);
    // The outer line of every section and the band polygons.
    void m_BuildOutline(int nInternal, int nExternal);
    CLine m_GetOuterFaceLine(int nFrom, int nTo, int nThickness) const;
    void m_CalcOutlineQuad(const CZORMapping* pMapping);
    void m_CalcLabelLine(const CZORMapping* pMapping);
    void m_CalcSizeLabelRect(const CZORMapping* pMapping, int nInternal, int nExternal) override;
    void m_CalcLabelPosition(const CZORMapping* pMapping) override { m_CalcOutlineQuad(pMapping); }
    const CMRect& m_GetSizeLabelRect() const { return m_SizeLabelRect; }
    void m_SetSizeLabelRect(const CMRect& rc) { m_SizeLabelRect = rc; }
    const CLine& m_GetLabelLine() const { return m_LabelLine; }
    const CMPoint& m_GetOuterStart() const { return m_ptOuterStart; }
    // The next wall's outer start.
    CMPoint m_GetOuterEnd() const;
    const CMQuad& m_GetOutlineQuad() const { return m_Outline; }
    bool m_HitTestBand(const CMPoint& pt) const;
    bool m_HitTestSquaredBand(const CMPoint& pt) const;
    std::vector<CMPoint> m_GetOutlinePoints() const { return m_OutlinePoints; }
    const std::vector<CMPoint>& m_GetSquaredOutlinePoints() const { return m_SquaredOutlinePoints; }

    // ---- curve ----
    // A new curve from this wall's and its neighbours' lines and the two
    // handle transforms; its far side at the thickness at the start.
    void m_SetCurve(const CHandleTransform& startHandle, const CHandleTransform& endHandle, int nInternal,
                    int nExternal);
    void m_MakeCurved(int nInternal, int nExternal);
    void m_DeleteCurve();
    // The curve follows the current lines with its stored transforms.
    void m_RefreshCurve();
    // Rebuilds the far side of the curve at the thickness.
    void m_UpdateCurveOutline(int nThickness);
    CCurves* m_GetCurves() const;
    bool m_HasCurves() const { return m_GetCurves() != nullptr; }
    CMPoint m_GetCurvePoint(int i) const;
    CHandleTransform m_GetStartHandle() const;
    CHandleTransform m_GetEndHandle() const;
    void m_SetStartHandle(const CHandleTransform& transform);
    void m_SetEndHandle(const CHandleTransform& transform);
    std::pair<CMVector, CMVector> m_CalcCurveHandles() const;
    std::pair<CMVector, CMVector> m_GetHandleVectors() const;
    void m_CopyCurveFrom(const CNormalWall& wall, int nInternal, int nExternal);
    // The partner, running the other way, takes the same curve.
    void m_MirrorCurveTo(CNormalWall& partner, int nInternal, int nExternal);
    bool m_GetCurveOwnerFlag() const;
    void m_ClearCurveOwnerFlag();
    bool m_IsCurveOwnedByPartner() const;
    // This wall owns the curve; a fully shared partner follows it.
    void m_SyncCurveWithPartner(int nInternal, int nExternal);
    void m_RefreshPartnerCurve(int nInternal, int nExternal);
    void m_MakeCurvedAndRecalculate(CZORMapping* pMapping, CZORData* pData);
    void m_StraightenAndRecalculate(CZORMapping* pMapping, CZORData* pData);
    // Lines the wall up with the other wall by moving one of its corners,
    // and takes over the other wall's curve.
    void m_AlignWithWall(CZORData* pData, CNormalWall* pOther, CZORMapping* pMapping, bool bCountedOnly);
    int m_GetCurveLength() const;
    // The screen rectangle of the curve's middle handle, which lies beyond
    // the far side of the curve by the offset's length and the external
    // thickness.
    CRect m_GetCurveHandleRect(const CZORMapping* pMapping, int nInternal, int nExternal,
                               const CMVector& vOffset) const;

    // ---- typed lengths and corners ----
    // Stores the typed length and, with bApply, moves one end so that the
    // wall takes it; ptReference breaks ties between the two ends.
    void m_SetEnteredLength(const CMPoint& ptReference, int32_t nLength, int nDefaultThickness, bool bRecompute,
                            bool bApply);
    // True: move the start.
    bool m_ChooseSideToMove(const CMPoint& ptReference, bool bBigChange);
    static int m_GetAnchorScore(const CNormalWall* pWall, bool bAlsoFloorBelow);
    // Moves the start to the point and carries the change along the ring so
    // that the following walls keep their typed lengths; answers whether it
    // moved without reaching the wall itself again.
    bool m_MoveStartTo(const CMPoint& pt);
    // direction = next wall's start - start.
    void m_SetDirectionToNext();
    // Makes a wall that is almost axis-parallel exactly so. Low byte: this
    // wall's start moved; second byte: anything moved.
    int m_TidyAxis();

    // ---- services for items, editors and menus (NormalWallServices.cpp) ----
    // Where the wall may hold items: the start of the adjoining wall of the
    // last section when it has one, else the outer end.
    CMPoint m_GetEndLimitPoint() const;
    // (0, length).
    std::pair<int, int> m_GetFullSpan() const;
    // From the outer start (not before 0) to the end limit point (not past
    // the length), as offsets along the wall.
    std::pair<int, int> m_GetUsableSpan() const;
    // The stretch a dragged corner or wall may move within: the section
    // covering the point when the wall has two or more, drawn in by the
    // internal default at inner ends of an outside section; (0, 0) for no
    // limit.
    std::pair<int, int> m_GetDragRange(const CMPoint& pt) const;
    CMVector m_GetThicknessNormalAt(int nOffset, int nInternal, int nExternal) const;
    // The wall point at section i's start (end); for a section that does
    // not exist the wall's start (end).
    CMPoint m_GetSectionStartPoint(int nIndex) const;
    CMPoint m_GetSectionEndPoint(int nIndex) const;
    // The section's visible length when the wall has several sections, else
    // the effective length.
    int32_t m_GetSectionVisibleLength(int nIndex) const;
    // Where the room puts the section's size label; the wall's start for a
    // section that does not exist.
    CMPoint m_GetSectionLabelPoint(const CZORMapping* pMapping, int nIndex) const;
    void m_CollectUnmatchedOutsideSections(std::vector<WallAndIndex>& list, const std::vector<CMPoint>& points);
    // The wall-position search: a wall of the room's floor (then of the floor
    // below) whose face the line's start snaps to across the direction, among
    // the walls whose first section is as thick as this wall's; with
    // bUseAdjoining this wall's first adjoining wall answers at once.
    WallMatch m_FindWallPosition(CRoom* pRoom, const CMVector& vSearch, const CLine& line, int nTolerance,
                                 int nDefaultThickness, bool bUseAdjoining);
    // Moves the wall so that the gap to the section's adjoining wall becomes
    // the internal default, unless the previous corner would come within 500;
    // then the room and the plan's floors are recalculated.
    void m_SnapToAdjoiningWall(CZORData* pData, CZORMapping* pMapping, const CWallSection* pSection);
    // Whether the room beyond the wall at the offset on the neighbouring floor
    // can be copied to this floor.
    bool m_CanCopyRoomFromNeighbourFloor(CZORMapping* pMapping, int nOffset);
    // The stretch of the wall's face at the offset that a room beyond it
    // stands against: the section's line there, drawn back at an end where
    // the perimeter turns outwards by the thickness of the section that
    // takes the room's side (the whole wall line without such a section).
    CLine m_GetRoomFaceAt(int nOffset, int nInternal, int nExternal) const;
    // Makes the new room a square beside the wall at the offset, fitted
    // against the rooms around it; answers the new room's wall outlines.
    std::vector<CMPolygon> m_CreateRoomBeside(CZORData* pData, CRoom* pNewRoom, CZORMapping* pMapping, int nOffset,
                                              int nThickness);
    void m_FindItemPosition(CZORMapping* pMapping, CRoomItem* pItem, int nDefaultThickness) override;
    bool m_CountItemOpenings(CZORMapping* pOptions, EPCTotals& totals, CRoomItem* pItem) override;
    CWall* m_GetNeighbourNear(const CMPoint& ptA, const CMPoint& ptB, bool& bNext) const override;
    std::pair<int, int> m_ClampItemSpan(int nStart, int nWidth, int nDepth) const override;
    void m_PlaceItemAroundStart(int nStart, int nWidth, CMPoint& ptP, CMPoint& ptQ, CMPoint& ptA,
                                CMPoint& ptB) const override;
    void m_ContinueItemOnNextWall(int nStart, CMPoint& ptA, CMPoint& ptQ, CMPoint& ptB) const override;
    // W, four new walls N1 to N4, then W's old next wall: N4 takes W's items
    // beyond the end offset, N1 to N3 those on the item's extra walls.
    std::vector<CNormalWall*> m_CreateItemWalls(CWall* pWall, CRoomItem* pItem, const ItemWallShape& shape,
                                                Factory* pFactory) override;

    // ---- answers to the wall protocol ----
    CRect m_GetScreenRect(const CZORMapping* pMapping, int nPart) const override;
    CNormalWall* m_GetNormalWall() override { return this; }
    const CNormalWall* m_GetNormalWall() const override { return this; }
    void m_GetOutline(CMPolygon& polygon) const override;
    bool m_IsCurved() const override { return m_pCurve != nullptr; }
    bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt, int nPart) const override;
    int m_HitTestOffset(const CMPoint& pt) const override;
    CMPoint m_GetPointAt(int nOffset) const override;
    double m_GetAngleAt(int nOffset) const override;
    bool m_IsBeyondThickness(const CMPoint& pt, int nInternal, int nExternal) const override;
    int m_GetDistanceTo(const CMPoint& pt) const override;
    bool m_Load(CArchive& ar, CRoom* pRoom, int nVersion) override;
    CMRect m_GetBandRect(int nPart) const override;
    CMPoint m_GetEnd() const override;
    int m_IsChainWall() const override { return 1; }
    int m_IsOutsideAt(int nOffset) const override;
    int32_t m_GetMaxThickness() const override;
    int32_t m_GetThickness() const override;
    bool m_UpdateDirection() override;
    int32_t m_GetThicknessAt(int nOffset, int nInternal, int nExternal) const override;
    bool m_Save(CArchive& ar) override;
    CRoom* m_GetAdjoiningRoomAt(int nOffset) const override;
    bool m_AcceptsDoor() const override;
    bool m_IsOutsideAtPoint(const CMPoint& pt) const override;
    void m_Reverse() override;
    // The distance to the other wall in typed lengths, walking the ring
    // forward (backward) from the next (previous) wall: walls along the
    // angle add their length, walls against it subtract it, walls across it
    // add nothing. Not found when a wall on the way runs otherwise, has
    // neither a typed length nor the size-entered flag, or the other wall is
    // not reached within 100 walls. An extra wall answers its distance from
    // this wall's middle.
    std::pair<bool, int> m_GetOffsetOnWall(CWall* pOther, CRoom* pRoom, double dAngle) const override;
    std::pair<bool, int> m_GetTurnAngleTo(CWall* pOther, double dAngle) const override;

private:
    std::pair<bool, int> m_GetChainDistanceTo(CWall* pOther, double dAngle, bool bForward) const;
    // Moves the start by delta and carries the move along the ring (while
    // walls are axis-parallel and hold typed lengths) up to the stop wall.
    bool m_MoveStartAlong(const CMPoint& pt, const CNormalWall* pStop);
    bool m_IsCurrentWallOfRoom(const CNormalWall* pWall) const;

    CNormalWall* m_pNextWall = nullptr;
    CNormalWall* m_pPrevWall = nullptr;
    std::unique_ptr<CWallCorner> m_pCorner;
    CMPoint m_ptOuterStart;
    // What the outer start corner was last worked out from: this wall's
    // start, direction, curve and thickness at the start, and the same of
    // the wall before it at its end. The corner follows from these alone;
    // a floor's passes work it out several times for each wall with all of
    // them unchanged.
    struct OuterCornerInputs {
        CMPoint m_ptStart;
        CMVector m_vDirection;
        CMPoint m_ptPrevStart;
        CMVector m_vPrevDirection;
        int32_t m_nThickness = 0;
        int32_t m_nPrevThickness = 0;
        bool m_bCurved = false;
        bool m_bPrev = false;
        bool m_bPrevCurved = false;
        bool operator==(const OuterCornerInputs&) const = default;
    };
    // The wall's last search of the floor's index for walls that may lie
    // against it.
    Quorin::WallCandidates m_Candidates;
    bool m_bOuterCornerKept = false;
    OuterCornerInputs m_OuterCornerInputs;
    Quorin::OuterCorner m_OuterCorner;
    CLine m_LabelLine;
    CMRect m_SizeLabelRect;
    std::unique_ptr<CWallCurve> m_pCurve;
    int32_t m_nEnteredLength = 0;
    int32_t m_bSizeEntered = 0;
    int32_t m_bOutOfScale = 0;
    std::vector<CPerimeter*> m_Perimeters;
    mutable int32_t m_nMaxThickness = 0;
    int32_t m_nOutsideSections = 0;
    std::vector<CMPoint> m_OutlinePoints;
    std::vector<CMPoint> m_SquaredOutlinePoints;
    std::vector<PendingSection> m_PendingSections;
    std::vector<std::unique_ptr<CWallSection>> m_Sections;
    std::vector<CHeatLossInfo> m_HeatLossInfos;
};

// The out-of-scale flags of two walls after a drag moved an end of each: a
// wall that holds a typed length (and no size-entered flag) is out of scale
// when that length and the drawn length of its line differ by more than 400.
// Answers the first wall's flag in the low byte, the second's in the next;
// a null wall contributes 0.
int WallDragOutOfScaleFlags(const CNormalWall* pFirst, const CNormalWall* pSecond, const CLine& lineFirst,
                            const CLine& lineSecond);

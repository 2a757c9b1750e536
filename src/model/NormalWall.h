#pragma once

// CNormalWall: a wall of a room's closed outline. The room keeps its chain
// walls in ring order and links each to its neighbours, so that the end of
// every wall is the start of the next one. Beyond the base a chain wall
// carries its ring links, its corner marker, the length the surveyor typed
// for it, an optional curve, and the sections into which the walls of
// neighbouring rooms cut it.

#include "model/Wall.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The marker of the corner at a chain wall's start.
class CWallCorner {
public:
    CWallCorner() = default;
    virtual ~CWallCorner() = default;

    const CMPoint& m_GetPoint() const { return m_ptPos; }
    void m_SetPoint(const CMPoint& pt) { m_ptPos = pt; }

private:
    CMPoint m_ptPos;
};

// A stretch of a chain wall between two offsets from its start, lying
// against a wall of another room (its adjoining wall) or facing outside.
class CWallSection {
public:
    CWallSection(CNormalWall* pWall, int32_t nIndex, CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd,
                 int32_t nThickness);
    virtual ~CWallSection();

    CWallSection(const CWallSection&) = delete;
    CWallSection& operator=(const CWallSection&) = delete;

    CNormalWall* m_GetWall() const { return m_pWall; }
    int32_t m_GetIndex() const { return m_nIndex; }
    CWall* m_GetAdjoiningWall() const { return m_pAdjoiningWall; }
    void m_SetAdjoiningWall(CWall* pWall) { m_pAdjoiningWall = pWall; }
    bool m_HasNoAdjoiningWall() const { return m_pAdjoiningWall == nullptr; }
    int32_t m_GetStart() const { return m_nStart; }
    int32_t m_GetEnd() const { return m_nEnd; }
    void m_SetStart(int32_t n) { m_nStart = n; }
    void m_SetEnd(int32_t n) { m_nEnd = n; }
    int32_t m_GetThicknessOverride() const { return m_nThickness; }
    // Own thickness, else the internal default against another room and the
    // external default outside.
    int32_t m_GetThickness(int32_t nInternal, int32_t nExternal) const;
    void m_SetThickness(int32_t n) { m_nThickness = n; }
    int32_t m_GetBalcony() const { return m_nBalcony; }
    void m_SetBalcony(int32_t n) { m_nBalcony = n; }
    bool m_GetPerimeterFlag() const { return m_bOnPerimeter; }
    void m_SetPerimeterFlag(bool b) { m_bOnPerimeter = b; }
    // An outside section: on the perimeter and without adjoining wall.
    bool m_IsOnPerimeter() const { return m_bOnPerimeter && m_pAdjoiningWall == nullptr; }
    CWallSection* m_GetPrevPerimeterSection() const { return m_pPrevPerimeterSection; }
    CWallSection* m_GetNextPerimeterSection() const { return m_pNextPerimeterSection; }
    void m_SetPrevPerimeterSection(CWallSection* p) { m_pPrevPerimeterSection = p; }
    void m_SetNextPerimeterSection(CWallSection* p) { m_pNextPerimeterSection = p; }
    // For a reversed wall: index = lastIndex - index, offsets measured from
    // the other end, chain links swapped.
    void m_Mirror(int32_t nLastIndex, int32_t nLength);

private:
    int32_t m_nIndex;
    int32_t m_nStart;
    int32_t m_nEnd;
    int32_t m_nThickness;
    bool m_bOnPerimeter = true;
    CNormalWall* m_pWall;
    CWall* m_pAdjoiningWall;
    CLine m_Line;
    CLine m_OuterLine;
    CWallSection* m_pPrevPerimeterSection = nullptr;
    CWallSection* m_pNextPerimeterSection = nullptr;
    int32_t m_nBalcony = 0;
};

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
    void m_SetNextWall(CNormalWall* pWall) { m_pNextWall = pWall; }
    void m_SetPrevWall(CNormalWall* pWall) { m_pPrevWall = pWall; }
    void m_InsertBetween(CNormalWall* pPrev, CNormalWall* pNext);

    // ---- simple state ----
    CWallCorner* m_GetCorner() const { return m_pCorner.get(); }
    CMPoint m_GetCornerPoint() const { return m_pCorner->m_GetPoint(); }
    void m_MoveStartBy(const CMVector& v) { m_ptStart = m_ptStart + v; }
    int32_t m_GetEnteredLength() const { return m_nEnteredLength; }
    bool m_IsSizeEntered() const { return m_bSizeEntered != 0; }
    // Entered length and size-entered = (length > 0).
    void m_SetEnteredLengthValue(int32_t nLength);
    bool m_HasEnteredLength() const { return m_nEnteredLength > 0 || m_bSizeEntered != 0; }
    bool m_AreNeighboursFree() const;
    int32_t m_GetEffectiveLength() const;
    void m_SetOutOfScale(int nFlag) { m_bOutOfScale = static_cast<unsigned char>(nFlag); }
    bool m_IsOutOfScale() const { return m_bOutOfScale != 0; }
    void m_UpdateNeighboursOutOfScale();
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

    // ---- answers to the wall protocol ----
    CNormalWall* m_GetNormalWall() override { return this; }
    const CNormalWall* m_GetNormalWall() const override { return this; }
    void m_GetOutline(CMPolygon& polygon) const override;
    bool m_IsCurved() const override { return m_pCurve != nullptr; }
    bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt, int nPart) const override;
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

private:
    // Moves the start by delta and carries the move along the ring (while
    // walls are axis-parallel and hold typed lengths) up to the stop wall.
    bool m_MoveStartAlong(const CMPoint& pt, const CNormalWall* pStop);
    bool m_IsCurrentWallOfRoom(const CNormalWall* pWall) const;

    CNormalWall* m_pNextWall = nullptr;
    CNormalWall* m_pPrevWall = nullptr;
    std::unique_ptr<CWallCorner> m_pCorner;
    CMPoint m_ptOuterStart;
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
};

#pragma once

// Wall sections and corner markers of chain walls.
//
// A chain wall is cut into sections: stretches between two offsets along the
// wall, each lying against a wall of another room (its adjoining wall) or
// facing outside. A section may carry its own thickness; otherwise it takes
// the plan's internal default against another room and the external default
// outside. Outside sections of all rooms of a floor are linked into chains
// that run around the outside of the building.

#include "geometry/MLine.h"
#include "geometry/MPolygon.h"
#include "geometry/MRect.h"
#include "model/Forward.h"

#include <cstdint>

class CZORMapping;

// The marker of the corner at a chain wall's start: the square the corner
// tracker grabs.
class CWallCorner {
public:
    CWallCorner() = default;
    virtual ~CWallCorner() = default;

    void m_Set(const CMPoint& pt, int32_t nHalfSize)
    {
        m_ptPosition = pt;
        m_nHalfSize = nHalfSize;
    }
    const CMPoint& m_GetPoint() const { return m_ptPosition; }
    void m_SetPoint(const CMPoint& pt) { m_ptPosition = pt; }
    int32_t m_GetHalfSize() const { return m_nHalfSize; }
    CMRect m_GetRect() const;
    // Within the half-size of the position (a half-size of 0 hits only the
    // position itself).
    bool m_HitTest(const CMPoint& pt) const;

private:
    CMPoint m_ptPosition;
    int32_t m_nHalfSize = 0;
};

class CWallSection {
public:
    // Set on the perimeter, without chain links or outer line; the face line
    // is taken from the wall.
    CWallSection(CNormalWall* pWall, int32_t nIndex, CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd,
                 int32_t nThickness);
    // Sections of the adjoining wall that face this one lose their adjoining
    // wall.
    virtual ~CWallSection();

    CWallSection(const CWallSection&) = delete;
    CWallSection& operator=(const CWallSection&) = delete;

    CNormalWall* m_GetWall() const { return m_pWall; }
    CRoom* m_GetRoom() const;
    int32_t m_GetIndex() const { return m_nIndex; }
    void m_SetIndex(int32_t n) { m_nIndex = n; }

    CWall* m_GetAdjoiningWall() const { return m_pAdjoiningWall; }
    // The adjoining wall keeps this section among those lying against it.
    void m_SetAdjoiningWall(CWall* pWall);
    void m_ForgetWall(const CWall* pWall)
    {
        if (m_pAdjoiningWall == pWall)
            m_SetAdjoiningWall(nullptr);
    }
    bool m_HasNoAdjoiningWall() const { return m_pAdjoiningWall == nullptr; }

    int32_t m_GetStart() const { return m_nStart; }
    int32_t m_GetEnd() const { return m_nEnd; }
    // Both keep the face line in step with the offsets.
    void m_SetStart(int32_t n);
    void m_SetEnd(int32_t n);
    int32_t m_GetLength() const { return m_nEnd - m_nStart; }
    // The length shown: the last section also takes the difference between
    // the wall's typed and drawn lengths; never below 0.
    int32_t m_GetVisibleLength() const;

    int32_t m_GetThicknessOverride() const { return m_nThickness; }
    // Own thickness, else the internal default against another room and the
    // external default outside.
    int32_t m_GetThickness(int32_t nInternal, int32_t nExternal) const;
    // The face direction turned to (y, -x), scaled to the thickness.
    CMVector m_GetThicknessNormal(int32_t nInternal, int32_t nExternal) const;
    // A change drops the wall's thickness cache.
    void m_SetThickness(int32_t n);

    int32_t m_GetBalcony() const { return m_nBalcony; }
    void m_SetBalcony(int32_t n) { m_nBalcony = n; }

    // An outside section: on the perimeter and without adjoining wall.
    bool m_IsOnPerimeter() const { return m_bOnPerimeter && m_pAdjoiningWall == nullptr; }
    bool m_GetPerimeterFlag() const { return m_bOnPerimeter; }
    void m_SetPerimeterFlag(bool b) { m_bOnPerimeter = b; }

    const CLine& m_GetLine() const { return m_Line; }
    const CLine& m_GetOuterLine() const { return m_OuterLine; }
    void m_SetOuterLine(const CMPoint& ptFrom, const CMPoint& ptTo) { m_OuterLine = CLine(ptFrom, ptTo); }

    CWallSection* m_GetPrevPerimeterSection() const { return m_pPrevPerimeterSection; }
    CWallSection* m_GetNextPerimeterSection() const { return m_pNextPerimeterSection; }
    // The outside chain's links are kept in pairs: a section's next names
    // it as its previous and the reverse, so a section that goes can take
    // every link to it along (a one-sided link would be left pointing at
    // freed memory).
    void m_SetPrevPerimeterSection(CWallSection* p);
    void m_SetNextPerimeterSection(CWallSection* p);
    void m_ClearLinks()
    {
        m_SetPrevPerimeterSection(nullptr);
        m_SetNextPerimeterSection(nullptr);
    }

    // The section of the adjoining wall that covers the point facing the
    // middle of this section's outer line; null without adjoining wall.
    CWallSection* m_GetOppositeSection() const;
    // Whether the adjoining wall starts within twice this section's
    // thickness of the wall line.
    bool m_IsAdjoiningWallClose() const;

    // Re-initialises the section in place, keeping its own thickness and
    // balcony flag.
    void m_Reset(CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd);
    // For a reversed wall: index = lastIndex - index, offsets measured from
    // the other end, chain links swapped.
    void m_Mirror(int32_t nLastIndex, int32_t nLength);
    // Same adjoining wall (or none), own thickness and balcony flag.
    bool m_CanMergeWith(const CWallSection& other) const;
    // The arrow that points from the middle of the outer line to the
    // thickness side.
    CMPolygon m_GetArrowPolygon(const CZORMapping& mapping) const;
    int32_t m_AddToHash(int32_t nHash) const;

    // ---- outside chains ----
    // Follows the outside chain forward from this section, linking as it
    // goes; answers true when the chain closes.
    bool m_LinkForward();
    CWallSection* m_FindNextOnSameWall() const { return m_SeekNextOnSameWall(false); }
    CWallSection* m_FindNextOnNextWall() const { return m_SeekNextOnNextWall(false); }
    // The section the chain's walk steps on to from this one when every
    // section is on the perimeter: it depends on the cuts alone. The walk
    // links to it when it has no adjoining wall; null where the chain ends.
    CWallSection* m_FindChainTarget() const;
    // Whether a perimeter wall starts here.
    bool m_StartsPerimeterRun() const;
    // Adds a perimeter wall for the run that starts here: the following
    // outside sections while they are parallel and of rooms of the same
    // building part and room-in-roof flag. Where the run breaks at a section
    // that starts another, that one is walked next. Answers whether the
    // first run passed the last section of this section's wall.
    bool m_WalkPerimeter(CPerimeter* pPerimeter);

private:
    void m_UpdateLine();
    // With bEveryOnPerimeter, the perimeter flags are taken as set.
    CWallSection* m_SeekNextOnSameWall(bool bEveryOnPerimeter) const;
    CWallSection* m_SeekNextOnNextWall(bool bEveryOnPerimeter) const;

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

#pragma once

// The corners of the room being drawn, in drawing order, and every question
// the creator, the corner search, the completion and the drawing ask about
// the drawn outline. Corner 0 may be a potential corner proposed ahead of
// the first placed corner; the last may be the temporary corner following
// the pointer, possibly followed by one potential corner. Neighbours wrap
// around, and wall i runs from corner i to corner i + 1.

#include "roomcreator/RCChosenCorner.h"

#include "geometry/DPoint.h"
#include "geometry/MPolygon.h"
#include "geometry/MRect.h"

#include <functional>
#include <utility>
#include <vector>

class CJsonNode;
struct RCDrawContext;

// The inputs of the proposed closing direction that come from the creator.
struct RCClosingInputs {
    bool bPositiveTurn = true;
    bool bMainWall = false;
    CLine lineMainFace;
    CLine lineTrial;
    CLine lineTrialInner;
    // Which span end the first corner lies at (0 start, 1 end, -1 neither).
    int nSpanEndNear = -1;
    // The plan's internal wall thickness: the distance limit of the rules.
    int nTolerance = 100;
    // The main wall's centre line: a corner placed on it stands where the
    // user put it on the main wall, and its face points follow from it.
    CLine lineMainCentre;

    // The corner keeps its point and its face points are derived from it:
    // its direction is fixed, or it lies on the main wall's centre line.
    bool m_KeepsPoint(const CRCChosenCorner& corner) const;
};

class CRCChosenCornerList {
public:
    // An angle of a slanted wall between real corners (kind 4).
    struct WallAngle {
        double dAngle = 0.0;
        int32_t nKind = 4;
    };
    // A wall to build the room from: its start corner and typed size.
    struct WallForRoom {
        CRCChosenCorner corner;
        int32_t nLength = 0;
    };

    // ---- lookups ----
    int m_GetSize() const { return static_cast<int>(m_Corners.size()); }
    bool m_IsEmpty() const { return m_Corners.empty(); }
    int m_CountReal() const;
    CRCChosenCorner& m_GetAt(int i) { return m_Corners[static_cast<size_t>(i)]; }
    const CRCChosenCorner& m_GetAt(int i) const { return m_Corners[static_cast<size_t>(i)]; }
    CRCChosenCorner& m_GetLast() { return m_Corners.back(); }
    const CRCChosenCorner& m_GetLast() const { return m_Corners.back(); }
    int m_GetNextIndex(int i) const;
    int m_GetPreviousIndex(int i) const;
    const CRCChosenCorner& m_GetPrevious(int i) const { return m_GetAt(m_GetPreviousIndex(i)); }
    const CRCChosenCorner& m_GetNext(int i) const { return m_GetAt(m_GetNextIndex(i)); }
    // The index after i, one step further when that corner is not real.
    int m_GetNextRealIndex(int i) const;
    // 1 when corner 0 is potential, else 0.
    int m_GetFirstIndex() const;
    const CRCChosenCorner& m_GetFirst() const { return m_GetAt(m_GetFirstIndex()); }
    int m_CountLeadingNonReal() const;
    // Null when there is no real corner.
    const CRCChosenCorner* m_GetFirstReal() const;
    int m_GetFirstRealIndex() const;
    int m_GetLastRealIndex() const;
    const CRCChosenCorner* m_GetLastReal() const;
    int m_GetLastNonPotentialIndex() const;
    const CRCChosenCorner* m_GetLastNonPotential() const;
    int m_GetTemporaryIndex() const;
    CRCChosenCorner* m_GetTemporary();
    CMVector m_GetLeadingPotentialVector() const;
    CMVector m_GetTrailingPotentialVector() const;

    // ---- changes ----
    void m_Append(const CRCChosenCorner& corner) { m_Corners.push_back(corner); }
    void m_PopBack() { if (!m_Corners.empty()) m_Corners.pop_back(); }
    void m_PopTrailingNonReal();
    void m_PopTrailingPotential();
    void m_Clear() { m_Corners.clear(); }

    // ---- geometry updates ----
    void m_UpdateVectorsToNext();
    // Derives the face points of every corner that is not potential.
    void m_UpdateFacePoints(const RCClosingInputs& inputs);
    // Inner lines and shown lengths; the outer lines follow.
    void m_UpdateInnerLines(int nThickness, bool bFlag, const CLine& reference, int nIndex, bool bTurn);
    void m_UpdateOuterLines(bool bTurn);
    // Lays out the size labels; answers the shown length of the last real
    // corner's wall and whether its label was put at the wall's end.
    std::pair<int, bool> m_LayoutSizeLabels(const CZORMapping& mapping, bool bAtRest, bool bWideTurn);

    // The proposed direction, 2000 long, of the wall leaving the last corner
    // that is not potential.
    CMVector m_GetClosingDirection(const RCClosingInputs& inputs) const;

    // ---- queries ----
    bool m_IsOnOutline(const CMPoint& pt) const;
    bool m_CrossesOutline(const CLine& segment) const;
    std::vector<WallAngle> m_CollectWallAngles(int nExcluded) const;
    CMRect m_GetExtent() const;
    CMPolygon m_BuildPolygon() const;
    bool m_TurnsPositively() const;
    std::vector<CDPoint> m_GetScreenInnerPoints(const CZORMapping& mapping) const;
    std::vector<CDPoint> m_GetScreenBand(const CZORMapping& mapping) const;
    void m_ClearUnneededSizes();
    std::vector<WallForRoom> m_GetWallsForRoom() const;

    // ---- drawing ----
    // Every corner's decorations, the corner the dragged wall starts at
    // marked as current.
    void m_DrawCorners(const RCDrawContext& ctx, const CRoomCreator_Edit& creator) const;
    // The angle and its supplement beside the start of a slanted new wall
    // (none for a horizontal or vertical one, nor while the quick room is
    // offered).
    void m_DrawAngleLabels(const RCDrawContext& ctx, const CRoomCreator_Edit& creator) const;

    // Replaces the list with the corners of a JSON array of corner objects,
    // calling the recompute after each corner. Anything that does not read
    // (not an array, an unknown key, a value that is no number in range)
    // leaves the list empty and answers false.
    bool m_ReadFromJson(const CJsonNode& node, CRoomCreator_Edit* pCreator, const std::function<void()>& recompute);
    bool m_ReadFromText(const CString& text, CRoomCreator_Edit* pCreator, const std::function<void()>& recompute);

private:
    // Real corners whose next corner is real: the walls of the drawn outline.
    template <class F>
    void m_ForEachRealWall(F f) const;

    std::vector<CRCChosenCorner> m_Corners;
};

template <class F>
void CRCChosenCornerList::m_ForEachRealWall(F f) const
{
    for (int i = 0; i < m_GetSize(); ++i) {
        const CRCChosenCorner& c = m_GetAt(i);
        const CRCChosenCorner& n = m_GetNext(i);
        if (c.m_IsReal() && n.m_IsReal())
            f(i, c, n);
    }
}

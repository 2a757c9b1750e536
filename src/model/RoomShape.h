#pragma once

// The outline of a room as corner points, and the cutting of that outline
// into the rectangles in which the titles of its named areas are placed.

#include "geometry/MPolygon.h"
#include "model/Forward.h"

#include <cstdint>
#include <vector>

// The start points of a room's chain walls in ring order.
class CRoomShape : public CMPolygon {
public:
    CRoomShape() = default;
    ~CRoomShape() override = default;
};

// One corner of the outline handed to the title-area decomposition.
struct RoomCorner {
    // Set when straightening moved the corner.
    int32_t m_bCut = 0;
    CMPoint m_ptPos;
    int32_t m_bSquare = 0;
    CWall* m_pWall = nullptr;

    // At the wall's start; square when the chain wall meets both its
    // neighbours at right angles.
    explicit RoomCorner(CWall* pWall);
    void m_ClearWall() { m_pWall = nullptr; }
};

// Makes every edge of the list meet the previous one at a right angle by
// moving the corner at its far end.
void StraightenCorners(std::vector<RoomCorner>& corners);
// A corner is square when the outline turns a quarter, the same way, at it
// and at the next corner.
void MarkSquareCorners(std::vector<RoomCorner>& corners);
// Cuts the polygon of the corners into rectangles that lie inside it and
// adds to the room each whose two corners lie in the limit rectangle. The
// polygon is cut into bands between the distinct heights of its corners
// (and, separately, between the distinct widths); within a band each stretch
// inside the polygon gives the widest rectangle that fits under its edges,
// and rectangles of neighbouring bands with the same sides join. Of the two
// cuts the one with the larger largest rectangle is used, the bands across
// on a tie. The list is emptied.
void AddTitleAreasFromCorners(std::vector<RoomCorner>& corners, CRoom& room, const CMRect& rcLimit);
// The rectangles of that decomposition, in order.
std::vector<CMRect> DecomposeIntoRectangles(const std::vector<CMPoint>& points);

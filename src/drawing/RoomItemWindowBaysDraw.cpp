// The bay windows' pictures in their display lists: on the plan and in the
// wall.

#include "drawing/MetaDraw.h"
#include "items/RoomItemWindow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// Drawn in the fill colour of the room.
constexpr int kRoomFill = 0x010000;

constexpr int kPenSolid = 0;
constexpr int kPenDotted = 2;

} // namespace

void CRoomItemWindowAngledBay::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    m_DrawLayout(pList, t, m_MakeLayout());
}

// Shared by the plan and the wall picture, which differ here only in the pen of the bay walls. The
// order matters, as each shape is painted over the ones before it: the band must come last to keep
// its outline whole.
void CRoomItemWindowAngledBay::m_AddGapFloorAndWalls(CMetaDraw& list, const CDrawTransform& t,
                                                     const Quorin::LayoutWindowAngledBay& L, int nWallPen)
{
    // The gap in the wall, the bay's floor, then the three bay walls as one
    // band.
    m_AddWallGap(list, t, L.m_rcOpening);
    // Pen and fill have the same colour, so the floor shows no outline of its own.
    m_UsePen(list, kPenSolid, kRoomFill);
    m_UseFill(list, kRoomFill);
    list.m_AddPolygon(t, L.m_Outline);
    m_UsePen(list, nWallPen, kBlack);
    m_UseFill(list, kWhite);
    // The points run along one side of the bay walls, from m_ptA2 to m_ptC2, and back along the
    // other, from m_ptD1 to m_ptB1. As one polygon the band has no lines across it where two walls
    // meet.
    list.m_AddPolygonPoints(t, {L.m_ptA2, L.m_ptB3, L.m_ptD3, L.m_ptC2, L.m_ptD1, L.m_ptD2, L.m_ptB2, L.m_ptB1});
}

// Takes a ready layout and does not begin the list, so the caller must have done that and filled
// in the transform. For the same reason it tests the list for null itself.
void CRoomItemWindowAngledBay::m_DrawLayout(CMetaDraw* pList, const CDrawTransform& t,
                                            const Quorin::LayoutWindowAngledBay& L)
{
    if (pList == nullptr)
        return;
    const int32_t W = L.m_nWidth;
    const int32_t D = L.m_nDepth;
    m_AddGapFloorAndWalls(*pList, t, L, kPenSolid);
    // The bay walls' centre lines and glazing bars.
    const auto path = [&](const CMPoint& a, const CMPoint& b, const CMPoint& c, const CMPoint& d) {
        pList->m_AddLine(t, a, b);
        pList->m_AddLine(t, b, c);
        pList->m_AddLine(t, c, d);
    };
    path(L.m_ptA1, L.m_ptM1, L.m_ptM2, L.m_ptC1);
    path(L.m_ptM3, L.m_ptM5, L.m_ptM6, L.m_ptM4);
    pList->m_AddLine(t, L.m_ptQ2, L.m_ptQ1);
    pList->m_AddLine(t, L.m_ptQ4, L.m_ptQ3);
    pList->m_AddLine(t, L.m_ptQ6, L.m_ptQ5);
    pList->m_AddLine(t, L.m_ptQ8, L.m_ptQ7);
    pList->m_AddLine(t, L.m_ptQ10, L.m_ptQ9);
    pList->m_AddLine(t, L.m_ptQ13, L.m_ptQ12);
    pList->m_AddLine(t, L.m_ptQ11, L.m_ptQ14);
    // Halving before negating keeps the ends symmetrical: a width of 901 gives -450 and 450. The
    // handles 0 and 1 use the same two points, so they sit on the ends of the window line.
    m_AddWindowLine(*pList, t, CMPoint(-(W / 2), 0), CMPoint(W / 2, 0), false);
    pList->m_AddHandle(t, CMPoint(-(W / 2), 0), 0);
    pList->m_AddHandle(t, CMPoint(W / 2, 0), 1);
    // The bay reaches towards negative y, so the depth handle lies at -D.
    pList->m_AddHandle(t, CMPoint(0, -D), 2);
}

// The wall picture keeps the gap, floor and band of the plan but has dotted walls, and labels in
// place of centre lines, glazing bars and handles.
void CRoomItemWindowAngledBay::m_DrawInWall(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    const Quorin::LayoutWindowAngledBay L = m_MakeLayout();
    const int32_t W = L.m_nWidth;
    const int32_t H = m_GetLabelHeight();
    m_AddGapFloorAndWalls(*pList, t, L, kPenDotted);
    m_AddWindowLine(*pList, t, CMPoint(-(W / 2), 0), CMPoint(W / 2, 0), false);
    m_AddGlazingLabel(*pList, t, L.m_rcOpening.m_CenterPoint() + CMVector(0, -H), H);
    // Placed one and a half label heights beyond the bay wall: 150 further out than m_ptB3 for a
    // label height of 100.
    m_AddWallLengthLabel(*pList, t, CMPoint(0, L.m_ptB3.y - (3 * H) / 2), H);
}

void CRoomItemWindowSquareBay::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    m_DrawLayout(pList, t, m_MakeLayout());
}

void CRoomItemWindowSquareBay::m_DrawLayout(CMetaDraw* pList, const CDrawTransform& t,
                                            const Quorin::LayoutWindowSquareBay& L)
{
    if (pList == nullptr)
        return;
    // The bay's floor, then the bay walls as one band with their blocks.
    m_UsePen(*pList, kPenSolid, kRoomFill);
    m_UseFill(*pList, kRoomFill);
    pList->m_AddRect(t, L.m_rcOpening);
    m_UsePen(*pList, kPenSolid, kBlack);
    m_UseFill(*pList, kWhite);
    // The whole array is copied in its stored order, so the layout must hold the outline's points
    // in the order in which they are joined.
    pList->m_AddPolygonPoints(t, std::vector<CMPoint>(std::begin(L.m_ptO), std::end(L.m_ptO)));
    for (const CMRect& rc : L.m_rcR)
        pList->m_AddRect(t, rc);
    pList->m_AddLine(t, L.m_ptL1a, L.m_ptL1b);
    pList->m_AddLine(t, L.m_ptL2a, L.m_ptL2b);
    pList->m_AddLine(t, L.m_ptL3a, L.m_ptL3b);
    // The first two points of m_ptH carry the window line, the next three the handles 0 to 2. The
    // line is solid here whatever the item's property, unless that property turns it off.
    m_AddWindowLine(*pList, t, L.m_ptH[0], L.m_ptH[1], true);
    pList->m_AddHandle(t, L.m_ptH[2], 0);
    pList->m_AddHandle(t, L.m_ptH[3], 1);
    pList->m_AddHandle(t, L.m_ptH[4], 2);
}

// Works out its own geometry from the item's width and depth instead of asking for the layout. A
// change to the shape in the layout therefore does not reach this picture.
void CRoomItemWindowSquareBay::m_DrawInWall(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    // The lower limits apply to the picture alone; the members keep their values.
    const int32_t W = std::max(Quorin::BoundWindowLength(m_nWidth), 300);
    const int32_t D = std::max(Quorin::BoundWindowLength(m_nDepth), 250);
    const int32_t H = m_GetLabelHeight();
    const int32_t E = m_GetExternalThickness();
    const int32_t e = E / 2;

    const int32_t y0 = -2 * e;
    const int32_t x1 = -(W / 2);
    const int32_t x2 = W >> 1;
    // For W = 1200, D = 600 and E = 300, e is 150 and q is 200. The floor then runs from (-450,
    // -450) to (450, 155), and the band's outer edge from x = -800 to 800 at y = -800.
    const int32_t q = (2 * E) / 3;

    const CMRect rcFloor(x1 + e, e - D, x2 - e, e + 5);
    m_UsePen(*pList, kPenSolid, kRoomFill);
    m_UseFill(*pList, kRoomFill);
    pList->m_AddRect(t, rcFloor);
    m_UsePen(*pList, kPenDotted, kBlack);
    m_UseFill(*pList, kWhite);
    // A band open towards the wall: four points go round the outside and four come back inside.
    // The inner points use the floor's own left, right and top edges, so the white fill meets the
    // floor without covering it.
    pList->m_AddPolygonPoints(t, {CMPoint(x1 - q, y0), CMPoint(x1 - q, -D - q), CMPoint(x2 + q, -D - q),
                                  CMPoint(x2 + q, y0), CMPoint(x2 - e, y0), CMPoint(x2 - e, e - D),
                                  CMPoint(x1 + e, e - D), CMPoint(x1 + e, y0)});
    m_AddWindowLine(*pList, t, CMPoint(x1, 0), CMPoint(x2, 0), true);
    m_AddGlazingLabel(*pList, t, rcFloor.m_CenterPoint() + CMVector(0, -(H / 2)), H);
    m_AddWallLengthLabel(*pList, t, CMPoint(0, -D - q - (3 * H) / 2), H);
}

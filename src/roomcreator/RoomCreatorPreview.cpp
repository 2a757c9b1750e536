// CRoomCreator_Edit, part: the small preview of the room "Complete" would
// make, drawn into a rectangle of the side page.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCCompletion.h"

#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// Decides whether there is a room to preview and draws it, fitted to a rectangle of the side page.
// The floor's walls come first. With no handle pressed, the trial outlines follow while there are
// fewer than two real corners, and after that the room's fill, a band along the chosen corners and
// the completing walls. The phase sets the band's grey, and the alpha how much of those walls has
// appeared. The drawing's own mapping is borrowed for all this and must be put back at the end.
bool CRoomCreator_Edit::m_HasPreview() const
{
    const int nReal = m_ChosenCorners.m_CountReal();
    const int nOutlines = m_pCompletion->m_GetWallOutlineCount();
    if (nOutlines > 0 && m_pMainWall == nullptr && nReal > 2)
        return true;
    const CRCChosenCorner* pFirst = m_ChosenCorners.m_GetFirstReal();
    const CRCChosenCorner* pLast = m_ChosenCorners.m_GetLastReal();
    if (nReal >= 3 && nOutlines == 0 && pFirst->m_GetPoint() == pLast->m_GetPoint())
        return true;
    if (m_pMainWall == nullptr)
        return false;
    return nReal < 2 ? !m_TrialOutlines.empty() : nOutlines > 0;
}

namespace {

constexpr int kPreviewFillColour = 0x64C8C8;
constexpr int kPreviewWallColour = 0x882222;
constexpr int kPreviewFloorColour = 0x404040;

// The mapping that fits the extent into the rectangle shrunk by a sixth of
// its size on each side, at zoom 1.
CZORMapping PreviewMapping(const CMRect& rcExtent, const CRect& rc)
{
    CZORMapping mapping;
    mapping.m_SetZoom(1.0);
    // At least 1, so that a flat or empty extent does not divide by zero.
    const double dWidth = std::max(1, std::abs(rcExtent.right - rcExtent.left));
    const double dHeight = std::max(1, std::abs(rcExtent.bottom - rcExtent.top));
    // Whole-number division: a width of 200 loses 33 on each side and leaves 134. The smaller of
    // the two ratios is taken below, so the room keeps its proportions and fits both ways.
    const double dFitWidth = rc.Width() - 2 * (rc.Width() / 6);
    const double dFitHeight = rc.Height() - 2 * (rc.Height() / 6);
    mapping.m_SetBaseScale(std::min(dFitWidth / dWidth, dFitHeight / dHeight));
    mapping.m_SetOrigin(CMPoint((rcExtent.left + rcExtent.right) / 2, (rcExtent.top + rcExtent.bottom) / 2));
    mapping.m_SetOffset(rc.CenterPoint());
    return mapping;
}

void DrawOutline(Quorin::IDrawing& drawing, const CZORMapping& mapping, const CMPolygon& outline)
{
    drawing.m_SetPen(kPreviewWallColour, 1, kPenSolid);
    drawing.m_SetBrushColour(kPreviewWallColour);
    drawing.m_PolygonPointsDVector(mapping.m_WorldToScreenPoints(outline), true);
}

// The outline cut across at the length along its first edge.
CMPolygon CutOutline(const CMPolygon& outline, double dLength)
{
    // The cut relies on four points with two long sides; another shape comes back whole.
    if (outline.m_GetCount() != 4)
        return outline;
    const CLine first = outline.m_GetEdge(0);
    const double dFirst = first.m_vDir.m_GetLength();
    // A length of 250 on a first edge of 1000 gives 0.25. The clamp keeps the cut within the
    // outline, and an edge without length gives 0.
    const double f = dFirst > 0.0 ? std::clamp(dLength / dFirst, 0.0, 1.0) : 0.0;
    const CMPoint p0 = outline.m_GetPoint(0);
    const CMPoint p1 = outline.m_GetPoint(1);
    const CMPoint p2 = outline.m_GetPoint(2);
    const CMPoint p3 = outline.m_GetPoint(3);
    const auto along = [f](const CMPoint& a, const CMPoint& b) {
        return CMPoint(a.x + static_cast<int>(std::lround((b.x - a.x) * f)),
                       a.y + static_cast<int>(std::lround((b.y - a.y) * f)));
    };
    CMPolygon cut;
    cut.m_AddPoint(p0);
    cut.m_AddPoint(along(p0, p1));
    // The opposite side is listed from p2 to p3, so it is cut from p3 to keep both cuts at the
    // same end.
    cut.m_AddPoint(along(p3, p2));
    cut.m_AddPoint(p3);
    return cut;
}

} // namespace

void CRoomCreator_Edit::m_DrawPreview(CZORDrawing& drawing, const CRect& rc, double dPhase, double dAlpha) const
{
    if (!m_HasPreview())
        return;
    const CZORMapping fit = PreviewMapping(m_GetDrawExtent(), rc);
    // The floor draws through the drawing's own mapping: fitted for the
    // preview, then put back.
    CZORMapping* pView = drawing.m_GetMapping();
    CZORMapping saved;
    if (pView != nullptr) {
        saved = *pView;
        *pView = fit;
    }
    drawing.m_FillRect(rc, 0xFFFFFF);
    drawing.m_SetClipRect(rc, true);
    if (m_pFloor != nullptr && m_pFloor->m_GetFloorEdit() != nullptr)
        m_pFloor->m_GetFloorEdit()->m_DrawRoomWalls(drawing, nullptr, kPreviewFloorColour, kPreviewFloorColour);

    const std::vector<CMPolygon> outlines = m_pCompletion->m_GetWallOutlines();
    if (m_nPressKind == 0 && m_ChosenCorners.m_CountReal() < 2) {
        // The first points of the trial outlines, taken in order, form the filled shape beneath
        // them.
        std::vector<CDPoint> firstPoints;
        for (const CMPolygon& outline : m_TrialOutlines) {
            if (outline.m_GetCount() > 0)
                firstPoints.push_back(fit.m_WorldToScreenD(outline.m_GetPoint(0)));
        }
        drawing.m_SetPen(kPreviewFillColour, 1, kPenNone);
        drawing.m_SetBrushColour(kPreviewFillColour);
        drawing.m_PolygonPointsDVector(firstPoints, true);
        for (const CMPolygon& outline : m_TrialOutlines)
            DrawOutline(drawing, fit, outline);
    } else if (m_nPressKind == 0) {
        // The fill waits until the walls are all shown. The added corners follow the chosen ones,
        // as the points must run round the room in order.
        if (dAlpha >= 1.0) {
            std::vector<CDPoint> room = m_ChosenCorners.m_GetScreenInnerPoints(fit);
            for (const CMPoint& pt : m_pCompletion->m_GetAddedCorners())
                room.push_back(fit.m_WorldToScreenD(pt));
            drawing.m_SetPen(kPreviewFillColour, 1, kPenNone);
            drawing.m_SetBrushColour(kPreviewFillColour);
            drawing.m_PolygonPointsDVector(room, true);
        }
        // The band goes from white at phase 0 to black at phase 1; 0.5 gives 255 - 127 = 128 in
        // each of the three colour bytes.
        const int nGrey = 255 - static_cast<int>(255 * dPhase);
        const int nBand = nGrey | (nGrey << 8) | (nGrey << 16);
        drawing.m_SetPen(nBand, 1, kPenSolid);
        drawing.m_SetBrushColour(nBand);
        drawing.m_PolygonPointsDVector(m_ChosenCorners.m_GetScreenBand(fit), true);
        double dTotal = 0.0;
        for (const CMPolygon& outline : outlines)
            dTotal += outline.m_GetCount() > 1 ? outline.m_GetEdge(0).m_vDir.m_GetLength() : 0;
        // While the preview grows, the outlines appear in order up to the
        // share of their first edges' total length.
        double dLeft = dAlpha >= 1.0 ? dTotal : dAlpha * dTotal;
        for (const CMPolygon& outline : outlines) {
            const double dFirst = outline.m_GetCount() > 1 ? outline.m_GetEdge(0).m_vDir.m_GetLength() : 0;
            if (dAlpha >= 1.0 || dFirst <= dLeft) {
                DrawOutline(drawing, fit, outline);
                dLeft -= dFirst;
                continue;
            }
            if (dLeft > 0.0)
                DrawOutline(drawing, fit, CutOutline(outline, dLeft));
            break;
        }
    }
    drawing.m_RestoreClip();
    // pView is the drawing's own mapping, so leaving the fit in it would scale whatever is drawn
    // next.
    if (pView != nullptr)
        *pView = saved;
}


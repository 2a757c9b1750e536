// The length labels of walls and the angle labels of a selected slanted
// wall, with the room members that draw them for the room's walls.

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <cmath>
#include <memory>

namespace {

// The selected handle kind of a wall's size label.
constexpr int kSizeLabelHandle = 10;
// Angle labels: italic, 10 pixels, dark grey, 30 pixels along the wall.
constexpr float kAngleFontSize = 10.0f;
constexpr int kAngleColour = 0x404040;
// Converted to a plan length through the mapping, so the labels keep this distance on the screen
// at any zoom.
constexpr int kAngleOffsetPixels = 30;

// Metres are the fallback when there is no interface or no data behind it.
Quorin::Units UnitsOf(Quorin::IPlanInterface* pInterface)
{
    const CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    return pData != nullptr ? pData->m_GetUnits() : Quorin::Units::Metres;
}

// The wall's deviation from its nearer axis, 0 to pi / 2; the x axis is
// nearer when the two components are equal.
double DeviationFromAxis(const CMVector& vDirection)
{
    // Clearing the smaller component leaves a vector along the nearer axis that points the same
    // way as the wall: (300, 400) gives (0, 400), a deviation of about 36.9 degrees.
    CMVector vAxis = vDirection;
    if (std::abs(vAxis.x) < std::abs(vAxis.y))
        vAxis.x = 0;
    else
        vAxis.y = 0;
    double d = NormaliseAngleTurn(vDirection.m_GetAngle() - vAxis.m_GetAngle());
    // The wall may lie on either side of the axis, so the same deviation can arrive as 36.9 or as
    // 323.1 degrees; the fold makes both 36.9.
    if (d > kGeomPi)
        d = kGeomTwoPi - d;
    return d;
}

// The text centred on the plan point.
void DrawAngleText(CZORDrawing& drawing, const CZORMapping& mapping, const CString& text, const CMPoint& ptAnchor,
                   const CSize& size)
{
    const CPoint pt = mapping.m_WorldToScreen(ptAnchor);
    // Halving in floating point keeps the half pixel of an odd width: 31 wide about x = 200 starts
    // at 184.5. The size must have been measured with the font that is set now.
    const float x = static_cast<float>(pt.x) - static_cast<float>(size.cx) * 0.5f;
    const float y = static_cast<float>(pt.y) - static_cast<float>(size.cy) * 0.5f;
    drawing.m_SetTextColourCentred(kAngleColour);
    drawing.m_TextOutD(CDPoint(x, y), text);
}

// Draws the labels of the listed walls, passing over indices outside the room's walls. The two
// thicknesses matter only in out-of-scale mode, where walls that are not out of scale are left
// out.
void DrawLengthLabelsOf(CRoom& room, const std::vector<int32_t>& indices, bool bOutOfScaleOnly, CZORDrawing& drawing,
                        Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                        int nInternal, int nExternal)
{
    for (const int32_t nIndex : indices) {
        if (nIndex < 0 || nIndex >= room.m_GetWallCount())
            continue;
        CWall* pWall = room.m_GetWall(nIndex);
        if (bOutOfScaleOnly) {
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            if (pNormal == nullptr || !pNormal->m_IsOutOfScale())
                continue;
            // m_DrawLengthLabel places the label by the stored rectangle, so that has to be worked
            // out before the call.
            pWall->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);
        }
        pWall->m_DrawLengthLabel(drawing, pInterface, pMapping, pMeasurer);
    }
}

} // namespace

// Returns an empty rectangle when nothing is drawn: for a wall that is not normal, without a
// mapping, or with the label off the screen. Otherwise the result is the one DrawNumberLabel
// gives.
CRect CWall::m_DrawLengthLabel(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                               CZORDrawTextMeasurer* pMeasurer)
{
    const CNormalWall* pNormal = m_GetNormalWall();
    if (pNormal == nullptr || pMapping == nullptr)
        return CRect();
    CRect rc = pMapping->m_WorldToScreenRect(pNormal->m_GetSizeLabelRect());
    if (!drawing.m_IsVisible(rc))
        return CRect();
    // Two things must hold: this wall is the clicked item, and its size label is the selected
    // handle. Selecting another handle of the wall leaves the label plain.
    const bool bHighlight = pInterface != nullptr && pInterface->m_HasClickItemFor(this)
                            && pInterface->m_GetSelectedHandle() == kSizeLabelHandle;
    const int nKind = pNormal->m_IsOutOfScale() ? kLabelOutOfScale : kLabelWallLength;
    return DrawNumberLabel(drawing, pMeasurer, pNormal->m_GetEffectiveLength(), rc, nKind, 0, 0.0f, bHighlight,
                           UnitsOf(pInterface));
}

// The room given has to be the wall's own, so drawing the marks for another room adds no angle
// labels here.
void CWall::m_DrawSelectionMarks(CZORDrawing& drawing, const CRoom* pRoom, int /*nHandleKind*/)
{
    if (m_pRoom == pRoom)
        m_DrawAngleLabels(drawing);
}

void CWall::m_DrawAngleLabels(CZORDrawing& drawing)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    // Along an axis the labels would only say 0 and 90 degrees, so there are none.
    if (pMapping == nullptr || m_vDirection.m_IsAxisAligned())
        return;
    const double dDegrees = DeviationFromAxis(m_vDirection) * 360.0 / kGeomTwoPi;
    const CMVector vAlong(m_vDirection, pMapping->m_ScreenToWorldLength(kAngleOffsetPixels));
    // The font must be set before the texts are measured, as their sizes decide where they stand.
    // It stays set afterwards.
    drawing.m_SetFontStyleSize(kFontItalic, kAngleFontSize);

    // The deviation at the start, on the inner side of the wall.
    const CString strFirst = Text::m_Format(L"%2.1f\u00B0", dDegrees);
    const CSize size1 = drawing.m_MeasureText(strFirst);
    // The text's centre stands 30 pixels along the wall and half the text's width off it: a text
    // 40 pixels wide sits 20 pixels away. Subtracting the normal goes to the inner side, adding it
    // below to the outer.
    const CMPoint pt1 = m_ptStart + vAlong - m_GetNormal(pMapping->m_ScreenToWorldLength(size1.cx / 2));
    DrawAngleText(drawing, *pMapping, strFirst, pt1, size1);

    // The angle to the other axis at the outer corner, beyond the wall.
    const CNormalWall* pNormal = m_GetNormalWall();
    // A wall that is not normal has no outer start to ask for, so its own start serves.
    const CMPoint ptCorner = pNormal != nullptr ? pNormal->m_GetOuterStart() : m_ptStart;
    // The two labels add up to a right angle: 30.0 at the start goes with 60.0 here.
    const CString strSecond = Text::m_Format(L"%2.1f\u00B0", 90.0 - dDegrees);
    const CSize size2 = drawing.m_MeasureText(strSecond);
    const CMPoint pt2 = ptCorner + vAlong + m_GetNormal(pMapping->m_ScreenToWorldLength(size2.cx / 2));
    DrawAngleText(drawing, *pMapping, strSecond, pt2, size2);
}

void CRoom::m_DrawWallLengthLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                   CZORDrawTextMeasurer* pMeasurer)
{
    // The zeros are unused, since this mode keeps the label rectangles as they are stored.
    DrawLengthLabelsOf(*this, m_GetWallIndexList(), false, drawing, pInterface, pMapping, pMeasurer, 0, 0);
}

// The measurer comes before the mapping here, the other way round from m_DrawWallLengthLabels.
void CRoom::m_DrawOutOfScaleLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface,
                                   CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping, int nInternal,
                                   int nExternal)
{
    DrawLengthLabelsOf(*this, m_GetWallIndexList(), true, drawing, pInterface, pMapping, pMeasurer, nInternal,
                       nExternal);
}

void CRoom::m_DrawOtherRoomLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                  CZORDrawTextMeasurer* pMeasurer, bool bExtensionView, int nInternal, int nExternal)
{
    // A room that misses the screen draws neither its named areas nor its labels.
    if (!IntersectsScreenRect(m_rcScreen))
        return;
    m_DrawNamedAreas(pInterface, drawing, bExtensionView);
    m_DrawOutOfScaleLabels(drawing, pInterface, pMeasurer, pMapping, nInternal, nExternal);
}

void CRoom::m_DrawAreasAndLabels(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                 const CRect& rcClip, bool bExtensionView, bool bSizeLabels, bool bLengthLabels,
                                 bool bOutOfScaleLabels)
{
    if (!IntersectsScreenRect(m_rcScreen))
        return;
    // A null clip rectangle means no clipping; any other must meet the room's screen rectangle.
    if (!rcClip.IsRectNull() && !RectsMeet(rcClip, m_rcScreen))
        return;
    m_DrawAreas(pInterface, drawing, bExtensionView);
    // The areas are already drawn at this point, so the side of the house loses only its labels.
    if (m_IsSideOfHouse() || !(bSizeLabels || bLengthLabels || bOutOfScaleLabels))
        return;
    // One measurer serves all the labels of this call and is freed on return, so the label code
    // gets a pointer it may use only during the call.
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    if (bSizeLabels) {
        for (const auto& pArea : m_NamedAreas)
            pArea->m_DrawSizeLabels(drawing, pMeasurer.get());
    }
    if (bLengthLabels)
        m_DrawWallLengthLabels(drawing, pInterface, pMapping, pMeasurer.get());
    if (bOutOfScaleLabels) {
        const CZORData* pData = m_GetData();
        // Without data both thicknesses count as 0 when the label rectangles are worked out.
        const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : 0;
        const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : 0;
        m_DrawOutOfScaleLabels(drawing, pInterface, pMeasurer.get(), pMapping, nInternal, nExternal);
    }
}

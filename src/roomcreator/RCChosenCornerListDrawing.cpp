// CRCChosenCornerList, part: drawing the corners of the room being drawn
// and the angle labels at the temporary corner.

#include "roomcreator/RCChosenCornerList.h"

#include "roomcreator/RCCornerDrawing.h"
#include "roomcreator/RCGeometry.h"
#include "roomcreator/RoomCreatorEdit.h"

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "geometry/Mapping.h"

#include <cmath>
#include <cwchar>

namespace {

// A wall within this angle of a room orientation (modulo a quarter turn)
// lies along it.
constexpr double kOrientationTolerance = 0.01;
constexpr float kAngleFontSize = 10.0f;

CString Degrees(double dRadians)
{
    wchar_t buffer[32];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%2.1f\u00B0", dRadians * 180.0 / kGeomPi);
    return CString(buffer);
}

bool LiesAlongOrientation(const CRoomCreator_Edit& creator, double dAngle)
{
    for (const RCOrientation& orientation : creator.m_Orientations) {
        const double d = std::fmod(NormaliseAngleTurn(dAngle - orientation.dAngle), kGeomHalfPi);
        if (d < kOrientationTolerance || kGeomHalfPi - d < kOrientationTolerance)
            return true;
    }
    return false;
}

} // namespace

void CRCChosenCornerList::m_DrawCorners(const RCDrawContext& ctx, const CRoomCreator_Edit& creator) const
{
    const int nTemporary = m_GetTemporaryIndex();
    const int nReal = m_CountReal();
    int nCurrent = -1;
    if (nTemporary >= 0)
        nCurrent = m_GetPreviousIndex(nTemporary);
    else if (nReal == 1)
        nCurrent = 0;
    else if (nReal > 1)
        nCurrent = m_GetLastRealIndex();
    for (int i = 0; i < m_GetSize(); ++i)
        CRCCornerDrawing::m_DrawCorner(ctx, creator, i, i == nCurrent);
}

void CRCChosenCornerList::m_DrawAngleLabels(const RCDrawContext& ctx, const CRoomCreator_Edit& creator) const
{
    const int t = m_GetTemporaryIndex();
    if (m_GetSize() <= 2 || t < 0 || ctx.bQuickRoomStage)
        return;
    const int p = m_GetPreviousIndex(t);
    const CMPoint ptP = m_GetAt(p).m_GetPoint();
    const CMVector vNew = m_GetAt(t).m_GetPoint() - ptP;
    if (vNew.m_IsZero() || vNew.m_IsAxisAligned())
        return;
    // The previous wall; with one real corner at a span end, the main wall
    // on towards the span's other end.
    CMPoint ptBefore = m_GetPrevious(p).m_GetPoint();
    const int nSpanEnd = creator.m_GetSpanEndNear(ctx.nThickness);
    if (m_CountReal() == 1 && nSpanEnd >= 0)
        ptBefore = (nSpanEnd == 0 ? creator.m_SpanEnd : creator.m_SpanStart).m_GetPoint();
    const CMVector vPrev = ptBefore - ptP;
    if (vPrev.m_IsZero())
        return;
    double a = NormaliseAngleTurn(vPrev.m_GetAngle() - vNew.m_GetAngle());
    if (a > kGeomPi)
        a = kGeomTwoPi - a;
    const bool bBold = LiesAlongOrientation(creator, vNew.m_GetAngle());

    // On the line square to the new wall 30 pixels from P, towards the
    // bisector of the two walls on the one side and away on the other.
    const CDPoint s = ctx.m_ToScreen(ptP + CMVector(vNew, ctx.m_ToPlan(30)));
    const CDPoint n0 = ctx.m_ToScreen(ptP + RCGeometry::Perpendicular(vNew, 1000));
    const CDPoint o = ctx.m_ToScreen(ptP);
    CDPoint n(n0.x - o.x, n0.y - o.y);
    const double dN = std::hypot(n.x, n.y);
    if (dN <= 0.0)
        return;
    n = CDPoint(n.x / dN, n.y / dN);
    const double bx = std::cos(vNew.m_GetAngle()) + std::cos(vPrev.m_GetAngle());
    const double by = std::sin(vNew.m_GetAngle()) + std::sin(vPrev.m_GetAngle());
    if (n.x * bx + n.y * by < 0.0)
        n = CDPoint(-n.x, -n.y);

    const CString texts[2] = {Degrees(a), Degrees(kGeomPi - a)};
    const double dSides[2] = {1.0, -1.0};
    const int nKind = bBold ? kLabelWallLengthBold : kLabelWallLength;
    for (int i = 0; i < 2; ++i) {
        const CSize size = ctx.drawing.m_MeasureText(texts[i]);
        const double d = ctx.m_ToPixels(ctx.nThickness) / 2.0 + size.cx / 2.0;
        const CDPoint c(s.x + dSides[i] * n.x * d, s.y + dSides[i] * n.y * d);
        const int x = static_cast<int>(std::lround(c.x));
        const int y = static_cast<int>(std::lround(c.y));
        const CRect rc(x - size.cx / 2 - 2, y - size.cy / 2 - 2, x + size.cx / 2 + 2, y + size.cy / 2 + 2);
        DrawLabel(ctx.drawing, ctx.pMeasurer, texts[i], rc, nKind, 0, kAngleFontSize, false);
    }
}

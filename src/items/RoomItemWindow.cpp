// CRoomItemWindow: what every window kind shares: the record's window part,
// the room-description tally, the minimum gap, and the walls a bay puts into
// its room with the area and wall length they add. The kinds are in
// RoomItemWindowNormal.cpp, RoomItemWindowBow.cpp and RoomItemWindowBays.cpp;
// the windows' pictures in drawing/RoomItemWindow*Draw.cpp.

#include "items/RoomItemWindow.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "items/TextSizes.h"
#include "model/ExtraWall.h"
#include "model/PropertySummary.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <limits>

namespace {

// Files after this version hold the bay points.
constexpr int32_t kVersionBayPoints = 3008;
// Files after this version hold a value that is read and dropped, up to the
// last version that has it; the glazing follows from the version after the
// second.
constexpr int32_t kVersionDroppedValue = 510306;
constexpr int32_t kVersionGlazing = 510309;
constexpr int32_t kVersionDroppedValueLast = 510699;

// The usual plan defaults, for a window outside a plan.
constexpr int32_t kDefaultInternal = 100;
constexpr int32_t kDefaultExternal = 200;

// A match at the very start has position 0, so the test has to be >= 0.
bool Contains(const CString& str, const wchar_t* pszPart)
{
    return str.Find(CString(pszPart)) >= 0;
}

} // namespace

// The CRoomItem initializer here does not take effect for a concrete window, since CRoomItem is a
// virtual base that the most derived class builds. The four bay points exist from the start,
// because loading, saving and the wall methods loop over or index them without checking the size.
CRoomItemWindow::CRoomItemWindow(CWall* pWall)
    : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
    , m_BayPoints(kBayPointCount)
{
    m_SetWall(pWall);
    m_nDraftProofing = 1;
}

CRoomItemWindow::~CRoomItemWindow() = default;

// ---- record ----

bool CRoomItemWindow::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar)) {
        // A window outside a plan has nowhere to record the error and just reports the failure.
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"Window"), -1);
        return false;
    }
    // Points, then glazing, is the order m_Load expects for versions above 510699; the dropped
    // value is not written, so a change here needs a matching one there.
    for (const CMPoint& pt : m_BayPoints)
        ar << pt.x << pt.y;
    ar << m_nGlazing;
    return true;
}

// Values that an older file lacks keep what the window already had, so the constructor's defaults
// stand for a newly made window.
bool CRoomItemWindow::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                             int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    if (nVersion > kVersionBayPoints) {
        for (CMPoint& pt : m_BayPoints)
            ar >> pt.x >> pt.y;
    }
    // The two ranges overlap: 510307 to 510309 hold just the dropped value, 510310 to 510699 the
    // dropped value and then the glazing, 510700 onwards just the glazing. Skipping the dropped
    // read would put that value into the glazing and shift everything read afterwards.
    if (nVersion > kVersionDroppedValue) {
        if (nVersion <= kVersionDroppedValueLast) {
            int32_t nDropped = 0;
            ar >> nDropped;
        }
        if (nVersion > kVersionGlazing)
            ar >> m_nGlazing;
    }
    return true;
}

// ---- sizes, areas and counts ----

void CRoomItemWindow::m_SetDefaultSize()
{
    m_nWidth = 1000;
    m_nDepth = -1;
}

int64_t CRoomItemWindow::m_GetOpeningArea() const
{
    // Widened before multiplying, as 50000 by 50000 would already overflow 32 bits.
    return static_cast<int64_t>(m_nWidth) * m_GetHeight();
}

int64_t CRoomItemWindow::m_GetAddedArea() const
{
    const std::vector<CMPoint> corners = m_GetBayCorners();
    if (corners.size() < kBayPointCount)
        return 0;
    CMPolygon outline;
    outline.m_points = corners;
    return outline.m_GetArea();
}

int32_t CRoomItemWindow::m_GetAddedWallLength() const
{
    if (m_pRoom == nullptr)
        return 0;
    const std::vector<CExtraWall*> walls = m_pRoom->m_GetExtraWallsAt(this);
    // A window without walls of its own adds no wall length (rather than
    // minus its width).
    if (walls.empty())
        return 0;
    // The bay's walls replace the stretch of wall behind them, so the width is taken off first. A
    // bay 2000 wide with sides of 600 and a front of 2000 adds 600 + 2000 + 600 - 2000 = 1200. The
    // sum is kept in 64 bits and clamped at the end.
    int64_t nLength = -static_cast<int64_t>(m_nWidth);
    for (const CExtraWall* pWall : walls)
        nLength += pWall->m_GetLength();
    return static_cast<int32_t>(std::clamp<int64_t>(nLength, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void CRoomItemWindow::m_GetAutoMarkers(PropertySummary& tally) const
{
    ++tally.m_nWindows;
    const CString strMarkers = m_GetMarkers();
    // Without the glazed marker the window counts as a window and nothing more, even if its
    // markers name PVCu.
    if (!Contains(strMarkers, L"{Window!Glazing!Glazed}"))
        return;
    if (Contains(strMarkers, L"{Window!Glazing!Triple}"))
        ++tally.m_nTripleGlazed;
    if (Contains(strMarkers, L"{Window!Glazing!Double}"))
        ++tally.m_nDoubleGlazed;
    if (Contains(strMarkers, L"{Window!Material!PVCu}"))
        ++tally.m_nPVCu;
}

// The first value is a centre, not a start: a free stretch from 1000 with length 2400 gives centre
// 2200 and width 2400. From 2501 on, the pointer is returned unchanged with the kind's placing
// width.
std::pair<int32_t, int32_t> CRoomItemWindow::m_GetPlacingSpan(int32_t nFreeStart, int32_t nFreeLength,
                                                               int32_t nPointer) const
{
    // Up to this length a stretch is taken whole.
    constexpr int32_t kWholeStretch = 2500;
    if (nFreeLength <= kWholeStretch)
        return {static_cast<int32_t>(nFreeStart + static_cast<int64_t>(nFreeLength) / 2), nFreeLength};
    return {nPointer, m_GetPlacingWidth()};
}

int32_t CRoomItemWindow::m_GetMinGapTo(const CRoomItem* pOther) const
{
    return pOther != nullptr ? pOther->m_GetMinGap() : -1;
}

bool CRoomItemWindow::m_CreateItemWalls(Factory* /*pFactory*/, CRoomItem* pItem)
{
    (pItem != nullptr ? pItem : this)->m_SetAttachIndex(-1);
    return true;
}

// A glazing of 0, not given, also reads "Sgl", so a caller that wants no text for it has to test
// for 0 first.
CString CRoomItemWindow::m_GetGlazingAbbreviation(int32_t nGlazing)
{
    switch (nGlazing) {
    case WINDOWGLAZING_TRIPLE:
        return CString(L"Trpl");
    case WINDOWGLAZING_SECONDARY:
        return CString(L"Sec");
    case WINDOWGLAZING_DOUBLE:
        return CString(L"Dbl");
    default:
        return CString(L"Sgl");
    }
}

// ---- bay walls ----

CMPoint CRoomItemWindow::m_BayPointToPlan(const CMPoint& pt) const
{
    // Without a wall there is no origin or angle to apply, and the point comes back as it is.
    if (m_pWall == nullptr)
        return pt;
    return m_pWall->m_GetStart() + CMVector(pt.x, pt.y, m_pWall->m_GetAngleAt(0));
}

CMRect CRoomItemWindow::m_GetBayRect() const
{
    // Points 1 and 3 lie diagonally across the outline: a front corner and the return to the wall
    // on the other side.
    return CMRect(m_BayPointToPlan(m_BayPoints[1]), m_BayPointToPlan(m_BayPoints[3]));
}

// Missing points are reset to a default point and surplus ones ignored, so code that indexes up to
// point 3 stays in range.
void CRoomItemWindow::m_SetBayPoints(const std::vector<CMPoint>& points)
{
    // Always four, whatever a layout hands over.
    for (size_t i = 0; i < kBayPointCount; ++i)
        m_BayPoints[i] = i < points.size() ? points[i] : CMPoint();
}

std::vector<CMPoint> CRoomItemWindow::m_GetBayCorners() const
{
    std::vector<CMPoint> corners;
    if (m_pRoom == nullptr)
        return corners;
    for (const CExtraWall* pWall : m_pRoom->m_GetExtraWallsAt(this)) {
        corners.push_back(pWall->m_GetStart());
        // Neighbouring walls share a corner, so the starts of three walls give three corners and
        // the end of the third gives the last. Further walls are ignored.
        if (corners.size() == kBayPointCount - 1) {
            corners.push_back(pWall->m_GetEnd());
            break;
        }
    }
    return corners;
}

bool CRoomItemWindow::m_CreateBayWalls(Factory* pFactory)
{
    // Cleared first, so that a failure leaves -1 and m_UpdateBayWalls does nothing afterwards.
    m_nItemWallIndex = -1;
    // Has to come before the loop, which places the walls from these points.
    m_UpdateBayPoints();
    if (m_pRoom == nullptr)
        return false;
    // Three walls for four points: 0 to 1, 1 to 2 and 2 to 3.
    for (size_t i = 0; i + 1 < kBayPointCount; ++i) {
        CExtraWall* pWall = m_pRoom->m_AddExtraWall(pFactory);
        if (pWall == nullptr)
            break;
        pWall->m_SetStart(m_BayPointToPlan(m_BayPoints[i]));
        pWall->m_SetEnd(m_BayPointToPlan(m_BayPoints[i + 1]));
        // Both ends must be set before the direction is worked out from them.
        pWall->m_UpdateDirectionFromEnd();
        pWall->m_SetAnchor(this);
        pWall->m_SetHidden(1);
        // Keeps the id of the first wall; the other methods ask the room for the extra walls at
        // this window instead of using ids.
        if (m_nItemWallIndex == -1)
            m_nItemWallIndex = pWall->m_GetId();
    }
    return m_nItemWallIndex >= 0;
}

// Uses the bay points as they stand. Unlike m_CreateBayWalls it does not refresh them, so after a
// move or resize m_UpdateBayPoints has to run first.
void CRoomItemWindow::m_UpdateBayWalls()
{
    if (m_nItemWallIndex == -1 || m_pRoom == nullptr)
        return;
    size_t i = 0;
    // Walls are matched to points by position, so the room must list them in the order in which
    // they were created; another order would swap sides and front.
    for (CExtraWall* pWall : m_pRoom->m_GetExtraWallsAt(this)) {
        if (i + 1 >= kBayPointCount)
            break;
        pWall->m_SetStart(m_BayPointToPlan(m_BayPoints[i]));
        pWall->m_SetEnd(m_BayPointToPlan(m_BayPoints[i + 1]));
        pWall->m_UpdateDirectionFromEnd();
        // The wall has moved, so a picture kept from its old place must not be reused.
        pWall->m_DropDisplayList();
        ++i;
    }
}

bool CRoomItemWindow::m_CreateBayWallsOf(Factory* pFactory, CRoomItem* pItem)
{
    // An item that is not a window gives null here and the answer is false; it does not fall back
    // to this window.
    CRoomItemWindow* pWindow = pItem != nullptr ? pItem->m_GetWindow() : this;
    return pWindow != nullptr && pWindow->m_CreateBayWalls(pFactory);
}

bool CRoomItemWindow::m_UpdateBayWallsOf(CRoomItem* pItem)
{
    CRoomItemWindow* pWindow = pItem != nullptr ? pItem->m_GetWindow() : this;
    // An attach index of -1 is what m_CreateItemWalls sets for windows without walls, so those are
    // turned away here.
    if (pWindow == nullptr || pWindow->m_GetAttachIndex() == -1)
        return false;
    pWindow->m_UpdateBayWalls();
    return true;
}

// ---- plan values ----

int32_t CRoomItemWindow::m_GetPlanInternalThickness() const
{
    const CZORData* pData = m_GetData();
    // The fallback applies just when there is no plan; a thickness the plan holds is passed on
    // whatever its value.
    return pData != nullptr ? pData->m_GetInternalWallThickness() : kDefaultInternal;
}

int32_t CRoomItemWindow::m_GetPlanExternalThickness() const
{
    const CZORData* pData = m_GetData();
    return pData != nullptr ? pData->m_GetExternalWallThickness() : kDefaultExternal;
}

int32_t CRoomItemWindow::m_GetThicknessHere() const
{
    // The plan's two thicknesses are handed over as inputs and the item picks the one for its
    // wall; bounding comes last, so it covers the plan's values too.
    return Quorin::BoundWindowLength(m_GetWallThickness(m_GetPlanInternalThickness(), m_GetPlanExternalThickness()));
}

int32_t CRoomItemWindow::m_GetExternalThickness() const
{
    // The wall's own answer goes before the plan's, which serves a window without a wall.
    return Quorin::BoundWindowLength(m_pWall != nullptr ? m_pWall->m_GetExternalThickness()
                                                         : m_GetPlanExternalThickness());
}

int32_t CRoomItemWindow::m_GetLabelHeight() const
{
    CZORData* pData = m_GetData();
    // Outside a plan a default set of text sizes supplies the same entry, so labels still get a
    // height.
    const int32_t nHeight = pData != nullptr ? pData->m_GetTextSizes().m_GetTextHeight(2) : CTextSizes().m_GetTextHeight(2);
    return Quorin::BoundWindowLength(nHeight);
}

// ---- drawing helpers ----

// CRoomItem: identity, texts, sizes, placement on walls, the cached display
// list, handles and the energy-survey counts. The record is in
// RoomItemRecord.cpp; the drawing snapshot's constructor in
// DrawItemSnapshot.cpp.

#include "items/RoomItem.h"

#include "drawing/ItemMetaDraw.h"
#include "geometry/Mapping.h"
#include "drawing/MetaDraw.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "geometry/UITypes.h"
#include "items/ItemIds.h"
#include "items/ItemSize.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemExtender.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "survey/EPCTotals.h"
#include "survey/EPCWindowGlazingCount.h"
#include "survey/ItemDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace {

// Rotations whose magnitude is at most this leave the drawing unrotated.
constexpr double kNoRotation = 1.1920928955078125e-07;

// Half the side of a handle's hit square, in screen pixels.
constexpr int kHandleHalfSize = 24;

// The smallest clickable body of an item that draws something.
constexpr int kMinimumBox = 200;

} // namespace

// The item takes its id here, whatever is made of it later. It starts with no wall, no display
// list and a width and depth of 0, so its size and place must be set before its opening or drawing
// means anything.
CRoomItem::CRoomItem(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor, Quorin::ItemSize* pItemSize,
                     int32_t nEPCKind, Quorin::EPCWindowGlazingCount* pGlazingCount,
                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription,
                     int32_t nKindAllowance)
    : m_pEditor(pEditor)
    , m_pRoom(pRoom)
    , m_nID(ItemIds::m_TakeItemId())
    , m_nSubType(nSubType)
    , m_nEPCKind(nEPCKind)
    , m_pItemSize(pItemSize)
    , m_pGlazingCount(pGlazingCount)
    , m_pItemMetaDraw(pItemMetaDraw)
    , m_pDescription(pDescription)
    , m_nKindAllowance(nKindAllowance)
{
}

// The derived part is already gone when this body runs, so a virtual call the room makes on the
// item reaches this class's own version and not the kind's.
CRoomItem::~CRoomItem()
{
    if (m_nItemWallIndex >= 0) {
        // Cleared before the room is called, so that anything asking the item for its index during
        // the removal finds none.
        m_nItemWallIndex = -1;
        if (m_pRoom != nullptr) {
            // The room may be half torn down; a failure here must not stop
            // the item from going.
            try {
                m_pRoom->m_RemoveExtraWallsOf(this, nullptr, nullptr, true);
            } catch (...) {
            }
        }
    }
    // The wall and the room are not owned, so they are only forgotten; the strategy objects and
    // both lists are deleted.
    m_pWall = nullptr;
    m_pRoom = nullptr;
    m_pDescription.reset();
    m_pItemMetaDraw.reset();
    m_pGlazingCount.reset();
    m_pItemSize.reset();
    m_pMetaDraw.reset();
    m_pMetaDrawAlt.reset();
    m_pEditor.reset();
}

// Drops the list alone: the opening is not laid out again and the cached rectangle stays until
// m_BuildMetaDraw makes a new list. m_InvalidateDrawing is the fuller form.
void CRoomItem::m_DeleteMetaDraw()
{
    m_pMetaDraw.reset();
}

void CRoomItem::m_DeleteMetaDrawAlt()
{
    m_pMetaDrawAlt.reset();
}

// The list held before is deleted, so the pointer passed must not be the one already held. Null
// leaves the item without a list, and the next m_BuildMetaDraw asks the builder again.
void CRoomItem::m_SetMetaDraw(CMetaDraw* pList)
{
    m_pMetaDraw.reset(pList);
}

void CRoomItem::m_SetMetaDrawAlt(CMetaDraw* pList)
{
    m_pMetaDrawAlt.reset(pList);
}

Quorin::IRoomItemEditor* CRoomItem::m_GetEditor() const
{
    return m_pEditor ? m_pEditor->m_AsRoomItemEditor() : nullptr;
}

void CRoomItem::m_DrawGhostByEditor(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                                    bool bExtensionView, bool bHighlight)
{
    if (Quorin::IRoomItemEditor* pEditor = m_GetEditor())
        pEditor->m_DrawGhost(*this, pData, pMapping, pDrawing, bExtensionView, bHighlight);
}

void CRoomItem::m_RotateQuarterByEditor(bool bClockwise)
{
    if (Quorin::IRoomItemEditor* pEditor = m_GetEditor())
        pEditor->m_RotateQuarter(*this, bClockwise);
}

CNamedArea* CRoomItem::m_GetNamedArea() const
{
    // The index is stored by number and can outlive the areas it counted, so it is tested against
    // the present count. In a room without areas the default index 0 fails the test (0 >= 0) and
    // gives null.
    if (m_pRoom == nullptr || m_nNamedArea < 0 || m_nNamedArea >= m_pRoom->m_GetNamedAreaCount())
        return nullptr;
    return m_pRoom->m_GetNamedArea(m_nNamedArea);
}

CString CRoomItem::m_GetDescriptionKind() const
{
    if (!m_pDescription)
        return CString(L"Unknown");
    return m_pDescription->m_GetKindName(*this);
}

bool CRoomItem::m_ShowsDescription() const
{
    // An item without a description strategy still shows, under the kind name "Unknown".
    return !m_pDescription || m_pDescription->m_IsDescribable(*this);
}

// Hides everything from the first bracket on: "Oak[12]" shows as "Oak", and a text that starts
// with a bracket shows as empty.
CString CRoomItem::m_GetVisibleCustomDescription() const
{
    const int nAt = m_strCustomDescription.Find(CString(L"["));
    if (nAt < 0)
        return m_strCustomDescription;
    return m_strCustomDescription.Left(nAt);
}

// The name may hold two symbols parted by a bar: "A|B" gives "A". For "|B" the answer is empty,
// and m_LayOutInWall then treats the item as one that draws itself.
CString CRoomItem::m_GetFirstSymbol() const
{
    const int nAt = m_strSymbolName.Find(CString(L"|"));
    if (nAt < 0)
        return m_strSymbolName;
    return m_strSymbolName.Left(nAt);
}

// Without a bar the whole name answers for both symbols. Only the first bar parts them, so "A|B|C"
// gives "B|C" and "A|" gives an empty text.
CString CRoomItem::m_GetSecondSymbol() const
{
    const int nAt = m_strSymbolName.Find(CString(L"|"));
    if (nAt < 0)
        return m_strSymbolName;
    return m_strSymbolName.Mid(nAt + 1);
}

bool CRoomItem::m_HasSymbolChoice() const
{
    return m_strSymbolName.Find(CString(L"|")) >= 0;
}

bool CRoomItem::m_SetUserName(const CString& str)
{
    // A name equal to the generated text is held as an empty name rather than as a copy of that
    // text, and the answer is then false whatever was held before.
    if (m_pDescription && str == m_pDescription->m_GetItemText(*this)) {
        m_strName = CString();
        return false;
    }
    const bool bChanged = !(m_strName == str);
    m_strName = str;
    return bChanged;
}

bool CRoomItem::m_SetMarkers(const CString& str)
{
    // The same rule as for the name: markers equal to the automatic ones are held as empty.
    if (m_pDescription && str == m_pDescription->m_GetAutoMarkerText(*this)) {
        m_strMarkers = CString();
        return false;
    }
    const bool bChanged = !(m_strMarkers == str);
    m_strMarkers = str;
    return bChanged;
}

void CRoomItem::m_UpdateSwingAndArea(bool bFlag)
{
    // The flag counts only for kinds that keep a swing side; for the others the side is set to 0
    // even when the flag is true.
    m_nSwingSide = (bFlag && m_KeepsSwingSide()) ? 1 : 0;
    // Without a current named area the item keeps the index it has.
    if (m_pRoom != nullptr && m_pRoom->m_GetNamedAreaCount() > 0 && m_pRoom->m_GetCurrentNamedArea() != nullptr)
        m_nNamedArea = m_pRoom->m_GetNamedAreaIndex(m_pRoom->m_GetCurrentNamedArea());
}

void CRoomItem::m_AddHandle(const CMPoint& ptOffset, int32_t nId)
{
    // Every drawing adds at most eight; anything beyond is dropped rather
    // than written past the table.
    if (m_nHandles < 0 || m_nHandles >= kMaxHandles)
        return;
    m_Handles[m_nHandles].m_ptOffset = ptOffset;
    m_Handles[m_nHandles].m_nId = nId;
    ++m_nHandles;
}

void CRoomItem::m_BeginMetaDraw(CMetaDraw* pList)
{
    // The handles belong to one drawing. Without this reset each rebuild would add to the earlier
    // ones until the table was full, and m_AddHandle would then drop the new ones. A null list
    // still clears them.
    m_nHandles = 0;
    if (pList != nullptr)
        pList->m_SetOwner(this);
}

// Answers the place in the table, not the id; with equal ids the first one added wins. Ids below 0
// match nothing, which leaves them free to mean the whole item in m_GetPartRect.
int CRoomItem::m_FindHandle(int32_t nId) const
{
    if (nId < 0)
        return -1;
    for (int i = 0; i < m_nHandles; ++i) {
        if (m_Handles[i].m_nId == nId)
            return i;
    }
    return -1;
}

int32_t CRoomItem::m_GetMinSizeFor(int32_t nMargin) const
{
    if (m_nKindAllowance <= 0)
        return 0;
    // The margin counts on both sides: an allowance of 600 with a margin of 50 gives 700.
    return m_nKindAllowance + 2 * nMargin;
}

void CRoomItem::m_ReverseOnWall()
{
    if (m_pWall == nullptr)
        return;
    // The position is now measured from the wall's other end: on a wall of 4000, position 1000
    // becomes 3000. The lists and the opening values are not touched here.
    m_nWallPos = m_pWall->m_GetLength() - m_nWallPos;
    if (!m_pWall->m_IsChainWallStrict())
        m_ptPos.x = -m_ptPos.x;
}

void CRoomItem::m_MirrorPos(bool bAxis)
{
    if (bAxis)
        m_ptPos.y = -m_ptPos.y;
    else
        m_ptPos.x = -m_ptPos.x;
    // A reflection swaps left and right, so the hinge changes sides with either axis. Any value
    // other than 0 becomes 0, so two mirrorings restore only 0 and 1.
    m_nHinge = m_nHinge == 0 ? 1 : 0;
}

int32_t CRoomItem::m_Flip(bool bAxis)
{
    m_MirrorPos(bAxis);
    return m_nHinge;
}

void CRoomItem::m_TurnQuarter(bool bClockwise)
{
    m_ptPos.m_RotateQuarter(bClockwise);
    // An item on a wall is turned relative to the wall, which turns itself.
    if (m_pWall != nullptr)
        return;
    // Quarter turns are kept exact, so that four turns give the same angle
    // back; any other angle turns by a quarter and is brought into range.
    constexpr double kQuarter = std::numbers::pi / 2;
    const double dTurn = bClockwise ? -kQuarter : kQuarter;
    // The exact comparison works because stored angles come from the same product i * kQuarter;
    // repeated adding could drift by rounding. Clockwise, adding 3 modulo 4 steps back by one: 1
    // becomes 0, and 0 becomes 3, three quarters of a turn.
    for (int i = 0; i < 4; ++i) {
        if (m_dRotation == i * kQuarter) {
            m_dRotation = ((i + (bClockwise ? 3 : 1)) % 4) * kQuarter;
            return;
        }
    }
    m_dRotation = NormaliseAngle(m_dRotation + dTurn);
}

void CRoomItem::m_DetachItemWalls(CZORMapping* pMapping, Quorin::RoomCalculator* pCalculator, bool bNoRecalc)
{
    // As in the destructor the index goes first, but here the room is asked even when the item
    // held no index.
    m_nItemWallIndex = -1;
    if (m_pRoom != nullptr)
        m_pRoom->m_RemoveExtraWallsOf(this, pMapping, pCalculator, bNoRecalc);
}

// ---- display lists ----

void CRoomItem::m_BuildMetaDraw(CZORData* pData, CZORMapping* pMapping)
{
    bool bJustBuilt = false;
    // The builder returns its list through m_SetMetaDraw, so m_pMetaDraw is tested again below: it
    // may still be null, or empty, after a build.
    if (!m_pMetaDraw && m_pItemMetaDraw) {
        m_pItemMetaDraw->m_BuildMain(pData, pMapping, *this);
        bJustBuilt = true;
    }
    if (!m_pMetaDraw || m_pMetaDraw->m_GetCount() == 0) {
        // A drawing built empty covers nothing: the rectangle of an earlier
        // drawing would still grow the room's extent.
        if (bJustBuilt)
            m_rcCached = CMRect();
        return;
    }
    // An older list is measured only if no rectangle is held yet; a new list is measured each
    // time, since the old rectangle belongs to the drawing before it.
    if (!bJustBuilt && !m_rcCached.m_IsRectNull())
        return;

    m_SetCachedRectFromBounds(m_pMetaDraw->m_CalcBounds(pMapping));
}

// The cached rectangle describes the main list only, so nothing is measured here.
void CRoomItem::m_BuildAltMetaDraw(CZORData* pData, CZORMapping* pMapping)
{
    if (!m_pMetaDrawAlt && m_pItemMetaDraw)
        m_pItemMetaDraw->m_BuildAlt(pData, pMapping, *this);
}

// The item keeps ownership; the pointer holds only until the list is dropped or replaced. An empty
// list answers null, so callers need no count test.
CMetaDraw* CRoomItem::m_GetMainMetaDraw(CZORData* pData, CZORMapping* pMapping)
{
    m_BuildMetaDraw(pData, pMapping);
    if (m_pMetaDraw && m_pMetaDraw->m_GetCount() > 0)
        return m_pMetaDraw.get();
    return nullptr;
}

void CRoomItem::m_InvalidateDrawing()
{
    m_pMetaDraw.reset();
    m_pMetaDrawAlt.reset();
    // Must follow the change of place or size that led here, because the kind works out its values
    // from them. The lists themselves are rebuilt only when next asked for, and the cached
    // rectangle stays until then.
    m_LayOutInWall();
}

void CRoomItem::m_LayOutInWall()
{
    // Only an item that draws itself lays out what it holds; a symbol's
    // drawing sets nothing of the item's.
    if (m_GetFirstSymbol().IsEmpty())
        m_LayOutOwnValues();
}

void CRoomItem::m_DrawMinimumBox(CMetaDraw* pList, const CDrawTransform& transform)
{
    if (pList == nullptr || pList->m_GetCount() == 0)
        return;
    int nWidth = m_GetDrawWidth();
    int nDepth = m_GetDrawDepth();
    if (nWidth >= kMinimumBox && nDepth >= kMinimumBox)
        return;
    // Each side grows on its own: an item 50 wide and 600 deep gets a box of 200 by 600, reaching
    // from -100 to 100 across and from 0 to 600 in depth. A negative width also ends as 200.
    nWidth = std::max(nWidth, kMinimumBox);
    nDepth = std::max(nDepth, kMinimumBox);
    CMPolygon poly;
    poly.m_points.reserve(4);
    poly.m_AddPoint(CMPoint(-nWidth / 2, 0));
    poly.m_AddPoint(CMPoint(nWidth / 2, 0));
    poly.m_AddPoint(CMPoint(nWidth / 2, nDepth));
    poly.m_AddPoint(CMPoint(-nWidth / 2, nDepth));
    pList->m_AddHitPolygon(transform, poly);
}

CRect CRoomItem::m_GetHandleRect(CZORMapping* pMapping, int32_t nId)
{
    if (pMapping == nullptr)
        return CRect();
    const int nIndex = m_FindHandle(nId);
    if (nIndex >= 0) {
        // The offset is added to the stored anchor, so m_CalcAnchor must have run since the item
        // last moved. The square is 48 pixels a side at every zoom: around screen point (100, 80)
        // it spans 76 to 124 and 56 to 104.
        const CMPoint& ptOffset = m_Handles[nIndex].m_ptOffset;
        const CPoint pt =
            pMapping->m_WorldToScreen(CMPoint(m_ptAnchor.x + ptOffset.x, m_ptAnchor.y + ptOffset.y));
        return CRect(pt.x - kHandleHalfSize, pt.y - kHandleHalfSize, pt.x + kHandleHalfSize,
                     pt.y + kHandleHalfSize);
    }
    // An id without a handle answers with the rectangle of the whole drawing.
    return pMapping->m_WorldToScreenRect(m_rcCached);
}

CMRect CRoomItem::m_GetPartRect(int nPart)
{
    if (nPart < 0)
        return m_rcCached;
    CZORData* pData = m_GetData();
    CZORMapping* pMapping = pData != nullptr ? pData->m_GetMapping() : nullptr;
    if (pMapping == nullptr)
        return m_rcCached;
    // A handle's size is fixed in pixels, so its plan rectangle has to be taken back from the
    // screen and changes with the zoom.
    return pMapping->m_ScreenToWorldRect(m_GetHandleRect(pMapping, nPart));
}

CZORData* CRoomItem::m_GetData() const
{
    return m_pRoom != nullptr ? m_pRoom->m_GetData() : nullptr;
}

// ---- placement on walls ----

CMPoint CRoomItem::m_GetPlacedAnchor() const
{
    // A kind that is not a wall item ignores its wall here, even if one is set.
    if (!m_IsWallItem() || m_pWall == nullptr)
        return m_ptPos;
    CMPoint pt = m_pWall->m_GetPointAt(m_nWallPos);
    if (m_nWallOffset != 0)
        pt += m_pWall->m_GetNormal(m_nWallOffset);
    return pt;
}

CMPoint CRoomItem::m_CalcAnchor()
{
    m_ptAnchor = m_GetPlacedAnchor();
    return m_ptAnchor;
}

void CRoomItem::m_SetCachedRectFromBounds(const CMRect& rcBounds)
{
    // A wall item's place is worked out afresh, so its stored anchor may be out of date. Other
    // items rely on m_ptAnchor, which must have been brought up to date by m_CalcAnchor.
    const CMPoint pt = m_IsWallItem() && m_pWall != nullptr ? m_GetPlacedAnchor() : m_ptAnchor;
    m_rcCached = rcBounds + CMVector(pt.x, pt.y);
}

// The flags reach only the size policy. Without a policy, -1 marks a missing override, and a width
// of 900 at position 1000 starts at 1000 - 450 = 550.
int32_t CRoomItem::m_GetGapStart(bool bFlagA, bool bFlagB, int32_t nWidth) const
{
    if (m_pItemSize)
        return m_pItemSize->m_GetOpeningStart(*this, bFlagA, bFlagB, nWidth);
    if (m_nGapStart != -1)
        return m_nGapStart;
    return GeomArith::Clamp(int64_t{m_nWallPos} - nWidth / 2);
}

int32_t CRoomItem::m_GetGapLength(bool bFlagA, bool bFlagB, int32_t nWidth) const
{
    if (m_pItemSize)
        return m_pItemSize->m_GetOpeningLength(*this, bFlagA, bFlagB, nWidth);
    if (m_nGapLength != -1)
        return m_nGapLength;
    return nWidth;
}

int32_t CRoomItem::m_GetOpeningStart() const
{
    return m_GetGapStart(false, false, m_nWidth);
}

// The opening's ends and extents are worked out in 64 bits and kept within
// 32 bits: a damaged item may have a width or position near the limits.
int32_t CRoomItem::m_GetOpeningEnd() const
{
    return GeomArith::Clamp(int64_t{m_GetGapStart(false, false, m_nWidth)} + m_GetGapLength(false, false, m_nWidth));
}

// How far the opening reaches before the wall position. The two extents differ when the opening is
// off centre: at position 1000, an opening from 800 with a length of 900 gives 200 here and 700 on
// the right.
int32_t CRoomItem::m_GetLeftExtent(bool bFlagA, bool bFlagB) const
{
    return GeomArith::Clamp(int64_t{m_nWallPos} - m_GetGapStart(bFlagA, bFlagB, m_nWidth));
}

int32_t CRoomItem::m_GetRightExtent(bool bFlagA, bool bFlagB) const
{
    const int64_t nEnd = int64_t{m_GetGapStart(bFlagA, bFlagB, m_nWidth)} + m_GetGapLength(bFlagA, bFlagB, m_nWidth);
    return GeomArith::Clamp(nEnd - m_nWallPos);
}

// The extents come from the width the item holds now, not from nWidth, which is only the width to
// store. Kinds that ignore wall limits keep their position but still take the new width.
bool CRoomItem::m_MoveAlongWall(int32_t nWidth, int32_t nSpanStart, int32_t nSpanEnd, bool bFlag)
{
    // In 64 bits: extents of a damaged item may be near the int limits.
    const int64_t nPos = m_nWallPos;
    int64_t nNewPos = nPos;
    int64_t nNewWidth = nWidth;
    if (!m_IgnoresWallLimits()) {
        const int64_t nLeft = m_GetLeftExtent(bFlag, false);
        const int64_t nRight = m_GetRightExtent(bFlag, false);
        // The extents are compared with the end of the span, not its length.
        if (nLeft + nRight > nSpanEnd) {
            // With extents of 450 each, a span end of 800 and a width of 900, the excess of 100
            // comes off: the width becomes 800 and the position 400.
            nNewWidth = nNewWidth + nSpanEnd - (nLeft + nRight);
            nNewPos = nSpanEnd / 2;
        } else if (nPos - nLeft < nSpanStart) {
            // The start is tested first, so it wins when both ends overshoot. With a left extent
            // of 450 and a span from 0, position 300 moves to 450.
            nNewPos = nSpanStart + nLeft;
        } else if (nPos + nRight > nSpanEnd) {
            // With a right extent of 450 and a span end of 4000, position 3800 moves back to 3550.
            nNewPos = nSpanEnd - nRight;
        }
    }
    // A mirrored item holds a negative width. The sign is carried over, so 900 given to an item of
    // width -700 is stored as -900 and the item stays mirrored.
    if (nNewWidth > 0 && m_nWidth < 0)
        nNewWidth = -nNewWidth;
    const auto clampInt = [](int64_t n) {
        return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
    };
    const int32_t nPosOut = clampInt(nNewPos);
    const int32_t nWidthOut = clampInt(nNewWidth);
    // Leaving here when nothing changed keeps the built lists.
    if (nPosOut == m_nWallPos && nWidthOut == m_nWidth)
        return false;
    m_nWallPos = nPosOut;
    m_nWidth = nWidthOut;
    // Both values must be stored first, since this lays the opening out again from them.
    m_InvalidateDrawing();
    return true;
}

int32_t CRoomItem::m_GetWallProjectedOffset(const CMPoint& pt) const
{
    return m_pWall != nullptr ? m_pWall->m_GetProjectedOffset(pt) : 0;
}

void CRoomItem::m_GetOpeningPolyline(CMPolygon& polygon, int32_t nInternal, int32_t nExternal) const
{
    if (m_pWall != nullptr)
        m_pWall->m_AddSpanOutline(polygon, m_GetOpeningStart(), m_GetOpeningEnd(), nInternal, nExternal);
}

bool CRoomItem::m_IsFarFrom(const CMPoint& p, const CMPoint& q, int32_t nLimit) const
{
    // Only the distance along the wall counts, so two points facing each other across it are 0
    // apart. In both branches a distance equal to the limit is not far.
    if (m_IsWallItem() && m_pWall != nullptr) {
        const CLine line = m_pWall->m_GetLine();
        const int64_t nAlongP = line.m_GetDistanceAlong(p);
        const int64_t nApart = std::llabs(nAlongP - line.m_GetDistanceAlong(q));
        return nApart > nLimit;
    }
    return q.m_DistanceTo(p) > nLimit;
}

double CRoomItem::m_GetWallAngle() const
{
    if (m_pWall == nullptr)
        return 0.0;
    return m_pWall->m_GetAngleAt(m_nWallPos);
}

int32_t CRoomItem::m_GetWallThickness(int32_t nInternal, int32_t nExternal) const
{
    if (m_pWall == nullptr)
        return nInternal;
    return m_pWall->m_GetThicknessAt(m_nWallPos, nInternal, nExternal);
}

int32_t CRoomItem::m_GetWallThicknessInPlan() const
{
    const CZORData* pData = m_GetData();
    const int nInternal = pData ? pData->m_GetInternalWallThickness() : 0;
    const int nExternal = pData ? pData->m_GetExternalWallThickness() : 0;
    return m_GetWallThickness(nInternal, nExternal);
}

bool CRoomItem::m_IsRotationZero() const
{
    // An item that stands off its wall, or is no wall item, answers false even at an angle of 0.
    if (!m_IsWallItem() || m_nWallOffset != 0)
        return false;
    // The tolerance is 0.01 radians, a little over half a degree. It is much wider than
    // kNoRotation, so an item that passes here may still be drawn slightly turned.
    return std::fabs(NormaliseAngle(m_dRotation)) < 0.01;
}

void CRoomItem::m_GetDrawTransform(CDrawTransform& transform) const
{
    transform = CDrawTransform(*this);
    if (std::fabs(m_dRotation) > kNoRotation)
        transform.m_Compose(CMVector(0, 0), false, false, m_dRotation, 0.0);
}

// ---- energy survey ----

bool CRoomItem::m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts)
{
    if (!m_IsWallItem() || m_pWall == nullptr)
        return false;
    return m_pWall->m_CountItemOpenings(pArg, counts, this);
}

bool CRoomItem::m_AddEPCOpeningCounts(CZORMapping* pArg, EPCTotals& counts)
{
    if (m_pGlazingCount) {
        // The pair's second value decides whether windows are added at all; at 0 or below the
        // first is ignored.
        const std::pair<int32_t, int32_t> glazing = m_pGlazingCount->m_GetGlazingCount(*this, pArg);
        if (glazing.second > 0)
            counts.m_AddWindows(glazing.first, glazing.second);
    }
    // Asked through the method and not the field, so kinds 2 and 3, which answer 0, add no
    // draft-proofing count whatever they store. Values outside 1 to 3 add nothing either.
    switch (m_GetDraftProofing()) {
    case 3:
        counts.m_AddWindowDraftProofed();
        break;
    case 2:
        counts.m_AddWindowNotDraftProofed();
        break;
    case 1:
        counts.m_AddWindowDraftProofingIgnored();
        break;
    default:
        break;
    }
    counts.m_AddOpenings(m_GetEPCOpenings());
    return true;
}

int32_t CRoomItem::m_GetDraftProofing() const
{
    // The stored value is left as it is and can still be read with m_GetStoredDraftProofing.
    if (m_nEPCKind == 2 || m_nEPCKind == 3)
        return 0;
    return m_nDraftProofing;
}

CRoomItem::AttributeList CRoomItem::m_ReadEPCAttributes(const AttributeList& node)
{
    // Unknown names are passed over, and of two attributes with the same name the later one stays.
    // The answer is an empty list whatever was read.
    for (const auto& attribute : node) {
        const CString& strName = attribute.first;
        const int32_t nValue = Text::m_String2Int(attribute.second.imp);
        if (strName == CString(L"draftproof"))
            m_SetDraftProofing(nValue);
        else if (strName == CString(L"height"))
            m_SetHeight(nValue);
        else if (strName == CString(L"mixertype"))
            m_SetMixerType(nValue);
        else if (strName == CString(L"epcopenings"))
            m_SetEPCOpenings(nValue);
    }
    return AttributeList();
}

void CRoomItem::m_SetDefaultSize()
{
    m_nWidth = 100;
    m_nDepth = 100;
}

int32_t CRoomItem::m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const
{
    (void)nWallThickness;
    // The frame stands at both ends: a span of 900 with an allowance of 50 leaves 800. A span of
    // 80 would leave -20 and answers 0.
    return std::max(0, nSpan - 2 * nFrameAllowance);
}

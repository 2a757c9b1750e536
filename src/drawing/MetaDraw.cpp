/*
 * Keeps a display list: drawing steps recorded as items, which can be laid out, drawn, measured
 * for bounds, hit-tested and dumped. The builders append items with their coordinates already put
 * through the caller's transform, while m_LoadLegacy fills the same list from an archive. m_Layout
 * and m_Draw then walk the items from first to last with the owner's transform. Order matters,
 * because the pen remembered by the list decides whether later shapes appear. An owning room item
 * is optional; it supplies that transform, the anchor and special colours, and it receives the
 * handles.
 */
#include "drawing/MetaDraw.h"

#include "drawing/Drawing.h"
#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"
#include "items/RoomItem.h"
#include "items/RoomItemExtender.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {

// Remembered values no item has, so that the first pen and fill of the next
// drawing always take effect.
constexpr int kNoPenWidth = -1;
constexpr int kNoColour = 0x030201;
constexpr int kNoPenStyle = 4;
constexpr int kNoFillStyle = 8;

// Texts of display lists carry their kind from this version on.
constexpr int32_t kVersionTextKind = 4949;

// Kind codes of the legacy record.
enum LegacyKind : int32_t {
    // These numbers stand in the archive before each entry, so they must keep their values for
    // existing records to stay readable.
    kLegacyPen = 0,
    kLegacyFill = 1,
    kLegacyLine = 2,
    kLegacyRect = 3,
    kLegacyArc = 4,
    kLegacyEllipse = 5,
    kLegacyCircle = 6,
    kLegacyStartPolygon = 7,
    kLegacyEndPolygon = 8,
    kLegacyText = 9,
};

int32_t ReadInt(CArchive& ar)
{
    int32_t n = 0;
    ar >> n;
    return n;
}

CMPoint ReadPoint(CArchive& ar)
{
    CMPoint pt;
    pt.m_Load(ar);
    return pt;
}

CMQuad ReadQuad(CArchive& ar)
{
    CMQuad quad;
    quad.m_Load(ar);
    return quad;
}

CMRect ReadRect(CArchive& ar)
{
    CMRect rc;
    rc.m_Load(ar);
    return rc;
}

// One entry's fields after its kind code, appended to the list once read
// whole; null for an unknown kind. An end polygon refers to the last start
// polygon read.
CMetaItem* ReadLegacyItem(CMetaDraw& list, CArchive& ar, int32_t nKind, int32_t nVersion,
                          const CMetaItemStartPolygon* pLastStart)
{
    switch (nKind) {
    case kLegacyPen: {
        // Earlier fields are read into locals and only the last one inside the call, because C++
        // leaves open the order in which arguments are evaluated. Two reads among the arguments
        // could swap their fields.
        const int32_t nColour = ReadInt(ar);
        const int32_t nStyle = ReadInt(ar);
        return list.m_Make<CMetaItemPen>(nColour, nStyle, ReadInt(ar));
    }
    case kLegacyFill: {
        const int32_t nColour = ReadInt(ar);
        return list.m_Make<CMetaItemFill>(nColour, ReadInt(ar));
    }
    case kLegacyLine: {
        const CMPoint ptStart = ReadPoint(ar);
        return list.m_Make<CMetaItemLine>(ptStart, ReadPoint(ar));
    }
    case kLegacyRect:
        return list.m_Make<CMetaItemRect>(ReadQuad(ar));
    case kLegacyArc: {
        const CMPoint ptFrom = ReadPoint(ar);
        const CMPoint ptTo = ReadPoint(ar);
        const CMPoint ptCentre = ReadPoint(ar);
        return list.m_Make<CMetaItemArc>(ptFrom, ptTo, ptCentre, ReadInt(ar), false);
    }
    case kLegacyEllipse:
        return list.m_Make<CMetaItemEllipse>(ReadQuad(ar));
    case kLegacyCircle:
        return list.m_Make<CMetaItemCircle>(ReadRect(ar));
    case kLegacyStartPolygon: {
        // The announced count is kept but no room is made for it: it comes
        // from the file.
        const int32_t nCount = ReadInt(ar);
        const CMRect rcBounds = ReadRect(ar);
        auto* pStart = list.m_Make<CMetaItemStartPolygon>(0);
        pStart->m_nCount = nCount;
        pStart->m_rcBounds = rcBounds;
        return pStart;
    }
    case kLegacyEndPolygon:
        return list.m_Make<CMetaItemEndPolygon>(pLastStart);
    case kLegacyText: {
        const int32_t bBold = ReadInt(ar);
        const int32_t bItalic = ReadInt(ar);
        const int32_t nColour = ReadInt(ar);
        const int32_t nAlignment = ReadInt(ar);
        CString text;
        ar >> text;
        const CMPoint ptPosition = ReadPoint(ar);
        CMVector vExtent;
        vExtent.m_Load(ar);
        // Records before that version have no kind field; reading one anyway would eat the start
        // of the next entry.
        const int32_t nTextKind = nVersion >= kVersionTextKind ? ReadInt(ar) : 0;
        // The record holds a full extent, while the constructor takes only its y as the size. The
        // stored extent is put in whole right afterwards, so that its x survives too.
        auto* pText = list.m_Make<CMetaItemText>(text, ptPosition, vExtent.y, bBold, bItalic, nColour, nAlignment,
                                                 nTextKind);
        pText->m_vExtent = vExtent;
        return pText;
    }
    default:
        return nullptr;
    }
}

// The one hook of the platform's text measuring.
PlatformTextMeasure g_pPlatformTextMeasure = nullptr;

} // namespace

// The list takes ownership of the transform; a null one is replaced by a default transform, so
// m_pTransform is set from the start.
CMetaDraw::CMetaDraw(CDrawTransform* pTransform)
    : m_pTransform(pTransform ? pTransform : new CDrawTransform())
{
    m_items.reserve(kFirstItemSlots);
}

CMetaDraw::~CMetaDraw()
{
    m_pTransform.reset();
    m_pCollector.reset();
    // Items go from the last to the first, so an end item never outlives
    // the start item it refers to.
    // Their storage goes with the list's blocks.
    while (!m_items.empty()) {
        m_items.back()->~CMetaItem();
        m_items.pop_back();
    }
}

// ---- builders ----

void CMetaDraw::m_SetPen(int nWidth, int nColour, int nStyle)
{
    // Widths other than 0 and 1 are stored as 0, so a width of 3 becomes 0.
    const int nStoredWidth = (nWidth == 0 || nWidth == 1) ? nWidth : 0;
    m_Make<CMetaItemPen>(nColour, nStyle, nStoredWidth);
}

void CMetaDraw::m_SetFill(int nFilled, int nColour, int nStyle)
{
    m_Make<CMetaItemFill>(nColour, nFilled ? nStyle : 0);
}

void CMetaDraw::m_AddGhostPen()
{
    if (m_nPenColour == kColourLightGreyMarker)
        m_Make<CMetaItemPen>(0, 0, 1);
}

void CMetaDraw::m_AddLine(const CDrawTransform& t, const CMPoint& a, const CMPoint& b)
{
    // The item holds transformed points, so a later change to t does not reach what is already
    // recorded.
    m_Make<CMetaItemLine>(t.m_TransformPoint(a), t.m_TransformPoint(b));
}

// Opens a polygon for the m_LineTo calls up to m_EndPolygon. m_ptCurrent is not touched here, so
// the caller has to put the first vertex there, as m_AddPolygonPoints does.
CMetaItemStartPolygon* CMetaDraw::m_BeginPolygon(int nCount)
{
    m_pOpenPolygon = m_Make<CMetaItemStartPolygon>(nCount);
    return m_pOpenPolygon;
}

// m_ptCurrent stays in the caller's coordinates and is transformed afresh for each line; keeping
// the transformed point would apply t twice. With no polygon open this records a plain line.
void CMetaDraw::m_LineTo(const CDrawTransform& t, const CMPoint& pt)
{
    const CMetaItemLine* pLine = m_Make<CMetaItemLine>(t.m_TransformPoint(m_ptCurrent), t.m_TransformPoint(pt));
    m_ptCurrent = pt;
    if (m_pOpenPolygon)
        m_pOpenPolygon->m_AddEdge(*pLine);
}

void CMetaDraw::m_EndPolygon(const CDrawTransform& t)
{
    if (!m_pOpenPolygon)
        throw std::logic_error("display list: no polygon is open");
    // A zero-length line supplies the polygon's last vertex when drawn.
    m_LineTo(t, m_ptCurrent);
    m_Make<CMetaItemEndPolygon>(m_pOpenPolygon);
    m_pOpenPolygon = nullptr;
}

void CMetaDraw::m_AddPolygon(const CDrawTransform& t, const CMPolygon& polygon)
{
    m_AddPolygonPoints(t, polygon.m_points);
}

void CMetaDraw::m_AddPolygonPoints(const CDrawTransform& t, const std::vector<CMPoint>& points)
{
    if (points.empty())
        throw std::invalid_argument("display list: a polygon needs at least one point");
    // Points A, B and C become a start item with a count of 3, the lines A-B, B-C and C-C, and an
    // end item, so lines and count agree. A single point gives just the line A-A.
    m_BeginPolygon(static_cast<int>(points.size()));
    m_ptCurrent = points.front();
    for (std::size_t i = 1; i < points.size(); ++i)
        m_LineTo(t, points[i]);
    m_EndPolygon(t);
}

void CMetaDraw::m_AddArcItem(const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo,
                             const CMPoint& ptCentre, int nDirection, bool bChord)
{
    // The direction goes through the transform as well, since a mirrored arc runs the other way
    // round.
    m_Make<CMetaItemArc>(t.m_TransformPoint(ptFrom), t.m_TransformPoint(ptTo), t.m_TransformPoint(ptCentre),
                         t.m_TransformArcDirection(nDirection), bChord);
}

void CMetaDraw::m_AddArc(const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre,
                         int nDirection)
{
    m_AddArcItem(t, ptFrom, ptTo, ptCentre, nDirection, false);
}

void CMetaDraw::m_AddChord(const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo,
                           const CMPoint& ptCentre, int nDirection)
{
    m_AddArcItem(t, ptFrom, ptTo, ptCentre, nDirection, true);
}

void CMetaDraw::m_AddCircle(const CDrawTransform& t, const CMRect& rc)
{
    // The diameter is the untransformed width and only the centre is transformed, so a rotated
    // circle keeps its size. The height is ignored, and an odd diameter loses one unit: 101 gives
    // 50 to each side.
    const int nDiameter = rc.m_Width();
    const CMPoint c = t.m_TransformRect(rc).m_CenterPoint();
    m_Make<CMetaItemCircle>(
        CMRect(c.x - nDiameter / 2, c.y - nDiameter / 2, c.x + nDiameter / 2, c.y + nDiameter / 2));
}

void CMetaDraw::m_AddEllipse(const CDrawTransform& t, const CMRect& rc)
{
    m_Make<CMetaItemEllipse>(t.m_TransformRect(rc));
}

void CMetaDraw::m_AddRect(const CDrawTransform& t, const CMRect& rc)
{
    m_Make<CMetaItemRect>(t.m_TransformRect(rc));
}

void CMetaDraw::m_AddHitPolygon(const CDrawTransform& t, const CMPolygon& polygon)
{
    m_Make<CMetaItemHitPoly>(t.m_TransformPoints(polygon));
}

void CMetaDraw::m_AddText(const CDrawTransform& t, const CMPoint& pt, const CString& text, int nSize, int bBold,
                          int bItalic, int nColour, int nAlignment, int nKind)
{
    m_Make<CMetaItemText>(text, t.m_TransformPoint(pt), nSize, bBold, bItalic, nColour, nAlignment, nKind);
}

void CMetaDraw::m_AddTextKind1(const CDrawTransform& t, const CMPoint& pt, const CString& text, int nSize, int bBold,
                               int bItalic, int nColour, int nAlignment)
{
    m_AddText(t, pt, text, nSize, bBold, bItalic, nColour, nAlignment, 1);
}

void CMetaDraw::m_AddHandle(const CDrawTransform& t, const CMPoint& pt, int nId)
{
    // Handles go to the owner and do not enter the item list; a list without an owner drops them.
    if (m_pOwner)
        m_pOwner->m_AddHandle(t.m_TransformPoint(pt), nId);
}

namespace {

// A size read from a damaged plan may be the one int without a negation;
// the handles take it one nearer zero.
int Negatable(int n)
{
    return n == std::numeric_limits<int>::min() ? n + 1 : n;
}

} // namespace

void CMetaDraw::m_AddSizeHandles(const CRoomItem& item, const CDrawTransform& t, int nDepthMode, int nExtra)
{
    const int nItemDepth = Negatable(item.m_GetDepth());
    // Mode 2 puts the depth on the negative side. An item 1000 wide and 600 deep then gets handle
    // 0 at (-500, -300), 1 at (500, -300) and 2 at (0, -600), and with an nExtra of 6 handle 6 at
    // (0, 600). Mode 0 leaves out handle 2.
    const int nDepth = nDepthMode == 2 ? -nItemDepth : nItemDepth;
    int nWidth = Negatable(item.m_GetWidth());
    // The extender's minimum can only move the handles further apart; the item's own width is not
    // changed.
    if (const Quorin::IRoomItemExtender* pExtender = item.m_GetExtender())
        nWidth = std::max(nWidth, pExtender->m_GetMinimumSize(item, false, false));
    m_AddHandle(t, CMPoint(-nWidth / 2, nDepth / 2), 0);
    m_AddHandle(t, CMPoint(nWidth / 2, nDepth / 2), 1);
    if (nDepthMode != 0)
        m_AddHandle(t, CMPoint(0, nDepth), 2);
    if (nExtra == 6)
        m_AddHandle(t, CMPoint(0, -nDepth), 6);
}

// ---- queries and state ----

CMVector CMetaDraw::m_GetOwnerOffset() const
{
    if (!m_pOwner)
        return CMVector(0, 0);
    const CMPoint& ptAnchor = m_pOwner->m_GetAnchor();
    return CMVector(ptAnchor.x, ptAnchor.y);
}

void CMetaDraw::m_SetRememberedPen(int nWidth, int nColour, int nStyle)
{
    m_nPenWidth = nWidth;
    m_nPenColour = nColour;
    m_nPenStyle = nStyle;
}

void CMetaDraw::m_SetRememberedFill(int nColour, int nStyle)
{
    m_nFillColour = nColour;
    m_nFillStyle = nStyle;
}

int CMetaDraw::m_ResolveColour(const CZORMapping* pMapping, int nCode, int nForeground, int a, bool b, int c) const
{
    if (m_pOwner) {
        // The extender takes b before a, unlike this method's own order. As bool and int convert
        // silently, a mix-up would still compile.
        if (const Quorin::IRoomItemExtender* pExtender = m_pOwner->m_GetExtender())
            return pExtender->m_GetFillColour(*m_pOwner, pMapping, nCode, m_bDragged, m_bSelected, b, a, c,
                                              nForeground);
    }
    return ResolveSpecialColour(nCode, nForeground, 0);
}

void CMetaDraw::m_UpdateBounds(const CZORMapping* pMapping)
{
    CMRect rc;
    // The flag makes the first real bounds the starting value; growing from a rectangle at the
    // origin would pull the origin into the result. Items spanning (1000, 1000) to (2000, 2000)
    // end as (750, 750) to (2250, 2250) after the margin.
    bool bFirst = true;
    for (const auto& pItem : m_items) {
        const CMRect rcItem = pItem->m_GetBounds(pMapping);
        if (rcItem.m_IsRectNull())
            continue;
        if (bFirst) {
            rc = rcItem;
            bFirst = false;
        } else {
            rc.left = std::min(rc.left, rcItem.left);
            rc.top = std::min(rc.top, rcItem.top);
            rc.right = std::max(rc.right, rcItem.right);
            rc.bottom = std::max(rc.bottom, rcItem.bottom);
        }
    }
    rc.m_InflateRect(250, 250);
    m_rcBounds = rc;
}

CMRect CMetaDraw::m_CalcBounds(const CZORMapping* pMapping)
{
    m_UpdateBounds(pMapping);
    return m_rcBounds;
}

bool CMetaDraw::m_HitTest(const CMPoint& pt, const CZORMapping* pMapping) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const auto& pItem) { return pItem->m_HitTest(pt, *this, pMapping); });
}

CMPolygon CMetaDraw::m_GetFirstPolygon() const
{
    for (const auto& pItem : m_items) {
        if (pItem->m_IsStartPolygon())
            return pItem->m_GetPolygon();
    }
    return CMPolygon();
}

void CMetaDraw::m_StartCollecting()
{
    // Starting again discards what was collected before. Points that arrive while no collecting is
    // under way are ignored, and m_EndCollecting throws the polygon away, so it has to be read
    // before that.
    m_pCollector = std::make_unique<CMPolygon>();
}

void CMetaDraw::m_CollectPoint(const CMPoint& pt)
{
    if (m_pCollector)
        m_pCollector->m_AddPoint(pt);
}

void CMetaDraw::m_EndCollecting()
{
    m_pCollector.reset();
}

// ---- passes ----

CDrawTransform CMetaDraw::m_GetPassTransform() const
{
    CDrawTransform transform;
    if (m_pOwner)
        m_pOwner->m_GetDrawTransform(transform);
    return transform;
}

void CMetaDraw::m_Layout(CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer, bool bForce, bool bSelected,
                         bool bDragged)
{
    const CDrawTransform transform = m_GetPassTransform();
    for (const auto& pItem : m_items)
        pItem->m_Layout(pMeasurer, *this, pMapping, transform, bForce);
    // Clearing after the loop gives the next m_Draw a fresh start, whatever the items' layout left
    // behind.
    m_SetRememberedPen(kNoPenWidth, kNoColour, kNoPenStyle);
    m_SetRememberedFill(kNoColour, kNoFillStyle);
    // Selection and dragging count only for a list with an owner, whose extender receives them in
    // m_ResolveColour.
    m_bSelected = m_pOwner != nullptr && bSelected;
    m_bDragged = m_pOwner != nullptr && bDragged;
}

void CMetaDraw::m_Draw(CZORDrawing& drawing, int nForeground, bool bForce, int a, bool b, int c)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    const CDrawTransform transform = m_GetPassTransform();
    m_nPenStyle = kNoPenStyle;
    m_nFillStyle = kNoFillStyle;
    for (const auto& pItem : m_items) {
        // Shapes after a ghost or room-fill pen appear only when forced.
        if (!bForce && pItem->m_IsShape() && (m_nPenColour == kColourLightGreyMarker || m_nPenColour == kColourRoomFillMarker))
            continue;
        pItem->m_Draw(drawing, *this, pMapping, transform, bForce, nForeground, a, b, c, 0, 100, 0);
    }
}

// ---- legacy record ----

bool CMetaDraw::m_LoadLegacy(CArchive& ar, int32_t nVersion)
{
    // Standard exceptions thrown while reading end here as a false answer. A false answer does not
    // empty the list: the items read before the failure stay in it.
    try {
        const int32_t nCount = ReadInt(ar);
        if (nCount < 0)
            return false;
        // Stays null until a start polygon has been read; after that each end polygon is tied to
        // the latest one.
        const CMetaItemStartPolygon* pLastStart = nullptr;
        for (int32_t i = 0; i < nCount; ++i) {
            const int32_t nKind = ReadInt(ar);
            const CMetaItem* pItem = ReadLegacyItem(*this, ar, nKind, nVersion, pLastStart);
            // Without the fields of an unknown kind the rest of the archive
            // cannot be found again.
            if (!pItem)
                return false;
            if (const auto* pStart = dynamic_cast<const CMetaItemStartPolygon*>(pItem))
                pLastStart = pStart;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

CString CMetaDraw::m_Dump() const
{
    // Only the empty list carries the prefix; a list with items is dumped as bare brackets with
    // commas between the items.
    if (m_items.empty())
        return CString(L"metadraw:[]");
    CString text(L"[");
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            text += L",";
        text += m_items[i]->m_Dump();
    }
    text += L"]";
    return text;
}

// ---- platform text measuring ----

void SetPlatformTextMeasure(PlatformTextMeasure pMeasure)
{
    g_pPlatformTextMeasure = pMeasure;
}

CSize MeasurePlatformText(const CString& text, const CString& strFontName, float fSize)
{
    // Until a hook is set, each text measures as a default CSize.
    return g_pPlatformTextMeasure ? g_pPlatformTextMeasure(text, strFontName, fSize) : CSize();
}

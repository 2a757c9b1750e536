#include "drawing/MetaDraw.h"

#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace {

// The colour of a ghost pen: the items after it are drawn only when forced.
constexpr int kGhostPenColour = 0x020000;

CString FormatInts(const wchar_t* format, int a, int b, int c = 0)
{
    wchar_t buffer[96];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, a, b, c);
    return CString(buffer);
}

} // namespace

// ---- CMetaItem and its kinds ----

CMRect CMetaItem::m_GetBounds(const CZORMapping*) const
{
    return CMRect();
}

CMPolygon CMetaItem::m_GetPolygon() const
{
    return CMPolygon();
}

CString CMetaItemPen::m_Dump() const
{
    return FormatInts(L"pen:{c:%d,s:%d,w:%d}", m_nColour, m_nStyle, m_nWidth);
}

CString CMetaItemFill::m_Dump() const
{
    return FormatInts(L"fill:{c:%d,s:%d}", m_nColour, m_nStyle);
}

CString CMetaItemLine::m_Dump() const
{
    return CString(L"line:{s:") + m_ptStart.m_ToString() + L",e:" + m_ptEnd.m_ToString() + L"}";
}

CMRect CMetaItemLine::m_GetBounds(const CZORMapping*) const
{
    CMRect rc(m_ptStart, m_ptEnd);
    rc.m_NormalizeRect();
    return rc;
}

CMetaItemStartPolygon::CMetaItemStartPolygon(int nCount)
    : m_nCount(nCount)
    , m_pPoints(std::make_unique<CMPolygon>())
{
    m_pPoints->m_RemoveAll(nCount);
}

CMetaItemStartPolygon::~CMetaItemStartPolygon() = default;

CString CMetaItemStartPolygon::m_Dump() const
{
    return CString(L"startpoly:{poly:'") + m_pPoints->m_ToString() + L"'}";
}

CMPolygon CMetaItemStartPolygon::m_GetPolygon() const
{
    return *m_pPoints;
}

void CMetaItemStartPolygon::m_AddEdge(const CMPoint& ptStart, const CMPoint& ptEnd)
{
    if (m_pPoints->m_GetCount() == 0)
        m_pPoints->m_AddPoint(ptStart);
    m_pPoints->m_AddPoint(ptEnd);
    m_rcBounds = m_pPoints->m_rcBounds;
}

CString CMetaItemEndPolygon::m_Dump() const
{
    return CString(L"endpoly");
}

CMRect CMetaItemEndPolygon::m_GetBounds(const CZORMapping* pMapping) const
{
    return m_pStart ? m_pStart->m_GetBounds(pMapping) : CMRect();
}

CMetaItemHitPoly::CMetaItemHitPoly(const CMPolygon& polygon)
    : m_pPoints(std::make_unique<CMPolygon>(polygon))
{
}

CMetaItemHitPoly::~CMetaItemHitPoly() = default;

CString CMetaItemHitPoly::m_Dump() const
{
    return CString(L"hitpoly:{p:'") + m_pPoints->m_ToString() + L"'}";
}

// ---- CMetaDraw ----

CMetaDraw::CMetaDraw(CDrawTransform* pTransform)
    : m_pTransform(pTransform ? pTransform : new CDrawTransform())
{
}

CMetaDraw::~CMetaDraw()
{
    m_pTransform.reset();
    // Items go from the last to the first, so an end item never outlives
    // the start item it refers to.
    while (!m_items.empty())
        m_items.pop_back();
}

void CMetaDraw::m_SetPen(int nWidth, int nColour, int nStyle)
{
    const int nStoredWidth = (nWidth == 0 || nWidth == 1) ? nWidth : 0;
    m_items.push_back(std::make_unique<CMetaItemPen>(nColour, nStyle, nStoredWidth));
}

void CMetaDraw::m_SetFill(int nFilled, int nColour, int nStyle)
{
    m_items.push_back(std::make_unique<CMetaItemFill>(nColour, nFilled ? nStyle : 0));
}

void CMetaDraw::m_AddGhostPen()
{
    if (m_nPenColour == kGhostPenColour)
        m_items.push_back(std::make_unique<CMetaItemPen>(0, 0, 1));
}

void CMetaDraw::m_AddLine(const CDrawTransform& t, const CMPoint& a, const CMPoint& b)
{
    m_items.push_back(std::make_unique<CMetaItemLine>(t.m_TransformPoint(a), t.m_TransformPoint(b)));
}

CMetaItemStartPolygon* CMetaDraw::m_BeginPolygon(int nCount)
{
    auto pStart = std::make_unique<CMetaItemStartPolygon>(std::max(nCount, 0));
    m_pOpenPolygon = pStart.get();
    m_items.push_back(std::move(pStart));
    return m_pOpenPolygon;
}

void CMetaDraw::m_LineTo(const CDrawTransform& t, const CMPoint& pt)
{
    const CMPoint a = t.m_TransformPoint(m_ptCurrent);
    const CMPoint b = t.m_TransformPoint(pt);
    m_items.push_back(std::make_unique<CMetaItemLine>(a, b));
    m_ptCurrent = pt;
    if (m_pOpenPolygon)
        m_pOpenPolygon->m_AddEdge(a, b);
}

void CMetaDraw::m_EndPolygon(const CDrawTransform& t)
{
    if (!m_pOpenPolygon)
        throw std::logic_error("display list: no polygon is open");
    // A zero-length line supplies the polygon's last vertex when drawn.
    m_LineTo(t, m_ptCurrent);
    m_items.push_back(std::make_unique<CMetaItemEndPolygon>(m_pOpenPolygon));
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
    m_BeginPolygon(static_cast<int>(points.size()));
    m_ptCurrent = points.front();
    for (std::size_t i = 1; i < points.size(); ++i)
        m_LineTo(t, points[i]);
    m_EndPolygon(t);
}

void CMetaDraw::m_AddHitPolygon(const CDrawTransform& t, const CMPolygon& polygon)
{
    m_items.push_back(std::make_unique<CMetaItemHitPoly>(t.m_TransformPoints(polygon)));
}

CMPolygon CMetaDraw::m_GetFirstPolygon() const
{
    for (const auto& pItem : m_items) {
        if (pItem->m_IsStartPolygon())
            return pItem->m_GetPolygon();
    }
    return CMPolygon();
}

CString CMetaDraw::m_Dump() const
{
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

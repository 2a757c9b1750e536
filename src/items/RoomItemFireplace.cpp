#include "items/RoomItemFireplace.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "items/FireplaceLayout.h"
#include "model/PropertySummary.h"
#include "model/ZORData.h"

#include <cstdint>
#include <vector>

namespace {

// Plans from this version on store the open flag; item records from the
// second one on store the fireplace type.
constexpr int32_t kVersionOpenFlag = 510310;
constexpr int32_t kVersionEPCType = 7010100;

constexpr int32_t kDefaultWidth = 200;
constexpr int32_t kDefaultDepth = 500;
constexpr int32_t kTypeOpen = 1;
constexpr int32_t kTypeClosed = 2;

constexpr int kBlack = 0x000000;
// The fire opening is drawn in the wall's own fill; the breast around it in
// the foreground colour of the drawing pass.
constexpr int kWallFill = 0x010000;
constexpr int kForeground = 0x010101;
constexpr int kSolid = 0;
constexpr int kBreastPenWidth = 3;

// The handles of a fireplace without a hearth sit this far into the room.
constexpr int32_t kBreastHandleDepth = 250;
// Hearths this wide keep their width in the wall view and cover the wall's
// length label; narrower ones are drawn this wide there.
constexpr int32_t kWideHearth = 500;
// The depth of the hearth and of the breast in the wall view.
constexpr int64_t kInWallDepth = 500;

// The hearth's three sides, open towards the wall.
void DrawHearth(CMetaDraw& list, const CDrawTransform& t, const CMRect& rc)
{
    list.m_SetPen(0, kBlack, kSolid);
    list.m_MoveTo(rc.m_TopLeft());
    list.m_LineTo(t, rc.m_BottomLeft());
    list.m_LineTo(t, rc.m_BottomRight());
    list.m_LineTo(t, rc.m_TopRight());
}

// The fire opening, reaching the given depth into the room, and the breast
// around it as one closed outline.
void DrawBreast(CMetaDraw& list, const CDrawTransform& t, const CMRect& rcBreast, const CMRect& rcOpening,
                int32_t nIntoRoom)
{
    list.m_SetPen(kBreastPenWidth, kWallFill, kSolid);
    list.m_SetFill(1, kWallFill, 1);
    CMRect rcFire = rcOpening;
    rcFire.bottom = nIntoRoom;
    list.m_AddRect(t, rcFire);
    list.m_SetPen(0, kBlack, kSolid);
    list.m_SetFill(1, kForeground, 1);
    list.m_AddPolygonPoints(t, {rcBreast.m_BottomLeft(), rcBreast.m_TopLeft(), rcBreast.m_TopRight(),
                                rcBreast.m_BottomRight(), rcOpening.m_BottomRight(), rcOpening.m_TopRight(),
                                rcOpening.m_TopLeft(), rcOpening.m_BottomLeft()});
}

} // namespace

CRoomItemFireplace::CRoomItemFireplace(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
}

CRoomItemFireplace::~CRoomItemFireplace() = default;

bool CRoomItemFireplace::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header,
                                const InitialLoader* pBody, int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    int32_t nBreast = 0;
    ar >> nBreast;
    if (nVersion >= kVersionOpenFlag)
        ar >> m_bOpen;
    m_nEPCType = m_bOpen != 0 ? kTypeOpen : kTypeClosed;
    m_bHearthShown = m_nWidth > 0 ? 1 : 0;
    m_bChimneyShown = nBreast > 0 ? 1 : 0;
    m_nBreastWidth = nBreast < 0 ? GeomArith::Clamp(-static_cast<int64_t>(nBreast)) : nBreast;
    if (nVersion >= kVersionEPCType)
        ar >> m_nEPCType;
    return true;
}

bool CRoomItemFireplace::m_Save(CArchive& ar)
{
    const int32_t nWidth = m_nWidth;
    if (m_bHearthShown == 0)
        m_nWidth = 0;
    const bool bSaved = CRoomItem::m_Save(ar);
    m_nWidth = nWidth;
    if (!bSaved) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"Fireplace"), -1);
        return false;
    }
    // The record has no flag for the breast: a hidden one keeps its width,
    // negated, so that it loads hidden and still opens its wall.
    ar << (m_bChimneyShown == 0 && m_nBreastWidth > 0 ? -m_nBreastWidth : m_nBreastWidth);
    ar << m_bOpen;
    ar << m_nEPCType;
    return true;
}

void CRoomItemFireplace::m_GetAutoMarkers(PropertySummary& tally) const
{
    tally.m_strMarkers += m_GetMarkers();
}

bool CRoomItemFireplace::m_BlocksWallLabel(bool bFlag) const
{
    return bFlag || m_nBreastWidth < kOpeningBreastWidth || m_nWidth >= kWideHearth;
}

int32_t CRoomItemFireplace::m_GetNoteText(const CString& strText) const
{
    return strText == CString(L"OpenFireplace") && m_bOpen != 0 ? 1 : 0;
}

int32_t CRoomItemFireplace::m_GetOpeningStart() const
{
    if (!m_HasOpening())
        return CRoomItem::m_GetOpeningStart();
    return GeomArith::Clamp(static_cast<int64_t>(m_nWallPos) - m_nBreastWidth / 2);
}

int32_t CRoomItemFireplace::m_GetOpeningEnd() const
{
    if (!m_HasOpening())
        return CRoomItem::m_GetOpeningEnd();
    return GeomArith::Clamp(static_cast<int64_t>(m_GetOpeningStart()) + m_nBreastWidth);
}

void CRoomItemFireplace::m_SetDefaultSize()
{
    m_nWidth = kDefaultWidth;
    m_nDepth = kDefaultDepth;
}

void CRoomItemFireplace::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    const FireplaceLayout layout = FireplaceGeometry(m_nWidth, m_GetWallThicknessInPlan(), m_bHearthShown != 0,
                                                     m_bChimneyShown != 0, m_nBreastWidth);
    m_BeginMetaDraw(pList);
    CDrawTransform t;
    m_GetDrawTransform(t);
    if (layout.m_bHearthShown) {
        DrawHearth(*pList, t, layout.m_rcHearth);
        // Kept moved back by the item's anchor.
        m_HearthQuad = t.m_TransformRect(layout.m_rcHearth) + CMVector(-m_ptAnchor.x, -m_ptAnchor.y);
    }
    if (layout.m_bBreastShown)
        DrawBreast(*pList, t, layout.m_rcBreast, layout.m_rcOpening, 100);
    if (layout.m_bHearthShown) {
        pList->m_AddHandle(t, CMPoint(-m_nWidth / 2, m_nDepth / 2), 0);
        pList->m_AddHandle(t, CMPoint(m_nWidth / 2, m_nDepth / 2), 1);
    } else {
        pList->m_AddHandle(t, CMPoint(-m_nBreastWidth / 2, kBreastHandleDepth), 0);
        pList->m_AddHandle(t, CMPoint(m_nBreastWidth / 2, kBreastHandleDepth), 1);
    }
}

void CRoomItemFireplace::m_DrawInWall(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform t;
    m_GetDrawTransform(t);
    if (m_GetSubType() == 0) {
        const int64_t a = m_nWidth;
        const int64_t c = m_nBreastWidth;
        const int64_t w = m_GetWallThicknessInPlan();
        const bool bBreast = c >= kOpeningBreastWidth;
        const int64_t h = (a < kWideHearth && !bBreast ? kWideHearth : a) / 2;
        if (!bBreast || a >= kWideHearth)
            DrawHearth(*pList, t, ClampedRect(-h, 0, h, kInWallDepth));
        if (bBreast) {
            DrawBreast(*pList, t, ClampedRect(-c / 2, -kInWallDepth, c / 2, 0),
                       ClampedRect(-c / 2 + w, -kInWallDepth + w, c / 2 - w, 0), GeomArith::Clamp(w));
        }
    }
    pList->m_AddSizeHandles(*this, t, 0, 6);
}

CRoomItem::AttributeList CRoomItemFireplace::m_ReadEPCAttributes(const AttributeList& node)
{
    AttributeList result = CRoomItem::m_ReadEPCAttributes(node);
    for (const auto& attribute : node) {
        if (attribute.first == CString(L"epctype"))
            m_nEPCType = Text::m_String2Int(attribute.second.imp);
    }
    return result;
}

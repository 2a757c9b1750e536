#include "model/ExtraWall.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"
#include "items/RoomItem.h"
#include "model/PlanIds.h"
#include "model/Room.h"
#include "model/WallExtender.h"
#include "model/WallItemCreator.h"

namespace {

// Extra walls are drawn as a near-black band.
constexpr int kExtraWallColour = 0x010101;

} // namespace

CExtraWall::CExtraWall(CRoom* pRoom, std::unique_ptr<Quorin::IWallExtender> pExtender,
                       std::unique_ptr<Quorin::WallItemCreator> pItemCreator)
    : CWall(pRoom, std::move(pExtender), std::move(pItemCreator))
{
}

CExtraWall::~CExtraWall()
{
    if (m_pAnchorItem != nullptr) {
        if (m_pAnchorItem->m_GetAttachIndex() == m_nId)
            m_pAnchorItem->m_SetAttachIndex(-1);
        CRoom* pItemRoom = m_pAnchorItem->m_GetRoom();
        if (pItemRoom != nullptr)
            pItemRoom->m_RemoveWallItems(this);
    }
    m_pAnchorItem = nullptr;
    m_pDisplayList.reset();
}

void CExtraWall::m_UpdateDirectionFromEnd()
{
    m_vDirection = m_ptEnd - m_ptStart;
}

void CExtraWall::m_DropDisplayList()
{
    m_pDisplayList.reset();
}

bool CExtraWall::m_BuildDisplayList(CZORData* /*pData*/, CZORMapping* /*pMapping*/)
{
    if (m_pDisplayList)
        return false;
    auto pList = std::make_unique<CMetaDraw>();
    // A solid pen of width 3 (a display list keeps only widths 0 and 1),
    // then a solid fill.
    pList->m_SetPen(3, kExtraWallColour, 0);
    pList->m_SetFill(1, kExtraWallColour, 1);
    CMPolygon polygon;
    m_GetOutline(polygon);
    pList->m_AddPolygon(CDrawTransform(), polygon);
    pList->m_AddGhostPen();
    m_pDisplayList = std::move(pList);
    return true;
}

void CExtraWall::m_GetOutline(CMPolygon& polygon) const
{
    const CMVector n = m_GetThicknessNormal();
    polygon.m_AddPoint(m_ptStart);
    polygon.m_AddPoint(m_ptEnd);
    polygon.m_AddPoint(m_ptEnd + n);
    polygon.m_AddPoint(m_ptStart + n);
}

bool CExtraWall::m_HitTest(const CZORMapping* /*pMapping*/, const CMPoint& pt, int /*nPart*/) const
{
    return m_HitTestOffset(pt) != -1;
}

bool CExtraWall::m_Load(CArchive& ar, CRoom* pRoom, int nVersion)
{
    if (nVersion >= 4004) {
        CString strTag;
        ar >> strTag;
    }
    int nId = 0;
    ar >> nId;
    m_nStoredId = nId;
    // An id of 0 or less could never be saved again: take a fresh one from
    // the counter of loaded walls (the room repoints the anchor item).
    m_nId = PlanIds::m_WallIdForLoaded(nId);
    if (nVersion <= 3100) {
        int x = 0;
        ar >> x;
        m_bHidden = x == 0 ? 1 : 0;
        for (int i = 0; i < 6; ++i)
            ar >> x;
    } else {
        ar >> m_bHidden;
    }
    const bool bResult = m_LoadBase(ar, pRoom, nVersion);
    m_ptEnd = m_ptStart + m_vDirection;
    return bResult;
}

bool CExtraWall::m_Save(CArchive& ar)
{
    ar << CString(L"<XW>");
    if (m_nId <= 0)
        return false;
    ar << m_nId << m_bHidden;
    if (!m_SaveBase(ar))
        return false;
    ar << (m_pAnchorItem != nullptr ? m_pAnchorItem->m_GetID() : -1);
    return true;
}

void CExtraWall::m_Reverse()
{
    CWall::m_Reverse();
    // The stored end follows, so that end = start + direction still holds.
    m_ptEnd = m_ptStart + m_vDirection;
}

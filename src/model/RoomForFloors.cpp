// CRoom, part: the room operations that floors and the plan root rely on.

#include "model/Room.h"

#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/ZORData.h"

namespace {

// Grows the rectangle by the other one unless that makes it more than four
// times as wide or as high as it was: a stray item far away does not blow
// up the room's extent.
void GrowWithinLimit(CMRect& rc, const CMRect& rcAdd)
{
    if (rcAdd.m_IsRectNull())
        return;
    CMRect grown = rc;
    grown.m_UnionRect(rcAdd);
    // Held in 64 bits so that four times a large side cannot overflow.
    const int64_t nWidth = rc.m_Width();
    const int64_t nHeight = rc.m_Height();
    // The limit is measured against the rectangle as it stands at this call, earlier growth
    // included. From a width of 1000, a union 4000 wide is taken and one of 4001 is dropped whole.
    if (grown.m_Width() > 4 * nWidth || grown.m_Height() > 4 * nHeight)
        return;
    rc = grown;
}

} // namespace

// The room owns the new area; the returned pointer is for use, not for deletion.
CNamedArea* CRoom::m_AddNamedArea(Factory* pFactory, int nKind, const CString& strTitle)
{
    m_NamedAreas.push_back(std::make_unique<CNamedArea>(this, pFactory));
    CNamedArea* pArea = m_NamedAreas.back().get();
    pArea->m_CreateDescriptionItems(pFactory);
    // Just the first area becomes current; later ones leave the choice alone.
    if (m_NamedAreas.size() == 1)
        m_pCurrentNamedArea = pArea;
    pArea->m_SetKind(nKind);
    if (!strTitle.IsEmpty())
        pArea->m_SetTitleText(strTitle);
    return pArea;
}

void CRoom::m_Recalculate(CZORData* pData, CZORMapping* pMapping)
{
    m_RunRecalculation(pData, pMapping, false);
}

bool CRoom::m_RecalculateIfChanged(CZORData* pData, CZORMapping* pMapping)
{
    return m_RunRecalculation(pData, pMapping, true);
}

void CRoom::m_UpdateNamedAreas(CZORMapping* pMapping, bool bCheck)
{
    if (pMapping == nullptr)
        return;
    for (const auto& pArea : m_NamedAreas)
        pArea->m_UpdateMeasures(pMapping, bCheck);
}

void CRoom::m_RebuildWallIndexList(CZORMapping* pMapping)
{
    m_RebuildWallIndexListAndLabels(pMapping);
}

void CRoom::m_ApplyThicknessDefaults(int nInternal, int nExternal)
{
    for (const auto& pWall : m_Walls)
        if (CNormalWall* pNormal = pWall->m_GetNormalWall())
            pNormal->m_ApplyThicknessDefaults(nInternal, nExternal);
}

// Builds four walls from a start and one side, turning the side a quarter for each further corner.
// Both null checks come before the old walls are removed, so a call that fails there changes
// nothing.
void CRoom::m_MakeSquare(CZORData* pData, CZORMapping* pMapping, const CMPoint& ptStart, const CMVector& vSide)
{
    if (!pData)
        return;
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    if (!pFactory)
        return;
    m_RemoveAllWalls(pData, pMapping);
    for (int i = 0; i < 4; ++i) {
        if (m_AppendWall(pFactory.get()) == nullptr) {
            // A partly built chain is not kept: the room ends up without walls.
            m_RemoveAllWalls(pData, pMapping);
            return;
        }
    }
    CMVector v = vSide;
    // A short side along an axis is lengthened, so (300, 0) becomes (500, 0), while an oblique
    // side keeps its length.
    if (v.m_IsAxisAligned() && v.m_GetLength() <= 499)
        v.m_SetLength(500);
    m_pCurrentWall = m_Walls.front().get();
    m_LinkWalls();
    m_Walls[0]->m_SetStart(ptStart);
    m_Walls[1]->m_SetStart(ptStart + v);
    v.m_Rotate90();
    m_Walls[2]->m_SetStart(m_Walls[1]->m_GetStart() + v);
    v.m_Rotate90();
    m_Walls[3]->m_SetStart(m_Walls[2]->m_GetStart() + v);
    m_Recalculate(pData, pMapping);
}

CMRect CRoom::m_GetWallBounds() const
{
    CMRect rc = m_GetCornerRect();
    // A curved wall can bulge past its corners, so its band is added to the corner rectangle.
    for (const auto& pWall : m_Walls)
        if (pWall->m_IsCurved())
            rc.m_UnionRect(pWall->m_GetBandRect(-1));
    return rc;
}

void CRoom::m_ComputeExtent(CZORMapping* pMapping, int nMargin)
{
    CMRect rc = m_GetBounds();
    // A margin of 200 is used as it is and others are doubled: 100 grows each side by 200, 300 by
    // 600.
    const int nGrow = nMargin == 200 ? nMargin : 2 * nMargin;
    rc.m_InflateRect(nGrow, nGrow);
    CZORData* pData = m_GetData();
    for (const auto& pItem : m_Items) {
        // The drawing is built first, so that the part rectangle read next belongs to it.
        pItem->m_BuildMetaDraw(pData, pMapping);
        GrowWithinLimit(rc, pItem->m_GetPartRect(-1));
    }
    for (const auto& pArea : m_NamedAreas) {
        if (CRoomItem* pTitle = pArea->m_GetTitleAsItem()) {
            pTitle->m_BuildMetaDraw(pData, pMapping);
            GrowWithinLimit(rc, pTitle->m_GetPartRect(-1));
        }
    }
    m_rcExtent = rc;
    if (m_pFloor != nullptr)
        m_pFloor->m_NoteRoomExtentCached();
}

CMRect CRoom::m_GetExtent(CZORMapping* pMapping, int nMargin)
{
    // The margin counts just when nothing is cached; otherwise the stored extent is returned
    // whatever nMargin says. m_ComputeBounds empties the cache.
    if (m_rcExtent.m_IsRectNull())
        m_ComputeExtent(pMapping, nMargin);
    return m_rcExtent;
}

void CRoom::m_InvalidateItemDrawings(bool bAll)
{
    for (const auto& pItem : m_Items)
        if (bAll || !pItem->m_HasSymbolName())
            pItem->m_InvalidateDrawing();
}

void CRoom::m_UpdateItems(bool bAll)
{
    m_InvalidateItemDrawings(bAll);
    // The titles are redrawn whatever bAll says.
    for (const auto& pArea : m_NamedAreas)
        pArea->m_InvalidateTitle();
}

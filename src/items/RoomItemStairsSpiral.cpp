/*
 * Turns quarter-turn indices into angles and stores the two start angles of a spiral stair behind
 * the common item record. Nothing in the archive marks the angles, so saving and loading must keep
 * one order: the item record, own floor, other floor.
 */
#include "items/RoomItemStairsSpiral.h"

#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "model/ZORData.h"

#include <cmath>

double StairsSpiralAngle(int nIndex)
{
    switch (nIndex) {
    case 1:
        return kGeomHalfPi;
    case 2:
        return kGeomPi;
    case 3:
        return kGeomThreeHalfPi;
    default:
        return 0.0;
    }
}

CRoomItemStairsSpiral::CRoomItemStairsSpiral(CWall* pWall, CRoom* pRoom, int32_t nSubType,
                                             Quorin::IRoomItemExtender* pEditor,
                                             Quorin::ItemMetaDraw* pItemMetaDraw,
                                             Quorin::IItemDescription* pDescription)
    : CRoomItemStairs(pWall, pRoom, nSubType, pEditor, pItemMetaDraw, pDescription)
{
}

CRoomItemStairsSpiral::~CRoomItemStairsSpiral() = default;

bool CRoomItemStairsSpiral::m_Save(CArchive& ar)
{
    // Goes to CRoomItem directly, past CRoomItemStairs, as m_Load does; the two must change
    // together or the reader loses its place.
    if (!CRoomItem::m_Save(ar)) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"SpiralStairs"), -1);
        return false;
    }
    ar << m_dOwnFloorAngle;
    ar << m_dOtherFloorAngle;
    return true;
}

bool CRoomItemStairsSpiral::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header,
                                   const InitialLoader* pBody, int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    // Read only once the item record succeeded; otherwise both angles keep their former values.
    ar >> m_dOwnFloorAngle;
    ar >> m_dOtherFloorAngle;
    return true;
}

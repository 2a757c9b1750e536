// The compass's picture in its display list.

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemCompass.h"
#include "model/Floor.h"
#include "model/ZORData.h"

namespace {

// How far an unplaced compass stands beside the main floor's rooms: the
// rooms' bounds grown by this much in all, half on each side.
constexpr int kBesideWidth = 2000;

constexpr int kBesideHeight = 1000;
constexpr int kHandleId = 1;

} // namespace

void CRoomItemCompass::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    CMVector vOffset(0, 0);
    double dAngle = 0.0;
    if (m_pData != nullptr) {
        dAngle = m_pData->m_GetCompassDirection();
        const CFloor* pMain = m_pData->m_GetMainFloor();
        if (m_GetPos() == CMPoint(0, 0) && pMain != nullptr) {
            CMRect rc = pMain->m_GetBounds();
            rc.m_InflateRect(kBesideWidth, kBesideHeight);
            const CMPoint ptCorner = rc.m_TopRight();
            vOffset = CMVector(ptCorner.x, ptCorner.y);
        }
    }
    CDrawTransform transform;
    m_GetDrawTransform(transform);
    transform.m_Compose(vOffset, false, false, dAngle, 0.0);

    Quorin::BuildItemSymbol(*this, *pList, CString(L"compass"), transform);
    m_BeginMetaDraw(pList);
    pList->m_AddHandle(transform, CMPoint(m_GetWidth(), m_GetWidth()), kHandleId);
}

#include "items/RoomItemCompass.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "items/ItemIds.h"
#include "items/ItemSize.h"
#include "items/RoomItemExtender.h"
#include "model/Floor.h"
#include "model/ZORData.h"

namespace {

constexpr int32_t kDefaultWidth = 500;
// How far an unplaced compass stands beside the main floor's rooms: the
// rooms' bounds grown by this much in all, half on each side.
constexpr int kBesideWidth = 2000;
constexpr int kBesideHeight = 1000;
constexpr int kHandleId = 1;

} // namespace

CRoomItemCompass::CRoomItemCompass(CZORData* pData, Quorin::IRoomItemExtender* pEditor,
                                   Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(nullptr, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , m_pData(pData)
{
    m_SetPos(CMPoint(0, 0));
    m_SetWidth(kDefaultWidth);
}

CRoomItemCompass::~CRoomItemCompass() = default;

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

bool CRoomItemCompass::m_Save(CArchive& ar)
{
    if (m_nID <= 0) {
        if (m_pData != nullptr)
            m_pData->m_AddErrorPath(CString(L"CompassID"), -1);
        return false;
    }
    ar << m_nID;
    ar << m_nWidth;
    m_ptPos.m_Save(ar);
    return true;
}

bool CRoomItemCompass::m_LoadCompass(CArchive& ar)
{
    if (m_nID <= 0)
        return false;
    int32_t nStoredId = 0;
    ar >> nStoredId;
    m_nID = ItemIds::m_IdForLoaded(nStoredId);
    ar >> m_nWidth;
    m_ptPos.m_Load(ar);
    return true;
}

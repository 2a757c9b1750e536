#include "items/RoomItemBathroom.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "items/ItemKinds.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// A side below this is not drawn at its own size.
constexpr int32_t kSmallestDrawnSide = 500;
constexpr int32_t kShowerDrawnSide = 1100;

} // namespace

// ---- bath ----

CRoomItemBath::CRoomItemBath(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                             Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

bool CRoomItemBath::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                           int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    m_vBathVector.m_Load(ar);
    return true;
}

bool CRoomItemBath::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar)) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"Bath"), -1);
        return false;
    }
    m_vBathVector.m_Save(ar);
    return true;
}

int32_t CRoomItemBath::m_GetItemKind() const
{
    return ItemKind::kBath;
}

// ---- basin ----

CRoomItemBasin::CRoomItemBasin(CWall* pWall, CRoom* pRoom, bool bSubType, Quorin::IRoomItemExtender* pEditor,
                               Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, bSubType ? 1 : 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

int32_t CRoomItemBasin::m_GetItemKind() const
{
    return ItemKind::kBasin;
}

// ---- toilet ----

CRoomItemToilet::CRoomItemToilet(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                 Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

void CRoomItemToilet::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);

    const int w = m_GetDrawWidth();
    const int d = m_GetDrawDepth();
    const CMRect outline(-w / 2, 0, w / 2, d);
    const CMRect cistern(outline.left, outline.top, outline.right, outline.top + 186);
    const CMRect bowl(outline.left + 62, outline.top + 62, outline.right - 62, outline.bottom);

    // The half-width of the bowl's ellipse where it meets the cistern's
    // front edge: the white mask between those points hides the back of the
    // bowl and the stretch of the cistern's edge over it.
    const CMPoint centre = bowl.m_CenterPoint();
    const int h = bowl.m_Height() / 2;
    const int o = centre.y - cistern.bottom;
    const int u0 = static_cast<int>(std::sqrt(static_cast<double>(h * h - o * o)));
    const int u = bowl.m_Width() * u0 / bowl.m_Height();
    const CMRect mask(centre.x - u, bowl.top, centre.x + u, cistern.bottom);

    pList->m_SetPen(0, kBlack, 0);
    pList->m_SetFill(1, kWhite, 1);
    pList->m_AddRect(transform, cistern);
    pList->m_AddEllipse(transform, bowl);
    pList->m_SetPen(0, kWhite, 0);
    pList->m_SetFill(1, kWhite, 1);
    pList->m_AddRect(transform, mask);
    pList->m_AddHandle(transform, CMPoint(0, -400), 6);
}

int32_t CRoomItemToilet::m_GetItemKind() const
{
    return ItemKind::kToilet;
}

// ---- shower ----

CRoomItemShower::CRoomItemShower(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                 Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

int32_t CRoomItemShower::m_GetDrawWidth() const
{
    return m_nWidth < kSmallestDrawnSide ? kShowerDrawnSide : m_nWidth;
}

int32_t CRoomItemShower::m_GetDrawDepth() const
{
    return m_nDepth < kSmallestDrawnSide ? kShowerDrawnSide : m_nDepth;
}

int32_t CRoomItemShower::m_GetItemKind() const
{
    return ItemKind::kShower;
}

// ---- sink ----

CRoomItemSink::CRoomItemSink(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                             Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

int32_t CRoomItemSink::m_GetDrawWidth() const
{
    return std::max(std::max(m_nWidth, kSmallestDrawnSide), m_GetDrawDepth());
}

int32_t CRoomItemSink::m_GetDrawDepth() const
{
    return std::max(m_nDepth, kSmallestDrawnSide);
}

int32_t CRoomItemSink::m_GetItemKind() const
{
    return ItemKind::kSink;
}

// Cupboards: the outline, the three walls a normal cupboard puts up and
// keeps laid along it, the door in its front wall, and the record.

#include "items/RoomItemCupboard.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "items/ItemKinds.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <memory>
#include <vector>

namespace {

// The outline is read from this version of the plan archive on.
constexpr int32_t kVersionOutline = 3008;
// Half the width of a cupboard smaller than the size that has walls.
constexpr int32_t kSmallHalfWidth = 250;

int32_t InternalThickness(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    return pData != nullptr ? pData->m_GetInternalWallThickness() : 100;
}

// A wall of the cupboard laid from one point to another.
void LayWall(CExtraWall& wall, const CMPoint& ptStart, const CMPoint& ptEnd)
{
    wall.m_SetStart(ptStart);
    wall.m_SetEnd(ptEnd);
    wall.m_UpdateDirectionFromEnd();
    wall.m_DropDisplayList();
    wall.m_NoteMoved();
}

} // namespace

CRoomItemCupboard::CRoomItemCupboard(CWall* pWall)
{
    m_SetWall(pWall);
}

CRoomItemCupboard::~CRoomItemCupboard() = default;

void CRoomItemCupboard::m_CalcOutline()
{
    const int32_t W = m_nWidth;
    const int32_t D = m_nDepth;
    const int32_t P = m_nWallPos;
    const int32_t h = (W >= kMinSize || D >= kMinSize) ? W / 2 : kSmallHalfWidth;
    if (m_nSwingSide != 0) {
        m_Outline[0] = CMVector(P - h, 0);
        m_Outline[1] = CMVector(P - h, -D);
        m_Outline[2] = CMVector(P + h, -D);
        m_Outline[3] = CMVector(P + h, 0);
    } else {
        // Inside the room the front wall's thickness is part of the depth.
        const int32_t T = InternalThickness(*this);
        m_Outline[0] = CMVector(P + h, 0);
        m_Outline[1] = CMVector(P + h, D - T);
        m_Outline[2] = CMVector(P - h, D - T);
        m_Outline[3] = CMVector(P - h, 0);
    }
}

CMPoint CRoomItemCupboard::m_ToPlan(const CMVector& v) const
{
    if (m_pWall == nullptr)
        return CMPoint(v.x, v.y);
    // In the wall's own frame, which a mirror of the wall maps exactly:
    // walls laid anew after a flip are the mirror image of those before, to
    // the millimetre, and so keep the length an item on them was mirrored
    // in.
    return m_pWall->m_GetFramePoint(v);
}

int32_t CRoomItemCupboard::m_GetFrameThickness() const
{
    return GetDoorAllowance(m_nDoorKind);
}

CWall* CRoomItemCupboard::m_GetFrontWall() const
{
    if (m_pRoom == nullptr)
        return nullptr;
    const std::vector<CExtraWall*> walls = m_pRoom->m_GetExtraWallsAt(this);
    return walls.size() >= 2 ? walls[1] : nullptr;
}

int32_t CRoomItemCupboard::m_GetDoorWidth(CWall* pWall, int32_t nLength, int32_t nDoorKind) const
{
    const int32_t nAllowance = Factory::m_GetDoorAllowance(nDoorKind);
    const int32_t nThickness = InternalThickness(*this);
    // The kind answers through a door made for the question; without one
    // the width is the span less the allowance on both sides.
    CZORData* pData = m_GetData();
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<CRoomItem> pDoor =
        pFactory != nullptr && pWall != nullptr
            ? pFactory->m_CreateDoorOfKind(pWall->m_GetItemCreator(), pWall, nDoorKind)
            : nullptr;
    if (!pDoor)
        return CRoomItem::m_GetInnerWidth(nLength, nThickness, nAllowance);
    return pDoor->m_GetInnerWidth(nLength, nThickness, nAllowance);
}

void CRoomItemCupboard::m_PlaceDoor(CRoom* pRoom, CWall* pFrontWall)
{
    if (pRoom == nullptr || pFrontWall == nullptr)
        return;
    const int32_t nLength = pFrontWall->m_GetLength();
    const int32_t w = m_GetDoorWidth(pFrontWall, nLength, m_nDoorKind);
    if (w < 1)
        return;
    CRoomItem* pDoor = pRoom->m_CreateItem(ItemKind::kDoor, m_nDoorKind, CString(), pFrontWall,
                                           pFrontWall->m_GetPointAt(nLength / 2));
    if (pDoor != nullptr)
        pDoor->m_PlaceAt(nLength / 2, w);
}

void CRoomItemCupboard::m_ResizeDoor()
{
    CWall* pFront = m_GetFrontWall();
    if (pFront == nullptr)
        return;
    const int32_t w = m_GetDoorWidth(pFront, pFront->m_GetLength(), m_nDoorKind);
    for (CRoomItem* pItem : m_pRoom->m_GetItemsOnWall(pFront))
        pItem->m_CentreOnWall(w);
}

bool CRoomItemCupboard::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar)) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"BaseCupboard"), -1);
        return false;
    }
    for (const CMVector& v : m_Outline)
        ar << v.x << v.y;
    return true;
}

bool CRoomItemCupboard::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                               int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    if (nVersion > kVersionOutline) {
        for (CMVector& v : m_Outline) {
            int32_t x = 0;
            int32_t y = 0;
            ar >> x >> y;
            v = CMVector(x, y);
        }
    }
    return true;
}

// ---- normal cupboard ----

CRoomItemCupboardNormal::CRoomItemCupboardNormal(CWall* pWall, CRoom* pRoom, int32_t nSubType,
                                                 Quorin::IRoomItemExtender* pEditor,
                                                 Quorin::ItemMetaDraw* pItemMetaDraw,
                                                 Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , CRoomItemCupboard(pWall)
{
}

bool CRoomItemCupboardNormal::m_CreateItemWalls(Factory* pFactory, CRoomItem* /*pItem*/)
{
    m_nItemWallIndex = -1;
    if (m_nWidth < kMinSize)
        m_nWidth = kMinSize;
    if (m_nDepth < kMinSize)
        m_nDepth = kMinSize;
    m_CalcOutline();
    if (m_pRoom == nullptr)
        return false;

    // Side, front, side: the item answers for the walls by the first one's id.
    for (int i = 0; i < 3; ++i) {
        CExtraWall* pWall = m_pRoom->m_AddExtraWall(pFactory);
        if (pWall == nullptr)
            continue;
        pWall->m_SetAnchor(this);
        if (m_nItemWallIndex == -1)
            m_nItemWallIndex = pWall->m_GetId();
    }
    m_UpdateItemWalls(this);
    if (m_nItemWallIndex != -1)
        m_PlaceDoor(m_pRoom, m_GetFrontWall());
    return m_nItemWallIndex != -1;
}

bool CRoomItemCupboardNormal::m_UpdateItemWalls(CRoomItem* /*pItem*/)
{
    if (m_nWidth < kMinSize && m_nDepth < kMinSize)
        return false;
    if (m_pRoom == nullptr)
        return false;
    const std::vector<CExtraWall*> walls = m_pRoom->m_GetExtraWallsAt(this);
    if (walls.size() < 3)
        return false;

    m_CalcOutline();
    // The front runs between the sides, which stand outside the outline.
    const CMVector vSide(InternalThickness(*this), 0);
    LayWall(*walls[0], m_ToPlan(m_Outline[0]), m_ToPlan(m_Outline[1]));
    LayWall(*walls[1], m_ToPlan(m_Outline[1] + vSide), m_ToPlan(m_Outline[2] - vSide));
    LayWall(*walls[2], m_ToPlan(m_Outline[2]), m_ToPlan(m_Outline[3]));

    if (m_nDoorPending == 1) {
        m_ResizeDoor();
        m_nDoorPending = -1;
    }
    m_InvalidateDrawing();
    return true;
}

// ---- cupboard room ----

CRoomItemCupboardRoom::CRoomItemCupboardRoom(CWall* pWall, CRoom* pRoom, int32_t nSubType,
                                             Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                                             Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , CRoomItemCupboard(pWall)
{
}

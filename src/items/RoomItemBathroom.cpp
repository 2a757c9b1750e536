/*
 * Builds five bathroom fittings on top of CRoomItem, attaches each to its wall and answers for its
 * kind. The constructors hand the room, sub-type and strategy objects to the base and set the wall
 * afterwards. Only the bath adds data of its own to the record, so its load and save let the base
 * go first and then handle one vector. Shower and sink work out their drawn sides from the stored
 * width and depth, which stay unchanged.
 */
#include "items/RoomItemBathroom.h"

#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "items/ItemKinds.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>

namespace {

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
    // The vector lies directly behind the base record, so it can be read only after the base has
    // taken its part, in the order m_Save writes.
    m_vBathVector.m_Load(ar);
    return true;
}

bool CRoomItemBath::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar)) {
        // Without plan data the failure shows in the return value alone. Either way the vector is
        // not written after a failed base record.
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
    // The limit itself is large enough: 499 gives 1100, 500 stays 500. Each side is tested alone,
    // so 400 by 900 is drawn 1100 by 900.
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
    // Uses the drawn depth, not the stored one, so the sink is at least as wide as deep: 400 by
    // 700 is drawn 700 by 700, and 400 by 300 is drawn 500 by 500.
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

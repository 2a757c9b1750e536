// The interface, part: the second release of a double click on a room item
// or a wall.

#include "app/ZORInterface.h"

#include "app/PlanMenuBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <utility>

namespace {

// A release this soon after the remembered press ends a double click.
constexpr uint64_t kDoubleClickTime = 500;

CZORInterface::DoubleClickHooks& Hooks()
{
    static CZORInterface::DoubleClickHooks hooks;
    return hooks;
}

// The remembered objects may have gone since the press (an undo, a delete
// by key): they count only while the plan still holds them.
CWall* LiveWall(CZORData* pData, const CZORInterface::LastPress& press)
{
    if (pData == nullptr || press.pWall == nullptr)
        return nullptr;
    for (int i = 0; i < pData->m_GetFloorCount(); ++i) {
        CRoom* pRoom = pData->m_GetFloor(i)->m_GetRoomById(press.nRoomId);
        if (pRoom != nullptr && pRoom->m_GetWallById(press.nWallId) == press.pWall)
            return press.pWall;
    }
    return nullptr;
}

CRoomItem* LiveItem(CZORData* pData, const CRoomItem* pItem)
{
    if (pData == nullptr || pItem == nullptr)
        return nullptr;
    for (int i = 0; i < pData->m_GetFloorCount(); ++i) {
        RoomList& rooms = pData->m_GetFloor(i)->m_GetRooms();
        for (int r = 0; r < rooms.m_GetCount(); ++r)
            for (const auto& pOwned : rooms.m_GetAt(r)->m_GetItems())
                if (pOwned.get() == pItem)
                    return pOwned.get();
    }
    return nullptr;
}

} // namespace

void CZORInterface::m_SetDoubleClickHooks(DoubleClickHooks hooks)
{
    Hooks() = std::move(hooks);
}

void CZORInterface::m_RecordWallPress(CWall* pWall)
{
    m_RecordPress(2);
    m_LastPress.pWall = pWall;
    if (pWall != nullptr) {
        m_LastPress.nRoomId = pWall->m_GetRoom() != nullptr ? pWall->m_GetRoom()->m_GetId() : -1;
        m_LastPress.nWallId = pWall->m_GetId();
    }
}

bool CZORInterface::m_IsWallMenuOpen() const
{
    const CPlanMenuBase* pMenu = m_IsMenuOpen() ? m_GetPlanMenu() : nullptr;
    return pMenu != nullptr && pMenu->m_IsWallMenu();
}

bool CZORInterface::m_OnDoubleClick(const CPoint& pt, uint64_t nTime)
{
    const LastPress press = m_LastPress;
    const bool bInTime = press.nTime != 0 && nTime - press.nTime < kDoubleClickTime;
    if (bInTime && m_pData) {
        CRoomItem* pItem = LiveItem(m_pData.get(), press.pItem);
        if (pItem != nullptr && pItem->m_GetWall() != nullptr && Hooks().fnItem) {
            Hooks().fnItem(this, pItem);
            m_RedrawAll();
            return true;
        }
        CWall* pWall = LiveWall(m_pData.get(), press);
        const CMPoint p = m_pMapping->m_ScreenToWorld(pt);
        if (pWall != nullptr && pWall->m_IsOutsideAt(pWall->m_GetProjectedOffset(p)) != 0) {
            if (Hooks().fnClearWallEditor)
                Hooks().fnClearWallEditor(pWall);
            // A split is a change like any other: one step, and the plan
            // is modified (closing asks before it is lost).
            if (pWall->m_SplitAt(m_pMapping.get(), m_pData.get(), p, m_IsExtensionView()) != nullptr)
                m_SetChanged(CString(L"Split wall"));
            m_RedrawOverlays();
            if (m_pTracker)
                m_EndTracker();
            m_ClosePlanMenu();
            m_UpdateToolbars();
            m_RedrawAll();
            return true;
        }
    }
    m_LastPress = LastPress();
    return false;
}

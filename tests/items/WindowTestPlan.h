#pragma once

// A plan for the window tests: a room of 4000 x 3000 whose first wall runs
// along +x from (0, 0) with the room on its +y side, walled by the editing
// build's item creators, and a factory that makes the extra walls a bay
// puts up. Windows are made as the wall item creators make them.

#include "editing/EditorItemKinds.h"
#include "editing/WallEditor.h"
#include "editing/EditorWallItemCreator.h"
#include "items/RoomItemWindow.h"
#include "model/ExtraWall.h"
#include "model/TestPlan.h"

#include <memory>

namespace windowtest {

class WindowFactory : public testplan::TestFactory {
public:
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override
    {
        return new CNormalWall(pRoom, std::make_unique<Quorin::WallNormalEditor>(),
                               std::make_unique<Quorin::EditorNormalWallItemCreator>());
    }
    CExtraWall* m_CreateExtraWall(CRoom* pRoom) override
    {
        return new CExtraWall(pRoom, std::make_unique<Quorin::WallExtraEditor>(),
                              std::make_unique<Quorin::EditorExtraWallItemCreator>());
    }
};

class WindowPlan : public testplan::TestPlan {
public:
    WindowPlan()
    {
        m_pFloor = m_AddFloor();
        m_pRoom = testplan::AddRoomWithCorners(
            m_pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)},
            [] { return std::make_unique<Quorin::EditorNormalWallItemCreator>(); });
        m_pRoom->m_SetCurrentWall(m_pRoom->m_GetWall(0));
        m_pRoom->m_Recalculate(this, &m_Mapping);
    }
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<WindowFactory>(); }

    // A window of the class on the chain wall, placed, put into the room and
    // laid out in its wall, as placing it does.
    template<typename Window = CRoomItemWindow>
    Window* m_AddWindow(ItemClass cls, int nWall, int32_t nPos, int32_t nWidth, int32_t nDepth = -1)
    {
        CWall* pWall = m_pRoom->m_GetWall(nWall);
        std::unique_ptr<CRoomItem> pItem = pWall->m_GetItemCreator()->m_CreateItemOfClass(cls, pWall, {});
        pItem->m_SetWallPos(nPos);
        pItem->m_SetWidth(nWidth);
        pItem->m_SetDepth(nDepth);
        CRoomItem* pPlaced = m_pRoom->m_AppendItem(std::move(pItem));
        pPlaced->m_LayOutInWall();
        return dynamic_cast<Window*>(pPlaced);
    }

    CFloor* m_pFloor = nullptr;
    CRoom* m_pRoom = nullptr;
};

} // namespace windowtest

#pragma once

// Stairs in a test plan: rooms whose chain walls make items with the
// editing build's creators, and stairs made by their kind number through
// the plan's factory, as a loaded plan makes them.

#include "editing/WallItemCreator.h"
#include "items/RoomItemStairs.h"
#include "model/TestPlan.h"

#include <memory>
#include <vector>

namespace stairstest {

inline CRoom* AddRoom(CFloor* pFloor, const CMPoint& ptFrom, const CMPoint& ptTo)
{
    return testplan::AddRoomWithCorners(
        pFloor, {ptFrom, CMPoint(ptTo.x, ptFrom.y), ptTo, CMPoint(ptFrom.x, ptTo.y)},
        [] { return std::make_unique<Quorin::EditorNormalWallItemCreator>(); });
}

// Stairs of the kind made on the room's first wall and added to the room.
template <typename Stairs>
Stairs* AddStairs(CZORData& plan, CRoom* pRoom, int nKind, int nSubType)
{
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    std::unique_ptr<CRoomItem> pItem =
        pFactory->m_CreateRoomItemOrExternal(nKind, nSubType, CString(), pRoom, pRoom->m_GetWall(0), CMPoint());
    if (!pItem)
        return nullptr;
    return dynamic_cast<Stairs*>(pRoom->m_AppendItem(std::move(pItem)));
}

// The lines of a display-list dump that start with the prefix.
inline int CountItems(const CString& strDump, const wchar_t* pszPrefix)
{
    int nCount = 0;
    const std::wstring& s = strDump.imp;
    for (size_t at = s.find(pszPrefix); at != std::wstring::npos; at = s.find(pszPrefix, at + 1))
        ++nCount;
    return nCount;
}

} // namespace stairstest

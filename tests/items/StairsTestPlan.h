#pragma once

// Stairs in a test plan: rooms whose chain walls make items with the
// editing build's creators, and stairs made by their kind number through
// the plan's factory, as a loaded plan makes them.

#include "editing/EditorWallItemCreator.h"
#include "items/RoomItemStairs.h"
#include "items/RoomItemTestSupport.h"
#include "model/RoomItemHeaders.h"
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

// A ground floor with a 6 m square hall, and a first floor above it.
struct TwoFloorPlan {
    testplan::TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();
    CRoom* pHall = AddRoom(pGround, CMPoint(0, 0), CMPoint(6000, 6000));
};

// Saves the stairs and reads their record, as the room does, into new
// stairs of the kind added to the room; null when the record does not load.
// The common header read is handed back through pHeader when given.
template <typename Stairs>
Stairs* SaveAndLoad(CZORData& plan, CRoom* pRoom, int nKind, CRoomItem& stairs, LoadRoomItem* pHeader = nullptr)
{
    itemtest::MemArchive ar;
    if (!stairs.m_Save(ar.m_Store()))
        return nullptr;
    CArchive& in = ar.m_Load();
    LoadRoomItem header;
    header.PreLoadItem(in, CZORData::kCurrentFileVersion);
    InitialLoader body;
    body.m_Load(in, CZORData::kCurrentFileVersion);
    Stairs* pRead = AddStairs<Stairs>(plan, pRoom, nKind, header.m_nSubType);
    if (pRead == nullptr || !pRead->m_Load(in, pRoom, header, &body, CZORData::kCurrentFileVersion))
        return nullptr;
    if (pHeader != nullptr)
        *pHeader = header;
    return pRead;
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

#include "editing/FittingEditors.h"

#include "editing/ItemMetaDrawEditor.h"
#include "items/RoomItemBathroom.h"
#include "items/RoomItemKitchen.h"
#include "model/Room.h"
#include "survey/ItemDescription.h"

#include <algorithm>
#include <cstdint>

namespace Quorin {

void RoomItemWorktop2Editor::m_DragAlongWall(CRoomItem& item, int32_t nDistance)
{
    CRoomItemWorktop2* pWorktop = item.m_GetWorktop2();
    if (pWorktop == nullptr)
        return;
    if (!pWorktop->m_IsDragStarted()) {
        pWorktop->m_SetDragStartPos(pWorktop->m_GetWallPos());
        pWorktop->m_SetDragStarted(true);
    }
    const int64_t nPos = static_cast<int64_t>(pWorktop->m_GetDragStartPos()) + nDistance;
    pWorktop->m_SetWallPos(static_cast<int32_t>(std::clamp<int64_t>(nPos, INT32_MIN, INT32_MAX)));
    pWorktop->m_InvalidateDrawing();
}

void RoomItemWorktop2Editor::m_OnDeselected(CRoomItem& item)
{
    if (CRoomItemWorktop2* pWorktop = item.m_GetWorktop2())
        pWorktop->m_SetDragStarted(false);
}

namespace {

template <class Item, class Editor>
std::unique_ptr<CRoomItem> MakeWithSubType(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<Item>(pWall, pRoom, args.m_nSubType, new Editor(), new ItemMetaDrawEditor(),
                                  new ItemDescription());
}

} // namespace

std::unique_ptr<CRoomItem> MakeBath(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemBath, RoomItemBathEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeBasin(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<CRoomItemBasin>(pWall, pRoom, args.m_bFlag, new RoomItemBasinEditor(),
                                            new ItemMetaDrawEditor(), new ItemDescription());
}

std::unique_ptr<CRoomItem> MakeToilet(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemToilet, RoomItemToiletEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeShower(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemShower, RoomItemShowerEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeSink(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    // The choice of editor is made once, when the sink is made.
    if (args.m_strName == CString(L"sink_butler"))
        return MakeWithSubType<CRoomItemSink, RoomItemSinkButlerEditor>(pWall, pRoom, args);
    return MakeWithSubType<CRoomItemSink, RoomItemSinkEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeHob(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemHob, RoomItemHobEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeWorktop(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return std::make_unique<CRoomItemWorktop>(pWall, pRoom, new RoomItemWorktopEditor(), new ItemMetaDrawEditor(),
                                              new ItemDescriptionSimple());
}

std::unique_ptr<CRoomItem> MakeWorktop2(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    if (pRoom != nullptr)
        pRoom->m_AddWorktop();
    return std::make_unique<CRoomItemWorktop2>(pWall, pRoom, new RoomItemWorktop2Editor(), new ItemMetaDrawEditor(),
                                               new ItemDescriptionSimple());
}

} // namespace Quorin

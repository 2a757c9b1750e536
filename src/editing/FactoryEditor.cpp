#include "editing/FactoryEditor.h"

#include "documents/ZORDataEdit.h"
#include "editing/EditorItemKinds.h"
#include "editing/EditorWallItemCreator.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemHyperEditor.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "editing/WallEditor.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/Measures.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "survey/ItemDescriptionKinds.h"

#include <memory>
#include <utility>

namespace {

// A size label of a named area, with its editor.
std::unique_ptr<CRoomItemSize> MakeSizeLabel(CZORData* pData)
{
    return std::make_unique<CRoomItemSize>(pData, nullptr, 0, new Quorin::RoomItemSizeEditor(),
                                           new Quorin::ItemMetaDrawEditor(), new Quorin::RoomItemSizeDescription());
}

} // namespace

std::unique_ptr<CRoomItemTitleFloor> FactoryEditor::m_CreateTitleFloor(CFloor* pFloor)
{
    return Quorin::MakeEditorFloorTitle(pFloor);
}

std::unique_ptr<CRoomItemTitleRoom> FactoryEditor::m_CreateTitleRoom(CNamedArea* pArea)
{
    return std::make_unique<CRoomItemTitleRoom>(pArea, new Quorin::RoomItemTitleRoomEditor(), new Quorin::ItemMetaDrawEditor(),
                                                new Quorin::RoomItemTitleRoomDescription());
}

std::unique_ptr<CRoomItem> FactoryEditor::m_CreateCompass(CZORData* pData)
{
    return Quorin::MakeEditorCompass(pData);
}

std::unique_ptr<CRoomItemHyper> FactoryEditor::m_CreateHyperRoom(CRoom* pRoom, int nCode)
{
    return std::make_unique<CRoomItemHyperRoom>(pRoom != nullptr ? pRoom->m_GetData() : nullptr, pRoom, nCode,
                                                new Quorin::RoomItemHyperRoomEditor(), new Quorin::ItemMetaDrawEditor(),
                                                new Quorin::RoomItemHyperRoomDescription());
}

CRoomItemHyper* FactoryEditor::m_CreateHyperEntry(CZORData* pData, CRoom* pRoom, int32_t nSubType,
                                                  const CString& strText)
{
    return new RoomItemHyperGeneral(pData, pRoom, nSubType, strText, new Quorin::RoomItemHyperEditor(), nullptr,
                                    nullptr);
}

Quorin::Measures* FactoryEditor::m_CreateItemSize()
{
    return new Quorin::Measures(MakeSizeLabel(nullptr), MakeSizeLabel(nullptr));
}

CNormalWall* FactoryEditor::m_CreateNormalWall(CRoom* pRoom)
{
    return new CNormalWall(pRoom, std::make_unique<Quorin::WallNormalEditor>(),
                           std::make_unique<Quorin::EditorNormalWallItemCreator>());
}

CExtraWall* FactoryEditor::m_CreateExtraWall(CRoom* pRoom)
{
    return new CExtraWall(pRoom, std::make_unique<Quorin::WallExtraEditor>(),
                          std::make_unique<Quorin::EditorExtraWallItemCreator>());
}

std::unique_ptr<CRoom> FactoryEditor::m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList)
{
    return std::make_unique<CRoom>(pFloor, pList,
                                   std::make_unique<CRoomItemHyperRoomShape>(
                                       pFloor->m_GetData(), new Quorin::RoomItemHyperEditor(),
                                       new Quorin::ItemMetaDrawEditor(), new Quorin::ItemDescription()),
                                   pFloor->m_GetRoomCount());
}

std::unique_ptr<Quorin::RoomCalculator> FactoryEditor::m_CreateRoomCalculator()
{
    return std::make_unique<Quorin::RoomCalculatorEditor>();
}

std::unique_ptr<CRoomItem> FactoryEditor::m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                             CWall* pWall)
{
    return m_CreateFromKindTable(nKind, nSubType, strText, pWall, true);
}

void RegisterFactoryEditor()
{
    CZORData_Edit::m_SetFactoryMaker([] { return std::make_unique<FactoryEditor>(); });
}

/*
 * Builds the editable forms of titles, hyper items, size labels, walls and rooms. Most items
 * follow one path: NewItemParts supplies the parts for an editor type, a description is added, and
 * AssembleItem builds the item from them with its constructor arguments. Walls take an editor and
 * an item creator instead, and that creator later decides which item classes the wall can be
 * given. The class adds no fields of its own, so the operations here share no state through it.
 */
#include "editing/FactoryEditor.h"

#include "documents/ZORDataEdit.h"
#include "editing/ActionItemEditors.h"
#include "editing/EditorItemKinds.h"
#include "editing/EditorItemParts.h"
#include "editing/EditorWallItemCreator.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemHyperEditor.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "editing/WallEditor.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemSimple.h"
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

namespace Quorin {
namespace {

// A size label of a named area, with its editor.
std::unique_ptr<CRoomItemSize> MakeSizeLabel()
{
    EditorItemParts parts = NewItemParts<RoomItemSizeEditor>();
    // The description must be set before AssembleItem runs, since the item is built from the parts
    // as they stand at that call.
    parts.pDescription = std::make_unique<RoomItemSizeDescription>();
    return AssembleItem<CRoomItemSize>(parts, nullptr, nullptr, 0);
}

} // namespace
} // namespace Quorin

using Quorin::AssembleItem;
using Quorin::EditorItemParts;
using Quorin::NewItemParts;

std::unique_ptr<CRoomItemTitleFloor> FactoryEditor::m_CreateTitleFloor(CFloor* pFloor)
{
    return Quorin::MakeEditorFloorTitle(pFloor);
}

std::unique_ptr<CRoomItemTitleRoom> FactoryEditor::m_CreateTitleRoom(CNamedArea* pArea)
{
    EditorItemParts parts = NewItemParts<Quorin::RoomItemTitleRoomEditor>();
    parts.pDescription = std::make_unique<Quorin::RoomItemTitleRoomDescription>();
    return AssembleItem<CRoomItemTitleRoom>(parts, pArea);
}

std::unique_ptr<CRoomItem> FactoryEditor::m_CreateCompass(CZORData* pData)
{
    return Quorin::MakeEditorCompass(pData);
}

std::unique_ptr<CRoomItemHyper> FactoryEditor::m_CreateHyperRoom(CRoom* pRoom, int nCode)
{
    EditorItemParts parts = NewItemParts<Quorin::RoomItemHyperRoomEditor>();
    parts.pDescription = std::make_unique<Quorin::RoomItemHyperRoomDescription>();
    // The document comes from the room, so a null room gives an item with a null document as well.
    return AssembleItem<CRoomItemHyperRoom>(parts, pRoom != nullptr ? pRoom->m_GetData() : nullptr, pRoom, nCode);
}

CRoomItemHyper* FactoryEditor::m_CreateHyperEntry(CZORData* pData, CRoom* pRoom, int32_t nSubType,
                                                  const CString& strText)
{
    auto pEditor = std::make_unique<Quorin::RoomItemHyperEditor>();
    // The constructor takes the editor as a raw pointer, so the unique_ptr gives it up in this
    // call. The entry is returned raw too, and the caller must take it over.
    return new RoomItemHyperGeneral(pData, pRoom, nSubType, strText, pEditor.release(), nullptr, nullptr);
}

Quorin::Measures* FactoryEditor::m_CreateItemSize()
{
    // Two separate labels are needed because each is moved into the Measures. Holding both in
    // owners first means that a failure in making the second still frees the first.
    std::unique_ptr<CRoomItemSize> pFirst = Quorin::MakeSizeLabel();
    std::unique_ptr<CRoomItemSize> pSecond = Quorin::MakeSizeLabel();
    return new Quorin::Measures(std::move(pFirst), std::move(pSecond));
}

CNormalWall* FactoryEditor::m_CreateNormalWall(CRoom* pRoom)
{
    auto pEditor = std::make_unique<Quorin::WallNormalEditor>();
    // This creator answers true to m_MakesChainWallClasses, so rows flagged for chain walls only
    // can be made on a normal wall.
    auto pCreator = std::make_unique<Quorin::EditorNormalWallItemCreator>();
    return new CNormalWall(pRoom, std::move(pEditor), std::move(pCreator));
}

CExtraWall* FactoryEditor::m_CreateExtraWall(CRoom* pRoom)
{
    auto pEditor = std::make_unique<Quorin::WallExtraEditor>();
    // The extra wall's creator answers false to m_MakesChainWallClasses, so a flagged row yields
    // null. Passing the normal wall's creator here would lift that limit.
    auto pCreator = std::make_unique<Quorin::EditorExtraWallItemCreator>();
    return new CExtraWall(pRoom, std::move(pEditor), std::move(pCreator));
}

std::unique_ptr<CRoom> FactoryEditor::m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList)
{
    EditorItemParts parts = NewItemParts<Quorin::RoomItemHyperEditor>();
    parts.pDescription = std::make_unique<Quorin::ItemDescription>();
    // The shape is built before the room because the room takes ownership of it. pFloor is read
    // without a null check, here and for the room count, so callers must pass a floor. A floor
    // holding 3 rooms hands 3 to the new one.
    std::unique_ptr<CRoomItemHyperRoomShape> pShape =
        AssembleItem<CRoomItemHyperRoomShape>(parts, pFloor->m_GetData());
    // The new room's palette colour follows the rooms the floor holds.
    return std::make_unique<CRoom>(pFloor, pList, std::move(pShape), pFloor->m_GetRoomCount());
}

std::unique_ptr<Quorin::RoomCalculator> FactoryEditor::m_CreateRoomCalculator()
{
    return std::make_unique<Quorin::RoomCalculatorEditor>();
}

std::unique_ptr<CRoomItem> FactoryEditor::m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                             CWall* pWall)
{
    // A splitter needs the point at which it splits its wall: only
    // m_CreateItem makes one.
    if (nKind == kKindSplitter)
        return nullptr;
    return m_CreateFromKindTable(nKind, nSubType, strText, pWall, true);
}

std::unique_ptr<CRoomItem> FactoryEditor::m_CreateExternalRoom(CRoom* pRoom)
{
    EditorItemParts parts = NewItemParts<Quorin::RoomItemExternalRoomEditor>();
    // The marker has its own editor type but the plain ItemDescription, as the hyper room's shape
    // does.
    parts.pDescription = std::make_unique<Quorin::ItemDescription>();
    return AssembleItem<CRoomItemExternalRoom>(parts, pRoom);
}

void RegisterFactoryEditor()
{
    // A maker is stored, not a factory: each call returns a new FactoryEditor owned by whoever
    // asked. Register before an editable document needs its factory, as CZORData_Edit has not been
    // given this maker until then.
    CZORData_Edit::m_SetFactoryMaker([] { return std::make_unique<FactoryEditor>(); });
}

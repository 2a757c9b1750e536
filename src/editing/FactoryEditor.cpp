#include "editing/FactoryEditor.h"

#include "documents/ZORDataEdit.h"
#include "editing/EditorItemKinds.h"
#include "editing/WallEditor.h"
#include "editing/EditorWallItemCreator.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/Measures.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <memory>
#include <utility>

namespace {

// The stand-in of the item kinds that are not built yet: their common record
// is all that is read and written.
class ProvisionalItem : public CRoomItem {
public:
    ProvisionalItem(int32_t nKind, int32_t nSubType)
        : CRoomItem(nullptr, nSubType, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
        , m_nKind(nKind)
    {
    }
    int32_t m_GetItemKind() const override { return m_nKind; }

private:
    int32_t m_nKind;
};

// The kind and sub-type that the kind table turns into the class, so that
// the stand-in is saved as the kind it was made for.
std::pair<int32_t, int32_t> KindOfClass(ItemClass cls, const ItemMakeArgs& args)
{
    if (cls == ItemClass::Splitter)
        return {ItemKind::kSplitter, args.m_nSubType};
    for (int32_t nDoorKind = 0; nDoorKind < kDoorKindCount; ++nDoorKind) {
        ItemClass door = ItemClass::DoorSingle;
        if (GetDoorClass(nDoorKind, door) && door == cls)
            return {ItemKind::kDoor, nDoorKind};
    }
    for (int32_t nKind = 0; nKind <= ItemKind::kAddCurve; ++nKind) {
        const ItemKindRow* pRow = FindItemKindRow(nKind, args.m_nSubType);
        if (pRow != nullptr && pRow->m_class == cls)
            return {nKind, args.m_nSubType};
    }
    return {-1, args.m_nSubType};
}

// Makes the classes that are built as the editing build does, on any wall,
// and stand-ins of the others.
class ItemCreator : public Quorin::WallItemCreator {
public:
    std::unique_ptr<CRoomItem> m_CreateItemOfClass(ItemClass cls, CWall* pWall, const ItemMakeArgs& args) override
    {
        const Quorin::EditorItemClassRow* pRow = Quorin::FindEditorItemClass(cls);
        if (pRow != nullptr && pRow->m_pMake != nullptr && pWall != nullptr)
            return pRow->m_pMake(pWall, pWall->m_GetRoom(), args);
        const std::pair<int32_t, int32_t> kind = KindOfClass(cls, args);
        return std::make_unique<ProvisionalItem>(kind.first, kind.second);
    }
};

} // namespace

std::unique_ptr<CRoomItemTitleFloor> FactoryEditor::m_CreateTitleFloor(CFloor* pFloor)
{
    return Quorin::MakeEditorFloorTitle(pFloor);
}

std::unique_ptr<CRoomItemTitleRoom> FactoryEditor::m_CreateTitleRoom(CNamedArea* pArea)
{
    return std::make_unique<CRoomItemTitleRoom>(pArea, nullptr, nullptr, nullptr);
}

std::unique_ptr<CRoomItemHyper> FactoryEditor::m_CreateHyperRoom(CRoom* pRoom, int nCode)
{
    return std::make_unique<CRoomItemHyperRoom>(pRoom != nullptr ? pRoom->m_GetData() : nullptr, pRoom, nCode,
                                                nullptr, nullptr, nullptr);
}

Quorin::Measures* FactoryEditor::m_CreateItemSize()
{
    return new Quorin::Measures();
}

CNormalWall* FactoryEditor::m_CreateNormalWall(CRoom* pRoom)
{
    return new CNormalWall(pRoom, std::make_unique<Quorin::WallNormalEditor>(), std::make_unique<ItemCreator>());
}

CExtraWall* FactoryEditor::m_CreateExtraWall(CRoom* pRoom)
{
    return new CExtraWall(pRoom, std::make_unique<Quorin::WallExtraEditor>(), std::make_unique<ItemCreator>());
}

std::unique_ptr<CRoom> FactoryEditor::m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList)
{
    return std::make_unique<CRoom>(
        pFloor, pList, std::make_unique<CRoomItemHyperRoomShape>(pFloor->m_GetData(), nullptr, nullptr, nullptr),
        pFloor->m_GetRoomCount());
}

void RegisterFactoryEditor()
{
    CZORData_Edit::m_SetFactoryMaker([] { return std::make_unique<FactoryEditor>(); });
}

#pragma once

// The plan the record targets load into: the plan-model tests' plan with a
// factory that makes everything a record can hold (chain and extra walls
// with their editors and item creators, an item of every kind that has one,
// hyper room items and measures), so that no record stops early because a
// part could not be made.

#include "model/TestPlan.h"

#include "editing/EditorItemKinds.h"
#include "editing/WallEditor.h"
#include "model/ExtraWall.h"
#include "model/Measures.h"

#include <memory>
#include <utility>

namespace fuzzplan {

// The stand-in of the item kinds that are not built yet: their common record
// is all that the loaders read.
class Item : public CRoomItem {
public:
    Item(int32_t nKind, int32_t nSubType)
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
inline std::pair<int32_t, int32_t> KindOfClass(ItemClass cls, const ItemMakeArgs& args)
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
        // The classes that are built are made as the editing build makes
        // them, so that their own records are read.
        const Quorin::EditorItemClassRow* pRow = Quorin::FindEditorItemClass(cls);
        if (pRow != nullptr && pRow->m_pMake != nullptr && pWall != nullptr)
            return pRow->m_pMake(pWall, pWall->m_GetRoom(), args);
        const std::pair<int32_t, int32_t> kind = KindOfClass(cls, args);
        return std::make_unique<Item>(kind.first, kind.second);
    }
};

class PlanFactory : public testplan::TestFactory {
public:
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override
    {
        return std::make_unique<CRoomItemHyperRoom>(pRoom != nullptr ? pRoom->m_GetData() : nullptr, pRoom, nCode,
                                                    nullptr, nullptr, nullptr);
    }
    Quorin::Measures* m_CreateItemSize() override { return new Quorin::Measures(); }
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override
    {
        return new CNormalWall(pRoom, std::make_unique<Quorin::WallNormalEditor>(), std::make_unique<ItemCreator>());
    }
    CExtraWall* m_CreateExtraWall(CRoom* pRoom) override
    {
        return new CExtraWall(pRoom, std::make_unique<Quorin::WallExtraEditor>(), std::make_unique<ItemCreator>());
    }
};

class Plan : public testplan::TestPlan {
public:
    Plan() { m_SetFileVersion(kCurrentFileVersion); }
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<PlanFactory>(); }
};

} // namespace fuzzplan

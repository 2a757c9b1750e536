// The editing build's item classes: which walls carry each class, every kind
// made by its number through the plan's factory and read back from its
// record, and the editing display-list builder.

#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "editing/EditorItemKinds.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomItemEditor.h"
#include "editing/EditorWallItemCreator.h"
#include "editing/FactoryEditor.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemTestSupport.h"
#include "model/ExtraWall.h"
#include "model/RoomItemHeaders.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr int kClassCount = static_cast<int>(ItemClass::AddCurve) + 1;

// A room of chain walls whose item creator is the editing build's.
CRoom* AddEditedRoom(CFloor* pFloor)
{
    return testplan::AddRoomWithCorners(
        pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)},
        [] { return std::make_unique<Quorin::EditorNormalWallItemCreator>(); });
}

bool HasMaker(ItemClass cls)
{
    const Quorin::EditorItemClassRow* pRow = Quorin::FindEditorItemClass(cls);
    return pRow != nullptr && pRow->m_pMake != nullptr;
}

// The external room's marker is made by the factory itself, not by a wall's
// creator.
bool FactoryMakes(ItemClass cls)
{
    return HasMaker(cls) || cls == ItemClass::ExternalRoom;
}

// An editor that draws the item's in-wall view as one line.
class InWallEditor : public Quorin::RoomItemEditor {
public:
    void m_DrawInWall(CRoomItem&, CZORMapping*, CMetaDraw* pList) override
    {
        pList->m_AddLine(CDrawTransform(), CMPoint(-50, 0), CMPoint(50, 0));
    }
};

class EditedItem : public CRoomItem {
public:
    EditedItem()
        : CRoomItem(nullptr, 0, new InWallEditor(), nullptr, 0, nullptr, new Quorin::ItemMetaDrawEditor(), nullptr,
                    0)
    {
    }
};

} // namespace

TEST(EditorItemClasses, EveryClassHasOneRowAndExtraWallsCarryNoChainWallClasses)
{
    const std::set<ItemClass> chainOnly = {
        ItemClass::StairsNormal, ItemClass::StairsSpiral, ItemClass::StairsCurved, ItemClass::CupboardNormal,
        ItemClass::CupboardRoom, ItemClass::Worktop,      ItemClass::Worktop2,     ItemClass::Splitter,
        ItemClass::AddDiag,      ItemClass::AddTitle,     ItemClass::AddCurve,
    };
    for (int i = 0; i < kClassCount; ++i) {
        const auto cls = static_cast<ItemClass>(i);
        const Quorin::EditorItemClassRow* pRow = Quorin::FindEditorItemClass(cls);
        if (cls == ItemClass::ExternalRoom) {
            EXPECT_EQ(pRow, nullptr) << "no wall's creator makes the external room's marker";
            continue;
        }
        ASSERT_NE(pRow, nullptr) << i;
        EXPECT_EQ(pRow->m_bChainWallsOnly, chainOnly.count(cls) == 1) << i;
    }
}

TEST(EditorItemClasses, ExtraWallsMakeNoChainWallClass)
{
    testplan::TestPlan plan;
    CRoom* pRoom = AddEditedRoom(plan.m_AddFloor());
    CExtraWall extra(pRoom, std::make_unique<Quorin::WallExtraEditor>(),
                     std::make_unique<Quorin::EditorExtraWallItemCreator>());
    for (int i = 0; i < kClassCount; ++i) {
        const auto cls = static_cast<ItemClass>(i);
        const Quorin::EditorItemClassRow* pRow = Quorin::FindEditorItemClass(cls);
        const bool bChainOnly = pRow != nullptr && pRow->m_bChainWallsOnly;
        std::unique_ptr<CRoomItem> pOnExtra = extra.m_GetItemCreator()->m_CreateItemOfClass(cls, &extra, {});
        std::unique_ptr<CRoomItem> pOnChain =
            pRoom->m_GetWall(0)->m_GetItemCreator()->m_CreateItemOfClass(cls, pRoom->m_GetWall(0), {});
        EXPECT_EQ(pOnChain != nullptr, HasMaker(cls)) << i;
        EXPECT_EQ(pOnExtra != nullptr, HasMaker(cls) && !bChainOnly) << i;
    }
}

TEST(EditorItemClasses, EveryKindMadeByItsNumberRoundTripsThroughItsRecord)
{
    testplan::TestPlan plan;
    FillSymbolNames(plan.m_Symbols);
    CRoom* pRoom = AddEditedRoom(plan.m_AddFloor());
    CWall* pWall = pRoom->m_GetWall(1);
    // The editing build's own factory, which makes the external room's marker itself.
    auto pFactory = std::make_unique<FactoryEditor>();
    std::set<ItemClass> made;
    for (int nKind = 0; nKind <= 40; ++nKind) {
        for (int nSubType = 0; nSubType <= 6; ++nSubType) {
            const ItemKindRow* pRow = FindItemKindRow(nKind, nSubType);
            // The palette's action entries are never written into a plan.
            if (pRow != nullptr && pRow->m_bEditingOnly)
                continue;
            std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateRoomItemOrExternal(
                nKind, nSubType, CString(), pRoom, pWall, CMPoint(1500, 0));
            ItemClass cls = ItemClass::DoorSingle;
            // The splitter is made from its point, the doors by their kind.
            bool bKnown = false;
            if (pRow != nullptr)
                bKnown = (cls = pRow->m_class, true);
            else if (nKind == ItemKind::kDoor)
                bKnown = GetDoorClass(nSubType, cls);
            else if (nKind == ItemKind::kSplitter)
                bKnown = (cls = ItemClass::Splitter, true);
            ASSERT_EQ(pItem != nullptr, bKnown && FactoryMakes(cls)) << nKind << "/" << nSubType;
            if (!pItem)
                continue;
            made.insert(cls);
            EXPECT_EQ(pItem->m_GetItemKind(), nKind);
            EXPECT_EQ(pItem->m_GetWall(), pWall);
            pItem->m_SetWallPos(1200);
            pItem->m_SetName(CString(L"Round trip"));

            itemtest::MemArchive first;
            ASSERT_TRUE(pItem->m_Save(first.m_Store())) << nKind;
            CArchive& in = first.m_Load();
            LoadRoomItem header;
            header.PreLoadItem(in, CZORData::kCurrentFileVersion);
            InitialLoader body;
            body.m_Load(in, CZORData::kCurrentFileVersion);
            std::unique_ptr<CRoomItem> pRead = pFactory->m_CreateRoomItemOrExternal(
                nKind, header.m_nSubType, body.m_strSymbolName, pRoom, pWall, CMPoint());
            ASSERT_NE(pRead, nullptr);
            ASSERT_TRUE(pRead->m_Load(in, pRoom, header, &body, CZORData::kCurrentFileVersion)) << nKind;
            EXPECT_EQ(pRead->m_GetWallPos(), 1200);
            EXPECT_EQ(pRead->m_GetName(), CString(L"Round trip"));

            // Written again, the record is the same.
            itemtest::MemArchive second;
            ASSERT_TRUE(pRead->m_Save(second.m_Store()));
            EXPECT_EQ(second.m_GetLength(), first.m_GetLength()) << nKind;
        }
    }
    // The action items are made only by the editing build's factory.
    std::set<ItemClass> editingOnly;
    for (int nKind = 0; nKind <= 40; ++nKind) {
        const ItemKindRow* pRow = FindItemKindRow(nKind, 0);
        if (pRow != nullptr && pRow->m_bEditingOnly)
            editingOnly.insert(pRow->m_class);
    }
    for (int i = 0; i < kClassCount; ++i) {
        const auto cls = static_cast<ItemClass>(i);
        EXPECT_EQ(made.count(cls) == 1, FactoryMakes(cls) && editingOnly.count(cls) == 0) << i;
    }
}

TEST(EditorItemDrawing, SecondSymbolOfAChoiceDrawsTheInWallView)
{
    testplan::TestPlan plan;
    FillSymbolNames(plan.m_Symbols);
    EditedItem item;
    item.m_SetWidth(600);
    item.m_SetDepth(600);

    // One symbol: it draws the plan view, the editor the in-wall view.
    item.m_SetSymbolName(CString(L"shape_white"));
    item.m_BuildMetaDraw(&plan, nullptr);
    item.m_BuildAltMetaDraw(&plan, nullptr);
    EXPECT_GE(item.m_GetMetaDraw()->m_Dump().Find(CString(L"rect:{-300,0 300,0 300,600 -300,600}")), 0);
    EXPECT_GE(item.m_GetMetaDrawAlt()->m_Dump().Find(CString(L"line:{s:-50,0,e:50,0}")), 0);
    EXPECT_EQ(item.m_GetSymbolIndex(), 59);

    // A choice: the second symbol draws the in-wall view.
    item.m_InvalidateDrawing();
    item.m_SetSymbolName(CString(L"shape_white|circle"));
    item.m_BuildAltMetaDraw(&plan, nullptr);
    EXPECT_GE(item.m_GetMetaDrawAlt()->m_Dump().Find(CString(L"circle:{r:'-300 0 300 600'}")), 0);
    EXPECT_LT(item.m_GetMetaDrawAlt()->m_Dump().Find(CString(L"line:")), 0);
}

namespace {

// An editor that draws the item's plan view in the pen colour it is given.
class PlanViewEditor : public InWallEditor {
public:
    explicit PlanViewEditor(int nColour) : m_nColour(nColour) {}
    void m_DrawSymbol(CRoomItem&, CZORMapping*, CMetaDraw* pList) override
    {
        pList->m_SetPen(1, m_nColour, 0);
        pList->m_SetRememberedPen(1, m_nColour, 0);
        pList->m_AddLine(CDrawTransform(), CMPoint(0, 0), CMPoint(0, 70));
    }
    int m_nColour;
};

class PlanViewItem : public CRoomItem {
public:
    explicit PlanViewItem(int nColour)
        : CRoomItem(nullptr, 0, new PlanViewEditor(nColour), nullptr, 0, nullptr, new Quorin::ItemMetaDrawEditor(),
                    nullptr, 0)
    {
    }
};

} // namespace

TEST(EditorItemDrawing, WithoutASymbolTheEditorDrawsAndALightGreyPenIsClosedInBlack)
{
    testplan::TestPlan plan;
    FillSymbolNames(plan.m_Symbols);
    for (const int nColour : {0x20000, 0x000000}) {
        PlanViewItem item(nColour);
        item.m_BuildMetaDraw(&plan, nullptr);
        item.m_BuildAltMetaDraw(&plan, nullptr);
        const CString strMain = item.m_GetMetaDraw()->m_Dump();
        EXPECT_GE(strMain.Find(CString(L"line:{s:0,0,e:0,70}")), 0);
        // The closing pen, solid black of width 1, after the drawing in
        // light grey only.
        const CString strClose(L"pen:{c:0,s:0,w:1}]");
        const bool bClosed = strMain.Right(strClose.GetLength()) == strClose;
        EXPECT_EQ(bClosed, nColour == 0x20000) << nColour;
        EXPECT_GE(item.m_GetMetaDrawAlt()->m_Dump().Find(CString(L"line:{s:-50,0,e:50,0}")), 0);
    }
}

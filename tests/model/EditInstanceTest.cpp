// The editing build's document instance and floor title.

#include "TestPlan.h"

#include "editing/ItemMetaDrawEditor.h"
#include "model/PlanInterface.h"

#include <gtest/gtest.h>

using namespace testplan;

namespace {

// Hands out a plan it does not own and reports its own end: the destructor sets the caller's flag,
// so a test can tell when the holder let go of it. Both pointers must outlive the object.
class Interface : public Quorin::IPlanInterface {
public:
    explicit Interface(CZORData* pData, bool* pDestroyed) : m_pData(pData), m_pDestroyed(pDestroyed) {}
    ~Interface() override { *m_pDestroyed = true; }
    CZORData* m_GetData() override { return m_pData; }
    CZORMapping* m_GetMapping() override { return nullptr; }
    CRoomItem* m_GetTrackerRoomItem() override { return nullptr; }
    bool m_IsExtensionView() override { return false; }
    void m_CommitAngledWall(CRoom*, CZORData*, CZORMapping*) override {}

    CZORData* m_pData;
    bool* m_pDestroyed;
};

// Makes the interface and records what it was asked with. The interface points at m_Plan and
// m_bDestroyed in here, so an App must outlive each instance built on it.
class App : public TestApp {
public:
    CZORSymbolList* m_GetSymbolNames() override { return &m_Symbols; }
    std::unique_ptr<Quorin::IPlanInterface> m_CreatePlanInterface(CZORInstanceData_Edit* pInstance, CPNGStore*,
                                                                   CUIFactory*, CZORSymbolList* pSymbols) override
    {
        m_pInstance = pInstance;
        m_pSymbolsGiven = pSymbols;
        return std::make_unique<Interface>(&m_Plan, &m_bDestroyed);
    }

    CZORSymbolList m_Symbols;
    TestPlan m_Plan;
    CZORInstanceData_Edit* m_pInstance = nullptr;
    CZORSymbolList* m_pSymbolsGiven = nullptr;
    bool m_bDestroyed = false;
};

} // namespace

TEST(EditInstance, TheApplicationMakesTheInterfaceThatLeadsToThePlan)
{
    App app;
    {
        // The inner scope ends the instance while app still lives, so the write to m_bDestroyed
        // lands in a valid object and can be read afterwards.
        CZORInstanceData_Edit instance(&app, nullptr, nullptr, nullptr, std::make_unique<CZORMapping>());
        EXPECT_EQ(app.m_pInstance, &instance);
        EXPECT_EQ(app.m_pSymbolsGiven, &app.m_Symbols);
        // Only the interface returned by m_CreatePlanInterface hands out this address, so equality
        // shows that the instance asked it for the plan.
        EXPECT_EQ(instance.getdata(), &app.m_Plan);
        EXPECT_EQ(instance.m_IsDocumentReady(), 1);
        EXPECT_FALSE(app.m_bDestroyed);
    }
    EXPECT_TRUE(app.m_bDestroyed);

    // An application that makes no interface leaves the instance without a
    // plan, and not alive.
    TestApp plain;
    CZORInstanceData_Edit instance(&plain, nullptr, nullptr, nullptr, std::make_unique<CZORMapping>());
    EXPECT_EQ(instance.getdata(), nullptr);
    EXPECT_EQ(instance.m_IsDocumentReady(), 0);
}

TEST(EditInstance, FloorTitleIsDrawnByTheEditingBuilderAndNotDescribed)
{
    TestPlan plan;
    TestFloor floor(&plan, true, 1);
    // The qualified name runs CFloor_Edit's own version, whatever TestFloor declares under that
    // name.
    floor.CFloor_Edit::m_CreateTitleItem();
    CRoomItemTitleFloor* pTitle = floor.m_GetTitleItem();
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->m_GetFloor(), &floor);
    // The cast gives null for any other drawing class, so this checks the concrete type as well as
    // presence.
    EXPECT_NE(dynamic_cast<Quorin::ItemMetaDrawEditor*>(pTitle->m_GetItemMetaDraw()), nullptr);
    EXPECT_NE(pTitle->m_GetEditor(), nullptr);
    EXPECT_FALSE(pTitle->m_ShowsDescription());
    // A second title replaces the first.
    floor.CFloor_Edit::m_CreateTitleItem();
    // The title is fetched again because pTitle refers to the one just replaced and must not be
    // used from here on.
    EXPECT_NE(floor.m_GetTitleItem(), nullptr);
}

#include "TestPlan.h"

#include "editing/WallItemCreator.h"

#include <gtest/gtest.h>

using namespace testplan;

namespace {

struct Call {
    int kind;
    int subType;
    bool door;
};

class RecordingCreator : public Quorin::WallItemCreator {
public:
    explicit RecordingCreator(std::vector<Call>* pCalls)
        : m_pCalls(pCalls)
    {
    }
    std::unique_ptr<CRoomItem> m_CreateItem(int32_t nKind, int32_t nSubType, const CString&, CWall*) override
    {
        m_pCalls->push_back({nKind, nSubType, false});
        return nullptr;
    }
    std::unique_ptr<CRoomItem> m_CreateDoor(CWall*, int32_t nDoorKind) override
    {
        m_pCalls->push_back({6, nDoorKind, true});
        return nullptr;
    }
    std::vector<Call>* m_pCalls;
};

class TestWall : public CWall {
public:
    TestWall(CRoom* pRoom, std::vector<Call>* pCalls)
        : CWall(pRoom, nullptr, pCalls ? std::make_unique<RecordingCreator>(pCalls) : nullptr)
    {
    }
    CMPoint m_GetEnd() const override { return CMPoint(); }
    int m_IsChainWall() const override { return 0; }
    int m_IsOutsideAt(int) const override { return 0; }
    int32_t m_GetThicknessAt(int, int, int) const override { return 0; }
};

} // namespace

TEST(FactoryKinds, DispatchToTheWallCreator)
{
    std::vector<Call> calls;
    TestWall wall(nullptr, &calls);
    TestFactory factory;
    for (int kind : {5, 8, 16, 19, 24, 26, 39})
        EXPECT_EQ(factory.m_CreateItemOfKind(kind, 0, CString(), &wall), nullptr) << kind;
    EXPECT_TRUE(calls.empty()) << "kinds without an item never reach the creator";

    factory.m_CreateItemOfKind(0, 7, CString(), &wall);
    factory.m_CreateItemOfKind(6, 3, CString(), &wall);
    factory.m_CreateItemOfKind(37, 0, CString(), &wall);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, 0);
    EXPECT_EQ(calls[0].subType, 7);
    EXPECT_TRUE(calls[1].door);
    EXPECT_EQ(calls[1].subType, 3);
    EXPECT_EQ(calls[2].kind, 37);

    calls.clear();
    EXPECT_EQ(factory.m_CreateDoorOfKind(wall.m_GetItemCreator(), &wall, 7), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST(FactoryKinds, NoCreatorNoItem)
{
    TestWall wall(nullptr, nullptr);
    TestFactory factory;
    EXPECT_EQ(factory.m_CreateItemOfKind(0, 0, CString(), &wall), nullptr);
    EXPECT_EQ(factory.m_CreateRoomItemOrExternal(24, 0, CString(), nullptr, &wall, CMPoint()), nullptr);
    EXPECT_NE(factory.m_CreateRoomCalculator(), nullptr);
}

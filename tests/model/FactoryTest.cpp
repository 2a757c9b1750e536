/*
 * Checks how the factory turns a numeric kind and subtype into a request for an item class. Each
 * TestWall may carry a RecordingCreator, which notes every request in a vector owned by the test
 * and answers with the same simple door. The tests call the factory with such a wall and then read
 * the vector: an entry shows the class and arguments asked for, an empty vector shows that the
 * factory refused before asking. The vector has to be declared before the wall, because the
 * creator keeps a pointer to it.
 */
#include "TestPlan.h"

#include "model/WallItemCreator.h"

#include <gtest/gtest.h>

using namespace testplan;

namespace {

// The arguments are held by value so that they can still be read after the factory call has
// returned.
struct Call {
    ItemClass cls;
    ItemMakeArgs args;
};

// Returns a TestDoor whatever class is requested, so the type of the returned item proves nothing;
// tests must look at the recorded class.
class RecordingCreator : public Quorin::WallItemCreator {
public:
    explicit RecordingCreator(std::vector<Call>* pCalls)
        : m_pCalls(pCalls)
    {
    }
    std::unique_ptr<CRoomItem> m_CreateItemOfClass(ItemClass cls, CWall*, const ItemMakeArgs& args) override
    {
        m_pCalls->push_back({cls, args});
        return std::make_unique<TestDoor>(0);
    }
    std::vector<Call>* m_pCalls;
};

// A wall running 4000 along x, so a point's x alone decides its place along the wall. Door
// acceptance is chosen per wall, and a null pCalls gives a wall without a creator.
class TestWall : public CWall {
public:
    TestWall(CRoom* pRoom, std::vector<Call>* pCalls, bool bAcceptsDoor = true)
        : CWall(pRoom, nullptr, pCalls ? std::make_unique<RecordingCreator>(pCalls) : nullptr)
        , m_bAcceptsDoor(bAcceptsDoor)
    {
        // Set in the body because the member belongs to CWall and cannot appear in this class's
        // initialiser list.
        m_vDirection = CMVector(4000, 0);
    }
    CMPoint m_GetEnd() const override { return m_ptStart + m_vDirection; }
    int m_IsChainWall() const override { return 0; }
    int m_IsOutsideAt(int) const override { return 0; }
    int32_t m_GetThicknessAt(int, int, int) const override { return 0; }
    bool m_AcceptsDoor() const override { return m_bAcceptsDoor; }
    bool m_bAcceptsDoor;
};

} // namespace

TEST(FactoryKinds, EachKindAndSubTypeAsksForItsClass)
{
    struct Case {
        int kind;
        int subType;
        ItemClass cls;
        bool flag;
    };
    // In this table the subtype changes the class only for kinds 0 and 6; for 3 and 10 it changes
    // just the flag. Window subtype 7 falls back to WindowNormal.
    const Case cases[] = {
        {0, 0, ItemClass::WindowNormal, false},      {0, 1, ItemClass::WindowSquareBay, false},
        {0, 2, ItemClass::WindowAngledBay, false},   {0, 3, ItemClass::WindowBow, false},
        {0, 4, ItemClass::WindowSkylight, false},    {0, 7, ItemClass::WindowNormal, false},
        {1, 2, ItemClass::Fireplace, false},         {2, 3, ItemClass::Radiator, false},
        {3, 0, ItemClass::StairsNormal, true},       {3, 1, ItemClass::StairsNormal, false},
        {4, 0, ItemClass::CupboardNormal, false},    {6, 0, ItemClass::DoorSingle, false},
        {6, 1, ItemClass::DoorDouble, false},        {6, 2, ItemClass::DoorPatio, false},
        {6, 3, ItemClass::DoorOpening, false},       {6, 4, ItemClass::DoorSliding, false},
        {6, 5, ItemClass::DoorFolding, false},       {6, 6, ItemClass::DoorBifold, false},
        {7, 0, ItemClass::GarageDoor, false},        {9, 3, ItemClass::Bath, false},
        {10, 1, ItemClass::Basin, true},             {10, 0, ItemClass::Basin, false},
        {11, 0, ItemClass::Toilet, false},           {12, 0, ItemClass::Shower, false},
        {13, 2, ItemClass::Sink, false},             {14, 1, ItemClass::Hob, false},
        {15, 0, ItemClass::Worktop, false},          {17, 0, ItemClass::WallItem, false},
        {18, 0, ItemClass::Space, false},            {24, 0, ItemClass::ExternalRoom, false},
        {28, 2, ItemClass::CupboardRoom, false},
        {31, 0, ItemClass::Custom, false},           {32, 0, ItemClass::Worktop2, false},
        {37, 0, ItemClass::StairsSpiral, true},      {38, 5, ItemClass::StairsCurved, false},
    };
    for (const Case& c : cases) {
        // A fresh vector per case makes a size of one mean exactly one request, with calls[0]
        // belonging to this case.
        std::vector<Call> calls;
        TestWall wall(nullptr, &calls);
        TestFactory factory;
        EXPECT_NE(factory.m_CreateItemOfKind(c.kind, c.subType, CString(L"sink_butler"), &wall), nullptr);
        // Has to be an ASSERT: with no request recorded, calls[0] below would read past the end.
        ASSERT_EQ(calls.size(), 1u) << c.kind << "/" << c.subType;
        EXPECT_EQ(calls[0].cls, c.cls) << c.kind << "/" << c.subType;
        EXPECT_EQ(calls[0].args.m_bFlag, c.flag) << c.kind << "/" << c.subType;
        // For doors only the class and flag are checked, so a change to the subtype or name they
        // pass on would go unnoticed here.
        if (c.kind != 6) {
            EXPECT_EQ(calls[0].args.m_nSubType, c.subType);
            EXPECT_EQ(calls[0].args.m_strName, CString(L"sink_butler"));
        }
    }
}

TEST(FactoryKinds, KindsWithoutAnItemNeverReachTheCreator)
{
    std::vector<Call> calls;
    TestWall wall(nullptr, &calls);
    TestFactory factory;
    // Unused, legacy, own-path and editing-only kinds, the splitter by kind,
    // a door kind out of range, and a number beyond the table.
    for (int kind : {5, 8, 16, 19, 20, 21, 22, 23, 25, 26, 27, 29, 30, 33, 34, 35, 36, 39, 40, 41, -1})
        EXPECT_EQ(factory.m_CreateItemOfKind(kind, 0, CString(), &wall), nullptr) << kind;
    EXPECT_EQ(factory.m_CreateItemOfKind(6, 7, CString(), &wall), nullptr);
    // Door kinds 0 to 6 each have a class in the table above, so 7 and -1 lie just outside both
    // ends.
    EXPECT_EQ(factory.m_CreateDoorOfKind(wall.m_GetItemCreator(), &wall, 7), nullptr);
    EXPECT_EQ(factory.m_CreateDoorOfKind(wall.m_GetItemCreator(), &wall, -1), nullptr);
    // The vector is shared by all the calls above and never cleared, so this one check covers
    // every refusal.
    EXPECT_TRUE(calls.empty());
}

TEST(FactoryKinds, DoorsOnlyOnWallsThatAcceptThem)
{
    std::vector<Call> calls;
    TestWall refusing(nullptr, &calls, false);
    TestFactory factory;
    // The same door kind, 3, is used for both entry points, so only the route differs: this one
    // consults the wall first.
    EXPECT_EQ(factory.m_CreateItemOfKind(6, 3, CString(), &refusing), nullptr);
    EXPECT_TRUE(calls.empty());
    // Cupboards measure their doors without asking the wall.
    EXPECT_NE(factory.m_CreateDoorOfKind(refusing.m_GetItemCreator(), &refusing, 3), nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cls, ItemClass::DoorOpening);
}

TEST(FactoryKinds, ItemsArePlacedAtThePointAndSplittersMadeFromIt)
{
    std::vector<Call> calls;
    TestWall wall(nullptr, &calls);
    TestFactory factory;
    // Kind 25 gives null from m_CreateItemOfKind, but this entry point makes a splitter and passes
    // the point on in the arguments.
    std::unique_ptr<CRoomItem> pSplitter = factory.m_CreateItem(25, 0, CString(), &wall, CMPoint(1500, 300));
    ASSERT_NE(pSplitter, nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cls, ItemClass::Splitter);
    EXPECT_EQ(calls[0].args.m_pt, CMPoint(1500, 300));
    EXPECT_EQ(pSplitter->m_GetWallPos(), 1500);

    std::unique_ptr<CRoomItem> pBath =
        factory.m_CreateRoomItemOrExternal(9, 0, CString(), nullptr, &wall, CMPoint(2500, -40));
    ASSERT_NE(pBath, nullptr);
    // The point's x of 2500 becomes the wall position; its y of -40, off the wall line, does not
    // alter it.
    EXPECT_EQ(pBath->m_GetWallPos(), 2500);
    EXPECT_EQ(pBath->m_GetWidth(), 100) << "the factory gives a made item its default size";

    // The external room's marker comes through the kind table too, as a plan
    // that holds one is read.
    calls.clear();
    EXPECT_NE(factory.m_CreateRoomItemOrExternal(24, 0, CString(), nullptr, &wall, CMPoint()), nullptr);
    // The splitter and bath requests were cleared, so the single entry is the marker's.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cls, ItemClass::ExternalRoom);
}

TEST(FactoryKinds, DoorAllowances)
{
    // Indexed by door kind: 0 and 1 give 70, 5 gives 100, the rest 160. Kind 7 has an allowance
    // although no door is made for it.
    const int expected[] = {70, 70, 160, 160, 160, 100, 160, 160};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(Factory::m_GetDoorAllowance(kind), expected[kind]) << kind;
}

TEST(FactoryKinds, NoCreatorNoItem)
{
    // The null vector leaves the wall without a creator, so each item entry point must return null
    // and not call through it.
    TestWall wall(nullptr, nullptr);
    TestFactory factory;
    EXPECT_EQ(factory.m_CreateItemOfKind(0, 0, CString(), &wall), nullptr);
    EXPECT_EQ(factory.m_CreateItem(25, 0, CString(), &wall, CMPoint()), nullptr);
    EXPECT_EQ(factory.m_CreateRoomItemOrExternal(24, 0, CString(), nullptr, &wall, CMPoint()), nullptr);
    // Takes no wall, so it works without a creator.
    EXPECT_NE(factory.m_CreateRoomCalculator(), nullptr);
}

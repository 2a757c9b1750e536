#include "foundation/Action.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

TEST(ActionQueue, RunsInOrderWithActionsPostedWhileRunning)
{
    CActionQueue queue;
    std::vector<int> ran;
    queue.m_Append(std::make_unique<CAction>([&] {
        ran.push_back(1);
        // Posted while running: behind the ones already waiting.
        queue.m_Append(std::make_unique<CAction>([&] { ran.push_back(3); }));
    }));
    queue.m_Append(std::make_unique<CAction>([&] { ran.push_back(2); }));
    queue.m_Append(nullptr);
    while (queue.m_HasActions())
        queue.m_RunNext();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    queue.m_RunNext();
    EXPECT_EQ(ran.size(), 3u) << "an empty queue runs nothing";
}

TEST(ActionQueue, TheCallerOfAnEmptyActionGetsTheError)
{
    CAction empty{std::function<void()>()};
    EXPECT_THROW(empty.m_Execute(0), std::bad_function_call);
    int n = 0;
    CAction count([&] { ++n; });
    EXPECT_TRUE(count.m_Execute(1000));
    EXPECT_TRUE(count.m_Execute(0));
    EXPECT_EQ(n, 2);
}

/*
 * Checks that posting an action gives the host a separate queued copy each time, that nothing runs
 * until the host is drained, and that the const source action can still be posted afterwards.
 */
#include "foundation/ManualActionQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(ActionPost, PostingTwiceQueuesTwoCopiesThatRunLaterInOrder)
{
    ManualActionQueue host;
    std::vector<int> ran;
    int nNext = 0;
    const CAction row([&] { ran.push_back(++nNext); });
    EXPECT_EQ(row.m_GetName(), CString());
    EXPECT_FALSE(row.m_GetFlag());

    row.m_PostCopy(host);
    row.m_PostCopy(host);
    EXPECT_EQ(host.m_nQueued, 2);
    EXPECT_TRUE(ran.empty()) << "posting never runs the callback at once";
    host.m_RunAll();
    // Both copies capture nNext by reference, so the recorded values count runs across them.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // The row keeps its own action and can be chosen again.
    row.m_PostCopy(host);
    host.m_RunAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

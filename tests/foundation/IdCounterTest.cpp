#include "foundation/IdCounter.h"

#include <gtest/gtest.h>

#include <limits>

TEST(IdCounter, TakesInTurnAndRisesPastLoadedIds)
{
    IdCounter counter(5);
    EXPECT_EQ(counter.m_Take(), 5);
    EXPECT_EQ(counter.m_Peek(), 6);
    counter.m_RaisePast(3);
    EXPECT_EQ(counter.m_Peek(), 6) << "a lower id leaves the counter";
    counter.m_RaisePast(40);
    EXPECT_EQ(counter.m_Take(), 41);
}

TEST(IdCounter, LargestLoadedIdNeverOverflows)
{
    // A damaged file's id just below the largest: the next two takes answer
    // the largest id, which stays positive so that the plan can be saved.
    const int32_t kLargest = std::numeric_limits<int32_t>::max();
    for (const int32_t nLoaded : {kLargest - 1, kLargest}) {
        IdCounter counter(1);
        counter.m_RaisePast(nLoaded);
        EXPECT_EQ(counter.m_Take(), kLargest) << nLoaded;
        EXPECT_EQ(counter.m_Take(), kLargest) << nLoaded;
        EXPECT_EQ(counter.m_Peek(), kLargest) << nLoaded;
    }
}

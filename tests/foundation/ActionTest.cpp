/*
 * Checks that running an action around an empty std::function lets std::bad_function_call reach
 * the caller, while a real callback runs and reports true.
 */
#include "foundation/Action.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Action, TheCallerOfAnEmptyActionGetsTheError)
{
    CAction empty{std::function<void()>()};
    EXPECT_THROW(empty.m_Execute(0), std::bad_function_call);
    int n = 0;
    CAction count([&] { ++n; });
    EXPECT_TRUE(count.m_Execute(1000));
    EXPECT_TRUE(count.m_Execute(0));
    EXPECT_EQ(n, 2);
}

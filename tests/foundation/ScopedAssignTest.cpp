/*
 * Checks that ScopedAssign sets a variable for the length of a scope and puts the earlier value
 * back at its end, be it a normal exit, an exception or a nested scope.
 */
#include "foundation/ScopedAssign.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

TEST(ScopedAssign, TheValueHoldsForTheScopeAndTheOldOneComesBackHoweverItEnds)
{
    std::optional<std::string> given;
    {
        const ScopedAssign<std::optional<std::string>> now(given, std::string("web-7"));
        EXPECT_EQ(given, "web-7");
    }
    // The optional must be without a value again, which differs from holding an empty string.
    EXPECT_FALSE(given.has_value());

    bool bReading = false;
    EXPECT_THROW(
        {
            const ScopedAssign reading(bReading, true);
            EXPECT_TRUE(bReading);
            throw std::runtime_error("damaged");
        },
        std::runtime_error);
    EXPECT_FALSE(bReading) << "an exception leaves the flag as it was";

    int nDepth = 1;
    {
        const ScopedAssign outer(nDepth, 2);
        {
            // inner saves the 2 it finds, so the values unwind as 3, 2, 1.
            const ScopedAssign inner(nDepth, 3);
            EXPECT_EQ(nDepth, 3);
        }
        EXPECT_EQ(nDepth, 2) << "a nested scope gives back the outer value, not the first";
    }
    EXPECT_EQ(nDepth, 1);
}

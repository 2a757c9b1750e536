// The plan's units from the value a file or the settings keep, and back.

#include "foundation/Units.h"

#include <gtest/gtest.h>

using Quorin::Units;

TEST(Units, AStoredValueOtherThanFeetIsMetres)
{
    const struct {
        int32_t nStored;
        Units expected;
        int32_t nWritten;
    } cases[] = {
        {14, Units::Metres, 14}, {15, Units::Feet, 15}, {0, Units::Metres, 14},
        {99, Units::Metres, 14}, {-15, Units::Metres, 14}, {1, Units::Metres, 14},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quorin::UnitsFromStored(c.nStored), c.expected) << c.nStored;
        EXPECT_EQ(Quorin::StoredUnits(Quorin::UnitsFromStored(c.nStored)), c.nWritten) << c.nStored;
    }
}

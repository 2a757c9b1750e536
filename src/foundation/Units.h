#pragma once

// The plan's length units: metres, or feet and inches. The plan file and
// the settings ("MetresOrFeet") keep them as an int, 14 or 15; that value
// is decoded here alone, when it is read, and everything after asks the
// units.

#include <cstdint>

namespace Quorin {

enum class Units : int32_t {
    Metres = 14,
    Feet = 15,
};

// The units of a stored value: 15 is feet; 14, and any other value a file
// or the settings may hold, metres.
Units UnitsFromStored(int32_t nStored);

// The value the plan file and the settings keep for the units: 14 or 15.
inline int32_t StoredUnits(Units units) { return static_cast<int32_t>(units); }

} // namespace Quorin

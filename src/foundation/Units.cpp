/*
 * Tests a stored value for feet alone, so metres catches everything else.
 */
#include "foundation/Units.h"

namespace Quorin {

Units UnitsFromStored(int32_t nStored)
{
    return nStored == StoredUnits(Units::Feet) ? Units::Feet : Units::Metres;
}

} // namespace Quorin

#include "drawing/ItemMetaDraw.h"

namespace Quorin {

ItemMetaDraw::~ItemMetaDraw() = default;

} // namespace Quorin

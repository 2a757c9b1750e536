/*
 * Hands out ids from a counter that both functions only ever move upwards.
 */
#include "foundation/IdCounter.h"

#include <limits>

namespace {

constexpr int64_t kLargestId = std::numeric_limits<int32_t>::max();

} // namespace

int32_t IdCounter::m_Take()
{
    const int64_t value = m_nNext;
    if (m_nNext < kLargestId)
        ++m_nNext;
    return static_cast<int32_t>(value);
}

void IdCounter::m_RaisePast(int32_t nId)
{
    // Widened before adding, so 2147483647 gives 2147483648, which the cap below lowers again.
    const int64_t next = static_cast<int64_t>(nId) + 1;
    if (next > m_nNext)
        m_nNext = next > kLargestId ? kLargestId : next;
}

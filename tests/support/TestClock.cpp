/*
 * Keeps callbacks in one map sorted by due time and then ticket, so advancing only ever takes the
 * front entry and runs it on the caller's stack.
 */
#include "TestClock.h"

namespace testsupport {

void TestClock::advance(uint64_t nMilliseconds)
{
    const uint64_t nEnd = m_nNow + nMilliseconds;
    // The front is looked up afresh each round: from 1000, advance(50) runs a call due at 1020,
    // and one it schedules 20 later runs at 1040.
    while (!m_Calls.empty() && m_Calls.begin()->first.first <= nEnd) {
        auto it = m_Calls.begin();
        // After set() has jumped past a due time, the overdue call runs without turning the clock
        // back.
        if (it->first.first > m_nNow)
            m_nNow = it->first.first;
        // Taken out and erased before it runs, so the callback may schedule or cancel freely.
        std::function<void()> fnCall = std::move(it->second.fnCall);
        m_Calls.erase(it);
        fnCall();
    }
    m_nNow = nEnd;
}

uint64_t TestClock::schedule(uint64_t nDelay, std::function<void()> fnCall)
{
    return scheduleKeyed(nullptr, nDelay, std::move(fnCall));
}

uint64_t TestClock::scheduleKeyed(const void* pKey, uint64_t nDelay, std::function<void()> fnCall)
{
    const uint64_t nTicket = m_nNextTicket++;
    m_Calls[{m_nNow + nDelay, nTicket}] = Call{pKey, std::move(fnCall)};
    return nTicket;
}

void TestClock::cancel(uint64_t nTicket)
{
    for (auto it = m_Calls.begin(); it != m_Calls.end(); ++it) {
        if (it->first.second == nTicket) {
            m_Calls.erase(it);
            return;
        }
    }
}

void TestClock::cancelKey(const void* pKey)
{
    for (auto it = m_Calls.begin(); it != m_Calls.end();) {
        // A null key matches nothing, which spares the calls made through schedule().
        if (pKey != nullptr && it->second.pKey == pKey)
            it = m_Calls.erase(it);
        else
            ++it;
    }
}

} // namespace testsupport

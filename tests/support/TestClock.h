#pragma once

// The test platform's clock: milliseconds that move only when a test says
// so. Calls scheduled on it (timers, the action queue's update) run when
// advance() passes their time, in time order and, at the same time, in the
// order they were scheduled.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace testsupport {

class TestClock {
public:
    uint64_t now() const { return m_nNow; }
    // Sets the time without running anything (it may go backwards).
    void set(uint64_t nNow) { m_nNow = nNow; }
    // Moves the time on by the milliseconds, running every call that falls
    // due on the way at its own time, those it schedules included.
    void advance(uint64_t nMilliseconds);
    // Runs the calls due now.
    void runDue() { advance(0); }

    // A call at now + delay; the answer identifies it for cancel().
    uint64_t schedule(uint64_t nDelay, std::function<void()> fnCall);
    void cancel(uint64_t nTicket);
    // Cancels every call whose key matches (timers schedule under their
    // address).
    void cancelKey(const void* pKey);
    uint64_t scheduleKeyed(const void* pKey, uint64_t nDelay, std::function<void()> fnCall);
    size_t pending() const { return m_Calls.size(); }

private:
    struct Call {
        const void* pKey = nullptr;
        std::function<void()> fnCall;
    };
    uint64_t m_nNow = 1000;
    uint64_t m_nNextTicket = 1;
    // (due time, ticket) keeps the order of scheduling within one time.
    std::map<std::pair<uint64_t, uint64_t>, Call> m_Calls;
};

} // namespace testsupport

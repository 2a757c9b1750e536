#pragma once

// A counter that hands out 32-bit ids: each take answers the current value
// and moves on by one. After a file is read, the reader raises it past the
// highest id it found, so that ids handed out later never repeat one.
//
// The value is kept in 64 bits and stops at the largest 32-bit id: a damaged
// file may carry that id, and raising past it must not overflow. Once there,
// every take answers the largest id, which is positive and so can be saved.

#include <cstdint>

class IdCounter {
public:
    constexpr explicit IdCounter(int32_t nFirst)
        : m_nNext(nFirst)
    {
    }

    // The counter's value, which it then increments.
    int32_t m_Take();
    // The value the next take will answer.
    int32_t m_Peek() const { return static_cast<int32_t>(m_nNext); }
    // When the id is not below the counter, the counter becomes id + 1.
    void m_RaisePast(int32_t nId);

private:
    int64_t m_nNext;
};

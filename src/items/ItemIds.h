#pragma once

// The process-wide id counters of room items: one that every new item takes
// its id from (starting at 1), and one that items and titles loaded without
// a usable id take theirs from (starting at 100000).

#include <cstdint>

class ItemIds {
public:
    ItemIds() = delete;

    // The counter's value, which it then increments.
    static int32_t m_TakeItemId();
    static int32_t m_TakeTitleId();
    // The value the next take will answer.
    static int32_t m_PeekItemId();
    static int32_t m_PeekTitleId();
    // When the id is not below the counter, the counter becomes id + 1, so
    // that items made after a load never repeat a loaded id.
    static void m_RaiseItemIdPast(int32_t nId);
    // The id an item read from a file goes on with: the stored id, which
    // the counter of its range (items below 100000, titles from there) is
    // raised past; or, for a stored id of 0 or less, which could never be
    // saved again, a fresh one from the title counter.
    static int32_t m_IdForLoaded(int32_t nStoredId);
};

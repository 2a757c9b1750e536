#pragma once

// The single active tracker of a drag: press, move and release. So far the
// interface only owns one and asks it for the item it moves.

class CRoomItem;

class CTracker {
public:
    CTracker() = default;
    // A tracker puts back what its drag changed when it goes, which may
    // fail; the interface's destructor reports such a failure and goes on.
    virtual ~CTracker() noexcept(false) {}

    CTracker(const CTracker&) = delete;
    CTracker& operator=(const CTracker&) = delete;

    // The room item the tracker moves; none by default.
    virtual CRoomItem* m_GetItem() { return nullptr; }
};

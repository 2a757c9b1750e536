#pragma once

// The user events of the session soak (UserEventsFuzz.cpp): one byte names
// the event (modulo kEventKinds), the bytes after it its arguments. A
// target is a click item of the list as it stands (index, then where in its
// rectangle, 0 to 255 across each side); a wall point is a wall of the
// current floor (index, along, across its band); a pixel is two fractions
// of the view.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace userevents {

// The longest input read: about fifty events, each painting the view, a
// second or two.
constexpr size_t kMaxInput = 192;

enum Event : unsigned {
    kTap,          // target: press and release there
    kPress,        // target
    kMove,         // target, with the button as it is
    kRelease,      // where the pointer is
    kDrag,         // target to target, painted halfway
    kDragOntoWall, // target (a palette item, say) to a wall point
    kTapWall,      // wall point
    kKey,          // 0-9 digits, Enter, Esc, Backspace, Delete, Ctrl+Z, "."
    kPaint,        // layout, paint and click-list rebuild
    kWait,         // the clock moves on 8 ms a unit
    kTapPixel,     // pixel
    kDoubleTap,    // target: two presses 100 ms apart
    kMovePixel,    // pixel
    kEventKinds
};

// The number of argument bytes of the event.
inline int ArgumentCount(unsigned nEvent)
{
    static const int counts[kEventKinds] = {3, 3, 3, 0, 6, 6, 3, 1, 0, 1, 2, 3, 2};
    return counts[nEvent % kEventKinds];
}

// A random session of the events: taps and drags far more often than bare
// presses, with paints and waits between, the way a hand and the window
// mix them. It ends early rather than outgrow the longest input.
inline std::vector<uint8_t> RandomEvents(std::mt19937& rng, int nEvents)
{
    // The weights of the kinds, in the order above.
    static const int weights[kEventKinds] = {30, 4, 6, 4, 8, 8, 12, 14, 8, 4, 3, 3, 3};
    std::discrete_distribution<unsigned> kinds(std::begin(weights), std::end(weights));
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < nEvents; ++i) {
        const unsigned nEvent = kinds(rng);
        if (bytes.size() + 1 + ArgumentCount(nEvent) > kMaxInput)
            break;
        bytes.push_back(static_cast<uint8_t>(nEvent));
        for (int a = 0; a < ArgumentCount(nEvent); ++a)
            bytes.push_back(static_cast<uint8_t>(byte(rng)));
    }
    return bytes;
}

} // namespace userevents

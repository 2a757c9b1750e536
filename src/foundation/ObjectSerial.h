#pragma once

// A number that names one object for the whole run: no two objects ever
// get the same one, even when the second lives at the address the first
// was freed from (an optimized build hands that address out again at
// once). Work kept across events (a posted action, a number pad) keeps the
// serial of what it was made for, and looks the object up by it when it
// runs: the object there now is that one only when the serials match.
//
// A copy is another object and takes a serial of its own.

#include <cstdint>

class ObjectSerial {
public:
    ObjectSerial();
    ObjectSerial(const ObjectSerial&);
    ObjectSerial& operator=(const ObjectSerial&) { return *this; }

    uint64_t m_Get() const { return m_nValue; }

private:
    uint64_t m_nValue;
};

#pragma once

// Common base of plan and user-interface objects: floors, rooms, walls,
// room items (as a virtual base), menus and UI containers. Its one datum is
// a serial number given at construction and never given again in the
// process: what must recognise an object across events (the click item
// under the pointer, a menu's subject) keeps the serial, or reaches it
// through a weak handle, since a freed object's address can be handed to
// the next one. The one query lets a generic object be recognised as a UI
// element.

#include "foundation/ObjectSerial.h"
#include "foundation/WeakHandle.h"

#include <cstdint>

// The user-interface elements derive from this base; the plan model only
// names them.
class CUIEltObject;

class CZORObject : public WeakTarget {
public:
    CZORObject() = default;
    // A copy is another object: it takes a serial of its own.
    CZORObject(const CZORObject&) = default;
    CZORObject& operator=(const CZORObject&) { return *this; }
    virtual ~CZORObject() = default;
    virtual CUIEltObject* m_GetUIEltObject() { return nullptr; }

    // Never 0, never shared with another object made in this process.
    std::uint64_t m_GetSerial() const { return m_Serial.m_Get(); }

private:
    ObjectSerial m_Serial;
};

#pragma once

#include "ui/Forward.h"

// Common base of plan and user-interface objects: floors, rooms, walls,
// room items (as a virtual base), menus and UI containers. It carries no
// data; the one query lets a generic object be recognised as a UI element.
class CZORObject {
public:
    virtual ~CZORObject() = default;
    virtual CUIEltObject* m_GetUIEltObject() { return nullptr; }
};

#pragma once

// Common base of plan and user-interface objects: floors, rooms, walls,
// room items (as a virtual base), menus and UI containers. It carries no
// data; the one query lets a generic object be recognised as a UI element.

// The user-interface elements derive from this base; the plan model only
// names them.
class CUIEltObject;

class CZORObject {
public:
    virtual ~CZORObject() = default;
    virtual CUIEltObject* m_GetUIEltObject() { return nullptr; }
};

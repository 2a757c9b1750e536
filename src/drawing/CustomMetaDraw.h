#pragma once

// A vector symbol: a small stateless drawing procedure that writes a room
// item's picture into a display list in the item's own frame (x along the
// item centred on 0, y from the wall line at 0 into the room to the depth),
// through the item's drawing transform. It may adjust the item's width,
// depth, minimum size and display depth first; those writes persist. It also
// answers its default sizes and how the editing code places it.
//
// The symbols live in drawing/symbols/, one class per symbol name in
// namespace Quorin::symbols; the factory makes them by name
// (CreateSymbolByName, drawing/ZORSymbol.h).

#include "drawing/Forward.h"
#include "items/Forward.h"

class CDrawTransform;

class CCustomMetaDraw {
public:
    CCustomMetaDraw() = default;
    virtual ~CCustomMetaDraw() = 0;

    CCustomMetaDraw(const CCustomMetaDraw&) = delete;
    CCustomMetaDraw& operator=(const CCustomMetaDraw&) = delete;

    virtual void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) = 0;
    // An item placed by dragging along a wall takes the default width.
    virtual bool m_IsFixedWidth() const { return false; }
    // An item placed by dragging away from a wall takes the default depth.
    virtual bool m_IsFixedDepth() const { return false; }
    // A placed item always sits on the wall line.
    virtual bool m_IsOnWall() const { return false; }
    // Default sizes in millimetres; 0 means none.
    virtual int m_GetDefaultWidth() const { return 0; }
    virtual int m_GetDefaultDepth() const { return 0; }
    // The symbol's size rules, written back to the item: its minimum size,
    // its width and depth brought into the symbol's range, its display
    // depth. Building the drawing applies them first; an item whose drawing
    // is not built yet is brought to them without drawing it.
    virtual void m_FitItem(CRoomItem& /*item*/) {}
};

inline CCustomMetaDraw::~CCustomMetaDraw() = default;

#pragma once

// The open pop-up menu as the interface reaches it: laid out before a
// paint, drawn, asked for its click items and offered keys. The menus
// derive from it; the document holds it as its DocumentMenu.

#include "documents/DocumentMenu.h"

#include <cstdint>

class CClickList;
class CRect;
class CZORDrawTextMeasurer;
class CZORDrawing;
class CZORInterface;
class CZORMapping;
class CZORObject;
class ClickItem;

namespace Quorin {
struct KeyboardState;
}

class CPlanMenuBase : public DocumentMenu {
public:
    virtual int m_GetRowCount() const = 0;
    virtual bool m_IsWallMenu() const = 0;
    virtual bool m_OwnsClickItem(const ClickItem* pClickItem) const = 0;
    virtual bool m_IsSubjectClickItem(const ClickItem* pClickItem) const = 0;
    virtual void m_Layout(CZORInterface* pInterface, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer) = 0;
    // The hot row is the row of the serial (the object of the click item
    // being pressed; 0 for none).
    virtual void m_Draw(CZORDrawing& drawing, std::uint64_t nHotRow, const CRect* pViewRect,
                        bool bSkipSubject) = 0;
    virtual void m_AddClickItems(CClickList& clickList, CZORMapping* pMapping) = 0;
    // Whether the key was used.
    virtual bool m_OnKey(CZORInterface* pInterface, const Quorin::KeyboardState& key) = 0;
};

#pragma once

// A screen-region group of pages, as far as the element tree needs one: an
// element owns its attached pop-up group (a toolbar button's sub-palette)
// and reaches it through these operations. The groups themselves, with
// their pages, build on this base.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

class CClickList;
class CPNGStore;
class CUIEltObject;
class CZORDrawTextMeasurer;
class CZORInterface;

namespace Quorin {
class IDrawing;
}

class CUIGroup {
public:
    CUIGroup() = default;
    CUIGroup(const CUIGroup&) = delete;
    CUIGroup& operator=(const CUIGroup&) = delete;
    virtual ~CUIGroup() = default;

    // The rectangle the group's pages take.
    virtual CRect m_GetRect() const { return CRect(); }
    virtual CUIEltObject* m_FindElement(const CString&) { return nullptr; }
    virtual CUIEltObject* m_Contains(const CUIEltObject*) { return nullptr; }
    // Whether one of its pages lies under the point.
    virtual bool m_HasPageAt(const CPoint&) const { return false; }
    virtual void m_PreparePages(CPNGStore*, CZORDrawTextMeasurer*, CZORInterface*) {}
    virtual void m_DrawPages(Quorin::IDrawing&, CZORInterface*, bool /*bEPCMode*/) {}
    virtual void m_AddClickItems(CClickList&, CZORDrawTextMeasurer*, CZORInterface*) {}
};

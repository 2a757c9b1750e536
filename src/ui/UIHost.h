#pragma once

// What the UI root, its groups and pages need of the plan view's interface.
// The interface answers through this seam, so the user interface does not
// depend on the interface's own class; a headless host stands in for it in
// the tests.

#include "foundation/CString.h"
#include "foundation/WeakHandle.h"
#include "geometry/UITypes.h"

#include <memory>

class CClickList;
class CPNGStore;
class CZORBaseApp_Edit;
class CZORData_Edit;
class CZORMapping_Edit;
class CZORInterface;
class CZORObject;
struct ItemToAdd;

// Work posted for the host passes its WeakHandle.
class IUIHost : public WeakTarget {
public:
    virtual ~IUIHost() = default;

    // ---- parts of the interface ----
    // The interface itself; none for a host that stands in for it.
    virtual CZORInterface* m_GetInterface() { return nullptr; }
    // The application: page cache, dots per inch, posted actions.
    virtual CZORBaseApp_Edit* m_GetApp() = 0;
    // The interface's click list; every road that deletes a page, a tree
    // or a pop-up empties it first.
    virtual CClickList* m_GetClickList() = 0;
    virtual CPNGStore* m_GetPNGStore() = 0;
    // The part of the view the plan is drawn in.
    virtual CRect m_GetDrawingArea() = 0;
    // The plan document and mapping pages refresh from; either may be null.
    virtual CZORData_Edit* m_GetData() = 0;
    virtual CZORMapping_Edit* m_GetMapping() = 0;
    virtual bool m_IsEPCMode() = 0;
    virtual bool m_IsExtensionView() = 0;
    // The selected room item, the context of the pages' passes; may be null.
    virtual CZORObject* m_GetSelectedRoomItem() = 0;

    // ---- requests ----
    virtual void m_RedrawAll() = 0;
    // The main view's UI layer: invalid until the toolbars are prepared.
    virtual bool m_IsUILayerInvalid() = 0;
    virtual void m_ValidateUILayer() = 0;
    // Marks the UI layer for a full redraw.
    virtual void m_InvalidateUILayer() = 0;
    // Marks the overlay for redraw (a pop-up opened).
    virtual void m_InvalidateOverlay() = 0;
    virtual void m_ResetSelection() = 0;
    virtual void m_DeselectAll() = 0;
    // Deletes the pending item to add, ends its tracker, updates toolbars.
    virtual void m_CancelItemToAdd() = 0;
    // Begins the add-item mode with the item.
    virtual void m_StartAddItem(std::unique_ptr<ItemToAdd> pItem) = 0;
    // Whether an item palette just opened may show the add-item tip.
    virtual bool m_ShouldOfferPaletteTip(const CString& strPage) = 0;
};

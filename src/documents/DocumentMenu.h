#pragma once

// A menu the document holds open, as the document sees it; the menus derive
// from it. Deleting it closes it.

#include "foundation/ObjectSerial.h"

#include <cstdint>

class CClickList;
class CZORMapping;

namespace Quorin {
class IPlanInterface;
struct KeyboardState;
}

class DocumentMenu {
public:
    DocumentMenu() = default;
    virtual ~DocumentMenu() = default;

    DocumentMenu(const DocumentMenu&) = delete;
    DocumentMenu& operator=(const DocumentMenu&) = delete;

    // This menu's own number: work posted for it checks that the open menu
    // is still this one (a menu opened in its place may have its address).
    uint64_t m_GetMenuSerial() const { return m_Serial.m_Get(); }

    // ---- what the plan view's key routing and click list ask; nothing by
    // default ----
    // A key no number pad took; true when the menu took it.
    virtual bool m_OnKey(Quorin::IPlanInterface* /*pInterface*/, const Quorin::KeyboardState& /*key*/) { return false; }
    // The click items of the menu's rows (none while it has no row); they lie
    // on top of everything but a dialog.
    virtual void m_AddClickItems(CClickList& /*list*/, Quorin::IPlanInterface* /*pInterface*/,
                                 CZORMapping* /*pMapping*/)
    {
    }

private:
    ObjectSerial m_Serial;
};

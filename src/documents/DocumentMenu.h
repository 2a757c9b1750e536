#pragma once

// A menu the document holds open, as the document sees it; the menus derive
// from it. Deleting it closes it.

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
};

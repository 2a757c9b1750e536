#pragma once

// The controller of the top toolbar: it shows in the top toolbar group the
// one page the editing state asks for, the main toolbar "tt_main" or the tip
// of the state (room creator, new floor, copying rooms, compass, energy
// view, empty floor, sizing a room).

#include "app/TopToolbarBase.h"
#include "foundation/CString.h"

class CZORData;
class CZORInterface;

class CTopToolbar : public CTopToolbarBase {
public:
    // The interface is not owned.
    explicit CTopToolbar(CZORInterface* pInterface)
        : m_pInterface(pInterface)
    {
    }
    ~CTopToolbar() override { m_pInterface = nullptr; }

    // Nothing while no plan is open; else m_SelectPage.
    void m_Update() override;
    // Makes the floor's first room current where none is, then shows the
    // state's page; a page the program does not carry closes the group, and
    // the page in front already is kept as it is.
    void m_SelectPage();
    // The name of the page the state asks for.
    CString m_ChoosePage() const;

    CZORInterface* m_GetInterface() const { return m_pInterface; }
    CZORData* m_GetData() const;

private:
    CZORInterface* m_pInterface;
};

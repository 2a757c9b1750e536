#pragma once

// What the description contents need of the editor that shows the
// description page: an undo step when a description changes, and the work
// that follows a commit. The editor's central interface implements it; the
// contents sit below it and know it only through this.

#include "foundation/CString.h"

#include "model/Forward.h"

class IContentsHost {
public:
    virtual ~IContentsHost() = default;
    // Marks the plan changed and records an undo step of the name.
    virtual void m_SetChanged(const CString& strUndoName) = 0;
    // Posts the reopening of the describe-outside page for the floor, after a
    // side of the house was described.
    virtual void m_PostDescribeOutside(CFloor* pFloor) = 0;
    // Posts the rebuilding of the click items and a redraw of everything.
    virtual void m_PostRefreshClickItemsAndRedraw() = 0;
};

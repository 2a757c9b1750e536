#pragma once

// What the description contents ask of the editor, answered over the
// central interface for the description pages: the undo step of a changed
// description, and the work that follows a commit (the describe-outside
// page again after a side of the house, else the plan refreshed). The pages
// keep their item by id; m_FindItem finds it again, also on the sides of
// the house, and answers none once it is gone.

#include "survey/ContentsHost.h"

#include <cstdint>

class CContents;
class CRoomItem;
class CZORData;
class CZORInterface;

class DescriptionContentsHost : public IContentsHost {
public:
    explicit DescriptionContentsHost(CZORInterface* pInterface) : m_pInterface(pInterface) {}

    void m_SetChanged(const CString& strUndoName) override;
    void m_PostDescribeOutside(CFloor* pFloor) override;
    void m_PostRefreshClickItemsAndRedraw() override;

    // The item of the open plan with the id; none once it is gone.
    static CRoomItem* m_FindItem(CZORData* pData, int32_t nItemId);
    // The application's description contents; none before they are loaded.
    static CContents* m_ContentsOf(CZORInterface* pInterface);

private:
    CZORInterface* m_pInterface;
};

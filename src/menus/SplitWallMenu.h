#pragma once

// The menu of a corner between two walls of one direction (a corner that
// only splits a straight wall): its one command merges such walls of the
// room again.

#include "menus/ItemMenu.h"
#include "menus/NormalWallMenu.h"

class CNormalWall;

namespace Quorin {

class SplitWallMenu : public CItemMenu {
public:
    explicit SplitWallMenu(CNormalWall* pWall);
    ~SplitWallMenu() override;

    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override;
    // The square of the wall's start corner.
    CRect m_GetSubjectRect(CZORMapping* pMapping, Menu* pMenu, int nInternal, int nExternal) override;

    // "Delete splits".
    void m_AddRows(CZORInterface* pInterface);
    // The room of the wall merges every pair of walls that run straight on;
    // "Delete splits" is recorded.
    static void DeleteSplits(CZORInterface* pInterface, CNormalWall& wall);

private:
    CNormalWall* m_pWall;
    // Set with the rows: the wall is found again before it is asked.
    CZORInterface* m_pInterface = nullptr;
    WallRef m_ref;
};

} // namespace Quorin

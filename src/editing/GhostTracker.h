#pragma once

// The ghost of an item chosen in a palette while the pointer moves over the
// plan before the item is placed: the item as it would stand on the wall
// under the pointer, or the palette's picture at the pointer where no wall
// takes it. It owns its ghost item, which is in no room's list.

#include "app/Tracker.h"

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cstdint>
#include <memory>

class CRoomItem;

class CGhostTracker : public CTracker {
public:
    // The kind, sub-type and name of the item to add, and its picture's
    // index in the picture store (-1: none).
    CGhostTracker(int32_t nKind, int32_t nSubType, const CString& strDescription, int32_t nImage);
    ~CGhostTracker() noexcept(false) override;

    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_OnAfterDraw() override {}
    // The ghost rebuilt on the wall under the point, or the picture moved
    // there; 1.
    int m_OnHoverMove(CZORInterface* pInterface, const CMPoint& pt) override;
    // Adding stops once the release is over; 1.
    int m_OnEnd(CZORInterface* pInterface, const CMPoint& pt) override;

    CRoomItem* m_GetGhost() const { return m_pGhost.get(); }
    CPoint m_GetScreenPoint() const { return m_ptScreen; }

private:
    int32_t m_nKind;
    int32_t m_nSubType;
    CString m_strDescription;
    std::unique_ptr<CRoomItem> m_pGhost;
    CPoint m_ptScreen;
    int32_t m_nImage;
};

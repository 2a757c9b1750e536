#pragma once

// The click items of walls: the band of a wall, its size box, its start
// corner and the controls of a wall whose curve is being edited. Each holds
// its wall and answers the hit test by its own area and the wall's test for
// its kind; a press goes to the pointer routing's wall press, which starts
// the wall's or the corner's tracker.

#include "drawing/ClickList.h"

#include <functional>

class CWall;
class CZORInterface;

// What a press on a wall, its size box or its corner does once the
// pointer routing has recorded it: the wall and corner trackers register
// it (kind -1 the wall, 10 the size box, 12 the corner; the flag tells
// whether the wall's editor holds a drag range). Without one a press on a
// wall only records the press.
using WallPressHandler =
    std::function<void(CZORInterface* pInterface, CWall* pWall, const CMPoint& pt, int nKind, bool bHasDragRange)>;
void SetWallPressHandler(WallPressHandler fnHandler);
// The routing's press on the wall part: the press recorded as a wall
// press, then the registered handler.
void PressWallHandle(CZORInterface* pInterface, CWall* pWall, const CMPoint& pt, int nKind, bool bHasDragRange);
// Whether the wall's chain-wall editor holds a drag range.
bool WallHasDragRange(const CWall* pWall);

// The band of a wall, widened on the screen to 24 pixels each side of its
// centre line while it is thinner than that.
class NormalWallClickItem : public ClickItemMetric {
public:
    static constexpr int kMinimumPixels = 24;
    explicit NormalWallClickItem(CWall* pWall);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;
    bool m_IsForWall(const CWall* pWall) const override { return pWall != nullptr && pWall == m_pWall; }
    CWall* m_GetWall() const override { return m_pWall; }

private:
    CWall* m_pWall;
};

// The size box of a chain wall: 45 by 18 pixels around the middle of the
// wall's size-label rectangle. A press on it leaves an open number pad
// open.
class WallSizeClickItem : public ClickItemHybrid {
public:
    static constexpr int kKind = 10;
    explicit WallSizeClickItem(CWall* pWall);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;
    void m_DismissMenu(Quorin::IPlanInterface* /*pInterface*/) override {}
    CString m_GetHintText(int nKind) const override;

private:
    CWall* m_pWall;
};

// The start corner of a chain wall, over the corner's stored rectangle.
class WallCornerClickItem : public ClickItemMetric {
public:
    static constexpr int kKind = 12;
    explicit WallCornerClickItem(CWall* pWall);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;

private:
    CWall* m_pWall;
};

namespace Quorin {

// A control of a wall under curve edit, over its rectangle of pixels.
class CurveControlClickItem : public ClickItemPixels {
public:
    CurveControlClickItem(CWall* pWall, int nKind, const CRect& rcControl);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    // The control becomes the handle being dragged (the curve edit of the
    // wall's editor takes it from there).
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;

protected:
    CWall* m_pWall;
};

// The curve's three controls: its two end handles and its body.
class CurveControl1ClickItem : public CurveControlClickItem {
public:
    CurveControl1ClickItem(CWall* pWall, const CRect& rc) : CurveControlClickItem(pWall, 54, rc) {}
};
class CurveControl2ClickItem : public CurveControlClickItem {
public:
    CurveControl2ClickItem(CWall* pWall, const CRect& rc) : CurveControlClickItem(pWall, 55, rc) {}
};
class CurveControl3ClickItem : public CurveControlClickItem {
public:
    CurveControl3ClickItem(CWall* pWall, const CRect& rc) : CurveControlClickItem(pWall, 56, rc) {}
};

// The controls of a curved wall: its two end handles, and the middle
// control while both handles keep their default directions and lengths
// within 9 of each other.
void AddCurveControls(CClickList& list, const CZORMapping& mapping, CWall* pWall);

} // namespace Quorin

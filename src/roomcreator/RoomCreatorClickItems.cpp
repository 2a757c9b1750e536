#include "roomcreator/RoomCreatorEdit.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "geometry/Mapping.h"

#include <algorithm>
#include <memory>

namespace {

// The creator's handles as click items: a press hands the handle's code to
// the creator; everything else keeps the pixel rectangle's behaviour.
class RoomCreatorClickItem : public ClickItemPixels {
public:
    RoomCreatorClickItem(CZORObject* pOwner, int nKind, const CRect& rc) : ClickItemPixels(pOwner, nKind, rc) {}
    bool m_IsRoomCreatorItem() const override { return true; }
};

class RCHandleClickItem : public RoomCreatorClickItem {
public:
    RCHandleClickItem(CRoomCreator_Edit* pCreator, int nKind, const CRect& rc)
        : RoomCreatorClickItem(pCreator, nKind, rc), m_pCreator(pCreator)
    {
    }
    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override
    {
        return m_IsInRect(mapping, ptView, mapping.m_ScreenToWorld(ptView));
    }
    void m_OnMouseDown(Quorin::IPlanInterface* /*pInterface*/, const CZORMapping& mapping,
                       const CPoint& ptView) override
    {
        m_pCreator->m_OnPress(mapping.m_ScreenToWorld(ptView), ptView, m_GetKind());
    }
    // A release on the handle before the list was rebuilt without it (a
    // quick tap) is still the end of the handle's press.
    void m_OnClick(Quorin::IPlanInterface* /*pInterface*/, const CZORMapping& mapping, const CPoint& ptView) override
    {
        if (m_pCreator->m_nPressKind != 0)
            m_pCreator->m_OnRelease(mapping.m_ScreenToWorld(ptView), ptView, -1);
    }

private:
    CRoomCreator_Edit* m_pCreator;
};

// An offered corner: its 40 px square, narrowed by the corner's own hit test.
class RCAvailableCornerClickItem : public RoomCreatorClickItem {
public:
    RCAvailableCornerClickItem(CRCAvailableCorner* pCorner, const CRect& rc)
        : RoomCreatorClickItem(pCorner, kCode, rc), m_pCorner(pCorner)
    {
    }
    static constexpr int kCode = 58;
    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override
    {
        const CMPoint pt = mapping.m_ScreenToWorld(ptView);
        return m_IsInRect(mapping, ptView, pt) && m_pCorner->m_IsHitAt(mapping, pt);
    }
    void m_OnClick(Quorin::IPlanInterface* /*pInterface*/, const CZORMapping& mapping, const CPoint& ptView) override
    {
        m_pCorner->m_OnClick(mapping.m_ScreenToWorld(ptView), ptView, kCode);
    }

private:
    CRCAvailableCorner* m_pCorner;
};

constexpr int kMainGrabberCode = CRoomCreator_Edit::kPressMainGrabber;
constexpr int kReverseGrabberCode = CRoomCreator_Edit::kPressReverseGrabber;
constexpr int kDraggerCode = CRoomCreator_Edit::kPressDragger;
constexpr int kWallSizeCode = 60;
constexpr int kCornerSquareHalf = 20;
constexpr int kSmallestLabelledWall = 200;
constexpr int kNearPixels = 16;


} // namespace

void CRoomCreator_Edit::m_AddClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer)
{
    if (!m_pInterface)
        return;
    // The offered corners first, so the handles lie on top of them.
    for (CRCAvailableCorner& corner : m_AvailableCorners) {
        const CRect& rc = corner.m_GetScreenRectValue();
        if (rc.IsRectNull())
            continue;
        const CPoint c = rc.CenterPoint();
        const CRect rcSquare(c.x - kCornerSquareHalf, c.y - kCornerSquareHalf, c.x + kCornerSquareHalf,
                             c.y + kCornerSquareHalf);
        list.m_Add(std::make_unique<RCAvailableCornerClickItem>(&corner, rcSquare));
    }
    const bool bPressed = m_nPressKind != 0;
    const CRCChosenCornerList& corners = m_ChosenCorners;
    const int nReal = corners.m_CountReal();
    const bool bTypedEntry = m_pInterface->m_HasMenuText();
    // While a handle is pressed the pointer may lie on the last corner,
    // where the room would close.
    bool bNearStart = false;
    if (bPressed && nReal > 0) {
        const CZORMapping& mapping = m_GetMapping();
        const int nNear = std::max(kNearPixels, 2 * mapping.m_WorldToScreenLength(m_GetThickness()));
        const double dDistance = m_ptDragger.m_DistanceTo(corners.m_GetLastReal()->m_GetPoint());
        bNearStart = mapping.m_WorldToScreenLength(static_cast<int>(dDistance)) < nNear;
    }
    // The wall being sized: the one ending at the moving corner, else the
    // last one.
    const int nMoving = corners.m_GetTemporaryIndex();
    const int nLast = corners.m_GetLastRealIndex();
    int nSize = -1;
    if (nMoving >= 0)
        nSize = corners.m_GetPreviousIndex(nMoving);
    else if (nLast >= 0)
        nSize = nReal == 1 ? nLast : corners.m_GetPreviousIndex(nLast);
    if (nSize >= 0 && nReal > 1 && !bNearStart && !bTypedEntry) {
        const CRCChosenCorner& size = corners.m_GetAt(nSize);
        if (!size.m_bPot && size.m_nShownLength > kSmallestLabelledWall && !size.m_rcSizeLabel.IsRectNull())
            // Its press lands on the creator, which takes only the
            // handles' presses: the release is then the creator's.
            list.m_Add(std::make_unique<RCHandleClickItem>(this, kWallSizeCode, size.m_rcSizeLabel));
    }
    const CRCChosenCorner* pFirst = corners.m_GetFirstReal();
    const CRCChosenCorner* pLastReal = corners.m_GetLastReal();
    const bool bClosed = (nReal > 1 && bTypedEntry)
                         || (nReal > 2 && pFirst->m_GetPoint() == pLastReal->m_GetPoint());
    if (nReal > 0 && !bPressed && !bNearStart) {
        if (m_bChanged && m_bLastCornerValid && !bClosed && !m_rcMainGrabber.IsRectNull()) {
            list.m_Add(std::make_unique<RCHandleClickItem>(this, kMainGrabberCode, m_rcMainGrabber));
            if (m_PlacesReverseGrabber(m_GetFloorCount()) && !m_rcReverseGrabber.IsRectNull())
                list.m_Add(std::make_unique<RCHandleClickItem>(this, kReverseGrabberCode, m_rcReverseGrabber));
        }
        if (m_OffersDragger(false) && !m_rcDraggerHandle.IsRectNull())
            list.m_Add(std::make_unique<RCHandleClickItem>(this, kDraggerCode, m_rcDraggerHandle));
    }
    list.m_AddUIItems(m_pInterface, pMeasurer);
    list.m_AddLateUIItems(m_pInterface, pMeasurer);
}

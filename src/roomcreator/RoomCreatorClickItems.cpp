#include "roomcreator/RoomCreatorEdit.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "geometry/Mapping.h"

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
constexpr int kCornerSquareHalf = 20;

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
    if (m_ChosenCorners.m_CountReal() > 0 && !bPressed) {
        if (m_bChanged && m_bLastCornerValid && !m_rcMainGrabber.IsRectNull()) {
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

#pragma once

// Everything on the screen that reacts to the pointer is a click item, held
// in one list the plan view rebuilds whenever it needs to. The list's order
// decides which item wins where items overlap: hit tests walk it from the
// last item to the first, so items added later lie on top.

#include "foundation/CString.h"
#include "geometry/MRect.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

class CHeatLossSection;
class CItemMenu;
class CItemMenuText;
class CRoom;
class CRoomItem;
class IClickListHost;
class CZORDrawTextMeasurer;
class CWall;
class CZORMapping;

namespace Quorin {
class IPlanInterface;
struct KeyboardState;
}

class ClickItem {
public:
    // The kind tells several items of one object apart: -1 for the whole
    // object, 10 a wall's size box, 12 a wall's start corner, 9 a wall's
    // line-up handle, 54 to 56 the controls of a curved wall, 30 and 31 the
    // handles of a room title, otherwise an item's handle number.
    ClickItem(CZORObject* pObject, int nKind)
        : m_object(pObject), m_nObjectSerial(pObject ? pObject->m_GetSerial() : 0), m_nKind(nKind)
    {
    }
    virtual ~ClickItem() = default;

    ClickItem(const ClickItem&) = delete;
    ClickItem& operator=(const ClickItem&) = delete;

    virtual bool m_IsInRect(const CZORMapping& mapping, const CPoint& ptView, const CMPoint& ptPlan) const = 0;
    virtual CRect m_GetRect(const CZORMapping& mapping) const = 0;
    virtual bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const = 0;

    virtual void m_OnClick(Quorin::IPlanInterface* /*pInterface*/, const CZORMapping& /*mapping*/,
                           const CPoint& /*ptView*/)
    {
    }
    virtual void m_OnMouseDown(Quorin::IPlanInterface* /*pInterface*/, const CZORMapping& /*mapping*/,
                               const CPoint& /*ptView*/)
    {
    }
    // The release of a press on the item, before its click (a toolbar
    // button opens its pop-up here).
    virtual void m_OnMouseUp(Quorin::IPlanInterface* /*pInterface*/, const CPoint& /*ptView*/) {}
    // True when the item used the key.
    virtual bool m_OnKey(Quorin::IPlanInterface* /*pInterface*/, const Quorin::KeyboardState& /*key*/)
    {
        return false;
    }
    // Whether a press on the item closes an open menu or number pad.
    virtual bool m_ClosesPopup() const { return true; }
    // A press on an ordinary item while a number pad is open: posts the
    // extra toolbar's reset, then the pad's closing, so the pad closes after
    // the press was handled. Items of the open menu or pad do nothing.
    virtual void m_DismissMenu(Quorin::IPlanInterface* pInterface);
    virtual void m_OnHover(Quorin::IPlanInterface* /*pInterface*/, const CPoint& /*ptView*/) {}
    virtual bool m_IsForWall(const CWall* /*pWall*/) const { return false; }
    virtual bool m_IsForItem(const CRoomItem* /*pItem*/) const { return false; }
    virtual bool m_IsRoomCreatorItem() const { return false; }
    virtual CWall* m_GetWall() const { return nullptr; }
    virtual CString m_GetHintText(int /*nKind*/) const { return CString(); }
    virtual bool m_IsForHeatLossSection(const CHeatLossSection* /*pSection*/) const { return false; }
    virtual bool m_IsForMenuText(const CItemMenuText* /*pRow*/) const { return false; }
    virtual bool m_IsForItemMenu(const CItemMenu* /*pMenu*/) const { return false; }

    // The object, or nullptr once it is gone.
    CZORObject* m_GetObject() const { return m_object.m_Get(); }
    // The serial of the object the item stands for (0 for none), read when
    // the item was made: it names the object without reaching it.
    std::uint64_t m_GetObjectSerial() const { return m_nObjectSerial; }
    bool m_StandsFor(const CZORObject* pObject) const
    {
        return pObject != nullptr && pObject->m_GetSerial() == m_nObjectSerial;
    }
    int m_GetKind() const { return m_nKind; }

private:
    WeakHandle<CZORObject> m_object;
    std::uint64_t m_nObjectSerial;
    int m_nKind;
};

// What names a click item across rebuilds of the list, which delete every
// item: the serial of the object it stands for, its kind, its class, and
// which of the list's items alike in those three it is (in list order).
// Looked up in the list in use it finds the item made again for the same
// thing, or nothing once that thing has no item; an empty key finds
// nothing.
struct ClickItemKey {
    std::uint64_t nObject = 0;
    int nKind = 0;
    std::type_index type = typeid(void);
    int nOrdinal = 0;

    bool m_IsEmpty() const { return type == typeid(void); }
    bool operator==(const ClickItemKey& other) const = default;
};

// An item over a rectangle of view pixels (right and bottom edges included).
class ClickItemPixels : public ClickItem {
public:
    ClickItemPixels(CZORObject* pObject, int nKind, const CRect& rcPixels)
        : ClickItem(pObject, nKind), m_rcPixels(rcPixels)
    {
    }

    bool m_IsInRect(const CZORMapping& mapping, const CPoint& ptView, const CMPoint& ptPlan) const override;
    CRect m_GetRect(const CZORMapping& mapping) const override;

protected:
    CRect m_rcPixels;
};

// An item over a rectangle of the plan. With a minimum above 0 a thin item
// is widened on the screen to reach the minimum on each side of its centre
// line, so that a finger still finds a thin wall.
class ClickItemMetric : public ClickItem {
public:
    ClickItemMetric(CZORObject* pObject, int nKind, const CMRect& rcPlan, int nMinPixels)
        : ClickItem(pObject, nKind), m_rcPlan(rcPlan), m_nMinPixels(nMinPixels)
    {
    }

    bool m_IsInRect(const CZORMapping& mapping, const CPoint& ptView, const CMPoint& ptPlan) const override;
    CRect m_GetRect(const CZORMapping& mapping) const override;

protected:
    CMRect m_rcPlan;
    int m_nMinPixels;
};

// An item of a fixed screen size centred on a plan point.
class ClickItemHybrid : public ClickItem {
public:
    ClickItemHybrid(CZORObject* pObject, int nKind, const CMPoint& ptCentre, int nWidth, int nHeight)
        : ClickItem(pObject, nKind), m_ptCentre(ptCentre), m_nWidth(nWidth), m_nHeight(nHeight)
    {
    }

    bool m_IsInRect(const CZORMapping& mapping, const CPoint& ptView, const CMPoint& ptPlan) const override;
    CRect m_GetRect(const CZORMapping& mapping) const override;

protected:
    CMPoint m_ptCentre;
    int m_nWidth;
    int m_nHeight;
};

class CClickList {
public:
    explicit CClickList(Quorin::IPlanInterface* pInterface = nullptr);
    virtual ~CClickList();

    CClickList(const CClickList&) = delete;
    CClickList& operator=(const CClickList&) = delete;

    // Appends; the list owns the item from now on.
    void m_Add(std::unique_ptr<ClickItem> pItem);
    // Deletes the items from the last to the first.
    void m_RemoveAll();
    bool m_IsNotEmpty() const { return !m_Items.empty(); }
    bool m_HasItems() const { return m_IsNotEmpty(); }
    size_t m_GetCount() const { return m_Items.size(); }
    ClickItem* m_GetAt(size_t i) const { return m_Items[i].get(); }

    // The top-most item hit at the view point: the last one added wins.
    ClickItem* m_HitTest(const CZORMapping& mapping, const CPoint& ptView) const;
    // Offers the key from the top-most item down; true once one uses it.
    bool m_OfferKey(Quorin::IPlanInterface* pInterface, const Quorin::KeyboardState& key);
    // The first item, from the front, standing for the wall or the item.
    ClickItem* m_FindFor(const CWall* pWall) const;
    ClickItem* m_FindForItem(const CRoomItem* pItem) const;
    // The key of an item (its place among the items alike counted in this
    // list; an item not in it is the first of them), and the item of this
    // list a key names, or null.
    ClickItemKey m_KeyOf(const ClickItem& item) const;
    static ClickItemKey m_FirstKeyOf(const ClickItem& item);
    ClickItem* m_Find(const ClickItemKey& key) const;

    Quorin::IPlanInterface* m_GetInterface() const { return m_pInterface; }

    // ---- the rebuild (ClickListRebuild.cpp) ----
    // Emptied and filled again in the order that decides what lies on top:
    // the plan's items, then the pages', the open menu's last; an open
    // dialog's items alone.
    void m_Rebuild(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping);
    // While a tracker runs the plan's items stay as they were when the drag
    // began and the pages' are appended; otherwise a rebuild.
    void m_RebuildOrTrack(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping);
    // What a platform's list adds while a tracker runs; nothing here.
    virtual void m_RebuildWhileTracking(IClickListHost* /*pHost*/) {}

    // ---- the groups, as the rebuild and the room creator add them ----
    void m_AddPlanItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer);
    void m_AddRoomItems(IClickListHost* pHost, CRoom* pRoom, CZORDrawTextMeasurer* pMeasurer);
    void m_AddAreaMenuItems(IClickListHost* pHost, CRoom* pRoom, CZORDrawTextMeasurer* pMeasurer);
    void m_AddUIItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer);
    void m_AddLateUIItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer);
    void m_AddDialogItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer);
    void m_AddMenuItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer);
    void m_AddHyperListItems(IClickListHost* pHost, CZORObject* pHyperList, CZORDrawTextMeasurer* pMeasurer);

private:
    Quorin::IPlanInterface* m_pInterface;
    std::vector<std::unique_ptr<ClickItem>> m_Items;
};

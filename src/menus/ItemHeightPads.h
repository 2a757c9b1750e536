#pragma once

// The heights of doors and windows typed on the number pad. Each door or
// window editor owns one target that knows its item: where the typed value
// is shown (a box 20 pixels off the wall at the item) and how the value is
// applied and recorded. A pad refers to its item by id, so a pad left open
// when its item is deleted changes nothing and closes.

#include "foundation/CString.h"
#include "menus/NumberPad.h"
#include "menus/NumberPadTarget.h"

#include <cstdint>

class CRoomItem;

// The door and window targets alike; the change name differs.
class CNumberPadTarget_ItemHeight : public CNumberPadTarget {
public:
    CNumberPadTarget_ItemHeight(CRoomItem* pItem, const wchar_t* pszChangeName)
        : m_pItem(pItem), m_strChangeName(pszChangeName)
    {
    }

    // 45 x 18 pixels around the point 20 pixels off the wall at the item's
    // anchor, against the wall's normal, at every zoom.
    CRect m_GetTargetRect(CZORMapping* pMapping) override;
    CRoomItem* m_GetItem() const { return m_pItem; }
    // The item's height, recorded under the change name; 0: the pad only
    // closes.
    int m_ApplyHeight(CNumberPad& pad, int nValue);

private:
    CRoomItem* m_pItem;
    CString m_strChangeName;
};

class CNumberPadTarget_DoorHeight : public CNumberPadTarget_ItemHeight {
public:
    explicit CNumberPadTarget_DoorHeight(CRoomItem* pDoor) : CNumberPadTarget_ItemHeight(pDoor, L"Door-ChangeHeight") {}
};

class CNumberPadTarget_WindowHeight : public CNumberPadTarget_ItemHeight {
public:
    explicit CNumberPadTarget_WindowHeight(CRoomItem* pWindow)
        : CNumberPadTarget_ItemHeight(pWindow, L"Window-ChangeHeight")
    {
    }
};

namespace Quorin {

class ItemHeightNumberPad : public CNumberPad {
public:
    ItemHeightNumberPad(CZORInterface* pInterface, const CRoomItem& item);

    int m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int nFlag, int nInternalThickness) override;
    // The item's height (its kind's default when it has none of its own).
    int m_GetCurrentValue() override;
    CRect m_GetTargetRect(CZORMapping* pMapping) override;
    // With the item gone the pad closes instead.
    void m_Draw(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer) override;
    void m_OnKey(const CString& strName) override;

    // The item while it is in the plan.
    CRoomItem* m_GetItem() const;
    // The target of the item's editor; null once the item is gone.
    CNumberPadTarget_ItemHeight* m_GetTarget() const;

protected:
    virtual CNumberPadTarget_ItemHeight* m_TargetOf(CRoomItem& item) const = 0;

private:
    // The open pad closed (posted) when it is still this one.
    void m_CloseGone();

    int32_t m_nItemId;
};

class RoomItemDoorHeightNumberPad : public ItemHeightNumberPad {
public:
    using ItemHeightNumberPad::ItemHeightNumberPad;

protected:
    CNumberPadTarget_ItemHeight* m_TargetOf(CRoomItem& item) const override;
};

class RoomItemWindowHeightNumberPad : public ItemHeightNumberPad {
public:
    using ItemHeightNumberPad::ItemHeightNumberPad;

protected:
    CNumberPadTarget_ItemHeight* m_TargetOf(CRoomItem& item) const override;
};

// Opening a height pad from a menu: the plan menu closed, the toolbars
// updated, the pad opened for the item and showing the current value.
void OpenDoorHeightPad(CZORInterface* pInterface, CRoomItem& door);
void OpenWindowHeightPad(CZORInterface* pInterface, CRoomItem& window);

} // namespace Quorin

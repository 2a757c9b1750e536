/*
 * Lets the height of a door or window be typed on a number pad. OpenHeightPad opens a pad only
 * when the item's editor supplies a height target; the target places the value box and applies the
 * entered height, while the pad checks the range. The pad keeps just the item's id and looks the
 * item up on each use, so deleting the item cannot leave it with a stale pointer. When a paint or
 * key finds the item gone, the pad posts its own closing.
 */
#include "menus/ItemHeightPads.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemDoorEditor.h"
#include "editing/RoomItemWindowEditors.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Wall.h"

#include <memory>

namespace {

// Half the value box, in UI units: 30 x 12 scaled, halved and truncated.
constexpr int kHalfBoxWidth = 30 * 3 / 2 / 2;
// Whole-number division from left to right: 36 / 2 / 2 is 9, and the width's 90 / 2 / 2 is 22.
constexpr int kHalfBoxHeight = 12 * 3 / 2 / 2;
// In screen pixels; m_GetTargetRect converts it to a world length at the current zoom.
constexpr int kOffWall = 20;

} // namespace

CRect CNumberPadTarget_ItemHeight::m_GetTargetRect(CZORMapping* pMapping)
{
    if (pMapping == nullptr || m_pItem == nullptr)
        return CRect();
    CMPoint pt = m_pItem->m_GetAnchor();
    // The shift is made in world units because the anchor is a world point. An item without a wall
    // keeps its box centred on the anchor.
    if (const CWall* pWall = m_pItem->m_GetWall())
        pt = pt - pWall->m_GetNormal(pMapping->m_ScreenToWorldLength(kOffWall));
    const CPoint s = pMapping->m_WorldToScreen(pt);
    // A centre at (300, 200) gives the box (278, 191) to (322, 209).
    return CRect(s.x - kHalfBoxWidth, s.y - kHalfBoxHeight, s.x + kHalfBoxWidth, s.y + kHalfBoxHeight);
}

// Does not check the range: ItemHeightNumberPad::m_OnEnter does that first. Without an interface
// the height is still set, but no change is recorded.
int CNumberPadTarget_ItemHeight::m_ApplyHeight(CNumberPad& pad, int nValue)
{
    if (m_pItem == nullptr)
        return 0;
    m_pItem->m_SetHeight(nValue);
    if (CZORInterface* pInterface = pad.m_GetInterface())
        pInterface->m_SetChanged(m_strChangeName);
    return 0;
}

namespace Quorin {

ItemHeightNumberPad::ItemHeightNumberPad(CZORInterface* pInterface, const CRoomItem& item)
    : CNumberPad(pInterface), m_nItemId(item.m_GetID())
{
}

CRoomItem* ItemHeightNumberPad::m_GetItem() const
{
    CZORInterface* pInterface = m_GetInterface();
    // Searched for on each call and not to be cached: the item may be deleted between two calls
    // while the pad stays open.
    return pInterface != nullptr ? EditorOperations::FindItem(pInterface->m_GetData(), m_nItemId) : nullptr;
}

CNumberPadTarget_ItemHeight* ItemHeightNumberPad::m_GetTarget() const
{
    CRoomItem* pItem = m_GetItem();
    return pItem != nullptr ? m_TargetOf(*pItem) : nullptr;
}

int ItemHeightNumberPad::m_OnEnter(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/, int /*nFlag*/,
                                   int /*nInternalThickness*/)
{
    const int nValue = m_GetValue();
    CNumberPadTarget_ItemHeight* pTarget = m_GetTarget();
    // Both limits are themselves accepted. A value outside them, or a missing target, leaves the
    // item as it was.
    if (pTarget == nullptr || nValue < kMinimumValue || nValue > kMaximumValue)
        return 0;
    return pTarget->m_ApplyHeight(*this, nValue);
}

int ItemHeightNumberPad::m_GetCurrentValue()
{
    const CRoomItem* pItem = m_GetItem();
    return pItem != nullptr ? pItem->m_GetHeight() : 0;
}

CRect ItemHeightNumberPad::m_GetTargetRect(CZORMapping* pMapping)
{
    CNumberPadTarget_ItemHeight* pTarget = m_GetTarget();
    return pTarget != nullptr ? pTarget->m_GetTargetRect(pMapping) : CRect();
}

void ItemHeightNumberPad::m_Draw(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer)
{
    // Checked before the base class draws, so nothing is painted for an item that no longer
    // exists.
    if (m_GetItem() == nullptr) {
        m_CloseGone();
        return;
    }
    CNumberPad::m_Draw(drawing, pMeasurer);
}

void ItemHeightNumberPad::m_OnKey(const CString& strName)
{
    if (m_GetItem() == nullptr) {
        m_CloseGone();
        return;
    }
    CNumberPad::m_OnKey(strName);
}

void ItemHeightNumberPad::m_CloseGone()
{
    CZORInterface* pInterface = m_GetInterface();
    CZORBaseApp_Edit* pApp = pInterface != nullptr ? pInterface->m_GetApp() : nullptr;
    if (pApp == nullptr || !m_IsActive())
        return;
    // Inactive from here on, so further paints or keys stop at the test above and the closing is
    // posted once.
    m_SetActive(false);
    const int32_t nItemId = m_nItemId;
    // Posted: a paint or key must not delete the pad it is in.
    pApp->m_PostAction(WeakHandle(pInterface), [pInterface, nItemId] {
        // By the time this runs another menu may be open, or the item may be back in the plan. The
        // open menu is therefore closed only if it is a height pad for the same id whose item is
        // still missing. The action captures the id and not this pad, which may be deleted by
        // then.
        auto* pPad = dynamic_cast<ItemHeightNumberPad*>(pInterface->m_GetMenu());
        if (pPad != nullptr && pPad->m_nItemId == nItemId && pPad->m_GetItem() == nullptr)
            pInterface->m_CloseMenuAfterNumPad(0);
    });
}

// Null when the item has no editor or its editor is not a door editor; OpenHeightPad then opens
// nothing.
CNumberPadTarget_ItemHeight* RoomItemDoorHeightNumberPad::m_TargetOf(CRoomItem& item) const
{
    RoomItemEditor* pEditor = EditorOf(&item);
    RoomItemDoorEditor* pDoorEditor = pEditor != nullptr ? pEditor->m_AsDoorEditor() : nullptr;
    return pDoorEditor != nullptr ? pDoorEditor->m_GetHeightTarget(item) : nullptr;
}

// The same path as for doors, through the window editor.
CNumberPadTarget_ItemHeight* RoomItemWindowHeightNumberPad::m_TargetOf(CRoomItem& item) const
{
    RoomItemEditor* pEditor = EditorOf(&item);
    RoomItemWindowEditor* pWindowEditor = pEditor != nullptr ? pEditor->m_AsWindowEditor() : nullptr;
    return pWindowEditor != nullptr ? pWindowEditor->m_GetHeightTarget(item) : nullptr;
}

namespace {

template<typename Pad>
void OpenHeightPad(CZORInterface* pInterface, CRoomItem& item)
{
    if (pInterface == nullptr)
        return;
    auto pPad = std::make_unique<Pad>(pInterface, item);
    // Tested before the plan menu is closed, so an item without a height target leaves the screen
    // as it was.
    if (pPad->m_GetTarget() == nullptr)
        return;
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    // Kept because pPad is empty after the move. It is compared with the open menu before use, so
    // the pad is touched only if it really became the open one.
    Pad* pOpen = pPad.get();
    pInterface->m_SetMenu(std::move(pPad));
    if (pInterface->m_GetMenu() == pOpen)
        pOpen->m_SetShowCurrentValue(true);
}

} // namespace

void OpenDoorHeightPad(CZORInterface* pInterface, CRoomItem& door)
{
    OpenHeightPad<RoomItemDoorHeightNumberPad>(pInterface, door);
}

void OpenWindowHeightPad(CZORInterface* pInterface, CRoomItem& window)
{
    OpenHeightPad<RoomItemWindowHeightNumberPad>(pInterface, window);
}

} // namespace Quorin

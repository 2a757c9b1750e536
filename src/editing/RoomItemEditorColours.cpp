// The room item editor's colours and drawing: the one fill-colour rule of
// every item, the item's display list and its handles.

#include "editing/RoomItemEditor.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Room.h"

#include <cstdint>
#include <memory>

namespace Quorin {

namespace {

// Colours here hold red in the lowest byte and blue in the highest, so 0x0000FF is red and
// 0x00C000 a green.
constexpr int kWhite = 0xFFFFFF;
constexpr int kLightGrey = 0xC0C0C0;
constexpr int kGrey = 0x808080;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00C000;
// The building part whose rooms all show (the whole of the parts).
constexpr int kAllParts = 4;

// The codes that stand for the fill of the item's room; m_GetFillColour lets them through to the
// colour rules below when the item has no room.
bool IsRoomFillCode(int nCode)
{
    return nCode == kColourRoomFillMarker || nCode == kColourRoomFillMarker2 || nCode == kColourRoomFillMarker3;
}

// A room fill code of an item of a room: the room's colour as the mode
// shows it.
int RoomFillColour(const CRoom& room, bool bExtensionView, int nFillMode, int nShownPart)
{
    // Fill modes 1 and 2 win over the extension view; the shown part matters only once both are
    // ruled out.
    if (nFillMode == 1)
        return kLightGrey;
    if (nFillMode == 2)
        return static_cast<int>(room.m_GetDimmedFillColour());
    if (!bExtensionView)
        return static_cast<int>(room.m_GetFillColour());
    return static_cast<int>(room.m_GetKindFillColour(nShownPart));
}

// Last step of the colour rule. A code without a case comes out as 0, black, so white is the only
// plain colour value passed through unchanged.
int ResolveCode(int nCode, int nAltColour)
{
    switch (nCode) {
    case kColourForeground:
        return nAltColour;
    case kColourLightGreyMarker:
        return kLightGrey;
    case kWhite:
        return kWhite;
    default:
        return 0;
    }
}

} // namespace

// The first rule that matches decides, so the order carries the meaning. White and room fills are
// settled before the drag and selection tests: a dragged item keeps its fills while its other
// codes turn red. An item both dragged and selected is red, not green.
int RoomItemEditor::m_GetFillColour(const CRoomItem& item, const CZORMapping* pMapping, int nCode, bool bDragged,
                                    bool bSelected, bool bExtensionView, int nFillMode, int nShownPart,
                                    int nAltColour) const
{
    if (nCode == kWhite)
        return nFillMode != 0 ? kLightGrey : kWhite;
    const CRoom* pRoom = item.m_GetRoom();
    if (IsRoomFillCode(nCode) && pRoom != nullptr)
        return RoomFillColour(*pRoom, bExtensionView, nFillMode, nShownPart);
    if (bDragged)
        return kRed;
    if (bSelected)
        return kGreen;
    if (nCode == 0 && !bExtensionView && !item.m_HasOptionBit0())
        return kGrey;
    // Greys the item of another building part: with part 1 shown and the room in part 2, code 0
    // gives grey. Other codes go on to ResolveCode.
    if (nCode == 0 && bExtensionView && nShownPart != kAllParts && pRoom != nullptr &&
        item.m_FollowsBuildingPart(pMapping) && pRoom->m_GetBuildingPart() != nShownPart)
        return kGrey;
    return ResolveCode(nCode, nAltColour);
}

// Returns true on every path, also when there was nothing to draw or the item lies off screen.
bool RoomItemEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                bool bExtensionView, bool bHighlight, int nFillMode)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return true;
    CZORData* pData = item.m_GetData();
    // The list is built on demand, when there is none or the whole item's rectangle (part -1) is
    // null. The build may still leave it missing or empty, hence the second check.
    if (item.m_GetMetaDraw() == nullptr || item.m_GetPartRect(-1).m_IsRectNull())
        item.m_BuildMetaDraw(pData, pMapping);
    CMetaDraw* pList = item.m_GetMetaDraw();
    if (pList == nullptr || pList->m_GetCount() == 0)
        return true;
    const CMRect rcItem = item.m_GetPartRect(-1);
    // An item whose rectangle is still null skips the visibility test and is drawn.
    if (!rcItem.m_IsRectNull()) {
        CRect rc = pMapping->m_WorldToScreenRect(rcItem);
        // Mapping to the screen can swap the edges, and an unnormalized rectangle would fail the
        // intersection test.
        rc.NormalizeRect();
        if (!IntersectsScreenRect(rc) || !drawing.m_IsVisible(rc))
            return true;
    }
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    // Layout has to precede m_Draw, and the measurer lives until the function returns.
    EditorOperations::LayoutDrawing(*pList, pInterface, pMapping, pMeasurer.get(), &item);
    pList->m_Draw(drawing, 0, bHighlight, nFillMode, bExtensionView, ShownBuildingPart(pData));
    // The handle held by the drag, over the item.
    EditorOperations::DrawSelectedHandle(item, dynamic_cast<CZORInterface*>(pInterface), drawing);
    return true;
}

void RoomItemEditor::m_DrawHandles(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pTrackedItem,
                                   int nSelectedHandle)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    const int nHalf = GetUIMetric(11);
    drawing.m_SetPen(0x000080, 1, 0);
    drawing.m_SetBrush(0x0000FF, 0, 255);
    for (int i = 0; i < item.m_GetHandleCount(); ++i) {
        const CPoint pt = EditorOperations::HandleScreenPoint(item, *pMapping, i);
        const CRect rc(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf);
        if (!IntersectsScreenRect(rc))
            continue;
        // Tests the handle's id, not its index i: id 6, the rotation handle, is round and the
        // others are square.
        if (item.m_GetHandle(i).m_nId == 6)
            drawing.m_Ellipse(rc, true);
        else
            drawing.m_Rectangle(rc);
    }
    // Drawn after the loop so that the held handle covers its red one; -1 means that none is held.
    if (nSelectedHandle != -1 && pTrackedItem == &item)
        EditorOperations::DrawHeldHandle(item, drawing, nSelectedHandle);
}

void RoomItemEditor::m_DrawHighlight(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pSelectedItem,
                                     int nSelectedHandle)
{
    m_DrawHandles(item, drawing, pSelectedItem, nSelectedHandle);
}

} // namespace Quorin

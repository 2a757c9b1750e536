/*
 * Places doors and openings on their walls, links them to rooms behind and draws their leaves.
 * m_ApplyPlacementRules sets the position and either a width or 0, and a width of 0 leaves
 * m_FillWallGap to give the door the span from m_GetSpanOnWall. Single and double doors fill no
 * gap, so their own placement rules set a fixed width. A double door's position lies a quarter of
 * its width along its leaves, and the default place, shrinking and drawing code all rely on that.
 */
#include "editing/RoomItemDoorEditor.h"

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "editing/EditorOperations.h"
#include "editing/WallSpanPlacing.h"
#include "geometry/DrawTransform.h"
#include "geometry/MLine.h"
#include "items/RoomItemDoor.h"
#include "items/MetaDrawDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "model/ZORObject.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

namespace Quorin {

namespace {

// A panel count from a palette property: a decimal 0 to 3, else -1.
int PanelCount(const CString& strValue)
{
    // The length is tested first, so the first character of an empty property is never read. "2"
    // gives 2, while "4" and "12" both give -1.
    if (strValue.GetLength() != 1 || strValue[0U] < L'0' || strValue[0U] > L'3')
        return -1;
    return strValue[0U] - L'0';
}

} // namespace

RoomItemDoorEditor::RoomItemDoorEditor(int32_t nMinimumWidth, int32_t nDefaultGap)
    : RoomItemSimpleEditor(nMinimumWidth, nDefaultGap)
{
}

RoomItemDoorEditor::~RoomItemDoorEditor()
{
    // The header only forward declares CZORObject, so the target has to be deleted here, where
    // ZORObject.h makes the type complete.
    m_pHeightTarget.reset();
}

std::pair<int32_t, int32_t> RoomItemDoorEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre)
{
    CRoom* pIn = pRoom != nullptr ? pRoom : item.m_GetRoom();
    const std::pair<int, int> stretch =
        pIn != nullptr ? EditorOperations::GetFreeWallStretch(*pIn, item, *this, nCentre) : std::pair<int, int>(0, 0);
    // On a stretch of 2600 the general width is 2000, so a centre of 1300 gives 300 to 2300. On a
    // stretch of 2400 the width is 0 and the stretch itself is returned.
    const int32_t w = m_GetPlacingWidth(stretch.second - stretch.first);
    if (w >= 1)
        return {nCentre - w / 2, nCentre + w - w / 2};
    return stretch;
}

bool RoomItemDoorEditor::m_CanMoveToOtherWall(const CRoomItem& item, const CMPoint& /*pt*/)
{
    const CRoomItemDoor* pDoor = item.m_GetDoor();
    return pDoor == nullptr || pDoor->m_GetLinkedRoom() == nullptr;
}

void RoomItemDoorEditor::m_DrawOverRoom(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                                        bool bRoomCounted)
{
    if (bRoomCounted) {
        RoomItemEditor::m_DrawOverRoom(item, pInterface, drawing, bRoomCounted);
        return;
    }
    // The base draws nothing for an uncounted room, so a door on its wall is drawn here on behalf
    // of the counted room it leads into.
    const CRoomItemDoor* pDoor = item.m_GetDoor();
    const CRoom* pLinked = pDoor != nullptr ? pDoor->m_GetLinkedRoom() : nullptr;
    if (pLinked != nullptr && pLinked->m_IsCountedRoom() && item.m_FollowsBuildingPart(drawing.m_GetMapping()))
        m_DrawItem(item, drawing, pInterface, true, true, 0);
}

void RoomItemDoorEditor::m_FillWallGap(CRoomItem& item, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool bFlag)
{
    FillSpanOnWall(*this, item, bFlag);
}

void RoomItemDoorEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                               ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    CRoomItemDoor* pDoor = item.m_GetDoor();
    if (pWall == nullptr || pDoor == nullptr)
        return;
    const SpanProjection p = ProjectSpan(*pWall, span);
    item.m_SetWallPos(p.m_Centre());
    pDoor->m_SetShowFrame(1);
    const int32_t d = p.m_Distance();
    // The drag has to be longer than the minimum: one of exactly the minimum width also gives 0,
    // which leaves the width to m_FillWallGap.
    item.m_SetWidth(d > m_GetMinimumWidth(item) && span.m_IsAlongAtLeast() ? d : 0);
}

bool RoomItemDoorEditor::m_IsAtDefaultPlace(const CRoomItem& item, int32_t nWidth)
{
    const CWall* pWall = item.m_GetWall();
    const CRoomItemDoor* pDoor = item.m_GetDoor();
    if (pWall == nullptr || pDoor == nullptr || item.m_GetWidth() != nWidth)
        return false;
    // On a wall of 4000 a single door has to stand at exactly 2000. A double door 1200 wide has to
    // stand at 1700, since its leaves start 300 before its position and so run from 1400 to 2600,
    // centred on the wall.
    const int32_t nPlace = pWall->m_GetLength() / 2 - (pDoor->m_IsDoubleDoor() ? nWidth / 4 : 0);
    return item.m_GetWallPos() == nPlace;
}

CRoom* CreateRoomFromWall(CZORInterface* pInterface, CWall* pWall, int nOffset)
{
    if (pInterface == nullptr || pWall == nullptr || pWall->m_GetNormalWall() == nullptr)
        return nullptr;
    CRoom* pRoom = pInterface->m_CreateRoomFromWall(pWall, nOffset);
    pInterface->m_RedrawAll();
    return pRoom;
}

CRoom* RoomItemDoorEditor::m_CreateRoomBehindDoor(CRoomItem& door, CZORInterface* pInterface)
{
    if (pInterface == nullptr)
        return nullptr;
    pInterface->m_CloseRoomCreator();
    CRoom* pRoom = CreateRoomFromWall(pInterface, door.m_GetWall(), door.m_GetWallPos());
    // The link is set before the last redraw, so that redraw shows the door with its room. Without
    // a new room the door stays unlinked, but the menu and toolbars are still brought up to date.
    if (pRoom != nullptr) {
        door.m_SetLinkedRoomId(pRoom->m_GetId());
        door.m_InvalidateDrawing();
    }
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
    return pRoom;
}

// ---- single and double doors ----

void RoomItemDoorSingleEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/,
                                                     const CLineSpan& span, ItemToAdd* /*pItemToAdd*/, bool bFlag)
{
    const CWall* pWall = item.m_GetWall();
    CRoomItemDoor* pDoor = item.m_GetDoor();
    if (pWall == nullptr || pDoor == nullptr)
        return;
    item.m_SetWallPos(pWall->m_GetProjectedOffset(span.m_ptSecond));
    pDoor->m_SetShowFrame(1);
    // The width has to be set here even for a click, because this kind's m_FillWallGap is empty.
    item.m_SetWidth(600);
    item.m_SetHinge(bFlag ? 1 : 0);
}

void RoomItemDoorDoubleEditor::m_ShrinkWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const
{
    const int32_t nOld = item.m_GetWidth();
    // The position moves so that the far end of the leaves, three quarters of the width past it,
    // stays put. Going from 1200 to 1000 moves the position by 900 - 750 = 150, so the near end
    // comes in by the whole 200.
    const int32_t nNew = std::max(nOld - nBy, nMinimum);
    // Three quarters of each width, truncated towards zero.
    item.m_SetWallPos(item.m_GetWallPos() + nOld * 3 / 4 - nNew * 3 / 4);
    item.m_SetWidth(nNew);
}

void RoomItemDoorDoubleEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/,
                                                     const CLineSpan& span, ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    CRoomItemDoor* pDoor = item.m_GetDoor();
    if (pWall == nullptr || pDoor == nullptr)
        return;
    item.m_SetWallPos(ProjectSpan(*pWall, span).m_Centre());
    pDoor->m_SetShowFrame(1);
    item.m_SetWidth(1200);
}

// ---- bifold doors ----

void RoomItemDoorBifoldEditor::m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd)
{
    CRoomItemDoor* pDoor = item.m_GetDoor();
    RoomItemDoorBifold* pBifold = pDoor != nullptr ? pDoor->m_GetBifold() : nullptr;
    if (pBifold == nullptr || pItemToAdd == nullptr)
        return;
    // Both counts are read and checked before either is set, so one bad property leaves both sides
    // of the door as they were.
    const int nLeft = PanelCount(pItemToAdd->m_GetProperty(CString(L"leftPanels")));
    const int nRight = PanelCount(pItemToAdd->m_GetProperty(CString(L"rightPanels")));
    // A door needs a panel on one side at least.
    if (nLeft < 0 || nRight < 0 || nLeft + nRight == 0)
        return;
    pBifold->m_SetLeftPanels(nLeft);
    pBifold->m_SetRightPanels(nRight);
}

// ---- the leaf drawing ----

void RoomItemDoorEditor::m_DrawDoorLeaf(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform,
                                        const DoorDrawArgs& args)
{
    if (auto* pDoor = dynamic_cast<CRoomItemDoor*>(&item))
        pDoor->m_DrawLeaf(list, transform, args);
}

void RoomItemDoorDoubleEditor::m_DrawDoorLeaf(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform,
                                              const DoorDrawArgs& args)
{
    const int32_t nBack = item.m_GetWidth() / 4;
    CMVector vBack;
    if (const CWall* pWall = item.m_GetWall(); pWall != nullptr && pWall->m_GetLength() > 0) {
        const CMVector vAlong(pWall->m_GetDirection(), nBack);
        vBack = CMVector(-vAlong.x, -vAlong.y);
    } else {
        // Without a wall of some length there is no direction to follow, so the quarter width is
        // measured between two points put through the drawing's own transform.
        vBack = CMVector(transform.m_TransformPoint(CMPoint(-nBack, 0)), transform.m_TransformPoint(CMPoint(0, 0)));
    }
    // The shift goes into a copy, because the caller's transform must stay as it was for whatever
    // is drawn next.
    CDrawTransform moved = transform;
    moved.m_Compose(vBack, false, false, 0.0, 0.0);
    RoomItemDoorEditor::m_DrawDoorLeaf(item, list, moved, args);
}

} // namespace Quorin

#include "editing/RoomItemCustomEditor.h"

#include "app/ItemToAdd.h"
#include "drawing/ZORSymbol.h"
#include "geometry/MLine.h"
#include "items/RoomItemSimple.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdlib>

namespace Quorin {

namespace ops = EditorOperations;

void RoomItemCustomEditor::m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd)
{
    CRoomItemCustom* pCustom = item.m_GetCustom();
    if (pCustom == nullptr || pItemToAdd == nullptr)
        return;
    // The energy palette's symbols take the resizable placement too.
    pCustom->m_SetMode(pItemToAdd->m_bOption4 || pItemToAdd->m_bEnergy ? 2 : pItemToAdd->m_bOption5 ? 1 : 3);
    pCustom->m_SetWallFill(pItemToAdd->m_GetProperty(CString(L"wallfill")) == CString(L"1"));
}

void RoomItemCustomEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span,
                                                 ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    CZORData* pData = item.m_GetData();
    CWall* pWall = item.m_GetWall();
    const CZORSymbol* pSymbol = ops::FindSymbol(item, pData ? pData->m_GetSymbolList() : nullptr);
    if (pSymbol == nullptr || pWall == nullptr)
        return;
    const CMPoint& p1 = span.m_ptFirst;
    const CMPoint& p2 = span.m_ptSecond;
    // The width: the drag along the wall, else the symbol's own.
    const int64_t nAlong = std::llabs(int64_t{pWall->m_GetProjectedOffset(p2)} - pWall->m_GetProjectedOffset(p1));
    if (!pSymbol->m_IsFixedWidth() && span.m_IsAlongAtLeast() && nAlong != 0 && nAlong >= m_GetMinimumWidth(item)) {
        item.m_SetWidth(ops::GetSpanLength(item, p1, p2));
        item.m_SetWallPos(ops::SpanCentreOnWall(*pWall, p1, p2));
    } else {
        item.m_SetWidth(std::max(pSymbol->m_GetDefaultWidth(), 0));
        item.m_SetWallPos(pWall->m_GetProjectedOffset(p2));
    }
    // Where it stands: a letter always on the wall line; another symbol
    // free in the room where the drag began away from the wall.
    CRoom* pRoom = item.m_GetRoom();
    const bool bOnWall = pWall->m_HitTest(pMapping, p1, -1) || pRoom == nullptr || !pRoom->m_ContainsPoint(p1);
    if (pSymbol->m_IsOnWall() || bOnWall) {
        item.m_SetWallOffset(0);
    } else {
        item.m_SetWallOffset(-std::abs(pWall->m_GetDistanceTo(p1)));
        item.m_SetPos(p1);
        item.m_CalcAnchor();
    }
    // The depth: the drag away from the wall, else the symbol's own.
    if (!pSymbol->m_IsFixedDepth() && span.m_IsOffsetAtLeast() && span.m_GetOffsetDifference() != 0)
        item.m_SetDepth(std::abs(std::abs(pWall->m_GetDistanceTo(p2)) - std::abs(item.m_GetWallOffset())));
    else
        item.m_SetDepth(pSymbol->m_GetDefaultDepth());
}

} // namespace Quorin

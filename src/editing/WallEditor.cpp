/*
 * The editing state and display preparation that hang on a wall as its extender. For a chain wall
 * the editor places the size label, holds the stretch being dragged and owns the running curve
 * edit; for an extra wall it rebuilds the display list and lays out the owning item's drawing.
 * NormalEditorOf leads from a wall to its chain-wall editor.
 */
#include "editing/WallEditor.h"

#include "app/ZORInterface.h"
#include "drawing/MetaDraw.h"
#include "editing/EditorOperations.h"
#include "editing/PointerEvents.h"
#include "items/RoomItem.h"
#include "model/ExtraWall.h"
#include "editing/WallCurveEdit.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <algorithm>

namespace Quorin {

namespace {

// A dragged stretch is at least this long, where the wall allows it.
constexpr int kMinimumRange = 500;
// No piece shorter than this is left at either end of the wall.
constexpr int kMinimumPiece = 100;

} // namespace

WallEditor::~WallEditor() = default;

void WallEditor::m_PrepareDisplay(CWall& /*wall*/, CZORInterface* /*pInterface*/, CZORDrawing* /*pDrawing*/,
                                  CZORDrawTextMeasurer* /*pMeasurer*/, CZORMapping* /*pMapping*/)
{
}

// Constructor and destructor are defined here because the header only declares WallCurveEdit, and
// the unique_ptr member needs the full type to delete it.
WallNormalEditor::WallNormalEditor() = default;
WallNormalEditor::~WallNormalEditor() = default;
WallExtraEditor::~WallExtraEditor() = default;

void WallNormalEditor::m_PrepareDisplay(CWall& wall, CZORInterface* /*pInterface*/, CZORDrawing* /*pDrawing*/,
                                        CZORDrawTextMeasurer* /*pMeasurer*/, CZORMapping* pMapping)
{
    wall.m_CalcLabelPosition(pMapping);
}

void WallExtraEditor::m_PrepareDisplay(CWall& wall, CZORInterface* pInterface, CZORDrawing* /*pDrawing*/,
                                       CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping)
{
    CExtraWall* pExtra = wall.m_GetExtraWall();
    if (pExtra == nullptr || pExtra->m_IsHidden())
        return;
    // The wall's ends may have moved with the dragged item: its direction
    // and its band are worked out again.
    pExtra->m_UpdateDirectionFromEnd();
    // The old list goes before the new one is built, and the direction is updated before both,
    // since the list is built for the wall's present position.
    pExtra->m_DropDisplayList();
    pExtra->m_BuildDisplayList(pInterface != nullptr ? pInterface->m_GetData() : nullptr, pMapping);
    if (CRoomItem* pOwner = pExtra->m_GetAnchor()) {
        if (CMetaDraw* pList = pOwner->m_GetMetaDraw())
            EditorOperations::LayoutDrawing(*pList, pInterface, pMapping, pMeasurer, pOwner, true);
    }
}

// On a wall of 4000, the range 1200 to 1000 becomes 1000 to 1500, and 50 to 3950 becomes 100 to
// 3900. The range 0 to 4000 becomes (0, 0), as does any range on a wall shorter than 500.
void WallNormalEditor::m_NormaliseDragRange(int a, int b, int nWallLength, int& nStart, int& nEnd)
{
    const int lo = std::max(std::min(a, b), 0);
    const int hi = std::max(std::max(a, b), lo + kMinimumRange);
    const int hc = std::min(hi, nWallLength);
    // When the wall's end cuts the stretch short, the start moves back instead: 3800 to 3900 on a
    // wall of 4000 becomes 3500 to 4000.
    const int lo2 = hc >= lo + kMinimumRange ? lo : hc - kMinimumRange;
    nStart = lo2 >= 1 && lo2 < kMinimumPiece ? kMinimumPiece : std::max(lo2, 0);
    // Only a range that stops short of the wall's end is pulled back; one that reaches or passes
    // it leaves no piece there and ends at the wall's end.
    if (hi < nWallLength && hc > nWallLength - kMinimumPiece)
        nEnd = nWallLength - kMinimumPiece;
    else if (nStart == 0 && hi >= nWallLength)
        nEnd = 0;
    else
        nEnd = hc;
}

void WallNormalEditor::m_SetDragRange(int a, int b, int nWallLength)
{
    int nStart = 0;
    int nEnd = 0;
    m_NormaliseDragRange(a, b, nWallLength, nStart, nEnd);
    m_SetDragRange(nStart, nEnd);
}

void WallNormalEditor::m_SetDragRangeToSection(const CNormalWall& wall, const CMPoint& pt)
{
    const int nOffset = wall.m_GetLine().m_GetDistanceAlong(pt);
    // The section's offsets go to the raw store, so a section shorter than 500 is kept as it is.
    // With no section at the point, the previous range stays.
    if (const CWallSection* pSection = wall.m_GetSectionAt(nOffset))
        m_SetDragRange(pSection->m_GetStart(), pSection->m_GetEnd());
}

CLine WallNormalEditor::m_GetDragLine(const CWall& wall) const
{
    if (!m_HasDragRange())
        return wall.m_GetLine();
    return CLine(wall.m_GetPointAt(m_nDragRangeStart), wall.m_GetPointAt(m_nDragRangeEnd));
}

void WallNormalEditor::m_StartCurveEdit(CNormalWall* pWall, PointerEvents* pRouter)
{
    // The old edit is destroyed first and takes itself off its router, so that cannot disturb the
    // registration of the new one below.
    m_pCurveEdit.reset();
    m_pCurveEdit = std::make_unique<WallCurveEdit>(pWall, pRouter);
    if (pRouter != nullptr)
        pRouter->m_SetCurveEdit(m_pCurveEdit.get());
}

void WallNormalEditor::m_EndCurveEdit()
{
    if (!m_pCurveEdit)
        return;
    // The wall is fetched before the reset, because the edit that holds the pointer is gone
    // afterwards. The room's items are then updated with no edit running.
    CNormalWall* pWall = m_pCurveEdit->m_GetWall();
    m_pCurveEdit.reset();
    if (pWall != nullptr && pWall->m_GetRoom() != nullptr)
        pWall->m_GetRoom()->m_UpdateItems(false);
}

// Null for a null wall, for a wall whose extender is missing or is no WallEditor, and for an extra
// wall.
WallNormalEditor* NormalEditorOf(const CWall* pWall)
{
    if (pWall == nullptr)
        return nullptr;
    auto* pEditor = dynamic_cast<WallEditor*>(pWall->m_GetExtender());
    return pEditor != nullptr ? pEditor->m_AsNormalWallEditor() : nullptr;
}

} // namespace Quorin

// The floor in the energy-survey view: the rooms coloured by building part,
// the heat-loss bands of the floor's perimeter with their lengths and
// labels, and the overlay that builds the perimeter and lays out the labels
// for the visible part of the plan.

#include "drawing/Drawing.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/Perimeter.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <memory>

namespace {

// The outline of a counted room over its building-part colour.
constexpr int kCountedOutlineColour = 0xE1E1E1;

int32_t ShownExtensionOf(CZORData* pData)
{
    // Either pointer may be missing; the whole house is then taken as shown, so callers need no
    // null test of their own.
    ViewState* pView = pData != nullptr ? pData->m_GetViewState() : nullptr;
    return pView != nullptr ? pView->m_GetShownExtension() : ViewState::kWholeHouse;
}

bool MeetsScreen(const CRoom& room)
{
    return IntersectsScreenRect(room.m_GetScreenRect());
}

} // namespace

// Splits the perimeter into two layers: the bands go under the selections, areas and title, the
// lengths and labels over them. Building the perimeter is left to m_DrawEnergyOverlay or
// m_PrepareExtensionView, so one of these has to run first for bands to appear.
void CFloor_Edit::m_DrawEnergyView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                   Quorin::IPlanInterface* pInterface)
{
    const int32_t nShown = ShownExtensionOf(m_pData);
    const std::vector<CRoom*> rooms = m_Rooms.m_GetRooms();
    for (CRoom* pRoom : rooms) {
        if (!MeetsScreen(*pRoom))
            continue;
        const int nColour = static_cast<int>(pRoom->m_GetKindFillColour(nShown));
        // Both colour arguments are the same, so the fill gets no contrasting edge; the next loop
        // adds one for counted rooms outside the roof.
        pRoom->m_FillOutline(drawing, nColour, nColour);
    }
    // Outlines wait until every fill is done, so that a neighbour's fill cannot paint over them.
    for (CRoom* pRoom : rooms) {
        if (pRoom->m_IsCountedRoom() && !pRoom->m_IsRoomInRoof() && MeetsScreen(*pRoom))
            pRoom->m_DrawOutline(drawing, pInterface, kCountedOutlineColour, kCountedOutlineColour);
    }
    // The overlay builds a missing perimeter; until then there are no bands.
    CPerimeter_Edit* pPerimeter = m_pPerimeter ? m_pPerimeter->m_GetEditPerimeter() : nullptr;
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : m_pData->m_GetMapping();
    if (pPerimeter != nullptr)
        pPerimeter->m_DrawHeatLossSections(drawing, pInterface, pMapping);
    for (CRoom* pRoom : rooms)
        pRoom->m_DrawItemSelections(pInterface, drawing);
    for (CRoom* pRoom : rooms)
        pRoom->m_DrawAreas(pInterface, drawing, true);
    m_DrawTitle(drawing, pInterface, true);
    if (pPerimeter != nullptr) {
        pPerimeter->m_DrawSectionLengths(drawing);
        // Declared outside the inner test so that a measurer made here lives until the labels are
        // drawn. One passed in by the caller is merely borrowed and is not freed.
        std::unique_ptr<CZORDrawTextMeasurer> pOwnMeasurer;
        if (pMeasurer == nullptr) {
            pOwnMeasurer = drawing.m_CreateTextMeasurer();
            pMeasurer = pOwnMeasurer.get();
        }
        pPerimeter->m_DrawHeatLossLabels(drawing, pMeasurer, nShown);
    }
    // The building part's totals list, over everything of the floor.
    if (pInterface != nullptr)
        pInterface->m_DrawPlanExtras(drawing);
}

void CFloor_Edit::m_DrawEnergyOverlay(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                                      Quorin::IPlanInterface* pInterface, Quorin::Units units)
{
    // An existing perimeter is kept as it is; this call does not refresh it after a change to the
    // rooms.
    if (!m_pPerimeter)
        m_RebuildPerimeter(pMapping, 1);
    const std::vector<CRoom*> rooms = m_Rooms.m_GetRooms();
    if (pDrawing != nullptr) {
        for (CRoom* pRoom : rooms) {
            // The same choice of rooms as for the outlines in m_DrawEnergyView, but without the
            // screen test.
            if (pRoom->m_IsCountedRoom() && !pRoom->m_IsRoomInRoof())
                pRoom->m_DrawExtraWallsAndLabels(*pDrawing, pMapping, pInterface);
        }
    }
    for (CRoom* pRoom : rooms) {
        pRoom->m_DrawEnergyItems(pMapping, pData, pDrawing);
        pRoom->m_RefreshAreaTitleDrawings(pData, pMapping, pDrawing, true);
    }
    m_DrawTitleGhost(pMapping, pDrawing, true);
    // Tested again after the rebuild, since there may still be no perimeter to edit; the labels
    // are then not laid out.
    if (CPerimeter_Edit* pPerimeter = m_pPerimeter ? m_pPerimeter->m_GetEditPerimeter() : nullptr) {
        // Without a drawing there is nothing to create a measurer from, and the layout receives a
        // null one.
        std::unique_ptr<CZORDrawTextMeasurer> pMeasurer =
            pDrawing != nullptr ? pDrawing->m_CreateTextMeasurer() : nullptr;
        const CRect rcView = pInterface != nullptr ? pInterface->m_GetViewRect() : CRect();
        pPerimeter->m_LayoutHeatLossLabels(pMapping, units, pMeasurer.get(), ShownExtensionOf(pData), rcView);
    }
    if (pInterface != nullptr)
        pInterface->m_DrawOverlayPasses(pDrawing, pMapping);
}

// Does the preparing part of m_DrawEnergyOverlay with no drawing at hand: the rooms get a null
// drawing, and the measurer comes from the caller, who keeps it. It also updates the stairs, and
// it leaves out the interface's overlay passes.
void CFloor_Edit::m_PrepareExtensionView(CZORData* pData, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                                         Quorin::IPlanInterface* pInterface, Quorin::Units units)
{
    m_UpdateFloorItems(pMapping);
    if (!m_pPerimeter)
        m_RebuildPerimeter(pMapping, 1);
    // Room items and area titles are handled before the label layout, in the same order as in the
    // overlay.
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        pRoom->m_DrawEnergyItems(pMapping, pData, nullptr);
        pRoom->m_RefreshAreaTitleDrawings(pData, pMapping, nullptr, true);
    }
    m_PrepareTitle(pMapping);
    if (CPerimeter_Edit* pPerimeter = m_pPerimeter ? m_pPerimeter->m_GetEditPerimeter() : nullptr) {
        const CRect rcView = pInterface != nullptr ? pInterface->m_GetViewRect() : CRect();
        // The shown extension is read from the pData argument, not from the floor's own m_pData as
        // in m_DrawEnergyView, so both should refer to the same view state.
        pPerimeter->m_LayoutHeatLossLabels(pMapping, units, pMeasurer, ShownExtensionOf(pData), rcView);
    }
}

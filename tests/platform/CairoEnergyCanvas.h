#pragma once

// A canvas for the energy view: a floor whose rooms walk into a heat-loss
// perimeter, drawn with lengths in metres at a tenth of a pixel per
// millimetre with the plan's origin at (100, 100). Its 6000 x 3000 room of
// building part 0 covers (100, 100) to (700, 400); its 200 mm outside walls
// and the perimeter's bands lie in the 20 pixels outside it.

#include "CairoCanvas.h"

#include "model/PerimeterPlan.h"

class CairoEnergyCanvas : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        // Lengths in metres.
        m_pDrawing = std::make_unique<CZORDrawCairo>(m_pContext, &m_mapping, nullptr, Quorin::Units::Metres);
        for (CZORMapping* pMapping : {&m_mapping, &plan.m_Mapping}) {
            pMapping->m_SetBaseScale(0.1);
            pMapping->m_SetOffset(CPoint(100, 100));
        }
        pRoom = f.m_Room({{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}});
    }

    testplan::PerimeterFloor f;
    testplan::TestPlan& plan = f.plan;
    CZORDrawTextMeasurerCairo measurer;
    CRoom* pRoom = nullptr;
};

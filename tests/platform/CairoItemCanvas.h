#pragma once

// A Cairo canvas at a tenth of a pixel per millimetre (200 pixels show 2000
// millimetres) that draws items through their display lists.

#include "CairoCanvas.h"

#include "drawing/MetaDraw.h"
#include "items/RoomItem.h"

class CairoItemCanvas : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
    }

    // Builds the item's main display list, lays it out and draws it in black.
    void m_DrawItem(CRoomItem& item)
    {
        CMetaDraw* pList = item.m_GetMainMetaDraw(nullptr, &m_mapping);
        ASSERT_NE(pList, nullptr);
        CZORDrawTextMeasurerCairo measurer;
        pList->m_Layout(&m_mapping, &measurer, false);
        pList->m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
    }
};

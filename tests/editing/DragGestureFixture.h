#pragma once

// A drag as the user makes it on the default room: a press on a click item
// at its view pixels, moves through plan points with the clock running and
// the release at the last one; then one named undo step that one Undo takes
// back byte for byte, or nothing recorded at all.

#include "DefaultRoomFixture.h"

#include "app/UndoData.h"
#include "drawing/ClickList.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DragGestureFixture : public DefaultRoomFixture {
protected:
    void m_PressAndDrag(std::unique_ptr<ClickItem> pItem, const CPoint& from, const std::vector<CMPoint>& moves)
    {
        m_Interface().m_GetClickList()->m_Add(std::move(pItem));
        m_Interface().m_OnMouseDown(from);
        ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
        for (const CMPoint& pt : moves) {
            m_Advance(20);
            m_Interface().m_OnMouseMove(View(pt.x, pt.y), true);
        }
        m_Interface().m_OnMouseUp(moves.empty() ? from : View(moves.back().x, moves.back().y));
        m_Advance(0);
        EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);
    }
    void m_ExpectOneStep(const wchar_t* pName)
    {
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), pName);
        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }
    void m_ExpectNothingRecorded()
    {
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }
    // A square room of the side's length from the start, its walls turning
    // the other way round from the default room's, so that a start one
    // internal thickness across the first wall makes it a neighbour.
    void m_AddSquareRoom(const CMPoint& ptStart, const CMVector& vSide)
    {
        CFloor* pFloor = m_Data().m_GetCurrentFloor();
        CRoom* pFirst = m_Room();
        pFloor->m_AddNewRoom()->m_MakeSquare(&m_Data(), m_Interface().m_GetMapping(), ptStart, vSide);
        pFloor->m_RecalculateRooms(nullptr, m_Interface().m_GetMapping(), false);
        pFloor->m_SetCurrentRoom(pFirst);
    }
    // The starts of the default room's walls in ring order.
    std::vector<CMPoint> m_Starts()
    {
        std::vector<CMPoint> starts;
        for (CNormalWall* pWall : m_Room()->m_GetChainWalls())
            starts.push_back(pWall->m_GetStart());
        return starts;
    }
    static CRect Around(const CPoint& pt) { return CRect(pt.x - 5, pt.y - 5, pt.x + 5, pt.y + 5); }
};

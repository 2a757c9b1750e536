#pragma once

// A plan with the default room, shown at 10 mm a pixel, for driving the
// editors and trackers through the interface's pointer entry points.
//
// The default room is a 2 m square with corners (0, 0) and (-2000, -2000);
// its first wall runs from (0, 0) towards -x, the room on its -y side. The
// plan point (x, y) shows at (400 + x/10, 300 + y/10).

#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class DefaultRoomFixture : public testsupport::AppFixture {
protected:
    // The plan made, with what the function adds, its first step taken and
    // read back once (as every later state is), then shown at 10 mm a pixel
    // and kept as the step below the test's gestures.
    void m_OpenDefaultRoom(const std::function<void()>& fnAdd = nullptr)
    {
        m_OpenPlan([this] { m_Data().m_AddDefaultRoom(false); }, fnAdd);
    }
    // As m_OpenDefaultRoom with the rooms the first function makes.
    void m_OpenPlan(const std::function<void()>& fnRooms, const std::function<void()>& fnAdd)
    {
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        fnRooms();
        if (fnAdd)
            fnAdd();
        m_Advance(0);
        m_App().m_Update();
        m_Interface().m_RestoreLastStep();
        m_SetView();
    }
    // A layout-and-paint pass, then the click list rebuilt.
    void m_PaintAndRebuild()
    {
        testsupport::TestCanvas canvas(1000, 700);
        m_PaintPlan(canvas);
    }
    // A press, a move half-way, a move to the end and the release there.
    void m_Drag(const CPoint& from, const CPoint& to)
    {
        m_Interface().m_OnMouseDown(from);
        m_Advance(20);
        m_Interface().m_OnMouseMove(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), true);
        m_Advance(20);
        m_Interface().m_OnMouseMove(to, true);
        m_Interface().m_OnMouseUp(to);
        m_Advance(0);
    }
    // The plan keeps its view: the step below the gesture holds this one.
    void m_TakeBaseStep()
    {
        m_Interface().m_SaveUndo();
        m_nSteps = m_Interface().m_GetUndoStepCount();
        m_before = m_Data().m_WritePlanBytes();
    }
    void m_SetView()
    {
        CZORMapping& mapping = *m_Interface().m_GetMapping();
        mapping.m_SetBaseScale(0.001);
        mapping.m_SetZoom(100);
        mapping.m_SetOrigin(CMPoint(0, 0));
        mapping.m_SetOffset(CPoint(400, 300));
        m_Interface().m_SetViewRect(CRect(0, 0, 1000, 700));
    }
    // An update with a layout-and-paint pass of the plan view on the canvas,
    // then the click list rebuilt for what the paint laid out.
    void m_PaintPlan(testsupport::TestCanvas& canvas)
    {
        m_Interface().m_RedrawAll();
        m_App().m_Update();
        const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
        canvas.paint(
            m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, pMeasurer.get()); },
            m_Interface().m_GetMapping());
        m_Interface().m_RedrawAll();
        m_App().m_Update();
    }
    // One step more than before the gesture, and one Undo gives the plan's
    // bytes back.
    void m_ExpectOneUndoableStep()
    {
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }
    CRoom* m_Room() { return m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front(); }
    // The plan point's view pixel in the view as it stands: the view of
    // m_SetView until something (an Undo) fits the plan again.
    CPoint View(int x, int y) { return m_Interface().m_GetMapping()->m_WorldToScreen(CMPoint(x, y)); }

    int m_nSteps = 0;
    std::vector<unsigned char> m_before;
};

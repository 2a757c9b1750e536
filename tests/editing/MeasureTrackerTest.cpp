// Dragging a measure point: it attaches within 8 pixels only to the walls
// that run across its measure, else it is left free at the pointer; the
// release takes the measures again and records "Move measure" once.

#include "DefaultRoomFixture.h"
#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/MeasureTracker.h"
#include "editing/PointerEvents.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The press of a measure point anywhere on the view: the pointer router
// starts the measure tracker for it, as the point's click item does.
class MeasurePress : public ClickItemPixels {
public:
    MeasurePress(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint)
        : ClickItemPixels(pPoint, -1, CRect(0, 0, 1000, 700)), m_pArea(pArea), m_pLine(pLine), m_pPoint(pPoint)
    {
    }
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& pt) override
    {
        auto* pEvents = dynamic_cast<PointerEvents*>(dynamic_cast<CZORInterface*>(pInterface)->m_GetPointerEvents());
        pEvents->m_StartMeasureTracker(m_pArea, m_pLine, m_pPoint, mapping.m_ScreenToWorld(pt));
    }
    CNamedArea* m_pArea;
    CMeasureLine* m_pLine;
    CMeasurePoint* m_pPoint;
};

// The default room (DefaultRoomFixture.h), its measures anchored: its
// width measure runs along x, between the walls at x = 0 and x = -2000.
class MeasureDrag : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_Area()->m_AutoAnchorMeasures(m_Interface().m_GetMapping(), false);
        m_TakeBaseStep();
    }
    CNamedArea* m_Area() { return m_Room()->m_GetFirstNamedArea(); }
    CMeasureLine* m_Line() { return m_Area()->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine(); }
    CMeasurePoint* m_Point() { return m_Line()->m_GetStart(); }
    void m_Drag(const std::vector<CPoint>& moves)
    {
        m_Interface().m_GetClickList()->m_Add(std::make_unique<MeasurePress>(m_Area(), m_Line(), m_Point()));
        m_Interface().m_OnMouseDown(View(-1000, -1000));
        ASSERT_NE(dynamic_cast<CMeasureTracker*>(m_Interface().m_GetTracker()), nullptr);
        for (const CPoint& pt : moves) {
            m_Advance(20);
            m_Interface().m_OnMouseMove(pt, true);
        }
        m_Interface().m_OnMouseUp(moves.back());
        m_Advance(0);
        EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);
    }
    // The vertical wall at x (0 or -2000).
    CWall* m_WallAt(int x)
    {
        for (const auto& pWall : m_Room()->m_GetWalls())
            if (pWall->m_GetLine().m_ptStart.x == x && pWall->m_GetDirection().x == 0)
                return pWall.get();
        return nullptr;
    }
};

} // namespace

TEST_F(MeasureDrag, APointAttachesWithinEightPixelsOfAWallAcrossItsMeasure)
{
    ASSERT_NE(m_Point()->m_GetWall(), nullptr);
    const int nStartX = m_Point()->m_GetWall()->m_GetLine().m_ptStart.x;
    const int nOtherX = nStartX == 0 ? -2000 : 0;
    // 7 pixels (70 mm) off the other wall: it takes the point, moved.
    m_Drag({View(-1000, -900), View(nOtherX == 0 ? -70 : -1930, -900)});
    EXPECT_EQ(m_Point()->m_GetWall(), m_WallAt(nOtherX));
    EXPECT_EQ(m_Point()->m_GetKind(), CMeasurePoint::kKindAnchored);
    EXPECT_TRUE(m_Point()->m_IsFixed());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

TEST_F(MeasureDrag, AWallAlongTheMeasureNeverTakesThePointAndThePointIsLeftFree)
{
    // 3 pixels off the wall at y = 0, which runs along the width measure;
    // 8 pixels off a wall across it is not near enough either.
    m_Drag({View(-1000, -900), View(-1000, -30)});
    EXPECT_EQ(m_Point()->m_GetWall(), nullptr);
    EXPECT_EQ(m_Point()->m_GetKind(), CMeasurePoint::kKindAtPoint);
    EXPECT_EQ(m_Point()->m_GetPos(), CMPoint(-1000, -30));
    EXPECT_TRUE(m_Point()->m_IsFixed());
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    m_Drag({View(-1000, -900), View(-80, -900)});
    EXPECT_EQ(m_Point()->m_GetWall(), nullptr);
}

TEST_F(MeasureDrag, DroppedBackOnItsOwnWallThePointIsNotMarkedMoved)
{
    CWall* pStart = m_Point()->m_GetWall();
    ASSERT_NE(pStart, nullptr);
    const int x = pStart->m_GetLine().m_ptStart.x;
    m_Drag({View(-1000, -900), View(x == 0 ? -40 : -1960, -900)});
    EXPECT_EQ(m_Point()->m_GetWall(), m_WallAt(x));
    EXPECT_FALSE(m_Point()->m_IsFixed());
}

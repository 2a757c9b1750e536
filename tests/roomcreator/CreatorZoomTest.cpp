// Zooming out while a room is being drawn keeps the drawn walls in the
// measure of what is "already small and well inside the view".

#include "CreatorAppFixture.h"

#include <gtest/gtest.h>

using rcapp::CreatorAppFixture;

TEST_F(CreatorAppFixture, ZoomingOutCountsTheWallsBeingDrawnAsPartOfThePlan)
{
    m_NewPlan();
    // A 12 m wall drawn down from the preset's last corner.
    m_DragTo(CMPoint(-50, -11950));
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 0);
    CZORMapping& mapping = m_Mapping();
    // 100 pixels a metre, the preset wall's middle in the view's centre:
    // the empty floor alone is small and well inside the 1000 x 800 view,
    // but the new wall runs far beyond its bottom.
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(100);
    mapping.m_SetOrigin(CMPoint(1000, 50));
    mapping.m_SetOffset(CPoint(500, 400));
    const CRect rcFloor = mapping.m_WorldToScreenRect(
        m_Floor()->m_GetExtent(&mapping, m_Data().m_GetExternalWallThickness()));
    ASSERT_LT(rcFloor.Width(), 500) << "the empty floor is small in the view";
    m_Interface().m_ZoomAt(CPoint(500, 400), 80);
    EXPECT_DOUBLE_EQ(mapping.m_GetZoom(), 80) << "the creator's walls reach out of the view: zooming out is allowed";
}

// The hyper lists' click items: after a paint and a click-list rebuild, a
// click at an entry's pixels runs its action.

#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/HyperList.h"
#include "editing/HyperClickItems.h"

#include <gtest/gtest.h>

using testsupport::AppFixture;
using testsupport::TestCanvas;

// One row is taken through layout, paint, click-item building, hit test and action queue, in that
// order; a counter per row shows which action ran.
TEST_F(AppFixture, AClickAtAnEntrysPixelsRunsItsAction)
{
    CZORInterface& ifc = m_CreateInstance();
    ifc.m_SetViewRect(CRect(0, 0, 400, 300));
    // The actions capture these counters by reference, so both must stay in scope until the last
    // queue run.
    int nBack = 0, nOther = 0;
    CHyperList& list = *ifc.m_GetMainHyperList();
    list.m_SetStyle(0, 1, 1, 0);
    ifc.m_AddHyperActionRow(L"Back to Main...", std::make_unique<CAction>([&] { ++nBack; }));
    ifc.m_AddHyperActionRow(L"Describe outside", std::make_unique<CAction>([&] { ++nOther; }));

    // The empty room list adds nothing.
    CClickList clickList(&ifc);
    // Both calls fill the same click list, so a stray item from the empty list would also upset
    // the later count of 3.
    AddHyperListClickItems(*ifc.m_GetRoomHyperList(), clickList, ifc.m_GetMapping());
    EXPECT_EQ(clickList.m_GetCount(), 0u);

    const auto pMeasurer = m_App().m_CreateTextMeasurer();
    // Layout, drawing, click items and hit tests all get the same mapping, so that their pixels
    // agree.
    list.m_Prepare(pMeasurer.get(), ifc.m_GetMapping(), nullptr);
    TestCanvas canvas(400, 300);
    canvas.paint(m_App(), [&](CZORDrawing& drawing) { list.m_Draw(drawing, ifc.m_GetMapping()); });
    canvas.write();
    AddHyperListClickItems(list, clickList, ifc.m_GetMapping());
    ASSERT_EQ(clickList.m_GetCount(), 3u) << "the frame, then one per entry";

    // Index 1 is the row added second, so a mix-up of rows would raise nBack instead of nOther.
    const CRect second = list.m_GetEntryRects()[1];
    ClickItem* pHit = clickList.m_HitTest(*ifc.m_GetMapping(), second.CenterPoint());
    ASSERT_NE(pHit, nullptr);
    pHit->m_OnClick(&ifc, *ifc.m_GetMapping(), second.CenterPoint());
    EXPECT_EQ(nOther, 0) << "the action runs through the queue, after the click";
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(nOther, 1);
    EXPECT_EQ(nBack, 0);

    // Beside the entries but inside the frame: the frame's item, which runs
    // nothing.
    const CRect frame = list.m_GetFrameRect();
    pHit = clickList.m_HitTest(*ifc.m_GetMapping(), CPoint(frame.left + 1, frame.top + 1));
    ASSERT_NE(pHit, nullptr);
    EXPECT_EQ(pHit->m_GetObject(), &list);
    pHit->m_OnClick(&ifc, *ifc.m_GetMapping(), CPoint(frame.left + 1, frame.top + 1));
    // The queue is run again because a wrongly posted action would not show in the counters before
    // that; the sum would then be 2.
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(nOther + nBack, 1);
}

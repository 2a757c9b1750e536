// The interface's top toolbar: made and refreshed on first use, made anew
// after the application initialised its instance again.

#include "support/AppFixture.h"

#include "app/ZORInterface.h"
#include "screens/TopToolbar.h"

#include <gtest/gtest.h>

using testsupport::AppFixture;

TEST_F(AppFixture, TheTopToolbarIsMadeOnFirstUseAndAgainAfterItWasDeleted)
{
    CZORInterface& ifc = m_CreateInstance();
    auto* pToolbar = dynamic_cast<CTopToolbar*>(ifc.m_GetTopToolbar());
    ASSERT_NE(pToolbar, nullptr);
    EXPECT_EQ(pToolbar->m_GetInterface(), &ifc);
    EXPECT_EQ(pToolbar->m_GetUpdateCount(), 1) << "refreshed once when made";
    EXPECT_EQ(ifc.m_GetTopToolbar(), pToolbar);
    EXPECT_EQ(pToolbar->m_GetUpdateCount(), 1);

    m_App().m_CreateInstance(); // deletes it, so that it is made again
    auto* pAgain = dynamic_cast<CTopToolbar*>(ifc.m_GetTopToolbar());
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->m_GetUpdateCount(), 1);
    ifc.m_ResetForNextPlan();
    EXPECT_EQ(dynamic_cast<CTopToolbar*>(ifc.m_GetTopToolbar())->m_GetUpdateCount(), 1);
}

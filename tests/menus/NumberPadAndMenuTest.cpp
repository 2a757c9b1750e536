// The interface's pad slot and the document's menu slot hold the menus'
// kinds: at most one of each, the previous one going first.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"

#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "menus/TestMenuContent.h"
#include "menus/RoomNumberPad.h"

#include <gtest/gtest.h>

using testsupport::AppFixture;

TEST_F(AppFixture, OnePadAndOneMenuAtATime)
{
    CZORInterface& ifc = m_CreateInstance();
    ifc.m_SetNumberPad(std::make_unique<Quorin::RoomNumberPad>(&ifc, nullptr));
    EXPECT_FALSE(ifc.m_IsAtRest()) << "a pad is open";
    ifc.m_CloseAllMenus();
    EXPECT_EQ(ifc.m_GetMenu(), nullptr);
    EXPECT_TRUE(ifc.m_IsAtRest());

    m_Data().m_SetMenu(std::make_unique<Quorin::Menu>(std::make_unique<TestMenuContent>(), ifc.m_CreateMenuLayout()));
    EXPECT_NE(m_Data().m_GetMenu(), nullptr);
    m_Data().m_CloseMenu();
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr);

    // The test platform's slots.
    auto& test = static_cast<testsupport::TestInterface&>(ifc);
    EXPECT_EQ(test.m_GetToolbarArea(), CRect(0, 0, 1025, 40));
    EXPECT_EQ(test.m_GetDrawingArea(), CRect(0, 40, 1025, 685));
    EXPECT_NE(test.m_CreateKeyboardInterpreter(), nullptr);
    EXPECT_TRUE(test.m_IsEditable());
}

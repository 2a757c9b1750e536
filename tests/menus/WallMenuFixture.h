#pragma once

// The wall menus' tests: the default room (a 2 m square from (0, 0) to
// (-2000, -2000), its first wall running from (0, 0) towards -x) shown at
// 10 mm a pixel, with the user's taps on walls and menu rows in view pixels
// after a layout, paint and click-list rebuild.

#include "editing/DragGestureFixture.h"
#include "menus/TestMenuContent.h"
#include "support/TestUser.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "geometry/Mapping.h"
#include "menus/Menu.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wallmenus {

using Rows = std::vector<std::wstring>;

class WallMenus : public DragGestureFixture {
protected:
    void SetUp() override { DefaultRoomFixture::SetUp(); }
    void TearDown() override
    {
        pUser.reset();
        DefaultRoomFixture::TearDown();
    }
    // The plan opened (with what the function adds), its step taken, and
    // the view laid out, painted and its click list built.
    void m_Open(const std::function<void()>& fnAdd = nullptr)
    {
        m_OpenDefaultRoom(fnAdd);
        m_TakeBaseStep();
        pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        m_Refresh();
    }
    void m_Refresh()
    {
        m_Advance(1000);
        m_Room()->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                       m_Data().m_GetExternalWallThickness());
        pUser->layoutPaintRebuild();
    }
    CNormalWall* m_Wall(int i) { return m_Room()->m_GetWall(i)->m_GetNormalWall(); }
    CPoint m_Screen(const CMPoint& p) { return m_Interface().m_GetMapping()->m_WorldToScreen(p); }
    // A tap on the middle of the wall's band at the offset.
    void m_TapWall(CNormalWall* pWall, int nOffset)
    {
        const CPoint pt = m_Screen(pWall->m_GetPointAt(nOffset) + pWall->m_GetNormal(pWall->m_GetMaxThickness() / 2));
        pUser->click(pt.x, pt.y);
        m_Advance(0);
    }
    Quorin::Menu* m_Menu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    Rows m_Rows()
    {
        Quorin::Menu* pMenu = m_Menu();
        return pMenu != nullptr ? RowTexts(*pMenu->m_GetContent()) : Rows();
    }
    // A tap on the open menu's row with the text; the view is refreshed
    // after the row's action ran.
    void m_TapRow(const std::wstring& strText)
    {
        m_Refresh();
        Quorin::Menu* pMenu = m_Menu();
        ASSERT_NE(pMenu, nullptr) << "no menu for " << std::string(strText.begin(), strText.end());
        const Rows rows = m_Rows();
        int nIndex = -1;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == strText)
                nIndex = static_cast<int>(i);
        ASSERT_GE(nIndex, 0) << std::string(strText.begin(), strText.end());
        const CPoint pt = pMenu->m_GetRowRect(m_Interface().m_GetMapping(), nIndex).CenterPoint();
        pUser->click(pt.x, pt.y);
        m_Advance(0);
        m_Refresh();
    }
    template <class T>
    T* m_Content()
    {
        return m_Menu() != nullptr ? dynamic_cast<T*>(m_Menu()->m_GetContent()) : nullptr;
    }

    std::unique_ptr<testsupport::TestUser> pUser;
};

} // namespace wallmenus

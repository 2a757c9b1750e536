#pragma once

// A plan with one square room of a chosen side (no entrance door), shown at
// 10 mm a pixel, for adding doors and windows as the surveyor does: the
// item to add handed to the interface, add-item mode started, then a press
// and release (or a drag) in view pixels.
//
// The room's corners are (0, 0) and (-L, -L); its first wall runs from
// (0, 0) towards -x, the room on its -y side, so the place p along that
// wall is the plan point (-p, 0). The plan point (x, y) shows at
// (400 + x/10, 300 + y/10).

#include "editing/DefaultRoomFixture.h"

#include "app/ItemToAdd.h"
#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "editing/AddItemMode.h"
#include "items/RoomItem.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;

class DoorWindowFixture : public DefaultRoomFixture {
protected:
    void m_OpenSquareRoom(int nSide, const std::function<void()>& fnAdd = nullptr)
    {
        m_OpenPlan(
            [this, nSide] {
                CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_AddNewRoom();
                pRoom->m_MakeSquare(&m_Data(), m_Data().m_GetMapping(), CMPoint(0, 0), CMVector(-nSide, 0));
                m_Data().m_AddRoom(pRoom, false, false);
            },
            fnAdd);
        m_Data().m_SetCurrentRoom(m_Room(), 0, 0, false);
        m_TakeBaseStep();
    }
    // As m_ExpectOneUndoableStep, the plan compared once its view is laid
    // out again (the layout fills in figures the written plan keeps).
    void m_ExpectOneUndoableStepAfterLayout()
    {
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        m_Interface().m_Undo();
        m_Interface().m_RedrawAll();
        m_App().m_Update();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }
    Quorin::Menu* m_OpenMenu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    void m_Tap(const CPoint& pt)
    {
        m_Advance(1000);
        m_Interface().m_OnMouseDown(pt);
        m_Interface().m_OnMouseUp(pt);
        m_Advance(0);
        m_App().m_Update();
    }
    // The open menu's rows: their texts, "-" for a separator.
    std::vector<std::wstring> m_Texts()
    {
        std::vector<std::wstring> texts;
        Quorin::Menu* pMenu = m_OpenMenu();
        for (int i = 0; pMenu != nullptr && i < pMenu->m_GetContent()->m_GetRowCount(); ++i) {
            CItemMenuBar* pRow = pMenu->m_GetContent()->m_GetRow(i);
            texts.push_back(pRow->m_IsSeparator() ? L"-" : pRow->m_GetText().imp);
        }
        return texts;
    }
    bool m_Has(const wchar_t* pszText)
    {
        const std::vector<std::wstring> texts = m_Texts();
        return std::find(texts.begin(), texts.end(), pszText) != texts.end();
    }
    CItemMenuBar* m_Row(const wchar_t* pszText)
    {
        Quorin::Menu* pMenu = m_OpenMenu();
        const std::vector<CItemMenuBar*> rows =
            pMenu != nullptr ? pMenu->m_GetContent()->m_FindRows(CString(pszText)) : std::vector<CItemMenuBar*>();
        return rows.empty() ? nullptr : rows.front();
    }
    // The texts of the rows ticked or selected.
    std::vector<std::wstring> m_Selected()
    {
        std::vector<std::wstring> texts;
        Quorin::Menu* pMenu = m_OpenMenu();
        for (int i = 0; pMenu != nullptr && i < pMenu->m_GetContent()->m_GetRowCount(); ++i)
            if (pMenu->m_GetContent()->m_GetRow(i)->m_IsChecked())
                texts.push_back(pMenu->m_GetContent()->m_GetRow(i)->m_GetText().imp);
        return texts;
    }
    // The row with the text pressed at its middle.
    void m_Choose(const wchar_t* pszText)
    {
        m_PaintAndRebuild();
        const std::vector<std::wstring> texts = m_Texts();
        const auto it = std::find(texts.begin(), texts.end(), pszText);
        ASSERT_NE(it, texts.end()) << "no row " << std::wstring(pszText);
        const int nIndex = static_cast<int>(it - texts.begin());
        m_Tap(m_OpenMenu()->m_GetRowRect(m_Interface().m_GetMapping(), nIndex).CenterPoint());
        m_PaintAndRebuild();
    }
    CString m_LastStepName() { return m_Interface().m_GetUndoData()->m_GetStepNames().back(); }

    CWall* m_Wall(size_t i) { return m_Room()->m_GetWalls()[i].get(); }
    // The square room of 3 m with one item of the kind 1500 along its first
    // wall, set as the function sets it, in the energy survey or not.
    void m_OpenWithItem(int nKind, int nSubType, int nWidth, const std::function<void(CRoomItem&)>& fnSet,
                        bool bSurvey)
    {
        m_OpenSquareRoom(3000, [&] {
            m_App().m_SetEPCEnabled(bSurvey);
            m_Data().m_SetEPCMode(bSurvey);
            CRoomItem* pItem = m_Make(nKind, nSubType, 1500, nWidth);
            if (fnSet)
                fnSet(*pItem);
        });
    }
    CRoomItem* m_FirstItem() { return m_Room()->m_GetItems().front().get(); }
    // An item made on the first wall at the place, for the menus.
    CRoomItem* m_Make(int nKind, int nSubType, int nPlace, int nWidth)
    {
        CRoomItem* pItem = m_Room()->m_CreateItem(nKind, nSubType, CString(), m_Wall(0), CMPoint(-nPlace, 0));
        pItem->m_SetWallPos(nPlace);
        pItem->m_SetWidth(nWidth);
        return pItem;
    }
    // The item of the kind chosen and added with a press at one view point
    // and a release at another (the same point for a click); the newest
    // item of the room.
    CRoomItem* m_Add(int nKind, int nSubType, const CPoint& ptPress, const CPoint& ptRelease,
                     const std::map<CString, CString>& properties = {})
    {
        auto pToAdd = std::make_unique<ItemToAdd>();
        pToAdd->m_nKind = nKind;
        pToAdd->m_nSubType = nSubType;
        pToAdd->m_Properties = properties;
        m_Interface().m_SetItemToAdd(std::move(pToAdd));
        AddItemModeOf(&m_Interface())->m_Start(&m_Interface());
        const size_t nBefore = m_Room()->m_GetItems().size();
        m_Interface().m_OnMouseDown(ptPress);
        m_Advance(20);
        if (ptRelease != ptPress) {
            m_Interface().m_OnMouseMove(CPoint((ptPress.x + ptRelease.x) / 2, (ptPress.y + ptRelease.y) / 2), true);
            m_Advance(20);
            m_Interface().m_OnMouseMove(ptRelease, true);
        }
        m_Interface().m_OnMouseUp(ptRelease);
        m_Advance(0);
        m_App().m_Update();
        // The new item comes first; what it brings with it (a cupboard's
        // door on its front wall) follows.
        const auto& items = m_Room()->m_GetItems();
        if (items.size() <= nBefore)
            return nullptr;
        for (size_t i = nBefore; i < items.size(); ++i)
            if (items[i]->m_GetItemKind() == nKind)
                return items[i].get();
        return nullptr;
    }
};

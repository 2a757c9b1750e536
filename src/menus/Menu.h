#pragma once

// The pop-up menu the plan document holds open (at most one): the content
// with its rows and subject, and the layout that places it. Before every
// paint it lays itself out, during the paint it draws itself, it adds its
// click items when the click list is rebuilt, and keys are offered to it
// first. Deleting it deletes the layout, then the content.

#include "app/PlanMenuBase.h"
#include "model/ZORObject.h"
#include "geometry/UITypes.h"

#include <memory>
#include <vector>

class CClickList;
class CItemMenu;
class CItemMenuBar;
class CString;
class CZORDrawTextMeasurer;
class CZORDrawing;
class CZORInterface;
class CZORMapping;
class ClickItem;

namespace Quorin {

class MenuLayout;
struct KeyboardState;

class Menu : public CPlanMenuBase, public CZORObject {
public:
    // Takes over both.
    Menu(std::unique_ptr<CItemMenu> pContent, std::unique_ptr<MenuLayout> pLayout);
    ~Menu() override;

    bool m_IsWallMenu() const override;
    virtual CRect m_GetSubjectRect(CZORMapping* pMapping, int nInternal, int nExternal);

    CItemMenu* m_GetContent() const { return m_pContent.get(); }
    MenuLayout* m_GetLayout() const { return m_pLayout.get(); }
    int m_GetRowCount() const override;
    std::vector<CItemMenuBar*> m_FindRows(const CString& strText) const;
    void m_Rebuild(CZORInterface* pInterface);
    bool m_IsDocked() const;
    void m_ResetLayout();
    bool m_OwnsClickItem(const ClickItem* pClickItem) const override;
    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override;
    // The row's screen rectangle; the menu's for an index outside the rows.
    CRect m_GetRowRect(CZORMapping* pMapping, int nIndex) const;
    // The last subject rectangle that was not null.
    const CRect& m_GetLastSubjectRect() const { return m_rcSubject; }

    // Before a paint: the rows measured and stacked, the menu placed.
    void m_Layout(CZORInterface* pInterface, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer) override;
    // The pressed row (the interface's current click selection) drawn hot.
    void m_Draw(CZORDrawing& drawing, std::uint64_t nHotRow, const CRect* pViewRect,
                bool bSkipSubject) override;
    void m_AddClickItems(CClickList& clickList, CZORMapping* pMapping) override;
    // Enter, Esc, Delete or Backspace, Left and Right; whether the key was
    // used.
    bool m_OnKey(CZORInterface* pInterface, const KeyboardState& key) override;

private:
    std::unique_ptr<CItemMenu> m_pContent;
    std::unique_ptr<MenuLayout> m_pLayout;
    CRect m_rcSubject;
};

} // namespace Quorin

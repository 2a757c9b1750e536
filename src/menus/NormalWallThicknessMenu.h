#pragma once

// The wall-thickness menus: steps of 10 and 1 centimetres up and down and
// a reset, for one exterior section, one interior section (both sides of
// the wall) or the plan's two defaults. A step applies at once and the menu
// stays open with fresh rows.

#include "menus/NormalWallMenu.h"

namespace Quorin {

class NormalWallThicknessMenu : public NormalWallMenu {
public:
    // The range a section or default may take, in millimetres.
    static constexpr int kThinnest = 50;
    static constexpr int kThickest = 1000;

    using NormalWallMenu::NormalWallMenu;
    ~NormalWallThicknessMenu() override;

    // The title, the steps for the section at the offset, the kind's own
    // rows and "< Back".
    virtual void m_AddThicknessRows(CZORInterface* pInterface, int nOffset);
    // Applies the thickness; whether the plan changed.
    virtual bool m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness) = 0;
    // The scope's standard thickness.
    virtual int m_GetStandardThickness(CZORInterface* pInterface) const = 0;
    void m_ResetThickness(CZORInterface* pInterface, int nOffset)
    {
        m_Apply(pInterface, nOffset, m_GetStandardThickness(pInterface));
    }

protected:
    virtual CString m_GetTitle() const = 0;
    // The thickness the rows step from.
    virtual int m_GetShownThickness(CZORInterface* pInterface, int nOffset) const = 0;
    virtual void m_AddOwnRows(CZORInterface* /*pInterface*/, int /*nOffset*/) {}
    // The global menus rebuild their rows whatever the document said.
    virtual bool m_AlwaysRebuilds() const { return false; }
    void m_AddStepRows(CZORInterface* pInterface, int nOffset, int nThickness);
    // Applies, then (when the plan changed, or always for the global
    // menus) the rows are made again and the overlays redrawn.
    void m_Apply(CZORInterface* pInterface, int nOffset, int nThickness);
    // The section's own thickness at the offset, else the default.
    static int OwnThicknessOr(const CNormalWall& wall, int nOffset, int nDefault);
    // Sections and the plan recalculated after one changed.
    static void RecalculateFloor(CZORInterface* pInterface, CRoom* pRoom);
    // Set when an application lost the menu's wall: the menu closes.
    bool m_bWallLost = false;
};

class NormalWallThicknessMenuOneExterior : public NormalWallThicknessMenu {
public:
    using NormalWallThicknessMenu::NormalWallThicknessMenu;
    // The wall merges the sections that have become alike.
    ~NormalWallThicknessMenuOneExterior() override;

    bool m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness) override;
    int m_GetStandardThickness(CZORInterface* pInterface) const override;
    void m_AddThicknessRows(CZORInterface* pInterface, int nOffset) override;

protected:
    CString m_GetTitle() const override { return CString(L"Just this wall"); }
    int m_GetShownThickness(CZORInterface* pInterface, int nOffset) const override;

private:
    // The floor and the ids the destructor finds the wall by.
    void m_RememberWall();
    WeakHandle<CFloor> m_floor;
    WallRef m_ref;
};

class NormalWallThicknessMenuOneInterior : public NormalWallThicknessMenu {
public:
    using NormalWallThicknessMenu::NormalWallThicknessMenu;
    ~NormalWallThicknessMenuOneInterior() override;

    bool m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness) override;
    int m_GetStandardThickness(CZORInterface* pInterface) const override;
    // The same menu for the wall across, at this wall's point at the offset.
    static void SwitchDirection(CZORInterface* pInterface, CNormalWall& wall, int nOffset);
    // The section's arrow: the side "+10cm" pushes the neighbour's wall to.
    void m_DrawExtra(CZORDrawing& drawing, CZORMapping* pMapping) override;
    // A floating menu goes to the side away from the arrow.
    CRect m_GetSubjectRect(CZORMapping* pMapping, Menu* pMenu, int nInternal, int nExternal) override;

protected:
    CString m_GetTitle() const override { return CString(L"Just this wall"); }
    int m_GetShownThickness(CZORInterface* pInterface, int nOffset) const override;
    void m_AddOwnRows(CZORInterface* pInterface, int nOffset) override;
};

class NormalWallThicknessMenuAllExterior : public NormalWallThicknessMenu {
public:
    using NormalWallThicknessMenu::NormalWallThicknessMenu;
    ~NormalWallThicknessMenuAllExterior() override;

    bool m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness) override;
    int m_GetStandardThickness(CZORInterface* /*pInterface*/) const override { return 200; }

protected:
    CString m_GetTitle() const override { return CString(L"All exterior walls"); }
    int m_GetShownThickness(CZORInterface* pInterface, int nOffset) const override;
    bool m_AlwaysRebuilds() const override { return true; }
};

class NormalWallThicknessMenuAllInterior : public NormalWallThicknessMenu {
public:
    using NormalWallThicknessMenu::NormalWallThicknessMenu;
    ~NormalWallThicknessMenuAllInterior() override;

    bool m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness) override;
    int m_GetStandardThickness(CZORInterface* /*pInterface*/) const override { return 100; }

protected:
    CString m_GetTitle() const override { return CString(L"All interior walls"); }
    int m_GetShownThickness(CZORInterface* pInterface, int nOffset) const override;
    bool m_AlwaysRebuilds() const override { return true; }
};

} // namespace Quorin

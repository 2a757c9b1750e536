#pragma once

// The menu of a heat-loss section, opened by a tap on its length label in
// the energy view: the section's type, "Measure..." with its pad, and the
// perimeter wall's split rows. The pad sets the section's length.

#include "foundation/WeakHandle.h"
#include "menus/ItemMenu.h"
#include "menus/NumberPad.h"

#include <cstdint>
#include <memory>

class CFloor;
class CHeatLossSection_Edit;

namespace Quorin {

// A section named by its floor, its perimeter's version and its place in
// it: perimeters are replaced whole on every rebuild.
class HeatLossSectionRef {
public:
    explicit HeatLossSectionRef(const CHeatLossSection_Edit* pSection);
    // The section while its perimeter is the one it was taken from.
    CHeatLossSection_Edit* m_Find() const;

private:
    WeakHandle<CFloor> m_floor;
    uint64_t m_nVersion = 0;
    int m_nWall = -1;
    int m_nSection = -1;
};

class HeatLossSectionMenu : public CItemMenu {
public:
    explicit HeatLossSectionMenu(CHeatLossSection_Edit* pSection);
    ~HeatLossSectionMenu() override;

    // A tap on the section's own label is a tap on the subject.
    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override;
    // The section's label; none once its perimeter was rebuilt.
    CRect m_GetSubjectRect(CZORMapping* pMapping, Menu* pMenu, int nInternal, int nExternal) override;

    void m_AddRows(CZORInterface* pInterface);
    void m_AddTypeRow(CZORInterface* pInterface, int32_t nType);

private:
    CHeatLossSection_Edit* m_pSection;
    HeatLossSectionRef m_ref;
};

class HeatLossSectionNumberPad : public CNumberPad {
public:
    HeatLossSectionNumberPad(CZORInterface* pInterface, CHeatLossSection_Edit* pSection)
        : CNumberPad(pInterface)
        , m_ref(pSection)
    {
    }

    // The section takes the typed length ("Measure"), unless that would
    // leave it or the neighbour it takes from empty or reversed.
    int m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int nFlag, int nInternalThickness) override;
    int m_GetCurrentValue() override;
    CRect m_GetTargetRect(CZORMapping* pMapping) override;

private:
    HeatLossSectionRef m_ref;
};

} // namespace Quorin

// The section's pad in place of the open menu.
void ShowHeatLossNumberPad(CZORInterface* pInterface, CHeatLossSection_Edit* pSection);

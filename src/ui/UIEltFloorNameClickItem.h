#pragma once

// The click item of a floor name offered in the floor-names dialog: a click
// posts the renaming of the floor current when the action runs (nothing
// without one), recorded as one step "Changed floor name" when the name
// changed. The click itself changes nothing.

#include "ui/UIEltClickItem.h"

#include "foundation/CString.h"

class CZORInterface;

class UIEltFloorNameClickItem : public UIEltClickItem {
public:
    UIEltFloorNameClickItem(CUIMain* pPage, CUIEltObject* pElement, const CRect& rcPixels,
                            const CString& strFloorName)
        : UIEltClickItem(pPage, pElement, rcPixels), m_strFloorName(strFloorName)
    {
    }

    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    const CString& m_GetFloorName() const { return m_strFloorName; }
    // The current floor takes the name (an empty one only clears the
    // title's texts); one step when its name changed.
    static void m_RenameCurrentFloor(CZORInterface* pInterface, const CString& strName);

private:
    CString m_strFloorName;
};

#pragma once

// The floor area, height and perimeter figures of one building part of a
// floor, titled with the part's name. The dialog keeps the floor by its
// WeakHandle: once the floor is gone it closes unchanged.

#include "foundation/WeakHandle.h"
#include "ui/UIMain.h"

#include <cstdint>
#include <memory>

class CFloor;

// "Main House", "Extension 1", "Extension 2", "Exclude", "Extension 3",
// "Extension 4", "N/S Conservatory" for parts 0, 1, 2, 4, 5, 6, 7 and
// "Alternative" for any other.
CString GetEnergyViewName(int32_t nBuildingPart);

class CUIDlgEPCExtensionTotals : public CUIDialog {
public:
    CUIDlgEPCExtensionTotals(int32_t nBuildingPart, CFloor* pFloor);

    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    int32_t m_GetBuildingPart() const { return m_nBuildingPart; }

private:
    void m_SetElementText(const wchar_t* pszName, const CString& strText);

    int32_t m_nBuildingPart;
    WeakHandle<CFloor> m_floor;
};

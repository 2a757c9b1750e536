#pragma once

// The wall construction and insulation of one building part, each chosen
// by ticking one box. The title reads "Main House" whatever the part.

#include "ui/UIMain.h"

#include <cstdint>

class CUIDlgEPCConstruction : public CUIDialog {
public:
    explicit CUIDlgEPCConstruction(int32_t nBuildingPart);

    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    int32_t m_GetBuildingPart() const { return m_nBuildingPart; }

private:
    int32_t m_nBuildingPart;
};

#pragma once

// "Floor totals": one floor's energy totals as label and value rows
// ("label1"/"value1" to "label19"/"value19"). The rows are written once, at
// the dialog's first refresh; a later refresh writes only the title. Text
// for rows beyond the last is dropped. The dialog keeps the floor by its
// WeakHandle: once the floor is gone it closes unchanged.

#include "foundation/WeakHandle.h"
#include "ui/UIMain.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFloor;
class CZORMapping;

class CUIDlgEPCFloorTotals : public CUIDialog {
public:
    explicit CUIDlgEPCFloorTotals(CFloor* pFloor);

    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // The rows are filled before the first layout measures them.
    bool m_SkipsInitialMeasure() const override { return true; }

    // One row: the label, and the value less a leading ", " ("(none)" for
    // an empty value beside a label). False when the row does not exist.
    bool m_AddRow(const CString& strLabel, const CString& strValue);
    // Lines joined by ", " into rows of about 45 characters, the rows after
    // the first under a blank label; "(none)" for no lines. False when the
    // last row looked at does not exist.
    bool m_AddRowLines(const CString& strLabel, const std::vector<CString>& lines);
    bool m_AddRowText(const CString& strLabel, const CString& strText);

    int32_t m_GetNextRow() const { return m_nNextRow; }

private:
    void m_SetElementText(const CString& strName, const CString& strText);
    bool m_HasRow(int32_t nRow) const;
    void m_FillRows(CFloor& floor, CZORMapping* pMapping);

    WeakHandle<CFloor> m_floor;
    int32_t m_nNextRow = 1;
};

// The energy-survey totals list of a floor: while the view shows one
// building part, the main hyper list holds that part's totals and its
// entries run the document's commands (the shown part, the wall
// construction). Defined here, with the document, because the entries bind
// the document's commands; nothing below the document calls it.

#include "model/Floor.h"

#include "documents/ZORDataEdit.h"
#include "foundation/Text.h"
#include "model/InstanceData.h"
#include "model/Perimeter.h"
#include "model/PlanInterface.h"
#include "model/Room.h"

#include <memory>

namespace {

// The building parts the choice of parts lists, in its order.
constexpr int32_t kChoosablePartList[] = {0, 1, 2, 5, 6, 7};
// The shown extension that lists the building parts to choose from.
constexpr int32_t kChooseExtension = 4;
// The building part that has no wall construction of its own.
constexpr int32_t kNoConstructionPart = 7;

// Square millimetres as "12.3m²".
CString AreaText(int64_t nArea)
{
    return Text::m_Format(L"%2.1fm\u00B2", static_cast<double>(nArea) / 1e6);
}

// An entry's action: nothing once the floor that made the entry is gone.
void ShowExtension(const AnyWeakHandle& floor, CZORData_Edit* pDocument, int32_t nPart)
{
    if (floor.m_IsAlive())
        pDocument->m_ShowExtension(nPart);
}

void ShowConstruction(const AnyWeakHandle& floor, CZORData_Edit* pDocument, const CString& strText)
{
    if (floor.m_IsAlive())
        pDocument->m_ShowConstruction(strText);
}

void ShowTotals(const WeakHandle<CFloor_Edit>& floor, const CString& strPart)
{
    if (CFloor_Edit* pFloor = floor.m_Get())
        pFloor->m_ShowTotalsDialog(strPart);
}

} // namespace

void CFloor_Edit::m_GetTotalsText()
{
    ViewState* pView = m_pData->m_GetViewState();
    Quorin::IPlanInterface* pInterface = m_GetPlanInterface();
    CZORData_Edit* pDocument = m_pData->m_GetDataEdit();
    if (pView == nullptr || !pView->m_IsExtensionShown() || pInterface == nullptr || pDocument == nullptr)
        return;
    pInterface->m_DeselectAll();
    pInterface->m_SetMainHyperListStyle(0, 1, 1, 0);

    const WeakHandle floor(this);
    const int32_t nPart = pView->m_GetShownExtension();
    if (nPart == kChooseExtension) {
        for (const int32_t nChoice : kChoosablePartList)
            m_AddBuildingPartRow(nChoice);
        pInterface->m_AddHyperActionRow(CString(L"Totals..."), [floor] { ShowTotals(floor, CString()); });
        return;
    }

    pInterface->m_AddHyperActionRow(CString(L"<<"),
                                    [floor, pDocument] { ShowExtension(floor, pDocument, kChooseExtension); });
    pInterface->m_AddHyperTitle(CRoom::m_GetBuildingPartName(nPart));

    CZORMapping* pMapping = pInterface->m_GetMapping();
    CPerimeter* pPerimeter = m_GetPerimeter(pMapping, true, 1);
    const int64_t nFloorArea = m_GetFloorArea(nPart);
    const int64_t nRoofArea = m_GetRoomInRoofArea(nPart);
    const int32_t nHeight = m_GetAverageHeight(nPart);
    const int32_t nHeatLoss = pPerimeter != nullptr ? pPerimeter->m_GetHeatLossLength(pMapping, nPart) : 0;
    CString strText = AreaText(nFloorArea - nRoofArea);
    if (nRoofArea > 0)
        strText += CString(L" + RIR:") + AreaText(nRoofArea);
    strText += CString(L" ") + Text::m_Format(L"Avg.Height:%2.1fm", nHeight / 1e3);
    strText += CString(L" ") + Text::m_Format(L"HL:%2.1fm", nHeatLoss / 1e3);
    const CString strPart = Text::m_Int2String(nPart);
    pInterface->m_AddHyperActionRow(strText, [floor, strPart] { ShowTotals(floor, strPart); });

    if (nPart != kNoConstructionPart)
        pInterface->m_AddHyperActionRow(CString(L"Construction..."), [floor, pDocument, strPart] {
            ShowConstruction(floor, pDocument, strPart);
        });
}

void CFloor_Edit::m_AddBuildingPartRow(int nPart)
{
    Quorin::IPlanInterface* pInterface = m_GetPlanInterface();
    CZORData_Edit* pDocument = m_pData->m_GetDataEdit();
    if (pInterface == nullptr || pDocument == nullptr)
        return;
    const WeakHandle floor(this);
    pInterface->m_AddHyperActionRow(CRoom::m_GetBuildingPartName(nPart),
                                    [floor, pDocument, nPart] { ShowExtension(floor, pDocument, nPart); });
}

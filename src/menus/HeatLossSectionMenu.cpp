/*
 * Builds the pop-up menu of a heat-loss section and the number pad that sets the section's length.
 * CHeatLossSection_Edit::m_ShowMenu creates the menu, fills its rows and hands it to the
 * interface. The row actions and the pad outlive that call, so they hold a HeatLossSectionRef, not
 * a pointer, and look the section up when they run; if the perimeter was rebuilt meanwhile, they
 * do nothing. "Measure..." goes through ShowHeatLossNumberPad to the pad, whose m_OnEnter checks
 * the typed length against the neighbouring section before changing anything.
 */
#include "menus/HeatLossSectionMenu.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "menus/Menu.h"
#include "menus/NormalWallMenu.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "survey/HeatLoss.h"

#include <memory>
#include <utility>

namespace {

// The first three are section types. kGlazedPart is a building part of the wall, so it must not be
// passed as a type.
constexpr int32_t kAlternative = 2;
constexpr int32_t kExcluded = 5;
constexpr int32_t kGlazed = 6;
constexpr int32_t kGlazedPart = 7;

// Judged by the first room wall alone. A perimeter wall without one, or whose room wall has no
// room, counts as not in the roof.
bool IsInRoomInRoof(const CPerimeterWall& wall)
{
    const CWall* pFirst = wall.m_GetFirstRoomWall();
    return pFirst != nullptr && pFirst->m_GetRoom() != nullptr && pFirst->m_GetRoom()->m_IsRoomInRoof();
}

} // namespace

namespace Quorin {

// ---- finding a section again ----

HeatLossSectionRef::HeatLossSectionRef(const CHeatLossSection_Edit* pSection)
{
    // Each step up from section to floor may be null. If one is, the members keep their defaults
    // and m_Find returns null.
    CPerimeterWall* pWall = pSection != nullptr ? pSection->m_GetOwner() : nullptr;
    CPerimeter* pPerimeter = pWall != nullptr ? pWall->m_GetPerimeter() : nullptr;
    CFloor* pFloor = pPerimeter != nullptr ? pPerimeter->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return;
    m_floor = WeakHandle(pFloor);
    m_nVersion = pPerimeter->m_GetVersion();
    // m_nWall stays -1 when the wall is not in its perimeter's list, and m_Find refuses a negative
    // index.
    for (int i = 0; i < pPerimeter->m_GetWallCount(); ++i)
        if (pPerimeter->m_GetWall(i) == pWall)
            m_nWall = i;
    m_nSection = pWall->m_GetHeatLossSectionIndex(pSection);
}

CHeatLossSection_Edit* HeatLossSectionRef::m_Find() const
{
    const CFloor* pFloor = m_floor.m_Get();
    if (pFloor == nullptr)
        return nullptr;
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
    // The indices mean something only in the perimeter they were taken from. In another version
    // the same wall and section numbers could name a different section, so a changed version
    // counts as gone.
    if (pPerimeter == nullptr || pPerimeter->m_GetVersion() != m_nVersion || m_nWall < 0)
        return nullptr;
    const CPerimeterWall* pWall = pPerimeter->m_GetWall(m_nWall);
    CHeatLossSection* pSection = pWall != nullptr ? pWall->m_GetHeatLossSection(m_nSection) : nullptr;
    return pSection != nullptr ? pSection->m_GetEdit() : nullptr;
}

// ---- the menu ----

HeatLossSectionMenu::~HeatLossSectionMenu() = default;

HeatLossSectionMenu::HeatLossSectionMenu(CHeatLossSection_Edit* pSection) : m_pSection(pSection), m_ref(pSection)
{
    m_SetSubject(pSection);
}

bool HeatLossSectionMenu::m_IsSubjectClickItem(const ClickItem* pClickItem) const
{
    // The serial test comes first, as an address alone could match an object that has since
    // replaced the subject.
    return pClickItem != nullptr && m_StandsForSubject(*pClickItem) &&
           pClickItem->m_IsForHeatLossSection(m_pSection);
}

CRect HeatLossSectionMenu::m_GetSubjectRect(CZORMapping* /*pMapping*/, Menu* /*pMenu*/, int /*nInternal*/,
                                            int /*nExternal*/)
{
    // m_pSection may dangle after a rebuild, so it is only compared here. The label is read
    // through the pointer just found.
    const CHeatLossSection_Edit* pSection = m_ref.m_Find();
    return pSection == m_pSection && pSection != nullptr ? pSection->m_GetLabelRect() : CRect();
}

void HeatLossSectionMenu::m_AddRows(CZORInterface* pInterface)
{
    // Reads m_pSection directly, so this must run while the section is still alive, as it does
    // right after construction in m_ShowMenu.
    CPerimeterWall* pWall = m_pSection->m_GetOwner();
    if (pWall == nullptr)
        return;
    // A section changes length at the cost of a neighbour, so a wall with a single section gets no
    // "Measure..." row.
    if (pWall->m_GetHeatLossSectionCount() > 1) {
        const HeatLossSectionRef ref(m_pSection);
        m_AddCommand(CString(L"Measure..."), std::make_unique<CAction>([pInterface, ref] {
                         if (CHeatLossSection_Edit* pSection = ref.m_Find())
                             ShowHeatLossNumberPad(pInterface, pSection);
                     }));
        m_AddSeparator();
    }
    // In a room in roof the choice is types 2 and 5. Elsewhere it is 0 to 4, then 6 on a glazed
    // part, with 5 last in both cases.
    if (IsInRoomInRoof(*pWall)) {
        m_AddTypeRow(pInterface, kAlternative);
    } else {
        for (const int32_t nType : {0, 1, 2, 3, 4})
            m_AddTypeRow(pInterface, nType);
        if (pWall->m_GetBuildingPart() == kGlazedPart)
            m_AddTypeRow(pInterface, kGlazed);
    }
    m_AddTypeRow(pInterface, kExcluded);
    if (CPerimeterWall_Edit* pEdit = pWall->m_GetEditWall())
        pEdit->m_AddSplitMenuItems(*this, m_pSection);
}

void HeatLossSectionMenu::m_AddTypeRow(CZORInterface* pInterface, int32_t nType)
{
    const HeatLossSectionRef ref(m_pSection);
    // The selected state is read once, while the row is built. The action carries its own copy of
    // the reference, so it does not depend on this menu still existing.
    m_AddRadioButton(HeatLossTypeRowText(nType), m_pSection->m_IsHeatLossType(nType),
                     std::make_unique<CAction>([pInterface, ref, nType] {
                         if (CHeatLossSection_Edit* pSection = ref.m_Find())
                             pSection->m_SetHeatLossType(pInterface, nType);
                     }));
}

// ---- the pad ----

int HeatLossSectionNumberPad::m_OnEnter(CZORInterface* pInterface, CZORMapping* /*pMapping*/, int /*nFlag*/,
                                        int /*nInternalThickness*/)
{
    // Looked up afresh, since the perimeter may have been rebuilt while the pad was open. Each
    // path returns 0, whether or not the length was taken.
    CHeatLossSection_Edit* pSection = m_ref.m_Find();
    CPerimeterWall* pWall = pSection != nullptr ? pSection->m_GetOwner() : nullptr;
    const int nLength = m_GetValue();
    if (pWall == nullptr || nLength <= 0)
        return 0;
    const int nIndex = pWall->m_GetHeatLossSectionIndex(pSection);
    const int nRun = pWall->m_GetRunLength();
    if (nIndex + 1 == pWall->m_GetHeatLossSectionCount()) {
        // The last section grows backwards into the one before it.
        const CHeatLossSection* pPrevious = pWall->m_GetHeatLossSection(nIndex - 1);
        // The new start must stay after the previous section's start. With a run of 500 and a
        // previous start of 200, a length of 299 starts at 201 and is taken; 300 starts at 200 and
        // is refused, as it would leave the previous section empty.
        if (pPrevious == nullptr || nRun - nLength <= pPrevious->m_GetStart())
            return 0;
    } else {
        // Any other grows forwards into the next one.
        const CHeatLossSection* pNext = pWall->m_GetHeatLossSection(nIndex + 1);
        // An end of 0 is read as reaching the end of the wall's run.
        const int nNextEnd = pNext != nullptr && pNext->m_GetEnd() != 0 ? pNext->m_GetEnd() : nRun;
        // With a start of 100 and a next end of 400, a length of 299 leaves the neighbour 1 and is
        // taken; 300 would leave it nothing and is refused.
        if (pSection->m_GetStart() + nLength >= nNextEnd)
            return 0;
    }
    // Reached only once the length has passed its checks, so a refused entry records no change.
    pSection->m_SetLength(nLength);
    pInterface->m_SetChanged(CString(L"Measure"));
    pInterface->m_RedrawAll();
    return 0;
}

int HeatLossSectionNumberPad::m_GetCurrentValue()
{
    const CHeatLossSection_Edit* pSection = m_ref.m_Find();
    return pSection != nullptr ? pSection->m_GetLength() : 0;
}

CRect HeatLossSectionNumberPad::m_GetTargetRect(CZORMapping* /*pMapping*/)
{
    const CHeatLossSection_Edit* pSection = m_ref.m_Find();
    return pSection != nullptr ? pSection->m_GetLabelRect() : CRect();
}

} // namespace Quorin

void ShowHeatLossNumberPad(CZORInterface* pInterface, CHeatLossSection_Edit* pSection)
{
    if (pInterface != nullptr && pSection != nullptr)
        pInterface->m_SetMenu(std::make_unique<Quorin::HeatLossSectionNumberPad>(pInterface, pSection));
}

// The edit data only decides whether a menu opens at all. The rows are added before the content is
// handed over, because ownership moves with it.
void CHeatLossSection_Edit::m_ShowMenu(CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return;
    Quorin::ClearAttachedPage(pInterface);
    auto pMenu = std::make_unique<Quorin::HeatLossSectionMenu>(this);
    pMenu->m_AddRows(pInterface);
    Quorin::ShowMenuContent(pInterface, std::move(pMenu));
    pInterface->m_RedrawAll();
}

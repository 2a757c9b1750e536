// The thickness menus' rows, the exterior section's step and the plan's
// defaults.

#include "menus/NormalWallThicknessMenu.h"

#include "app/ZORInterface.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallMenus.h"
#include "foundation/Text.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <vector>

namespace {

// The perimeter drawn in the plan view.
constexpr int kPlanPerimeter = 0;

bool InRange(int nThickness)
{
    // Both ends count as inside: 50 and 1000 pass, 49 and 1001 do not.
    return nThickness >= Quorin::NormalWallThicknessMenu::kThinnest &&
           nThickness <= Quorin::NormalWallThicknessMenu::kThickest;
}

// The document takes a default only within the range, and then updates
// every room's walls; the change is recorded only when it was taken.
bool ApplyPlanDefault(CZORInterface* pInterface, int nThickness, void (CZORData::*pSetter)(int),
                      const wchar_t* pszChange)
{
    // A step past the range is dropped, not clamped: from 950, "+10cm" asks for 1050 and leaves
    // the default at 950.
    if (!InRange(nThickness))
        return false;
    (pInterface->m_GetData()->*pSetter)(nThickness);
    pInterface->m_SetChanged(CString(pszChange));
    return true;
}

} // namespace

namespace Quorin {

// An override of 0 means the section has no thickness of its own: with a default of 200, an
// override of 0 gives 200 and one of 250 gives 250. A missing section also gives the default.
int NormalWallThicknessMenu::OwnThicknessOr(const CNormalWall& wall, int nOffset, int nDefault)
{
    const CWallSection* pSection = wall.m_GetSectionAt(nOffset);
    const int nOwn = pSection != nullptr ? pSection->m_GetThicknessOverride() : 0;
    return nOwn != 0 ? nOwn : nDefault;
}

NormalWallThicknessMenu::~NormalWallThicknessMenu() = default;

void NormalWallThicknessMenu::m_AddThicknessRows(CZORInterface* pInterface, int nOffset)
{
    m_AddTitle(m_GetTitle());
    m_AddSeparator();
    m_AddStepRows(pInterface, nOffset, m_GetShownThickness(pInterface, nOffset));
    m_AddOwnRows(pInterface, nOffset);
    m_AddSeparator();
    m_AddCommand(CString(L"< Back"), m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall,
                                                                        NormalWallMenu*) {
                     ShowNormalWallMainMenu(p, &wall, nOffset);
                 }));
}

// Each row holds a target worked out now, not a difference applied on the click, so the rows must
// be made again after a change. At 240 the rows aim at 340, 250, 230 and 140.
void NormalWallThicknessMenu::m_AddStepRows(CZORInterface* pInterface, int nOffset, int nThickness)
{
    const auto step = [this, pInterface, nOffset](const wchar_t* pszText, int nTarget) {
        m_AddCommand(CString(pszText), m_MakeAction(pInterface, [nOffset, nTarget](CZORInterface* p, CNormalWall&,
                                                                                   NormalWallMenu* pMenu) {
                         if (auto* pThis = dynamic_cast<NormalWallThicknessMenu*>(pMenu))
                             pThis->m_Apply(p, nOffset, nTarget);
                     }));
    };
    step(L"  +10cm", nThickness + 100);
    step(L"  +1cm", nThickness + 10);
    // Whole division drops the millimetres: 245 is shown as 24cm, though the steps still start
    // from 245.
    m_AddTitle(CString(L"Thickness: ") + Text::m_Int2String(nThickness / 10) + CString(L"cm"));
    step(L"  -1cm", nThickness - 10);
    step(L"  -10cm", nThickness - 100);
    m_AddSeparator();
    m_AddCommand(CString(L"Reset to standard"),
                 m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall&, NormalWallMenu* pMenu) {
                     if (auto* pThis = dynamic_cast<NormalWallThicknessMenu*>(pMenu))
                         pThis->m_ResetThickness(p, nOffset);
                 }));
}

// The checks run in a fixed order: whether this menu still exists, whether its wall was lost, then
// whether the rows need rebuilding. Reading m_bWallLost before the first check could touch a
// deleted object.
void NormalWallThicknessMenu::m_Apply(CZORInterface* pInterface, int nOffset, int nThickness)
{
    const WeakHandle menu(this);
    const bool bChanged = m_ApplyThickness(pInterface, nOffset, nThickness);
    // The recalculation of the floors may have closed this menu.
    if (menu.m_Get() == nullptr)
        return;
    if (m_bWallLost) {
        // Closing deletes this menu: nothing of it is touched afterwards.
        pInterface->m_ClosePlanMenu();
        return;
    }
    // A refused or unchanged value leaves the section menus' rows as they are; the plan-default
    // menus rebuild anyway.
    if (!bChanged && !m_AlwaysRebuilds())
        return;
    m_Clear();
    // m_nOffset, not the parameter: the exterior section's step may have moved the menu to another
    // wall, where the old offset means a different point.
    m_AddThicknessRows(pInterface, m_nOffset);
    pInterface->m_RedrawOverlays();
}

void NormalWallThicknessMenu::RecalculateFloor(CZORInterface* pInterface, CRoom* pRoom)
{
    CZORMapping* pMapping = pInterface->m_GetMapping();
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        RoomCalculatorEditor calculator;
        pFloor->m_RecalculateRooms(&calculator, pMapping, false);
        if (CFloor_Edit* pEdit = pFloor->m_GetFloorEdit())
            pEdit->m_RecalculateRoomsIfChanged(pMapping, nullptr);
    }
    pInterface->m_GetData()->m_RecalculateFloors();
}

// ---- one exterior section ----

NormalWallThicknessMenuOneExterior::~NormalWallThicknessMenuOneExterior()
{
    // Sections made alike by the steps become one again. The wall is found
    // again: it may have gone with its floor or room meanwhile.
    CFloor* pFloor = m_floor.m_Get();
    // Also the way out when no rows were ever made, as m_floor is filled in by m_RememberWall.
    if (pFloor == nullptr)
        return;
    CRoom* pRoom = pFloor->m_GetRoomById(m_ref.nRoomId);
    CWall* pWall = pRoom != nullptr ? pRoom->m_GetWallById(m_ref.nWallId) : nullptr;
    if (CNormalWall* pChain = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr)
        pChain->m_MergeEqualSections();
}

void NormalWallThicknessMenuOneExterior::m_RememberWall()
{
    CRoom* pRoom = m_pWall != nullptr ? m_pWall->m_GetRoom() : nullptr;
    m_floor = WeakHandle(pRoom != nullptr ? pRoom->m_GetFloor() : nullptr);
    m_ref = m_pWall != nullptr ? RefOf(*m_pWall) : WallRef();
}

void NormalWallThicknessMenuOneExterior::m_AddThicknessRows(CZORInterface* pInterface, int nOffset)
{
    // Done on each rebuild, so that after a merge the destructor looks for the wall the menu moved
    // to, not the one it opened on.
    m_RememberWall();
    NormalWallThicknessMenu::m_AddThicknessRows(pInterface, nOffset);
}

int NormalWallThicknessMenuOneExterior::m_GetShownThickness(CZORInterface* /*pInterface*/, int nOffset) const
{
    return OwnThicknessOr(*m_pWall, nOffset, m_pWall->m_GetExternalThickness());
}

int NormalWallThicknessMenuOneExterior::m_GetStandardThickness(CZORInterface* /*pInterface*/) const
{
    return m_pWall->m_GetExternalThickness();
}

bool NormalWallThicknessMenuOneExterior::m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness)
{
    CWallSection* pSection = m_pWall->m_GetSectionAt(nOffset);
    if (!InRange(nThickness) || pSection == nullptr)
        return false;
    // The standard value is stored as 0, so the section goes on following the wall's external
    // thickness. With 200 as the standard, 200 is stored as 0 and 210 as 210.
    const int nOwn = nThickness == m_pWall->m_GetExternalThickness() ? 0 : nThickness;
    // Catches a reset of a section that already follows the standard: nothing is recalculated and
    // no change is recorded.
    if (nOwn == pSection->m_GetThicknessOverride())
        return false;
    pSection->m_SetThickness(nOwn);
    // Only the wall and its room are used past the recalculation, which may
    // close this menu.
    const WeakHandle menu(this);
    CNormalWall* pWall = m_pWall;
    CRoom* pRoom = pWall->m_GetRoom();
    RecalculateFloor(pInterface, pRoom);
    pInterface->m_SetChanged(CString(L"Change one exterior wall thickness"));
    // Taken before the merge, while the wall is sure to exist; the point stays meaningful
    // afterwards and is what the next wall is found by.
    const CMPoint pt = pWall->m_GetPointAt(nOffset);
    if (pRoom->m_RemoveCollinearWalls(pInterface->m_GetData(), pInterface->m_GetMapping())) {
        if (CFloor* pFloor = pRoom->m_GetFloor())
            pFloor->m_RebuildPerimeter(pInterface->m_GetMapping(), kPlanPerimeter);
    }
    // The plan did change, so the answer is true even though the menu is gone; m_Apply makes its
    // own check before touching it.
    if (menu.m_Get() == nullptr)
        return true;
    // The merge may have taken the wall: the wall now holding the point
    // carries the menu on.
    const std::vector<CWall*> hit = pRoom->m_GetWallsHit(pInterface->m_GetMapping(), pt);
    CNormalWall* pNext = hit.empty() ? nullptr : hit.front()->m_GetNormalWall();
    if (pNext == nullptr) {
        // m_pWall may point at a removed wall from here on; the flag makes m_Apply close the menu
        // instead of building rows from it.
        m_bWallLost = true;
        return true;
    }
    // Offsets count along the wall, so a merged wall needs a new one: if a stretch of 3000 now
    // comes before this one, offset 500 becomes 3500.
    m_SetWall(pNext, pNext->m_GetProjectedOffset(pt));
    return true;
}

// ---- the plan's defaults ----

NormalWallThicknessMenuAllExterior::~NormalWallThicknessMenuAllExterior() = default;

int NormalWallThicknessMenuAllExterior::m_GetShownThickness(CZORInterface* pInterface, int /*nOffset*/) const
{
    return pInterface->m_GetData()->m_GetExternalWallThickness();
}

bool NormalWallThicknessMenuAllExterior::m_ApplyThickness(CZORInterface* pInterface, int /*nOffset*/,
                                                          int nThickness)
{
    return ApplyPlanDefault(pInterface, nThickness, &CZORData::m_SetExternalWallThickness,
                            L"Change global exterior wall thickness");
}

NormalWallThicknessMenuAllInterior::~NormalWallThicknessMenuAllInterior() = default;

int NormalWallThicknessMenuAllInterior::m_GetShownThickness(CZORInterface* pInterface, int /*nOffset*/) const
{
    // This default is also passed to m_SetEnteredLength by the size pad and by RemeasureWall, so
    // it matters beyond this menu.
    return pInterface->m_GetData()->m_GetInternalWallThickness();
}

bool NormalWallThicknessMenuAllInterior::m_ApplyThickness(CZORInterface* pInterface, int /*nOffset*/,
                                                          int nThickness)
{
    return ApplyPlanDefault(pInterface, nThickness, &CZORData::m_SetInternalWallThickness,
                            L"Change global internal wall thickness");
}

} // namespace Quorin

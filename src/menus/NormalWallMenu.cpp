// The base of the wall menus, the helpers they share and showing them.

#include "menus/NormalWallMenu.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "editing/WallMenus.h"
#include "geometry/Mapping.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <utility>

namespace {

// Half the side of the square the menu points at, in pixels.
constexpr int kSubjectHalfSide = 10;

} // namespace

namespace Quorin {

WallRef RefOf(const CNormalWall& wall)
{
    // A wall outside any room gets -1 as its room id, the same value an empty reference holds.
    const CRoom* pRoom = wall.m_GetRoom();
    return WallRef{pRoom != nullptr ? pRoom->m_GetId() : -1, wall.m_GetId()};
}

CNormalWall* FindWall(CZORInterface* pInterface, const WallRef& ref)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pData == nullptr)
        return nullptr;
    // The floors are searched in order and the first match wins. A floor that has the room but not
    // the wall does not end the search.
    for (int i = 0; i < pData->m_GetFloorCount(); ++i) {
        CRoom* pRoom = pData->m_GetFloor(i)->m_GetRoomById(ref.nRoomId);
        CWall* pWall = pRoom != nullptr ? pRoom->m_GetWallById(ref.nWallId) : nullptr;
        if (pWall != nullptr)
            return pWall->m_GetNormalWall();
    }
    return nullptr;
}

int SectionThickness(const CNormalWall& wall, int nOffset)
{
    // The section is given both the wall's internal and external thickness and works out which
    // applies to it.
    const CWallSection* pSection = wall.m_GetSectionAt(nOffset);
    return pSection != nullptr ? pSection->m_GetThickness(wall.m_GetInternalThickness(), wall.m_GetExternalThickness())
                               : 0;
}

double NeighbourTurn(const CNormalWall& wall)
{
    const CNormalWall* pNext = wall.m_GetNextWall();
    const CNormalWall* pPrev = wall.m_GetPrevWall();
    if (pNext == nullptr || pPrev == nullptr)
        return 0.0;
    // With the previous wall at 0 and the next at pi/2 the turn is pi/2; with the next at 3pi/2
    // the raw difference is brought round to -pi/2.
    return NormaliseAngle(pNext->m_GetDirection().m_GetAngle() - pPrev->m_GetDirection().m_GetAngle());
}

void ShowMenuContent(CZORInterface* pInterface, std::unique_ptr<CItemMenu> pContent)
{
    // Without an editable document the content is simply destroyed together with the parameter
    // that owns it.
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return;
    pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout()));
}

void ClearAttachedPage(CZORInterface* pInterface)
{
    // The cast gives null for a null root as well as for one that is not a UIHostInterface, and in
    // both cases nothing happens.
    auto* pHost = pInterface != nullptr ? dynamic_cast<UIHostInterface*>(pInterface->m_GetUIRoot()) : nullptr;
    if (CUIRoot* pRoot = pHost != nullptr ? pHost->m_GetRoot() : nullptr)
        pRoot->m_ClearAttached();
}

// ---- the base ----

NormalWallMenu::NormalWallMenu(CNormalWall* pWall, CZORMapping* pMapping, int nOffset)
    : m_pWall(pWall)
    , m_nOffset(nOffset)
    , m_ref(pWall != nullptr ? RefOf(*pWall) : WallRef())
{
    m_SetSubject(pWall);
    // The menu starts with the wall's rectangle on screen, which needs a mapping to compute.
    if (pWall != nullptr && pMapping != nullptr)
        m_SetMenuRect(pWall->m_GetScreenRect(pMapping, -1));
}

NormalWallMenu::~NormalWallMenu() = default;

bool NormalWallMenu::m_IsSubjectClickItem(const ClickItem* pClickItem) const
{
    return pClickItem != nullptr && m_StandsForSubject(*pClickItem) && pClickItem->m_IsForWall(m_pWall);
}

CNormalWall* NormalWallMenu::m_GetLiveWall() const
{
    // The interface is known only once the first row action has been made; until then the wall is
    // returned unchecked. Afterwards the ids are looked up in the plan and the result is compared
    // by address, so a wall that has gone is never dereferenced, and a new wall under the same ids
    // does not count as this one.
    if (m_pInterface == nullptr)
        return m_pWall;
    return FindWall(m_pInterface, m_ref) == m_pWall ? m_pWall : nullptr;
}

void NormalWallMenu::m_SetWall(CNormalWall* pWall, int nOffset)
{
    m_pWall = pWall;
    m_SetSubject(pWall);
    m_nOffset = nOffset;
    // The reference has to change along with the pointer, or the live-wall check would compare the
    // new wall with the old ids and return null.
    m_ref = pWall != nullptr ? RefOf(*pWall) : WallRef();
}

CRect NormalWallMenu::m_GetSubjectRect(CZORMapping* pMapping, Menu* /*pMenu*/, int nInternal, int nExternal)
{
    if (pMapping == nullptr || m_GetLiveWall() == nullptr)
        return CRect();
    // The point lies on the wall's line at the offset and is moved half the thickness along the
    // normal, which for a thickness of 100 is 50. The thickness itself is taken at the wall's
    // middle. A screen point of (200, 300) then gives the square from (190, 290) to (210, 310).
    const CMPoint p = m_pWall->m_GetPointAt(m_nOffset);
    const int t = m_pWall->m_GetThicknessAt(m_pWall->m_GetLength() / 2, nInternal, nExternal);
    const CPoint s = pMapping->m_WorldToScreen(p + m_pWall->m_GetNormal(t / 2));
    return CRect(s.x - kSubjectHalfSide, s.y - kSubjectHalfSide, s.x + kSubjectHalfSide, s.y + kSubjectHalfSide);
}

CWallSection* NormalWallMenu::m_GetSection() const
{
    CNormalWall* pWall = m_GetLiveWall();
    return pWall != nullptr ? pWall->m_GetSectionAt(m_nOffset) : nullptr;
}

std::unique_ptr<CAction> NormalWallMenu::m_MakeAction(CZORInterface* pInterface, WallCommand fnCommand)
{
    m_pInterface = pInterface;
    // The action holds copies of the ids and only a weak handle to the menu, so it can outlive
    // both the wall and the menu. Rows made before the menu moves to another wall keep acting on
    // the earlier one.
    const WallRef ref = m_ref;
    return std::make_unique<CAction>([pInterface, ref, menu = WeakHandle(this), fnCommand] {
        CNormalWall* pWall = FindWall(pInterface, ref);
        if (pWall == nullptr)
            return;
        // The menu may have been replaced before the row's action ran.
        NormalWallMenu* pMenu = menu.m_Get();
        // A menu that has since turned to another wall is treated as gone, so the command cannot
        // alter it on behalf of this wall.
        if (pMenu != nullptr && pMenu->m_pWall != pWall)
            pMenu = nullptr;
        fnCommand(pInterface, *pWall, pMenu);
    });
}

} // namespace Quorin

// ---- showing the menus ----

void OpenNormalWallMainMenu(CZORInterface* pInterface, CNormalWall* pWall, int nOffset)
{
    if (pInterface == nullptr || pWall == nullptr)
        return;
    // Any attached page is let go first, then the rows are filled in while the menu is still owned
    // here, and only then does it replace the open one.
    Quorin::ClearAttachedPage(pInterface);
    auto pMenu = std::make_unique<Quorin::NormalWallMainMenu>(pWall, pInterface->m_GetMapping(), nOffset);
    pMenu->m_AddRows(pInterface, pWall->m_GetRoom(), nOffset);
    Quorin::ShowMenuContent(pInterface, std::move(pMenu));
    pInterface->m_RedrawAll();
}

void ShowNormalWallMainMenu(CZORInterface* pInterface, CNormalWall* pWall, int nOffset)
{
    // Commands use this to refresh the menu after their work. If that work closed the menu, it
    // stays closed.
    if (pInterface == nullptr || pInterface->m_GetDataEdit() == nullptr ||
        pInterface->m_GetDataEdit()->m_GetMenu() == nullptr)
        return;
    OpenNormalWallMainMenu(pInterface, pWall, nOffset);
}

void ShowNormalWallHeatLossMenu(CZORInterface* pInterface, CNormalWall* pWall, int nOffset)
{
    if (pInterface == nullptr || pWall == nullptr || pInterface->m_GetDataEdit() == nullptr ||
        pInterface->m_GetDataEdit()->m_GetMenu() == nullptr)
        return;
    // Same order as for the main menu, but without a redraw at the end.
    Quorin::ClearAttachedPage(pInterface);
    auto pMenu = std::make_unique<Quorin::NormalWallHeatLossMenu>(pWall, pInterface->m_GetMapping(), nOffset);
    pMenu->m_AddRows(pInterface, pWall->m_GetRoom(), nOffset);
    Quorin::ShowMenuContent(pInterface, std::move(pMenu));
}

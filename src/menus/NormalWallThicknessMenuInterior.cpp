// The thickness of one interior wall: both rooms' sections take it, and the
// neighbouring room's wall moves so that this room keeps its size.

#include "menus/NormalWallThicknessMenu.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// No wall before a moved one may become shorter than this.
constexpr int kShortestWallBefore = 500;
constexpr int kArrowPen = 0xFFFFFF;
constexpr int kArrowFill = 0x800000;
// Beyond every screen: a side of the subject stretched to the edge.
constexpr int kFarRight = 10000;

// The walls of the room at the angle, but those that are one wholly
// outside section and the one left out.
std::vector<CNormalWall*> WallsAt(const CRoom& room, double dAngle, const CWall* pExcept)
{
    std::vector<CNormalWall*> walls;
    for (CWall* pWall : room.m_GetWallsAtAngle(dAngle)) {
        CNormalWall* pChain = pWall->m_GetNormalWall();
        if (pChain != nullptr && pChain != pExcept && !pChain->m_IsSingleOutsideSection())
            walls.push_back(pChain);
    }
    return walls;
}

// The wall's start moves to the point, its previous wall following, when
// that keeps at least its shortest length; with bKeepEnd the end stays.
bool MoveStart(CNormalWall& wall, const CMPoint& pt, bool bKeepEnd)
{
    CNormalWall* pPrev = wall.m_GetPrevWall();
    CNormalWall* pNext = wall.m_GetNextWall();
    if (pPrev == nullptr || pNext == nullptr || CMVector(pt, pPrev->m_GetStart()).m_GetLength() < kShortestWallBefore)
        return false;
    const CMVector v(pt, wall.m_GetStart());
    wall.m_SetStart(pt);
    // An axis-aligned wall keeps its direction: its end moves with it.
    if (!bKeepEnd) {
        pNext->m_SetStart(pNext->m_GetStart() + v);
        pNext->m_SetDirectionToNext();
    }
    pPrev->m_SetDirectionToNext();
    wall.m_SetDirectionToNext();
    return true;
}

} // namespace

namespace Quorin {

NormalWallThicknessMenuOneInterior::~NormalWallThicknessMenuOneInterior() = default;

int NormalWallThicknessMenuOneInterior::m_GetShownThickness(CZORInterface* /*pInterface*/, int nOffset) const
{
    return OwnThicknessOr(*m_pWall, nOffset, m_pWall->m_GetInternalThickness());
}

int NormalWallThicknessMenuOneInterior::m_GetStandardThickness(CZORInterface* /*pInterface*/) const
{
    return m_pWall->m_GetInternalThickness();
}

void NormalWallThicknessMenuOneInterior::m_AddOwnRows(CZORInterface* pInterface, int nOffset)
{
    m_AddCommand(CString(L"Switch direction"),
                 m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                     SwitchDirection(p, wall, nOffset);
                 }));
    // Sections of several thicknesses have no one other side.
    m_GetLastRow()->m_SetDisabled(m_pWall->m_HasMixedThickness());
}

bool NormalWallThicknessMenuOneInterior::m_ApplyThickness(CZORInterface* pInterface, int nOffset, int nThickness)
{
    CWallSection* pSection = m_pWall->m_GetSectionAt(nOffset);
    if (nThickness < kThinnest || nThickness > kThickest || pSection == nullptr)
        return false;
    const int nInternal = m_pWall->m_GetInternalThickness();
    const int nCurrent = pSection->m_GetThickness(nInternal, m_pWall->m_GetExternalThickness());
    if (nCurrent == nThickness)
        return false;
    CWallSection* pOpposite = pSection->m_GetOppositeSection();
    if (pOpposite != nullptr) {
        CRoom* pOtherRoom = pOpposite->m_GetRoom();
        CNormalWall* pOtherWall = pOpposite->m_GetWall();
        const CMVector d = pSection->m_GetLine().m_vDir;
        CMVector v;
        v.m_MakePerpendicular(d, nThickness - nCurrent);
        const double dAngle = NormaliseAngle(d.m_GetAngle());
        const std::vector<CNormalWall*> along = WallsAt(*pOtherRoom, NormaliseAngle(dAngle + M_PI), pOtherWall);
        const std::vector<CNormalWall*> farWalls = WallsAt(*pOtherRoom, dAngle, nullptr);
        if (!farWalls.empty()) {
            // The room beyond has a far wall: only its wall here moves.
            MoveStart(*pOtherWall, pOtherWall->m_GetStart() + v, !pOtherWall->m_GetDirection().m_IsAxisAligned());
        } else {
            std::vector<std::pair<CNormalWall*, CMPoint>> starts;
            for (CNormalWall* pWall : along)
                starts.emplace_back(pWall, pWall->m_GetStart());
            pOtherRoom->m_MoveBy(v);
            for (const auto& [pWall, pt] : starts)
                MoveStart(*pWall, pt, true);
        }
    }
    const int nOwn = nThickness == nInternal ? 0 : nThickness;
    pSection->m_SetThickness(nOwn);
    if (pOpposite != nullptr)
        pOpposite->m_SetThickness(nOwn);
    pInterface->m_SetChanged(CString(L"Change one interior wall thickness"));
    RecalculateFloor(pInterface, m_pWall->m_GetRoom());
    return true;
}

void NormalWallThicknessMenuOneInterior::SwitchDirection(CZORInterface* pInterface, CNormalWall& wall, int nOffset)
{
    CWallSection* pSection = wall.m_GetSectionAt(nOffset);
    CWall* pAdjoining = pSection != nullptr ? pSection->m_GetAdjoiningWall() : nullptr;
    CNormalWall* pOther = pAdjoining != nullptr ? pAdjoining->m_GetNormalWall() : nullptr;
    if (pOther == nullptr)
        return;
    pInterface->m_GetData()->m_SetCurrentRoomOnly(pOther->m_GetRoom());
    const int nOtherOffset = pOther->m_GetProjectedOffset(wall.m_GetPointAt(nOffset));
    auto pMenu = std::make_unique<NormalWallThicknessMenuOneInterior>(pOther, pInterface->m_GetMapping(), nOtherOffset);
    pMenu->m_AddThicknessRows(pInterface, nOtherOffset);
    ShowMenuContent(pInterface, std::move(pMenu));
    pInterface->m_RedrawAll();
}

void NormalWallThicknessMenuOneInterior::m_DrawExtra(CZORDrawing& drawing, CZORMapping* pMapping)
{
    const CWallSection* pSection = m_GetSection();
    if (pSection == nullptr || pMapping == nullptr)
        return;
    const CMPolygon arrow = pSection->m_GetArrowPolygon(*pMapping);
    std::vector<CPoint> points;
    for (int i = 0; i < arrow.m_GetCount(); ++i)
        points.push_back(pMapping->m_WorldToScreen(arrow.m_GetPoint(i)));
    drawing.m_SetPenColour(kArrowPen);
    drawing.m_SetBrushColour(kArrowFill);
    drawing.m_PolygonPoints(points.data(), static_cast<int>(points.size()), true);
}

CRect NormalWallThicknessMenuOneInterior::m_GetSubjectRect(CZORMapping* pMapping, Menu* pMenu, int nInternal,
                                                           int nExternal)
{
    CRect rc = NormalWallMenu::m_GetSubjectRect(pMapping, pMenu, nInternal, nExternal);
    const CWallSection* pSection = m_GetSection();
    if (pMapping == nullptr || pSection == nullptr || (pMenu != nullptr && pMenu->m_IsDocked()))
        return rc;
    const CMPolygon arrow = pSection->m_GetArrowPolygon(*pMapping);
    if (arrow.m_GetCount() == 0)
        return rc;
    if (pMapping->m_WorldToScreen(arrow.m_GetPoint(0)).x < rc.CenterPoint().x)
        rc.left = 0;
    else
        rc.right = kFarRight;
    return rc;
}

} // namespace Quorin

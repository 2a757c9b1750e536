// CRoomCreator_Edit, part: the side page the creator asks for, the number
// pad for the last wall's size and the size typed on it.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCChosenNumberPad.h"

#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"

#include <cmath>

namespace {

// Chooses the side page from how far the chosen corners have got, and ties the number pad to the
// corner whose size it edits. That corner is worked out afresh on each request, and the pad keeps
// the creator's serial, so the pad holds no pointer into a list that may change. A value entered
// on the pad travels back through the creator found by that serial, which records it, may move the
// end of the last wall, and recomputes.
const wchar_t* const kCopyRoomPage = L"roomcreator_copyroom";
const wchar_t* const kQuickRoomPage = L"roomcreator_quickroom";
const wchar_t* const kPreviewPage = L"roomcreator_preview";

} // namespace

// With a main wall two real corners bring the preview page; without one it takes three, so two
// still give the quick room page. Off the main floor, with neither a main wall nor a real corner,
// copy mode gives an empty name.
CString CRoomCreator_Edit::m_GetPageName() const
{
    const int nReal = m_ChosenCorners.m_CountReal();
    if (m_pMainWall == nullptr && !m_IsOnMainFloor() && nReal == 0)
        return m_bCopyMode ? CString() : CString(kCopyRoomPage);
    return CString(nReal < (m_pMainWall != nullptr ? 2 : 3) ? kQuickRoomPage : kPreviewPage);
}

// A wall's size is kept on the corner where the wall starts, so this gives the corner before the
// last real one: B in a list of real corners A, B, C. The result is -1 while no wall can take a
// size.
int CRoomCreator_Edit::m_GetCurrentNumberPadCorner(bool bUsed) const
{
    const CRCChosenCornerList& list = m_ChosenCorners;
    const int nReal = list.m_CountReal();
    // A first corner on the main wall starts the first wall itself.
    const bool bWall = nReal >= 2 || (nReal == 1 && list.m_GetFirst().m_bOnMainWall);
    const int nLast = list.m_GetLastRealIndex();
    if (!bUsed || !bWall || nLast < 0)
        return -1;
    return list.m_GetPreviousIndex(nLast);
}

CRCChosenCorner* CRoomCreator_Edit::m_GetNumberPadCorner()
{
    const bool bUsed = m_pInterface != nullptr && (m_pInterface->m_IsRoomCreatorUsed() || m_pInterface->m_IsQuickRoom());
    const int n = m_GetCurrentNumberPadCorner(bUsed);
    return n >= 0 ? &m_ChosenCorners.m_GetAt(n) : nullptr;
}

CZORObject* CRoomCreator_Edit::m_GetChosenCorner() const
{
    return const_cast<CRoomCreator_Edit*>(this)->m_GetNumberPadCorner();
}

std::unique_ptr<CNumberPadBase> CRoomCreator_Edit::m_CreateCornerPad(CZORObject* /*pCorner*/)
{
    // The pad asks for its corner each time: the list may change under it.
    if (!m_pInterface || !m_GetNumberPadCorner())
        return nullptr;
    return std::make_unique<Quorin::RCChosenNumberPad>(m_pInterface, this);
}

void CRoomCreator_Edit::m_PlacePagesForMenu(CZORInterface* /*pInterface*/, bool /*bQuickRoom*/)
{
    m_ShowNumberPadIfAllowed();
}

void CRoomCreator_Edit::m_ShowNumberPadIfAllowed()
{
    if (!m_pInterface)
        return;
    const CString strPage = m_GetPageName();
    if (!m_GetNumberPadCorner()) {
        m_pInterface->m_ShowExtraPage(strPage);
        return;
    }
    // An open pad of this creator keeps what is typed on it.
    auto* pOpen = dynamic_cast<Quorin::RCChosenNumberPad*>(m_pInterface->m_GetMenu());
    // A pad with another serial is replaced, since what is typed on it would go to the creator it
    // was made for.
    if (pOpen == nullptr || pOpen->m_GetCreatorSerial() != m_GetCreatorSerial())
        m_pInterface->m_SetNumberPad(std::make_unique<Quorin::RCChosenNumberPad>(m_pInterface, this));
    m_pInterface->m_ShowExtraPages(strPage);
}

void CRoomCreator_Edit::m_LayoutExtraToolbar()
{
    if (!m_pInterface)
        return;
    // The pad is brought back only where a menu is already open; otherwise a mere layout change
    // would put one up.
    if (m_pInterface->m_GetMenu() != nullptr && m_GetNumberPadCorner() != nullptr)
        m_ShowNumberPadIfAllowed();
    else
        m_pInterface->m_ShowExtraPage(m_GetPageName());
}

void CRoomCreator_Edit::m_OnNumberPadSize(CZORInterface* pInterface, int nValue, CZORMapping* /*pMapping*/,
                                          int /*nThickness*/)
{
    // Both limits are accepted themselves; a value outside them is dropped before anything
    // changes.
    if (nValue < CNumberPad::kMinimumValue || nValue > CNumberPad::kMaximumValue)
        return;
    const int nReal = m_ChosenCorners.m_CountReal();
    if (nReal < 2 && !(nReal == 1 && m_ChosenCorners.m_GetFirst().m_bOnMainWall))
        return;
    m_SetTypedSize(nValue);
    if (pInterface)
        pInterface->m_SetRoomCreatorUsed(true);
}

// Stores the size on q, the start of the last wall, and for two of the methods also slides p, its
// end, along the wall until the inner length matches.
void CRoomCreator_Edit::m_SetTypedSize(int nValue)
{
    CRCChosenCornerList& list = m_ChosenCorners;
    const int nLast = list.m_GetLastRealIndex();
    if (nLast < 0 || list.m_GetSize() < 2)
        return;
    CRCChosenCorner& p = list.m_GetAt(nLast);
    CRCChosenCorner& q = list.m_GetAt(list.m_GetPreviousIndex(nLast));
    q.m_nUserSize = nValue;
    q.m_bUserTyped = true;
    if (p.m_nMethod == 0 || p.m_nMethod == 7) {
        const CMVector vWall = p.m_ptCorner - q.m_ptCorner;
        const double dInner = p.m_ptInner.m_DistanceTo(q.m_ptInner);
        const double dLength = vWall.m_GetLength();
        // A wall without length has no direction to slide along, and the division below would
        // fail.
        if (dLength > 0.0) {
            // An inner length of 2900 and a typed 3000 give a step of 100; a wall running along x
            // then moves p by (100, 0). Corner and inner point take the same step, so their offset
            // stays. A smaller typed size gives a negative step and shortens the wall.
            const double dStep = nValue - dInner;
            const CMVector vStep(static_cast<int32_t>(std::lround(vWall.x * dStep / dLength)),
                                 static_cast<int32_t>(std::lround(vWall.y * dStep / dLength)));
            p.m_ptCorner = p.m_ptCorner + vStep;
            p.m_ptInner = p.m_ptInner + vStep;
            m_UpdateAfterMove();
            m_OnCornersChanged();
        }
    }
    m_bChanged = true;
    m_Recompute(m_GetFloorCount() == 0);
}

// ---- the pad ----

namespace Quorin {

RCChosenNumberPad::RCChosenNumberPad(CZORInterface* pInterface, CRoomCreator_Edit* pCreator)
    : CNumberPad(pInterface), m_nCreatorSerial(pCreator ? pCreator->m_GetCreatorSerial() : 0)
{
}

// Looks the creator up by its serial on each call. When none is found the result is null, and the
// pad then has no target, a zero direction and an empty rectangle, and ignores Enter.
CRoomCreator_Edit* RCChosenNumberPad::m_GetLiveCreator() const
{
    CZORInterface* pInterface = m_GetInterface();
    CRoomCreatorBase* pOpen = pInterface ? pInterface->m_FindRoomCreator(m_nCreatorSerial) : nullptr;
    return dynamic_cast<CRoomCreator_Edit*>(pOpen);
}

const CRCChosenCorner* RCChosenNumberPad::m_GetTarget() const
{
    CRoomCreator_Edit* pCreator = m_GetLiveCreator();
    return pCreator ? pCreator->m_GetNumberPadCorner() : nullptr;
}

CMVector RCChosenNumberPad::m_GetTargetDirection() const
{
    const CRCChosenCorner* pCorner = m_GetTarget();
    return pCorner ? pCorner->m_lineInner.m_vDir : CMVector(0, 0);
}

int RCChosenNumberPad::m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int /*nFlag*/,
                                 int nInternalThickness)
{
    if (CRoomCreator_Edit* pCreator = m_GetLiveCreator())
        pCreator->m_OnNumberPadSize(pInterface, m_GetValue(), pMapping, nInternalThickness);
    return 0;
}

CRect RCChosenNumberPad::m_GetTargetRect(CZORMapping* /*pMapping*/)
{
    const CRCChosenCorner* pCorner = m_GetTarget();
    return pCorner ? pCorner->m_rcSizeLabel : CRect();
}

} // namespace Quorin

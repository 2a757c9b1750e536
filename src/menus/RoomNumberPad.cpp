/*
 * Takes the height typed for a room, stores it and hands a negated copy to rooms on the same floor
 * that have none.
 */
#include "menus/RoomNumberPad.h"

#include "app/ZORInterface.h"
#include "model/Floor.h"
#include "model/Room.h"

namespace {

// The title box the typed height is drawn in, in UI units.
constexpr int kTargetWidth = 45;
constexpr int kTargetHeight = 18;

} // namespace

namespace Quorin {

int RoomNumberPad::m_OnEnter(CZORInterface* pInterface, CZORMapping* /*pMapping*/, int /*nFlag*/,
                             int /*nInternalThickness*/)
{
    const int h = m_GetValue();
    // Zero, a negative value or no room answers 0 with nothing stored or recorded.
    if (m_pRoom == nullptr || h <= 0)
        return 0;
    m_SetHeightAndCopies(m_pRoom, h);
    pInterface->m_SetChanged(CString(L"Change ceiling height"));
    return 1;
}

void RoomNumberPad::m_SetHeightAndCopies(CRoom* pRoom, int32_t nHeight)
{
    pRoom->m_SetCeilingHeight(nHeight);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        for (int i = 0; i < pFloor->m_GetRoomCount(); ++i) {
            CRoom* pOther = pFloor->m_GetRoom(i);
            // The minus sign marks a copied height. Entering 260 on a floor storing 0, -240 and
            // 250 changes the 0 to -260 and leaves the others, so earlier copies keep their value.
            if (pOther != nullptr && pOther->m_GetStoredCeilingHeight() == 0)
                pOther->m_SetCeilingHeight(-nHeight);
        }
    }
}

CRect RoomNumberPad::m_GetTargetRect(CZORMapping* pMapping)
{
    return m_pRoom != nullptr ? m_pRoom->m_GetTitleRect(pMapping, kTargetWidth, kTargetHeight) : CRect();
}

} // namespace Quorin

#include "roomcreator/RoomCreatorEdit.h"

#include "foundation/Text.h"
#include "geometry/Mapping.h"

#include <array>

namespace {

// Zoomed in further than this many pixels for 100 mm, lengths are set by
// hand and never pulled.
constexpr int kMaxSnapPixelsPer100mm = 19;

// A whole number by way of its text, as the length is shown.
double RoundByText(double dValue)
{
    return Text::m_String2Double(Text::m_Double2String(0, dValue).imp);
}

// The endings of a length just off a grid value and the grid's offset
// within the metre.
struct SnapGrid {
    const wchar_t* szBelow;
    const wchar_t* szAbove;
    int nOffset;
};

constexpr std::array<SnapGrid, 4> kGrids = {{
    {L".01m", L".99m", 0},
    {L".49m", L".51m", 500},
    {L".24m", L".26m", 250},
    {L".74m", L".76m", 750},
}};

} // namespace

int CRoomCreator_Edit::m_RoundLength(int nLength, const CMPoint& ptPointer, const CLine& lineInner)
{
    // The metre text decides whatever unit the plan shows.
    const CString strEnd = Text::m_Right(Text::m_Length2String(nLength, 1, false), 4);
    const double dAlong = static_cast<double>(lineInner.m_GetDistanceAlong(ptPointer));
    for (const SnapGrid& grid : kGrids) {
        if (strEnd.imp == grid.szBelow || strEnd.imp == grid.szAbove)
            return static_cast<int>(RoundByText((dAlong - grid.nOffset) / 1000.0) * 1000.0) + grid.nOffset;
    }
    return nLength;
}

void CRoomCreator_Edit::m_SnapWallLength(int nIndex, const CZORMapping& mapping, const CMPoint& ptPointer)
{
    if (m_ChosenCorners.m_GetSize() < 3 || nIndex < 0 || nIndex >= m_ChosenCorners.m_GetSize())
        return;
    CRCChosenCorner& start = m_ChosenCorners.m_GetAt(m_ChosenCorners.m_GetPreviousIndex(nIndex));
    if (ptPointer == start.m_GetPoint() || mapping.m_WorldToScreenLength(100) > kMaxSnapPixelsPer100mm)
        return;
    const int nLength = start.m_nShownLength;
    const int nRounded = m_RoundLength(nLength, ptPointer, start.m_lineInner);
    if (nRounded == nLength)
        return;
    const CMPoint ptOldEnd = start.m_lineInner.m_GetEndPoint();
    start.m_nShownLength = nRounded;
    start.m_lineInner.m_vDir.m_SetLength(nRounded);
    const CMPoint ptNewEnd = start.m_lineInner.m_GetEndPoint();
    const CMVector vMove = ptNewEnd - ptOldEnd;
    CRCChosenCorner& moving = m_ChosenCorners.m_GetAt(nIndex);
    moving.m_ptInner = ptNewEnd;
    moving.m_ptCorner += vMove;
    const int nAfter = m_ChosenCorners.m_GetNextIndex(nIndex);
    CRCChosenCorner& after = m_ChosenCorners.m_GetAt(nAfter);
    if (nAfter != nIndex && after.m_bPot) {
        after.m_ptCorner += vMove;
        after.m_ptInner += vMove;
    }
    m_ChosenCorners.m_UpdateVectorsToNext();
}

// What every window kind draws with: the pens and fills, the gap in the
// wall, the labels and the window lines of their display lists.

#include "drawing/MetaDraw.h"
#include "foundation/Text.h"
#include "items/RoomItemWindow.h"

#include <cstdint>

namespace {

constexpr int kPenSolid = 0;
constexpr int kPenDashed = 1;

} // namespace

// Each window picture starts here, before it adds anything to the list. On false the transform has
// not been filled in and the caller must stop.
bool CRoomItemWindow::m_BeginDrawing(CMetaDraw* pList, CDrawTransform& t)
{
    if (pList == nullptr)
        return false;
    m_BeginMetaDraw(pList);
    m_GetDrawTransform(t);
    return true;
}

// The list takes the same three values in the reverse order: width, colour, style.
void CRoomItemWindow::m_UsePen(CMetaDraw& list, int nStyle, int nColour, int nWidth)
{
    list.m_SetPen(nWidth, nColour, nStyle);
}

// The fill stays in force for the shapes that follow, so a hollow shape after a filled one needs
// m_NoFill first.
void CRoomItemWindow::m_UseFill(CMetaDraw& list, int nColour)
{
    list.m_SetFill(1, nColour, 1);
}

void CRoomItemWindow::m_NoFill(CMetaDraw& list)
{
    list.m_SetFill(0, 0, 0);
}

// Leaves the gap's colour in both pen and fill; a caller must set its own before adding another
// shape.
void CRoomItemWindow::m_AddWallGap(CMetaDraw& list, const CDrawTransform& t, const CMRect& rc)
{
    // Resolved to the room's fill colour when the list is drawn.
    constexpr int kRoomFillGap = 0x070000;
    m_UsePen(list, kPenSolid, kRoomFillGap);
    m_UseFill(list, kRoomFillGap);
    list.m_AddRect(t, rc);
}

void CRoomItemWindow::m_AddLabel(CMetaDraw& list, const CDrawTransform& t, const CMPoint& pt, const CString& text,
                                 int nSize)
{
    list.m_AddText(t, pt, text, nSize, 0, 0, 0, CMetaItemText::kAlignFollowOwner, 0);
}

void CRoomItemWindow::m_AddGlazingLabel(CMetaDraw& list, const CDrawTransform& t, const CMPoint& pt,
                                        int nSize) const
{
    if (m_nGlazing != WINDOWGLAZING_NONE)
        m_AddLabel(list, t, pt, m_GetGlazingAbbreviation(m_nGlazing), nSize);
}

void CRoomItemWindow::m_AddWallLengthLabel(CMetaDraw& list, const CDrawTransform& t, const CMPoint& pt,
                                           int nSize) const
{
    // Zero or a negative length adds no label.
    const int32_t nAdded = m_GetAddedWallLength();
    if (nAdded > 0)
        m_AddLabel(list, t, pt, CString(L"+") + Text::m_Length2String(nAdded, 1, false) + L" for window", nSize);
}

// A property of 0 means no line, even with bAlwaysSolid; 1 gives a solid line and other values a
// dashed one. The line sets its own black pen, which stays in force afterwards.
void CRoomItemWindow::m_AddWindowLine(CMetaDraw& list, const CDrawTransform& t, const CMPoint& ptFrom,
                                      const CMPoint& ptTo, bool bAlwaysSolid) const
{
    if (m_nProperties == 0)
        return;
    m_UsePen(list, bAlwaysSolid || m_nProperties == 1 ? kPenSolid : kPenDashed, 0);
    list.m_AddLine(t, ptFrom, ptTo);
}

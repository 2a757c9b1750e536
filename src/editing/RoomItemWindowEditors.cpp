#include "editing/RoomItemWindowEditors.h"

#include "geometry/DrawTransform.h"
#include "items/RoomItemWindow.h"

namespace Quorin {

namespace {

// The item's transform, with its anchor where the item stands now.
CDrawTransform PlacedTransform(CRoomItem& item, CMVector& vAnchor)
{
    const CMPoint ptAnchor = item.m_CalcAnchor();
    vAnchor = CMVector(ptAnchor.x, ptAnchor.y);
    CDrawTransform t;
    item.m_GetDrawTransform(t);
    return t;
}

} // namespace

RoomItemWindowEditor::~RoomItemWindowEditor() = default;

void RoomItemWindowBowEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    RoomItemEditor::m_DrawSymbol(item, pContext, pList);
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowBow* pBow = pWindow != nullptr ? pWindow->m_GetBow() : nullptr;
    if (pBow == nullptr)
        return;
    CMVector vAnchor;
    const CDrawTransform t = PlacedTransform(item, vAnchor);
    const LayoutWindowBow layout = pBow->m_MakeLayout();
    pBow->m_SetOpening(t.m_TransformRect(layout.m_rcOpening) + vAnchor);
    BowArc arc{t.m_TransformPoint(layout.m_Arc.m_ptStart), t.m_TransformPoint(layout.m_Arc.m_ptEnd),
               t.m_TransformPoint(layout.m_Arc.m_ptCentre), layout.m_Arc.m_nFlag};
    arc.m_Offset(vAnchor);
    pBow->m_SetArc(arc);
    pBow->m_SetBulge(layout.m_nBulge);
}

void RoomItemWindowAngledBayEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    RoomItemEditor::m_DrawSymbol(item, pContext, pList);
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowAngledBay* pBay = pWindow != nullptr ? pWindow->m_GetAngledBay() : nullptr;
    if (pBay == nullptr)
        return;
    CMVector vAnchor;
    const CDrawTransform t = PlacedTransform(item, vAnchor);
    const LayoutWindowAngledBay layout = pBay->m_MakeLayout();
    pBay->m_SetOpening(t.m_TransformRect(layout.m_rcOpening) + vAnchor);
    CMPolygon outline = t.m_TransformPoints(layout.m_Outline);
    outline.m_Offset(vAnchor);
    outline.m_RecalcBounds();
    pBay->m_SetOutline(outline);
}

void RoomItemWindowSquareBayEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    RoomItemEditor::m_DrawSymbol(item, pContext, pList);
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowSquareBay* pBay = pWindow != nullptr ? pWindow->m_GetSquareBay() : nullptr;
    if (pBay == nullptr)
        return;
    CMVector vAnchor;
    const CDrawTransform t = PlacedTransform(item, vAnchor);
    pBay->m_SetOpening(t.m_TransformRect(pBay->m_MakeLayout().m_rcOpening) + vAnchor);
}

} // namespace Quorin

#pragma once

// Curved stairs: a flight that follows the curve of its wall. The inner edge
// of the stair is the wall's curve, the outer edge runs beside it at the
// stair width (the item depth), and the treads are lines across the band at
// equal steps along the inner edge. When the treads would cross on a tight
// curve the stair narrows itself.

#include "items/RoomItemStairs.h"

#include "geometry/Curves.h"

#include <vector>

class CRoomItemStairsCurved : public CRoomItemStairs {
public:
    static constexpr int32_t kNarrowest = 215;
    static constexpr int32_t kWidest = 1290;

    CRoomItemStairsCurved(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                          Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemStairsCurved() override;

    CRoomItemStairsCurved* m_GetStairsCurved() override { return this; }
    const CRoomItemStairsCurved* m_GetStairsCurved() const override { return this; }
    int32_t m_GetItemKind() const override { return 38; }
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    // Fits the curve to the wall again; always true.
    bool m_CheckAfterLoad() override;

    // Rebuilds the curve from the item's wall and its neighbours, relative
    // to the wall's start; true.
    bool m_Refit(CZORMapping* pContext);
    // The outer edge at the stair width from the inner one, on a chain wall.
    void m_FitOuterCurve();
    // Draws again and narrows the stair when its treads crossed.
    void m_Rebuild(CZORMapping* pContext);
    // The stair width from a dragged point, kept between the narrowest and
    // the widest.
    void m_DragWidth(CZORMapping* pContext, const CMPoint& pt);
    // The break of the floor the plan shows, at the tread line nearest to
    // the dragged point.
    void m_DragBreak(const CMPoint& pt);

    int32_t m_GetBreakOwn() const { return m_nBreakOwn; }
    void m_SetBreakOwn(int32_t n) { m_nBreakOwn = n; }
    int32_t m_GetBreakOther() const { return m_nBreakOther; }
    void m_SetBreakOther(int32_t n) { m_nBreakOther = n; }
    double m_GetShrinkFactor() const { return m_dShrink; }
    CWallCurve& m_GetCurve() { return m_curve; }
    const std::vector<CLine>& m_GetTreadLines() const { return m_TreadLines; }

private:
    void m_DrawBreak(CMetaDraw& list, const CDrawTransform& t, bool bOtherFloor, int b, int k, int nSteps);

    int32_t m_nBreakOwn = -1;
    int32_t m_nBreakOther = -1;
    double m_dShrink = 1.0;
    CWallCurve m_curve;
    std::vector<CLine> m_TreadLines;
};

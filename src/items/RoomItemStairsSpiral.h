#pragma once

// Spiral stairs: three quarters of a circle of nine treads about a central
// post, with a walking line and an arrow. The item width is the radius; the
// stairs start in one of four directions, chosen separately on their own
// floor and on the other floor.

#include "items/RoomItemStairs.h"

// The start angle of a quarter-turn index: 1 a quarter, 2 a half, 3 three
// quarters; any other index none.
double StairsSpiralAngle(int nIndex);

class CRoomItemStairsSpiral : public CRoomItemStairs {
public:
    static constexpr int32_t kSmallestRadius = 500;

    CRoomItemStairsSpiral(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                          Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemStairsSpiral() override;

    CRoomItemStairsSpiral* m_GetStairsSpiral() override { return this; }
    const CRoomItemStairsSpiral* m_GetStairsSpiral() const override { return this; }
    int32_t m_GetItemKind() const override { return 37; }
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;

    double m_GetOwnFloorAngle() const { return m_dOwnFloorAngle; }
    void m_SetOwnFloorAngle(double d) { m_dOwnFloorAngle = d; }
    double m_GetOtherFloorAngle() const { return m_dOtherFloorAngle; }
    void m_SetOtherFloorAngle(double d) { m_dOtherFloorAngle = d; }

private:
    double m_dOwnFloorAngle = 0.0;
    double m_dOtherFloorAngle = 0.0;
};

#pragma once

// The tracker that drags one measure point of a named area: the point
// snaps to the room's walls that run across its measure, or is left free at
// the pointer. On release the measures are taken again and the change is
// recorded as "Move measure".

#include "app/Tracker.h"

#include "geometry/MPoint.h"

#include <cstdint>

class CMeasureLine;
class CMeasurePoint;
class CNamedArea;
class CRoom;
class CWall;

class CMeasureTracker : public CTracker {
public:
    CMeasureTracker(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint);

    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_OnAfterDraw() override {}
    int m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* pOverlay, Quorin::EditorMainView* pMain,
                 const CMPoint& pt, int nFlag) override;
    int m_OnEnd(CZORInterface* pInterface, const CMPoint& pt) override;

private:
    // The first wall of the list that runs across the measure within 8
    // pixels of the point takes it; whether one did.
    template<typename Walls>
    bool m_AttachToWallIn(const Walls& walls, double dCross, const CMPoint& pt, const CZORMapping& mapping);
    // Whether the point is held otherwise than at the press.
    bool m_HasChangedPoint() const;

    CMPoint m_ptStartPoint;
    CNamedArea* m_pArea;
    CMeasureLine* m_pLine;
    CMeasurePoint* m_pPoint;
    CWall* m_pStartWall;
    // How the point was held at the press.
    int32_t m_nStartKind;
    bool m_bStartFixed;
    // The angle across the measure at the press.
    double m_dCross = 0.0;
};

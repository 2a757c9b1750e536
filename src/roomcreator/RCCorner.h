#pragma once

// A corner the room creator works with: either a point offered on an
// existing wall (an available corner) or a corner of the room being drawn
// (a chosen corner).

#include "geometry/MPoint.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

class CRoomCreator_Edit;
class CWall;
class CZORMapping;

class CRCCorner : public CZORObject {
public:
    CRCCorner() = default;
    CRCCorner(CRoomCreator_Edit* pCreator, CWall* pWall) : m_pCreator(pCreator), m_pWall(pWall) {}
    CRCCorner(const CRCCorner&) = default;
    CRCCorner& operator=(const CRCCorner&) = default;
    ~CRCCorner() override = default;

    virtual CMPoint m_GetPoint() const = 0;
    virtual bool m_IsCorner() const = 0;
    // The corner's hit rectangle on the screen; callers pass -1 for the part.
    virtual CRect m_GetScreenRect(const CZORMapping& mapping, int nPart) const = 0;

    // The plan point mapped to the screen lies in the hit rectangle, its
    // right and bottom edges included.
    bool m_IsHitAt(const CZORMapping& mapping, const CMPoint& pt) const;

    CRoomCreator_Edit* m_GetCreator() const { return m_pCreator; }
    void m_SetCreator(CRoomCreator_Edit* pCreator) { m_pCreator = pCreator; }
    CWall* m_GetWall() const { return m_pWall; }
    void m_SetWall(CWall* pWall) { m_pWall = pWall; }

protected:
    CRoomCreator_Edit* m_pCreator = nullptr;
    CWall* m_pWall = nullptr;
};

#pragma once

// Writing a wall's parallel move into its room: which walls move, which are
// put in so that the room stays closed, and where the moved wall's items
// go. The walls touched are remembered so that their directions and curves
// are brought up to date at the end.

#include "geometry/MLine.h"

#include <vector>

class CNormalWall;
class CRoom;
class CZORInterface;
class Factory;

class WallMoveChanges {
public:
    // W moves to the line (new start, direction); false when the move is
    // refused and the room left as it was.
    bool m_ApplyMove(CNormalWall* pWall, CZORInterface* pInterface, const CLine& line, Factory* pFactory);

    CNormalWall* m_InsertWallAfter(CRoom* pRoom, CNormalWall* pWall, Factory* pFactory);
    void m_SetStart(CNormalWall* pWall, const CMPoint& pt);
    void m_SetStartIfMoved(CNormalWall* pWall, const CMPoint& pt);
    void m_Touch(CNormalWall* pWall);
    void m_Finish(int nInternal, int nExternal);

private:
    bool m_MoveSimple(CNormalWall* pWall, const CMPoint& s, const CMPoint& e);
    void m_MoveBeforeStraight(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory);
    void m_MoveAfterStraight(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory);
    void m_MoveBetweenStraight(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory);
    void m_MovePart(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory);

    std::vector<CNormalWall*> m_Touched;
    std::vector<CNormalWall*> m_Curved;
};

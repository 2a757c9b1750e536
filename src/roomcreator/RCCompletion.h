#pragma once

// Closing the drawn corners into a room: after every change of the corners
// the completion decides whether and how the outline can be closed against
// the main wall, adds one or two corners after the last one, checks the
// closed outline against the plan and builds the outlines of the walls still
// to be added. Every decision is recorded in the result's message.

#include "foundation/CString.h"
#include "geometry/MPolygon.h"

#include <vector>

class CFloor;
class CRoomCreator_Edit;
class CZORMapping;

struct CRCCompletionResult {
    bool m_bSuccess = false;
    CString m_strMessage;
};

class CRCCompletion {
public:
    // The only entry: replaces both lists, also when it fails.
    CRCCompletionResult m_Complete(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor,
                                   int nTolerance);

    std::vector<CMPoint> m_GetAddedCorners() const { return m_aAddedCorners; }
    std::vector<CMPolygon> m_GetWallOutlines() const { return m_aWallOutlines; }
    int m_GetWallOutlineCount() const { return static_cast<int>(m_aWallOutlines.size()); }
    void m_Clear();
    // Completes, then lists the added corners as "x,y" texts joined by blanks.
    CString m_GetAddedCornersText(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor,
                                  int nTolerance);

    // The end of a wall at the point keeps the main wall's thickness: every
    // wall of the floor through the point that is parallel to the main wall
    // and starts on its line has there the thickness the main wall has at
    // the span start.
    static bool m_IsEndThicknessConsistent(const CRoomCreator_Edit& creator, CFloor* pFloor, const CMPoint& pt,
                                           int nTolerance);
    // The last corner may end the wall that leads to it (see the creator's
    // m_IsLastCornerValid).
    static bool m_IsLastCornerValid(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor,
                                    int nTolerance);

    // Joins the running message and a new part with ". ".
    static CString m_JoinMessages(const CString& strFirst, const CString& strSecond);

private:
    CRCCompletionResult m_Decide(const CRoomCreator_Edit& creator, CFloor* pFloor, int nTolerance);
    CString m_Validate(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor, int nTolerance);
    CString m_CheckCrossings(const std::vector<CMPoint>& outline, CFloor* pFloor) const;
    void m_BuildWallOutlines(const CRoomCreator_Edit& creator, int nTolerance);

    std::vector<CMPolygon> m_aWallOutlines;
    std::vector<CMPoint> m_aAddedCorners;
};

#pragma once

// A point on an existing wall where a new room may start or end, offered to
// the user as a tappable marker. The span corners at the ends of the used
// part of the main wall are available corners too.

#include "roomcreator/RCCorner.h"

#include "foundation/CString.h"

#include <cstdint>

class CJsonNode;

class CRCAvailableCorner : public CRCCorner {
public:
    CRCAvailableCorner() = default;
    // With a wall the display point is worked out at once (see
    // m_CalcDisplayPoint); without one it stays (0, 0).
    CRCAvailableCorner(CRoomCreator_Edit* pCreator, CWall* pWall, int32_t nSection, bool bStartOfMain, bool bEndOfMain,
                       bool bInner, bool bOtherFloor, int32_t nThickness);

    CMPoint m_GetPoint() const override { return m_ptDisplay; }
    bool m_IsCorner() const override { return true; }
    CRect m_GetScreenRect(const CZORMapping& /*mapping*/, int /*nPart*/) const override { return m_rcScreen; }

    // Where the corner of section nSection of the wall is shown: on the
    // inner face with bInner, else on the middle of the wall's thickness.
    static CMPoint m_CalcDisplayPoint(CWall* pWall, int32_t nSection, bool bInner, bool bStartOfMain,
                                      bool bEndOfMain, int32_t nThickness);

    // A click on the marker: a chosen corner is taken back when it is the
    // last corner drawn (and stays chosen otherwise); an unchosen one is
    // chosen and the click goes on to the creator's release handling.
    void m_OnClick(const CMPoint& ptPlan, const CPoint& ptScreen, int nClickKind);

    const CMPoint& m_GetDisplayPoint() const { return m_ptDisplay; }
    void m_SetDisplayPoint(const CMPoint& pt) { m_ptDisplay = pt; }
    const CRect& m_GetScreenRectValue() const { return m_rcScreen; }
    void m_SetScreenRect(const CRect& rc) { m_rcScreen = rc; }
    int32_t m_GetSection() const { return m_nSection; }
    bool m_IsChosen() const { return m_bChosen; }
    void m_SetChosen(bool b) { m_bChosen = b; }
    bool m_IsStartingCorner() const { return m_bStartingCorner; }
    bool m_IsOtherFloor() const { return m_bOtherFloor; }

    // "section:'0', chosen:'0', startingcorner:'0', otherfloor:'0', display:'x,y'".
    CString m_ToText() const;
    // From the key/value children of a node. Every key must be known and
    // every value a number in range; on failure the corner is unchanged.
    bool m_ReadFromJson(const CJsonNode& node);
    // The keyed text as written by m_ToText; false when it does not read.
    bool m_ReadFromText(const CString& text);

private:
    int32_t m_nSection = 0;
    bool m_bChosen = false;
    bool m_bStartingCorner = false;
    bool m_bOtherFloor = false;
    CRect m_rcScreen;
    CMPoint m_ptDisplay;
};

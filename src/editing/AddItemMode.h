#pragma once

// Adding a room item chosen in a palette (or by its shortcut keys): while
// the interface holds an item to add, a ghost of it follows the pointer over
// the plan on the wall under it, and a press (or the release of a drag out
// of the palette) makes the real item, which the item's editor places and
// which becomes one undo step when it is dropped. The pointer router owns
// the one mode of its interface.

#include "geometry/MPoint.h"
#include "geometry/UITypes.h"

#include <memory>

class CNormalWall;
class CPNGStore;
class CRoomItem;
class CString;
class CWall;
class CZORInterface;
class CZORMapping;
struct ItemToAdd;

class AddItemMode {
public:
    // The interface has taken the item to add: the plan's menu closes, a
    // running tracker ends, the drop state is forgotten, nothing stays
    // selected; an item placed at once shows its ghost at the pointer when
    // the pointer is over the plan.
    void m_Start(CZORInterface* pInterface);
    // Adding stops: the item to add goes, the tracker ends, the toolbars
    // follow.
    void m_Cancel(CZORInterface* pInterface);

    // ---- what the pointer router calls ----
    // A press on the plan: the item is made and handed to its editor, which
    // places it and starts dragging it. Whether the editor took it.
    bool m_OnPress(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt, bool bDocked);
    // A pressed move while a drag out of a palette runs: the ghost follows.
    void m_OnDrag(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt);
    // The release of a drag out of a palette: placed at once where it was
    // let go, or adding stops (posted) when no wall takes it.
    void m_OnRelease(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt, bool bDocked);
    // The new item's drag ends: its place is settled and "Move item" is
    // recorded.
    void m_OnDrop(CZORInterface* pInterface, CRoomItem* pItem, const CMPoint& ptStart, const CMPoint& pt);
    // The ghost tracker becomes the interface's tracker and takes its
    // first hover step at the point.
    bool m_PlaceGhost(CZORInterface* pInterface, const CMPoint& pt);
    // The hover step with an item to add: the ghost follows when the pointer
    // is over the plan, else it goes.
    void m_OnHover(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt);
    // No page lies under the point, and the menus float or the pointer has
    // left its press point by 50 pixels.
    bool m_IsOverPlan(CZORInterface* pInterface, const CPoint& ptView) const;
    // The item made on the wall at the point, as the ghost shows it; owned
    // by the caller, in no room's list.
    std::unique_ptr<CRoomItem> m_DropGhostOnWall(CZORInterface* pInterface, CWall* pWall, const ItemToAdd& item,
                                                 const CMPoint& pt);

    // ---- the corner operations of the action items ----
    // The current room's wall nearest the point within 1000, or its next
    // wall when the point lies past the wall's middle; null when none.
    static CNormalWall* m_FindCornerWall(CZORMapping* pMapping, CZORInterface* pInterface, const CMPoint& pt);
    // The corner at the start of that wall cut with a straight or a curved
    // wall; the new wall, or null.
    static CNormalWall* m_AddDiagonalAt(CZORMapping* pMapping, CZORInterface* pInterface, const CMPoint& pt);
    static CNormalWall* m_AddCurveAt(CZORMapping* pMapping, CZORInterface* pInterface, const CMPoint& pt,
                                     bool bExtensionView);

    // ---- state the editors read and write ----
    bool m_IsDroppedOnWall() const { return m_bDroppedOnWall; }
    void m_SetDroppedOnWall(bool b) { m_bDroppedOnWall = b; }
    // The wall the drop-wall search chose last (its id; -1 none).
    int& m_GetDropWall() { return m_nDropWall; }
    bool m_IsDragging() const { return m_bDragging; }
    void m_SetDragging(bool b) { m_bDragging = b; }
    void m_ClearDragging() { m_bDragging = false; }
    void m_ClearDropPlacement() { m_nDropWallPos = 0; }

    // The picture of a palette entry: ".png" added to a name without a ".";
    // -1 for an empty name or a missing picture.
    static int ImageIndexOf(CPNGStore* pStore, const CString& strImage);

private:
    int m_nDropWallPos = 0;
    int m_nDropWidth = 0;
    int m_nDropDepth = 0;
    bool m_bDroppedOnWall = false;
    int m_nDropWall = -1;
    bool m_bDragging = false;
};

// The add-item mode of the interface's pointer router; none before the
// router is made.
AddItemMode* AddItemModeOf(CZORInterface* pInterface);

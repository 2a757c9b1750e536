#pragma once

// The click items of a room's measures while the room is measured: the two
// size labels, each over the box the measure drawing draws for it, so that
// a press lands on the label the user sees.

#include "foundation/Units.h"
#include "drawing/ClickList.h"

class CMeasureLine;
class CMeasurePoint;
class CNamedArea;
class CRoomItemSize;
class CZORDrawTextMeasurer;

// A size label of a named area's measures: the size item as its object,
// kind -1, a fixed screen size centred on the middle of its measure line.
// Hit anywhere in its box. A release is to open the size item's
// description editing, which this system does not offer yet: it does
// nothing.
class RoomItemSizeClickItem : public ClickItemHybrid {
public:
    RoomItemSizeClickItem(CRoomItemSize* pSizeItem, const CMPoint& ptCentre, int nWidth, int nHeight);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    // The label's description editing opens; a label without a name stops
    // marking the larger dimension "max".
    void m_OnMouseUp(Quorin::IPlanInterface* pInterface, const CPoint& ptView) override;

    CRoomItemSize* m_GetSizeItem() const { return m_pSizeItem; }

private:
    CRoomItemSize* m_pSizeItem;
};

// An end point of a measure line: a square of 14 pixels half side around
// the point, hit where the point's own test within 14 pixels agrees. A
// press starts the measure tracker for the point.
class MeasurePointClickItem : public ClickItemPixels {
public:
    MeasurePointClickItem(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint, const CRect& rc);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;

private:
    CNamedArea* m_pArea;
    CMeasureLine* m_pLine;
    CMeasurePoint* m_pPoint;
};

// Places the area's first measure set and lays its lines out for the
// screen (the selected object's end inset further), then appends the end
// points' click items (the height line's start and end, then the width
// line's), then a click item for its width label and one for its height
// label, each sized by the label's layout with the length in the unit
// flag's unit (1 metres) and the caption the drawing shows: six items in
// all. The selected object is the plan's selected room item (null for
// none). Nothing for an area without measures.
void AddMeasureClickItems(CNamedArea& area, CClickList& list, CZORMapping* pMapping,
                               CZORDrawTextMeasurer* pMeasurer, const CZORObject* pSelected, Quorin::Units units);

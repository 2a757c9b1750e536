#pragma once

// The operations the room item editors and the item menus share on one
// item: its size from its symbol or a dragged span, keeping a wall item
// inside its wall, the handle drags (width ends, depth, rotation), the
// offsets of the dimension lines drawn while it is dragged, and the menu
// actions every item menu offers (sub-type, hinge side, attachment, mixer
// type, nudge along the wall).
//
// What they ask of the item's editor comes through EditorRules, whose
// answers are the plain editor's; a kind's editor answers its own.

#include "foundation/Action.h"
#include "foundation/CString.h"
#include "geometry/MPoint.h"
#include "geometry/UITypes.h"

#include "drawing/Forward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class CClickList;
class CLineSpan;
class CRoom;
class CRoomItem;
class CWall;
class CZORData;
class CZORDrawTextMeasurer;
class CZORDrawing;
class CZORInterface;
class CZORMapping;
struct ItemToAdd;

namespace Quorin {

class IPlanInterface;

// The editor's answers the shared operations use, with the plain editor's
// values. Every item's editor (RoomItemEditor) is one, so the operations ask
// the item's own editor (RulesOf).
class EditorRules {
public:
    virtual ~EditorRules() = default;

    virtual int32_t m_GetMinimumWidth(const CRoomItem& /*item*/) const { return 100; }
    virtual int32_t m_GetMinimumHandleWidth(const CRoomItem& /*item*/) const { return 100; }
    virtual int32_t m_GetMinimumOtherSize(const CRoomItem& /*item*/) const { return 10; }
    // 0: the item has no fixed length.
    virtual int32_t m_GetDefaultLength(const CRoomItem& /*item*/) const { return 0; }
    virtual bool m_DepthFollowsDrag() const { return false; }
    virtual bool m_IsFreeStanding(const CRoomItem& /*item*/) const { return false; }
    // The usable span of the wall ends at its inner corners.
    virtual bool m_UsesInnerWallSpan() const { return false; }
    // The item may stand on a wall of a cupboard room.
    virtual bool m_FitsInCupboard(const CRoomItem& /*item*/) const { return true; }
    // The distance the item keeps from a wall end when it fills a stretch.
    virtual int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const { return 0; }
    // The default depth of the item's symbol when positive, else 500.
    virtual int32_t m_GetPlacedDepth(const CRoomItem& item) const;
    // The narrower end moves, the far end stays (new centre = old centre +
    // old width / 2 - new width / 2); the width is raised to the minimum
    // and keeps its sign.
    virtual void m_ShrinkWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const;
    // The near end stays.
    virtual void m_GrowWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const;
};

namespace EditorOperations {

// The rules of the plain editor.
const EditorRules& PlainRules();
// The item's own editor, or the plain rules when it has none of this build.
const EditorRules& RulesOf(const CRoomItem& item);

// ---- sizing and placing ----
// The list's entry named by the item's symbol name up to its first "|";
// null for an empty or unlisted name.
CZORSymbol* FindSymbol(const CRoomItem& item, const CZORSymbolList* pSymbols);
// The symbol's default (width, depth); (0, 0) without one.
std::pair<int, int> GetSymbolSize(const CRoomItem& item, const CZORSymbolList* pSymbols);
// The symbol's width, else the editor's length, else its minimum width
// (where 100, the plain minimum, means 1000).
int GetPlacingLength(const CRoomItem& item, const EditorRules& rules, const CZORSymbolList* pSymbols);
// The symbol's depth when positive, else 500.
int GetPlacedDepth(const CRoomItem& item, const CZORSymbolList* pSymbols);
// The item's fixed minimum when it has one, else the handle minimum
// (second flag), the width minimum (first flag) or the other minimum.
int GetMinimumSizeOf(const CRoomItem& item, const EditorRules& rules, bool bFirst, bool bSecond);
int GetEffectiveWidth(const CRoomItem& item, const EditorRules& rules, bool bFirst, bool bSecond);
// The distance between the points' projections on the wall; an attached
// item standing square to its wall counts only what lies on the wall.
int GetSpanLength(const CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo);
// Over the span (length below 1), or the length ending at the second point;
// a kind whose depth follows the drag takes the drag's depth.
void PlaceOnSpan(CRoomItem& item, const EditorRules& rules, const CLineSpan& span, const CMPoint& ptFrom,
                 const CMPoint& ptTo, int nLength);
// Width and depth from the symbol, centred on the point's foot on the wall.
void SizeFromSymbol(CRoomItem& item, const CMPoint& pt, const CZORSymbolList* pSymbols);
// The display list built again; a symbol whose items keep a width or depth
// of their own is marked as settled.
void FitSymbol(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, const CZORSymbolList* pSymbols);
// The palette entry's symbol, flag and caption given to the new item.
void SetCaption(CRoomItem& item, const ItemToAdd& itemToAdd);
void CentreOnWall(CRoomItem& item);
// The middle of the two points' feet on the wall, each foot kept on the
// wall.
int SpanCentreOnWall(const CWall& wall, const CMPoint& ptFrom, const CMPoint& ptTo);
// The free stretch (low, high) of the wall item's wall in the room around
// the position: between the room's other items on that wall and the wall's
// ends, the editor's end gap kept at an end; (0, 0) for an item off walls.
std::pair<int, int> GetFreeWallStretch(const CRoom& room, const CRoomItem& item, const EditorRules& rules,
                                       int nPosition);
bool IsFarOffWall(const CRoomItem& item);

// ---- keeping a wall item inside its wall ----
enum class FitVariant {
    // After placing or dragging: the item is moved in; it shrinks only when
    // the wall is shorter than its margins.
    Placing,
    // After a handle drag: what sticks out is cut off.
    Resizing,
};
// Only for a wall item attached square to a chain wall. Never stores a
// width below the variant's minimum nor changes the width's sign: a wall
// too short for the item at its minimum refuses the fit. Whether the
// position or width changed.
bool FitToWall(CRoomItem& item, const EditorRules& rules, FitVariant variant, bool bRaiseToMinimum = true);
// After a move or a nudge: the display list built again and the item moved
// inside its wall by the item itself (CRoomItem::m_MoveAlongWall), at least
// its smallest size; a wall too short for that minimum leaves it as it is.
bool Refit(CRoomItem& item, const EditorRules& rules);

// ---- handles (2 depth, 6 rotation, any other a width end) ----
// Travel along the wall of a width end: the start end (id 0) of an
// unmirrored item, or the other end of a mirrored one, shrinks it.
bool DragWidthHandle(CRoomItem& item, const EditorRules& rules, const CMPoint& pt, int nHandleId);
// The rotation follows the point about the anchor and snaps to a quarter
// turn, or to none, within 0.0873 rad.
void RotateToPoint(CRoomItem& item, const CMPoint& pt);
// The depth: the point's distance from the wall line (less a detached
// item's distance out).
void SetDepthFromPoint(CRoomItem& item, const CMPoint& pt);

// A press on one of the item's handles: the item tracker starts at the
// point with the handle held.
void StartHandleDrag(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, int nHandleId);
// A click item for each of the item's handles, 48 pixels square around it.
void AddHandleClickItems(CRoomItem& item, CClickList& clickList, const CZORMapping& mapping);
// The screen point of the item's handle at the index.
CPoint HandleScreenPoint(const CRoomItem& item, const CZORMapping& mapping, int nIndex);
// The handle with the id in green, one pixel larger than the others.
void DrawHeldHandle(const CRoomItem& item, CZORDrawing& drawing, int nHandleId);
// The handle held by the drag, when the item is the dragged one.
void DrawSelectedHandle(const CRoomItem& item, CZORInterface* pInterface, CZORDrawing& drawing);

// ---- the wall an item is dropped on ----
// The wall for the point: the current room's wall within 10 pixels (with
// half the item's depth to spare), else, when the point lies outside the
// current room, a wall of the room under it or the floor's nearest wall
// within 1000; the remembered wall (by id; -1 none) wins while the point
// stays close to it, unless the found wall is a short one the point is on.
// A wall that does not take the item (an extra wall the kind refuses, a
// cupboard's wall) gives none. The found wall's id (-1) is remembered.
CWall* FindWallForPoint(CZORData& data, CZORMapping& mapping, const CRoomItem& item, const EditorRules& rules,
                        int& nWallId, const CMPoint& pt, bool bWithExtra);
// The point lies over the wall, no further from it than the limit.
bool IsNearRoomWall(const CWall& wall, const CMPoint& pt, int nLimit);
// A dropped wall item makes or lays out again the walls of its own (a bay's
// three walls); when that changed anything its room is recalculated, and the
// plan's floors after it. The wall forgets the stretch a tracker held.
// Whether anything changed.
bool AttachToWall(CZORInterface* pInterface, CRoomItem& item);

// ---- the display list made ready for drawing ----
// The list laid out with the item's drawing transform (the identity for a
// list of no item), marked dragged while the tracker drags its item and
// selected while its item is the selected one. The item is the list's owner
// unless one is given. With bForce the texts drawn in the ghost pen are
// measured too (they are drawn only when forced: the other floor's stairs,
// a dragged item's walls).
void LayoutDrawing(CMetaDraw& list, IPlanInterface* pInterface, CZORMapping* pMapping,
                   CZORDrawTextMeasurer* pMeasurer, const CRoomItem* pItem = nullptr, bool bForce = false);
// The item's main list, or with bAlternate its alternate list when the item
// draws an outline of its own while dragged (nothing when it has none yet).
void LayoutItemDrawing(CRoomItem& item, IPlanInterface* pInterface, CZORMapping* pMapping,
                       CZORDrawTextMeasurer* pMeasurer, bool bAlternate, bool bForce = false);

// ---- dimension lines while dragged ----
// How far a dimension line of the kind is moved off its measured line, in
// plan units, the sign giving the side: 0 half the wall's thickness, 1 nine
// UI units and the internal thickness, 2 nine UI units to the other side, 3
// as 2 plus the item's depth (at least nine UI units), 4 none.
int DimensionShift(int nKind, const CRoomItem& item, const CZORMapping& mapping, int nInternal, int nExternal);

// A dimension line of the kind measuring from one plan point to another,
// in dark green with a tick at each end (moved a and b pixels in), and its
// length as a label at its middle, beside the line when the line is short
// on the screen.
void DrawDimension(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                   const CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo, int nKind, int a, int b,
                   bool bMetric, int nInternal, int nExternal);
// An item's depth: a dimension of kind 4 (ticks 2 pixels in) with the
// plan's wall thicknesses; nothing for an item outside a plan.
void DrawDepthDimension(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                        const CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo, bool bMetric);
// While a wall item slides along its wall: from the wall's start to the
// opening, over the opening, and from the opening to the wall's end; then
// the depth beside the item when its editor shows one.
void DrawDragSizes(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                   CRoomItem& item, bool bMetric, int nInternal, int nExternal);
// The dragged item: drawn by its editor as dragged (the flag is the
// extension view's), its dimension lines and its editor's extras.
void DrawTracked(CRoomItem& item, CZORInterface* pInterface, CZORDrawing& drawing, bool bExtensionView);

// ---- menu actions; each records its undo step after the change ----
// False, recording nothing, when nothing changed.
bool ChangeSubType(CZORInterface* pInterface, CRoomItem& item, int nSubType);
bool SwapHinge(CZORInterface* pInterface, CRoomItem& item);
bool ToggleAttachToWall(CZORInterface* pInterface, CRoomItem& item);
bool SetMixerType(CZORInterface* pInterface, CRoomItem& item, int nMixerType);
// One internal wall thickness along the wall (back with the flag), in the
// wall's own direction so that Left moves left on the screen; "Move item".
bool NudgeAlongWall(CZORInterface* pInterface, CRoomItem& item, const EditorRules& rules, bool bBackwards);

// The item of the open plan with the id; null once it is gone.
CRoomItem* FindItem(CZORData* pData, int nItemId);
// An action for a menu row: it finds the item by its id when it runs and
// does nothing once the item is gone.
std::unique_ptr<CAction> MakeItemAction(CZORInterface* pInterface, const CRoomItem& item,
                                        std::function<void(CZORInterface*, CRoomItem&)> fnAction);

} // namespace EditorOperations

} // namespace Quorin

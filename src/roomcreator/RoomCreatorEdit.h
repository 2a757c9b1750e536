#pragma once

// The room creator's state: everything the tool that draws a new room
// corner by corner keeps between events (the drawn corners, the corners
// offered on existing walls, the main wall the room is built against and
// its lines, the trial closing lines, the snaps), and the few queries of
// the creator that its corner search and completion ask.
//
// The creator's behaviour (pointer, keys, drawing, pages) calls back into
// it through the hooks, which the interface fills.

#include "app/RoomCreatorBase.h"
#include "roomcreator/RCAvailableCorner.h"
#include "roomcreator/RCChosenCornerList.h"
#include "roomcreator/RCSnap.h"

#include "geometry/MPolygon.h"
#include "model/ZORObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CFloor;
class CRCCompletion;
class CRoomItem;
class CWall;
class CWallSection;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping;
struct CRCCompletionResult;
struct RCDrawContext;
namespace Quorin {
class IPlanInterface;
}

// What the creator's drawing pass is told by the interface: the plan
// interface the floor's items draw through, whether a dialog is open, the
// plan view's rectangle and whether the floor is the plan's main floor.
struct RCDrawState {
    Quorin::IPlanInterface* pInterface = nullptr;
    bool bDialogOpen = false;
    CRect rcView;
    bool bMainFloor = false;
    // The extra toolbar shows the preview page.
    bool bPreviewShown = false;
};

// The calls from the corners back into the creator.
struct RoomCreatorHooks {
    // Takes back the last chosen corner when it lies at the point (then
    // recomputes); answers whether a corner was taken back.
    std::function<bool(const CMPoint&)> m_TakeBackCornerAt;
    // The creator's release handling at a plan point, screen point and
    // click kind.
    std::function<void(const CMPoint&, const CPoint&, int)> m_ReleaseAt;
    // Recomputes the creator's state after a corner was read into the list
    // (bForce: also without a floor).
    std::function<void()> m_Recompute;
    // What the creator's state machine does when the driving texts below
    // change the corners: its processing of a change of the corners, its
    // update after a move, clearing its pending state, starting from an
    // available corner, and telling the interface the creator was used.
    std::function<void()> m_CornersChanged;
    std::function<void()> m_AfterMove;
    std::function<void()> m_ClearPending;
    std::function<void(CRCAvailableCorner&)> m_StartFromAvailableCorner;
    std::function<void()> m_MarkUsed;
    // The grabber's pulse and the dragger's animations start (the
    // animation timer's business).
    std::function<void()> m_StartGrabberAnimation;
    std::function<void()> m_StartExplode;
};

// A room orientation: an angle in radians and where it came from (1 the
// default, 2 the main wall, 4 a slanted wall).
struct RCOrientation {
    double dAngle = 0.0;
    int32_t nSource = 0;
};

class CRoomCreator_Edit : public CZORObject, public CRoomCreatorBase {
public:
    // The press kinds: the main grabber, the reverse grabber, the dragger.
    static constexpr int32_t kPressMainGrabber = 61;
    static constexpr int32_t kPressReverseGrabber = 62;
    static constexpr int32_t kPressDragger = 63;

    CRoomCreator_Edit(CFloor* pFloor, CWall* pMainWall, CRoomItem* pItem, int32_t nMainWallOffset, bool bDocked,
                      int32_t nInternalThickness);
    ~CRoomCreator_Edit() override;

    CRoomCreator_Edit(const CRoomCreator_Edit&) = delete;
    CRoomCreator_Edit& operator=(const CRoomCreator_Edit&) = delete;

    const RoomCreatorHooks& m_GetHooks() const { return m_Hooks; }
    RoomCreatorHooks& m_GetHooks() { return m_Hooks; }

    // -1 with fewer than two corners in the list; else which span end the
    // first corner lies at within the thickness (0 start, 1 end, -1 none).
    int m_GetSpanEndNear(int nThickness) const;
    // The perimeter section of an existing wall that the wall leaving the
    // last placed corner runs along; null when there is none.
    CWallSection* m_GetAttachSection(CZORMapping& mapping) const;
    // True with at most one real corner, else the completion's test of the
    // last corner.
    bool m_IsLastCornerValid(CZORMapping& mapping, int nThickness) const;

    // The inputs of the list's closing direction from this state.
    RCClosingInputs m_GetClosingInputs(int nThickness) const;

    CRCCompletion& m_GetCompletion() { return *m_pCompletion; }

    // ---- driving the creator by text ----
    // Text from outside: a malformed point or JSON text, a number out of
    // range or no corner at all leaves the creator unchanged and answers
    // false. Points are written "x,y" in plan millimetres; nThickness is the
    // plan's internal wall thickness.
    // Appends a corner at every point of the blank-separated list.
    bool m_SetCornersFromText(const CString& text, const CZORMapping& mapping, int nThickness);
    // A press of the dragger at the point: the corner search from the last
    // real corner and a temporary corner there.
    bool m_PressAtText(const CString& text, const CZORMapping& mapping, int nThickness, bool bMainFloor);
    // The release of the dragger at the point.
    bool m_ReleaseAtText(const CString& text);
    // The end of a step: turning sense, corner processing and recompute.
    bool m_FinishTextStep();
    // The chosen corners of the JSON text's first child; with bAlternative
    // the first two corners are the span ends and the creator starts from
    // its available corner at the first one.
    bool m_SetCornersFromJson(const CString& text, const CZORMapping& mapping, bool bAlternative, int nThickness);

    // ---- drawing ----
    // The ruler beside a slanted wall, from where its corner's wall meets
    // the trial inner line, moved outward by the offset (in mm).
    void m_DrawWallRuler(const RCDrawContext& ctx, const CRCChosenCorner& corner, int nOffset) const;
    // The creator's part of the edit layer: the muted floor, the offered
    // corners, the corners drawn so far with their labels, the grabber or
    // the angle markers or the cross of an invalid last corner, the dragger
    // and the start hints.
    void m_DrawCreator(const RCDrawContext& ctx, const RCDrawState& state);
    // After the pages are drawn: the offered corners' hit squares, whether
    // the last corner is valid, the grabber's and the dragger's hit squares
    // (the dragger's animations start once).
    void m_Draw(const RCDrawContext& ctx, const RCDrawState& state);
    // What the preview fits: the real corners and the completion's outlines
    // with the main face (the trial bounds with fewer than two corners).
    CMRect m_GetDrawExtent() const;
    // The hit squares of the offered corners.
    void m_LayoutAvailableCorners(const CZORMapping& mapping, int nThickness);
    void m_DrawAvailableCorners(const RCDrawContext& ctx) const;
    void m_DrawStartHints(const RCDrawContext& ctx, const CRect& rcView, bool bMainFloor) const;
    // The dragger is offered: no dialog, no handle pressed, two real
    // corners or a first corner on the main wall.
    bool m_OffersDragger(bool bDialogOpen) const;
    // The dragger's handle, 55 pixels on along the last wall.
    CMPoint m_GetDraggerHandle(const RCDrawContext& ctx) const;
    void m_LayoutDragger(const RCDrawContext& ctx);
    void m_DrawDragger(const RCDrawContext& ctx) const;
    // The main grabber's anchor, 55 pixels beyond the last real corner.
    CMPoint m_GetGrabberAnchor(const RCDrawContext& ctx) const;
    CMPoint m_GetGrabberAnchor(const CZORMapping& mapping) const;
    // The reverse grabber is offered at the corner: it has a next corner,
    // and on a one-floor plan without a main wall more than two corners
    // are placed.
    bool m_ShowsReverseGrabber(const CRCChosenCorner& corner, int nFloorCount) const;
    // The reverse grabber is shown at the last real corner and may be
    // placed there (one corner off the span ends of a main wall, or the
    // wall before the corner horizontal or vertical).
    bool m_PlacesReverseGrabber(int nFloorCount) const;
    // Its anchor: opposite the main one across a single corner on the main
    // wall, on the mitre line, or square to the main wall's other face.
    CMPoint m_GetReverseGrabberAnchor(const RCDrawContext& ctx) const;
    CMPoint m_GetReverseGrabberAnchor(const CZORMapping& mapping) const;
    // The temporary (or given) element turns back more than a quarter from
    // the trial line: its wall is measured by the ruler beside it.
    bool m_IsWideTurn(int nIndex, int nThickness) const;
    // The main grabber's hit square; the grabber starts pulsing once when
    // the room waits for its next wall.
    void m_LayoutGrabbers(const RCDrawContext& ctx);
    void m_LayoutGrabbers(const CZORMapping& mapping, int nFloorCount);
    void m_DrawGrabbers(const RCDrawContext& ctx) const;
    // There is something to preview: the completion's outlines, a closed
    // drawn room, or with a main wall the trial outlines before two
    // corners.
    bool m_HasPreview() const;
    // The room "Complete" would make, fitted into the rectangle: the floor
    // in dark grey, the room filled, the drawn walls' band fading in by the
    // phase and the walls still to come growing in by the alpha.
    void m_DrawPreview(CZORDrawing& drawing, const CRect& rc, double dPhase, double dAlpha) const;

    // ---- wall length snapping ----
    // The length the dragged wall is pulled to: when its length shown in
    // metres with two decimals ends just off a whole, half or quarter metre
    // (".01m", ".49m", ".26m" ...), the nearest such value to the pointer's
    // position along the inner face line; else the length unchanged.
    static int m_RoundLength(int nLength, const CMPoint& ptPointer, const CLine& lineInner);
    // Pulls the wall ending at the moving corner (list element nIndex) onto
    // the rounded length, moving that corner and a potential corner after it
    // with the wall's end. Only when zoomed out to at most 19 pixels per
    // 100 mm and with three or more list elements.
    void m_SnapWallLength(int nIndex, const CZORMapping& mapping, const CMPoint& ptPointer);


    // ==== the creator at work: its start, recompute and lifecycle
    // (RoomCreatorState.cpp, RoomCreatorCorners.cpp), keys and corner removal
    // (RoomCreatorKeys.cpp), the room's creation (RoomCreatorCreate.cpp) and
    // the pointer (RoomCreatorPointer.cpp) ====

    // The interface the creator works for: its mapping, plan, action queue
    // and redraws; the hooks then call the creator's own operations.
    void m_Attach(CZORInterface* pInterface);
    CZORInterface* m_GetInterface() const { return m_pInterface; }

    // ---- starts ----
    // A free start: the preset first wall on a plan of one floor, an empty
    // start on a plan of more.
    void m_Prepare();
    void m_StartEmpty();
    void m_StartWithPresetRoom();
    // The start on the main wall given to the constructor.
    void m_StartFromWall();
    void m_SetMainWallBand(bool bForce, const CLine& lineFace, const CLine& lineOtherFace);
    // The span corners at the ends of the main-wall section; with bTrim and
    // two corners the span is cut to the part between them.
    void m_SetSpanCorners(bool bTrim);
    // The thickness of the main-wall section the creator was started on
    // (the plan's internal thickness without a main wall).
    int m_GetMainSectionThickness() const;
    // The real corners, and a first corner that marks the start of the part
    // of the main wall the room uses.
    int m_CountCornersFromMainWall() const;

    // ---- recompute after every change ----
    void m_Update(bool bForce) override { m_Recompute(bForce); }
    void m_Recompute(bool bForce);
    void m_UpdateAfterMove();
    void m_AppendProposedCorner();
    // Walls drawn along the main wall take the thickness of its section.
    void m_TakeMainWallThickness();
    void m_OnCornersChanged();
    void m_UpdateTrialLines();
    bool m_TakeBackCornerAt(const CMPoint& pt);
    bool m_GetTurnSense() const;
    // The span's end the first corner lies at, with the plan's thickness.
    int m_GetSpanEnd() const { return m_GetSpanEndNear(m_GetThickness()); }

    // ---- offered corners and orientations ----
    void m_CollectAvailableCorners(const CMPoint& ptFrom);
    // The corners of the floor below or above, on a floor that is not the
    // main one.
    void m_CollectOtherFloorCorners(const CMPoint& ptFrom);
    // The corners of the rooms under the stairs the current floor shows
    // from the floors next to it; pRecalculated is the floor whose rooms
    // are already worked out.
    void m_CollectCornersUnderStairs(const CMPoint& ptFrom, CFloor* pRecalculated);
    void m_AddOrientation(int32_t nSource, double dAngle);
    bool m_IsAlignedWithOrientation(const CLine& line) const;
    void m_AddAvailableCorner(const CMPoint& ptFrom, CWall* pWall, int32_t nSection, bool bStart, bool bInner,
                              bool bOtherFloor);
    // The first offered corner shown within the pixel tolerance of the
    // point; null when none.
    CRCAvailableCorner* m_FindAvailableCornerAt(const CMPoint& pt, int nPixels);

    // ---- the interface's paint (RoomCreatorMaker.cpp) ----
    // The creator's part of the plan view, then its hit squares.
    void m_Draw(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bNoDialog) override;
    void m_DrawPreview(CZORDrawing& drawing, const CRect& rect) override;

    // ---- plain answers ----
    bool m_IsIdle() override { return m_nPressKind == 0; }
    bool m_CanClose() override { return m_bCanClose; }
    bool m_CanUndo() const;
    // The bottom toolbar's question; the creator knows itself whether its
    // floor could go.
    bool m_CanUndo(bool /*bFloorRemovable*/) override { return m_CanUndo(); }
    CMRect m_GetExtent() const;
    CMRect m_GetFocusRect() const override { return m_GetExtent(); }
    const CZORMapping* m_GetViewMapping() const override { return m_pSavedMapping.get(); }
    // What the toolbars and the creator's pages ask: a start on a wall, the
    // real corners so far, the copy mode.
    bool m_HasStartWall() const override { return m_pMainWall != nullptr; }
    int m_GetCornerCount() const override { return m_ChosenCorners.m_CountReal(); }
    bool m_HasNoChosenCorners() override { return m_GetCornerCount() == 0; }
    bool m_IsCopyingRooms() override { return m_bCopyMode; }
    // The plan's internal wall thickness (100 without a plan).
    int m_GetThickness() const;
    // The interface's mapping, else the one saved at the start.
    CZORMapping& m_GetMapping() const;
    bool m_IsOnMainFloor() const;
    bool m_IsFloorRemovable() const;
    int m_GetFloorCount() const;

    // ---- keys, typed and stepped lengths, removing corners ----
    // The key routing hands the creator the keys no pad or menu took; the
    // creator works through the interface it is attached to (m_Attach).
    bool m_OnKey(CZORInterface* pInterface, CZORMapping* pMapping, const Quorin::KeyboardState& key) override;
    // The click list while the creator is open: the toolbars' and the
    // notifications' items (the creator's own grabbers come later), so the
    // toolbars can still be pressed.
    void m_AddClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer) override;
    bool m_StepLength(int nStep, bool bMetric);
    void m_OnArrowKey(const Quorin::KeyboardState& key);
    bool m_IsGrabberTowards(const Quorin::KeyboardState& key) const;
    void m_AddWallByStep(int nGrabber, bool bFirstWall);
    bool m_JumpToSpanEnd(char16_t cKey);
    void m_FinishAtSpanEnd(bool bEnd);
    void m_MoveDragger(const CMPoint& pt);
    void m_TypeSize(const Quorin::KeyboardState& key);
    void m_DeleteLastCorner();
    void m_UndoCorner();
    void m_Undo() override { m_UndoCorner(); }
    std::optional<CMPoint> m_RemoveLastCorner();

    // ---- the room ----
    // Too few corners for a drawn room: the side page offers the quick room
    // (fewer than two real corners on a main wall, three without one).
    bool m_IsQuickRoomStage() override
    {
        return m_ChosenCorners.m_CountReal() < (m_pMainWall != nullptr ? 2 : 3);
    }
    CRCCompletionResult m_GetCompletion(CZORMapping& mapping, CFloor* pFloor, int nThickness);
    bool m_WorkOutCompletion(CString* pMessage) override;
    // Made through the attached interface and its mapping.
    CRoom* m_CreateRoom(CZORInterface* pInterface, CZORMapping* pMapping) override;

    // ---- the pointer ----
    void m_OnPointerDrag(const CMPoint& pt, uint64_t nTime, double dSpeed) override { m_OnDrag(pt, nTime, dSpeed); }
    void m_OnPointerHover(const CMPoint& pt) override { m_OnHover(pt); }
    void m_OnPointerRelease(const CMPoint& pt, const CPoint& ptView, int nCode) override
    {
        m_OnRelease(pt, ptView, nCode);
    }
    void m_OnPress(const CMPoint& pt, const CPoint& ptView, int nCode);
    void m_OnDrag(const CMPoint& pt, uint64_t nTime, double dSpeed);
    void m_OnHover(const CMPoint& pt);
    void m_OnRelease(const CMPoint& pt, const CPoint& ptView, int nCode);
    void m_EndRelease();
    void m_StartAtRelease(const CMPoint& pt, const CPoint& ptView, int nCode);
    void m_StartFromAvailableCorner(CRCAvailableCorner& corner);
    void m_OnHandleTap(const CMPoint& pt);
    bool m_OnPlainClick(const CMPoint& pt);
    void m_MoveCurrentCorner(const CMPoint& pt);
    void m_DropLastCorner();
    // Test hook standing in for the drawing's layout of the grabbers.
    void m_SetGrabberRects(const CRect& rcMain, const CRect& rcReverse)
    {
        m_rcMainGrabber = rcMain;
        m_rcReverseGrabber = rcReverse;
    }
    // ==== end of the creator at work ====

    // ==== quick rooms and copied rooms (RoomCreatorQuick.cpp,
    // RoomCreatorCopy.cpp) ====
    // "Complete" in the quick-room stage. Through a door: the room behind
    // the door's wall at the door, linked to the door; on a main wall: the
    // room behind it at the start offset; on a free start the plan's
    // 2000 x 2000 default room. The creator is closed by then: nothing of
    // it may be used after the call.
    void m_Complete() override;
    void m_CreatePresetRoom();
    // The copy page's "Choose" (or Q): the next clicks copy rooms of the
    // neighbouring floor onto this one; copy mode lasts until the creator
    // closes.
    void m_StartCopyMode();
    // The room of the neighbouring floor under the point copied onto the
    // floor, unless a room of the floor itself lies there; whether one was
    // copied.
    bool m_PickRoomToCopy(CFloor* pFloor, CZORMapping* pMapping, const CMPoint& pt);
    // The cursor while the creator is drawn: 3 in copy mode over a room that
    // a click would copy (no dialog open), else the arrow; the one set.
    int m_SetCopyCursor(bool bDialogOpen);
    // ==== end of quick rooms and copied rooms ====
    // ==== what the surveyor sees: the animations (RoomCreatorAnimations.cpp),
    // the side pages and the typed size of the last wall (RoomCreatorPages.cpp) ====

    // The grabber's pulse; the dragger's pulse and ring (once, while armed
    // and not yet played); the preview's fade-in (once, while the preview
    // page is shown and the completion has outlines).
    void m_StartGrabberAnimation();
    void m_StartExplode();
    void m_StartPreviewAnimation();
    // The side page: "roomcreator_copyroom" before any corner on an upper
    // floor without a main wall (none in copy mode), "roomcreator_quickroom"
    // in the quick-room stage, else "roomcreator_preview".
    CString m_GetPageName() const;
    CString m_GetCurrentPage() const override { return m_GetPageName(); }
    // The corner whose wall the number pad sizes: the start of the last
    // wall, once the creator has been used and two corners (or one after the
    // main wall) are placed; -1 for none.
    int m_GetCurrentNumberPadCorner(bool bUsed) const;
    CRCChosenCorner* m_GetNumberPadCorner();
    CZORObject* m_GetChosenCorner() const override;
    std::unique_ptr<CNumberPadBase> m_CreateCornerPad(CZORObject* pCorner) override;
    // A pad opened while the creator is open: the creator's own pad and
    // page are shown again instead.
    void m_PlacePagesForMenu(CZORInterface* pInterface, bool bQuickRoom) override;
    void m_ShowNumberPadIfAllowed();
    // The side page the corners ask for, with the open pad's page when the
    // pad sizes a wall.
    void m_LayoutExtraToolbar();
    // The size typed on the pad for the last wall; values outside 1 to
    // 100,000 mm and a creator with no wall to size change nothing.
    void m_OnNumberPadSize(CZORInterface* pInterface, int nValue, CZORMapping* pMapping, int nThickness);
    // The last wall's inner face is set to the value (the last corner
    // moves along the wall when it is free).
    void m_SetTypedSize(int nValue);
    // ==== end of what the surveyor sees ====


    // ---- state ----
    CRCChosenCornerList m_ChosenCorners;
    std::vector<CRCAvailableCorner> m_AvailableCorners;
    CRCAvailableCorner m_SpanStart;
    CRCAvailableCorner m_SpanEnd;
    CFloor* m_pFloor = nullptr;
    CRoomItem* m_pItem = nullptr;
    CWall* m_pMainWall = nullptr;
    int32_t m_nMainWallOffset = 0;
    CMPolygon m_MainWallBand;
    CLine m_lineMainFace;
    CLine m_lineMainCentre;
    CLine m_lineMainOtherFace;
    std::vector<RCOrientation> m_Orientations;
    std::vector<CMPolygon> m_TrialOutlines;
    std::vector<CRCSnap> m_SnapHistory;
    CMPoint m_ptDragger;
    CMPoint m_ptPointer;
    CMPoint m_ptSearchFrom;
    // The current snap carries a guide line: the corner search's guide flag.
    bool m_bSnapHasLine = false;
    int32_t m_nCurrentWallLength = 0;
    bool m_bSnappedToOtherCorner = false;
    CMPoint m_ptSnappedCorner;
    CLine m_lineTrial;
    CLine m_lineTrialInner;
    CLine m_lineTrialOuter;
    CMRect m_rcTrialBounds;
    bool m_bPositiveTurn = true;
    bool m_bCopyMode = false;
    int32_t m_nPressKind = 0;
    bool m_bChanged = false;
    bool m_bExplodeArmed = true;
    bool m_bShowHint = true;
    bool m_bPreviewAnimated = false;
    bool m_bExploded = false;
    bool m_bGrabberAnimated = false;
    bool m_bCanClose = true;
    bool m_bDocked = false;
    CRect m_rcMainGrabber;
    CRect m_rcReverseGrabber;
    CRect m_rcDraggerHandle;
    double m_dPreviewPhase = 0.0;
    double m_dPreviewAlpha = 0.0;
    double m_dDraggerScale = 1.0;
    double m_dExplode = 0.0;
    double m_dGrabberScale = 1.0;
    CRCSnap m_Snap;
    CRCSnap m_LastSnap;
    std::unique_ptr<CZORMapping> m_pSavedMapping;
    bool m_bLastCornerValid = false;

private:
    void m_DrawFloorContext(const RCDrawContext& ctx, Quorin::IPlanInterface* pInterface) const;
    void m_DrawLastCornerMarks(const RCDrawContext& ctx) const;
    // One real corner, on a main wall, at neither end of its span.
    bool m_IsSingleCornerOffSpan() const;
    // A handle is pressed and the pointer lies close to the last real corner.
    bool m_IsDraggerNearLastCorner(const RCDrawContext& ctx) const;
    // Nothing pressed, the corners changed, and the room is not closed with
    // a typed entry waiting.
    bool m_ShowsGrabbers(const RCDrawContext& ctx) const;

    std::unique_ptr<CRCCompletion> m_pCompletion;
    RoomCreatorHooks m_Hooks;
    CZORInterface* m_pInterface = nullptr;
    // Where the pressed handle was pressed, in view pixels.
    CPoint m_ptPressView;
    // A corner's snap towards an available corner's wall direction.
    void m_TakeSnapDirection(CRCChosenCorner& corner, const CRCSnap& snap) const;
    CRCSnap m_Search(const CMPoint& pt, int nIndex) const;
    void m_Redraw() const;
};

// Lets the interface make room creators (RoomCreatorMaker.cpp).
void RegisterRoomCreator();

#pragma once

// The room creator as the interface owns it; the room creator derives from
// it.

#include "app/NumberPadBase.h"
#include "foundation/CString.h"
#include "foundation/ObjectSerial.h"
#include "geometry/MPoint.h"
#include "geometry/MRect.h"
#include "geometry/UITypes.h"

#include <cstdint>
#include <memory>

class CClickList;
class CRoom;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping;
class CZORObject;

namespace Quorin {
struct KeyboardState;
}

class CRoomCreatorBase {
public:
    CRoomCreatorBase() = default;
    virtual ~CRoomCreatorBase() = default;

    CRoomCreatorBase(const CRoomCreatorBase&) = delete;
    CRoomCreatorBase& operator=(const CRoomCreatorBase&) = delete;

    // This creator's own number: work posted for it, and its pads, find it
    // again by this (`CZORInterface::m_FindRoomCreator`), since the creator
    // that replaces it may be given its address.
    uint64_t m_GetCreatorSerial() const { return m_Serial.m_Get(); }

    // Whether the creator may be closed now: a room added to a floor that
    // has rooms, or a move to such a floor, closes it only then (not while
    // the creator adds its own room).
    virtual bool m_CanClose() { return true; }
    // Takes back the last corner; closes the creator when nothing is left.
    virtual void m_Undo() {}
    // Whether no corner is being placed.
    virtual bool m_IsIdle() { return true; }
    // Laid out before a paint; the dialogs may be drawn over it or not.
    virtual void m_PrepareToDraw(CZORDrawTextMeasurer* /*pMeasurer*/, CZORMapping* /*pMapping*/,
                                 bool /*bDialogsMayDraw*/)
    {
    }
    virtual void m_Draw(CZORDrawing& /*drawing*/, CZORDrawTextMeasurer* /*pMeasurer*/, bool /*bNoDialog*/) {}
    // The room's preview into a rectangle of the extra toolbar.
    virtual void m_DrawPreview(CZORDrawing& /*drawing*/, const CRect& /*rect*/) {}

    // ---- what the top toolbar asks ----
    // Whether the creator copies rooms from the floor below.
    virtual bool m_IsCopyingRooms() { return false; }
    // Whether no corner has been chosen yet.
    virtual bool m_HasNoChosenCorners() { return true; }

    // ---- what the interface's key routing, menus and click list call ----
    // A key no pad or menu took; true when the creator took it.
    virtual bool m_OnKey(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/, const Quorin::KeyboardState& /*key*/)
    {
        return false;
    }
    // The creator's grabbers and corners.
    virtual void m_AddClickItems(CClickList& /*list*/, CZORDrawTextMeasurer* /*pMeasurer*/) {}
    // Whether the creator starts from a wall, and its corners so far.
    virtual bool m_HasStartWall() const { return false; }
    virtual int m_GetCornerCount() const { return 0; }
    // The page the creator wants shown ("roomcreator_quickroom",
    // "roomcreator_preview", "roomcreator_copyroom"); empty for none.
    virtual CString m_GetCurrentPage() const { return CString(); }
    // The chosen corner whose pad the quick room opens; none by default.
    virtual CZORObject* m_GetChosenCorner() const { return nullptr; }
    // The corner's number pad; none by default.
    virtual std::unique_ptr<CNumberPadBase> m_CreateCornerPad(CZORObject* /*pCorner*/) { return nullptr; }
    // A menu or pad opened over the creator: the creator places its pages
    // for it (told whether the quick-room page is current).
    virtual void m_PlacePagesForMenu(CZORInterface* /*pInterface*/, bool /*bQuickRoom*/) {}
    // The creator's own view (origin, scale, zoom, offset) as it was when it
    // started, which the plan view takes over when the floor lies outside
    // the view at closing; none by default.
    virtual const CZORMapping* m_GetViewMapping() const { return nullptr; }
    // The part of the plan the surveyor is drawing (empty when none): kept
    // in sight when zooming out.
    virtual CMRect m_GetFocusRect() const { return CMRect(); }

    // ---- what the interface's creator commands ask ----
    // Too few corners for a drawn room: the side page still offers the quick
    // room, and "Complete" makes it then.
    virtual bool m_IsQuickRoomStage() { return false; }
    virtual void m_Complete() {}
    // Works out how the drawn corners close into a room; whether they can,
    // and the completion's message.
    virtual bool m_WorkOutCompletion(CString* /*pMessage*/) { return false; }
    // Builds the room on its floor and records it; the room made (none when
    // it cannot).
    virtual CRoom* m_CreateRoom(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/) { return nullptr; }
    // After the view was zoomed or panned: the creator works out its state
    // again for the new scale.
    virtual void m_Update(bool /*bForce*/) {}
    // The pointer while the creator is open: a move with the button held
    // (plan point, time in ms, speed in pixels per ms), a move without it,
    // and a release that hit no click item (code -1).
    virtual void m_OnPointerDrag(const CMPoint& /*pt*/, uint64_t /*nTime*/, double /*dSpeed*/) {}
    virtual void m_OnPointerHover(const CMPoint& /*pt*/) {}
    virtual void m_OnPointerRelease(const CMPoint& /*pt*/, const CPoint& /*ptView*/, int /*nCode*/) {}


    // ---- what the bottom toolbar asks ----
    // Whether the creator can take a step back; the flag tells whether the
    // current floor could be removed.
    virtual bool m_CanUndo(bool /*bFloorRemovable*/) { return true; }

private:
    ObjectSerial m_Serial;
};

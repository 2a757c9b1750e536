#pragma once

// The room creator as the interface owns it; the room creator derives from
// it.

#include "foundation/CString.h"
#include "geometry/MPoint.h"
#include "geometry/UITypes.h"

#include <cstdint>

class CRoom;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;
namespace Quorin {
struct KeyboardState;
}

class CRoomCreatorBase {
public:
    CRoomCreatorBase() = default;
    virtual ~CRoomCreatorBase() = default;

    CRoomCreatorBase(const CRoomCreatorBase&) = delete;
    CRoomCreatorBase& operator=(const CRoomCreatorBase&) = delete;

    // Whether a room added to a floor that has rooms may close the creator.
    virtual bool m_CanRestart() { return true; }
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

    // ---- what the interface's creator commands and key routing ask ----
    // Whether the creator may be closed now (not while it adds its own room).
    virtual bool m_CanClose() { return true; }
    // A key while the creator is open; whether it used it.
    virtual bool m_OnKey(const Quorin::KeyboardState& /*key*/) { return false; }
    // The side page still offers the quick room; "Complete" makes it then.
    virtual bool m_IsQuickRoomStage() { return false; }
    virtual void m_Complete() {}
    // Works out how the drawn corners close into a room; whether they can,
    // and the completion's message.
    virtual bool m_WorkOutCompletion(CString* /*pMessage*/) { return false; }
    // Builds the room on the floor and records it; none when it cannot.
    virtual CRoom* m_CreateRoom() { return nullptr; }
    // The view mapping as it was when the creator started; none without.
    virtual const CZORMapping* m_GetSavedMapping() const { return nullptr; }
    // After the view was zoomed or panned: the creator works out its state
    // again for the new scale.
    virtual void m_Update(bool /*bForce*/) {}
    // The pointer while the creator is open: a move with the button held
    // (plan point, time in ms, speed in pixels per ms), a move without it,
    // and a release that hit no click item (code -1).
    virtual void m_OnPointerDrag(const CMPoint& /*pt*/, uint64_t /*nTime*/, double /*dSpeed*/) {}
    virtual void m_OnPointerHover(const CMPoint& /*pt*/) {}
    virtual void m_OnPointerRelease(const CMPoint& /*pt*/, const CPoint& /*ptView*/, int /*nCode*/) {}
};

#pragma once

// The room creator as the interface owns it; the room creator derives from
// it.

class CRect;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;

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

    // ---- what the top toolbar asks ----
    // Whether the creator copies rooms from the floor below.
    virtual bool m_IsCopyingRooms() { return false; }
    // Whether no corner has been chosen yet.
    virtual bool m_HasNoChosenCorners() { return true; }

    // ---- what the bottom toolbar asks ----
    // Whether the creator can take a step back; the flag tells whether the
    // current floor could be removed.
    virtual bool m_CanUndo(bool /*bFloorRemovable*/) { return true; }
};

#pragma once

// The room creator as the interface owns it; the room creator derives from
// it.

#include "app/NumberPadBase.h"
#include "foundation/CString.h"

#include <memory>

class CClickList;
class CFloor;
class CRect;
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
    // The creator's own view (origin, scale, zoom, offset), which the plan
    // view takes over when the new room lies outside it; none by default.
    virtual const CZORMapping* m_GetViewMapping() const { return nullptr; }
    // Done with too few corners: the creator completes the room from its
    // starting item, wall or corners on its own terms (the floor's perimeter
    // and title rebuilt).
    virtual void m_CompleteOnOwnTerms(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/) {}
    // Whether the room drawn so far makes a room on the floor.
    virtual bool m_CheckRoom(CZORMapping* /*pMapping*/, CFloor* /*pFloor*/, int /*nInternalThickness*/) { return false; }
    // Makes the room on its floor; the room made (none when none was).
    virtual CRoom* m_CreateRoom(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/) { return nullptr; }

    // ---- what the bottom toolbar asks ----
    // Whether the creator can take a step back; the flag tells whether the
    // current floor could be removed.
    virtual bool m_CanUndo(bool /*bFloorRemovable*/) { return true; }
};

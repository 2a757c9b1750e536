#pragma once

// The room creator as the interface owns it; the room creator derives from
// it.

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
};

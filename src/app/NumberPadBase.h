#pragma once

// The number pad as the interface owns it (at most one open); the number
// pads derive from it.

#include "foundation/CString.h"

class CZORDrawing;
class CZORDrawTextMeasurer;

class CNumberPadBase {
public:
    CNumberPadBase() = default;
    virtual ~CNumberPadBase() = default;

    CNumberPadBase(const CNumberPadBase&) = delete;
    CNumberPadBase& operator=(const CNumberPadBase&) = delete;

    virtual void m_Draw(CZORDrawing& /*drawing*/, CZORDrawTextMeasurer* /*pMeasurer*/) {}

    // ---- what the on-screen keypad asks ----
    // A key by its name ("0" to "9", ".", "f", "m", "Backspace", "Enter",
    // "Esc").
    virtual void m_OnKey(const CString& /*strKey*/) {}
    // Nothing typed while the room creator is open.
    virtual bool m_IsEmptyInRoomCreator() const { return false; }
};

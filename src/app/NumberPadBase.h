#pragma once

// The number pad as the interface owns it (at most one open, held as the
// interface's menu); the number pads derive from it.

#include "foundation/CString.h"
#include "foundation/ObjectSerial.h"

#include <cstdint>

class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORInterface;

namespace Quorin {
struct KeyboardState;
}

class CNumberPadBase {
public:
    CNumberPadBase() = default;
    virtual ~CNumberPadBase() = default;

    CNumberPadBase(const CNumberPadBase&) = delete;
    CNumberPadBase& operator=(const CNumberPadBase&) = delete;

    virtual void m_Draw(CZORDrawing& /*drawing*/, CZORDrawTextMeasurer* /*pMeasurer*/) {}

    // ---- what the interface calls ----
    // Shown as the interface's open menu.
    virtual void m_OnShow(CZORInterface* /*pInterface*/) {}
    // A key while the pad is open; true when the pad took it.
    virtual bool m_OnKeyboard(CZORInterface* /*pInterface*/, const Quorin::KeyboardState& /*key*/) { return false; }
    // A press beside the pad that nothing took.
    virtual void m_OnCancel(CZORInterface* /*pInterface*/) {}
    // The text typed so far.
    virtual CString m_GetText() const { return CString(); }
    // The view was reset (a new screen size): the placement worked out
    // for the old one is forgotten and taken again at the next layout.
    virtual void m_ForgetPlacement() {}

    // ---- what the on-screen keypad asks ----
    // A key by its name ("0" to "9", ".", "f", "m", "Backspace", "Enter",
    // "Esc").
    virtual void m_OnKey(const CString& /*strKey*/) {}
    // Nothing typed while the room creator is open.
    virtual bool m_IsEmptyInRoomCreator() const { return false; }

    // This pad's own number: work posted for it runs only while the open
    // pad is still this one (a pad opened in its place may have its address).
    uint64_t m_GetPadSerial() const { return m_Serial.m_Get(); }

private:
    ObjectSerial m_Serial;
};

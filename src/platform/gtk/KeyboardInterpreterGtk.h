#pragma once

// The keys of the GTK window. A key acts when it is released; the window
// turns its event into a 16-bit code first (m_KeyCode): the character for
// digits, letters (upper-cased) and "-+*/", else the number a small table
// gives the few other keys the editor knows, plus 256, else 0. The
// interpreter maps that code to the key's kind; the GDK key value only tells
// the function keys and the modifier keys pressed alone.

#include "foundation/KeyboardInterpreter.h"

class KeyboardInterpreterGtk final : public KeyboardInterpreter {
public:
    // The kind of a modifier key pressed on its own.
    static constexpr int kModifierKey = 12;

    // The code of the key with the GDK key value.
    static unsigned int m_KeyCode(unsigned int nKeyval);

    // Shift, Control and Alt (GDK's first modifier) of a GDK modifier mask.
    int m_GetModifierFlags(unsigned int nMask) const override;
    // The code from m_KeyCode, the GDK key value and modifier mask.
    KeyboardState m_Interpret(unsigned int nCode, unsigned int nKeyval, unsigned int nMask) const override;

private:
    static KeyboardState m_FromCode(unsigned int nCode, int nFlags);
};

#pragma once

// Turns the platform's key events into the portable KeyboardState. Each
// platform implements it; the plan view's interface creates and owns one.

#include "foundation/KeyboardState.h"

class KeyboardInterpreter {
public:
    KeyboardInterpreter() = default;
    virtual ~KeyboardInterpreter() = default;
    KeyboardInterpreter(const KeyboardInterpreter&) = delete;
    KeyboardInterpreter& operator=(const KeyboardInterpreter&) = delete;

    // The modifier bits of KeyboardState for the platform's modifier code.
    virtual int m_GetModifierFlags(unsigned int nPlatformModifiers) const = 0;
    // The key for the platform's character (0 when the key types none), its
    // key code and the modifiers held.
    virtual KeyboardState m_Interpret(unsigned int nPlatformChar, unsigned int nPlatformKeyCode,
                                      unsigned int nPlatformModifiers) const = 0;
};

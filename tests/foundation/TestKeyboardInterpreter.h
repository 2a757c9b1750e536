#pragma once

// The keyboard interpreter of the tests: a pure mapping from X11-style key
// codes (the ones the GTK window receives) to KeyboardState, so that tests
// can type keys as a user would without a window. Any test folder includes it
// as "foundation/TestKeyboardInterpreter.h".

#include "foundation/KeyboardInterpreter.h"

namespace TestKeys {

// Modifier masks.
constexpr unsigned int kShiftMask = 1u << 0;
constexpr unsigned int kControlMask = 1u << 2;
constexpr unsigned int kAltMask = 1u << 3;

// Key codes. A character key's code is its character.
constexpr unsigned int kBackSpace = 0xff08;
constexpr unsigned int kReturn = 0xff0d;
constexpr unsigned int kEscape = 0xff1b;
constexpr unsigned int kLeft = 0xff51;
constexpr unsigned int kUp = 0xff52;
constexpr unsigned int kRight = 0xff53;
constexpr unsigned int kDown = 0xff54;
constexpr unsigned int kKeypadEnter = 0xff8d;
constexpr unsigned int kF1 = 0xffbe; // F2 to F12 follow
constexpr unsigned int kShiftLeft = 0xffe1;
constexpr unsigned int kShiftRight = 0xffe2;
constexpr unsigned int kControlLeft = 0xffe3;
constexpr unsigned int kControlRight = 0xffe4;
constexpr unsigned int kAltLeft = 0xffe9;
constexpr unsigned int kAltRight = 0xffea;
constexpr unsigned int kDelete = 0xffff;

// The kind of a key the core has no use for, such as a modifier key pressed
// on its own; it still carries the modifier bits.
constexpr int kOtherKey = 12;

} // namespace TestKeys

class TestKeyboardInterpreter final : public KeyboardInterpreter {
public:
    int m_GetModifierFlags(unsigned int nMask) const override
    {
        int nFlags = 0;
        if (nMask & TestKeys::kShiftMask)
            nFlags |= KeyboardState::kShift;
        if (nMask & TestKeys::kControlMask)
            nFlags |= KeyboardState::kCtrl;
        if (nMask & TestKeys::kAltMask)
            nFlags |= KeyboardState::kThirdModifier;
        return nFlags;
    }

    KeyboardState m_Interpret(unsigned int nChar, unsigned int nCode, unsigned int nMask) const override
    {
        using namespace TestKeys;
        int nFlags = m_GetModifierFlags(nMask);
        // A modifier key's own press does not carry its bit in the mask yet.
        switch (nCode) {
        case kShiftLeft:
        case kShiftRight:
            return KeyboardState(kOtherKey, 0, nFlags | KeyboardState::kShift);
        case kControlLeft:
        case kControlRight:
            return KeyboardState(kOtherKey, 0, nFlags | KeyboardState::kCtrl);
        case kAltLeft:
        case kAltRight:
            return KeyboardState(kOtherKey, 0, nFlags | KeyboardState::kThirdModifier);
        case kReturn:
        case kKeypadEnter:
            return KeyboardState(KeyboardState::kEnter, 0, nFlags);
        case kEscape:
            return KeyboardState(KeyboardState::kEscape, 0, nFlags);
        case kDelete:
            return KeyboardState(KeyboardState::kDelete, 0, nFlags);
        case kBackSpace:
            return KeyboardState(KeyboardState::kBackspace, 0, nFlags);
        case kLeft:
            return KeyboardState(KeyboardState::kLeft, 0, nFlags);
        case kRight:
            return KeyboardState(KeyboardState::kRight, 0, nFlags);
        case kUp:
            return KeyboardState(KeyboardState::kUp, 0, nFlags);
        case kDown:
            return KeyboardState(KeyboardState::kDown, 0, nFlags);
        default:
            break;
        }
        if (nCode >= kF1 && nCode < kF1 + 12)
            return KeyboardState(KeyboardState::kFunction, char16_t(nCode - kF1 + 1), nFlags);
        if ((nFlags & KeyboardState::kCtrl) && (nCode == 'z' || nCode == 'Z'))
            return KeyboardState(KeyboardState::kUndo, 0, nFlags);
        if (nChar != 0)
            return KeyboardState(KeyboardState::kCharacter, char16_t(nChar), nFlags);
        return KeyboardState(KeyboardState::kNone, 0, nFlags);
    }
};

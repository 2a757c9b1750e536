#pragma once

// One key press as the portable core sees it: the kind of key, its character
// (for character keys) or number (for function keys), and the modifier keys
// held. The platform's keyboard interpreter builds it from its own key event.
//
// The record lives in namespace Quorin, where the click items have always
// named it; the using-declaration below lets the rest of the code name it
// plainly.

#include "foundation/CString.h"

namespace Quorin {

struct KeyboardState {
public:
    // The key kinds. Any other number is a key the core has no use for, such
    // as a modifier key pressed on its own.
    enum Kind {
        kNone = 0,
        kCharacter = 1,
        kFunction = 2,
        kEnter = 3,
        kEscape = 4,
        kDelete = 5,
        kBackspace = 6,
        kLeft = 7,
        kRight = 8,
        kUp = 9,
        kDown = 10,
        kUndo = 11,
    };
    // The modifier bits. The third is set for a further modifier key (Alt)
    // that nothing tests.
    enum Modifier { kShift = 1, kCtrl = 2, kThirdModifier = 4 };

    KeyboardState() = default;
    KeyboardState(int nKey, char16_t cChar, int nFlags) : m_nKey(nKey), m_cChar(cChar), m_nFlags(nFlags) {}
    virtual ~KeyboardState() = default;
    KeyboardState(const KeyboardState&) = default;
    KeyboardState& operator=(const KeyboardState&) = default;

    int m_GetKey() const { return m_nKey; }
    // The character of a character key, else 0.
    char16_t m_GetChar() const { return m_nKey == kCharacter ? m_cChar : char16_t(0); }
    // The number of a function key (5 for F5), else 0.
    int m_GetFunctionKey() const { return m_nKey == kFunction ? int(m_cChar) : 0; }
    int m_GetFlags() const { return m_nFlags; }
    bool m_IsShift() const { return (m_nFlags & kShift) != 0; }
    bool m_IsCtrl() const { return (m_nFlags & kCtrl) != 0; }
    bool m_HasModifiers() const { return m_nFlags != 0; }

    // "a", "F5", "Enter", "Esc", "Delete", "Backspace", "Left", "Right", "Up",
    // "Down", "Undo"; "??" for no key and for kinds outside that list.
    CString m_GetKeyName() const;
    // The name, with "/", "+", "-" and "." spelt "slash", "plus", "dash" and
    // "dot" so that the id can stand in a page's names.
    CString m_GetKeyId() const;

    // Whether the key is the one a shortcut text names: "s", "Ctrl-s",
    // "Shift-Enter", "Esc". Only the key text's first character counts, and
    // a held modifier must be named (with Ctrl and Shift both held, either
    // name will do).
    static bool m_MatchesShortcut(const CString& strShortcut, const KeyboardState& state);

private:
    int m_nKey = kNone;
    char16_t m_cChar = 0;
    int m_nFlags = 0;
};

} // namespace Quorin

using Quorin::KeyboardState;

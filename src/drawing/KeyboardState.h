#pragma once

// One key press as the plan view hands it to its click items: the kind of
// key, the character it typed (for character keys) and the modifier bits.

namespace Quorin {

struct KeyboardState {
    enum Kind { kCharacter = 0, kEnter, kEscape, kTab, kBackspace, kDelete, kLeft, kRight, kUp, kDown, kOther };
    enum Modifier { kShift = 1, kCtrl = 2 };

    int m_nKind = kOther;
    wchar_t m_cChar = 0;
    int m_nModifiers = 0;
};

} // namespace Quorin

/*
 * Turns a key press into a name and an id, and tests it against shortcut texts. The id is derived
 * from the name, so the two differ only for four punctuation characters. Matching does not use the
 * names: it splits the shortcut text into modifier and key, then checks these against the state's
 * kind, flags and character.
 */
#include "foundation/KeyboardState.h"

namespace Quorin {

namespace {

// The low byte of a character: keys and shortcut texts are compared by it.
int LowByte(wchar_t c)
{
    // Characters that differ only above this byte compare equal: U+0161 gives 0x61, the same as
    // "a".
    return int(c) & 0xFF;
}

} // namespace

CString KeyboardState::m_GetKeyName() const
{
    switch (m_nKey) {
    case kCharacter:
        return CString(1, wchar_t(LowByte(m_cChar)));
    case kFunction:
        return CString(L"F") + CString(std::to_wstring(int(m_cChar)));
    case kEnter:
        return L"Enter";
    case kEscape:
        return L"Esc";
    case kDelete:
        return L"Delete";
    case kBackspace:
        return L"Backspace";
    case kLeft:
        return L"Left";
    case kRight:
        return L"Right";
    case kUp:
        return L"Up";
    case kDown:
        return L"Down";
    case kUndo:
        return L"Undo";
    default:
        return L"??";
    }
}

CString KeyboardState::m_GetKeyId() const
{
    const CString strName = m_GetKeyName();
    if (strName == CString(L"/"))
        return L"slash";
    if (strName == CString(L"+"))
        return L"plus";
    if (strName == CString(L"-"))
        return L"dash";
    if (strName == CString(L"."))
        return L"dot";
    return strName;
}

bool KeyboardState::m_MatchesShortcut(const CString& strShortcut, const KeyboardState& state)
{
    // A "-" counts as the modifier's end only after a word of four letters or
    // more ("Ctrl", "Shift"), so "-" and "A-B" are key texts of their own.
    CString strModifier;
    CString strKey = strShortcut;
    const size_t nDash = strShortcut.find(L'-');
    // Only the first dash splits, so "Ctrl--" gives "Ctrl" and the key "-".
    if (nDash != std::wstring::npos && nDash >= 4) {
        strModifier = CString(strShortcut.imp.substr(0, nDash));
        strKey = CString(strShortcut.imp.substr(nDash + 1));
    }
    // An empty key text, as left by "Ctrl-", must stop here because strKey[0] is read below.
    if (strKey.empty() || state.m_nKey == kNone)
        return false;

    int nWanted = kCharacter;
    if (strKey == CString(L"Enter"))
        nWanted = kEnter;
    else if (strKey == CString(L"Esc"))
        nWanted = kEscape;

    if (!state.m_HasModifiers()) {
        if (!strModifier.empty())
            return false;
    } else {
        // With only the third modifier held neither test passes, so no shortcut matches.
        const bool bCtrl = state.m_IsCtrl() && strModifier == CString(L"Ctrl");
        const bool bShift = state.m_IsShift() && strModifier == CString(L"Shift");
        if (!bCtrl && !bShift)
            return false;
    }

    // The comparison is case-sensitive: "s" does not match a typed "S".
    if (nWanted == kCharacter)
        return state.m_nKey == kCharacter && LowByte(strKey[0]) == LowByte(state.m_cChar);
    return state.m_nKey == nWanted;
}

} // namespace Quorin

/*
 * Translates GDK keys in two steps. m_KeyCode first reduces a key value to a code: a character's
 * own value, or a table number plus 256, which sets it apart from the ASCII codes. m_Interpret
 * then picks the key's kind, testing modifier keys, function keys and Ctrl+Z before it hands the
 * code to m_FromCode. The two tables must agree, since the second is searched for the sums made
 * from the first.
 */
#include "platform/gtk/KeyboardInterpreterGtk.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <cwctype>
#include <cstring>

namespace {

// The numbers of the keys that type no character the editor reads.
struct KeyNumber {
    unsigned int nKeyval;
    unsigned int nNumber;
};

// A number here counts with 256 added: Return's 36 becomes 292, which kCodeKinds lists as Enter. A
// key added here without a row there ends as kNone.
constexpr KeyNumber kKeyNumbers[] = {
    {GDK_KEY_Return, 36},    {GDK_KEY_KP_Enter, 76}, {GDK_KEY_Escape, 53}, {GDK_KEY_BackSpace, 51},
    {GDK_KEY_Delete, 117},   {GDK_KEY_KP_Delete, 117}, {GDK_KEY_Left, 123}, {GDK_KEY_Right, 124},
    {GDK_KEY_Down, 125},     {GDK_KEY_Up, 126},      {GDK_KEY_KP_Left, 123}, {GDK_KEY_KP_Right, 124},
    {GDK_KEY_KP_Down, 125},  {GDK_KEY_KP_Up, 126},   {GDK_KEY_KP_Decimal, 65}, {GDK_KEY_equal, 24},
    {GDK_KEY_period, 47},
};

// The kinds by code, after the character keys.
struct CodeKind {
    unsigned int nCode;
    int nKind;
    // The value handed on with the kind; it can differ from the code, as with 280, which is stored
    // as '+'.
    unsigned int nStored;
};

constexpr CodeKind kCodeKinds[] = {
    {13, KeyboardState::kEnter, 13},        {61, KeyboardState::kCharacter, '+'},
    {8, KeyboardState::kBackspace, 8},      {110, KeyboardState::kCharacter, '.'},
    {280, KeyboardState::kCharacter, '+'},  {283, KeyboardState::kCharacter, '-'},
    {292, KeyboardState::kEnter, 292},      {303, KeyboardState::kCharacter, '.'},
    {307, KeyboardState::kBackspace, 307},  {309, KeyboardState::kEscape, 309},
    {321, KeyboardState::kCharacter, '.'},  {332, KeyboardState::kEnter, 332},
    {373, KeyboardState::kDelete, 373},     {379, KeyboardState::kLeft, 379},
    {380, KeyboardState::kRight, 380},      {381, KeyboardState::kDown, 381},
    {382, KeyboardState::kUp, 382},
};

// Lower-case letters must not pass: m_FromCode asks here first, and 110, listed in kCodeKinds as
// '.', is also the code of 'n'.
bool IsCharacterCode(unsigned int nCode)
{
    return (nCode >= 'A' && nCode <= 'Z') || (nCode >= '0' && nCode <= '9') || nCode == '*' || nCode == '+' ||
           nCode == '-' || nCode == '.' || nCode == '/';
}

} // namespace

unsigned int KeyboardInterpreterGtk::m_KeyCode(unsigned int nKeyval)
{
    const gunichar c = gdk_keyval_to_unicode(nKeyval);
    if (c >= '0' && c <= '9')
        return c;
    if (c != 0 && std::strchr("-+*/", static_cast<int>(c)) != nullptr)
        return c;
    // Both cases give one code, so 'z' and 'Z' are both 90 and Shift shows only in the flags.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return static_cast<unsigned int>(std::towupper(static_cast<wint_t>(c)));
    for (const KeyNumber& key : kKeyNumbers) {
        if (key.nKeyval == nKeyval)
            return key.nNumber + 256;
    }
    return 0;
}

int KeyboardInterpreterGtk::m_GetModifierFlags(unsigned int nMask) const
{
    int nFlags = 0;
    if (nMask & GDK_SHIFT_MASK)
        nFlags |= KeyboardState::kShift;
    if (nMask & GDK_CONTROL_MASK)
        nFlags |= KeyboardState::kCtrl;
    if (nMask & GDK_MOD1_MASK)
        nFlags |= KeyboardState::kThirdModifier;
    return nFlags;
}

KeyboardState KeyboardInterpreterGtk::m_Interpret(unsigned int nCode, unsigned int nKeyval, unsigned int nMask) const
{
    const int nFlags = m_GetModifierFlags(nMask);
    // A modifier key's own release still carries its bit in the mask, its
    // press does not: the bit is added either way.
    switch (nKeyval) {
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
        return KeyboardState(kModifierKey, 0, nFlags | KeyboardState::kShift);
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
        return KeyboardState(kModifierKey, 0, nFlags | KeyboardState::kCtrl);
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
        return KeyboardState(kModifierKey, 0, nFlags | KeyboardState::kThirdModifier);
    default:
        break;
    }
    // F1 to F12 have consecutive key values, so the distance from F1 plus 1 is the key's number:
    // F5 gives 5.
    if (nKeyval >= GDK_KEY_F1 && nKeyval <= GDK_KEY_F12)
        return KeyboardState(KeyboardState::kFunction, char16_t(nKeyval - GDK_KEY_F1 + 1), nFlags);
    // Asked before m_FromCode, where 'Z' would come out as a plain character. Only Ctrl is tested,
    // so Ctrl+Shift+Z is an undo as well.
    if ((nFlags & KeyboardState::kCtrl) && (nCode & 0xFFFF) == 'Z')
        return KeyboardState(KeyboardState::kUndo, 0, nFlags);
    return m_FromCode(nCode & 0xFFFF, nFlags);
}

KeyboardState KeyboardInterpreterGtk::m_FromCode(unsigned int nCode, int nFlags)
{
    if (IsCharacterCode(nCode))
        return KeyboardState(KeyboardState::kCharacter, char16_t(nCode), nFlags);
    for (const CodeKind& row : kCodeKinds) {
        if (row.nCode == nCode)
            return KeyboardState(row.nKind, char16_t(row.nStored), nFlags);
    }
    return KeyboardState(KeyboardState::kNone, char16_t(nCode), nFlags);
}

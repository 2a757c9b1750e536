// The GTK window's keys: GDK key values to the 16-bit codes the drawing view
// hands on, and the codes to key kinds.

#include "platform/gtk/KeyboardInterpreterGtk.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

namespace {

// One row of the table: a key value and GDK's modifier bits go in, and the other four fields are
// what must come out.
struct KeyCase {
    unsigned int nKeyval;
    unsigned int nMask;
    // Zero means that the key has no code, and the interpreter then has only the key value to go
    // by, as for F5.
    unsigned int nCode;
    // A plain int, because the expected kinds come both from KeyboardState and from the
    // interpreter's own constant for modifier keys.
    int nKind;
    // Zero where the key gives no character. That includes Ctrl with Z, which becomes an undo and
    // not a letter.
    char16_t cChar;
    int nFlags;
};

} // namespace

TEST(KeyboardInterpreterGtk, KeyValuesGiveCodesAndKinds)
{
    // Letters come out as capitals with or without Shift, so the shift flag follows the mask and
    // not the character. Different codes may share a meaning: 292 and 332 are both Enter, 43 and
    // 280 both a plus sign. The right Ctrl key has an empty mask yet must set the Ctrl flag, as
    // GDK reports the modifiers from before the event.
    const KeyCase cases[] = {
        {GDK_KEY_7, 0, 55, KeyboardState::kCharacter, u'7', 0},
        {GDK_KEY_a, 0, 65, KeyboardState::kCharacter, u'A', 0},
        {GDK_KEY_A, GDK_SHIFT_MASK, 65, KeyboardState::kCharacter, u'A', KeyboardState::kShift},
        {GDK_KEY_minus, 0, 45, KeyboardState::kCharacter, u'-', 0},
        {GDK_KEY_KP_Add, 0, 43, KeyboardState::kCharacter, u'+', 0},
        {GDK_KEY_KP_Divide, 0, 47, KeyboardState::kCharacter, u'/', 0},
        {GDK_KEY_equal, 0, 280, KeyboardState::kCharacter, u'+', 0},
        {GDK_KEY_period, 0, 303, KeyboardState::kCharacter, u'.', 0},
        {GDK_KEY_KP_Decimal, 0, 321, KeyboardState::kCharacter, u'.', 0},
        {GDK_KEY_Return, 0, 292, KeyboardState::kEnter, 0, 0},
        {GDK_KEY_KP_Enter, 0, 332, KeyboardState::kEnter, 0, 0},
        {GDK_KEY_Escape, 0, 309, KeyboardState::kEscape, 0, 0},
        {GDK_KEY_BackSpace, 0, 307, KeyboardState::kBackspace, 0, 0},
        {GDK_KEY_Delete, 0, 373, KeyboardState::kDelete, 0, 0},
        {GDK_KEY_Left, 0, 379, KeyboardState::kLeft, 0, 0},
        {GDK_KEY_Right, 0, 380, KeyboardState::kRight, 0, 0},
        {GDK_KEY_Up, 0, 382, KeyboardState::kUp, 0, 0},
        {GDK_KEY_Down, 0, 381, KeyboardState::kDown, 0, 0},
        {GDK_KEY_Tab, 0, 0, KeyboardState::kNone, 0, 0},
        {GDK_KEY_s, GDK_CONTROL_MASK, 83, KeyboardState::kCharacter, u'S', KeyboardState::kCtrl},
        {GDK_KEY_z, GDK_CONTROL_MASK, 90, KeyboardState::kUndo, 0, KeyboardState::kCtrl},
        {GDK_KEY_F5, GDK_MOD1_MASK, 0, KeyboardState::kFunction, 0, KeyboardState::kThirdModifier},
        {GDK_KEY_Control_R, 0, 0, KeyboardInterpreterGtk::kModifierKey, 0, KeyboardState::kCtrl},
        {GDK_KEY_Shift_L, GDK_SHIFT_MASK, 0, KeyboardInterpreterGtk::kModifierKey, 0, KeyboardState::kShift},
    };
    const KeyboardInterpreterGtk keys;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.nKeyval);
        const unsigned int nCode = KeyboardInterpreterGtk::m_KeyCode(c.nKeyval);
        EXPECT_EQ(nCode, c.nCode);
        // The code just computed is passed on, not the expected one, so both steps run joined as
        // they do for a real key.
        const KeyboardState key = keys.m_Interpret(nCode, c.nKeyval, c.nMask);
        EXPECT_EQ(key.m_GetKey(), c.nKind);
        EXPECT_EQ(key.m_GetChar(), c.cChar);
        EXPECT_EQ(key.m_GetFlags(), c.nFlags);
    }
    // Here the key value also stands in the code's place, where the table's F5 row passes 0.
    EXPECT_EQ(keys.m_Interpret(GDK_KEY_F5, GDK_KEY_F5, 0).m_GetFunctionKey(), 5);
}

TEST(KeyboardInterpreterGtk, CodesOfTheTableWithoutAKeyValue)
{
    // Codes reach the interpreter as the table has them, whatever key made
    // them: 110 and 61 are the decimal point and the plus sign, 13 and 8
    // Enter and Backspace, and a code is read in its low 16 bits.
    const KeyboardInterpreterGtk keys;
    // The key value is 0 in these calls, so the code alone decides.
    EXPECT_EQ(keys.m_Interpret(110, 0, 0).m_GetChar(), u'.');
    EXPECT_EQ(keys.m_Interpret(61, 0, 0).m_GetChar(), u'+');
    EXPECT_EQ(keys.m_Interpret(13, 0, 0).m_GetKey(), KeyboardState::kEnter);
    EXPECT_EQ(keys.m_Interpret(8, 0, 0).m_GetKey(), KeyboardState::kBackspace);
    // The sum is 65828, whose low 16 bits are 292 again.
    EXPECT_EQ(keys.m_Interpret(0x10000 + 292, 0, 0).m_GetKey(), KeyboardState::kEnter);
    // A code without an entry gives no key, even between known ones such as 373 and 379.
    EXPECT_EQ(keys.m_Interpret(376, 0, 0).m_GetKey(), KeyboardState::kNone);
}

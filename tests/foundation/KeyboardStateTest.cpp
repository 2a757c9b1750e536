/*
 * Pins how a key press is named, matched against shortcut text and produced from raw key codes.
 * Most tests are tables: a row holds a key and the expected answers, and one loop checks them. The
 * first three tests build KeyboardState values by hand, while the last gets them from
 * TestKeyboardInterpreter, which turns a character, a code and a modifier mask into the same type.
 */
#include "foundation/KeyboardState.h"
#include "foundation/TestKeyboardInterpreter.h"

#include <gtest/gtest.h>

namespace {

constexpr int kShift = KeyboardState::kShift;
constexpr int kCtrl = KeyboardState::kCtrl;
constexpr int kAlt = KeyboardState::kThirdModifier;

KeyboardState Char(char16_t c, int nFlags = 0)
{
    return KeyboardState(KeyboardState::kCharacter, c, nFlags);
}

// The kind is a plain int, so that numbers without a meaning, such as -1, can be passed as well.
KeyboardState Key(int nKind, int nFlags = 0)
{
    return KeyboardState(nKind, 0, nFlags);
}

} // namespace

TEST(KeyboardState, NamesAndIdsOfEveryKind)
{
    struct Case {
        KeyboardState key;
        const wchar_t* name;
        const wchar_t* id;
    };
    // Name and id differ only for + / - and the dot, whose ids are words. The kinds are written as
    // numbers, so renumbering the constants in KeyboardState shows up here. For 0x0141 the low
    // byte is 0x41, which is "A".
    const Case cases[] = {
        {Key(0), L"??", L"??"},
        {Char(u'a'), L"a", L"a"},
        {Char(u'+'), L"+", L"plus"},
        {Char(u'/'), L"/", L"slash"},
        {Char(u'-'), L"-", L"dash"},
        {Char(u'.'), L".", L"dot"},
        {Char(char16_t(0x0141)), L"A", L"A"}, // only the low byte names a character
        {KeyboardState(KeyboardState::kFunction, 5, 0), L"F5", L"F5"},
        {KeyboardState(KeyboardState::kFunction, 12, 0), L"F12", L"F12"},
        {Key(3), L"Enter", L"Enter"},
        {Key(4), L"Esc", L"Esc"},
        {Key(5), L"Delete", L"Delete"},
        {Key(6), L"Backspace", L"Backspace"},
        {Key(7), L"Left", L"Left"},
        {Key(8), L"Right", L"Right"},
        {Key(9), L"Up", L"Up"},
        {Key(10), L"Down", L"Down"},
        {Key(11), L"Undo", L"Undo"},
        {Key(12), L"??", L"??"},
        {Key(-1), L"??", L"??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.m_GetKeyName(), CString(c.name)) << c.key.m_GetKey();
        EXPECT_EQ(c.key.m_GetKeyId(), CString(c.id)) << c.key.m_GetKey();
    }
}

// One constructor argument serves two kinds: f7 passes 7 and reads it back as the function number
// while its character is 0, and s does the reverse.
TEST(KeyboardState, TheCharacterAndTheFunctionNumberBelongToTheirKinds)
{
    const KeyboardState empty;
    EXPECT_EQ(empty.m_GetKey(), 0);
    EXPECT_FALSE(empty.m_HasModifiers());
    const KeyboardState f7(KeyboardState::kFunction, 7, kShift | kCtrl);
    EXPECT_EQ(f7.m_GetFunctionKey(), 7);
    EXPECT_EQ(f7.m_GetChar(), 0);
    EXPECT_TRUE(f7.m_IsShift());
    EXPECT_TRUE(f7.m_IsCtrl());
    const KeyboardState s = Char(u's', kAlt);
    EXPECT_EQ(s.m_GetChar(), u's');
    EXPECT_EQ(s.m_GetFunctionKey(), 0);
    EXPECT_FALSE(s.m_IsShift());
    EXPECT_FALSE(s.m_IsCtrl());
    // Neither Shift nor Ctrl is set, so only the third modifier can make this true.
    EXPECT_TRUE(s.m_HasModifiers());
}

TEST(KeyboardState, ShortcutMatching)
{
    struct Case {
        const wchar_t* shortcut;
        KeyboardState key;
        bool matches;
    };
    // A shortcut that names a modifier matches as long as that one is held, even with another
    // beside it, so "Shift-Enter" and "Ctrl-Enter" both accept Enter with Shift and Ctrl down. One
    // that names none, such as "Enter", rejects Enter with Shift. "Ctrl-s" has its "-" at index 4
    // and is split there; "A-B" has it at index 1 and is not. The last row stores the code of "1"
    // as a function number, which must not pass for the character.
    const Case cases[] = {
        {L"Ctrl-s", Char(u's', kCtrl), true},
        {L"Ctrl-s", Char(u'S', kCtrl), false}, // case counts
        {L"s", Char(u's', kCtrl), false},      // a held modifier must be named
        {L"Ctrl-s", Char(u's'), false},
        {L"s", Char(u's'), true},
        {L"Shift-Enter", Key(KeyboardState::kEnter, kShift), true},
        {L"Shift-Enter", Key(KeyboardState::kEnter, kShift | kCtrl), true},
        {L"Ctrl-Enter", Key(KeyboardState::kEnter, kShift | kCtrl), true},
        {L"Shift-Enter", Key(KeyboardState::kEnter, kCtrl), false},
        {L"Enter", Key(KeyboardState::kEnter), true},
        {L"Enter", Key(KeyboardState::kEnter, kShift), false},
        {L"Enter", Char(u'E'), false},
        {L"Esc", Key(KeyboardState::kEscape), true},
        {L"Esc", Key(KeyboardState::kEnter), false},
        {L"Alt-s", Char(u's', kAlt), false}, // the third modifier never matches
        {L"s", Char(u's', kAlt), false},
        {L"-", Char(u'-'), true},     // a "-" before index 4 splits nothing
        {L"A-B", Char(u'A'), true},   // ... so the key text is "A-B"
        {L"Ctrl-", Char(u's', kCtrl), false},
        {L"", Char(u's'), false},
        {L"s", Key(KeyboardState::kNone), false},
        {L"B;default=1", Char(u'B'), true}, // only the first character counts
        {L"A", Char(char16_t(0x0141)), true}, // compared by the low byte
        {L"1", KeyboardState(KeyboardState::kFunction, u'1', 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardState::m_MatchesShortcut(c.shortcut, c.key), c.matches)
            << CString(c.shortcut).imp.size() << " chars, key " << c.key.m_GetKey() << " flags " << c.key.m_GetFlags();
}

TEST(TestKeyboardInterpreter, MapsKeysModifiersAndUndo)
{
    using namespace TestKeys;
    const TestKeyboardInterpreter keys;
    // Mask bits and KeyboardState flags are separate numberings: the mask 1 | 4 | 8 must come out
    // as the three flags joined.
    EXPECT_EQ(keys.m_GetModifierFlags(kShiftMask | kControlMask | kAltMask), kShift | kCtrl | kAlt);
    EXPECT_EQ(keys.m_GetModifierFlags(1u << 1), 0) << "caps lock is no modifier";

    struct Case {
        unsigned int nChar, nCode, nMask;
        int nKind;
        char16_t cChar;
        int nFlags;
    };
    // Ctrl with z becomes kUndo and loses its character, and Shift beside it changes only the
    // flags. kF1 + 11 is the last function key code, as 11 + 1 gives F12. 0xffe5 has no case of
    // its own and no character, so it falls through to kNone.
    const Case cases[] = {
        {'a', 'a', 0, KeyboardState::kCharacter, u'a', 0},
        {'A', 'A', kShiftMask, KeyboardState::kCharacter, u'A', kShift},
        {'+', '+', kControlMask, KeyboardState::kCharacter, u'+', kCtrl},
        {'z', 'z', kControlMask, KeyboardState::kUndo, 0, kCtrl},
        {'Z', 'Z', kControlMask | kShiftMask, KeyboardState::kUndo, 0, kCtrl | kShift},
        {'z', 'z', 0, KeyboardState::kCharacter, u'z', 0},
        {0, kF1, 0, KeyboardState::kFunction, 1, 0},
        {0, kF1 + 11, kAltMask, KeyboardState::kFunction, 12, kAlt},
        {0, kReturn, 0, KeyboardState::kEnter, 0, 0},
        {0, kKeypadEnter, kShiftMask, KeyboardState::kEnter, 0, kShift},
        {0, kEscape, 0, KeyboardState::kEscape, 0, 0},
        {0, kDelete, 0, KeyboardState::kDelete, 0, 0},
        {0, kBackSpace, 0, KeyboardState::kBackspace, 0, 0},
        {0, kLeft, 0, KeyboardState::kLeft, 0, 0},
        {0, kRight, 0, KeyboardState::kRight, 0, 0},
        {0, kUp, 0, KeyboardState::kUp, 0, 0},
        {0, kDown, 0, KeyboardState::kDown, 0, 0},
        // A modifier pressed alone: its own bit before the mask shows it.
        {0, kShiftLeft, 0, kOtherKey, 0, kShift},
        {0, kShiftRight, 0, kOtherKey, 0, kShift},
        {0, kControlLeft, kShiftMask, kOtherKey, 0, kCtrl | kShift},
        {0, kControlRight, 0, kOtherKey, 0, kCtrl},
        {0, kAltLeft, 0, kOtherKey, 0, kAlt},
        {0, 0xffe5, 0, KeyboardState::kNone, 0, 0}, // caps lock types nothing
    };
    for (const Case& c : cases) {
        const KeyboardState key = keys.m_Interpret(c.nChar, c.nCode, c.nMask);
        EXPECT_EQ(key.m_GetKey(), c.nKind) << std::hex << c.nCode;
        // The sum works because at most one of the two is non-zero: F12 gives 0 + 12 and "a" gives
        // 97 + 0, so one column covers both.
        EXPECT_EQ(key.m_GetChar() + key.m_GetFunctionKey(), int(c.cChar)) << std::hex << c.nCode;
        EXPECT_EQ(key.m_GetFlags(), c.nFlags) << std::hex << c.nCode;
    }
}

// Tests of Part 1.104: colours, HTML entities, postcodes, dates and UTF-8.

#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string rangeErrorText(auto&& f)
{
    try {
        f();
    } catch (const std::range_error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

// ---- UTF-8 ----

TEST(TextCodecsUtf8, EncodesTwoByteCharacters)
{
    EXPECT_EQ(Text::m_ToUtf8(std::wstring(L"\u00e9\u00a3")), std::string("\xC3\xA9\xC2\xA3"));
    EXPECT_EQ(Text::m_ToUtf8(CString(L"\u00e9\u00a3")), std::string("\xC3\xA9\xC2\xA3"));
    EXPECT_EQ(Text::m_ToUtf8(L"\u00e9\u00a3"), std::string("\xC3\xA9\xC2\xA3"));
}

TEST(TextCodecsUtf8, EncodesAllLengths)
{
    std::wstring w;
    w += L'A';
    w += wchar_t(0x7FF);
    w += wchar_t(0x800);
    w += wchar_t(0xFFFF);
    w += wchar_t(0x10000);
    w += wchar_t(0x10FFFF);
    EXPECT_EQ(Text::m_ToUtf8(w), std::string("A\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"));
    EXPECT_EQ(Text::m_FromUtf8(Text::m_ToUtf8(w)).imp, w);
}

TEST(TextCodecsUtf8, EmptyTexts)
{
    EXPECT_EQ(Text::m_ToUtf8(CString()), "");
    EXPECT_EQ(Text::m_ToUtf8(std::wstring()), "");
    EXPECT_EQ(Text::m_FromUtf8(std::string()), CString());
    EXPECT_EQ(Text::m_FromUtf8(""), CString());
}

TEST(TextCodecsUtf8, CStringOverloadStopsAtFirstZero)
{
    std::wstring w(L"ab");
    w += L'\0';
    w += L"cd";
    EXPECT_EQ(Text::m_ToUtf8(CString(w)), "ab");
    EXPECT_EQ(Text::m_ToUtf8(w), std::string("ab\0cd", 5));
}

TEST(TextCodecsUtf8, ByteStringOverloadKeepsZeroBytes)
{
    const std::string bytes("a\0b", 3);
    std::wstring expected(L"a");
    expected += L'\0';
    expected += L'b';
    EXPECT_EQ(Text::m_FromUtf8(bytes).imp, expected);
    EXPECT_EQ(Text::m_FromUtf8(bytes.c_str()), CString(L"a"));
}

TEST(TextCodecsUtf8, NoByteOrderMarkHandling)
{
    std::wstring expected;
    expected += wchar_t(0xFEFF);
    expected += L'x';
    EXPECT_EQ(Text::m_FromUtf8("\xEF\xBB\xBFx").imp, expected);
    EXPECT_EQ(Text::m_ToUtf8(expected), "\xEF\xBB\xBFx");
}

TEST(TextCodecsUtf8, EncodeErrors)
{
    const std::string msg = "wstring_convert: to_bytes error";
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(std::wstring(1, wchar_t(0x110000))); }), msg);
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(std::wstring(1, wchar_t(0xD800))); }), msg);
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(CString(std::wstring(1, wchar_t(0xDFFF)))); }), msg);
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(std::wstring(1, wchar_t(-1))); }), msg);
}

TEST(TextCodecsUtf8, DecodeErrors)
{
    const std::string msg = "wstring_convert: from_bytes error";
    for (const char* bad : {
             "\xC3\x28",         // bad continuation (Part example)
             "\x80",             // stray continuation
             "\xC0\xAF",         // overlong 2-byte
             "\xC1\xBF",         // overlong 2-byte
             "\xE0\x80\xAF",     // overlong 3-byte
             "\xED\xA0\x80",     // surrogate
             "\xF0\x80\x80\xAF", // overlong 4-byte
             "\xF4\x90\x80\x80", // above U+10FFFF
             "\xF5\x80\x80\x80", // invalid lead
             "\xFF",             // invalid lead
             "a\xC3",            // truncated
             "\xE2\x82",         // truncated
             "\xF0\x9F\x98",     // truncated
         }) {
        EXPECT_EQ(rangeErrorText([&] { Text::m_FromUtf8(std::string(bad)); }), msg) << bad;
    }
}

TEST(TextCodecsUtf8, DecodesMixedText)
{
    std::wstring expected(L"x");
    expected += wchar_t(0x20AC);
    expected += wchar_t(0x1F600);
    EXPECT_EQ(Text::m_FromUtf8("x\xE2\x82\xAC\xF0\x9F\x98\x80").imp, expected);
}

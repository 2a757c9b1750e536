/*
 * Checks CBase64 in both directions, on short hand-made cases and on a long round trip. A codec
 * keeps its latest result in its own members, so the encode and decode helpers run one conversion
 * and at once copy the text or bytes out by length. Most tests pass one codec through several
 * cases, which also shows that an earlier result or failure does not leak into the next one.
 */
#include "foundation/Base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string encode(CBase64& codec, const std::string& bytes)
{
    codec.Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // strlen stops at the first zero, so equality shows that the text is terminated exactly at
    // m_nTextLength.
    EXPECT_EQ(std::strlen(codec.GetText()), codec.m_nTextLength);
    return std::string(codec.GetText(), codec.m_nTextLength);
}

std::string decode(CBase64& codec, const std::string& text)
{
    codec.Decode(text.data(), text.size());
    return std::string(reinterpret_cast<const char*>(codec.GetData()), codec.m_nDataLength);
}

} // namespace

TEST(Base64Codec, EncodesWithPadding)
{
    CBase64 codec;
    EXPECT_EQ(encode(codec, "Man"), "TWFu");
    EXPECT_EQ(encode(codec, "M"), "TQ==");
    EXPECT_EQ(encode(codec, "Ma"), "TWE=");
    EXPECT_EQ(encode(codec, "Many"), "TWFueQ==");
    EXPECT_EQ(encode(codec, ""), "");
    EXPECT_STREQ(codec.GetText(), "");
}

TEST(Base64Codec, DecodesPaddingShortGroupsAndWhiteSpace)
{
    // A character carries 6 bits: "TWE" holds 18, enough for two whole bytes, while "T" alone
    // holds too few for one.
    struct Case {
        const char* text;
        std::string bytes;
    } cases[] = {
        { "TWFu", "Man" },
        { "TQ==", "M" },
        { "TQ=A", "M" }, // a "=" in third place ends the group's data
        { "TWE=", "Ma" },
        { "TWE", "Ma" }, // no padding
        { "T", "" },
        { "TW Fu\n", "Man" },
        { "\tTW\r\nFu ", "Man" },
        { "=QAA", "" },
        { "", "" },
    };
    CBase64 codec;
    for (const Case& c : cases)
        EXPECT_EQ(decode(codec, c.text), c.bytes) << c.text;
}

TEST(Base64Codec, CharactersOutsideTheAlphabetFailTheDecoding)
{
    CBase64 codec;
    // "TWFu!" has a complete group before the bad character, yet the length must still come back
    // as 0.
    for (const char* text : {"TW#u", "TWFu!", "-_==", "TQ==\x01"}) {
        EXPECT_FALSE(codec.Decode(text, std::strlen(text))) << text;
        EXPECT_EQ(codec.m_strFailure, CBase64::kOutsideAlphabet) << text;
        EXPECT_EQ(codec.m_nDataLength, 0u) << text;
    }
    EXPECT_TRUE(codec.Decode("TWFu", 4));
    EXPECT_TRUE(codec.m_strFailure.empty());
    EXPECT_EQ(codec.m_nDataLength, 3u);
}

TEST(Base64Codec, HighBytesDecodeLikeTheirLowSevenBits)
{
    CBase64 codec;
    // 0xD4 is 'T' (0x54) with the top bit set, 0xD1 is 'Q'.
    EXPECT_EQ(decode(codec, "\xD4\xD1=="), "M");
}

TEST(Base64Codec, RoundTripsAllByteValuesAcrossBufferGrowth)
{
    std::string bytes;
    // As 7 is odd, 256 steps in a row take every byte value once; i / 256 shifts each run so that
    // the runs differ.
    for (int i = 0; i < 10000; ++i)
        bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
    CBase64 codec;
    const std::string text = encode(codec, bytes);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(decode(codec, text), bytes);
    // A smaller use after a large one leaves no stale bytes behind.
    EXPECT_EQ(encode(codec, "M"), "TQ==");
    EXPECT_EQ(decode(codec, "TWE="), "Ma");
}

TEST(Base64Codec, DecodeStringIgnoresNull)
{
    CBase64 codec;
    codec.DecodeString("TWFu");
    EXPECT_EQ(codec.m_nDataLength, 3u);
    codec.DecodeString(nullptr);
    EXPECT_EQ(codec.m_nDataLength, 3u);
}

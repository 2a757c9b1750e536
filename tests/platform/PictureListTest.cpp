// The picture program's list reader: the three kinds of source, quoted
// values, and the faults that stop the build with their line.

#include "platform/picturepack/PictureList.h"

#include <gtest/gtest.h>

// Both tests pass list text to ReadPictureList from memory, so no file is read. The first expects
// success and checks the entries field by field; the second expects failure and compares the whole
// message, so rewording an error in the reader means changing it here too.
TEST(PictureListReader, ReadsSourcesFieldsAndQuotedValues)
{
    // The cancel.png line ends in CRLF, yet its file must come out as "cancel.svg" with no
    // carriage return.
    const std::string text = "# comment\n"
                             "\n"
                             "cancel.png 48x48 svg cancel.svg\r\n"
                             "cod.png 48x40 item tt_sub_more/codDetector kind=31 \"caption=CO detector\" flags=1\n"
                             "spare.png 1x1 tile\n";
    std::vector<PictureEntry> entries;
    std::string error;
    ASSERT_TRUE(ReadPictureList(text, entries, error)) << error;
    // Fatal, because the checks below index entries 0 to 2.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].m_strName, "cancel.png");
    EXPECT_EQ(entries[0].m_strSource, "svg");
    EXPECT_EQ(entries[0].m_strFile, "cancel.svg");
    EXPECT_EQ(entries[0].m_nLine, 3);
    EXPECT_EQ(entries[1].m_nWidth, 48);
    EXPECT_EQ(entries[1].m_nHeight, 40);
    EXPECT_EQ(entries[1].m_strFile, "tt_sub_more/codDetector");
    EXPECT_EQ(entries[1].m_GetInt("kind", -1), 31);
    // The quotes enclose the whole key=value word, which keeps the space in the value.
    EXPECT_EQ(entries[1].m_Get("caption"), "CO detector");
    EXPECT_EQ(entries[1].m_GetInt("sub", -1), -1);
    EXPECT_EQ(entries[2].m_strSource, "tile");
}

TEST(PictureListReader, FaultsNameTheirLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // Names clash regardless of case, and the later line is the one reported, in its own spelling.
    const Case cases[] = {
        {"a.png 48x48 svg a.svg\nA.PNG 48x48 tile\n", "line 2: \"A.PNG\" is listed twice"},
        {"a.png 48 svg a.svg\n", "line 1: bad size \"48\""},
        {"a.png 0x48 tile\n", "line 1: bad size \"0x48\""},
        {"a.png 48x48x2 tile\n", "line 1: bad size \"48x48x2\""},
        {"a.png 48x48 png a.png\n", "line 1: unknown source \"png\""},
        {"a.png 48x48 svg\n", "line 1: the source needs a file or a palette entry"},
        {"a.png 48x48\n", "line 1: expected a name, a size and a source"},
        {"a.png 48x48 item p/e kind\n", "line 1: expected key=value, found \"kind\""},
        {"a.png 48x48 item p/e \"caption=x\n", "line 1: unclosed quote"},
    };
    for (const Case& c : cases) {
        std::vector<PictureEntry> entries;
        std::string error;
        EXPECT_FALSE(ReadPictureList(c.text, entries, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

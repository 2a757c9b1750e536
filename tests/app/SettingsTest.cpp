// The stored values of "settings.txt".

#include "support/AppFixture.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

using testsupport::AppFixture;
using testsupport::TestApp;

namespace {

// The word struct is needed because a function has the same name. The result starts zeroed, and
// the path is turned into UTF-8 as the system call takes a byte string.
struct stat StatOf(const CString& path)
{
    struct stat st {};
    ::stat(Text::m_ToUtf8(path).c_str(), &st);
    return st;
}

} // namespace

TEST_F(AppFixture, StoredValuesAreWrittenInKeyOrderWithoutEmptyOnes)
{
    TestApp& app = m_App();
    // ID is set before AllowEPC but comes after it in the file, so the order is that of the keys
    // and not of the calls. The empty lastemail is accepted and yet gets no line.
    EXPECT_TRUE(app.m_SetStoredValue(L"ID", L"42"));
    EXPECT_TRUE(app.m_SetStoredValue(L"AllowEPC", L"1"));
    EXPECT_TRUE(app.m_SetStoredValue(L"lastemail", L""));
    app.m_SaveStoredValues();
    const CString path = app.m_GetSettingsPath();
    EXPECT_EQ(path, m_DataFolder() + L"/settings.txt");
    EXPECT_EQ(FileSystem::m_ReadTextFile(path), L"AllowEPC=1\r\nID=42\r\n");
    // The mask drops the file type bits and keeps the permissions; 0600 is reading and writing for
    // the owner.
    EXPECT_EQ(StatOf(path).st_mode & 0777, 0600u) << "readable by the user alone";

    // Unchanged content leaves the file as it is: the same file.
    const ino_t inode = StatOf(path).st_ino;
    app.m_SaveStoredValues();
    // An equal inode number shows that no new file was put in the old one's place.
    EXPECT_EQ(StatOf(path).st_ino, inode);
    // A change replaces it whole.
    app.m_SetStoredValue(L"ID", L"");
    app.m_SaveStoredValues();
    EXPECT_EQ(FileSystem::m_ReadTextFile(path), L"AllowEPC=1\r\n");
    EXPECT_EQ(app.m_GetStoredValue(L"ID"), L"") << "an empty value stays in memory only";
}

TEST_F(AppFixture, ParsingStoredValues)
{
    // In the row with a bare LF, everything after the first "=" belongs to x, so ID stays unset.
    // In the row with two IDs, the LF after the CR does not become part of the second key.
    const struct {
        const wchar_t* text;
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {
        {L"ID=", L"ID", L""},                 // an empty value stores nothing
        {L"ID=a=b", L"ID", L"a=b"},           // only the first "=" separates
        {L"ID=7\r\nID=8\r\n", L"ID", L"8"},   // a later line replaces
        {L"ID", L"ID", L""},                  // no "=": ignored
        {L"x=1\nID=9", L"ID", L""},           // a line ends only at CR
        {L"CountryCode=GB\r", L"CountryCode", L"GB"},
    };
    for (const auto& c : cases) {
        // A new application for each row keeps a value of ID from one row out of the next.
        m_pApp = m_MakeApp();
        m_App().m_ParseStoredValues(c.text);
        EXPECT_EQ(m_App().m_GetStoredValue(c.key), c.value) << Text::m_ToUtf8(CString(c.text));
    }
    // Parsing differs from m_SetStoredValue here: setting an empty value clears the old one, while
    // reading "ID=" leaves the 5 in place.
    m_App().m_SetStoredValue(L"ID", L"5");
    m_App().m_ParseStoredValues(L"ID=\r\n");
    EXPECT_EQ(m_App().m_GetStoredValue(L"ID"), L"5") << "an empty value removes nothing";
}

TEST_F(AppFixture, KeysAndValuesThatWouldNotReadBackAreRefused)
{
    TestApp& app = m_App();
    app.m_SetStoredValue(L"ID", L"1");
    // Stored as a line, the key "a=b" with the value "x" would give "a=b=x" and read back as the
    // key "a" with the value "b=x". CR and LF would break the line.
    for (const wchar_t* key : {L"", L"a=b", L"a\rb", L"a\nb"})
        EXPECT_FALSE(app.m_SetStoredValue(key, L"x")) << Text::m_ToUtf8(CString(key));
    // Written out, this value would read back as two entries, ID and AllowEPC.
    EXPECT_FALSE(app.m_SetStoredValue(L"ID", L"2\r\nAllowEPC=1"));
    EXPECT_EQ(app.m_GetStoredValue(L"ID"), L"1");
    // A refused call leaves no entry behind, so the first ID is still the single one.
    EXPECT_EQ(app.m_GetStoredValues().size(), 1u);
}

TEST_F(AppFixture, LoadingReadsTheFileAndAFailedWriteIsLogged)
{
    FileSystem::m_WriteTextFile(m_DataFolder() + L"/settings.txt", L"InitialWUVO=AB\r\nlastemail=a@b.c\r\n", true);
    TestApp& app = m_App();
    // Having the application is not enough; the file is read when m_LoadSettings is called.
    EXPECT_FALSE(app.m_AreSettingsLoaded());
    app.m_LoadSettings();
    EXPECT_TRUE(app.m_AreSettingsLoaded());
    EXPECT_EQ(app.m_GetStoredValue(L"InitialWUVO"), L"AB");
    EXPECT_EQ(app.m_GetStoredValue(L"lastemail"), L"a@b.c");

    // Something that is no file stands where the file goes: the write fails
    // and is logged, and nothing else changes.
    std::filesystem::remove(m_BasePath() / "AppData" / "settings.txt");
    // A directory cannot be overwritten by a file. The settings file has to be removed first, as
    // the directory takes its name.
    std::filesystem::create_directory(m_BasePath() / "AppData" / "settings.txt");
    app.m_SetStoredValue(L"ID", L"3");
    app.m_SaveStoredValues();
    // Find gives -1 when the text is missing. The search stops before the path, which depends on
    // where the test runs.
    EXPECT_NE(m_ErrorLog().Find(L"CZORBaseApp_Edit::m_SaveSettings:\r\ncould not write "), -1)
        << Text::m_ToUtf8(m_ErrorLog());
    EXPECT_TRUE(std::filesystem::is_directory(m_BasePath() / "AppData" / "settings.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_BasePath() / "AppData"),
                            std::filesystem::directory_iterator()),
              2) << "no temporary file is left: the log and the obstacle only";
}

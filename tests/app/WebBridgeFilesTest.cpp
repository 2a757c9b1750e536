// The page's file commands: the listing of the data files, the reading of
// the data folder's and the offline folder's files (the settings file and
// names outside those folders refused), and the clearing of the error log.

#include "WebBridgeFixture.h"

using namespace webbridgetest;

namespace {

// Fills the data folder and the offline folder with one file of each kind and lets the page ask
// for them by command. Each answer comes back as a call of the page function addToGeneralLog with
// three arguments: the command, the name asked for and the content. The tests compare that content
// and then search the error log, since a refused name and a missing file both give empty content
// and differ only in what is logged.
const wchar_t* const kGUID = L"11111111-2222-3333-4444-555555555555";

class WebBridgeFilesTest : public WebBridgeFixture {
protected:
    void SetUp() override
    {
        WebBridgeFixture::SetUp();
        m_Online();
        // Three backups for three cases of the address label: a has an address, b has no address
        // file and c has an empty one. The listing shows b and c alike as "(No address)".
        m_Write(m_DataPath(L"a.autosave-backup"), "A");
        m_Write(m_DataPath(L"a.address-backup"), "1 High St");
        m_Write(m_DataPath(L"b.autosave-backup"), "B");
        m_Write(m_DataPath(L"c.autosave-backup"), "C");
        m_Write(m_DataPath(L"c.address-backup"), "");
        m_Write(m_DataPath(L"notes.txt"), "line one\nline two");
        // The value serves as a marker: the reading test searches the error log for its beginning.
        m_Write(m_DataPath(L"settings.txt"), "Settings/LoginHash=5f4dcc3b5aa765d61d8327deb882cf99\r\n");
        m_Write(m_DataPath(CString(L"0-0-0-0-0-") + kGUID + L".autosave"), "plan");
        m_Write(m_DataPath(CString(L"autoopened-20261214120000-0-0-0-0-0-") + kGUID + L".autosave-backup"),
                "old plan");
        m_Write(m_Offline(L".X $ 1-2-3-4.zorxml.Ab3dEf"), "<x");
        std::filesystem::create_directories(m_DataPath(L"sub"));
        m_Write(m_Offline(L"X $ 1-2-3-4.zorxml"), "<x/>");
        // The target is a file the page may read, so when the link is neither listed nor read,
        // that is due to its being a link.
        std::filesystem::create_symlink(m_DataPath(L"notes.txt"), m_DataPath(L"link.txt"));
    }
    // The content the page received for the last file command.
    CString m_LastContent() const
    {
        const auto calls = m_CallsOf(L"addToGeneralLog");
        // The placeholder keeps a command that was never answered from passing for one answered
        // with empty content.
        return calls.empty() ? CString(L"<none>") : calls.back().arguments.at(2);
    }
};

TEST_F(WebBridgeFilesTest, ListingNamesDataFilesThenOfflineFiles)
{
    m_Browser().m_OnPageCommand(L"getDirectory");
    const auto calls = m_CallsOf(L"addToGeneralLog");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(0), L"getDirectory");
    EXPECT_EQ(calls[0].arguments.at(1), L"getDirectory");
    const CString strListing = calls[0].arguments.at(2);
    // Find gives -1 for a missing entry. As the first position must be at least 0 and each next
    // one greater, the comparisons below prove both that all five are there and their order.
    const int nA = strListing.Find(CString(L"1 High St: a.autosave-backup\r\n"));
    const int nB = strListing.Find(CString(L"(No address): b.autosave-backup\r\n"));
    const int nC = strListing.Find(CString(L"(No address): c.autosave-backup\r\n"));
    const int nNotes = strListing.Find(CString(L"notes.txt\r\n"));
    const int nOffline = strListing.Find(CString(L"offline/X $ 1-2-3-4.zorxml\r\n"));
    EXPECT_GE(nA, 0);
    EXPECT_GT(nB, nA);
    EXPECT_GT(nC, nB);
    EXPECT_GT(nNotes, nC);
    EXPECT_GT(nOffline, nNotes) << "offline files come after the data folder's";
    EXPECT_TRUE(Text::m_EndsWith(strListing.imp, L"offline/X $ 1-2-3-4.zorxml\r\n"));
    // The address files appear only as labels in front of their backups, not as entries.
    EXPECT_EQ(strListing.Find(CString(L".address-backup")), -1);
    EXPECT_EQ(strListing.Find(CString(L"sub\r\n")), -1) << "folders are not listed";
    EXPECT_EQ(strListing.Find(CString(L"link.txt")), -1) << "nor links";
}

TEST_F(WebBridgeFilesTest, TheDataFilesAreReadButNotTheSettings)
{
    // Has the name form of a temporary file of the settings file, with the same content, and must
    // be refused just like it.
    m_Write(m_DataPath(L".settings.txt.Ab3dEf"), "Settings/LoginHash=5f4dcc3b5aa765d61d8327deb882cf99\r\n");
    CZORBaseApp::m_LogError(L"an entry of the log");
    struct Case {
        CString strName;
        const wchar_t* pszContent;
    };
    // The line feed in notes.txt arrives as carriage return and line feed. The offline file with
    // the leading dot is readable, so a name of that form is refused only for the settings file.
    const Case cases[] = {
        {L"offline/X $ 1-2-3-4.zorxml", L"<x/>"},
        {CString(L"0-0-0-0-0-") + kGUID + L".autosave", L"plan"},
        {CString(L"autoopened-20261214120000-0-0-0-0-0-") + kGUID + L".autosave-backup", L"old plan"},
        {L"notes.txt", L"line one\r\nline two"},
        {L"a.address-backup", L"1 High St"},
        {L"offline/.X $ 1-2-3-4.zorxml.Ab3dEf", L"<x"},
    };
    for (const Case& c : cases) {
        m_Browser().m_OnPageCommand(CString(L"getTextFile?") + c.strName);
        EXPECT_EQ(m_LastContent(), c.pszContent) << Narrow(c.strName);
        EXPECT_EQ(m_CallsOf(L"addToGeneralLog").back().arguments.at(0), L"getTextFile");
        EXPECT_EQ(m_CallsOf(L"addToGeneralLog").back().arguments.at(1), c.strName);
        m_Browser().m_OnPageCommand(CString(L"getOtherFile?") + c.strName);
        // Only checked for being there, as the exact text is compared for getTextFile alone.
        EXPECT_FALSE(m_LastContent().IsEmpty()) << Narrow(c.strName);
        EXPECT_EQ(m_CallsOf(L"addToGeneralLog").back().arguments.at(0), L"getOtherFile");
    }
    // The error log, as the page reads it for its support log.
    m_Browser().m_OnPageCommand(L"getTextFile?errorlog.txt");
    EXPECT_NE(m_LastContent().Find(CString(L"an entry of the log")), -1) << Narrow(m_LastContent());

    // Missing files, folders and links read as nothing.
    for (const wchar_t* pszName : {L"nothere.txt", L"link.txt", L"sub", L"offline/nothere"}) {
        m_Browser().m_OnPageCommand(CString(L"getTextFile?") + pszName);
        EXPECT_EQ(m_LastContent(), L"") << Narrow(pszName);
    }
    // Must stand before the refused names below, which do write such entries. It shows that a
    // missing file, a folder or a link is not logged as a refusal.
    EXPECT_EQ(m_ErrorLog().Find(CString(L"refused")), -1);

    // The settings file (and the temporary file of its write) and names
    // outside the two folders are refused.
    const CString strAbsolute = Text::m_FromUtf8(m_DataPath(L"notes.txt"));
    // The absolute path and "offline/../notes.txt" both lead to a file that was read above under
    // its plain name, so the form of the name alone is enough for a refusal. "Settings.TXT" shows
    // that case makes no difference.
    for (const CString& strBad : {CString(L"settings.txt"), CString(L"Settings.TXT"), CString(L".settings.txt.Ab3dEf"),
                                  CString(L"../settings.txt"), strAbsolute, CString(L"offline/../settings.txt"),
                                  CString(L"offline/../notes.txt"), CString(L"sub/x"), CString(L"a\\b"),
                                  CString(L"offline/"), CString(L"..")}) {
        m_Browser().m_OnPageCommand(CString(L"getTextFile?") + strBad);
        EXPECT_EQ(m_LastContent(), L"") << Narrow(strBad);
        m_Browser().m_OnPageCommand(CString(L"getOtherFile?") + strBad);
        EXPECT_EQ(m_LastContent(), L"") << Narrow(strBad);
    }
    EXPECT_NE(m_ErrorLog().Find(CString(L"getTextFile refused a name outside the data folder or of the settings file")),
              -1);
    EXPECT_NE(m_ErrorLog().Find(CString(L"getOtherFile refused")), -1);
    EXPECT_EQ(m_ErrorLog().Find(CString(L"5f4dcc3b")), -1);
}

TEST_F(WebBridgeFilesTest, ClearErrorLogRemovesTheLog)
{
    CZORBaseApp::m_LogError(L"something");
    // Without this check the test would also pass if the entry had never been logged.
    ASSERT_NE(m_ErrorLog().Find(CString(L"something")), -1);
    m_Browser().m_OnPageCommand(L"clearErrorLog");
    EXPECT_EQ(m_ErrorLog().Find(CString(L"something")), -1);
    // The page's own way to the log must agree with the file read directly.
    m_Browser().m_OnPageCommand(L"getTextFile?errorlog.txt");
    EXPECT_EQ(m_LastContent().Find(CString(L"something")), -1);
    EXPECT_TRUE(std::filesystem::exists(m_DataPath(L"settings.txt"))) << "the other data files stay";
}

} // namespace

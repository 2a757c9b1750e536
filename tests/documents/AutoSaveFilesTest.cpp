// The autosave files: their names, archiving into backups, pruning and the
// recovery lookup at start.

#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "documents/XmlDocument.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Checks the autosave files on a temporary folder of each test's own: how names are read, how a
// plan and its companion files are written, how they become dated backups, and how the newest one
// is offered after a restart. A name joins an optional time stamp, a web id of four numbers, an
// energy flag and the plan's GUID; the companions share it with another ending. Times are passed
// in, so the stamps can be compared exactly. The two GUIDs stand for two separate plans.
const CString kGUID = L"11111111-2222-3333-4444-555555555555";
const CString kOther = L"aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";

// 2026-12-14 12:00 local time.
std::time_t Noon()
{
    std::tm tm{};
    // Years count from 1900 and months from 0, so 126 and 11 give December 2026.
    tm.tm_year = 126;
    tm.tm_mon = 11;
    tm.tm_mday = 14;
    tm.tm_hour = 12;
    // Leaves it to mktime to find out whether daylight saving time applies. The result is local
    // time, as are the stamps in the backup names.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class AutoSaveFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so the pattern has to be a
        // writable string; afterwards it holds the folder's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorin-autosave-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_path = pattern;
        m_strFolder = CString(m_path.wstring());
    }
    void TearDown() override { std::filesystem::remove_all(m_path); }

    void m_Write(const CString& strName, const std::string& text = "x")
    {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the test goes on.
        std::ofstream(m_path / Text::m_ToUtf8(strName.imp), std::ios::binary) << text;
    }
    bool m_Has(const CString& strName) const { return std::filesystem::exists(m_path / Text::m_ToUtf8(strName.imp)); }
    std::vector<CString> m_Names() const
    {
        std::vector<CString> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.emplace_back(entry.path().filename().wstring());
        // A directory is listed in no particular order; sorting makes the names comparable with a
        // fixed list.
        std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.imp < b.imp; });
        return names;
    }
    void m_SetTime(const CString& strName, std::time_t t)
    {
        // The first entry is the access time and the second the modification time, by which the
        // newest file is told.
        const timeval times[2] = {{t, 0}, {t, 0}};
        ::utimes((m_path / Text::m_ToUtf8(strName.imp)).c_str(), times);
    }

    std::filesystem::path m_path;
    CString m_strFolder;
};

} // namespace

TEST(AutoSaveNames, ParsingTheWebIdAndTheEnergyFlag)
{
    // The web id takes four parts, the flag one and the GUID five, so a name needs ten;
    // "1-2-1-A-B-C-D-E" has eight and gives nothing. A time stamp in front is skipped. An id of
    // four zeros reads as empty, and a malformed id does not cost the flag, as the row with "x"
    // shows.
    const struct {
        const wchar_t* name;
        const wchar_t* webId;
        bool bEPC;
    } cases[] = {
        {L"0-0-0-0-0-11111111-2222-3333-4444-555555555555.autosave", L"", false},
        {L"12-3-45-6-1-A-B-C-D-E.autosave", L"12-3-45-6", true},
        {L"20261214120000-12-3-45-6-1-A-B-C-D-E.autosave", L"12-3-45-6", true},
        {L"12-3-45-6-0-A-B-C-D-E.autosave-backup", L"12-3-45-6", false},
        {L"12-x-45-6-1-A-B-C-D-E.autosave", L"", true}, // not four numbers
        {L"1-2-1-A-B-C-D-E.autosave", L"", false},      // too few parts
        {L"plain.autosave", L"", false},
    };
    for (const auto& c : cases) {
        const auto [strWebId, bEPC] = AutoSaveFiles::m_ParseAutoSaveName(c.name);
        EXPECT_EQ(strWebId.imp, c.webId) << c.name;
        EXPECT_EQ(bEPC, c.bEPC) << c.name;
    }
    EXPECT_EQ(AutoSaveFiles::m_GetBackupGUID(L"20261214120000-0-0-0-0-0-" + kGUID + L".address-backup"), kGUID);
    EXPECT_EQ(AutoSaveFiles::m_GetBackupGUID(L"a-b-c-d-e.autosave"), L"");
    // The form allows an empty id and four zeros, so passing this check does not mean that a plan
    // has a web id. Too few, too many or missing numbers fail.
    for (const wchar_t* id : {L"", L"12-3-45-6", L"0-0-0-0"})
        EXPECT_TRUE(AutoSaveFiles::m_IsWebIdForm(id)) << id;
    for (const wchar_t* id : {L"1-2", L"../x", L"1-2-3-4-5", L"1-2-3-"})
        EXPECT_FALSE(AutoSaveFiles::m_IsWebIdForm(id)) << id;
}

TEST(AutoSaveNames, OnlyTheEndingIsReplacedForTheCompanions)
{
    // The folder's name contains ".autosave" too; replacing it everywhere would point the
    // companion into another folder.
    EXPECT_EQ(AutoSaveFiles::m_CompanionPath(L"/d/x.autosave.d/0-0-0-0-0-G.autosave", L".address"),
              L"/d/x.autosave.d/0-0-0-0-0-G.address");
}

TEST_F(AutoSaveFolder, WritingBesideAFolderNamedLikeAnAutoSave)
{
    const CString strInner = m_strFolder + L"/data.autosave";
    // The second argument has the folder created if it is not there yet.
    ASSERT_TRUE(FileSystem::m_FolderExists(strInner, true));
    const CString strPath = strInner + L"/0-0-0-0-0-" + kGUID + L".autosave";
    const std::vector<unsigned char> bytes{1, 2, 3};
    // An empty answer means success. The info text is empty here, so no .autoinfo file is made,
    // while the address gets its file.
    EXPECT_EQ(AutoSaveFiles::m_WriteAutoSave(strPath, bytes, CString(), L"1 High Street"), L"");
    EXPECT_TRUE(FileSystem::m_FileExists(strPath));
    EXPECT_EQ(FileSystem::m_ReadTextFile(strInner + L"/0-0-0-0-0-" + kGUID + L".address"), L"1 High Street");
    EXPECT_FALSE(FileSystem::m_FileExists(strInner + L"/0-0-0-0-0-" + kGUID + L".autoinfo"));

    // A companion holding the text already is not written again; another
    // text replaces it.
    const CString strAddress = strInner + L"/0-0-0-0-0-" + kGUID + L".address";
    // Tells whether a file was replaced, even by equal text: an untouched file keeps its inode
    // number. A failing stat gives 0, which is ruled out below before the numbers are compared.
    const auto inode = [](const CString& strFile) {
        struct stat st {};
        return ::stat(Text::m_ToUtf8(strFile.imp).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto nBefore = inode(strAddress);
    ASSERT_NE(nBefore, 0u);
    EXPECT_EQ(AutoSaveFiles::m_WriteAutoSave(strPath, bytes, CString(), L"1 High Street"), L"");
    EXPECT_EQ(inode(strAddress), nBefore);
    EXPECT_EQ(AutoSaveFiles::m_WriteAutoSave(strPath, bytes, CString(), L"2 High Street"), L"");
    // A new number shows that the text went into another file that then took over the name, not
    // into the existing one.
    EXPECT_NE(inode(strAddress), nBefore);
    EXPECT_EQ(FileSystem::m_ReadTextFile(strAddress), L"2 High Street");

    // A path that cannot be written answers the failure; nothing is left.
    const CString strMissing = m_strFolder + L"/missing/x.autosave";
    EXPECT_EQ(AutoSaveFiles::m_WriteAutoSave(strMissing, bytes, CString(), L"t"),
              L"CUndoData::m_CopyUndoToAutoSave:\r\nfSave.Open failed");
}

TEST_F(AutoSaveFolder, EndingAPlanViewKeepsOneGenerationOfBackupsOfThatPlan)
{
    const CString strBase = L"0-0-0-0-0-" + kGUID;
    const CString strOtherBase = L"12-3-45-6-1-" + kOther;
    auto autosave = [&](const CString& base) {
        m_Write(base + L".autosave");
        m_Write(base + L".autoinfo");
        m_Write(base + L".address");
    };
    autosave(strBase);
    autosave(strOtherBase);
    const std::time_t now = Noon();
    AutoSaveFiles::m_ArchiveAutoSavesIn(m_strFolder, kGUID, now);
    AutoSaveFiles::m_ArchiveAutoSavesIn(m_strFolder, kGUID, now); // nothing left to archive
    autosave(strBase);
    // A minute later the plan is archived again. The stamps in the list below are 12:01 only, so
    // the backups made at 12:00 have given way to the new generation.
    AutoSaveFiles::m_ArchiveAutoSavesIn(m_strFolder, kGUID, now + 60);

    EXPECT_EQ(m_Names(), (std::vector<CString>{
                             L"12-3-45-6-1-" + kOther + L".address",
                             L"12-3-45-6-1-" + kOther + L".autoinfo",
                             L"12-3-45-6-1-" + kOther + L".autosave",
                             L"20261214120100-" + strBase + L".address-backup",
                             L"20261214120100-" + strBase + L".autosave-backup",
                         }))
        << "the other plan's files stay; the info file goes";
}

TEST_F(AutoSaveFolder, BackupsOlderThanFourteenDaysArePruned)
{
    // Age is counted in whole days: 14 days before 14 December is 30 November. The backup from
    // midnight of that day is twelve hours past 14 days at noon and still stays, while the one a
    // second earlier goes.
    const std::time_t now = Noon();
    const CString strName = L"-0-0-0-0-0-" + kGUID + L".autosave-backup";
    m_Write(L"20261129235959" + strName); // 15 days back
    m_Write(L"20261130000000" + strName); // 14 days back, the cutoff day
    m_Write(L"20261214110000-0-0-0-0-0-" + kGUID + L".address-backup");
    m_Write(L"20261101000000-0-0-0-0-0-" + kGUID + L".address-backup");
    // Years old, but the prefix keeps it from being pruned; only names that begin with the stamp
    // are.
    m_Write(L"autoopened-20200101000000-0-0-0-0-0-" + kGUID + L".autosave-backup");
    AutoSaveFiles::m_PruneOldBackups(m_strFolder, now);
    EXPECT_EQ(m_Names(), (std::vector<CString>{
                             L"20261130000000" + strName,
                             L"20261214110000-0-0-0-0-0-" + kGUID + L".address-backup",
                             L"autoopened-20200101000000-0-0-0-0-0-" + kGUID + L".autosave-backup",
                         }));
}

TEST_F(AutoSaveFolder, WithoutAutoSavesTheLeftOverCompanionsGo)
{
    // Without the plan itself these two have nothing to describe and are removed. The dated backup
    // is no leftover and stays.
    m_Write(L"0-0-0-0-0-" + kGUID + L".autoinfo");
    m_Write(L"0-0-0-0-0-" + kGUID + L".address");
    m_Write(L"20261214110000-0-0-0-0-0-" + kGUID + L".address-backup");
    const auto found = AutoSaveFiles::m_FindAutoSaveToRecover(m_strFolder, Noon(), nullptr, nullptr);
    EXPECT_TRUE(found.first.IsEmpty());
    EXPECT_TRUE(found.second.IsEmpty());
    EXPECT_EQ(m_Names(), (std::vector<CString>{L"20261214110000-0-0-0-0-0-" + kGUID + L".address-backup"}));
}

TEST_F(AutoSaveFolder, TheNewestAutoSaveIsRecoveredAndTheOlderWaitsForTheNextStart)
{
    const CString strOld = L"0-0-0-0-0-" + kOther + L".autosave";
    const CString strNew = L"12-3-45-6-1-" + kGUID + L".autosave";
    m_Write(strOld, "old plan");
    m_Write(strNew, "new plan");
    // The info file holds the calling application's request; recovery reads it back into the
    // caller object.
    m_Write(L"12-3-45-6-1-" + kGUID + L".autoinfo", "new?<appname>etech</appname>");
    // Both files are written within moments of each other, so their times are set by hand to make
    // the order certain.
    m_SetTime(strOld, Noon() - 600);
    m_SetTime(strNew, Noon() - 60);
    // What a write cut short leaves: removed, never offered.
    m_Write(L"." + strNew + L".Ab3dEf", "half");

    AutoSaveFiles::m_RemoveStaleTemporaries(m_strFolder);
    Quorin::CallingApp caller;
    const auto found = AutoSaveFiles::m_FindAutoSaveToRecover(m_strFolder, Noon(), &caller, nullptr);
    EXPECT_EQ(found.first, strNew);
    const std::string text = "new plan";
    EXPECT_EQ(found.second,
              CXmlDocument::m_Buffer2Tag(reinterpret_cast<const unsigned char*>(text.data()), text.size(), true));
    EXPECT_EQ(caller.m_GetAppName(), L"etech") << "the request is current again";
    // The stamp is the time passed in, 12:00, not the file's own 11:59. The new name no longer
    // ends in .autosave, so the next start passes over it and comes to the older plan.
    EXPECT_TRUE(m_Has(L"autoopened-20261214120000-" + strNew + L"-backup"));
    EXPECT_FALSE(m_Has(strNew));
    EXPECT_FALSE(m_Has(L"." + strNew + L".Ab3dEf"));
    EXPECT_TRUE(m_Has(strOld));

    const auto next = AutoSaveFiles::m_FindAutoSaveToRecover(m_strFolder, Noon() + 1, nullptr, nullptr);
    EXPECT_EQ(next.first, strOld);
    EXPECT_FALSE(m_Has(strOld));
}

TEST_F(AutoSaveFolder, TheStartRemovesOnlyTheTemporariesOfItsOwnWrites)
{
    // A temporary of a save has a leading dot, a name, a known ending and six letters or digits
    // after a last dot; five characters or a hyphen among them spare the file. The other form is
    // "zor" with ten letters or digits and no dot. Without the leading dot, as in
    // "notes.txt.Ab3dEf", a file is left alone.
    const struct {
        const wchar_t* name;
        bool bRemoved;
    } cases[] = {
        {L".0-0-0-0-0-x.autosave.Ab3dEf", true},
        {L".0-0-0-0-0-x.address.zzzzzz", true},
        {L".12 High St $ -x.zorxml.Q1w2E3", true}, // an offline save cut short
        {L".P1 -- 1 High St.etech.000000", true},  // a caller's offline save
        {L".settings.txt.a1B2c3", true},
        {L"zorAbCdEf1234", true}, // the name a request is served under
        {L".autosave.Ab3dEf", false}, // no name before the extension
        {L".x.autosave.Ab3dE", false},
        {L".x.autosave.Ab3d-f", false},
        {L".hidden", false},
        {L"0-0-0-0-0-x.autosave", false},
        {L"zorAbCdEf123", false},
        {L"zor.AbCdEf1234", false},
        {L"notes.txt.Ab3dEf", false},
    };
    // All files are there before the single call, so the ones to keep are tested beside the ones
    // to remove.
    for (const auto& c : cases)
        m_Write(c.name);
    AutoSaveFiles::m_RemoveStaleTemporaries(m_strFolder);
    for (const auto& c : cases)
        EXPECT_EQ(m_Has(c.name), !c.bRemoved) << Text::m_ToUtf8(c.name);
}

TEST_F(AutoSaveFolder, ARecoveredFileIsKeptByALinkAndLeavesTheOfferOnlyWhenRetired)
{
    const CString strName = L"0-0-0-0-0-" + kGUID + L".autosave";
    m_Write(strName, "plan");
    m_SetTime(strName, Noon() - 60);
    const CString strCopy = AutoSaveFiles::m_RecoveredName(m_strFolder, strName);
    // The stamp comes from the file's modification time, a minute before noon. As it does not
    // depend on the time of the start, a repeated start arrives at the same name.
    EXPECT_EQ(strCopy, L"autoopened-20261214115900-" + strName + L"-backup");
    AutoSaveFiles::m_KeepRecoveredCopy(m_strFolder, strName, strCopy);
    // The copy exists already; the second call must neither fail nor add another name.
    AutoSaveFiles::m_KeepRecoveredCopy(m_strFolder, strName, strCopy); // a start repeated
    EXPECT_EQ(m_Names(), (std::vector<CString>{strName, strCopy})) << "still offered";
    // Retiring takes away the original name only, so the plan lives on under the name of the copy.
    AutoSaveFiles::m_RetireRecovered(m_strFolder, strName, strCopy);
    EXPECT_EQ(m_Names(), std::vector<CString>{strCopy});

    // Without the link (a file system that has none) the file is moved.
    m_Write(strName, "plan");
    // Taking the copy away leaves the state in which no link could be made. Retiring then has to
    // rename the file, because deleting it would lose the only copy of the plan.
    std::filesystem::remove(m_path / Text::m_ToUtf8(strCopy.imp));
    AutoSaveFiles::m_RetireRecovered(m_strFolder, strName, strCopy);
    EXPECT_EQ(m_Names(), std::vector<CString>{strCopy});
}

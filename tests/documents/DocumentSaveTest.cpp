// Saving the editable document: the container text, its errors, the plan
// file and streams, the fingerprint, the names of autosave and local files,
// and the failure reports.

#include "DocumentFixture.h"

#include "documents/ExportViewGuard.h"
#include "documents/XmlDocument.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "model/InstanceData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

using documentfixture::Fixture;
using documentfixture::Wide;

namespace {

std::string Narrow(const CString& text) { return Text::m_ToUtf8(text); }

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const wchar_t* const kUndoSaveReport =
    L"Quorin encountered a problem while saving your undo data.\r\n\r\nWhen you click OK, we will open an email for "
    L"you\r\ncontaining the error details.\r\nPlease send this to the email address supplied.\r\n\r\nQuorin will "
    L"then undo your last action.";
const wchar_t* const kSaveReport =
    L"Quorin encountered a problem while saving.\r\n\r\nWhen you click OK, Quorin will close and we will\r\nopen an "
    L"email for you containing the error details.\r\n\r\nPlease send this to the email address supplied.\r\n\r\nYou "
    L"should then be ok to reopen Quorin and reload your property.";
const wchar_t* const kLoadReport =
    L"Quorin encountered a problem while loading.\r\n\r\nWhen you click OK, Quorin will close and we will\r\nopen an "
    L"email for you containing the error details.\r\n\r\nPlease send this to the email address supplied.\r\n\r\nIf "
    L"you get this message again next time you load this\r\nproperty, please contact support and\r\nwe will try to "
    L"recover the plan.";

} // namespace

TEST(DocumentContainer, ProbeOfTheContainerText)
{
    Fixture f;
    f.m_Fill();
    f.plan.m_SetAddress(CString(L"Flat 1\\2\r\nBath"));
    const CString container = f.plan.getZORXML(true, true, false);
    const std::string text = Narrow(container);
    const std::regex probe("\r\n<main>\r\n<PROPERTY>\r\n[^]*\r\n</PROPERTY>\r\n</main>\r\n"
                           "<zorfile>[0-9]{8}[A-Za-z0-9+/=]+</zorfile>\r\n<source />\r\n");
    EXPECT_TRUE(std::regex_match(text, probe)) << text.substr(0, 300) << " ... " << text.substr(text.size() - 120);
    EXPECT_EQ(container.Find(CString(L"\\")), -1);
    EXPECT_GE(container.Find(CString(L"<ADDRESS>Flat 1/2 | Bath</ADDRESS>")), 0);

    // The archive in it is the plan.
    CXmlDocument document(container);
    CXMemFile file;
    ASSERT_TRUE(document.m_Tag2File(file, CString(L"zorfile")));
    documentfixture::Document copy;
    EXPECT_EQ(planbytes::Load(copy, planbytes::Bytes(document.m_GetBuffer())), L"");
    EXPECT_EQ(copy.m_GetFloorCount(), 2);

    // Without the archive: the main part only. The calling application's
    // name is the source.
    const std::string plain = Narrow(f.plan.getZORXML(true, false, false));
    EXPECT_EQ(plain.substr(plain.size() - 9), "</main>\r\n");
    f.host.m_GetCallingApp().m_SetAppName(CString(L"etech"));
    EXPECT_GE(f.plan.getZORXML(true, true, false).Find(CString(L"\r\n<source>etech</source>\r\n")), 0);
}

TEST(DocumentContainer, ErrorWords)
{
    Fixture f;
    f.m_Fill();
    EXPECT_EQ(f.plan.getZORXML(false, true, false), L"<error>abandoned</error>");
    f.plan.m_SetDocumentOpen(0);
    EXPECT_EQ(f.plan.getZORXML(true, true, false), L"<error>nodocument</error>");

    // An archive that cannot be written gives no container without its
    // plan, and no undo report.
    Fixture empty;
    empty.plan.m_SetDocumentOpen(1);
    EXPECT_EQ(empty.plan.getZORXML(true, true, false), L"<error>archivefailed</error>");
    EXPECT_TRUE(empty.host.m_Reports.empty());
    EXPECT_TRUE(empty.host.m_Actions.empty());
}

TEST(DocumentContainer, ExportViewIsPutBackAlsoWhenWritingThrows)
{
    Fixture f;
    f.m_Fill();
    f.plan.m_View.m_SetShownExtension(2);
    EXPECT_THROW(
        {
            ExportViewGuard guard(f.plan, true);
            EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 4);
            throw std::runtime_error("writing failed");
        },
        std::runtime_error);
    EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 2);
    f.plan.getZORXML(true, false, true);
    EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 2);
}

TEST(DocumentContainer, EnergySurveyExportRecalculatesEveryFloorOnBothEnds)
{
    // With the energy-survey export every floor is recalculated as the
    // export view is entered and again as it is left; a plain export only
    // on entry. Either way the shown part is the one shown before.
    Fixture f;
    f.m_Fill();
    f.plan.m_View.m_SetShownExtension(2);
    std::vector<testplan::TestFloor*> floors;
    for (int i = 0; i < f.plan.m_GetFloorCount(); ++i)
        floors.push_back(static_cast<testplan::TestFloor*>(f.plan.m_GetFloor(i)));
    ASSERT_EQ(floors.size(), 2u);
    struct Case {
        bool bEPC;
        bool bWithArchive;
        int nRecalculations;
    } cases[] = { { true, true, 2 }, { true, false, 2 }, { false, true, 1 }, { false, false, 1 } };
    for (const Case& c : cases) {
        for (testplan::TestFloor* pFloor : floors)
            pFloor->m_nRoomRecalculations = 0;
        const CString container = f.plan.getZORXML(true, c.bWithArchive, c.bEPC);
        EXPECT_EQ(container.Find(CString(L"<error>")), -1);
        for (testplan::TestFloor* pFloor : floors)
            EXPECT_EQ(pFloor->m_nRoomRecalculations, c.nRecalculations) << c.bEPC << c.bWithArchive;
        EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 2);
    }
}

TEST(DocumentSave, SaveOpenSaveGivesTheSameArchive)
{
    Fixture f;
    f.m_Fill();
    ASSERT_EQ(f.plan.m_LocalSave(Wide(f.folder), false, false), L"");
    const std::filesystem::path path = f.folder / "12 High Street Bath.zorxml";
    ASSERT_TRUE(std::filesystem::exists(path));

    documentfixture::Document opened;
    opened.m_SetHost(&f.host);
    ASSERT_TRUE(opened.m_Open(Wide(path), false));
    const planbytes::Bytes first = planbytes::Save(opened);
    ASSERT_EQ(opened.m_LocalSave(Wide(f.folder), false, false), L"");
    documentfixture::Document again;
    again.m_SetHost(&f.host);
    ASSERT_TRUE(again.m_Open(Wide(path), false));
    // Read back and written again byte for byte, the area labels' ids
    // included.
    EXPECT_EQ(first, planbytes::Save(again));
    EXPECT_EQ(again.m_GetAddress(), L"12 High Street\r\nBath");
}

TEST(DocumentSave, PlanFileAndStreams)
{
    Fixture f;
    f.m_Fill();
    f.plan.m_SetDocumentsFolder(Wide(f.folder) + L"/");

    // "(Untitled)" is not written and counts as saved.
    f.plan.m_SetFileName(CString(L"(Untitled)"));
    EXPECT_EQ(f.plan.m_SaveZOR(nullptr, false), 1);
    EXPECT_TRUE(std::filesystem::is_empty(f.folder / "AppData" / "offline"));

    f.plan.m_SetFileName(CString(L"plan"));
    f.plan.m_SetModified(true);
    EXPECT_EQ(f.plan.m_SaveZOR(nullptr, false), 1);
    EXPECT_EQ(f.plan.m_GetChangeMarker(), 0);
    const std::string bytes = ReadFile(f.folder / "plan.zor");
    EXPECT_EQ(planbytes::Bytes(bytes.begin(), bytes.end()), f.m_Archive());

    // A stream save in stream mode holds the archive as the file has it,
    // without a stray zero byte on the end.
    CXMemFile snapshot;
    EXPECT_EQ(f.plan.m_SaveVarious(false, &snapshot, true), 1);
    ASSERT_EQ(snapshot.m_GetLength(), static_cast<int64_t>(bytes.size()));
    std::string held(bytes.size(), '\0');
    snapshot.m_Read(held.data(), static_cast<unsigned int>(held.size()));
    EXPECT_EQ(held, bytes);
    // No stream and no file asked for; refused while loading or saving.
    EXPECT_EQ(f.plan.m_SaveVarious(false, nullptr, true), 0);
    f.plan.m_SetLoadingState(1);
    CXMemFile refused;
    EXPECT_EQ(f.plan.m_SaveVarious(false, &refused, true), 0);
    EXPECT_EQ(refused.m_GetLength(), 0);
    f.plan.m_SetLoadingState(0);
    EXPECT_EQ(f.plan.m_GetSavingState(), 0);

    // Suspended: nothing written; a stream save counts as done.
    f.plan.m_SuspendSave(true);
    CXMemFile suspended;
    EXPECT_EQ(f.plan.m_SaveZOR(&suspended, true), 1);
    EXPECT_EQ(suspended.m_GetLength(), 0);
    EXPECT_EQ(f.plan.m_SaveZOR(nullptr, false), 0);
    f.plan.m_SuspendSave(false);
}

// The identity follows the plan as each step is taken (the update below),
// and only a large change moves it; a save of either kind writes the plan as
// it stands and changes nothing of it.
TEST(DocumentSave, FingerprintFollowsOnlyLargeChanges)
{
    Fixture f;
    f.m_Fill();
    f.plan.m_UpdateIdentityFingerprint();
    const CString stored = f.plan.m_GetIdentityFingerprint();
    ASSERT_FALSE(stored.IsEmpty());
    const CString before = f.plan.getZORXML(true, false, false);

    // One room more of four: kept, and the file id with it.
    f.m_AddRoom(f.plan.m_GetFloor(0), 8000);
    f.plan.m_UpdateIdentityFingerprint();
    EXPECT_EQ(f.plan.m_GetIdentityFingerprint(), stored);
    const CString fileId = CXmlDocument::m_GetTagText(before, CString(L"FILEID"));
    EXPECT_EQ(CXmlDocument::m_GetTagText(f.plan.getZORXML(true, false, false), CString(L"FILEID")), fileId);

    // Four rooms more: a save keeps the plan (and its identity) as it is;
    // the next step replaces it.
    for (int i = 0; i < 4; ++i)
        f.m_AddRoom(f.plan.m_GetFloor(1), 4000 * (i + 1));
    for (const bool bStreamMode : {true, false}) {
        CXMemFile saved;
        f.plan.m_SaveZOR(&saved, bStreamMode);
        EXPECT_EQ(f.plan.m_GetIdentityFingerprint(), stored) << bStreamMode;
    }
    f.plan.m_UpdateIdentityFingerprint();
    EXPECT_NE(f.plan.m_GetIdentityFingerprint(), stored);
    EXPECT_EQ(f.plan.m_GetIdentityFingerprint(), f.plan.m_GetShapeFingerprint());
}

TEST(DocumentSave, AutosaveName)
{
    Fixture f;
    f.m_Fill();
    const CString prefix = FileSystem::m_GetAppDataPrefix();
    EXPECT_EQ(f.plan.m_GetAutoSaveName(), prefix + L"0-0-0-0-0-12345678-9abc-def0-1234-56789abcdef0.autosave");
    // The digit is the plan's own mode, whatever the application's flag.
    f.host.m_bEPC = true;
    EXPECT_EQ(f.plan.m_GetAutoSaveName(), prefix + L"0-0-0-0-0-12345678-9abc-def0-1234-56789abcdef0.autosave");
    f.host.m_bEPC = false;
    f.plan.m_SetEPCMode(true);
    f.plan.m_SetWebServiceId(CString(L"12-3-45-6"));
    EXPECT_EQ(f.plan.m_GetAutoSaveName(), prefix + L"12-3-45-6-1-12345678-9abc-def0-1234-56789abcdef0.autosave");
    // Ids of another form never reach the name: the web id counts as none,
    // a new GUID is made.
    f.plan.m_SetWebServiceId(CString(L"../../x-1-2-3"));
    f.plan.m_SetDocumentIdentifier(CString(L"../../../etc/passwd"));
    EXPECT_EQ(f.plan.m_GetAutoSaveName(), prefix + L"0-0-0-0-1-0A1B2C3D-0000-4000-8000-00000000C0DE.autosave");
    EXPECT_EQ(f.plan.m_GetDocumentIdentifier(), L"0A1B2C3D-0000-4000-8000-00000000C0DE");
}

TEST(DocumentSave, LocalSaveNames)
{
    Fixture f;
    f.m_Fill();
    const CString offline = Wide(f.m_Offline());
    ASSERT_EQ(f.plan.m_LocalSave(offline, false, true), L"");
    EXPECT_TRUE(std::filesystem::exists(
        f.m_Offline() / "12 High Street Bath $ -12345678-9abc-def0-1234-56789abcdef0.zorxml"));
    // Name and folder are the plan's own again.
    EXPECT_EQ(f.plan.m_GetFileName(), L"");

    // A calling application's files: the property's previous file goes once
    // the new one is in place.
    f.host.m_NewRequest(CString(L"open?<appname>etech</appname><propertyid>P1</propertyid>"));
    f.plan.m_SetWebServiceId(CString(L"1-2-3-4"));
    std::ofstream(f.m_Offline() / "P1 -- old $ 9-9-9-9.etech") << "old";
    std::ofstream(f.m_Offline() / "P10 -- other.etech") << "other";
    ASSERT_EQ(f.plan.m_LocalSave(offline, false, true), L"");
    EXPECT_TRUE(std::filesystem::exists(f.m_Offline() / "P1 -- 12 High Street Bath $ 1-2-3-4.etech"));
    EXPECT_FALSE(std::filesystem::exists(f.m_Offline() / "P1 -- old $ 9-9-9-9.etech"));
    EXPECT_TRUE(std::filesystem::exists(f.m_Offline() / "P10 -- other.etech"));
    // Saved again under the same name: the file just written stays.
    ASSERT_EQ(f.plan.m_LocalSave(offline, false, true), L"");
    EXPECT_TRUE(std::filesystem::exists(f.m_Offline() / "P1 -- 12 High Street Bath $ 1-2-3-4.etech"));

    // A property id that could leave the folder is refused.
    f.host.m_GetCallingApp().m_SetPropertyID(CString(L"../../x"));
    EXPECT_NE(f.plan.m_LocalSave(offline, false, true), L"");
    EXPECT_FALSE(std::filesystem::exists(f.folder / "AppData" / "x -- 12 High Street Bath $ 1-2-3-4.etech"));

    // No folder: beside the plan file, by default in "ZOR Documents" of the
    // user's documents folder; an old "C:\" counts as none.
    f.host.m_NewRequest(CString());
    FileSystem::m_SetDocumentsFolder(Wide(f.folder / "Documents"));
    std::filesystem::create_directory(f.folder / "Documents");
    f.plan.m_SetDocumentsFolder(CString(L"C:\\"));
    ASSERT_EQ(f.plan.m_LocalSave(CString(), false, false), L"");
    FileSystem::m_SetDocumentsFolder(CString());
    EXPECT_TRUE(std::filesystem::exists(f.folder / "Documents" / "ZOR Documents" / "12 High Street Bath.zorxml"));
    EXPECT_EQ(std::filesystem::status(f.folder / "Documents" / "ZOR Documents").permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(f.plan.m_GetDocumentsFolder(), L"C:\\");

    // No document: nothing written, no error.
    Fixture none;
    EXPECT_EQ(none.plan.m_LocalSave(offline, false, true), L"");
}

TEST(DocumentSave, UnwritableTargetKeepsTheOldFile)
{
    Fixture f;
    f.m_Fill();
    // A folder that is a file cannot be written into.
    std::ofstream(f.folder / "blocker") << "x";
    const CString result = f.plan.m_LocalSave(Wide(f.folder / "blocker"), false, false);
    EXPECT_TRUE(Text::m_StartsWith(result, CString(L"Could not write "))) << Narrow(result);
    EXPECT_GE(result.Find(CString(L"\r\nCZORData::m_LocalSave()")), 0);

    // A target that cannot be replaced (here a folder of that name) stays
    // as it was, and no temporary file is left beside it.
    const std::filesystem::path taken = f.folder / "taken";
    std::filesystem::create_directories(taken / "12 High Street Bath.zorxml");
    std::ofstream(taken / "12 High Street Bath.zorxml" / "inside") << "old";
    EXPECT_NE(f.plan.m_LocalSave(Wide(taken), false, false), L"");
    EXPECT_EQ(ReadFile(taken / "12 High Street Bath.zorxml" / "inside"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(taken), std::filesystem::directory_iterator()), 1);

    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    const std::filesystem::path locked = f.folder / "locked";
    std::filesystem::create_directory(locked);
    std::ofstream(locked / "12 High Street Bath.zorxml") << "old";
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_NE(f.plan.m_LocalSave(Wide(locked), false, false), L"");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(locked / "12 High Street Bath.zorxml"), "old");
}

TEST(DocumentReports, TextsWordsAndWhatFollows)
{
    // An undo snapshot that cannot be written: reported, then the last
    // change is undone from the queue.
    Fixture f;
    f.plan.m_SetDocumentOpen(1);
    CXMemFile snapshot;
    EXPECT_EQ(f.plan.m_SaveVarious(false, &snapshot, true), 0);
    ASSERT_EQ(f.host.m_Reports.size(), 1u);
    EXPECT_EQ(f.host.m_Reports[0].strMessage, kUndoSaveReport);
    EXPECT_EQ(f.host.m_Reports[0].strWord, L"saving");
    EXPECT_FALSE(f.host.m_Reports[0].bClose);
    EXPECT_EQ(f.host.m_nUndos, 0);
    f.host.m_RunActions();
    EXPECT_EQ(f.host.m_nUndos, 1);

    // The plan file.
    f.plan.m_SetFileName(CString(L"plan"));
    f.plan.m_SetDocumentsFolder(Wide(f.folder) + L"/");
    EXPECT_EQ(f.plan.m_SaveZOR(nullptr, false), 0);
    ASSERT_EQ(f.host.m_Reports.size(), 2u);
    EXPECT_EQ(f.host.m_Reports[1].strMessage, kSaveReport);
    EXPECT_EQ(f.host.m_Reports[1].strWord, L"saving");
    EXPECT_TRUE(f.host.m_Reports[1].bClose);
    EXPECT_FALSE(std::filesystem::exists(f.folder / "plan.zor"));

    // A load that fails inside the plan.
    f.plan.m_ReportLoadFailure();
    ASSERT_EQ(f.host.m_Reports.size(), 3u);
    EXPECT_EQ(f.host.m_Reports[2].strMessage, kLoadReport);
    EXPECT_EQ(f.host.m_Reports[2].strWord, L"loading");
    EXPECT_TRUE(f.host.m_Reports[2].bClose);
}

// A plan view killed while it writes an autosave file: the next start
// offers the plan of the last step whose copy was complete, and nothing
// cut short is offered or left.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

using testsupport::AppFixture;

namespace {

const int kThicknesses[] = {210, 220, 230};

// The edits both processes make: a plan with a room, then one step each.
void MakeEdits(testsupport::TestApp& app, CZORInterface& ifc, CZORData_Edit& data)
{
    data.m_NewDocument(false);
    data.m_AddDefaultRoom(false);
    app.m_Update();
    for (int n : kThicknesses) {
        data.m_SetExternalWallThickness(n);
        ifc.m_SetChanged(L"Set thickness");
        app.m_Update();
    }
}

void KillSelf(int)
{
    ::kill(::getpid(), SIGKILL);
}

} // namespace

TEST_F(AppFixture, APlanViewKilledDuringItsAutoSaveWriteIsRecoveredFromTheLastCompleteStep)
{
    const CString strChildBase = Text::m_FromUtf8((m_BasePath() / "child").string());
    ASSERT_TRUE(FileSystem::m_FolderExists(strChildBase, true));

    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child: its own data folder, the edits, then a further edit
        // whose autosave write is cut off at half of its bytes.
        FileSystem::m_SetAppSupportFolder(strChildBase);
        m_pApp = m_MakeApp();
        m_CreateInstance();
        MakeEdits(m_App(), m_Interface(), m_Data());
        struct stat st {};
        if (::stat(Text::m_ToUtf8(m_Data().m_GetAutoSaveName().imp).c_str(), &st) != 0)
            ::_exit(3);
        ::signal(SIGXFSZ, KillSelf);
        const rlim_t nHalf = static_cast<rlim_t>(st.st_size / 2);
        const rlimit limit{nHalf, nHalf};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        m_Data().m_SetExternalWallThickness(290);
        m_Interface().m_SetChanged(L"Set thickness");
        m_App().m_Update();
        ::_exit(4); // the write was not cut off
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The same edits here, ended without a crash and recovered at the next
    // start the same way, give the plan expected.
    m_CreateInstance();
    MakeEdits(m_App(), m_Interface(), m_Data());
    m_pApp.reset();
    m_pApp = m_MakeApp();
    m_App().m_StartPlanSession(CString(), CString(), false, false, false);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    const std::vector<unsigned char> expected = m_Data().m_WritePlanBytes();
    m_pApp.reset();

    FileSystem::m_SetAppSupportFolder(strChildBase);
    // The cut-short write left its hidden temporary file beside the
    // autosave file of the last complete step.
    const CString strFolder = FileSystem::m_GetAppDataFolder();
    size_t nTemporaries = 0;
    for (const CString& name : FileSystem::m_ListFiles(strFolder, L"*.*"))
        nTemporaries += name.Find(L".autosave.") > 0 && Text::m_StartsWith(name, CString(L".")) ? 1 : 0;
    EXPECT_EQ(nTemporaries, 1u);
    EXPECT_EQ(FileSystem::m_ListFiles(strFolder, L"*.autosave").size(), 1u);

    m_pApp = m_MakeApp();
    m_App().m_StartPlanSession(CString(), CString(), false, false, false);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 230);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), expected);

    // Only whole files: the recovered one, its fresh autosave and address.
    for (const CString& name : FileSystem::m_ListFiles(strFolder, L"*.*")) {
        EXPECT_FALSE(Text::m_StartsWith(name, CString(L".")) && name != L"." && name != L"..")
            << Text::m_ToUtf8(name.imp);
    }
    const std::vector<CString> backups = FileSystem::m_ListFiles(strFolder, L"*.autosave-backup");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(backups[0], CString(L"autoopened-")));
}

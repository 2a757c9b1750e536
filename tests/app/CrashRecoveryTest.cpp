// A plan view killed while it writes an autosave file, or while a start
// recovers the plan: the next start offers the plan of the last step whose
// copy was complete, and nothing cut short is offered or left.
//
// The harness kills a child process at random moments: at the n-th
// temporary file the process creates (each replacing write makes one),
// within its first 100 ms (the recovering start), or anywhere in its
// session. ctest runs a fixed handful of kills; QUORIN_CRASH_KILLS=200 (and
// QUORIN_CRASH_SEED) make a long run.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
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

// The child's power cut at its n-th temporary file: the file is made, its
// bytes never written. 0 in every process but such a child.
int g_nKillAtTemporary = 0;

} // namespace

// Every temporary file of the program comes from mkstemp: counted here, in
// the test binary, so that no hook sits in the program itself.
extern "C" int mkstemp(char* pTemplate)
{
    using Real = int (*)(char*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "mkstemp"));
    const int fd = real(pTemplate);
    if (g_nKillAtTemporary > 0 && --g_nKillAtTemporary == 0)
        ::kill(::getpid(), SIGKILL);
    return fd;
}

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

namespace {

// What a write cut short leaves: ".<name>.XXXXXX", "zorXXXXXXXXXX".
std::vector<std::string> Temporaries(const CString& strFolder)
{
    std::vector<std::string> found;
    for (const CString& name : FileSystem::m_ListFiles(strFolder, L"*.*")) {
        const std::string s = Text::m_ToUtf8(name.imp);
        if ((s.size() > 8 && s[0] == '.' && s[s.size() - 7] == '.') || (s.size() == 13 && s.rfind("zor", 0) == 0))
            found.push_back(s);
    }
    return found;
}

int StepOf(CZORData_Edit& data)
{
    const std::string s = Text::m_ToUtf8(data.m_GetPostcode().imp);
    return s.size() > 1 && s[0] == 'S' ? std::atoi(s.c_str() + 1) : 0;
}

class CrashHarness : public AppFixture {
protected:
    // The program's start: the plan view starts, recovering what is left
    // over; a plan saved offline is taken up when nothing was. The step the
    // plan stands at, 0 for none.
    int m_Start()
    {
        m_pApp = m_MakeApp();
        m_App().m_StartPlanSession(CString(), CString(), false, false, false);
        m_Advance(0);
        m_App().m_Update();
        if (!m_Data().m_IsDocumentOpen()) {
            const std::vector<CString> saved = FileSystem::m_ListFiles(m_App().m_GetOfflineFolder(), L"*.zorxml");
            if (saved.size() == 1) {
                m_Data().m_OpenOfflinePlan(saved[0]);
                m_Advance(0);
                m_App().m_Update();
            }
        }
        return m_Data().m_IsDocumentOpen() ? StepOf(m_Data()) : 0;
    }
    // The surveyor's session: the start, then steps, each reported on the
    // pipe once it is recorded; every fourth is also saved offline.
    [[noreturn]] void m_Session(int fdReport, int nSteps)
    {
        int nStep = m_Start();
        if (!m_Data().m_IsDocumentOpen()) {
            m_Data().m_NewDocument(false);
            m_Data().m_AddDefaultRoom(false);
            m_Advance(0);
            m_App().m_Update();
        }
        for (int i = 0; i < nSteps; ++i) {
            ++nStep;
            m_Data().m_SetPostcode(CString(L"S") + std::to_wstring(nStep).c_str());
            m_Interface().m_SetChanged(L"Edit postcode");
            m_Advance(0);
            m_App().m_Update();
            if (nStep % 4 == 0) {
                m_Interface().m_cmd_saveoffline(L"continue");
                m_Advance(0);
                m_App().m_Update();
            }
            const std::string line = std::to_string(nStep) + "\n";
            if (::write(fdReport, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                ::_exit(5);
        }
        ::_exit(0);
    }
    // The last step the child reported, -1 for none.
    static int m_LastReported(int fd)
    {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        int nLast = -1;
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            if (end == std::string::npos)
                break;
            nLast = std::atoi(text.substr(at, end - at).c_str());
            at = end + 1;
        }
        return nLast;
    }
    std::vector<std::string> m_AllTemporaries()
    {
        std::vector<std::string> found = Temporaries(m_DataFolder());
        for (const std::string& s : Temporaries(m_App().m_GetOfflineFolder()))
            found.push_back("offline/" + s);
        return found;
    }
};

int KillsToRun()
{
    const char* p = std::getenv("QUORIN_CRASH_KILLS");
    return p != nullptr && std::atoi(p) > 0 ? std::atoi(p) : 9;
}

} // namespace

TEST_F(CrashHarness, KillsAtRandomMomentsLoseNoCompletedStepAndLeaveNoTemporaries)
{
    const char* pSeed = std::getenv("QUORIN_CRASH_SEED");
    std::mt19937 random(pSeed != nullptr ? static_cast<unsigned>(std::atoi(pSeed)) : 77u);
    const int nKills = KillsToRun();
    int nStep = 0; // the step the plan stood at after the last start
    int nKilled = 0;
    for (int nRun = 0; nKilled < nKills && nRun < nKills * 3; ++nRun) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int nMode = nRun % 3;
        const int nTemporary = std::uniform_int_distribution<int>(1, 30)(random);
        const int nDelayUs = std::uniform_int_distribution<int>(0, nMode == 1 ? 100000 : 600000)(random);
        m_pApp.reset();
        const pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            ::close(fds[0]);
            if (nMode == 0)
                g_nKillAtTemporary = nTemporary;
            m_Session(fds[1], 12);
        }
        ::close(fds[1]);
        if (nMode != 0) {
            ::usleep(static_cast<useconds_t>(nDelayUs));
            ::kill(pid, SIGKILL);
        }
        const int nReported = m_LastReported(fds[0]);
        ::close(fds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool bKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(bKilled || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "run " << nRun;
        nKilled += bKilled ? 1 : 0;

        // The next start: the step of the last report, or the one being
        // written when the kill came; never an earlier one.
        const int nLeast = std::max(nStep, nReported);
        const int nRecovered = m_Start();
        EXPECT_GE(nRecovered, nLeast) << "run " << nRun << ", mode " << nMode << ", temporary " << nTemporary
                                      << ", delay " << nDelayUs << " us";
        EXPECT_LE(nRecovered, nLeast + 1) << "run " << nRun;
        EXPECT_EQ(m_AllTemporaries(), std::vector<std::string>{}) << "run " << nRun;
        if (HasFailure())
            return;
        nStep = nRecovered;
    }
    EXPECT_EQ(nKilled, nKills);
    EXPECT_GT(nStep, 0);
}

TEST_F(CrashHarness, AStartKilledBeforeItsOpenOrOnAFullDiskStillOffersThePlan)
{
    // The work: five steps, the fourth saved offline, the autosave of the
    // fifth left over.
    pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        const int fdNull = ::open("/dev/null", O_WRONLY);
        m_Session(fdNull, 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const struct {
        const char* what;
        bool bDiskFull;
    } starts[] = {{"killed before the posted open", false}, {"a full disk", true}};
    for (const auto& start : starts) {
        pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            m_pApp = m_MakeApp();
            if (start.bDiskFull) {
                // No file can grow: the recovered plan's own autosave fails.
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{0, 0};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                m_App().m_StartPlanSession(CString(), CString(), false, false, false);
                m_Advance(0);
                m_App().m_Update();
                ::_exit(m_Data().m_IsDocumentOpen() ? 0 : 6);
            }
            m_App().m_StartPlanSession(CString(), CString(), false, false, false);
            ::kill(::getpid(), SIGKILL);
        }
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(start.bDiskFull ? WIFEXITED(status) && WEXITSTATUS(status) == 0 : WIFSIGNALED(status))
            << start.what;
        EXPECT_EQ(m_Start(), 5) << start.what;
        EXPECT_EQ(m_AllTemporaries(), std::vector<std::string>{}) << start.what;
    }
    // The bytes recovered are kept besides, under their recovered name.
    const std::vector<CString> backups = FileSystem::m_ListFiles(m_DataFolder(), L"*.autosave-backup");
    EXPECT_GE(std::count_if(backups.begin(), backups.end(),
                            [](const CString& n) { return Text::m_StartsWith(n, CString(L"autoopened-")); }),
              1);
}

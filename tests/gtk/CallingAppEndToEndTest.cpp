// A calling application's request end to end, on a session bus of its own
// (ctest's gtk_calling_app runs this under dbus-run-session): this process
// is the running program, the built program is a second start with a "new"
// request of the test caller "etech", and closing the window gives the plan
// up, so that GIO starts the caller's handler (a desktop entry of the test
// whose command writes its argument to a file) with the "Cancelled" reply.
// Also the reply's delivery alone: GIO launches a handler only here, where
// no session bus of the desktop's can be reached.

#include "gtk/GtkWindowFixture.h"

#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "editing/FactoryEditor.h"
#include "editing/PointerEvents.h"
#include "platform/cairo/PangoText.h"
#include "platform/gtk/QuorinProgramGtk.h"
#include "platform/gtk/ZORAppGtk.h"
#include "ui/UIHostInterface.h"

#include <glib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace gtktest;

struct Child {
    bool bExited = false;
    int nStatus = -1;
};

void OnChildExit(GPid pid, int nStatus, void* pData)
{
    auto* pChild = static_cast<Child*>(pData);
    pChild->bExited = true;
    pChild->nStatus = nStatus;
    g_spawn_close_pid(pid);
}

bool HasPrivateSessionBus()
{
    return std::getenv("QUORIN_PRIVATE_SESSION_BUS") != nullptr;
}

// The handlers are installed before GIO first looks for one: it reads the
// applications folders once.
class CallingAppEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HasPrivateSessionBus())
            return;
        char name[] = "/tmp/quorin-caller-XXXXXX";
        s_folder = g_mkdtemp(name);
        for (const char* pScheme : {"etech", "appraisal", "quorin"})
            InstallSchemeHandler(s_folder, pScheme);
    }
    static void TearDownTestSuite()
    {
        std::error_code error;
        if (!s_folder.empty())
            std::filesystem::remove_all(s_folder, error);
    }
    void SetUp() override
    {
        if (!HasPrivateSessionBus())
            GTEST_SKIP() << "needs a session bus of its own (ctest gtk_calling_app)";
    }

    static std::filesystem::path s_folder;
};

std::filesystem::path CallingAppEndToEnd::s_folder;

} // namespace

TEST_F(CallingAppEndToEnd, ASecondStartsRequestOpensThePlanAndClosingRepliesCancelledToTheCaller)
{
    const std::filesystem::path& folder = s_folder;
    InstallPangoTextMeasure();
    RegisterFactoryEditor();
    RegisterUIRoot();
    RegisterPointerEvents();

    // The first start: the running program with its window.
    CQuorinProgramGtk program;
    GError* pError = nullptr;
    ASSERT_TRUE(g_application_register(G_APPLICATION(program.m_GetApplication()), nullptr, &pError))
        << (pError ? pError->message : "");
    ASSERT_FALSE(g_application_get_is_remote(G_APPLICATION(program.m_GetApplication())));
    program.m_Start({});
    ASSERT_NE(program.m_GetWindow(), nullptr);
    CZORAppGtk& app = *program.m_GetWindow()->m_GetApp();
    ASSERT_TRUE(PumpUntil([&app] { return app.m_IsFirstPaintDone(); }, 10000)) << "no first paint";

    // The second start hands its request over and ends.
    const std::string strRequest =
        "quorin://new?%3Czoropen%3E%3Cappname%3Eetech%3C%2Fappname%3E%3Cpropertyid%3EP1%3C%2Fpropertyid%3E"
        "%3Caddress%3E1%20High%20Street%3C%2Faddress%3E"
        "%3Cgreendeal%3E0%3C%2Fgreendeal%3E%3C%2Fzoropen%3E";
    const char* argv[] = {QUORIN_PROGRAM, strRequest.c_str(), nullptr};
    GPid pid = 0;
    ASSERT_TRUE(g_spawn_async(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                              nullptr, &pid, &pError))
        << (pError ? pError->message : "");
    Child child;
    g_child_watch_add(pid, &OnChildExit, &child);
    ASSERT_TRUE(PumpUntil([&child] { return child.bExited; }, 20000)) << "the second start did not end";
    EXPECT_TRUE(WIFEXITED(child.nStatus) && WEXITSTATUS(child.nStatus) == 0) << child.nStatus;

    CZORData_Edit* pData = app.m_GetData();
    ASSERT_NE(pData, nullptr);
    ASSERT_TRUE(PumpUntil([pData] { return pData->m_IsDocumentOpen() != 0; }, 5000)) << "no plan for the request";
    EXPECT_EQ(pData->m_GetAddress(), L"1 High Street");
    EXPECT_EQ(pData->m_GetPropertyId(), L"P1");
    EXPECT_EQ(app.m_GetCallingApp()->m_GetAppName(), L"etech") << "the caller waits for its reply";
    PumpUntil([] { return false; }, 200);
    SaveScreenshot(program.m_GetWindow()->m_GetWindow(), "calling-app-new");

    // Closing the window (nothing is asked) gives the new plan up: the
    // caller hears "Cancelled".
    gtk_window_close(GTK_WINDOW(program.m_GetWindow()->m_GetWindow()));
    const std::filesystem::path reply = folder / "etech.txt";
    ASSERT_TRUE(PumpUntil([&reply] { return std::filesystem::exists(reply); }, 10000))
        << "no reply reached the caller";
    EXPECT_EQ(ReadWholeFile(reply), "etech://quorin?new-result=%3Cquorin%3E%3Cyourid%3EP1%3C%2Fyourid%3E%3Cresult%3E"
                               "Cancelled%3C%2Fresult%3E%3C%2Fquorin%3E");
    EXPECT_TRUE(app.m_GetCallingApp()->m_GetAppName().IsEmpty()) << "answered once";
}

TEST_F(CallingAppEndToEnd, RepliesOpenOnlyWithTheHandlerOfAnotherScheme)
{
    const std::filesystem::path& folder = s_folder;
    PrivateFolder data;
    PaintLog log;
    CZORAppGtk app(std::make_unique<TestFactoryGtk>(&log), data.m_DefaultsPath());

    EXPECT_FALSE(app.m_OpenCallingAppURL(L"etech-e2e://quorin?new-result=x")) << "no handler";
    EXPECT_FALSE(app.m_OpenCallingAppURL(L"quorin://quorin?new-result=x")) << "it would come back as a request";
    EXPECT_FALSE(app.m_OpenCallingAppURL(L"no address"));
    EXPECT_TRUE(app.m_OpenCallingAppURL(L"appraisal://quorin?open-result=a%20b"));
    ASSERT_TRUE(PumpUntil([&folder] { return std::filesystem::exists(folder / "appraisal.txt"); }, 10000));
    EXPECT_EQ(ReadWholeFile(folder / "appraisal.txt"), "appraisal://quorin?open-result=a%20b");
    PumpUntil([] { return false; }, 100);
    EXPECT_FALSE(std::filesystem::exists(folder / "quorin.txt"));
}

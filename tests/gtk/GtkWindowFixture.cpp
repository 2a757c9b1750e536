/*
 * Runs the window tests against a real GTK main loop on the test's own thread. A global
 * environment first redirects the XDG folders and initialises GTK; then each GtkWindowTest opens a
 * window and waits for its first paint before the test body starts. Synthesised events are built
 * by NewEvent and handed by Send straight to GTK's dispatcher, so they bypass the queue, while
 * drawing and timers advance only when PumpUntil or another loop runs. The remaining helpers
 * answer dialogs, save screenshots and install scheme handlers in the redirected folders.
 */
#include "gtk/GtkWindowFixture.h"

#include "documents/ZORDataEdit.h"

#include "platform/gtk/ZORAppGtk.h"

#include <glib/gstdio.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace gtktest {

namespace {

// Private XDG folders and GTK, once per process, before any test.
class GtkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // g_mkdtemp replaces the X's in place, so the name has to be a writable array.
        char name[] = "/tmp/quorin-xdg-XXXXXX";
        m_base = g_mkdtemp(name);
        for (const char* pVariable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const std::filesystem::path path = m_base / pVariable;
            std::filesystem::create_directories(path);
            // The runtime folder must be open to its owner alone; the others get the same mode.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
            setenv(pVariable, path.c_str(), 1);
        }
        // No accessibility bus or session services in the test's X server.
        setenv("NO_AT_BRIDGE", "1", 1);
        // A fixed theme keeps widget sizes and screenshots independent of the desktop's settings.
        setenv("GTK_THEME", "Adwaita", 1);
        // Unlike gtk_init, this returns false without a display instead of ending the process, so
        // the message gets reported.
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "the window tests need an X server (xvfb-run)";
        CZORAppGtk::m_SetPlatformFolders();
    }
    void TearDown() override
    {
        // Does nothing when no test has asked for TestApplication and the pointer is still null.
        g_clear_object(&m_pApplication);
        std::error_code error;
        std::filesystem::remove_all(m_base, error);
    }
    static GtkApplication* m_pApplication;

private:
    std::filesystem::path m_base;
};

GtkApplication* GtkEnvironment::m_pApplication = nullptr;

// Registered during static initialisation, hence before the tests run. GoogleTest takes ownership
// and deletes it.
[[maybe_unused]] ::testing::Environment* const g_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new GtkEnvironment);

GdkWindow* WindowOf(GtkWidget* pWidget)
{
    // Null until the widget is realized, so events can be made only once the window has been
    // shown.
    return gtk_widget_get_window(pWidget);
}

// An event of the type for the widget's window, as if the server sent it.
GdkEvent* NewEvent(GdkEventType type, GtkWidget* pWidget)
{
    GdkEvent* pEvent = gdk_event_new(type);
    // The event owns a reference to its window, which gdk_event_free in Send gives back.
    pEvent->any.window = GDK_WINDOW(g_object_ref(WindowOf(pWidget)));
    pEvent->any.send_event = TRUE;
    return pEvent;
}

// Takes ownership of the event. The device is set before dispatch because GTK looks up grabs by
// it.
void Send(GdkEvent* pEvent, bool bKeyboard)
{
    GdkSeat* pSeat = gdk_display_get_default_seat(gdk_display_get_default());
    gdk_event_set_device(pEvent, bKeyboard ? gdk_seat_get_keyboard(pSeat) : gdk_seat_get_pointer(pSeat));
    gtk_main_do_event(pEvent);
    gdk_event_free(pEvent);
}

} // namespace

GtkApplication* TestApplication()
{
    // Made on first use: a process registers one GTK application on a
    // session bus, and the end-to-end test registers the program's own.
    if (GtkEnvironment::m_pApplication == nullptr) {
        // A non-unique application claims no bus name, so test processes running side by side do
        // not become remotes of one another.
        GtkEnvironment::m_pApplication = gtk_application_new("org.quorin.WindowTests", G_APPLICATION_NON_UNIQUE);
        g_application_register(G_APPLICATION(GtkEnvironment::m_pApplication), nullptr, nullptr);
    }
    return GtkEnvironment::m_pApplication;
}

void GtkWindowTest::SetUp()
{
    m_pWindow = std::make_unique<CQuorinWindowGtk>(TestApplication(), std::make_unique<TestFactoryGtk>(&log));
    m_pWindow->m_Show();
    // A fatal failure here keeps the test body from running on an unpainted window.
    ASSERT_TRUE(m_PumpUntil([this] { return m_App().m_IsFirstPaintDone(); })) << "no first paint";
}

void GtkWindowTest::TearDown()
{
    m_pWindow.reset();
    // Lets work left over from the window's destruction run now rather than during the next test.
    PumpLoop();
}

bool GtkWindowTest::m_PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds)
{
    return PumpUntil(fnDone, nMilliseconds);
}

bool PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds)
{
    // The default 3000 ms thus gives up after 30 s. The steady clock is unaffected by changes of
    // the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds) * kPumpPatience;
    while (!fnDone()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // The iteration does not block, so the condition and the deadline are checked again even
        // when no event comes. The short sleep, taken only when nothing was dispatched, spares the
        // processor.
        if (!g_main_context_iteration(nullptr, FALSE))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void GtkWindowTest::m_PumpFor(int nMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    // Here the condition is the time itself, so the wait is not stretched by kPumpPatience. For 50
    // ms it ends after about 50, well before the limit of (50 + 100) * 10 = 1500 ms.
    m_PumpUntil([end] { return std::chrono::steady_clock::now() > end; }, nMilliseconds + 100);
}

void GtkWindowTest::m_Screenshot(const std::string& strName)
{
    m_PumpFor(50);
    SaveScreenshot(m_pWindow->m_GetWindow(), strName);
}

void SaveScreenshot(GtkWidget* pWindow, const std::string& strName)
{
    GdkWindow* pGdkWindow = WindowOf(pWindow);
    // A screenshot is only a by-product: without a realized window or readable pixels none is
    // written, and the test does not fail.
    if (pGdkWindow == nullptr)
        return;
    GdkPixbuf* pPixbuf = gdk_pixbuf_get_from_window(pGdkWindow, 0, 0, gdk_window_get_width(pGdkWindow),
                                                    gdk_window_get_height(pGdkWindow));
    if (pPixbuf == nullptr)
        return;
    std::filesystem::create_directories(QUORIN_RENDER_DIR);
    const std::string path = std::string(QUORIN_RENDER_DIR) + "/gtk-" + strName + ".png";
    gdk_pixbuf_save(pPixbuf, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(pPixbuf);
}

void GtkWindowTest::m_Button(GdkEventType type, double x, double y, unsigned int nButton)
{
    GdkEvent* pEvent = NewEvent(type, m_pWindow->m_GetDrawingArea());
    pEvent->button.x = x;
    pEvent->button.y = y;
    pEvent->button.button = nButton;
    // GDK reports the state just before the event: no button is down yet at a press, while button
    // 1 still is at its release.
    pEvent->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    Send(pEvent, false);
}

GtkWidget* FindMessageDialog()
{
    GtkWidget* pFound = nullptr;
    GList* pWindows = gtk_window_list_toplevels();
    for (GList* p = pWindows; p != nullptr; p = p->next) {
        // When several dialogs are visible, the last in the list wins.
        if (GTK_IS_MESSAGE_DIALOG(p->data) && gtk_widget_get_visible(GTK_WIDGET(p->data)))
            pFound = GTK_WIDGET(p->data);
    }
    // The list belongs to the caller but the windows in it do not, so only the list is freed.
    g_list_free(pWindows);
    return pFound;
}

// Runs as a timeout source inside the dialog's own loop. It keeps polling until a dialog shows and
// removes itself after one answer, so the AlertAnswer must outlive the source.
gboolean AnswerAlert(void* pData)
{
    auto* pAnswer = static_cast<AlertAnswer*>(pData);
    GtkWidget* pDialog = FindMessageDialog();
    if (pDialog == nullptr)
        return G_SOURCE_CONTINUE;
    pAnswer->bSeen = true;
    gchar* pText = nullptr;
    // g_object_get hands out a copy of the string, which has to be freed.
    g_object_get(pDialog, "text", &pText, nullptr);
    pAnswer->strText = pText ? pText : "";
    g_free(pText);
    // Must come before the answer, which ends the dialog.
    if (pAnswer->fnWhileOpen)
        pAnswer->fnWhileOpen();
    if (pAnswer->bEscape)
        g_signal_emit_by_name(pDialog, "close");
    else
        gtk_dialog_response(GTK_DIALOG(pDialog), pAnswer->nResponse);
    return G_SOURCE_REMOVE;
}

bool GtkWindowTest::m_OpenDefaultPlan()
{
    CZORData_Edit* pData = m_App().m_GetData();
    if (pData == nullptr)
        return false;
    pData->m_NewDocument(false);
    pData->m_AddDefaultRoom(false);
    m_App().m_Update();
    // This only queues the drawing; the pumping after it gets it done before the caller sends
    // events.
    gtk_widget_queue_draw(m_pWindow->m_GetDrawingArea());
    m_PumpFor(150);
    return true;
}

void GtkWindowTest::m_Motion(double x, double y, unsigned int nState)
{
    GdkEvent* pEvent = NewEvent(GDK_MOTION_NOTIFY, m_pWindow->m_GetDrawingArea());
    pEvent->motion.x = x;
    pEvent->motion.y = y;
    // Buttons held during a drag must be passed in by the caller; earlier m_Button calls are not
    // remembered.
    pEvent->motion.state = nState;
    Send(pEvent, false);
}

void GtkWindowTest::m_Scroll(GdkScrollDirection direction, double dDeltaX, double dDeltaY)
{
    GdkEvent* pEvent = NewEvent(GDK_SCROLL, m_pWindow->m_GetDrawingArea());
    // The position is fixed. The deltas matter for GDK_SCROLL_SMOOTH; the other directions carry
    // their step in the direction itself.
    pEvent->scroll.x = 300;
    pEvent->scroll.y = 200;
    pEvent->scroll.direction = direction;
    pEvent->scroll.delta_x = dDeltaX;
    pEvent->scroll.delta_y = dDeltaY;
    Send(pEvent, false);
}

void GtkWindowTest::m_Key(GdkEventType type, unsigned int nKeyval, unsigned int nState, GtkWidget* pTarget)
{
    GdkEvent* pEvent = NewEvent(type, pTarget != nullptr ? pTarget : m_pWindow->m_GetWindow());
    pEvent->key.keyval = nKeyval;
    pEvent->key.state = nState;
    // GTK matches key bindings through the hardware keycode as well, so the keyval alone is not
    // enough. The first key producing it is taken; without one the keycode stays 0.
    GdkKeymapKey* pKeys = nullptr;
    gint nKeys = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), nKeyval, &pKeys,
                                          &nKeys) &&
        nKeys > 0)
        pEvent->key.hardware_keycode = static_cast<guint16>(pKeys[0].keycode);
    g_free(pKeys);
    Send(pEvent, true);
}

void GtkWindowTest::m_Type(unsigned int nKeyval, unsigned int nState)
{
    m_Key(GDK_KEY_PRESS, nKeyval, nState);
    m_Key(GDK_KEY_RELEASE, nKeyval, nState);
}

void InstallSchemeHandler(const std::filesystem::path& folder, const std::string& strScheme)
{
    const std::filesystem::path script = folder / (strScheme + ".sh");
    const std::string strTemporary = (folder / (strScheme + ".tmp")).string();
    // The script writes to a .tmp file and renames it, so a test waiting for the .txt file never
    // finds it half written. The '%s' format keeps escapes such as %3C in the address from being
    // read as printf directives. The temporary stream closes at the end of the statement, before
    // the script can be run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << strTemporary << "' && mv '" << strTemporary
                          << "' '" << (folder / (strScheme + ".txt")).string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* pData = std::getenv("XDG_DATA_HOME");
    const char* pConfig = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(pData != nullptr && pConfig != nullptr);
    const std::filesystem::path applications = std::filesystem::path(pData) / "applications";
    std::filesystem::create_directories(applications);
    const std::string strEntry = "test-" + strScheme + ".desktop";
    // GIO finds the handler by its x-scheme-handler type and puts the address in place of %u.
    std::ofstream(applications / strEntry) << "[Desktop Entry]\nType=Application\nName=Test " << strScheme
                                           << "\nNoDisplay=true\nExec=" << script.string()
                                           << " %u\nMimeType=x-scheme-handler/" << strScheme << ";\n";
    const std::filesystem::path defaults = std::filesystem::path(pConfig) / "mimeapps.list";
    // Has to be asked before the stream below creates the file. Later schemes append their line
    // under the one group heading.
    const bool bNew = !std::filesystem::exists(defaults);
    std::ofstream list(defaults, std::ios::app);
    if (bNew)
        list << "[Default Applications]\n";
    list << "x-scheme-handler/" << strScheme << "=" << strEntry << "\n";
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A missing or empty file inserts nothing, which leaves the text empty.
    text << in.rdbuf();
    return text.str();
}

} // namespace gtktest

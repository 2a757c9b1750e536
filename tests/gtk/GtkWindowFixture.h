#pragma once

// The window tests: GTK on the X server the test runs under (xvfb-run), with
// private XDG folders made before GLib first reads them. Each test opens the
// program's window with the test factory, drives it with synthesised GDK
// events and writes a screenshot to renders/.

#include "platform/GtkAppFixture.h"

#include "platform/gtk/QuorinWindowGtk.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <string>

namespace gtktest {

class GtkWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the loop until the condition holds or the time is up (see
    // PumpUntil).
    static bool m_PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds = 3000);
    // Lets the loop run for a while (drawing, resizing).
    static void m_PumpFor(int nMilliseconds);
    // renders/gtk-<name>.png of the whole window.
    void m_Screenshot(const std::string& strName);
    // A new plan with the default room, painted in the window; false
    // without a document.
    bool m_OpenDefaultPlan();

    void m_Button(GdkEventType type, double x, double y, unsigned int nButton = 1);
    void m_Motion(double x, double y, unsigned int nState);
    void m_Scroll(GdkScrollDirection direction, double dDeltaX, double dDeltaY);
    // A key event to the window (or to another top-level window), which
    // hands it to its focused widget.
    void m_Key(GdkEventType type, unsigned int nKeyval, unsigned int nState = 0, GtkWidget* pTarget = nullptr);
    // Press and release.
    void m_Type(unsigned int nKeyval, unsigned int nState = 0);

    CZORAppGtk& m_App() { return *m_pWindow->m_GetApp(); }

    PrivateFolder folder;
    PaintLog log;
    std::unique_ptr<CQuorinWindowGtk> m_pWindow;
};

// The visible message dialog, if any.
GtkWidget* FindMessageDialog();

// Answers the next alert from inside its loop, noting what the application
// looked like meanwhile: g_timeout_add(20, &AnswerAlert, &answer) before
// the call that shows it.
struct AlertAnswer {
    int nResponse = GTK_RESPONSE_YES;
    bool bEscape = false;
    bool bSeen = false;
    bool bModal = false;
    std::string strText;
    std::function<void()> fnWhileOpen;
};
gboolean AnswerAlert(void* pData);

// The GtkApplication every test window belongs to.
GtkApplication* TestApplication();

// Runs the loop until the condition holds or the time is up. The time given
// is what a quiet machine needs; the wait lasts kPumpPatience times as long
// before it gives up, so that a loaded machine (other work on the same
// cores, the sanitizers) is not taken for a fault. A wait that succeeds
// returns as soon as its condition holds.
constexpr int kPumpPatience = 10;
bool PumpUntil(const std::function<bool()>& fnDone, int nMilliseconds = 3000);
// renders/gtk-<name>.png of the whole window.
void SaveScreenshot(GtkWidget* pWindow, const std::string& strName);

// A program handling the scheme, as a calling application installs one: a
// desktop entry in the private applications folder, made the scheme's
// default, whose command writes the address it is started with into
// <folder>/<scheme>.txt (whole, once written).
void InstallSchemeHandler(const std::filesystem::path& folder, const std::string& strScheme);
// The text of a file; empty when there is none.
std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace gtktest

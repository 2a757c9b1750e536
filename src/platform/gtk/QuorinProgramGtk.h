#pragma once

// The program's GTK application, "org.quorin.Quorin": one program per
// session over D-Bus, so that a second start hands its command line to the
// running program and ends. Each argument is taken as a calling
// application's "quorin:" address (anything else is refused and logged by
// the application). The first start makes the window and hands it its
// addresses before the window shows, so that they start with the plan
// view; a later start's addresses are served at once and the window is
// brought to the front.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQuorinWindowGtk;

typedef struct _GtkApplication GtkApplication;

class CQuorinProgramGtk {
public:
    static constexpr const char* kApplicationId = "org.quorin.Quorin";

    // Not unique: every start is a program of its own (the start-up bench
    // must not hand its start to a program that runs already).
    explicit CQuorinProgramGtk(bool bUnique = true);
    // The window goes before the application.
    ~CQuorinProgramGtk();
    CQuorinProgramGtk(const CQuorinProgramGtk&) = delete;
    CQuorinProgramGtk& operator=(const CQuorinProgramGtk&) = delete;

    // What the program registers before its first window: the text
    // measured by Pango, the editing build's walls, items and editors, the
    // UI root of the page layers, the pointer's router, the toolbars',
    // palettes' and dialogs' page classes and the room creator. The window
    // tests that start the program's own interface register the same.
    static void m_RegisterParts();

    // GApplication's run: the exit status of this start.
    int m_Run(int argc, char** argv);
    // What a start's command line does in the running program; the
    // arguments without the program's name.
    void m_Start(const std::vector<std::string>& arguments);
    // Called once, when the window has been made and before it shows.
    void m_SetOnWindow(std::function<void(CQuorinWindowGtk*)> fnOnWindow) { m_fnOnWindow = std::move(fnOnWindow); }

    GtkApplication* m_GetApplication() const { return m_pApplication; }
    CQuorinWindowGtk* m_GetWindow() const { return m_pWindow.get(); }

private:
    GtkApplication* m_pApplication = nullptr;
    std::unique_ptr<CQuorinWindowGtk> m_pWindow;
    std::function<void(CQuorinWindowGtk*)> m_fnOnWindow;
};

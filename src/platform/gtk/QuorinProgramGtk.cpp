/*
 * Runs the GTK application and leads each start to its one window. m_Run enters GApplication's
 * loop, whose command-line and activate signals come back through the two callbacks to m_Start;
 * that makes the window on the first call and reuses it on later ones.
 */
#include "platform/gtk/QuorinProgramGtk.h"

#include "editing/FactoryEditor.h"
#include "editing/PointerEvents.h"
#include "platform/cairo/PangoText.h"
#include "platform/gtk/QuorinWindowGtk.h"
#include "platform/gtk/ZORAppGtk.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "screens/DialogPages.h"
#include "screens/Screens.h"
#include "ui/UIHostInterface.h"

#include <gtk/gtk.h>

namespace {

int OnCommandLine(GApplication*, GApplicationCommandLine* pCommandLine, void* pData)
{
    int nCount = 0;
    gchar** ppArguments = g_application_command_line_get_arguments(pCommandLine, &nCount);
    std::vector<std::string> arguments;
    // Argument 0 is the program's name. The strings are copied, so the list can be freed before
    // m_Start runs.
    for (int i = 1; i < nCount; ++i)
        arguments.emplace_back(ppArguments[i]);
    g_strfreev(ppArguments);
    static_cast<CQuorinProgramGtk*>(pData)->m_Start(arguments);
    // Becomes the exit status of the start that sent the command line.
    return 0;
}

// A start without a command line (the desktop asking the program to show).
void OnActivate(GApplication*, void* pData)
{
    static_cast<CQuorinProgramGtk*>(pData)->m_Start({});
}

} // namespace

void CQuorinProgramGtk::m_RegisterParts()
{
    // Static, so that it can run before there is a program object, as main does it.
    InstallPangoTextMeasure();
    RegisterFactoryEditor();
    RegisterUIRoot();
    RegisterPointerEvents();
    RegisterScreens();
    RegisterDialogPages();
    RegisterRoomCreator();
}

CQuorinProgramGtk::CQuorinProgramGtk(bool bUnique)
{
    const int nFlags = G_APPLICATION_HANDLES_COMMAND_LINE | (bUnique ? 0 : G_APPLICATION_NON_UNIQUE);
    m_pApplication = gtk_application_new(kApplicationId, static_cast<GApplicationFlags>(nFlags));
    g_signal_connect(m_pApplication, "command-line", G_CALLBACK(OnCommandLine), this);
    g_signal_connect(m_pApplication, "activate", G_CALLBACK(OnActivate), this);
}

CQuorinProgramGtk::~CQuorinProgramGtk()
{
    m_pWindow.reset();
    g_object_unref(m_pApplication);
}

int CQuorinProgramGtk::m_Run(int argc, char** argv)
{
    return g_application_run(G_APPLICATION(m_pApplication), argc, argv);
}

void CQuorinProgramGtk::m_Start(const std::vector<std::string>& arguments)
{
    const bool bFirst = !m_pWindow;
    if (bFirst) {
        m_pWindow = std::make_unique<CQuorinWindowGtk>(m_pApplication);
        // The hook runs before any address is taken and before the window shows, so what it sets
        // is in place for the first frame.
        if (m_fnOnWindow)
            m_fnOnWindow(m_pWindow.get());
    }
    for (const std::string& strArgument : arguments)
        m_pWindow->m_GetApp()->m_ReceiveDesktopAddress(strArgument);
    if (bFirst)
        m_pWindow->m_Show();
    else if (m_pWindow->m_GetWindow() != nullptr)
        gtk_window_present(GTK_WINDOW(m_pWindow->m_GetWindow()));
}

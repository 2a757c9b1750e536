// The program: one window on a GTK application, one program per session
// (a second start hands its "quorin:" addresses to the running one). With
// QUORIN_EXIT_AFTER_FIRST_FRAME=1 it prints the time from its start to the
// first painted frame of a ready document and quits (the start-up bench).

#include "platform/gtk/QuorinProgramGtk.h"
#include "platform/gtk/QuorinWindowGtk.h"
#include "platform/gtk/ZORAppGtk.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const gint64 nStart = g_get_monotonic_time();
    // Everything here is drawn with Cairo, nothing with OpenGL: without this
    // GDK probes the display's OpenGL visuals as it starts, loading a whole
    // OpenGL driver (a software one under a virtual display) for nothing. A
    // value set by the user stays.
    g_setenv("GDK_GL", "disable", FALSE);
    const char* pExit = std::getenv("QUORIN_EXIT_AFTER_FIRST_FRAME");
    const bool bExitAfterFirstFrame = pExit != nullptr && std::strcmp(pExit, "1") == 0;

    CZORAppGtk::m_SetPlatformFolders();
    CQuorinProgramGtk::m_RegisterParts();
    CQuorinProgramGtk program(!bExitAfterFirstFrame);
    if (bExitAfterFirstFrame) {
        GtkApplication* pApplication = program.m_GetApplication();
        program.m_SetOnWindow([nStart, pApplication](CQuorinWindowGtk* pWindow) {
            pWindow->m_GetApp()->m_SetFirstFrameCallback([nStart, pApplication] {
                const double dMs = static_cast<double>(g_get_monotonic_time() - nStart) / 1000.0;
                std::printf("first frame %.1f ms\n", dMs);
                std::fflush(stdout);
                g_application_quit(G_APPLICATION(pApplication));
            });
        });
    }
    return program.m_Run(argc, argv);
}

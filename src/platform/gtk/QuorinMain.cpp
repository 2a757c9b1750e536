// The program: one window on a GTK application. With
// QUORIN_EXIT_AFTER_FIRST_FRAME=1 it prints the time from its start to the
// first painted frame of a ready document and quits (the start-up bench).

#include "editing/FactoryEditor.h"
#include "editing/PointerEvents.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "ui/UIHostInterface.h"
#include "platform/cairo/PangoText.h"
#include "platform/gtk/QuorinWindowGtk.h"
#include "platform/gtk/ZORAppGtk.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Program {
    gint64 nStart = 0;
    bool bExitAfterFirstFrame = false;
    std::unique_ptr<CQuorinWindowGtk> pWindow;
};

void OnActivate(GtkApplication* pApplication, void* pData)
{
    auto* pProgram = static_cast<Program*>(pData);
    if (pProgram->pWindow) {
        gtk_window_present(GTK_WINDOW(pProgram->pWindow->m_GetWindow()));
        return;
    }
    pProgram->pWindow = std::make_unique<CQuorinWindowGtk>(pApplication);
    if (pProgram->bExitAfterFirstFrame) {
        pProgram->pWindow->m_GetApp()->m_SetFirstFrameCallback([pProgram, pApplication] {
            const double dMs = static_cast<double>(g_get_monotonic_time() - pProgram->nStart) / 1000.0;
            std::printf("first frame %.1f ms\n", dMs);
            std::fflush(stdout);
            g_application_quit(G_APPLICATION(pApplication));
        });
    }
    pProgram->pWindow->m_Show();
}

} // namespace

int main(int argc, char** argv)
{
    Program program;
    program.nStart = g_get_monotonic_time();
    const char* pExit = std::getenv("QUORIN_EXIT_AFTER_FIRST_FRAME");
    program.bExitAfterFirstFrame = pExit != nullptr && std::strcmp(pExit, "1") == 0;

    CZORAppGtk::m_SetPlatformFolders();
    InstallPangoTextMeasure();
    // Plans are made with the editing build's walls, items and editors.
    RegisterFactoryEditor();
    // Each plan view shows its pages through a UI root of the page layers.
    RegisterUIRoot();
    RegisterPointerEvents();
    // Rooms are drawn with the room creator.
    RegisterRoomCreator();
    GtkApplication* pApplication = gtk_application_new("org.quorin.Quorin", G_APPLICATION_NON_UNIQUE);
    g_signal_connect(pApplication, "activate", G_CALLBACK(OnActivate), &program);
    const int nStatus = g_application_run(G_APPLICATION(pApplication), argc, argv);
    program.pWindow.reset();
    g_object_unref(pApplication);
    return nStatus;
}

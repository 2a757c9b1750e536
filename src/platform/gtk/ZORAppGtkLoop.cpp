// The application's deferred work on GLib's main loop: the action queue's
// updates, the timers and the modal alerts during which both wait.

#include "platform/gtk/ZORAppGtk.h"

#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "foundation/Text.h"

#include <gtk/gtk.h>

namespace {

struct TimerCall {
    CZORAppGtk* pApp;
    int32_t nID;
};

// GLib calls this when the source is destroyed, whether the timer fired or was cancelled, so
// neither path frees the record itself.
void DeleteTimerCall(void* pData)
{
    delete static_cast<TimerCall*>(pData);
}

} // namespace

// ---- the action queue ----

void CZORAppGtk::m_ScheduleActionQueue()
{
    m_AddUpdateSource();
}

void CZORAppGtk::m_AddUpdateSource()
{
    // Requests are not merged: two calls add two sources and lead to two updates. The set holds
    // the ids of those still to come.
    m_setUpdateSources.insert(g_timeout_add(0, &CZORAppGtk::OnUpdateSource, this));
}

int CZORAppGtk::OnUpdateSource(void* pData)
{
    auto* pApp = static_cast<CZORAppGtk*>(pData);
    // Returning G_SOURCE_REMOVE ends this source, so its id must leave the set first. GLib may
    // give the number to another source later.
    pApp->m_setUpdateSources.erase(g_source_get_id(g_main_current_source()));
    if (pApp->m_nModalDepth > 0) {
        // During a modal wait the update is only counted, and m_EndModalWait adds one new source
        // for each one counted.
        ++pApp->m_nDeferredUpdates;
        return G_SOURCE_REMOVE;
    }
    ++pApp->m_nUpdatesRun;
    pApp->m_Update();
    return G_SOURCE_REMOVE;
}

// ---- timers ----

void CZORAppGtk::m_StartTimer(CZORTimer* pTimer)
{
    if (pTimer == nullptr)
        return;
    const int32_t nInterval = pTimer->m_GetInterval();
    // A negative interval becomes 0. Cast directly, -1 would turn into a wait of about 49 days.
    m_AddTimerSource(pTimer->m_GetID(), nInterval > 0 ? static_cast<unsigned int>(nInterval) : 0u);
}

void CZORAppGtk::m_StopTimer(CZORTimer* pTimer)
{
    if (pTimer != nullptr)
        m_CancelTimerSource(pTimer->m_GetID());
}

void CZORAppGtk::m_AddTimerSource(int32_t nID, unsigned int nInterval)
{
    // One pending call per id: a start or restart replaces the one before.
    m_CancelTimerSource(nID);
    m_setDeferredTimers.erase(nID);
    m_mapTimerSources[nID] = g_timeout_add_full(G_PRIORITY_DEFAULT, nInterval, &CZORAppGtk::OnTimerSource,
                                                new TimerCall{this, nID}, &DeleteTimerCall);
}

void CZORAppGtk::m_CancelTimerSource(int32_t nID)
{
    // A timer that came due during a modal wait has no source any more, only an entry here.
    // Without this line, stopping it would not keep m_EndModalWait from starting it again.
    m_setDeferredTimers.erase(nID);
    const auto it = m_mapTimerSources.find(nID);
    if (it == m_mapTimerSources.end())
        return;
    g_source_remove(it->second);
    m_mapTimerSources.erase(it);
}

int CZORAppGtk::OnTimerSource(void* pData)
{
    const TimerCall call = *static_cast<TimerCall*>(pData);
    CZORAppGtk* pApp = call.pApp;
    // The entry goes before the handler runs. A handler that restarts the same id then adds a
    // fresh entry, which erasing afterwards would lose.
    pApp->m_mapTimerSources.erase(call.nID);
    if (pApp->m_nModalDepth > 0) {
        pApp->m_setDeferredTimers.insert(call.nID);
        return G_SOURCE_REMOVE;
    }
    // A timer no longer in the interface's map is simply not found there.
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_OnTimerFired(call.nID, pApp->m_GetTickCount());
    return G_SOURCE_REMOVE;
}

void CZORAppGtk::m_BeginModalWait()
{
    // Waits nest, for example a script call that shows an alert: the depth goes 1, 2, 1, 0, and
    // only the last step releases what was deferred.
    ++m_nModalDepth;
}

void CZORAppGtk::m_EndModalWait()
{
    if (m_nModalDepth > 0)
        --m_nModalDepth;
    if (m_nModalDepth > 0)
        return;
    // Nothing runs inside this call: the updates and timers only get new sources, which fire on a
    // later turn of the main loop.
    for (; m_nDeferredUpdates > 0; --m_nDeferredUpdates)
        m_AddUpdateSource();
    // The ids move to a local set because m_AddTimerSource erases from m_setDeferredTimers, which
    // would break a loop over that set. Their time has already passed, so they restart with
    // interval 0.
    const std::set<int32_t> timers = std::move(m_setDeferredTimers);
    m_setDeferredTimers.clear();
    for (const int32_t nID : timers)
        m_AddTimerSource(nID, 0);
}

// ---- alerts ----

int CZORAppGtk::m_MessageBox(const CString& strText, int nButtons, std::unique_ptr<CAction> pAction1,
                             std::unique_ptr<CAction> pAction2)
{
    // Two kinds of alert exist: 0 with OK alone and 4 with No and Yes. Another value shows nothing
    // and runs neither action.
    if (nButtons != 0 && nButtons != 4)
        return 0;
    const int nAnswer = m_RunDialog(strText, nButtons);
    // Answer 0 covers OK, No and a closed dialog and runs the first action; only Yes gives 1 and
    // runs the second.
    CAction* pChosen = nAnswer == 0 ? pAction1.get() : pAction2.get();
    if (pChosen)
        pChosen->m_Execute(0);
    return nAnswer;
}

int CZORAppGtk::m_RunDialog(const CString& strText, int nButtons)
{
    CString text = strText;
    text.Replace(L"\r\n", L"\n");
    // The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
    GtkWidget* pDialog = gtk_message_dialog_new(m_pWindow, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE,
                                                "%s", Text::m_ToUtf8(text).c_str());
    gtk_window_set_title(GTK_WINDOW(pDialog), "Quorin");
    if (nButtons == 4) {
        gtk_dialog_add_button(GTK_DIALOG(pDialog), "No", GTK_RESPONSE_NO);
        gtk_dialog_add_button(GTK_DIALOG(pDialog), "Yes", GTK_RESPONSE_YES);
        gtk_dialog_set_default_response(GTK_DIALOG(pDialog), GTK_RESPONSE_NO);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(pDialog), "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(pDialog), GTK_RESPONSE_OK);
    }
    // gtk_dialog_run turns the main loop itself, so updates and timers would otherwise fire behind
    // the open dialog.
    m_BeginModalWait();
    // Esc and closing the dialog answer the default, the first button.
    const int nResponse = gtk_dialog_run(GTK_DIALOG(pDialog));
    m_EndModalWait();
    gtk_widget_destroy(pDialog);
    return nResponse == GTK_RESPONSE_YES ? 1 : 0;
}

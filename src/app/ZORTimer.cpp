/*
 * Answers the platform's timer calls. A repeating timer is started again; a one-shot timer moves
 * its action into the edit application's queue and then has the interface remove it by id. The
 * animation timer runs the same path first and steps the animations after it.
 */
#include "app/ZORTimer.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "app/ZORTimerAnimation.h"

#include <utility>

CZORTimer::CZORTimer(CZORBaseApp* pApp)
    : m_pApp(pApp)
{
}

CZORTimer::~CZORTimer()
{
    if (m_bStarted && m_nID != 0 && m_pApp != nullptr)
        m_pApp->m_StopTimer(this);
    m_pApp = nullptr;
}

void CZORTimer::m_SetRepeating(int32_t nID, int32_t nInterval)
{
    m_nID = nID;
    m_nInterval = nInterval;
    m_pAction.reset();
    m_bRepeating = 1;
    m_bStarted = true;
}

void CZORTimer::m_SetOneShot(int32_t nID, int32_t nInterval, std::unique_ptr<CAction> pAction)
{
    m_nID = nID;
    m_nInterval = nInterval;
    m_pAction = std::move(pAction);
    m_bRepeating = 0;
    m_bStarted = true;
}

void CZORTimer::m_OnTimer(uint64_t /*nNow*/)
{
    if (m_pApp == nullptr)
        return;
    CZORInterface* pInterface = m_pApp->m_GetInterface();
    if (m_bRepeating != 0) {
        m_pApp->m_RestartTimer(this);
        return;
    }
    if (!m_pAction)
        return;
    // Without an edit application the action is not moved and stays in the timer.
    if (CZORBaseApp_Edit* pEdit = m_pApp->m_GetEditApp())
        pEdit->m_QueueAction(std::move(m_pAction));
    // The map keeps the timer until this call has returned.
    if (pInterface)
        pInterface->m_RemoveTimer(m_nID);
}

CZORTimerAnimation::CZORTimerAnimation(CZORBaseApp* pApp)
    : CZORTimer(pApp)
{
    // Only the id is set here: m_bStarted stays false until m_SetRepeating, so destroying the
    // timer before that stops nothing at the platform.
    m_SetID(kID);
}

void CZORTimerAnimation::m_OnTimer(uint64_t nNow)
{
    CZORTimer::m_OnTimer(nNow);
    if (CZORBaseApp* pApp = m_GetApp()) {
        if (CZORInterface* pInterface = pApp->m_GetInterface())
            pInterface->m_StepAnimations(nNow);
    }
}

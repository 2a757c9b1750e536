// The interface's timer map and its running animations.

#include "app/ZORInterface.h"

#include "app/ZORAnimation.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORTimer.h"
#include "app/ZORTimerAnimation.h"

#include <utility>

namespace {
// One-shot timers offered under an id in use run under a free id from here
// up, clear of the fixed ids.
constexpr int32_t kFirstFreeTimerID = 1000;
} // namespace

// Takes ownership and starts a repeating timer under its own id. An id already in the map wins:
// the newcomer is destroyed on return and the running timer keeps its interval. m_AddAnimation
// relies on this, offering a timer for each animation.
void CZORInterface::m_AddTimer(std::unique_ptr<CZORTimer> pTimer, int32_t nInterval)
{
    if (!pTimer)
        return;
    const int32_t nID = pTimer->m_GetID();
    if (m_Timers.count(nID) != 0)
        return; // the offered timer goes
    pTimer->m_SetRepeating(nID, nInterval);
    // The raw pointer is taken before the move, which leaves pTimer null; the map owns the timer
    // by the time the app starts it.
    CZORTimer* pStarted = pTimer.get();
    m_Timers[nID] = std::move(pTimer);
    if (m_pApp)
        m_pApp->m_StartTimer(pStarted);
}

// Returns the id the timer really runs under, or 0 when no timer was given. Callers must keep that
// value for m_RemoveTimer: if the timer's own id is taken, and so is 1000, it runs as 1001.
int32_t CZORInterface::m_AddTimerWithAction(std::unique_ptr<CZORTimer> pTimer, int32_t nInterval,
                                            std::unique_ptr<CAction> pAction)
{
    if (!pTimer)
        return 0;
    int32_t nID = pTimer->m_GetID();
    if (m_Timers.count(nID) != 0) {
        nID = kFirstFreeTimerID;
        while (m_Timers.count(nID) != 0)
            ++nID;
    }
    pTimer->m_SetOneShot(nID, nInterval, std::move(pAction));
    CZORTimer* pStarted = pTimer.get();
    m_Timers[nID] = std::move(pTimer);
    if (m_pApp)
        m_pApp->m_StartTimer(pStarted);
    return nID;
}

void CZORInterface::m_RemoveTimer(int32_t nID)
{
    // A timer is never destroyed inside its own call.
    if (nID != 0 && nID == m_nFiringID) {
        // The entry stays in the map, its id still counting as in use, until m_OnTimerFired gets
        // control back and erases it.
        m_bFiringRemoved = true;
        return;
    }
    m_Timers.erase(nID);
}

void CZORInterface::m_ClearTimers()
{
    for (auto it = m_Timers.begin(); it != m_Timers.end();) {
        // The firing timer is passed over, since its own code is still on the stack; the flag set
        // below has it erased afterwards.
        if (it->first == m_nFiringID)
            ++it;
        else
            it = m_Timers.erase(it);
    }
    if (m_nFiringID != 0)
        m_bFiringRemoved = true;
}

void CZORInterface::m_OnTimerFired(int32_t nID, uint64_t nNow)
{
    const auto it = m_Timers.find(nID);
    // One timer runs at a time. If another fires inside the call, its m_OnTimer is skipped and
    // only the app update below is done.
    if (it != m_Timers.end() && m_nFiringID == 0) {
        m_nFiringID = nID;
        m_bFiringRemoved = false;
        it->second->m_OnTimer(nNow);
        m_nFiringID = 0;
        if (m_bFiringRemoved) {
            m_bFiringRemoved = false;
            // Out of the map first: its destructor may reach the map.
            const auto again = m_Timers.find(nID);
            if (again != m_Timers.end()) {
                std::unique_ptr<CZORTimer> pDone = std::move(again->second);
                m_Timers.erase(again);
            }
        }
    }
    if (m_pApp)
        m_pApp->m_Update();
}

void CZORInterface::m_AddAnimation(std::unique_ptr<CZORAnimation> pAnimation)
{
    if (!pAnimation)
        return;
    m_Animations.push_back(std::move(pAnimation));
    m_AddTimer(std::make_unique<CZORTimerAnimation>(m_pApp), CZORTimerAnimation::kInterval);
}

// Finished animations are not removed singly: with two of three done, all three stay and are
// stepped again until the third is done too. An empty list also passes the test (0 == 0), which
// removes the timer.
void CZORInterface::m_StepAnimations(uint64_t nNow)
{
    m_nAnimationTime = nNow;
    m_bSteppingAnimations = true;
    size_t nDone = 0;
    // By index: an animation may start another while it steps.
    for (size_t i = 0; i < m_Animations.size() && !m_bStopAfterStep; ++i) {
        // A plain pointer to the animation survives growth of the list during m_Animate; a
        // reference to the list's element might not.
        CZORAnimation* pAnimation = m_Animations[i].get();
        pAnimation->m_Animate(this, m_nAnimationTime);
        if (pAnimation->m_IsDone())
            ++nDone;
    }
    m_bSteppingAnimations = false;
    if (m_bStopAfterStep || nDone == m_Animations.size()) {
        m_bStopAfterStep = false;
        m_DeleteAnimations();
    }
    if (m_Animations.empty())
        m_RemoveTimer(CZORTimerAnimation::kID);
}

void CZORInterface::m_StopAnimations()
{
    // Deleting now would destroy the animation whose m_Animate is running. The flag ends the loop
    // before the next animation, and m_StepAnimations then deletes them all.
    if (m_bSteppingAnimations) {
        m_bStopAfterStep = true;
        return;
    }
    m_DeleteAnimations();
    m_RemoveTimer(CZORTimerAnimation::kID);
}

void CZORInterface::m_DeleteAnimations()
{
    while (!m_Animations.empty())
        m_Animations.pop_back();
}

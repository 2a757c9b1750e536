#pragma once

// A run-loop timer, owned by the interface's timer map under its id. The
// platform calls back after the interval; a repeating timer asks for the
// next call, a one-shot timer queues its action and leaves the map.

#include "foundation/Action.h"

#include <cstdint>
#include <memory>

class CZORBaseApp;

class CZORTimer {
public:
    // The application is not owned.
    explicit CZORTimer(CZORBaseApp* pApp);
    // Asks the platform to forget a pending call.
    virtual ~CZORTimer();

    CZORTimer(const CZORTimer&) = delete;
    CZORTimer& operator=(const CZORTimer&) = delete;

    virtual void m_OnTimer(uint64_t nNow);

    void m_SetRepeating(int32_t nID, int32_t nInterval);
    void m_SetOneShot(int32_t nID, int32_t nInterval, std::unique_ptr<CAction> pAction);
    // The id the map keeps the timer under, which the platform hands back.
    void m_SetID(int32_t nID) { m_nID = nID; }
    int32_t m_GetID() const { return m_nID; }
    int32_t m_GetInterval() const { return m_nInterval; }
    bool m_IsRepeating() const { return m_bRepeating != 0; }
    bool m_HasAction() const { return m_pAction != nullptr; }

protected:
    CZORBaseApp* m_GetApp() const { return m_pApp; }

private:
    CZORBaseApp* m_pApp;
    // Set when the map takes the timer and hands it to the platform. A
    // timer offered under an id already running never reached the
    // platform, and the platform knows its calls by id: stopping it would
    // stop the running one.
    bool m_bStarted = false;
    int32_t m_nID = 1;
    int32_t m_nInterval = 0;
    std::unique_ptr<CAction> m_pAction;
    int32_t m_bRepeating = 1;
};

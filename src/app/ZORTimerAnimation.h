#pragma once

// The one repeating timer (id 6, every 30 ms) that steps all running
// animations of the interface.

#include "app/ZORTimer.h"

class CZORTimerAnimation : public CZORTimer {
public:
    static constexpr int32_t kID = 6;
    static constexpr int32_t kInterval = 30;

    explicit CZORTimerAnimation(CZORBaseApp* pApp);
    void m_OnTimer(uint64_t nNow) override;
};

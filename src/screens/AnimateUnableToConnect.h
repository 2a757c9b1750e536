#pragma once

// The start screen's failed connection: "Trying to connect..." for a
// second, then "Unable to connect" fading from dark grey into the status
// bar's blue over the next second, then the offline state.

#include "screens/TextColourAnimation.h"

class AnimateUnableToConnect : public TextColourAnimation {
public:
    static constexpr uint64_t kStepTime = 1000;

    explicit AnimateUnableToConnect(uint64_t nStartTime)
        : TextColourAnimation(CString(L"start"), CString(L"txtStatus"), nStartTime)
    {
    }

    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;
    bool m_IsFading() const { return m_bFading != 0; }

private:
    uint8_t m_bFading = 0;
};

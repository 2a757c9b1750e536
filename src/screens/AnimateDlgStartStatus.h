#pragma once

// The start screen's status line while it connects: dark grey to salmon and
// back ten times in twenty seconds, ending dark grey.

#include "screens/TextColourAnimation.h"

class AnimateDlgStartStatus : public TextColourAnimation {
public:
    static constexpr uint64_t kStepTime = 1000;

    explicit AnimateDlgStartStatus(uint64_t nStartTime)
        : TextColourAnimation(CString(L"start"), CString(L"txtStatus"), nStartTime)
    {
    }

    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override
    {
        static const std::vector<int32_t> keys = AlternatingKeys(0x222222, 0xCB927A, 21);
        m_StepText(pInterface, keys, m_Elapsed(nNow), kStepTime);
        return true;
    }
};

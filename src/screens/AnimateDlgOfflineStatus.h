#pragma once

// The offline dialog's explanation drawing the eye: white and blue four
// times in four seconds, ending white.

#include "screens/TextColourAnimation.h"

class AnimateDlgOfflineStatus : public TextColourAnimation {
public:
    static constexpr uint64_t kStepTime = 500;

    explicit AnimateDlgOfflineStatus(uint64_t nStartTime)
        : TextColourAnimation(CString(L"dialogs/offline"), CString(L"txtExplanation"), nStartTime)
    {
    }

    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override
    {
        static const std::vector<int32_t> keys = AlternatingKeys(0xFFFFFF, 0x4747CE, 9);
        m_StepText(pInterface, keys, m_Elapsed(nNow), kStepTime);
        return true;
    }
};

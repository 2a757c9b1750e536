#pragma once

// The offline dialog's explanation drawing the eye: white and blue four
// times in four seconds, ending white.

#include "screens/TextColourAnimation.h"

class AnimateDlgOfflineStatus : public TextColourAnimation {
public:
    explicit AnimateDlgOfflineStatus(uint64_t nStartTime)
        : TextColourAnimation(CString(L"dialogs/offline"), CString(L"txtExplanation"), nStartTime, &Keys(), 500)
    {
    }

private:
    static const std::vector<int32_t>& Keys()
    {
        static const std::vector<int32_t> keys = AlternatingKeys(0xFFFFFF, 0x4747CE, 9);
        return keys;
    }
};

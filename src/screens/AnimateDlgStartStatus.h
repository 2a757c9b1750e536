#pragma once

// The start screen's status line while it connects: dark grey to salmon and
// back ten times in twenty seconds, ending dark grey.

#include "screens/TextColourAnimation.h"

class AnimateDlgStartStatus : public TextColourAnimation {
public:
    explicit AnimateDlgStartStatus(uint64_t nStartTime)
        : TextColourAnimation(CString(L"start"), CString(L"txtStatus"), nStartTime, &Keys(), 1000)
    {
    }

private:
    static const std::vector<int32_t>& Keys()
    {
        static const std::vector<int32_t> keys = AlternatingKeys(0x222222, 0xCB927A, 21);
        return keys;
    }
};

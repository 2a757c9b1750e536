/*
 * Computes the values of timed animations, either stepping through a list of key frames or
 * blending directly between two ends. The frame functions share the object's key index and step
 * start: each call works out the time within the current step, returns the value with a changed
 * flag, and lets m_EndStep move on or mark the animation done. The static functions keep no state
 * and serve single blends.
 */
#include "app/ZORAnimation.h"

#include <cmath>

namespace {
// An absolute tolerance. From 2 upwards neighbouring doubles lie further apart than this, so the
// comparisons there amount to exact equality.
constexpr double kEpsilon = 2.220446049250313e-16; // 2^-52
}

CZORAnimation::CZORAnimation(void* pOwner, uint64_t nStartTime)
    : m_pOwner(pOwner)
    , m_nStartTime(nStartTime)
{
}

void CZORAnimation::m_EndStep(bool bLast, uint64_t nDuration)
{
    if (bLast) {
        m_bDone = true;
        return;
    }
    // The start advances by the duration, not to the present time, so a late tick does not stretch
    // the animation. With steps of 100, a tick at 130 ends the first step, and a tick at 150 is 50
    // into the second.
    m_nStepStart += nDuration;
    m_nKeyIndex += 1;
}

std::pair<bool, double> CZORAnimation::AnimationUpdate(uint64_t nElapsed, uint64_t nDuration, bool bLast,
                                                       double dFrom, double dTo, double dCurrent)
{
    const uint64_t t = nElapsed - m_nStepStart; // wraps when the clock ran backwards
    // A zero duration takes the dTo branch, so there is no division by zero.
    const double value = t < nDuration ? (dTo - dFrom) * (static_cast<double>(t) / static_cast<double>(nDuration)) + dFrom
                                       : dTo;
    if (std::fabs(dTo - value) < kEpsilon)
        m_EndStep(bLast, nDuration);
    // The flag compares with the caller's current value only; a call can finish the animation and
    // still answer false, so m_IsDone has to be asked separately.
    return {std::fabs(dCurrent - value) > kEpsilon, value};
}

std::pair<bool, double> CZORAnimation::m_StepKeyFrames(const std::vector<double>& frames, uint64_t nElapsed,
                                                       uint64_t nDuration, double dCurrent)
{
    // The index names the frame being approached, so the first step runs from frame 0 to frame 1.
    if (m_nKeyIndex == 0)
        m_nKeyIndex = 1;
    if (frames.size() < 2)
        return {false, frames.empty() ? dCurrent : frames[0]};
    // The clamp keeps the index in range if a later call passes a shorter list.
    const auto index = static_cast<size_t>(m_nKeyIndex) < frames.size() ? static_cast<size_t>(m_nKeyIndex)
                                                                         : frames.size() - 1;
    const bool bLast = index == frames.size() - 1;
    return AnimationUpdate(nElapsed, nDuration, bLast, frames[index - 1], frames[index], dCurrent);
}

std::pair<int32_t, bool> CZORAnimation::m_StepColourKeyFrames(const std::vector<int32_t>& frames, int32_t nCurrent,
                                                              uint64_t nElapsed, uint64_t nDuration)
{
    if (m_nKeyIndex == 0)
        m_nKeyIndex = 1;
    if (frames.size() < 2)
        return {frames.empty() ? nCurrent : frames[0], false};
    const auto index = static_cast<size_t>(m_nKeyIndex) < frames.size() ? static_cast<size_t>(m_nKeyIndex)
                                                                         : frames.size() - 1;
    const bool bLast = index == frames.size() - 1;
    const int32_t from = frames[index - 1];
    const int32_t to = frames[index];
    const uint64_t t = nElapsed - m_nStepStart;
    if (t < nDuration) {
        const int32_t value = m_BlendColour(from, to, static_cast<double>(t) / static_cast<double>(nDuration));
        if (value != to)
            return {value, value != nCurrent};
    }
    m_EndStep(bLast, nDuration);
    return {to, to != nCurrent};
}

double CZORAnimation::m_Lerp(uint64_t nElapsed, uint64_t nDuration, double dFrom, double dTo)
{
    return nElapsed < nDuration
               ? (dTo - dFrom) * (static_cast<double>(nElapsed) / static_cast<double>(nDuration)) + dFrom
               : dTo;
}

int32_t CZORAnimation::m_LerpByte(int32_t nFrom, int32_t nTo, double dFraction)
{
    // The cast drops the fraction: 0 to 255 at 0.5 gives 127.
    return static_cast<int32_t>((nTo - nFrom) * dFraction + nFrom) & 0xFF;
}

int32_t CZORAnimation::m_BlendColour(int32_t nFrom, int32_t nTo, double dFraction)
{
    // Channels are blended apart so that none carries into its neighbour: 0x000000 to 0xFF8000 at
    // 0.5 gives 0x7F4000.
    const int32_t blue = m_LerpByte(nFrom & 0xFF, nTo & 0xFF, dFraction);
    const int32_t green = m_LerpByte((nFrom >> 8) & 0xFF, (nTo >> 8) & 0xFF, dFraction);
    const int32_t red = m_LerpByte((nFrom >> 16) & 0xFF, (nTo >> 16) & 0xFF, dFraction);
    return red * 65536 + green * 256 + blue;
}

int32_t CZORAnimation::m_ColourAt(int32_t nFrom, int32_t nTo, uint64_t nElapsed, uint64_t nDuration)
{
    return nElapsed < nDuration
               ? m_BlendColour(nFrom, nTo, static_cast<double>(nElapsed) / static_cast<double>(nDuration))
               : nTo;
}

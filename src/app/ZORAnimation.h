#pragma once

// A value or a colour moved through key frames over time. Derived
// animations implement m_Animate with the step operations, passing the time
// since their start; the interface steps every running animation from one
// timer and deletes them all once all are done.

#include <cstdint>
#include <utility>
#include <vector>

class CZORInterface;

class CZORAnimation {
public:
    // The owner is whatever object the derived animation works on.
    CZORAnimation(void* pOwner, uint64_t nStartTime);
    virtual ~CZORAnimation() = default;

    CZORAnimation(const CZORAnimation&) = delete;
    CZORAnimation& operator=(const CZORAnimation&) = delete;

    // One step at the time; the answer is whether anything changed.
    virtual bool m_Animate(CZORInterface* pInterface, uint64_t nNow) = 0;

    void* m_GetOwner() const { return m_pOwner; }
    uint64_t m_GetStartTime() const { return m_nStartTime; }
    bool m_IsDone() const { return m_bDone; }
    int32_t m_GetKeyIndex() const { return m_nKeyIndex; }

    // One step from "from" to "to" taking the duration: (changed, value).
    // Elapsed time before the step's start (a clock running backwards) ends
    // the step at once.
    std::pair<bool, double> AnimationUpdate(uint64_t nElapsed, uint64_t nDuration, bool bLast, double dFrom,
                                            double dTo, double dCurrent);
    // Through at least two number frames, each step taking the duration.
    std::pair<bool, double> m_StepKeyFrames(const std::vector<double>& frames, uint64_t nElapsed,
                                            uint64_t nDuration, double dCurrent);
    // Through at least two 0xRRGGBB colour frames: (value, changed).
    std::pair<int32_t, bool> m_StepColourKeyFrames(const std::vector<int32_t>& frames, int32_t nCurrent,
                                                   uint64_t nElapsed, uint64_t nDuration);

    static double m_Lerp(uint64_t nElapsed, uint64_t nDuration, double dFrom, double dTo);
    static int32_t m_LerpByte(int32_t nFrom, int32_t nTo, double dFraction);
    static int32_t m_BlendColour(int32_t nFrom, int32_t nTo, double dFraction);
    static int32_t m_ColourAt(int32_t nFrom, int32_t nTo, uint64_t nElapsed, uint64_t nDuration);

protected:
    // Ends the animation where it stands (what it worked on is gone).
    void m_Finish() { m_bDone = true; }

private:
    void m_EndStep(bool bLast, uint64_t nDuration);

    void* m_pOwner;
    uint64_t m_nStartTime;
    int32_t m_nKeyIndex = 0;
    bool m_bDone = false;
    uint64_t m_nStepStart = 0;
};

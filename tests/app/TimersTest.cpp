// Timers in the interface's map, fired by the manual clock, and the
// animations stepped by the one animation timer.

#include "support/AppFixture.h"

#include "app/ZORAnimation.h"
#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "app/ZORTimerAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testsupport::AppFixture;

namespace {

// Two colours over 500 ms; it keeps the colour it last reported.
class ColourAnimation : public CZORAnimation {
public:
    // pDeleted may be null. When it is given, the destructor counts through it, so the counter
    // must outlive the animation; the tests that pass one see the deletion happen before their
    // counter goes out of scope.
    ColourAnimation(uint64_t nStart, std::vector<int32_t> frames, uint64_t nDuration, int* pDeleted = nullptr)
        : CZORAnimation(nullptr, nStart)
        , m_Frames(std::move(frames))
        , m_nDuration(nDuration)
        , m_pDeleted(pDeleted)
    {
    }
    ~ColourAnimation() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    bool m_Animate(CZORInterface*, uint64_t nNow) override
    {
        // The frames are stepped by the time since the animation's start, not by the clock's own
        // time. The colour kept from the last call goes in as the current one, and the result
        // replaces it before the change flag is handed back.
        const auto [value, changed] = m_StepColourKeyFrames(m_Frames, m_nColour, nNow - m_GetStartTime(), m_nDuration);
        m_nColour = value;
        ++m_nSteps;
        return changed;
    }
    std::vector<int32_t> m_Frames;
    uint64_t m_nDuration;
    int32_t m_nColour = 0;
    int m_nSteps = 0;
    int* m_pDeleted;
};

std::unique_ptr<CAction> Count(int& n)
{
    // The action holds a reference to n and runs later from the queue, so n must still exist when
    // the timer fires.
    return std::make_unique<CAction>([&n] { ++n; });
}

} // namespace

TEST_F(AppFixture, AOneShotTimerQueuesItsActionOnceAndLeavesTheMap)
{
    CZORInterface& ifc = m_CreateInstance();
    int nRan = 0;
    EXPECT_EQ(ifc.m_AddTimerWithAction(std::make_unique<CZORTimer>(&m_App()), 1000, Count(nRan)), 1);
    // 999 ms is one short of the delay, so the next single millisecond shows that the timer fires
    // exactly when it is due.
    m_Advance(999);
    EXPECT_EQ(nRan, 0);
    m_Advance(1);
    EXPECT_EQ(nRan, 1) << "runs in the update the firing starts";
    EXPECT_FALSE(ifc.m_HasTimer(1));
    m_Advance(5000);
    EXPECT_EQ(nRan, 1);
}

TEST_F(AppFixture, ATimerRemovedBeforeItIsDueDoesNothing)
{
    CZORInterface& ifc = m_CreateInstance();
    int nRan = 0;
    ifc.m_AddTimerWithAction(std::make_unique<CZORTimer>(&m_App()), 1000, Count(nRan));
    ifc.m_RemoveTimer(1);
    m_Advance(2000);
    EXPECT_EQ(nRan, 0);
    // A firing for an id no longer in the map only runs the update.
    int nUpdate = 0;
    m_App().m_PostAction(WeakHandle(&m_App()), [&] { ++nUpdate; });
    // No m_Advance lies between the posting and this call, so the posted action can have been run
    // only by the update that the firing ends in.
    ifc.m_OnTimerFired(1, m_App().clock.now());
    EXPECT_EQ(nUpdate, 1);
}

TEST_F(AppFixture, TwoOneShotTimersAtOnceBothRun)
{
    CZORInterface& ifc = m_CreateInstance();
    int nFirst = 0, nSecond = 0;
    EXPECT_EQ(ifc.m_AddTimerWithAction(std::make_unique<CZORTimer>(&m_App()), 1000, Count(nFirst)), 1);
    // The first timer had the same delay and got id 1, so the 1000 expected here is an id and has
    // nothing to do with the 1000 ms.
    EXPECT_EQ(ifc.m_AddTimerWithAction(std::make_unique<CZORTimer>(&m_App()), 1000, Count(nSecond)), 1000)
        << "a fresh id clear of the fixed ones";
    m_Advance(1000);
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nSecond, 1);
    EXPECT_EQ(ifc.m_GetTimerCount(), 0u);
}

TEST_F(AppFixture, ARepeatingTimerUnderAnIdInUseIsDropped)
{
    CZORInterface& ifc = m_CreateInstance();
    // Each call makes a separate timer under the same fixed id. The id is set before the timer is
    // handed over, since m_AddTimer must find it to see the clash.
    auto repeating = [&] {
        auto pTimer = std::make_unique<CZORTimer>(&m_App());
        pTimer->m_SetID(CZORTimerAnimation::kID);
        return pTimer;
    };
    ifc.m_AddTimer(repeating(), 30);
    ifc.m_AddTimer(repeating(), 30);
    EXPECT_EQ(ifc.m_GetTimerCount(), 1u);
    EXPECT_EQ(m_App().clock.pending(), 1u) << "the dropped timer's stop leaves the running one's call";
    // A repeating timer asks for the next call after every firing.
    m_Advance(90);
    // 90 ms is three periods of 30 ms. The timer is still in the map afterwards with one call
    // pending, so the calls neither stop nor pile up.
    EXPECT_TRUE(ifc.m_HasTimer(CZORTimerAnimation::kID));
    EXPECT_EQ(m_App().clock.pending(), 1u);
    ifc.m_ClearTimers();
    EXPECT_EQ(m_App().clock.pending(), 0u);
}

TEST(Animation, ColourKeyFramesStepHalfwayAtHalfTheDurationAndEndOnTheLastColour)
{
    ColourAnimation animation(0, {0x000000, 0xFF80FE}, 500);
    // 250 ms: each channel halfway, truncated.
    const auto half = animation.m_StepColourKeyFrames(animation.m_Frames, 0, 250, 500);
    // By channel: 0xFF is 255 and gives 127 (0x7F), 0x80 is 128 and gives 64 (0x40), 0xFE is 254
    // and gives 127 (0x7F).
    EXPECT_EQ(half.first, 0x7F407F);
    EXPECT_TRUE(half.second);
    EXPECT_FALSE(animation.m_IsDone());
    const auto end = animation.m_StepColourKeyFrames(animation.m_Frames, half.first, 500, 500);
    EXPECT_EQ(end.first, 0xFF80FE);
    EXPECT_TRUE(animation.m_IsDone());

    // Three frames: the second step starts where the first ended.
    ColourAnimation three(0, {0x000000, 0x0000FF, 0x00FF00}, 100);
    // The duration is that of one step between two frames, not of the whole run: 100 ms ends the
    // first step and moves the key index on to 2.
    EXPECT_EQ(three.m_StepColourKeyFrames(three.m_Frames, 0, 100, 100).first, 0x0000FF);
    EXPECT_EQ(three.m_GetKeyIndex(), 2);
    // 150 ms is 50 ms into the second step, so green rises from 0 to 127 while the low byte falls
    // from 255 to 127. The current colour passed in is 0, yet the blend starts from the second
    // frame.
    EXPECT_EQ(three.m_StepColourKeyFrames(three.m_Frames, 0, 150, 100).first, 0x007F7F);
    EXPECT_FALSE(three.m_IsDone());

    // A clock running backwards: the step ends at once on its target.
    ColourAnimation back(0, {0x000000, 0x0000FF, 0x00FF00}, 100);
    back.m_StepColourKeyFrames(back.m_Frames, 0, 100, 100); // the second step starts at 100
    EXPECT_EQ(back.m_StepColourKeyFrames(back.m_Frames, 0, 50, 100).first, 0x00FF00);
    EXPECT_TRUE(back.m_IsDone());
}

TEST(Animation, NumberKeyFramesAndBlending)
{
    ColourAnimation numbers(0, {}, 0);
    const std::vector<double> frames{0.0, 10.0, 4.0};
    // With 100 ms a step, 50 ms is halfway from 0 to 10, and 150 ms below is halfway from 10 to 4,
    // which is 7. At 400 ms the time is past the last step and the value stops at 4.
    EXPECT_DOUBLE_EQ(numbers.m_StepKeyFrames(frames, 50, 100, 0.0).second, 5.0);
    EXPECT_DOUBLE_EQ(numbers.m_StepKeyFrames(frames, 100, 100, 5.0).second, 10.0);
    EXPECT_DOUBLE_EQ(numbers.m_StepKeyFrames(frames, 150, 100, 10.0).second, 7.0);
    EXPECT_DOUBLE_EQ(numbers.m_StepKeyFrames(frames, 400, 100, 7.0).second, 4.0);
    EXPECT_TRUE(numbers.m_IsDone());
    EXPECT_DOUBLE_EQ(numbers.m_StepKeyFrames(frames, 500, 100, 4.0).second, 4.0) << "stays on the last frame";

    // 30 of 60 ms is halfway from 2 to 4. At 90 of 60 ms the result is held at the end value and
    // does not run on to 5.
    EXPECT_DOUBLE_EQ(CZORAnimation::m_Lerp(30, 60, 2.0, 4.0), 3.0);
    EXPECT_DOUBLE_EQ(CZORAnimation::m_Lerp(90, 60, 2.0, 4.0), 4.0);
    EXPECT_EQ(CZORAnimation::m_LerpByte(0, 255, 0.5), 127);
    EXPECT_EQ(CZORAnimation::m_ColourAt(0x000000, 0x7F0000FF, 700, 500), 0x7F0000FF) << "the target unchanged";
    // Only the three low bytes are blended: 255 gives 127 and the top byte comes out as 0,
    // although the target has 0x7F there. Line order matters little here, but the case above shows
    // the top byte surviving once the time is up.
    EXPECT_EQ(CZORAnimation::m_ColourAt(0x000000, 0x7F0000FF, 250, 500), 0x00007F);
}

TEST_F(AppFixture, AnimationsAreSteppedEvery30MsAndGoTogetherOnceAllAreDone)
{
    CZORInterface& ifc = m_CreateInstance();
    const uint64_t t0 = m_App().clock.now();
    int nDeleted = 0;
    auto pShort = std::make_unique<ColourAnimation>(t0, std::vector<int32_t>{0x000000, 0x0000FF}, 60, &nDeleted);
    auto pLong = std::make_unique<ColourAnimation>(t0, std::vector<int32_t>{0x000000, 0x0000FF}, 150, &nDeleted);
    // Taken before the move, as pShort is null afterwards. The interface owns the animation, so
    // this pointer may be read only until the last animation is done and both are deleted.
    ColourAnimation* pShortSeen = pShort.get();
    ifc.m_AddAnimation(std::move(pShort));
    ifc.m_AddAnimation(std::move(pLong));
    EXPECT_EQ(ifc.m_GetTimerCount(), 1u) << "one timer steps both";
    // Steps fall at 30, 60 and 90 ms. The short animation is done at 60 and the long one still has
    // 60 ms to go.
    m_Advance(90);
    EXPECT_EQ(ifc.m_GetAnimationTime(), t0 + 90);
    EXPECT_TRUE(pShortSeen->m_IsDone());
    EXPECT_EQ(ifc.m_GetAnimationCount(), 2u) << "a finished animation waits for the others";
    EXPECT_EQ(pShortSeen->m_nColour, 0x0000FF);
    m_Advance(60);
    EXPECT_EQ(ifc.m_GetAnimationCount(), 0u);
    EXPECT_EQ(nDeleted, 2);
    EXPECT_FALSE(ifc.m_HasTimer(CZORTimerAnimation::kID));
    EXPECT_EQ(m_App().clock.pending(), 0u);
}

TEST_F(AppFixture, StoppingAnimationsWithACallPendingLeavesTheCallNothingToDo)
{
    CZORInterface& ifc = m_CreateInstance();
    int nDeleted = 0;
    ifc.m_AddAnimation(std::make_unique<ColourAnimation>(m_App().clock.now(),
                                                         std::vector<int32_t>{0, 0xFF}, 1000, &nDeleted));
    m_Advance(30);
    // Stopping deletes the animation at once, not at the next firing, so the counter is checked
    // without moving the clock.
    ifc.m_StopAnimations();
    EXPECT_EQ(nDeleted, 1);
    EXPECT_FALSE(ifc.m_HasTimer(CZORTimerAnimation::kID));
    // The platform's call, had it not been forgotten, finds nothing.
    ifc.m_OnTimerFired(CZORTimerAnimation::kID, m_App().clock.now());
    m_Advance(100);
    EXPECT_EQ(ifc.m_GetAnimationCount(), 0u);
}

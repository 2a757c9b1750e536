/*
 * Moves the room creator's preview, grabber and dragger values over time. The m_Start methods at
 * the end stamp an animation with the app's tick count and hand it to the interface. Each
 * m_Animate call then looks the creator up again by its serial, works out the value for the
 * elapsed time and writes it straight into the creator's member. The return value tells whether
 * that member changed.
 */
#include "roomcreator/RoomCreatorAnimations.h"

#include "roomcreator/RoomCreatorEdit.h"
#include "roomcreator/RCCompletion.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"

#include <memory>

namespace roomcreator {

namespace {

constexpr uint64_t kKeyFrameStep = 250;
constexpr uint64_t kPreviewPhaseStep = 250;
constexpr uint64_t kPreviewAlphaStep = 500;
constexpr uint64_t kExplodeStep = 500;

// Static because AnimateRCKeyFrames keeps only a reference to the frames. Five values make four
// steps of 250 ms, one second in all.
const std::vector<double>& GrabberFrames()
{
    static const std::vector<double> frames{1.0, 1.2, 1.0, 1.2, 1.0};
    return frames;
}

// Thirteen values make twelve steps of 250 ms; the peaks fall from 1.5 to 1.05 and the last value
// is the resting scale.
const std::vector<double>& DraggerFrames()
{
    static const std::vector<double> frames{1.0, 1.5, 1.0, 1.5, 1.0, 1.35, 1.0, 1.25, 1.0, 1.1, 1.0, 1.05, 1.0};
    return frames;
}

// Sets the member when the step changed it.
bool Take(const std::pair<bool, double>& step, double& dMember)
{
    if (step.first)
        dMember = step.second;
    return step.first;
}

} // namespace

CreatorAnimation::CreatorAnimation(CRoomCreator_Edit* pCreator, uint64_t nStart)
    : CZORAnimation(pCreator, nStart), m_nCreatorSerial(pCreator->m_GetCreatorSerial())
{
}

CRoomCreator_Edit* CreatorAnimation::m_LiveCreator(CZORInterface* pInterface)
{
    // A missing interface, a closed creator and one of another class all come out as null, so one
    // test finishes the animation for each of them.
    CRoomCreatorBase* pOpen = pInterface ? pInterface->m_FindRoomCreator(m_nCreatorSerial) : nullptr;
    auto* pCreator = dynamic_cast<CRoomCreator_Edit*>(pOpen);
    if (pCreator == nullptr)
        m_Finish();
    return pCreator;
}

AnimateRCPreview::AnimateRCPreview(CRoomCreator_Edit* pCreator, uint64_t nStart)
    : CreatorAnimation(pCreator, nStart)
{
}

bool AnimateRCPreview::m_Animate(CZORInterface* pInterface, uint64_t nNow)
{
    // The done test comes first, so a finished animation neither looks up nor changes a creator.
    CRoomCreator_Edit* pCreator = m_IsDone() ? nullptr : m_LiveCreator(pInterface);
    if (pCreator == nullptr)
        return false;
    // The times are unsigned: nNow must not lie before the start time, or the difference wraps to
    // a huge value.
    const uint64_t t = nNow - m_GetStartTime();
    bool bChanged = false;
    // Key 0 drives the phase and later keys the alpha; only the alpha step is flagged as the last.
    if (m_GetKeyIndex() == 0)
        bChanged = Take(AnimationUpdate(t, kPreviewPhaseStep, false, 0.0, 1.0, pCreator->m_dPreviewPhase),
                        pCreator->m_dPreviewPhase);
    else
        bChanged = Take(AnimationUpdate(t, kPreviewAlphaStep, true, 0.0, 1.0, pCreator->m_dPreviewAlpha),
                        pCreator->m_dPreviewAlpha);
    if (bChanged && pInterface)
        pInterface->m_RedrawPlanLayers();
    return bChanged;
}

AnimateRCDraggerExplode::AnimateRCDraggerExplode(CRoomCreator_Edit* pCreator, uint64_t nStart)
    : CreatorAnimation(pCreator, nStart)
{
}

bool AnimateRCDraggerExplode::m_Animate(CZORInterface* pInterface, uint64_t nNow)
{
    CRoomCreator_Edit* pCreator = m_IsDone() ? nullptr : m_LiveCreator(pInterface);
    if (pCreator == nullptr)
        return false;
    // Key 0 is the first run of the ring and key 1 the second, which is flagged as the last.
    const bool bLast = m_GetKeyIndex() >= 1;
    const bool bChanged = Take(AnimationUpdate(nNow - m_GetStartTime(), kExplodeStep, bLast, 0.0, 1.0,
                                               pCreator->m_dExplode),
                               pCreator->m_dExplode);
    // Checked after the step, as only the step can have finished the animation by this point.
    // Without the reset the ring could stay at its full size.
    if (m_IsDone())
        pCreator->m_dExplode = 0.0;
    return bChanged;
}

// The pointer to member lets one class drive either scale. The frames are held by reference and
// must outlive the animation.
AnimateRCKeyFrames::AnimateRCKeyFrames(CRoomCreator_Edit* pCreator, uint64_t nStart,
                                       double CRoomCreator_Edit::*pValue, const std::vector<double>& frames)
    : CreatorAnimation(pCreator, nStart), m_pValue(pValue), m_Frames(frames)
{
}

bool AnimateRCKeyFrames::m_Animate(CZORInterface* pInterface, uint64_t nNow)
{
    CRoomCreator_Edit* pCreator = m_IsDone() ? nullptr : m_LiveCreator(pInterface);
    if (pCreator == nullptr)
        return false;
    // Bound to the creator found for this step only; the reference must not be kept for the next
    // one.
    double& dValue = pCreator->*m_pValue;
    const bool bChanged = Take(m_StepKeyFrames(m_Frames, nNow - m_GetStartTime(), kKeyFrameStep, dValue), dValue);
    if (bChanged && pInterface)
        pInterface->m_RedrawPlanLayers();
    return bChanged;
}

AnimateRCGrabber::AnimateRCGrabber(CRoomCreator_Edit* pCreator, uint64_t nStart)
    : AnimateRCKeyFrames(pCreator, nStart, &CRoomCreator_Edit::m_dGrabberScale, GrabberFrames())
{
}

AnimateRCDraggerScale::AnimateRCDraggerScale(CRoomCreator_Edit* pCreator, uint64_t nStart)
    : AnimateRCKeyFrames(pCreator, nStart, &CRoomCreator_Edit::m_dDraggerScale, DraggerFrames())
{
}

} // namespace roomcreator

// ---- starting them ----

namespace {

uint64_t Now(CZORInterface* pInterface)
{
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    return pApp ? pApp->m_GetTickCount() : 0;
}

} // namespace

void CRoomCreator_Edit::m_StartGrabberAnimation()
{
    if (!m_pInterface)
        return;
    m_pInterface->m_AddAnimation(std::make_unique<roomcreator::AnimateRCGrabber>(this, Now(m_pInterface)));
}

void CRoomCreator_Edit::m_StartExplode()
{
    // Runs once per arming check passed: the flag is set before the interface is tested, so a
    // later call returns here even when no animation could be added.
    if (!m_bExplodeArmed || m_bExploded)
        return;
    m_bExploded = true;
    // The first dragger frame is 1.0 too, so the pulse starts without a jump.
    m_dDraggerScale = 1.0;
    if (!m_pInterface)
        return;
    // Read once for both animations, so the ring and the pulse that redraws it run from the same
    // moment.
    const uint64_t nStart = Now(m_pInterface);
    m_pInterface->m_AddAnimation(std::make_unique<roomcreator::AnimateRCDraggerScale>(this, nStart));
    m_pInterface->m_AddAnimation(std::make_unique<roomcreator::AnimateRCDraggerExplode>(this, nStart));
}

void CRoomCreator_Edit::m_StartPreviewAnimation()
{
    if (m_bPreviewAnimated || m_pCompletion->m_GetWallOutlines().empty() || m_GetPageName() != L"roomcreator_preview")
        return;
    // The alpha is the second stage of the animation, so it stays at 0 while the phase runs.
    m_dPreviewAlpha = 0.0;
    m_bPreviewAnimated = true;
    if (m_pInterface)
        m_pInterface->m_AddAnimation(std::make_unique<roomcreator::AnimateRCPreview>(this, Now(m_pInterface)));
}

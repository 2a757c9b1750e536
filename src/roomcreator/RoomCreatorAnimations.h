#pragma once

// The room creator's animations, stepped by the interface's animation timer
// (every 30 ms): the preview's fade and growth, the dragger's attention ring
// and pulse, and the grabber's pulse. Each moves one member of the creator
// and redraws the plan when it changed (the ring only reports the change:
// it is drawn with the dragger's pulse, which redraws). An animation
// finds its creator through the interface by the creator's serial and ends
// once that creator is closed or replaced.

#include "app/ZORAnimation.h"

#include <vector>

class CRoomCreator_Edit;

namespace roomcreator {

// What every creator animation shares: the creator it was started for.
class CreatorAnimation : public CZORAnimation {
public:
    CreatorAnimation(CRoomCreator_Edit* pCreator, uint64_t nStart);

protected:
    // The creator while it is still the interface's open one; otherwise
    // none, and the animation is finished.
    CRoomCreator_Edit* m_LiveCreator(CZORInterface* pInterface);

private:
    uint64_t m_nCreatorSerial;
};

// The preview: its phase 0 to 1 over 250 ms, then its alpha 0 to 1 over
// 500 ms.
class AnimateRCPreview : public CreatorAnimation {
public:
    AnimateRCPreview(CRoomCreator_Edit* pCreator, uint64_t nStart);
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;
};

// The ring around the dragger: 0 to 1 over 500 ms, twice; back to 0 when
// done.
class AnimateRCDraggerExplode : public CreatorAnimation {
public:
    AnimateRCDraggerExplode(CRoomCreator_Edit* pCreator, uint64_t nStart);
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;
};

// A scale moved through key frames, 250 ms from one to the next.
class AnimateRCKeyFrames : public CreatorAnimation {
public:
    AnimateRCKeyFrames(CRoomCreator_Edit* pCreator, uint64_t nStart, double CRoomCreator_Edit::*pValue,
                       const std::vector<double>& frames);
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;

private:
    double CRoomCreator_Edit::*m_pValue;
    const std::vector<double>& m_Frames;
};

// The grabber pulses to 1.2 and back twice.
class AnimateRCGrabber : public AnimateRCKeyFrames {
public:
    AnimateRCGrabber(CRoomCreator_Edit* pCreator, uint64_t nStart);
};

// The dragger pulses six times, dying away, over 3 s.
class AnimateRCDraggerScale : public AnimateRCKeyFrames {
public:
    AnimateRCDraggerScale(CRoomCreator_Edit* pCreator, uint64_t nStart);
};

} // namespace roomcreator

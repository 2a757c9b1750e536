#pragma once

// The room creator's animations, stepped by the interface's animation timer
// (every 30 ms): the preview's fade and growth, the dragger's attention ring
// and pulse, and the grabber's pulse. Each moves one member of the creator
// and redraws the plan when it changed (the ring only reports the change:
// it is drawn with the dragger's pulse, which redraws).

#include "app/ZORAnimation.h"

#include <vector>

class CRoomCreator_Edit;

namespace roomcreator {

// The preview: its phase 0 to 1 over 250 ms, then its alpha 0 to 1 over
// 500 ms.
class AnimateRCPreview : public CZORAnimation {
public:
    AnimateRCPreview(CRoomCreator_Edit* pCreator, uint64_t nStart);
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;

private:
    CRoomCreator_Edit* m_pCreator;
};

// The ring around the dragger: 0 to 1 over 500 ms, twice; back to 0 when
// done.
class AnimateRCDraggerExplode : public CZORAnimation {
public:
    AnimateRCDraggerExplode(CRoomCreator_Edit* pCreator, uint64_t nStart);
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;

private:
    CRoomCreator_Edit* m_pCreator;
};

// A scale moved through key frames, 250 ms from one to the next.
class AnimateRCKeyFrames : public CZORAnimation {
public:
    AnimateRCKeyFrames(CRoomCreator_Edit* pCreator, uint64_t nStart, double CRoomCreator_Edit::*pValue,
                       const std::vector<double>& frames);
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;

private:
    CRoomCreator_Edit* m_pCreator;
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

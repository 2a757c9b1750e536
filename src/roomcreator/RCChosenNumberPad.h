#pragma once

// The number pad on which the surveyor types the size of the wall being
// drawn: its target is the start of the room creator's last wall. The pad
// works only for the creator it was opened for, while that creator is the
// interface's open one.

#include "menus/NumberPad.h"

#include <cstdint>

class CRCChosenCorner;
class CRoomCreator_Edit;

namespace Quorin {

class RCChosenNumberPad : public CNumberPad {
public:
    RCChosenNumberPad(CZORInterface* pInterface, CRoomCreator_Edit* pCreator);

    // Along the last wall's inner face.
    CMVector m_GetTargetDirection() const override;
    // The typed value goes to the creator as the last wall's size.
    int m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int nFlag, int nInternalThickness) override;
    int m_GetCurrentValue() override { return 0; }
    // The last wall's size label.
    CRect m_GetTargetRect(CZORMapping* pMapping) override;

    // The serial of the creator the pad was opened for.
    uint64_t m_GetCreatorSerial() const { return m_nCreatorSerial; }

private:
    // The creator while it is still the interface's open one, else none.
    CRoomCreator_Edit* m_GetLiveCreator() const;
    const CRCChosenCorner* m_GetTarget() const;

    uint64_t m_nCreatorSerial;
};

} // namespace Quorin

#pragma once

// The pad on which the real length of a room's wall is typed: the length
// becomes the wall's entered length, which moves its ends, and the change
// "Change wall size" is recorded.

#include "foundation/WeakHandle.h"
#include "menus/NormalWallMenu.h"
#include "menus/NumberPad.h"

#include <memory>

namespace Quorin {

// A length that closes the pad is followed only while the pad's WeakHandle
// answers.
class NormalWallNumberPad : public CNumberPad, public WeakTarget {
public:
    NormalWallNumberPad(CZORInterface* pInterface, CNormalWall* pWall);
    ~NormalWallNumberPad() override;

    void m_OnShow(CZORInterface* pInterface) override;
    // The typed length applied (an unreadable or out-of-range entry changes
    // nothing); a wall merged away by the recalculation closes the pad
    // afterwards. Answers 0.
    int m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int nFlag, int nInternalThickness) override;
    // An empty or zero entry makes the wall's shown length its size.
    bool m_ConfirmsCurrentValueOnEmptyEnter() const override { return true; }
    // The room's side list again, and the pad lets go.
    void m_OnCancel(CZORInterface* pInterface) override;
    // The wall's entered length, else its drawn length.
    int m_GetCurrentValue() override;
    // The wall's size label.
    CRect m_GetTargetRect(CZORMapping* pMapping) override;

    // The wall takes the length: ends moved, the room, its floor, its
    // areas' measures and the plan recalculated, "Change wall size"; then
    // the floor's walls checked as after a release (walls the room cannot
    // take read the last step back, without a step, the problem shown).
    // Whether every item of the room fits its wall (else the wall size
    // problem is shown).
    static bool ApplyWallSize(CZORInterface* pInterface, CNormalWall& wall, int nLength);

private:
    // The wall while it is in the plan.
    CNormalWall* m_FindWall() const;

    WallRef m_ref;
};

} // namespace Quorin

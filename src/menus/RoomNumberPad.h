#pragma once

// The pad for a room's ceiling height, typed at the room's title.

#include "menus/NumberPad.h"

#include <cstdint>

class CRoom;

namespace Quorin {

class RoomNumberPad : public CNumberPad {
public:
    RoomNumberPad(CZORInterface* pInterface, CRoom* pRoom) : CNumberPad(pInterface), m_pRoom(pRoom) {}

    // The room takes the height; rooms of its floor without one get it as
    // a copied (negative) height; "Change ceiling height" is recorded.
    // Answers 1: the room's menu opens again.
    int m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int nFlag, int nInternalThickness) override;
    int m_GetCurrentValue() override { return 0; }
    // The room takes the height; rooms of its floor without one get it as a
    // copied (negative) height. Nothing is recorded.
    static void m_SetHeightAndCopies(CRoom* pRoom, int32_t nHeight);
    // The room's title box.
    CRect m_GetTargetRect(CZORMapping* pMapping) override;

private:
    CRoom* m_pRoom;
};

} // namespace Quorin

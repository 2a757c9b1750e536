#pragma once

// "Create a new floor": there is no floor in the direction asked (0 up,
// any other value down); OK adds one there and shows it.

#include "screens/UIDlgOkCancel.h"

#include <cstdint>

class CUIDlgNewFloor : public CUIDlgOkCancel {
public:
    explicit CUIDlgNewFloor(int32_t nDirection);

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    int32_t m_GetDirection() const { return m_nDirection; }

private:
    int32_t m_nDirection;
};

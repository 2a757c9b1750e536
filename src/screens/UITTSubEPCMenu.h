#pragma once

// The palette of energy symbols that opens from the energy button of the
// main toolbar in energy-survey mode: programmer, room thermostat, loft
// hatch, underfloor heating manifold, boiler flue, boiler, hot-water
// cylinder, gas meter, electric meter, stopcock and consumer unit. Each adds
// a resizable symbol item with its caption.

#include "screens/UITTDraggableItems.h"

class CUITTSubEPCMenu : public CUITTDraggableItems {
public:
    CUITTSubEPCMenu();

    // The symbol item of a picture of the palette; none for any other name.
    std::unique_ptr<ItemToAdd> m_CreateItemToAdd(const CString& strButton) override;
};

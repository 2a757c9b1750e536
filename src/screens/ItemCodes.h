#pragma once

// Typed item codes: the keys typed so far (a group letter, then an item
// letter) name a palette picture through the item-code table; its item
// starts, placed at the pointer, with its hint page. The interface's key
// handling calls it with the last two keys.

#include "foundation/KeyboardState.h"

#include <vector>

class CZORInterface;

// False when the keys name no picture of a palette the program carries.
bool StartItemByCode(CZORInterface* pInterface, const std::vector<KeyboardState>& keys);

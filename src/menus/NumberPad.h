#pragma once

// A number pad for sizes and heights. So far it only holds its place as the
// interface's open pad; its keys and targets come with the number pads.

#include "app/NumberPadBase.h"

class CNumberPad : public CNumberPadBase {
};

#pragma once

// The picture pack text as the build-time picture program writes it: a
// series of pieces to be joined in order.

#include <cstddef>

extern const char* const kImagePackPieces[];
extern const size_t kImagePackPieceCount;

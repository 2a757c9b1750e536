#pragma once

// The callout over a wall whose drawn length no longer matches the length
// the surveyor typed, pointing at its size label.

#include "foundation/CString.h"

class CNormalWall;
class CWall;
class CZORData;
class CZORMapping;

namespace Quorin {
class IDrawing;

inline const wchar_t* const kInvalidSizeWarning = L"/b/cWarning!\r\n\r\nThis size is now invalid.";

void DrawInvalidSizeWarning(IDrawing& drawing, const CZORMapping& mapping, const CNormalWall& wall);

// What the corner and wall trackers fill their walls in on the plan layer:
// black in the current room of the current floor, else dark grey.
int WallLayerColour(CZORData* pData, const CWall* pWall);

} // namespace Quorin

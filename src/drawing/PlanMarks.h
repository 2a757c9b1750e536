#pragma once

// Small marks of the plan drawing: corner dots and the handles of a wall's
// curve, and the building part a plan's view shows.

class CMPoint;
class CMVector;
class CPoint;
class CZORData;
class CZORDrawing;

// Handles and their squares are drawn this many pixels from their point.
inline constexpr int kCurveHandleHalfSize = 6;
// Turned further than this many radians (5 degrees), a handle shows red.
inline constexpr double kCurveHandleTurn = 0.087266462599716;

// A filled circle in the colour, of half-size size x 5 / 12 (at least 3),
// about the screen point.
void DrawCornerDot(CZORDrawing& drawing, const CPoint& pt, int nColour, int nSize);

// The handle vector from the plan point (the natural vector when the handle
// was never moved) with a square at its end: red when the handle is turned
// away from the natural one, green otherwise; the square is also red when
// the handle is stretched. Answers whether it is turned.
bool DrawCurveHandle(CZORDrawing& drawing, const CMPoint& ptWorld, const CMVector& vHandle, const CMVector& vNatural);

// The view state's shown building part, the whole house without a plan.
int ShownBuildingPart(CZORData* pData);

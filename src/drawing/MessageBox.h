#pragma once

// Framed text boxes drawn over the plan in screen pixels: the message box of
// hints, trackers and checks, and the hover hint below the pointer. Both
// keep themselves inside the screen rectangle (GetScreenRect).

#include "foundation/CString.h"
#include "geometry/UITypes.h"

namespace Quorin {
class IDrawing;
class IPlanInterface;
}

// Pointer gap of a message box: the pointer line runs up to the target and
// ends in a filled dot.
inline constexpr int kMessagePointerDot = -1;

// Lines separated by CR LF, at most 20; a line may start with codes, each
// removed with the blanks after it: "/b" bold, "/c" centred, a slash and any
// other character nothing. The box is centred on the anchor ((0, 0) puts
// the text at (4, 4)) and framed in the colour. A target with x of 0 or more
// gets a pointer line from the nearest edge: with the gap -1 up to the
// target and a dot there, else stopping the gap short of it and circling
// it. A negative font size takes UI metric 3. Answers the box.
CRect DrawMessageBox(Quorin::IDrawing& drawing, const CString& text, const CPoint& ptAnchor, const CPoint& ptTarget,
                     int nColour, int nPointerGap, float fFontSize);

// The light-yellow box of up to 10 lines (separated by CR) 40 pixels below
// the pointer, pushed back onto the screen. The interface draws it while a
// room item is selected and it holds a hint text.
void DrawHoverHint(Quorin::IDrawing& drawing, const CString& text, const CPoint& ptPointer);

// The plan view's hover hint: the interface's hint text below the pointer's
// last position, drawn only while the interface shows its hint, holds a
// text and has a room item selected. The application's interface draws its
// hint through this.
void DrawHoverHint(Quorin::IDrawing& drawing, Quorin::IPlanInterface& iface, const CPoint& ptPointer);

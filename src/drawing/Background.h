#pragma once

// The plan view's background: the screen rectangle filled, white when the
// plan has a current room and light grey when not, with a grey line along
// its top.

class CZORDrawing;

void DrawBackground(CZORDrawing& drawing, bool bWhite);

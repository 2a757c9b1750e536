#pragma once

// The background of an element: nothing, a plain colour, a top-to-bottom
// gradient of two colours or a picture. Colours are kept as the page wrote
// them (0xAARRGGBB) and turned into the drawing's 0x00BBGGRR when drawn.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cstdint>

class MarkupNode;

namespace Quorin {
class IDrawing;
}

class UIBrush {
public:
    enum Kind { kNone = 0, kPlain = 1, kGradient = 3, kPicture = 4 };

    int m_nKind = kNone;
    std::uint32_t m_nColour1 = 0;
    std::uint32_t m_nColour2 = 0;
    CString m_strImage;

    // A plain brush of the colour text ("Background" attribute).
    void m_SetPlain(const CString& strColour);
    // Reads the children of a "Background" or "Fill" property element: a
    // linear gradient (stored always, used only when it runs from top to
    // bottom) or an image brush; a later child overrides an earlier one.
    static void m_Read(UIBrush& brush, const MarkupNode& property);
    void m_Draw(Quorin::IDrawing& drawing, const CRect& rc) const;
};

// A page colour 0xAARRGGBB as the drawing takes it: red and blue bytes
// exchanged, alpha dropped.
int UIColourToDrawing(std::uint32_t nARGB);
// The alpha byte of a page colour.
std::uint8_t UIColourAlpha(std::uint32_t nARGB);
// A picture path of a page ("C:\x\Images\Button.png", "images/a.png") as the
// picture store's key: lower case, "\" for "/", and only what follows the
// first "\images\".
CString UIPictureName(const CString& strSource);

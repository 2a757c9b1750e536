#pragma once

// Text through Pango at absolute pixel sizes (72 dots per inch). Font names
// are those the drawing builds ("ArialMT", "Arial-BoldMT", "Courier-Oblique",
// "Gill Sans-Bold") or that callers pass ("Arial", "Tahoma"): the family
// before "-" (without the trailing "MT") picks an installed face, and
// "Bold", "Italic" or "Oblique" after it pick the style:
//   Arial -> Liberation Sans, Courier -> Liberation Mono,
//   Gill Sans -> Liberation Sans, Tahoma -> DejaVu Sans,
//   any other name -> Liberation Sans.
// Measuring and drawing share one Pango context with fixed font options, so
// a text measures the same with or without a drawing.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cairo.h>
#include <pango/pangocairo.h>

// The installed family that stands in for the family of a font name.
const char* PangoFamilyFor(const CString& strFontName);

// One Pango layout with the font and text last set kept, so that repeated
// texts in the same font are not set up again.
class CPangoTextLayout {
public:
    CPangoTextLayout();
    CPangoTextLayout(const CPangoTextLayout&) = delete;
    CPangoTextLayout& operator=(const CPangoTextLayout&) = delete;
    ~CPangoTextLayout();

    // Bold and italic add to what the name says.
    void m_SetFont(const CString& strFontName, float fSize, bool bBold = false, bool bItalic = false);
    void m_SetText(const CString& text);
    // Word-wrapped lines within the width, or one paragraph per line break
    // when the width is 0 or less; left aligned or centred.
    void m_SetWrap(double dWidth, bool bCentred);

    // The logical size in pixels.
    double m_GetWidth();
    double m_GetHeight();
    // Both truncated towards zero.
    CSize m_GetSize();
    // Pixels below the baseline are negative, as the font reports them.
    double m_GetUnderlinePosition();
    // The layout's top-left corner at (x, y).
    void m_Show(cairo_t* pContext, double x, double y);

private:
    void m_UpdateExtents();

    PangoLayout* m_pLayout;
    PangoFontDescription* m_pFont = nullptr;
    CString m_strFontName;
    float m_fSize = -1.0f;
    bool m_bBold = false;
    bool m_bItalic = false;
    CString m_strText;
    bool m_bHasText = false;
    double m_dWrapWidth = 0.0;
    bool m_bCentred = false;
    bool m_bExtentsValid = false;
    PangoRectangle m_logical{};
};

// Width and height of the text in the named font at the size, truncated.
CSize MeasureTextSize(const CString& text, const CString& strFontName, float fSize, bool bBold = false,
                      bool bItalic = false);

// The layout of one line of text in the named font at the size, left aligned
// and unwrapped, kept from one call to the next: a frame draws the texts of
// the frame before (lengths, titles, captions), and each is laid out once
// instead of once a paint. The reference holds until the next call.
CPangoTextLayout& KeptTextLayout(const CString& text, const CString& strFontName, float fSize);
// How many texts KeptTextLayout laid out anew since the program started.
size_t KeptTextLayoutsMade();

// Makes Pango the platform's measuring of display-list texts (see
// SetPlatformTextMeasure); the application calls it once at start.
void InstallPangoTextMeasure();

#pragma once

// The small records of drawing: pen, brush, font, text colour and alignment,
// text background, the text measurer and the screen-save object. Colours are
// 0x00BBGGRR (red in the lowest byte); an alpha is 0 to 255.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CZORDrawing;

// Pen styles.
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDashed = 1; // 8 on, 6 off
inline constexpr int kPenDotted = 2; // 1 on, 1 off
inline constexpr int kPenNone = 3;   // filled shapes get no outline

// Brush styles.
inline constexpr int kBrushSolid = 0;
inline constexpr int kBrushHollow = 1;

// Font faces and style bits.
inline constexpr int kFaceArial = 1;
inline constexpr int kFaceGillSans = 2;
inline constexpr int kFaceCourier = 3;
inline constexpr int kFontItalic = 1;
inline constexpr int kFontBold = 2;
inline constexpr int kFontUnderline = 4;

class CZORDrawItemPen {
public:
    CZORDrawItemPen() = default;
    CZORDrawItemPen(int nColour, int nWidth, int nStyle)
        : m_nStyle(nStyle)
        , m_nWidth(nWidth)
        , m_nColour(nColour)
    {
    }
    // A copy of the drawing's current pen.
    explicit CZORDrawItemPen(const CZORDrawing& drawing);
    CZORDrawItemPen(const CZORDrawItemPen&) = default;
    CZORDrawItemPen& operator=(const CZORDrawItemPen&) = default;
    virtual ~CZORDrawItemPen() = default;

    int m_GetStyle() const { return m_nStyle; }
    int m_GetWidth() const { return m_nWidth; }
    int m_GetColour() const { return m_nColour; }

private:
    int m_nStyle = kPenSolid;
    int m_nWidth = 1;
    int m_nColour = 0;
};

class FillStyle {
public:
    FillStyle() = default;
    FillStyle(int nStyle, int nColour, std::uint8_t nAlpha)
        : m_nStyle(nStyle)
        , m_nColour(nColour)
        , m_nAlpha(nAlpha)
    {
    }

    int m_GetStyle() const { return m_nStyle; }
    int m_GetColour() const { return m_nColour; }
    std::uint8_t m_GetAlpha() const { return m_nAlpha; }
    bool m_IsHollow() const { return m_nStyle == kBrushHollow; }

private:
    int m_nStyle = kBrushSolid;
    int m_nColour = 0xFFFFFF;
    std::uint8_t m_nAlpha = 255;
};

// The current font of a drawing; the platform turns face and style into the
// name of one of its fonts.
class CZORDrawItemFont {
public:
    CZORDrawItemFont(int nStyle, int nFace, int nEscapement, int nOrientation, float fSize)
    {
        m_Set(nStyle, nFace, nEscapement, nOrientation, fSize);
    }
    CZORDrawItemFont(const CZORDrawItemFont&) = default;
    CZORDrawItemFont& operator=(const CZORDrawItemFont&) = default;
    virtual ~CZORDrawItemFont() = default;

    virtual CString m_GetFontName() const = 0;

    void m_Set(int nStyle, int nFace, int nEscapement, int nOrientation, float fSize)
    {
        m_fSize = fSize;
        m_nFace = nFace;
        m_nEscapement = nEscapement;
        m_nOrientation = nOrientation;
        m_nStyle = nStyle;
    }

    // Character height in pixels.
    float m_GetSize() const { return m_fSize; }
    int m_GetFace() const { return m_nFace; }
    // Text direction in tenths of a degree, counter-clockwise.
    int m_GetEscapement() const { return m_nEscapement; }
    int m_GetOrientation() const { return m_nOrientation; }
    int m_GetStyle() const { return m_nStyle; }
    bool m_IsItalic() const { return (m_nStyle & kFontItalic) != 0; }
    bool m_IsBold() const { return (m_nStyle & kFontBold) != 0; }
    bool m_IsUnderline() const { return (m_nStyle & kFontUnderline) != 0; }

private:
    float m_fSize = 10.0f;
    int m_nFace = 0;
    int m_nEscapement = 0;
    int m_nOrientation = 0;
    int m_nStyle = 0;
};

// Text colour and alignment: 0 starts the text at the given point, any other
// value centres it there (callers use 6).
class CZORTextSettings {
public:
    CZORTextSettings() = default;
    CZORTextSettings(int nColour, int nAlign)
        : m_nAlign(nAlign)
        , m_nColour(nColour)
    {
    }

    int m_GetAlign() const { return m_nAlign; }
    int m_GetColour() const { return m_nColour; }
    bool m_IsCentred() const { return m_nAlign != 0; }

private:
    int m_nAlign = 0;
    int m_nColour = 0;
};

// Mode 0 paints an opaque box in the colour behind a text line; 1 leaves the
// background as it is.
class CZORTextBackground {
public:
    CZORTextBackground() = default;
    CZORTextBackground(int nMode, int nColour)
        : m_nMode(nMode)
        , m_nColour(nColour)
    {
    }

    int m_GetMode() const { return m_nMode; }
    int m_GetColour() const { return m_nColour; }
    bool m_IsOpaque() const { return m_nMode == 0; }

private:
    int m_nMode = 1;
    int m_nColour = 0xFFFFFF;
};

// One line of split text and its width in pixels.
using SplitLine = std::pair<CString, float>;

// Measures text where no drawing is at hand (display-list and UI layout).
class CZORDrawTextMeasurer {
public:
    explicit CZORDrawTextMeasurer(int nDPI)
        : m_nDPI(nDPI)
    {
    }
    CZORDrawTextMeasurer(const CZORDrawTextMeasurer&) = delete;
    CZORDrawTextMeasurer& operator=(const CZORDrawTextMeasurer&) = delete;
    virtual ~CZORDrawTextMeasurer() = default;

    int m_GetDPI() const { return m_nDPI; }

    // Pixel size of the text in the named font at the size.
    virtual CSize m_MeasureText(const CString& text, const CString& strFontName, bool bBold, bool bItalic,
                                int nFlags, float fSize) = 0;
    // The size of the text laid out as a word-wrapping paragraph without a
    // width limit: only its own line breaks start new lines.
    virtual CSize m_MeasureTextInWidth(const CString& text, const CString& strFontName, bool bBold, bool bItalic,
                                       int nFlags, float fSize) = 0;
    // The text broken into lines no wider than the limit (see SplitTextLines).
    virtual std::vector<SplitLine> m_SplitLines(const CString& text, const CString& strFontName, bool bBold,
                                                bool bItalic, float fSize, float fLimit, int nFlags) = 0;
    virtual CString m_GetDefaultFontName() = 0;

private:
    int m_nDPI;
};

// Keeps the picture of the view while a tracker draws over it.
class CZORDrawScreenSaveBase {
public:
    CZORDrawScreenSaveBase() = default;
    CZORDrawScreenSaveBase(const CZORDrawScreenSaveBase&) = delete;
    CZORDrawScreenSaveBase& operator=(const CZORDrawScreenSaveBase&) = delete;
    virtual ~CZORDrawScreenSaveBase() = default;

    virtual void m_SaveScreen() = 0;
    virtual void m_RestoreScreen() = 0;
};

// Greedy line breaking at whitespace. The text's CR LF pairs become line
// feeds and every line feed ends a paragraph (empty paragraphs give no
// line). Within a paragraph a line ends at the last whitespace before the
// limit is passed; that whitespace belongs to neither line. A single word
// wider than the limit is cut at the limit, at least one character a line.
std::vector<SplitLine> SplitTextLines(const CString& text, float fLimit,
                                      const std::function<float(const CString&)>& measureWidth);

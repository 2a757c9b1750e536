#pragma once

// The drawing back end over Cairo and Pango. One CZORDrawCairo draws on the
// cairo_t of one paint (a window's, or an image surface's when rendering a
// picture); the context is y-down like the portable coordinates, so points
// go to Cairo as they are. Cairo has one source, so the stroke colour of the
// pen and the fill colour of the brush are kept here and the right one is
// set before each stroke or fill; pen width and dash likewise.

#include "drawing/Drawing.h"
#include "platform/cairo/PangoText.h"

#include <cairo.h>

class CCairoScreenPicture;

// Font names by face and style: face 2 "Gill Sans", face 3 "Courier" (its
// italic is "Oblique"), any other "Arial" with the trailing "MT"; bold or
// italic add "-", "Bold" and the italic word, e.g. "Arial-BoldItalicMT".
class CZORDrawItemFontCairo : public CZORDrawItemFont {
public:
    using CZORDrawItemFont::CZORDrawItemFont;
    CString m_GetFontName() const override;
};

class CZORDrawCairo : public CZORDrawing {
public:
    // The context is not owned; a null or failed context draws nothing. The
    // screen picture, when given, keeps what m_CreateScreenSave captures
    // beyond this drawing's life.
    CZORDrawCairo(cairo_t* pContext, CZORMapping* pMapping, CPNGStore* pPNGStore, Quorin::Units units,
                  CCairoScreenPicture* pScreenPicture = nullptr);
    // Clip states still saved are restored, so the context is left as found.
    ~CZORDrawCairo() override;

    void m_SelectPen(const CZORDrawItemPen& pen) override;
    void m_SelectBrush(const FillStyle& brush) override;
    void m_SelectFont(const CZORDrawItemFont&) override {}
    void m_Line(CPoint a, CPoint b) override;
    void m_LineD(const CDPoint& a, const CDPoint& b) override;
    void m_Rectangle(CRect rc) override;
    void m_FillRectColour(CRect rc, int nColour, std::uint8_t nAlpha) override;
    void m_EllipseF(const CDRect& rc, bool bFill) override;
    void m_PolygonPoints(const CPoint* pPoints, int nCount, bool bFill) override;
    void m_PolygonPointsD(const CDPoint* pPoints, int nCount, bool bFill) override;
    void m_Arc(const CDRect& rcCircle, double dStart, double dSweep) override;
    void m_Chord(const CDRect& rcCircle, const CDPoint& ptFirst, const CDPoint& ptLast, double dStart,
                 double dSweep) override;
    void m_Bezier(const CDPoint& p0, const CDPoint& p1, const CDPoint& p2, const CDPoint& p3) override;
    void m_GradientRect(const CRect& rc, int nColour1, int nColour2) override;
    void m_GradientPolygon(const CDPoint* pPoints, int nCount, const CDPoint& ptFrom, const CDPoint& ptTo,
                           int nColour1, std::uint8_t nAlpha1, int nColour2, std::uint8_t nAlpha2) override;
    bool m_DrawImage(int nIndex, const CRect& rc, bool bStretch, bool bDimmed) override;
    int m_GetDPI() override { return 72; }
    CSize m_MeasureText(const CString& text) override;
    void m_TextOutD(const CDPoint& pt, const CString& text) override;
    void m_DrawTextInRectD(const CDRect& rc, const CString& text) override;
    CDRect m_CalcTextRectD(const CString& text, const CDRect& rc) override;
    void m_SetClipRect(const CRect& rc, bool bSave) override;
    void m_RestoreClip() override;
    std::unique_ptr<CZORDrawScreenSaveBase> m_CreateScreenSave() override;
    std::unique_ptr<CZORDrawTextMeasurer> m_CreateTextMeasurer() override;
    // 1 with a usable context, 0 without.
    int m_GetScaleFactor() override { return m_pContext ? 1 : 0; }

    // Null when this drawing draws nothing.
    cairo_t* m_GetContext() const { return m_pContext; }
    // Paints the whole surface scaled into the rectangle at the opacity;
    // nothing for an empty rectangle.
    void m_PaintSurface(cairo_surface_t* pSurface, int nSurfaceWidth, int nSurfaceHeight, const CRect& rcTarget,
                        double dOpacity);

private:
    void m_SetSource(int nColour, std::uint8_t nAlpha);
    void m_ApplyStroke();
    void m_Stroke();
    void m_Fill(bool bPreserve = false);
    // After a restore Cairo's source, width and dash are unknown here.
    void m_ForgetContextState();
    void m_AddArc(const CDRect& rcCircle, double dStart, double dSweep);
    void m_AddEllipse(const CDRect& rc);
    template<typename Point> void m_AddPolygon(const Point* pPoints, int nCount);
    // Stroke, fill or both by the fill flag, the brush and the pen style.
    void m_DrawPolygonPath(bool bFill);
    void m_SetTextFont();
    // One line of the text in the current font, laid out once for every
    // paint that draws it (KeptTextLayout).
    CPangoTextLayout& m_LineLayout(const CString& text);
    void m_PaintGradientInPath(const CDPoint& ptFrom, const CDPoint& ptTo, int nColour1, std::uint8_t nAlpha1,
                               int nColour2, std::uint8_t nAlpha2);

    cairo_t* m_pContext;
    CCairoScreenPicture* m_pScreenPicture;
    int m_nSaveDepth = 0;

    // Pen and brush as last selected.
    int m_nStrokeColour = 0;
    double m_dLineWidth = 1.0;
    int m_nDash = kPenSolid; // kPenSolid, kPenDashed or kPenDotted
    int m_nPenStyle = kPenSolid;
    int m_nFillColour = 0xFFFFFF;
    std::uint8_t m_nFillAlpha = 255;
    int m_nBrushStyle = kBrushSolid;

    // What the context holds now, to skip repeated calls.
    bool m_bSourceKnown = false;
    int m_nSourceColour = 0;
    std::uint8_t m_nSourceAlpha = 0;
    bool m_bLineKnown = false;
    double m_dContextLineWidth = 0.0;
    int m_nContextDash = kPenSolid;

    CPangoTextLayout m_text;
};

// Measures with the same Pango set-up as the drawing, without a surface.
class CZORDrawTextMeasurerCairo : public CZORDrawTextMeasurer {
public:
    CZORDrawTextMeasurerCairo()
        : CZORDrawTextMeasurer(72)
    {
    }

    CSize m_MeasureText(const CString& text, const CString& strFontName, bool bBold, bool bItalic, int nFlags,
                        float fSize) override;
    CSize m_MeasureTextInWidth(const CString& text, const CString& strFontName, bool bBold, bool bItalic,
                               int nFlags, float fSize) override;
    std::vector<SplitLine> m_SplitLines(const CString& text, const CString& strFontName, bool bBold, bool bItalic,
                                        float fSize, float fLimit, int nFlags) override;
    CString m_GetDefaultFontName() override { return CString(L"ArialMT"); }
};

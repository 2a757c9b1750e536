/*
 * Draws lines, shapes, gradients, pictures and text on a cairo context, and measures text through
 * Pango layouts. Selecting a pen or brush just stores its values; they reach the context at the
 * next stroke or fill. The colour, line width and dash last set there are remembered to skip
 * repeated calls, so code that restores the context must call m_ForgetContextState afterwards.
 * Without a usable context the drawing methods return at once, while measuring still works. Clip
 * saves are counted, so that they can be undone in balance.
 */
#include "platform/cairo/DrawCairo.h"

#include "drawing/Picture.h"
#include "platform/cairo/ScreenSaveCairo.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// Control-point distance of a quarter ellipse drawn as one cubic curve.
constexpr double kEllipseKappa = 0.5522847498307936;
// Cairo reads a dash array as alternating drawn and skipped lengths in user units: 8 drawn, then 6
// skipped.
constexpr double kDash[] = {8.0, 6.0};
constexpr double kDot[] = {1.0, 1.0};

// Takes one byte out of a packed colour and scales it to cairo's range of 0 to 1. Red is the
// lowest byte, so callers shift by 0, 8 and 16 for red, green and blue: 0x0000FF is full red.
double Channel(int nColour, int nShift)
{
    return static_cast<double>((nColour >> nShift) & 0xFF) / 255.0;
}

void AddStop(cairo_pattern_t* pPattern, double dOffset, int nColour, std::uint8_t nAlpha)
{
    cairo_pattern_add_color_stop_rgba(pPattern, dOffset, Channel(nColour, 0), Channel(nColour, 8),
                                      Channel(nColour, 16), nAlpha / 255.0);
}

} // namespace

// ---- fonts ----

CString CZORDrawItemFontCairo::m_GetFontName() const
{
    const wchar_t* pBase = L"Arial";
    // The parts are joined as base, style and trailer: bold italic gives Arial-BoldItalicMT or
    // Courier-BoldOblique, and plain Arial gives ArialMT. The hyphen appears just when there is a
    // style.
    const wchar_t* pItalic = L"Italic";
    const wchar_t* pTrailer = L"MT";
    if (m_GetFace() == kFaceGillSans) {
        pBase = L"Gill Sans";
        pTrailer = L"";
    } else if (m_GetFace() == kFaceCourier) {
        pBase = L"Courier";
        pItalic = L"Oblique";
        pTrailer = L"";
    }
    CString name(pBase);
    if (m_IsBold() || m_IsItalic()) {
        name += L"-";
        if (m_IsBold())
            name += L"Bold";
        if (m_IsItalic())
            name += pItalic;
    }
    return name + pTrailer;
}

// ---- construction ----

CZORDrawCairo::CZORDrawCairo(cairo_t* pContext, CZORMapping* pMapping, CPNGStore* pPNGStore, Quorin::Units units,
                             CCairoScreenPicture* pScreenPicture)
    : CZORDrawing(pMapping, pPNGStore, units)
    , m_pContext(pContext && cairo_status(pContext) == CAIRO_STATUS_SUCCESS ? pContext : nullptr)
    , m_pScreenPicture(pScreenPicture)
{
    // The text methods use the current font without testing for null, so one is put in place
    // before anything can be drawn.
    m_SetFontObject(std::make_unique<CZORDrawItemFontCairo>(0, 0, 0, 0, 10.0f));
    if (m_pContext) {
        cairo_set_fill_rule(m_pContext, CAIRO_FILL_RULE_WINDING);
        // The context comes from the caller and may still hold a path, which would otherwise join
        // the first shape drawn.
        cairo_new_path(m_pContext);
    }
}

// Gives the context back with as many restores as m_SetClipRect made saves. The loop ends because
// the depth is raised just when there is a context, and m_RestoreClip then lowers it by one each
// time. The context itself is not destroyed here.
CZORDrawCairo::~CZORDrawCairo()
{
    while (m_nSaveDepth > 0)
        m_RestoreClip();
}

// ---- context state ----

void CZORDrawCairo::m_SetSource(int nColour, std::uint8_t nAlpha)
{
    // The remembered colour is valid only while no other code changes the context's source. A
    // stale value would skip the call below and paint in the wrong colour.
    if (m_bSourceKnown && m_nSourceColour == nColour && m_nSourceAlpha == nAlpha)
        return;
    cairo_set_source_rgba(m_pContext, Channel(nColour, 0), Channel(nColour, 8), Channel(nColour, 16),
                          nAlpha / 255.0);
    m_bSourceKnown = true;
    m_nSourceColour = nColour;
    m_nSourceAlpha = nAlpha;
}

// Brings the context up to date with the selected pen. The colour is checked apart from width and
// dash, because fills change the source but leave the line settings as they are.
void CZORDrawCairo::m_ApplyStroke()
{
    m_SetSource(m_nStrokeColour, 255);
    if (m_bLineKnown && m_dContextLineWidth == m_dLineWidth && m_nContextDash == m_nDash)
        return;
    cairo_set_line_width(m_pContext, m_dLineWidth);
    if (m_nDash == kPenDashed)
        cairo_set_dash(m_pContext, kDash, 2, 0.0);
    else if (m_nDash == kPenDotted)
        cairo_set_dash(m_pContext, kDot, 2, 0.0);
    else
        cairo_set_dash(m_pContext, nullptr, 0, 0.0);
    m_bLineKnown = true;
    m_dContextLineWidth = m_dLineWidth;
    m_nContextDash = m_nDash;
}

void CZORDrawCairo::m_Stroke()
{
    m_ApplyStroke();
    cairo_stroke(m_pContext);
}

// Cairo's plain fill uses up the path. bPreserve keeps it, so that an outline can be stroked along
// the same path afterwards.
void CZORDrawCairo::m_Fill(bool bPreserve)
{
    m_SetSource(m_nFillColour, m_nFillAlpha);
    if (bPreserve)
        cairo_fill_preserve(m_pContext);
    else
        cairo_fill(m_pContext);
}

// Needed after each cairo_restore: the context then has its older source and line settings back,
// which the remembered values may no longer describe. Clearing the two flags makes the next stroke
// or fill set them again.
void CZORDrawCairo::m_ForgetContextState()
{
    m_bSourceKnown = false;
    m_bLineKnown = false;
}

void CZORDrawCairo::m_SelectPen(const CZORDrawItemPen& pen)
{
    m_nStrokeColour = pen.m_GetColour();
    // A width of zero or less becomes a thin line of 0.5 units, as cairo draws nothing for a line
    // of zero width.
    m_dLineWidth = pen.m_GetWidth() <= 0 ? 0.5 : pen.m_GetWidth();
    m_nPenStyle = pen.m_GetStyle();
    // Other styles keep the dash pattern of the pen before.
    if (m_nPenStyle == kPenSolid || m_nPenStyle == kPenDashed || m_nPenStyle == kPenDotted)
        m_nDash = m_nPenStyle;
}

void CZORDrawCairo::m_SelectBrush(const FillStyle& brush)
{
    m_nFillColour = brush.m_GetColour();
    m_nFillAlpha = brush.m_GetAlpha();
    m_nBrushStyle = brush.m_GetStyle();
}

// ---- paths ----

template<typename Point> void CZORDrawCairo::m_AddPolygon(const Point* pPoints, int nCount)
{
    // Starts afresh, so nothing of an earlier path is included. The first point is read without a
    // test: callers must make sure that there is at least one.
    cairo_new_path(m_pContext);
    cairo_move_to(m_pContext, pPoints[0].x, pPoints[0].y);
    for (int i = 1; i < nCount; ++i)
        cairo_line_to(m_pContext, pPoints[i].x, pPoints[i].y);
    cairo_close_path(m_pContext);
}

void CZORDrawCairo::m_DrawPolygonPath(bool bFill)
{
    if (!bFill || m_nBrushStyle == kBrushHollow) {
        m_Stroke();
    } else if (m_nPenStyle == kPenNone) {
        m_Fill();
    } else {
        // The fill comes first and keeps the path, so the outline lies on top and its inner half
        // is not covered.
        m_Fill(true);
        m_Stroke();
    }
}

// Appends to the current path instead of starting one: when there is a current point, cairo joins
// it to the start of the arc by a straight line. m_Arc and m_Chord use this for their straight
// edges. The radius comes from the width alone, so the rectangle is taken to be a square.
void CZORDrawCairo::m_AddArc(const CDRect& rcCircle, double dStart, double dSweep)
{
    const CDPoint c = rcCircle.m_Centre();
    const double r = rcCircle.m_Width() / 2.0;
    // The half turn makes a start angle of 0 begin at the leftmost point of the circle, where
    // cairo would begin at the rightmost.
    const double a = dStart + kPi;
    cairo_arc(m_pContext, c.x, c.y, r, a, a + dSweep);
}

// Four cubic quarters, so that an ellipse of no width or height is a path
// like any other.
void CZORDrawCairo::m_AddEllipse(const CDRect& rc)
{
    const CDPoint c = rc.m_Centre();
    const double rx = rc.m_Width() / 2.0;
    const double ry = rc.m_Height() / 2.0;
    // For a radius of 100 the control points lie about 55.2 from the quarter's end points, along
    // the tangents there.
    const double kx = rx * kEllipseKappa;
    const double ky = ry * kEllipseKappa;
    cairo_t* cr = m_pContext;
    cairo_new_path(cr);
    cairo_move_to(cr, c.x + rx, c.y);
    cairo_curve_to(cr, c.x + rx, c.y + ky, c.x + kx, c.y + ry, c.x, c.y + ry);
    cairo_curve_to(cr, c.x - kx, c.y + ry, c.x - rx, c.y + ky, c.x - rx, c.y);
    cairo_curve_to(cr, c.x - rx, c.y - ky, c.x - kx, c.y - ry, c.x, c.y - ry);
    cairo_curve_to(cr, c.x + kx, c.y - ry, c.x + rx, c.y - ky, c.x + rx, c.y);
    cairo_close_path(cr);
}

void CZORDrawCairo::m_Line(CPoint a, CPoint b)
{
    m_LineD(CDPoint(a.x, a.y), CDPoint(b.x, b.y));
}

void CZORDrawCairo::m_LineD(const CDPoint& a, const CDPoint& b)
{
    if (!m_pContext)
        return;
    cairo_new_path(m_pContext);
    cairo_move_to(m_pContext, a.x, a.y);
    cairo_line_to(m_pContext, b.x, b.y);
    m_Stroke();
}

void CZORDrawCairo::m_Rectangle(CRect rc)
{
    if (!m_pContext)
        return;
    // The fill uses up its own path, so the rectangle is built again for the outline. Brush styles
    // other than solid leave the inside unpainted.
    if (m_nBrushStyle == kBrushSolid)
        m_FillRectColour(rc, m_nFillColour, m_nFillAlpha);
    cairo_new_path(m_pContext);
    cairo_rectangle(m_pContext, rc.left, rc.top, rc.Width(), rc.Height());
    m_Stroke();
}

// The brush stays as it was: later brush fills use the brush's colour.
void CZORDrawCairo::m_FillRectColour(CRect rc, int nColour, std::uint8_t nAlpha)
{
    if (!m_pContext)
        return;
    cairo_new_path(m_pContext);
    cairo_rectangle(m_pContext, rc.left, rc.top, rc.Width(), rc.Height());
    m_SetSource(nColour, nAlpha);
    cairo_fill(m_pContext);
}

// Fills or strokes, not both: a filled ellipse gets no outline, unlike a polygon filled while a
// pen is selected.
void CZORDrawCairo::m_EllipseF(const CDRect& rc, bool bFill)
{
    if (!m_pContext)
        return;
    m_AddEllipse(rc);
    if (bFill && m_nBrushStyle != kBrushHollow)
        m_Fill();
    else
        m_Stroke();
}

void CZORDrawCairo::m_PolygonPoints(const CPoint* pPoints, int nCount, bool bFill)
{
    if (!m_pContext || !pPoints || nCount <= 0)
        return;
    m_AddPolygon(pPoints, nCount);
    m_DrawPolygonPath(bFill);
}

void CZORDrawCairo::m_PolygonPointsD(const CDPoint* pPoints, int nCount, bool bFill)
{
    if (!m_pContext || !pPoints || nCount <= 0)
        return;
    m_AddPolygon(pPoints, nCount);
    m_DrawPolygonPath(bFill);
}

void CZORDrawCairo::m_Arc(const CDRect& rcCircle, double dStart, double dSweep)
{
    if (!m_pContext)
        return;
    // The filled part is a sector: starting at the centre adds the first radius, and the fill
    // closes the shape with the second.
    if (m_nBrushStyle != kBrushHollow) {
        const CDPoint c = rcCircle.m_Centre();
        cairo_new_path(m_pContext);
        cairo_move_to(m_pContext, c.x, c.y);
        m_AddArc(rcCircle, dStart, dSweep);
        m_Fill();
    }
    // The arc is built again without the centre, so the outline follows the curve and leaves out
    // the two radii.
    if (m_nPenStyle != kPenNone) {
        cairo_new_path(m_pContext);
        m_AddArc(rcCircle, dStart, dSweep);
        m_Stroke();
    }
}

void CZORDrawCairo::m_Chord(const CDRect& rcCircle, const CDPoint&, const CDPoint& ptLast, double dStart,
                            double dSweep)
{
    if (!m_pContext)
        return;
    cairo_new_path(m_pContext);
    // Starting at the last point makes cairo draw a straight line from there to the start of the
    // arc, which closes the segment. The brush style is not looked at here.
    cairo_move_to(m_pContext, ptLast.x, ptLast.y);
    m_AddArc(rcCircle, dStart, dSweep);
    m_Fill();
}

void CZORDrawCairo::m_Bezier(const CDPoint& p0, const CDPoint& p1, const CDPoint& p2, const CDPoint& p3)
{
    if (!m_pContext)
        return;
    cairo_new_path(m_pContext);
    cairo_move_to(m_pContext, p0.x, p0.y);
    cairo_curve_to(m_pContext, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    m_Stroke();
}

// Clips to the current path, paints the gradient and restores the state
// saved before the path was built.
void CZORDrawCairo::m_PaintGradientInPath(const CDPoint& ptFrom, const CDPoint& ptTo, int nColour1,
                                          std::uint8_t nAlpha1, int nColour2, std::uint8_t nAlpha2)
{
    // The caller must have saved the context before this point. The clip can only shrink, so the
    // restore below is what removes it, together with the gradient source.
    cairo_clip(m_pContext);
    cairo_pattern_t* pPattern = cairo_pattern_create_linear(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
    AddStop(pPattern, 0.0, nColour1, nAlpha1);
    AddStop(pPattern, 1.0, nColour2, nAlpha2);
    // Beyond the two end points the gradient paints nothing, so parts of the shape that lie past
    // them stay as they were.
    cairo_pattern_set_extend(pPattern, CAIRO_EXTEND_NONE);
    cairo_set_source(m_pContext, pPattern);
    cairo_paint(m_pContext);
    // The context holds its own reference to the pattern, so this one can be released while the
    // pattern is still the source.
    cairo_pattern_destroy(pPattern);
    cairo_restore(m_pContext);
    m_ForgetContextState();
}

void CZORDrawCairo::m_GradientRect(const CRect& rc, int nColour1, int nColour2)
{
    if (!m_pContext)
        return;
    // Both ends share this x, so the colour changes from top to bottom alone. Edges at 10 and 50
    // give 30.
    const double x = (rc.left + rc.right) / 2.0;
    cairo_save(m_pContext);
    cairo_new_path(m_pContext);
    cairo_rectangle(m_pContext, rc.left, rc.top, rc.Width(), rc.Height());
    m_PaintGradientInPath(CDPoint(x, rc.top), CDPoint(x, rc.bottom), nColour1, 255, nColour2, 255);
}

void CZORDrawCairo::m_GradientPolygon(const CDPoint* pPoints, int nCount, const CDPoint& ptFrom,
                                      const CDPoint& ptTo, int nColour1, std::uint8_t nAlpha1, int nColour2,
                                      std::uint8_t nAlpha2)
{
    if (!m_pContext || !pPoints || nCount <= 0)
        return;
    // This save is paired with the restore in m_PaintGradientInPath, and so must come after the
    // early return above.
    cairo_save(m_pContext);
    m_AddPolygon(pPoints, nCount);
    m_PaintGradientInPath(ptFrom, ptTo, nColour1, nAlpha1, nColour2, nAlpha2);
}

// ---- pictures ----

bool CZORDrawCairo::m_DrawImage(int nIndex, const CRect& rc, bool bStretch, bool bDimmed)
{
    if (!m_pContext || !m_GetPNGStore())
        return false;
    if (CZORPNG* pPicture = m_GetPNGStore()->m_GetImageAt(nIndex))
        pPicture->m_Draw(*this, rc, bStretch, bDimmed);
    return false;
}

void CZORDrawCairo::m_PaintSurface(cairo_surface_t* pSurface, int nSurfaceWidth, int nSurfaceHeight,
                                   const CRect& rcTarget, double dOpacity)
{
    // A target without width or height would give a scale of zero, which puts a cairo context into
    // an error state. A negative size passes and mirrors the picture.
    if (!m_pContext || !pSurface || nSurfaceWidth <= 0 || nSurfaceHeight <= 0 || rcTarget.Width() == 0 ||
        rcTarget.Height() == 0)
        return;
    cairo_save(m_pContext);
    cairo_new_path(m_pContext);
    cairo_translate(m_pContext, rcTarget.left, rcTarget.top);
    // From here on one unit is one surface pixel: a surface 200 wide on a target 50 wide is scaled
    // by 0.25. This must come before the source is set, as cairo fixes a pattern to the
    // coordinates in force at that moment.
    cairo_scale(m_pContext, static_cast<double>(rcTarget.Width()) / nSurfaceWidth,
                static_cast<double>(rcTarget.Height()) / nSurfaceHeight);
    cairo_set_source_surface(m_pContext, pSurface, 0.0, 0.0);
    cairo_rectangle(m_pContext, 0.0, 0.0, nSurfaceWidth, nSurfaceHeight);
    cairo_clip(m_pContext);
    if (dOpacity >= 1.0)
        cairo_paint(m_pContext);
    else
        cairo_paint_with_alpha(m_pContext, dOpacity);
    cairo_restore(m_pContext);
    m_ForgetContextState();
}

// ---- text ----

void CZORDrawCairo::m_SetTextFont()
{
    const CZORDrawItemFont* pFont = m_GetFont();
    m_text.m_SetFont(pFont->m_GetFontName(), pFont->m_GetSize());
}

CPangoTextLayout& CZORDrawCairo::m_LineLayout(const CString& text)
{
    // Layouts for single lines are kept apart from m_text, whose wrap width changes while text is
    // drawn in a rectangle. Measuring and m_TextOutD both come through here, so they agree on the
    // size.
    const CZORDrawItemFont* pFont = m_GetFont();
    return KeptTextLayout(text, pFont->m_GetFontName(), pFont->m_GetSize());
}

CSize CZORDrawCairo::m_MeasureText(const CString& text)
{
    return m_LineLayout(text).m_GetSize();
}

void CZORDrawCairo::m_TextOutD(const CDPoint& pt, const CString& text)
{
    if (!m_pContext)
        return;
    CPangoTextLayout& layout = m_LineLayout(text);
    const CSize size = layout.m_GetSize();
    double x = pt.x;
    double y = pt.y;
    // Centred text is moved left by half its width and up by a quarter of its height; other text
    // moves down by a quarter. A height of 20 moves it by 5 either way.
    if (m_GetTextSettings().m_IsCentred()) {
        x -= size.cx / 2;
        y -= size.cy / 4;
    } else {
        y += size.cy / 4;
    }
    const CZORTextBackground& background = m_GetTextBackground();
    if (background.m_IsOpaque()) {
        const int nLeft = static_cast<int>(x);
        const int nTop = static_cast<int>(y);
        m_FillRectColour(CRect(nLeft, nTop, nLeft + size.cx, nTop + size.cy), background.m_GetColour(), 255);
    }
    // The bottom of the line box lies at y + the font size.
    const double dFontSize = m_GetFont()->m_GetSize();
    // Set after the background, because filling that rectangle leaves its colour as the context's
    // source.
    m_SetSource(m_GetTextSettings().m_GetColour(), 255);
    layout.m_Show(m_pContext, x, y + dFontSize - layout.m_GetHeight());
    if (m_GetFont()->m_IsUnderline()) {
        const double u = layout.m_GetUnderlinePosition();
        m_LineD(CDPoint(x, y + size.cy + u), CDPoint(x + size.cx, y + size.cy + u));
    }
}

void CZORDrawCairo::m_DrawTextInRectD(const CDRect& rc, const CString& text)
{
    if (!m_pContext || rc.m_Width() <= 0.0 || rc.m_Height() <= 0.0)
        return;
    m_SetTextFont();
    // The wrap width must be set before the text is shown, and is taken off again at the end so
    // that it does not stay on the shared layout.
    m_text.m_SetWrap(rc.m_Width(), m_GetTextSettings().m_IsCentred());
    m_text.m_SetText(text);
    cairo_save(m_pContext);
    cairo_new_path(m_pContext);
    cairo_rectangle(m_pContext, rc.m_Left(), rc.m_Top(), rc.m_Width(), rc.m_Height());
    // Text that needs more height than the rectangle offers is cut off at its edge.
    cairo_clip(m_pContext);
    const int nColour = m_GetTextSettings().m_GetColour();
    cairo_set_source_rgba(m_pContext, Channel(nColour, 0), Channel(nColour, 8), Channel(nColour, 16), 1.0);
    m_text.m_Show(m_pContext, rc.m_Left(), rc.m_Top());
    cairo_restore(m_pContext);
    m_ForgetContextState();
    m_text.m_SetWrap(0.0, false);
}

// The rectangle passed in is not used: the result starts at 0, 0 and has the size of the text
// without wrapping.
CDRect CZORDrawCairo::m_CalcTextRectD(const CString& text, const CDRect&)
{
    CPangoTextLayout& layout = m_LineLayout(text);
    return CDRect(0.0, 0.0, layout.m_GetWidth(), layout.m_GetHeight());
}

// ---- clipping ----

void CZORDrawCairo::m_SetClipRect(const CRect& rc, bool bSave)
{
    if (!m_pContext)
        return;
    // Without bSave the clip narrows the present one and stays until an enclosing state is
    // restored. With it, one call of m_RestoreClip is due. A save copies the state, so the
    // remembered colour and line settings stay valid.
    if (bSave) {
        cairo_save(m_pContext);
        ++m_nSaveDepth;
    }
    cairo_new_path(m_pContext);
    cairo_rectangle(m_pContext, rc.left, rc.top, rc.Width(), rc.Height());
    cairo_clip(m_pContext);
}

// A restore without a saved state would put the context into an error state
// in which nothing draws any more: it is ignored.
void CZORDrawCairo::m_RestoreClip()
{
    if (!m_pContext || m_nSaveDepth == 0)
        return;
    cairo_restore(m_pContext);
    --m_nSaveDepth;
    m_ForgetContextState();
}

// ---- factories ----

std::unique_ptr<CZORDrawScreenSaveBase> CZORDrawCairo::m_CreateScreenSave()
{
    // The context goes in as the constructor left it, so it is null when the one given was
    // unusable.
    return std::make_unique<CZORDrawScreenSaveCairo>(m_pContext, m_pScreenPicture);
}

std::unique_ptr<CZORDrawTextMeasurer> CZORDrawCairo::m_CreateTextMeasurer()
{
    return std::make_unique<CZORDrawTextMeasurerCairo>();
}

// ---- the measurer ----

CSize CZORDrawTextMeasurerCairo::m_MeasureText(const CString& text, const CString& strFontName, bool bBold,
                                               bool bItalic, int, float fSize)
{
    return MeasureTextSize(text, strFontName, fSize, bBold, bItalic);
}

// Without a width limit only the text's own line breaks start lines, so
// this is the measure of the whole text.
CSize CZORDrawTextMeasurerCairo::m_MeasureTextInWidth(const CString& text, const CString& strFontName, bool bBold,
                                                      bool bItalic, int nFlags, float fSize)
{
    return m_MeasureText(text, strFontName, bBold, bItalic, nFlags, fSize);
}

std::vector<SplitLine> CZORDrawTextMeasurerCairo::m_SplitLines(const CString& text, const CString& strFontName,
                                                               bool bBold, bool bItalic, float fSize,
                                                               float fLimit, int)
{
    // Widths come from the same function as m_MeasureText, so a line that is split here to fit the
    // limit measures the same there.
    return SplitTextLines(text, fLimit, [&](const CString& s) {
        return static_cast<float>(MeasureTextSize(s, strFontName, fSize, bBold, bItalic).cx);
    });
}

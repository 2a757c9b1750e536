#pragma once

// The one abstract drawing surface of the system. Quorin::IDrawing lists
// every operation; CZORDrawing implements those that can be expressed by a
// small set of platform primitives (the operations from m_SelectPen on),
// which a platform drawing supplies. Coordinates are screen pixels with y
// growing downwards, except where an operation takes plan millimetres
// (CMPoint, CMPolygon) together with a mapping.

#include "drawing/DrawingTypes.h"
#include "foundation/Units.h"
#include "geometry/DPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class CMetaDraw;
class CMPoint;
class CMPolygon;
class CMVector;
class CPNGStore;
class CZORMapping;

namespace Quorin {

class IDrawing {
public:
    IDrawing() = default;
    IDrawing(const IDrawing&) = delete;
    IDrawing& operator=(const IDrawing&) = delete;
    virtual ~IDrawing() = default;

    // ---- portable operations ----

    // The arc of a circle about the centre from one world point to the
    // other; with chord set the region between arc and chord is filled.
    // Without direction the two points are taken the other way round.
    virtual void m_ArcWorld(CMetaDraw* pIgnored, const CMVector& vOffset, CZORMapping* pMapping,
                            const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre, bool bChord,
                            bool bDirection) = 0;
    virtual void m_Ellipse(const CRect& rc, bool bFill) = 0;
    virtual void m_Circle(const CPoint& ptCentre, bool bFill, int nRadius) = 0;
    // Cubic Bezier segments flattened into 16 lines each; a solid brush
    // fills the fan between the centre and the curve. False (nothing drawn)
    // for a point count that is not a chain of segments.
    virtual bool m_BezierPath(const std::vector<CDPoint>& points, CPoint ptFanCentre) = 0;
    virtual void m_PolygonWorld(CZORMapping* pMapping, const CMPolygon& polygon, bool bFill) = 0;
    virtual void m_Flush() = 0;
    virtual void m_SetPen(int nColour, int nWidth, int nStyle) = 0;
    virtual void m_SetBrush(int nColour, int nStyle, std::uint8_t nAlpha) = 0;
    virtual void m_GradientPolygonWorld(CZORMapping* pMapping, const CMPolygon& polygon, const CMPoint& ptFrom,
                                        const CMPoint& ptTo, int nColour1, std::uint8_t nAlpha1, int nColour2,
                                        std::uint8_t nAlpha2) = 0;
    virtual void m_FillRect(const CRect& rc, int nColour) = 0;
    virtual void m_SetFont(int nStyle, int nFace, int nEscapement, int nOrientation, float fSize) = 0;
    virtual void m_SetFontEx(int nSize, int nStyle, int nFace, int nEscapement, int nOrientation) = 0;
    virtual void m_SetFontStyleSize(int nStyle, float fSize) = 0;
    virtual void m_SetFontSize(int nSize, int nStyle) = 0;
    virtual void m_TextOut(const CPoint& pt, const CString& text) = 0;
    virtual void m_DrawTextInRect(const CRect& rc, const CString& text) = 0;
    // A text at a world position along an angle (radians); a text that
    // would read upside down is turned by half a turn.
    virtual void m_TextOutRotated(const CMPoint& ptWorld, const CString& text, int nWorldSize, bool bBold,
                                  bool bItalic, double dAngle, bool bUnderline) = 0;
    virtual void m_SetTextBackground(int nMode, int nColour) = 0;
    virtual void m_SetTextAlign(int nColour, int nAlign) = 0;
    virtual bool m_DrawPNG(const CString& strName, const CRect& rc, bool bStretch, bool bDimmed) = 0;
    // The picture at its own size with its top-left corner at the point.
    virtual bool m_DrawPNGAt(const CString& strName, const CPoint& pt) = 0;
    virtual CRect m_CalcTextRect(const CString& text, const CRect& rc) = 0;
    virtual void m_Polygon(const CMPolygon& polygon, bool bFill) = 0;
    // The polygon's points are screen pixels already.
    virtual void m_PolygonEx(const CMPolygon& polygon, bool bFill) = 0;

    // ---- platform primitives ----

    // Stroke colour (opaque), width (below 1: 0.5) and dash by style.
    virtual void m_SelectPen(const CZORDrawItemPen& pen) = 0;
    virtual void m_SelectBrush(const FillStyle& brush) = 0;
    virtual void m_SelectFont(const CZORDrawItemFont& font) = 0;
    virtual void m_Line(CPoint a, CPoint b) = 0;
    virtual void m_LineD(const CDPoint& a, const CDPoint& b) = 0;
    // Filled first when the brush style is solid, then outlined.
    virtual void m_Rectangle(CRect rc) = 0;
    virtual void m_FillRectColour(CRect rc, int nColour, std::uint8_t nAlpha) = 0;
    // Filled only when fill is set and the brush is not hollow, else
    // outlined only.
    virtual void m_EllipseF(const CDRect& rc, bool bFill) = 0;
    // Closed path: outline only without fill or with a hollow brush; with
    // fill: fill and outline, fill only with pen style 3.
    virtual void m_PolygonPoints(const CPoint* pPoints, int nCount, bool bFill) = 0;
    virtual void m_PolygonPointsD(const CDPoint* pPoints, int nCount, bool bFill) = 0;
    // The arc about the box's centre, radius half its width, from angle
    // start + pi through the sweep in the direction of increasing angle
    // (clockwise on the y-down screen). A non-hollow brush fills the pie
    // slice; a pen of style 3 leaves the arc unstroked.
    virtual void m_Arc(const CDRect& rcCircle, double dStart, double dSweep) = 0;
    // Fills the region bounded by the line from the last point to the
    // arc's start and by the arc of m_Arc; no outline.
    virtual void m_Chord(const CDRect& rcCircle, const CDPoint& ptFirst, const CDPoint& ptLast, double dStart,
                         double dSweep) = 0;
    virtual void m_Bezier(const CDPoint& p0, const CDPoint& p1, const CDPoint& p2, const CDPoint& p3) = 0;
    // Vertical gradient, colour 1 at the top edge to colour 2 at the bottom.
    virtual void m_GradientRect(const CRect& rc, int nColour1, int nColour2) = 0;
    virtual void m_GradientPolygon(const CDPoint* pPoints, int nCount, const CDPoint& ptFrom, const CDPoint& ptTo,
                                   int nColour1, std::uint8_t nAlpha1, int nColour2, std::uint8_t nAlpha2) = 0;
    // The picture at that index of the store draws itself; false always.
    virtual bool m_DrawImage(int nIndex, const CRect& rc, bool bStretch, bool bDimmed) = 0;
    virtual int m_GetDPI() = 0;
    virtual CSize m_MeasureText(const CString& text) = 0;
    virtual void m_TextOutD(const CDPoint& pt, const CString& text) = 0;
    virtual void m_DrawTextInRectD(const CDRect& rc, const CString& text) = 0;
    // Draws nothing: ((0, 0), (width, height)) of the text.
    virtual CDRect m_CalcTextRectD(const CString& text, const CDRect& rc) = 0;
    virtual void m_SetClipRect(const CRect& rc, bool bSave) = 0;
    virtual void m_RestoreClip() = 0;
    virtual std::unique_ptr<CZORDrawScreenSaveBase> m_CreateScreenSave() = 0;
    virtual std::unique_ptr<CZORDrawTextMeasurer> m_CreateTextMeasurer() = 0;

    // ---- shorthands ----
    void m_SetPenColour(int nColour) { m_SetPen(nColour, 1, kPenSolid); }
    void m_SetPenColourWidth(int nColour, int nWidth) { m_SetPen(nColour, nWidth, kPenSolid); }
    void m_SetBrushColour(int nColour) { m_SetBrush(nColour, kBrushSolid, 255); }
    void m_SetBrushColourStyle(int nColour, int nStyle) { m_SetBrush(nColour, nStyle, 255); }
    void m_SetTextBkMode(int nMode) { m_SetTextBackground(nMode, 0); }
    void m_SetTextColourCentred(int nColour) { m_SetTextAlign(nColour, 6); }
    void m_PolygonPointsDVector(const std::vector<CDPoint>& points, bool bFill)
    {
        m_PolygonPointsD(points.data(), static_cast<int>(points.size()), bFill);
    }
};

} // namespace Quorin

// The portable half of every drawing: current pen, brush, font and text
// settings, the mapping and the picture store. A platform drawing derives
// from it, supplies the primitives and gives it its font object.
class CZORDrawing : public Quorin::IDrawing {
public:
    CZORDrawing(CZORMapping* pMapping, CPNGStore* pPNGStore, Quorin::Units units);
    ~CZORDrawing() override;

    void m_ArcWorld(CMetaDraw* pIgnored, const CMVector& vOffset, CZORMapping* pMapping, const CMPoint& ptFrom,
                    const CMPoint& ptTo, const CMPoint& ptCentre, bool bChord, bool bDirection) override;
    void m_Ellipse(const CRect& rc, bool bFill) override;
    void m_Circle(const CPoint& ptCentre, bool bFill, int nRadius) override;
    bool m_BezierPath(const std::vector<CDPoint>& points, CPoint ptFanCentre) override;
    void m_PolygonWorld(CZORMapping* pMapping, const CMPolygon& polygon, bool bFill) override;
    void m_Flush() override {}
    void m_SetPen(int nColour, int nWidth, int nStyle) override;
    void m_SetBrush(int nColour, int nStyle, std::uint8_t nAlpha) override;
    void m_GradientPolygonWorld(CZORMapping* pMapping, const CMPolygon& polygon, const CMPoint& ptFrom,
                                const CMPoint& ptTo, int nColour1, std::uint8_t nAlpha1, int nColour2,
                                std::uint8_t nAlpha2) override;
    void m_FillRect(const CRect& rc, int nColour) override;
    void m_SetFont(int nStyle, int nFace, int nEscapement, int nOrientation, float fSize) override;
    void m_SetFontEx(int nSize, int nStyle, int nFace, int nEscapement, int nOrientation) override;
    void m_SetFontStyleSize(int nStyle, float fSize) override;
    void m_SetFontSize(int nSize, int nStyle) override;
    void m_TextOut(const CPoint& pt, const CString& text) override;
    void m_DrawTextInRect(const CRect& rc, const CString& text) override;
    void m_TextOutRotated(const CMPoint& ptWorld, const CString& text, int nWorldSize, bool bBold, bool bItalic,
                          double dAngle, bool bUnderline) override;
    void m_SetTextBackground(int nMode, int nColour) override;
    void m_SetTextAlign(int nColour, int nAlign) override;
    bool m_DrawPNG(const CString& strName, const CRect& rc, bool bStretch, bool bDimmed) override;
    bool m_DrawPNGAt(const CString& strName, const CPoint& pt) override;
    CRect m_CalcTextRect(const CString& text, const CRect& rc) override;
    void m_Polygon(const CMPolygon& polygon, bool bFill) override;
    void m_PolygonEx(const CMPolygon& polygon, bool bFill) override;

    // The platform drawing may answer its backing scale.
    virtual int m_GetScaleFactor() { return 1; }

    CZORMapping* m_GetMapping() const { return m_pMapping; }
    CPNGStore* m_GetPNGStore() const { return m_pPNGStore; }
    // The units the lengths are drawn in.
    Quorin::Units m_GetUnits() const { return m_units; }
    // Null until the platform drawing has given its font object.
    CZORDrawItemFont* m_GetFont() const { return m_pFont.get(); }
    const CZORDrawItemPen& m_GetPen() const { return m_pen; }
    FillStyle m_GetBrush() const { return m_brush; }
    const CZORTextSettings& m_GetTextSettings() const { return m_textSettings; }
    const CZORTextBackground& m_GetTextBackground() const { return m_textBackground; }
    // True for every rectangle: a drawing may know better.
    bool m_IsVisible(const CRect&) const { return true; }

protected:
    void m_SetFontObject(std::unique_ptr<CZORDrawItemFont> pFont) { m_pFont = std::move(pFont); }

private:
    CZORMapping* m_pMapping;
    CPNGStore* m_pPNGStore;
    CZORDrawItemPen m_pen{0, 1, kPenSolid};
    FillStyle m_brush{kBrushSolid, 0xFFFFFF, 255};
    std::unique_ptr<CZORDrawItemFont> m_pFont;
    CZORTextSettings m_textSettings;
    CZORTextBackground m_textBackground;
    Quorin::Units m_units;
};

// ---- process-wide view values ----

// The client rectangle of the plan view, initially (0, 0, 1024, 768).
CRect GetScreenRect();
void SetScreenRect(const CRect& rc);
// Touching edges count as overlap.
bool IntersectsScreenRect(const CRect& rc);
// The two rectangles share a point, edges included.
bool RectsMeet(const CRect& a, const CRect& b);

// Sizes of the user interface chosen once by the screen height (index 0 to
// 14, outside that 0); the choice stays until ClearUIMetrics.
int GetUIMetric(int nIndex);
void ClearUIMetrics();

// Special colour codes of display lists and shapes.
inline constexpr int kColourForeground = 0x010101;
inline constexpr int kColourLightGreyMarker = 0x020000;
inline constexpr int kColourRoomFillMarker = 0x010000;
inline constexpr int kColourFillMarker = 0x060000;
inline constexpr int kColourRoomFillMarker2 = 0x070000;
inline constexpr int kColourRoomFillMarker3 = 0x080000;

// The foreground for 0x010101, light grey for 0x020000, white for white,
// the fallback for everything else.
int ResolveSpecialColour(int nCode, int nForeground, int nFallback);

// Fills the screen rectangle white or light grey and draws the grey line
// along its top.
void DrawBackground(Quorin::IDrawing* pDrawing, bool bWhite);

/*
 * Writes each shape, pen, brush and text request down as a line of text instead of painting it, so
 * that a test can compare the exact sequence that portable drawing code asked for. The recording
 * overrides append to calls in the order they are reached, and the wording of drawn text goes to
 * texts. The measuring overrides answer with fixed sizes, so layouts do not depend on installed
 * fonts. Nothing here empties the two lists; a test that looks at a second drawing step clears
 * them itself in between.
 */
#pragma once

// A drawing whose primitives only write down what they were asked, so that
// the portable operations can be checked call by call.

#include "drawing/Drawing.h"
#include "foundation/Text.h"

#include <cstdio>
#include <string>
#include <vector>

class RecordingFont : public CZORDrawItemFont {
public:
    using CZORDrawItemFont::CZORDrawItemFont;
    CString m_GetFontName() const override { return CString(L"Recording"); }
};

class RecordingDrawing : public CZORDrawing {
public:
    // Lengths are drawn in the units given.
    explicit RecordingDrawing(CZORMapping* pMapping = nullptr, CPNGStore* pStore = nullptr,
                              Quorin::Units units = Quorin::Units::Metres)
        : CZORDrawing(pMapping, pStore, units)
    {
        m_SetFontObject(std::make_unique<RecordingFont>(0, 0, 0, 0, 10.0f));
    }

    // One entry per recorded request: the primitive's name, then its arguments. Colours are
    // written in decimal, so 0xC0C0C0 appears as 12632256.
    std::vector<std::string> calls;
    // Every text drawn, in order.
    std::vector<std::string> texts;
    // Measured size of every text.
    CSize textSize{40, 12};

    void m_SelectPen(const CZORDrawItemPen& p) override
    {
        add("pen %d %d %d", p.m_GetColour(), p.m_GetWidth(), p.m_GetStyle());
    }
    void m_SelectBrush(const FillStyle& b) override { add("brush %d %d %d", b.m_GetColour(), b.m_GetStyle(), b.m_GetAlpha()); }
    void m_SelectFont(const CZORDrawItemFont& f) override
    {
        add("font %g %d %d %d %d", f.m_GetSize(), f.m_GetFace(), f.m_GetEscapement(), f.m_GetOrientation(),
            f.m_GetStyle());
    }
    void m_Line(CPoint a, CPoint b) override { add("line %d,%d %d,%d", a.x, a.y, b.x, b.y); }
    void m_LineD(const CDPoint& a, const CDPoint& b) override { add("lineD %g,%g %g,%g", a.x, a.y, b.x, b.y); }
    void m_Rectangle(CRect r) override { add("rect %d %d %d %d", r.left, r.top, r.right, r.bottom); }
    void m_FillRectColour(CRect r, int c, std::uint8_t a) override
    {
        add("fillrect %d %d %d %d %d %d", r.left, r.top, r.right, r.bottom, c, a);
    }
    void m_EllipseF(const CDRect& r, bool f) override
    {
        add("ellipse %g %g %g %g %d", r.m_Left(), r.m_Top(), r.m_Right(), r.m_Bottom(), f);
    }
    void m_PolygonPoints(const CPoint* p, int n, bool f) override
    {
        // Joined as a string rather than through fmt, whose buffer would cut a long polygon. A
        // fill only adds " fill" at the end, so a prefix count finds filled and unfilled polygons
        // alike.
        std::string s = "poly";
        for (int i = 0; i < n; ++i)
            s += " " + std::to_string(p[i].x) + "," + std::to_string(p[i].y);
        calls.push_back(s + (f ? " fill" : ""));
    }
    void m_PolygonPointsD(const CDPoint* p, int n, bool f) override
    {
        // Points are formatted one at a time, so the buffer limit applies to a single point and
        // not to a curve with many of them.
        std::string s = "polyD";
        for (int i = 0; i < n; ++i)
            s += " " + fmt("%g,%g", p[i].x, p[i].y);
        calls.push_back(s + (f ? " fill" : ""));
    }
    void m_Arc(const CDRect& r, double s, double w) override
    {
        add("arc %g %g %g %g %.4f %.4f", r.m_Left(), r.m_Top(), r.m_Right(), r.m_Bottom(), s, w);
    }
    void m_Chord(const CDRect& r, const CDPoint& a, const CDPoint& b, double s, double w) override
    {
        add("chord %g %g %g %g %g,%g %g,%g %.4f %.4f", r.m_Left(), r.m_Top(), r.m_Right(), r.m_Bottom(), a.x, a.y,
            b.x, b.y, s, w);
    }
    void m_Bezier(const CDPoint&, const CDPoint&, const CDPoint&, const CDPoint&) override { add("bezier"); }
    void m_GradientRect(const CRect&, int, int) override { add("gradrect"); }
    void m_GradientPolygon(const CDPoint*, int n, const CDPoint& a, const CDPoint& b, int, std::uint8_t, int,
                           std::uint8_t) override
    {
        // The colours and alphas are not written, so two gradients that differ only in those give
        // the same entry.
        add("gradpoly %d %g,%g %g,%g", n, a.x, a.y, b.x, b.y);
    }
    bool m_DrawImage(int i, const CRect& r, bool s, bool d) override
    {
        add("image %d %d %d %d %d %d %d", i, r.left, r.top, r.right, r.bottom, s, d);
        return false;
    }
    int m_GetDPI() override { return 72; }
    CSize m_MeasureText(const CString&) override { return textSize; }
    void m_TextOutD(const CDPoint& p, const CString& text) override
    {
        // The position goes to calls and the wording to texts, so labels can be compared without
        // knowing where they were placed.
        add("text %g,%g", p.x, p.y);
        texts.push_back(Text::m_ToUtf8(text));
    }
    void m_DrawTextInRectD(const CDRect&, const CString&) override { add("textrect"); }
    // Fractional on both sides: a caller that rounds gets 41 by 13, one that truncates gets 40 by
    // 12, the default textSize.
    CDRect m_CalcTextRectD(const CString&, const CDRect&) override { return CDRect(0, 0, 40.7, 12.9); }
    void m_SetClipRect(const CRect&, bool) override { add("clip"); }
    void m_RestoreClip() override { add("restore"); }
    std::unique_ptr<CZORDrawScreenSaveBase> m_CreateScreenSave() override { return nullptr; }
    std::unique_ptr<CZORDrawTextMeasurer> m_CreateTextMeasurer() override { return nullptr; }

    // Matches from the first character, so the prefix decides what is counted: "poly" takes both
    // kinds of polygon, "poly " with its space only the integer ones, and "line" includes lineD.
    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    template<typename... Args> static std::string fmt(const char* f, Args... args)
    {
        // An entry longer than 255 characters is cut short without an error. As variadic
        // arguments, bool and uint8_t widen to int, which is why %d fits them.
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, f, args...);
        return buffer;
    }
    template<typename... Args> void add(const char* f, Args... args) { calls.push_back(fmt(f, args...)); }
};

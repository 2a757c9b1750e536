/*
 * Draws two arrows, black letter marks and a compass rose. The arrows and letters use fixed
 * coordinates and ignore the item; the compass scales all its measures from the item's width and
 * leaves the item unchanged. Pen and fill apply to the shapes added after them, so the order of
 * the fill changes decides what comes out black or white, and the compass also counts on later
 * shapes covering earlier ones.
 */
#include "drawing/symbols/Marks.h"

#include "drawing/MetaDraw.h"
#include "foundation/CString.h"
#include "geometry/DrawTransform.h"
#include "geometry/MRect.h"
#include "items/RoomItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quorin::symbols {

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// The drawing pass's foreground colour, for solid dark fills.
constexpr int kForeground = 0x010101;
constexpr int kSolid = 0;

// Symbol labels: bold, upright, black, centred on their point.
constexpr int kTextAlignCentre = 6;
constexpr int kTextKindSymbol = 32;

void SolidBlackPen(CMetaDraw& list)
{
    list.m_SetPen(0, kBlack, kSolid);
}

void FillOn(CMetaDraw& list, int nColour)
{
    list.m_SetFill(1, nColour, 1);
}

void FillOff(CMetaDraw& list)
{
    list.m_SetFill(0, 0, 0);
}

void Label(CMetaDraw& list, const CDrawTransform& transform, const CMPoint& pt, const wchar_t* pszText, int nSize)
{
    list.m_AddText(transform, pt, CString(pszText), nSize, 1, 0, kBlack, kTextAlignCentre, kTextKindSymbol);
}

// w × num / den, truncated; in 64 bits, since a damaged plan may give the
// compass any width, and kept within the coordinates' range.
int Part(int64_t w, int64_t num, int64_t den)
{
    const int64_t v = w * num / den;
    // The lower limit is one above the smallest int because the compass negates these results, and
    // negating the smallest int would overflow.
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min() + 1,
                                                std::numeric_limits<int>::max()));
}

} // namespace

void arrow_in::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    SolidBlackPen(list);
    FillOn(list, kBlack);
    // The tip, at y = -150, points towards the origin; the shaft and the label follow behind it on
    // the negative side.
    list.m_AddPolygonPoints(transform, {CMPoint(-100, -350), CMPoint(0, -150), CMPoint(100, -350)});
    list.m_AddLine(transform, CMPoint(0, -350), CMPoint(0, -450));
    FillOn(list, kBlack);
    Label(list, transform, CMPoint(0, -550), L"IN", 200);
}

void measurement_arrow::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    SolidBlackPen(list);
    FillOn(list, kForeground);
    list.m_AddPolygonPoints(transform, {CMPoint(-100, 200), CMPoint(0, 0), CMPoint(100, 200)});
}

LetterMark::LetterMark(const wchar_t* pszText, int nFillCount)
    : m_pszText(pszText)
    , m_nFillCount(nFillCount)
{
}

void LetterMark::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    SolidBlackPen(list);
    // Repeating the same fill changes no colour, and the label brings its own black.
    for (int i = 0; i < m_nFillCount; ++i)
        FillOn(list, kBlack);
    Label(list, transform, CMPoint(0, 230), m_pszText, 300);
}

c::c() : LetterMark(L"C", 1) {}
fp::fp() : LetterMark(L"FP", 2) {}

void compass::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    // A width of 210 gives points 280 long and 60 to either side at the centre, and a ring of
    // radius 120 and width 8. A width of 0 collapses everything onto the centre.
    const int64_t w = item.m_GetWidth();
    // The points' length and half-width at the centre, the ring's radius
    // and its width.
    const int t = Part(w, 4, 3);
    const int b = Part(w, 2, 7);
    const int r = Part(w, 4, 7);
    const int ring = Part(w, 4, 105);
    // The letter N: its columns, its foot and top, its diagonal's corners.
    const int col = Part(w, 1, 7);
    // Inner edge of the N's columns: at width 210, col is 30 and n is 18, so each column is 12
    // wide. The foot, at -315, clears the north tip at -280.
    const int n = Part(Part(w, 1, 7), 5, 8);
    const int foot = -Part(w, 6, 4);
    const int top = -Part(w, 7, 4);
    const int diagLow = -Part(w, 42, 25);
    const int diagHigh = -Part(w, 39, 25);

    const CMPoint centre(0, 0);
    const CMPoint north(0, -t), south(0, t), east(t, 0), west(-t, 0);

    SolidBlackPen(list);
    FillOff(list);
    FillOff(list);
    // North is negative y, so the black halves all fall in the north-east and south-west quadrants
    // and the white ones in the other two; black and white halves meet only along the axes.
    FillOn(list, kBlack);
    // Each point is split along its axis into a black and a white half.
    list.m_AddPolygonPoints(transform, {north, CMPoint(b, 0), centre});
    list.m_AddPolygonPoints(transform, {south, CMPoint(-b, 0), centre});
    list.m_AddPolygonPoints(transform, {east, CMPoint(0, -b), centre});
    list.m_AddPolygonPoints(transform, {west, CMPoint(0, b), centre});
    FillOff(list);
    FillOn(list, kWhite);
    list.m_AddPolygonPoints(transform, {north, CMPoint(-b, 0), centre});
    list.m_AddPolygonPoints(transform, {south, CMPoint(b, 0), centre});
    list.m_AddPolygonPoints(transform, {east, CMPoint(0, b), centre});
    list.m_AddPolygonPoints(transform, {west, CMPoint(0, -b), centre});
    // This fill also serves the letter N further down, which must therefore be added before the
    // fill turns white.
    FillOn(list, kBlack);
    list.m_AddCircle(transform, CMRect(-r, -r, r, r));

    struct Point {
        CMPoint tip, first, second;
    };
    const Point points[] = {
        {north, CMPoint(-b, 0), CMPoint(b, 0)},
        {south, CMPoint(b, 0), CMPoint(-b, 0)},
        {east, CMPoint(0, b), CMPoint(0, -b)},
        {west, CMPoint(0, -b), CMPoint(0, b)},
    };
    for (const Point& p : points) {
        list.m_AddLine(transform, centre, p.tip);
        list.m_AddLine(transform, p.tip, p.first);
        list.m_AddLine(transform, p.tip, p.second);
    }

    list.m_AddPolygonPoints(transform, {CMPoint(-col, foot), CMPoint(-col, top), CMPoint(-n, top),
                                        CMPoint(n, diagHigh), CMPoint(n, top), CMPoint(col, top), CMPoint(col, foot),
                                        CMPoint(n, foot), CMPoint(-n, diagLow), CMPoint(-n, foot)});

    FillOn(list, kWhite);
    // The white disc leaves a rim of the black one and hides the inner parts of the points and
    // lines. At width 210 the radii are 120 and 112; below a width of 27 the ring truncates to 0
    // and both discs are the same size.
    const int inner = r - ring;
    list.m_AddCircle(transform, CMRect(-inner, -inner, inner, inner));
}

} // namespace Quorin::symbols

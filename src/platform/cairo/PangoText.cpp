/*
 * Lays out text with Pango and gives its size, after turning the drawing's font names into an
 * installed family and a style. Each layout is made from one shared context, so measured and drawn
 * text agree. A CPangoTextLayout passes a font, text or wrap on to Pango only when it differs from
 * the last; such a change voids the extents, which are read again when a size is next asked for.
 * Two maps keep finished sizes and whole layouts between calls; they have no lock, so calls belong
 * on one thread.
 */
#include "platform/cairo/PangoText.h"

#include "drawing/MetaDraw.h"
#include "foundation/Text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

// One context for every layout: 72 dots per inch, unhinted metrics.
PangoContext* SharedContext()
{
    // Made on the first call and kept until the program ends. With metric hinting off, advances
    // are not rounded to whole pixels.
    static PangoContext* s_pContext = [] {
        PangoContext* pContext = pango_font_map_create_context(pango_cairo_font_map_get_default());
        pango_cairo_context_set_resolution(pContext, 72.0);
        cairo_font_options_t* pOptions = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(pOptions, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pContext, pOptions);
        cairo_font_options_destroy(pOptions);
        return pContext;
    }();
    return s_pContext;
}

struct FontName {
    CString m_strFamily;
    bool m_bBold = false;
    bool m_bItalic = false;
};

// Splits at the first dash: "Arial-BoldItalicMT" gives the family "Arial" with bold and italic
// set, while "ArialMT" has no dash and only loses its "MT".
FontName ParseFontName(const CString& strFontName)
{
    FontName result;
    const int nDash = strFontName.Find(L'-');
    result.m_strFamily = nDash >= 0 ? strFontName.Left(nDash) : strFontName;
    const CString style = nDash >= 0 ? strFontName.Mid(static_cast<size_t>(nDash) + 1) : CString();
    // The length test keeps a name of just "MT" from becoming empty.
    if (nDash < 0 && result.m_strFamily.GetLength() > 2 && result.m_strFamily.Right(2) == L"MT")
        result.m_strFamily = result.m_strFamily.Left(result.m_strFamily.GetLength() - 2);
    result.m_bBold = style.Find(CString(L"Bold")) >= 0;
    result.m_bItalic = style.Find(CString(L"Italic")) >= 0 || style.Find(CString(L"Oblique")) >= 0;
    return result;
}

const char* FamilyFor(const CString& strFamily)
{
    struct Entry {
        const wchar_t* m_pName;
        const char* m_pInstalled;
    };
    static const Entry kFamilies[] = {
        {L"Arial", "Liberation Sans"},     {L"Courier", "Liberation Mono"}, {L"Courier New", "Liberation Mono"},
        {L"Gill Sans", "Liberation Sans"}, {L"Tahoma", "DejaVu Sans"},
    };
    for (const Entry& entry : kFamilies)
        if (strFamily.CompareNoCase(CString(entry.m_pName)) == 0)
            return entry.m_pInstalled;
    return "Liberation Sans";
}

} // namespace

const char* PangoFamilyFor(const CString& strFontName)
{
    return FamilyFor(ParseFontName(strFontName).m_strFamily);
}

CPangoTextLayout::CPangoTextLayout()
    : m_pLayout(pango_layout_new(SharedContext()))
{
}

CPangoTextLayout::~CPangoTextLayout()
{
    g_object_unref(m_pLayout);
    if (m_pFont)
        pango_font_description_free(m_pFont);
}

void CPangoTextLayout::m_SetFont(const CString& strFontName, float fSize, bool bBold, bool bItalic)
{
    // A size that is not a number never equals itself, so such a font is set up anew each time.
    if (m_pFont && fSize == m_fSize && bBold == m_bBold && bItalic == m_bItalic && strFontName == m_strFontName)
        return;
    m_strFontName = strFontName;
    m_fSize = fSize;
    m_bBold = bBold;
    m_bItalic = bItalic;

    const FontName name = ParseFontName(strFontName);
    if (m_pFont)
        pango_font_description_free(m_pFont);
    m_pFont = pango_font_description_new();
    // The static variant keeps the pointer instead of copying the name, so FamilyFor must go on
    // returning strings that live as long as the program.
    pango_font_description_set_family_static(m_pFont, FamilyFor(name.m_strFamily));
    pango_font_description_set_weight(m_pFont, bBold || name.m_bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(m_pFont, bItalic || name.m_bItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Pango wants a positive size; a size below one pixel draws as one.
    const double dSize = std::isfinite(fSize) && fSize > 1.0f ? fSize : 1.0;
    // Pango counts in units of 1/1024 pixel: a size of 12 is passed as 12288, while 0.25 or an
    // infinite size becomes 1 and is passed as 1024.
    pango_font_description_set_absolute_size(m_pFont, dSize * PANGO_SCALE);
    // The layout takes its own copy; m_pFont is kept for m_GetUnderlinePosition.
    pango_layout_set_font_description(m_pLayout, m_pFont);
    m_bExtentsValid = false;
}

void CPangoTextLayout::m_SetText(const CString& text)
{
    if (m_bHasText && text == m_strText)
        return;
    m_strText = text;
    m_bHasText = true;
    const std::string utf8 = Text::m_ToUtf8(text);
    // The length is in bytes of UTF-8, not in characters.
    pango_layout_set_text(m_pLayout, utf8.data(), static_cast<int>(utf8.size()));
    m_bExtentsValid = false;
}

void CPangoTextLayout::m_SetWrap(double dWidth, bool bCentred)
{
    const double dWrap = dWidth > 0.0 ? dWidth : 0.0;
    if (dWrap == m_dWrapWidth && bCentred == m_bCentred)
        return;
    m_dWrapWidth = dWrap;
    m_bCentred = bCentred;
    // -1 turns wrapping off; a width of 100.5 becomes 102912 units.
    pango_layout_set_width(m_pLayout, dWrap > 0.0 ? static_cast<int>(dWrap * PANGO_SCALE) : -1);
    pango_layout_set_wrap(m_pLayout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(m_pLayout, bCentred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    m_bExtentsValid = false;
}

void CPangoTextLayout::m_UpdateExtents()
{
    if (m_bExtentsValid)
        return;
    pango_layout_get_extents(m_pLayout, nullptr, &m_logical);
    m_bExtentsValid = true;
}

double CPangoTextLayout::m_GetWidth()
{
    m_UpdateExtents();
    return static_cast<double>(m_logical.width) / PANGO_SCALE;
}

double CPangoTextLayout::m_GetHeight()
{
    m_UpdateExtents();
    return static_cast<double>(m_logical.height) / PANGO_SCALE;
}

CSize CPangoTextLayout::m_GetSize()
{
    m_UpdateExtents();
    // Whole-number division drops the fraction: 11161 units, about 10.9 pixels, give 10.
    return CSize(m_logical.width / PANGO_SCALE, m_logical.height / PANGO_SCALE);
}

double CPangoTextLayout::m_GetUnderlinePosition()
{
    PangoFontMetrics* pMetrics = pango_context_get_metrics(SharedContext(), m_pFont, nullptr);
    const double dPosition = static_cast<double>(pango_font_metrics_get_underline_position(pMetrics)) / PANGO_SCALE;
    pango_font_metrics_unref(pMetrics);
    return dPosition;
}

void CPangoTextLayout::m_Show(cairo_t* pContext, double x, double y)
{
    // Pango draws from the current point and in the source the context holds, which the caller
    // sets first.
    cairo_move_to(pContext, x, y);
    pango_cairo_show_layout(pContext, m_pLayout);
}

namespace {

// A font size as a key of the kept sizes and layouts: its bits, which order
// every size, a size that is not a number too.
uint32_t SizeKey(float fSize)
{
    return std::bit_cast<uint32_t>(fSize);
}

// Counts misses only, and is not lowered when the layouts are let go.
size_t s_nKeptLayoutsMade = 0;

} // namespace

// Plans repeat a few texts (lengths, captions) in a few fonts many times a
// frame: their sizes are kept, so that each is laid out once.
CSize MeasureTextSize(const CString& text, const CString& strFontName, float fSize, bool bBold, bool bItalic)
{
    using Key = std::tuple<std::wstring, std::wstring, uint32_t, bool, bool>;
    constexpr size_t kMaxKept = 4096;
    static std::map<Key, CSize> s_sizes;
    Key key(text.imp, strFontName.imp, SizeKey(fSize), bBold, bItalic);
    const auto it = s_sizes.find(key);
    if (it != s_sizes.end())
        return it->second;

    // One layout serves every size not yet kept; successive texts in the same font skip the font
    // set-up.
    static CPangoTextLayout s_layout;
    s_layout.m_SetFont(strFontName, fSize, bBold, bItalic);
    s_layout.m_SetText(text);
    s_layout.m_SetWrap(0.0, false);
    const CSize size = s_layout.m_GetSize();
    // Emptied before the insertion, so the map never holds more than 4096 sizes.
    if (s_sizes.size() >= kMaxKept)
        s_sizes.clear();
    s_sizes.emplace(std::move(key), size);
    return size;
}

CPangoTextLayout& KeptTextLayout(const CString& text, const CString& strFontName, float fSize)
{
    using Key = std::tuple<std::wstring, std::wstring, uint32_t>;
    // A floor of some hundred rooms draws a few thousand texts; beyond
    // that, all are let go and laid out again as they come.
    constexpr size_t kMaxKept = 4096;
    static std::map<Key, std::unique_ptr<CPangoTextLayout>> s_layouts;
    Key key(text.imp, strFontName.imp, SizeKey(fSize));
    const auto it = s_layouts.find(key);
    if (it != s_layouts.end())
        return *it->second;
    // Clearing destroys the layouts handed out before, which is why a returned reference holds
    // only until the next call.
    if (s_layouts.size() >= kMaxKept)
        s_layouts.clear();
    auto pLayout = std::make_unique<CPangoTextLayout>();
    pLayout->m_SetFont(strFontName, fSize);
    pLayout->m_SetWrap(0.0, false);
    pLayout->m_SetText(text);
    ++s_nKeptLayoutsMade;
    // The caller gets the kept layout itself, so changing its font, text or wrap would make later
    // hits on this key wrong.
    return *s_layouts.emplace(std::move(key), std::move(pLayout)).first->second;
}

size_t KeptTextLayoutsMade()
{
    return s_nKeptLayoutsMade;
}

void InstallPangoTextMeasure()
{
    // Bold and italic stay false here, so the style comes from the font name alone.
    SetPlatformTextMeasure([](const CString& text, const CString& strFontName, float fSize) {
        return MeasureTextSize(text, strFontName, fSize);
    });
}

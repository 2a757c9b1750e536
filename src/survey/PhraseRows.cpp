/*
 * Turns the phrases of a description table into centred rows on a fixed-width panel, then draws
 * them. A section runs whole layout passes with tighter lines and then smaller fonts until its
 * groups fit the height. In each pass a group gathers its phrases into rows by the top of their
 * rectangles, and each row cuts itself into segments and places them. The phrases' rectangles are
 * the shared state: layout writes them, fitting narrows or widens them about their centre, and
 * drawing reads them, so layout comes first. They stay relative to the panel, and the origin is
 * added only when drawing.
 */
#include "survey/PhraseRows.h"

#include "drawing/Drawing.h"
#include "survey/PhraseMarkup.h"
#include "survey/PhraseTree.h"

#include <algorithm>
#include <iterator>

namespace {

// UI metric of the phrase font size.
constexpr int kPhraseFontMetric = 4;

// Colours, 0x00BBGGRR.
constexpr int kTextColour = 0x222222;
constexpr int kBackgroundColour = 0xFFFFFF;
constexpr int kChosenTextColour = 0xFFFFFF;
constexpr int kChosenBackground = 0x800000;
constexpr int kChosenSubLinkBackground = 0x008000;

// Background mode that paints a box behind the text.
constexpr int kOpaqueBackground = 0;

// Style flag of link phrases, handed on to measuring.
constexpr int kLinkStyleFlag = 4;

int StyleFlags(const CContentsItemBase& item)
{
    return item.m_IsLinkStyle() ? kLinkStyleFlag : 0;
}

// The font style value of a phrase style: 2 bold, 1 italic, 4 link style.
int FontStyleOf(int32_t nStyle)
{
    switch (nStyle) {
    case PHRASE_BOLD:
    case PHRASE_TITLE:
        return 2;
    case PHRASE_SUBTITLE:
    case PHRASE_OPTIONAL_BEFORE:
    case PHRASE_OPTIONAL_AFTER:
        return 1;
    case PHRASE_LINK:
        // Link style plus italic, 4 + 1, in step with m_IsLinkStyle and m_IsItalic. Those two feed
        // the measurer, so a change on one side alone would draw text in another style than it was
        // measured in.
        return 5;
    case PHRASE_SUBLINK:
        return 4;
    default:
        return 0;
    }
}

int VerticalMiddle(const CContentsItemBase& item)
{
    return (item.m_GetRect().top + item.m_GetRect().bottom) / 2;
}

} // namespace

// ---- rows ----

CSize PhraseRowSegment::m_Measure(CZORDrawTextMeasurer& measurer, int nFontSize)
{
    // Starts from zero because a row's first segment is measured twice in a pass, once for the
    // line height and once in m_Place.
    m_size = CSize();
    for (CContentsItemBase* pItem : m_vecItems) {
        const CSize size = MeasurePhraseItem(measurer, *pItem, nFontSize);
        m_size.cx += size.cx;
        m_size.cy = std::max(m_size.cy, size.cy);
    }
    return m_size;
}

void PhraseRowSegment::m_PlaceAt(int nCentreX, int nTop)
{
    // Needs m_Measure first, which sets both m_size and the phrase widths read below. Phrases 40
    // and 20 wide, centred at 224, start at 224 - 30 = 194 and span 194 to 234 and 235 to 255.
    int nLeft = nCentreX - m_size.cx / 2;
    for (CContentsItemBase* pItem : m_vecItems) {
        const int nWidth = pItem->m_GetRect().Width();
        pItem->m_SetRect(CRect(nLeft, nTop, nLeft + nWidth, nTop + m_size.cy));
        nLeft += nWidth + 1;
    }
}

// A plain phrase, an optional word before, a plain phrase and an optional word after give two
// segments: the first phrase alone, then the other three together, so a line break cannot part
// them.
bool PhraseRow::m_AddItem(CContentsItemBase* pItem)
{
    if (m_vecSegments.empty() ||
        (!pItem->m_IsOptionalAfter() && !m_vecSegments.back()->m_IsEmpty() &&
         !m_vecSegments.back()->m_GetLastItem()->m_IsOptionalBefore()))
        m_vecSegments.push_back(std::make_unique<PhraseRowSegment>());
    m_vecSegments.back()->m_AddItem(pItem);
    return true;
}

int PhraseRow::m_Place(CZORDrawTextMeasurer& measurer, int nTop, int nLineHeight, int nFontSize)
{
    for (const auto& pSegment : m_vecSegments)
        pSegment->m_Measure(measurer, nFontSize);
    // A lone segment is centred on the panel and takes one line whatever its width, as there is
    // nothing to move to a next line.
    if (m_vecSegments.size() == 1) {
        m_vecSegments.front()->m_PlaceAt(kPhrasePanelWidth / 2, nTop);
        return 1;
    }
    // The gaps share the width inside the frames' margins, so the widest
    // line keeps clear of a frame's sides. Phrases that do not fit beside
    // each other with the smallest gap go on to the next line, so none is
    // drawn outside the panel.
    const int nWidth = kPhrasePanelWidth - 2 * kPhraseRowMargin;
    constexpr int kMinGap = 2;
    int nLines = 0;
    size_t nFirst = 0;
    while (nFirst < m_vecSegments.size()) {
        // Each line takes its first segment without a width test, so a segment wider than the
        // panel still gets a line and the loop moves on.
        size_t nEnd = nFirst + 1;
        int nTotalWidth = m_vecSegments[nFirst]->m_GetSize().cx;
        while (nEnd < m_vecSegments.size() && nTotalWidth + kMinGap + m_vecSegments[nEnd]->m_GetSize().cx <= nWidth)
            nTotalWidth += kMinGap + m_vecSegments[nEnd++]->m_GetSize().cx;
        const int nCount = static_cast<int>(nEnd - nFirst);
        nTotalWidth -= kMinGap * (nCount - 1);
        // Dividing by the number of segments, not of gaps, leaves one share for the two sides.
        // Segments of 100 and 60 leave (436 - 160) / 2 = 138, cut to the limit of 448 / 6 = 74;
        // the line then starts at (448 - 160 - 74) / 2 = 107.
        const int nFree = (nWidth - nTotalWidth) / nCount;
        const int nGap = nCount == 1 ? 0 : std::min(kPhrasePanelWidth / 6, std::max(kMinGap, nFree));
        const int y = nTop + nLines * nLineHeight;
        int nLeft = (kPhrasePanelWidth - nTotalWidth - nGap * (nCount - 1)) / 2;
        for (size_t i = nFirst; i < nEnd; ++i) {
            const int nSegment = m_vecSegments[i]->m_GetSize().cx;
            // m_PlaceAt subtracts the same halved width again, so the segment starts exactly at
            // nLeft even when its width is odd.
            m_vecSegments[i]->m_PlaceAt(nLeft + nSegment / 2, y);
            nLeft += nSegment + nGap;
        }
        ++nLines;
        nFirst = nEnd;
    }
    return nLines;
}

// ---- phrases ----

int PhraseFontSize()
{
    static const int s_nSize = GetUIMetric(kPhraseFontMetric);
    return s_nSize;
}

CSize MeasurePhraseItem(CZORDrawTextMeasurer& measurer, CContentsItemBase& item, int nFontSize)
{
    const CSize size =
        measurer.m_MeasureText(PhraseMeasureText(item), measurer.m_GetDefaultFontName(), item.m_IsBold(),
                               item.m_IsItalic(), StyleFlags(item), static_cast<float>(nFontSize));
    // The top must survive measuring, because m_Layout of the group tells rows apart by it. The
    // new rectangle is complete before m_SetRect overwrites the one rc refers to.
    const CRect& rc = item.m_GetRect();
    item.m_SetRect(CRect(rc.left, rc.top, rc.left + size.cx, rc.top + size.cy));
    return size;
}

void FitPhraseText(CZORDrawTextMeasurer& measurer, CContentsItemBase& item, int nFontSize)
{
    // Measured in the face the phrases are drawn with: a wider stand-in
    // face would shift every centred text to the left of its place.
    const CSize size = measurer.m_MeasureText(PhrasePanelText(item), measurer.m_GetDefaultFontName(), item.m_IsBold(),
                                              item.m_IsItalic(), StyleFlags(item), static_cast<float>(nFontSize));
    const CRect& rc = item.m_GetRect();
    // A rectangle from 100 to 160 with text 50 wide becomes 105 to 155. The centre stays put, so
    // fitting again with the same text and font changes nothing.
    const int nLeft = (rc.left + rc.right) / 2 - size.cx / 2;
    item.m_SetRect(CRect(nLeft, rc.top, nLeft + size.cx, rc.bottom));
}

void SetPhraseFont(Quorin::IDrawing& drawing, const CContentsItemBase& item, int nFontSize)
{
    drawing.m_SetFontSize(nFontSize, FontStyleOf(item.m_GetStyle()));
}

void DrawPhraseItem(Quorin::IDrawing& drawing, const CContentsItemBase& item, const CPoint& ptOrigin, int nFontSize)
{
    // Both branches set background and text colour, so no phrase depends on what the one drawn
    // before it left behind.
    if (item.m_IsSelected()) {
        drawing.m_SetTextBackground(kOpaqueBackground,
                                    item.m_GetLinkKind() == 0 ? kChosenBackground : kChosenSubLinkBackground);
        drawing.m_SetTextAlign(kChosenTextColour, 0);
    } else {
        drawing.m_SetTextBackground(kOpaqueBackground, kBackgroundColour);
        drawing.m_SetTextAlign(kTextColour, 0);
    }
    SetPhraseFont(drawing, item, nFontSize);
    const CRect& rc = item.m_GetRect();
    drawing.m_TextOut(CPoint(ptOrigin.x + rc.left, ptOrigin.y + rc.top), PhrasePanelText(item));
}

// ---- groups and sections ----

CRect CContentsGroup::m_Layout(CZORDrawTextMeasurer& measurer, int nTop, int nFontSize, int nLeadingPercent)
{
    // Phrases of one table line share their rectangle's top (the line number
    // before the first layout, the row's top after it).
    std::vector<std::unique_ptr<PhraseRow>> vecRows;
    for (const auto& pItem : m_vecItems) {
        // Phrases without text take no place in a row; they only get a height further down.
        if (pItem->m_GetText().IsEmpty())
            continue;
        // Compared with the latest row only, so the phrases of one line must stand next to each
        // other in the group.
        if (vecRows.empty() || pItem->m_GetRect().top != vecRows.back()->m_GetKey()) {
            vecRows.push_back(std::make_unique<PhraseRow>());
            vecRows.back()->m_SetKey(pItem->m_GetRect().top);
        }
        vecRows.back()->m_AddItem(pItem.get());
    }

    int y = nTop + 8;
    for (const auto& pRow : vecRows) {
        // The line height follows the row's first phrases, as measured.
        pRow->m_GetFirstSegment()->m_Measure(measurer, nFontSize);
        // A text height of 16 with a leading of 25 gives 16 * 125 / 100 = 20. The phrases
        // themselves stay 16 high, and the rest is the space below them.
        const int nLineHeight = pRow->m_GetFirstSegment()->m_GetSize().cy * (100 + nLeadingPercent) / 100;
        y += pRow->m_Place(measurer, y, nLineHeight, nFontSize) * nLineHeight;
    }
    m_rectGroup = CRect(0, nTop, kPhrasePanelWidth, y + 1);

    // Phrases without text take the height of the first row, or 0 when there are no rows. It
    // matters when such a phrase is the group's last, since m_LayoutOnce derives the space below
    // the group from that height.
    const int nEmptyHeight = vecRows.empty() ? 0 : vecRows.front()->m_GetFirstSegment()->m_GetSize().cy;
    for (const auto& pItem : m_vecItems) {
        if (!pItem->m_GetText().IsEmpty())
            continue;
        const CRect& rc = pItem->m_GetRect();
        pItem->m_SetRect(CRect(rc.left, rc.top, rc.right, rc.top + nEmptyHeight));
    }

    if (m_bBox != 0) {
        if (vecRows.empty()) {
            m_rectBox = CRect(0, nTop - 1, kPhrasePanelWidth, m_rectGroup.bottom);
        } else {
            // With a title the frame's top line runs through the middle of the first phrase, so a
            // title from 8 to 24 puts it at 16; a footer does the same for the bottom line. The
            // phrases must already be placed here.
            const int nBoxTop = m_bHasTitle != 0
                                    ? VerticalMiddle(*vecRows.front()->m_GetFirstSegment()->m_GetFirstItem())
                                    : m_rectGroup.top - 1;
            const int nBoxBottom = m_bHasFooter != 0
                                       ? VerticalMiddle(*vecRows.back()->m_GetFirstSegment()->m_GetFirstItem())
                                       : m_rectGroup.bottom;
            m_rectBox = CRect(m_rectGroup.left, nBoxTop, m_rectGroup.right, nBoxBottom);
        }
    }
    return m_rectGroup;
}

void CContentsGroup::m_FitTexts(CZORDrawTextMeasurer& measurer, int nFontSize)
{
    for (const auto& pItem : m_vecItems)
        FitPhraseText(measurer, *pItem, nFontSize);
}

void CContentsGroup::m_Draw(Quorin::IDrawing& drawing, const CPoint& ptOrigin, int nFontSize) const
{
    for (const auto& pItem : m_vecItems)
        DrawPhraseItem(drawing, *pItem, ptOrigin, nFontSize);
}

int CContentsSection::m_LayoutOnce(CZORDrawTextMeasurer& measurer, int nFontSize, int nLeadingPercent)
{
    int y = 0;
    int nBottom = 0;
    for (const auto& pGroup : m_vecGroups) {
        const CRect rcGroup = pGroup->m_Layout(measurer, y, nFontSize, nLeadingPercent);
        // A group without phrases does not move y, so the next group starts at the same height.
        if (!pGroup->m_IsEmpty()) {
            // The box counts only for boxed groups, since the others never have theirs set by the
            // layout.
            nBottom = std::max({nBottom, rcGroup.bottom, pGroup->m_IsBoxed() ? pGroup->m_GetBoxRect().bottom : 0});
            // The next group starts half the last phrase's height lower: after a bottom of 100 and
            // a height of 16, at 108.
            y = rcGroup.bottom + pGroup->m_GetLastItem()->m_GetRect().Height() / 2;
        }
    }
    return nBottom;
}

void CContentsSection::m_Layout(CZORDrawTextMeasurer& measurer, int nHeight)
{
    // A quarter of the text height between lines; where the section is too
    // long for the panel, the lines close up to a tenth, then the font
    // shrinks a point at a time, and at the smallest font the lines touch.
    constexpr int kLeadings[] = {25, 20, 15, 10};
    constexpr int kClosest = 10;
    const int nFull = PhraseFontSize();
    // Kept up to date with each pass, because fitting and drawing must use the font the rectangles
    // were last laid out in.
    m_nFontSize = nFull;
    m_nLayoutBottom = m_LayoutOnce(measurer, nFull, kLeadings[0]);
    if (nHeight <= 0 || m_nLayoutBottom <= nHeight)
        return;
    for (size_t i = 1; i < std::size(kLeadings); ++i) {
        const int nLeading = kLeadings[i];
        m_nLayoutBottom = m_LayoutOnce(measurer, nFull, nLeading);
        if (m_nLayoutBottom <= nHeight)
            return;
    }
    // From a full size of 10 this tries 9 and 8, both with the closest leading of 10.
    for (int nFont = nFull - 1; nFont >= kSmallestPhraseFontSize; --nFont) {
        m_nFontSize = nFont;
        m_nLayoutBottom = m_LayoutOnce(measurer, nFont, kClosest);
        if (m_nLayoutBottom <= nHeight)
            return;
    }
    // A full size already below the smallest is kept, not enlarged: with 7 the loop above does not
    // run and 7 is used. This last pass is not checked against nHeight, so m_nLayoutBottom can
    // still lie beyond it.
    m_nFontSize = std::min(nFull, kSmallestPhraseFontSize);
    m_nLayoutBottom = m_LayoutOnce(measurer, m_nFontSize, 0);
}

int CContentsSection::m_GetFontSize() const
{
    // Zero means no layout has run yet.
    return m_nFontSize > 0 ? m_nFontSize : PhraseFontSize();
}

void CContentsSection::m_FitTexts(CZORDrawTextMeasurer& measurer)
{
    for (const auto& pGroup : m_vecGroups)
        pGroup->m_FitTexts(measurer, m_GetFontSize());
}

CRect CContentsGroup::m_GetTitleRect() const
{
    // The first phrase with text sets the row, and phrases sharing its top are joined to it.
    // Without one, the result is a default rectangle, which m_Draw tests by its width.
    const CContentsItemBase* pFirst = nullptr;
    CRect rc;
    for (const auto& pItem : m_vecItems) {
        if (pItem->m_GetText().IsEmpty())
            continue;
        if (pFirst == nullptr) {
            pFirst = pItem.get();
            rc = pItem->m_GetRect();
        } else if (pItem->m_GetRect().top == pFirst->m_GetRect().top) {
            rc.UnionRect(rc, pItem->m_GetRect());
        }
    }
    return rc;
}

void CContentsSection::m_Draw(Quorin::IDrawing& drawing, const CPoint& ptOrigin) const
{
    for (const auto& pGroup : m_vecGroups) {
        if (pGroup->m_IsBoxed()) {
            // A copy, so that adding the origin leaves the stored frame relative to the panel.
            CRect rcBox = pGroup->m_GetBoxRect();
            rcBox.OffsetRect(ptOrigin.x, ptOrigin.y);
            drawing.m_Rectangle(rcBox);
            // A title breaks the frame's top line with a margin either side,
            // so its letters stand clear of the line.
            if (pGroup->m_HasTitle()) {
                CRect rcTitle = pGroup->m_GetTitleRect();
                if (rcTitle.Width() > 0) {
                    rcTitle.OffsetRect(ptOrigin.x, ptOrigin.y);
                    // Drawn after the frame, to cover its line, and before the phrases, which it
                    // would otherwise paint over. A title from 180 to 268 clears 174 to 274.
                    drawing.m_FillRectColour(CRect(rcTitle.left - kPhraseRowMargin, rcBox.top - 1,
                                                   rcTitle.right + kPhraseRowMargin, rcBox.top + 2),
                                             kBackgroundColour, 255);
                }
            }
        }
        pGroup->m_Draw(drawing, ptOrigin, m_GetFontSize());
    }
}

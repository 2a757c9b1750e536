#pragma once

// The phrase panel of the description page: its phrases laid out as rows,
// measured and drawn. A row is the run of phrases of one table line; it is
// cut into segments that keep an optional word next to the phrase it goes
// with, and the segments are spread over the panel's width.

#include "geometry/UITypes.h"

#include "drawing/Forward.h"
#include "survey/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

// Width of the phrase panel in pixels; rows are laid out on it.
inline constexpr int kPhrasePanelWidth = 448;
// The clear space a row of phrases keeps from a frame's sides, and a title
// from the ends of the broken frame line.
inline constexpr int kPhraseRowMargin = 6;
inline constexpr int kPhrasePanelHeight = 594;

// Phrases that stand together in a row, laid out side by side.
class PhraseRowSegment {
public:
    void m_AddItem(CContentsItemBase* pItem) { m_vecItems.push_back(pItem); }
    bool m_IsEmpty() const { return m_vecItems.empty(); }
    CContentsItemBase* m_GetFirstItem() const { return m_vecItems.front(); }
    CContentsItemBase* m_GetLastItem() const { return m_vecItems.back(); }
    const CSize& m_GetSize() const { return m_size; }
    // The summed width and the largest height of the phrases.
    CSize m_Measure(CZORDrawTextMeasurer& measurer, int nFontSize);
    // Centres the segment at x; every phrase gets the segment's top and
    // height, the phrases one pixel apart.
    void m_PlaceAt(int nCentreX, int nTop);

private:
    CSize m_size;
    // Not owned.
    std::vector<CContentsItemBase*> m_vecItems;
};

class PhraseRow {
public:
    // Appends the phrase to the last segment, or to a new one unless it is
    // an optional word after, the last segment is still empty or ends with an
    // optional word before.
    bool m_AddItem(CContentsItemBase* pItem);
    PhraseRowSegment* m_GetFirstSegment() const { return m_vecSegments.front().get(); }
    bool m_IsEmpty() const { return m_vecSegments.empty(); }
    // Places the row's phrases from nTop down; a row too wide for the
    // panel goes on over as many lines as it needs. Returns the lines used.
    int m_Place(CZORDrawTextMeasurer& measurer, int nTop, int nLineHeight, int nFontSize);
    void m_SetKey(int32_t nKey) { m_nKey = nKey; }
    int32_t m_GetKey() const { return m_nKey; }

private:
    int32_t m_nKey = -1;
    std::vector<std::unique_ptr<PhraseRowSegment>> m_vecSegments;
};

// The font size of phrases, taken from the UI metrics once, on first use.
int PhraseFontSize();

// The smallest font size a section's phrases are shrunk to so that its rows
// fit the panel's height.
inline constexpr int kSmallestPhraseFontSize = 8;

// The phrase's text measured in the measurer's default font; the phrase's
// rectangle keeps its top-left corner and takes the size, which is returned.
CSize MeasurePhraseItem(CZORDrawTextMeasurer& measurer, CContentsItemBase& item, int nFontSize = PhraseFontSize());
// The shown text measured in "Tahoma"; the rectangle keeps its top, bottom
// and horizontal centre.
void FitPhraseText(CZORDrawTextMeasurer& measurer, CContentsItemBase& item, int nFontSize = PhraseFontSize());
// The font of the phrase's style.
void SetPhraseFont(Quorin::IDrawing& drawing, const CContentsItemBase& item, int nFontSize = PhraseFontSize());
// The shown text at the phrase's place, white on blue or green when chosen.
void DrawPhraseItem(Quorin::IDrawing& drawing, const CContentsItemBase& item, const CPoint& ptOrigin,
                    int nFontSize = PhraseFontSize());

#include "drawing/RecordingDrawing.h"
#include "platform/CairoCanvas.h"
#include "survey/Contents.h"
#include "survey/DescriptionParser.h"
#include "survey/PhraseRows.h"
#include "survey/PhraseTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every character 10 pixels wide, every text 20 high.
class FixedMeasurer : public CZORDrawTextMeasurer {
public:
    FixedMeasurer() : CZORDrawTextMeasurer(72) {}
    CSize m_MeasureText(const CString& text, const CString& strFont, bool, bool, int, float) override
    {
        fonts.push_back(strFont);
        return CSize(10 * text.GetLength(), 20);
    }
    CSize m_MeasureTextInWidth(const CString& text, const CString& strFont, bool b, bool i, int n, float f) override
    {
        return m_MeasureText(text, strFont, b, i, n, f);
    }
    std::vector<SplitLine> m_SplitLines(const CString&, const CString&, bool, bool, float, float, int) override
    {
        return {};
    }
    CString m_GetDefaultFontName() override { return CString(L"ArialMT"); }

    std::vector<CString> fonts;
};

// A section parsed from a table text and laid out with the fixed measurer.
struct Panel {
    CContents contents;
    std::unique_ptr<CContentsSection> pSection = contents.m_CreateSection();
    FixedMeasurer measurer;

    explicit Panel(const wchar_t* pszTable)
    {
        MarkerState markers;
        ParseDescriptionTable(markers, CString(pszTable), *pSection, contents);
        pSection->m_Layout(measurer);
    }
    CContentsGroup& group(int n) const { return *pSection->m_GetGroup(n); }
    const CRect& rect(int nGroup, int nItem) const { return group(nGroup).m_GetItem(nItem)->m_GetRect(); }
};

} // namespace

TEST(PhraseRows, RowsSpreadOverThePanelOneBelowTheOther)
{
    const Panel panel(L"SECTION: Radiator\n"
                      L"GROUP: Quick {Box}\n"
                      L"Single; Double; Triple\n"
                      L"Warm; Cold\n");
    // "Single " is 70 wide; three segments of 210 in all leave gaps of 74.
    EXPECT_EQ(panel.rect(0, 0), CRect(45, 8, 115, 28));
    EXPECT_EQ(panel.rect(0, 1), CRect(189, 8, 259, 28));
    EXPECT_EQ(panel.rect(0, 2), CRect(333, 8, 403, 28));
    // The second row starts five quarters of the first row's height lower.
    EXPECT_EQ(panel.rect(0, 3), CRect(137, 33, 187, 53));
    EXPECT_EQ(panel.rect(0, 4), CRect(261, 33, 311, 53));
    EXPECT_EQ(panel.group(0).m_GetRect(), CRect(0, 0, 448, 59));
    EXPECT_EQ(panel.group(0).m_GetBoxRect(), CRect(0, -1, 448, 59));
    EXPECT_EQ(panel.measurer.fonts.front(), L"ArialMT");

    // A frame line outside every phrase hits nothing; a phrase hits itself.
    EXPECT_EQ(panel.pSection->m_FindItemAt(CPoint(0, 20)), nullptr);
    EXPECT_EQ(panel.pSection->m_FindItemAt(CPoint(189, 28)), panel.group(0).m_GetItem(1));
}

TEST(PhraseRows, GapsShrinkToWhatThePanelLeavesAndALoneSegmentIsCentred)
{
    // Two segments of 200 leave 18 each of the 436 pixels inside the frame
    // margins (6 a side): that is the gap, and the pair is centred with it,
    // clear of the frame's sides. A lone segment wider than the panel is
    // still centred.
    const Panel panel(L"SECTION: S\n"
                      L"GROUP: G\n"
                      L"Abcdefghijklmnopqrs; Tuvwxyzabcdefghijkl\n"
                      L"Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvw\n");
    EXPECT_EQ(panel.rect(0, 0), CRect(15, 8, 215, 28));
    EXPECT_EQ(panel.rect(0, 1), CRect(233, 8, 433, 28));
    EXPECT_EQ(panel.rect(0, 2), CRect(-26, 33, 474, 53));
}

TEST(PhraseRows, SegmentsKeepOptionalWordsWithTheirPhrase)
{
    const Panel panel(L"SECTION: GarageDoor\n"
                      L"GROUP: Type\n"
                      L"Door {Bold, AutoSelect, Name=Door} [s]\n"
                      L"[Picture] Window; Bay\n"
                      L"Much too long a phrase for one row; Another one far too long as well\n");
    // One segment centred on the panel: "s" right after "Door".
    EXPECT_EQ(panel.rect(0, 0), CRect(189, 8, 239, 28));
    EXPECT_EQ(panel.rect(0, 1), CRect(240, 8, 260, 28));
    // "Picture" goes with "Window"; "Bay" stands alone.
    const CRect& rcPicture = panel.rect(0, 2);
    EXPECT_EQ(panel.rect(0, 3).left, rcPicture.right + 1);
    EXPECT_GT(panel.rect(0, 4).left, panel.rect(0, 3).right + 2);
    // A row wider than the panel goes on to the next line, one line-height
    // (a fifth more than the text) further down, rather than out of it.
    const CRect& rcFirst = panel.rect(0, 5);
    const CRect& rcSecond = panel.rect(0, 6);
    EXPECT_EQ(rcSecond.top - rcFirst.top, rcFirst.Height() * 5 / 4);
    EXPECT_EQ((rcSecond.left + rcSecond.right) / 2, 224) << "centred on its own line";
}

TEST(PhraseRows, FramesTitlesFootersAndEmptyGroups)
{
    const Panel panel(L"SECTION: Radiator\n"
                      L"GROUP: Main {Box}\n"
                      L"{Title} Radiator Options {IsTitle}\n"
                      L"Single; Double; []\n"
                      L"{Footer} Heater\n"
                      L"GROUP: Empty {Box}\n"
                      L"GROUP: Next\n"
                      L"Gas\n");
    const CContentsGroup& main = panel.group(0);
    // The frame runs through the middle of the title row and of the footer.
    EXPECT_EQ(main.m_GetBoxRect(), CRect(0, 18, 448, 68));
    EXPECT_EQ(main.m_GetRect(), CRect(0, 0, 448, 84));
    // The empty phrase takes no place in its row; it gets the first row's
    // height where it was.
    EXPECT_EQ(panel.rect(0, 3), CRect(0, 1, 0, 21));

    // The empty group starts half a phrase below the first and takes no
    // room; the next group starts where it did.
    EXPECT_EQ(panel.group(1).m_GetRect(), CRect(0, 94, 448, 103));
    EXPECT_EQ(panel.group(1).m_GetBoxRect(), CRect(0, 93, 448, 103));
    EXPECT_EQ(panel.group(2).m_GetRect().top, 94);
    EXPECT_EQ(panel.rect(2, 0).top, 102);
}

TEST(PhraseRows, FittingCentresTheShownText)
{
    FixedMeasurer measurer;
    CContentsItemBase item;
    item.m_SetText(CString(L"s"));
    item.m_SetRect(CRect(100, 10, 160, 30));
    FitPhraseText(measurer, item);
    EXPECT_EQ(item.m_GetRect(), CRect(115, 10, 145, 30));
    // The face the phrases are drawn with.
    EXPECT_EQ(measurer.fonts.back(), L"ArialMT");

    item.m_SetSubLinkText(CString(L"gas boiler"));
    FitPhraseText(measurer, item);
    EXPECT_EQ(item.m_GetRect(), CRect(80, 10, 180, 30));
}

TEST(PhraseRows, DrawsFramesThenPhrasesAtTheOrigin)
{
    Panel panel(L"SECTION: S\n"
                L"GROUP: G {Box}\n"
                L"Gas; s\n"
                L"GROUP: H\n"
                L"Oil\n");
    RecordingDrawing drawing;
    panel.pSection->m_Draw(drawing, CPoint(10, 100));
    // The frame of the boxed group only, moved by the origin; then one text
    // per phrase at its rectangle's corner.
    ASSERT_EQ(drawing.count("rect"), 1);
    EXPECT_EQ(drawing.calls.front(), "rect 10 99 458 134");
    EXPECT_EQ(drawing.count("text"), 3);
    const CRect& rcGas = panel.rect(0, 0);
    EXPECT_EQ(drawing.calls[2], "text " + std::to_string(10 + rcGas.left) + "," + std::to_string(100 + rcGas.top));
}

// The radiator table on the phrase panel, drawn headless.
class PhrasePanelRender : public CairoCanvas {
protected:
    static constexpr int kMargin = 10;
    CSize m_GetCanvasSize() const override
    {
        return CSize(kPhrasePanelWidth + 2 * kMargin, kPhrasePanelHeight + 2 * kMargin);
    }

    // Pixels of exactly this colour inside the rectangle (panel coordinates).
    int countColour(const CRect& rc, int nColour)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += pixel(kMargin + x, kMargin + y) == nColour ? 1 : 0;
        return n;
    }
};

TEST_F(PhrasePanelRender, ChosenPhrasesStandOutAndBoxesAreFramed)
{
    CContents contents;
    contents.m_Load();
    CContentsSection* pSection = contents.m_FindSection(CString(L"radiator"));
    ASSERT_NE(pSection, nullptr);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_pDrawing->m_CreateTextMeasurer();
    pSection->m_Layout(*pMeasurer);
    pSection->m_FitTexts(*pMeasurer);

    CContentsGroup* pMain = pSection->m_FindGroupByName(CString(L"Main"));
    CContentsItemBase* pDouble = pMain->m_FindItemByText(CString(L"Double"));
    CContentsItemBase* pSingle = pMain->m_FindItemByText(CString(L"Single"));
    CContentsItemBase* pBoiler = pSection->m_FindItemByText(CString(L"Boiler..."));
    ASSERT_TRUE(pDouble && pSingle && pBoiler);
    pSection->m_ApplySelection(CString(L"{Radiator!Main!Double}{Radiator!Floor! 3}"));
    ASSERT_TRUE(pDouble->m_IsSelected());
    ASSERT_TRUE(pBoiler->m_IsSelected());

    m_pDrawing->m_SetBrush(0xFFFFFF, 0, 255);
    m_pDrawing->m_SetPen(0x808080, 1, 0);
    pSection->m_Draw(*m_pDrawing, CPoint(kMargin, kMargin));

    // Every group fits on the panel, one below the other.
    int nBottom = 0;
    for (int g = 0; g < pSection->m_GetGroupCount(); ++g) {
        EXPECT_GE(pSection->m_GetGroup(g)->m_GetRect().top, nBottom);
        nBottom = pSection->m_GetGroup(g)->m_GetRect().bottom;
    }
    EXPECT_LT(nBottom, kPhrasePanelHeight);

    // A chosen phrase on blue, a chosen sub-link on green, the others on white.
    const int nDoubleArea = pDouble->m_GetRect().Width() * pDouble->m_GetRect().Height();
    EXPECT_GT(countColour(pDouble->m_GetRect(), 0x800000), nDoubleArea / 3);
    EXPECT_GT(countColour(pBoiler->m_GetRect(), 0x008000), 0);
    EXPECT_EQ(countColour(pSingle->m_GetRect(), 0x800000), 0);
    EXPECT_GT(countColour(pSingle->m_GetRect(), 0x222222), 0);

    // The frame's left line is grey, away from any phrase.
    const CRect& rcBox = pMain->m_GetBoxRect();
    const int nFrame = pixel(kMargin + rcBox.left, kMargin + (rcBox.top + rcBox.bottom) / 2);
    EXPECT_EQ(red(nFrame), green(nFrame));
    EXPECT_EQ(red(nFrame), blue(nFrame));
    EXPECT_LT(red(nFrame), 0xF0);
    EXPECT_EQ(pixel(kMargin + 2, kMargin + (rcBox.top + rcBox.bottom) / 2), kWhite);
}

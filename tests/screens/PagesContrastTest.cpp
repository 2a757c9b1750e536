// Every page the program carries laid out in the smallest window, 1025 x 685,
// and drawn with the program's own pictures: each text the page draws is
// held against the pixels behind it, which must give it a contrast of at
// least 4.5 : 1 (relative luminance as the web's accessibility guidelines
// define it). The pixels behind a text are those of the same render with
// every text left out, read where the text's glyphs fall.

#include "screens/EveryPageFixture.h"

#include "screens/RenderChecks.h"

#include "ui/UIEltText.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace screenstest;

namespace {

constexpr int kSmallWidth = 1025;
constexpr int kSmallHeight = 685;

struct DrawnText {
    CUIEltText* pText;
    int nColour;
    bool bEnabled;
};

// Texts whose colours, and the ground behind them, the page's description
// fixes; they stay as given.
const std::set<std::pair<std::string, std::string>>& FixedColours()
{
    static const std::set<std::pair<std::string, std::string>> fixed = {
        {"bt_additem_help", "Need more help? See our online "}};
    return fixed;
}

// The texts of the tree that draw themselves, with the colour they draw in
// (a hyperlink's own text takes the link's colour, as drawing does).
void CollectDrawnTexts(UIEltContainer& container, CZORInterface* pInterface, CUIMain* pPage,
                       std::vector<DrawnText>& texts)
{
    for (int i = 0; i < container.m_GetChildCount(); ++i) {
        CUIEltObject* pChild = container.m_GetChild(i);
        CUIEltText* pText = pChild->m_AsText();
        if (pText && !pText->m_GetDisplayText().IsEmpty() && pChild->m_GetChildCount() == 0) {
            int nInherited = 0;
            bool bEnabled = pText->m_IsEnabled(pInterface, pPage);
            if (container.m_IsHyperlink())
                if (CUIEltObject* pParent = container.m_GetUIEltObject())
                    if (CUIEltText* pParentText = pParent->m_AsText()) {
                        nInherited = pParentText->m_GetTextColour(pInterface, pPage, 0);
                        bEnabled = bEnabled && pParent->m_IsEnabled(pInterface, pPage);
                    }
            texts.push_back({pText, pText->m_GetTextColour(pInterface, pPage, nInherited), bEnabled});
        }
        CollectDrawnTexts(*pChild, pInterface, pPage, texts);
    }
}

class PagesContrastTest : public EveryPageFixture {};

} // namespace

TEST_F(PagesContrastTest, EveryTextStandsOutFromWhatIsBehindIt)
{
    m_OpenAddressedPlan(1);
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "contrast";
    int nChecked = 0;
    m_ForEachPage([&](const std::string& name, CUIMain* pPage) {
        ASSERT_NE(pPage, nullptr);

        testsupport::TestCanvas drawn(kSmallWidth, kSmallHeight);
        m_Draw(drawn, true);
        if (!pPage->m_HasLayout())
            return;
        std::vector<DrawnText> texts;
        CollectDrawnTexts(*pPage->m_GetLayout(), &m_Interface(), pPage, texts);

        // The same paint without the texts, the layout kept.
        std::vector<CString> kept;
        for (const DrawnText& text : texts) {
            kept.push_back(text.pText->m_GetDisplayText());
            text.pText->m_SetText(CString());
        }
        testsupport::TestCanvas behind(kSmallWidth, kSmallHeight);
        m_Draw(behind, false);
        for (size_t t = 0; t < texts.size(); ++t)
            texts[t].pText->m_SetText(kept[t]);

        const std::filesystem::path file = dir / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        cairo_surface_write_to_png(cairo_get_target(drawn.context()), file.c_str());

        for (size_t t = 0; t < texts.size(); ++t) {
            // A greyed link says it cannot be used now; it need not stand out.
            if (!texts[t].bEnabled || FixedColours().count({name, Text::m_ToUtf8(kept[t])}))
                continue;
            CRect rc = texts[t].pText->m_GetRect();
            rc.InflateRect(2, 2);
            rc.IntersectRect(rc, CRect(0, 0, kSmallWidth, kSmallHeight));
            // The contrast at every pixel a glyph covers, worst first.
            std::vector<double> contrasts;
            for (int y = rc.top; y < rc.bottom; ++y)
                for (int x = rc.left; x < rc.right; ++x)
                    if (drawn.pixel(x, y) != behind.pixel(x, y))
                        contrasts.push_back(Contrast(texts[t].nColour, behind.pixel(x, y)));
            if (contrasts.empty())
                continue; // not drawn: outside the window or hidden
            std::sort(contrasts.begin(), contrasts.end());
            ++nChecked;
            // A glyph may touch a picture's outline at its edge; nearly all
            // of what lies behind it must set it off.
            const double worst = contrasts[contrasts.size() / 20];
            EXPECT_GE(worst, 4.5) << "\"" << Text::m_ToUtf8(kept[t]) << "\" in " << std::hex << texts[t].nColour
                                  << " has a contrast of " << worst;
        }
    });
    EXPECT_GT(nChecked, 100);
}

// Every page the program carries laid out in the smallest window the
// program allows, 1025 x 685, and in a common laptop window, 1280 x 800:
// each element's bounds lie inside the window and inside the element that
// holds it, so no button is cut off and no row spills out of its panel.
// A render of each page that fails is written for a person to look at.

#include "screens/EveryPageFixture.h"

#include <cairo.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace screenstest;

namespace {

struct Misplaced {
    std::string what;
    CRect rc;
    CRect rcOuter;
    bool bWindow; // outside the window rather than its parent
};

std::string Describe(CUIEltObject& element)
{
    std::string what = typeid(element).name();
    if (!element.m_GetName().IsEmpty())
        what += " \"" + Text::m_ToUtf8(element.m_GetName()) + "\"";
    else if (!element.m_GetDisplayText().IsEmpty())
        what += " '" + Text::m_ToUtf8(element.m_GetDisplayText()).substr(0, 40) + "'";
    return what;
}

// Elements that take space (collapsed ones and empty rectangles do not),
// each held against the window and against the nearest enclosing element
// that takes space.
void CollectMisplaced(UIEltContainer& container, const CRect& rcParent, const CRect& rcWindow,
                      std::vector<Misplaced>& out)
{
    for (int i = 0; i < container.m_GetChildCount(); ++i) {
        CUIEltObject* pChild = container.m_GetChild(i);
        if (pChild->m_IsCollapsed())
            continue;
        const CRect rc = pChild->m_GetRect();
        if ((rc.Width() <= 0 || rc.Height() <= 0)) {
            CollectMisplaced(*pChild, rcParent, rcWindow, out);
            continue;
        }
        CRect rcIn;
        rcIn.IntersectRect(rc, rcWindow);
        if (rcIn != rc)
            out.push_back({Describe(*pChild), rc, rcWindow, true});
        else if (rcIn.IntersectRect(rc, rcParent), rcIn != rc)
            out.push_back({Describe(*pChild), rc, rcParent, false});
        CollectMisplaced(*pChild, rc, rcWindow, out);
    }
}

std::string Rect(const CRect& rc)
{
    std::ostringstream s;
    s << "(" << rc.left << ", " << rc.top << ")-(" << rc.right << ", " << rc.bottom << ")";
    return s.str();
}

class PagesFitWindowTest : public EveryPageFixture {
protected:
    // Lays every page out in the current window; answers how many pages
    // had a layout, failing each element out of place.
    int m_CheckEveryPage(const std::string& strFolder)
    {
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / strFolder;
        int nPages = 0;
        m_ForEachPage([&](const std::string& name, CUIMain* pPage) {
            if (pPage == nullptr) {
                ADD_FAILURE() << "not shown";
                return;
            }
            testsupport::TestCanvas drawn(m_rcWindow.Width(), m_rcWindow.Height());
            m_Draw(drawn, true);
            if (!pPage->m_HasLayout())
                return;
            ++nPages;
            std::vector<Misplaced> misplaced;
            CollectMisplaced(*pPage->m_GetLayout(), m_rcWindow, m_rcWindow, misplaced);
            for (const Misplaced& m : misplaced)
                ADD_FAILURE() << m.what << " at " << Rect(m.rc) << " lies outside "
                              << (m.bWindow ? "the window " : "its parent ") << Rect(m.rcOuter);
            if (misplaced.empty())
                return;
            // The render, with the misplaced bounds outlined in red.
            cairo_t* cr = drawn.context();
            cairo_set_source_rgb(cr, 1, 0, 0);
            cairo_set_line_width(cr, 1);
            for (const Misplaced& m : misplaced) {
                cairo_rectangle(cr, m.rc.left + 0.5, m.rc.top + 0.5, m.rc.Width() - 1, m.rc.Height() - 1);
                cairo_stroke(cr);
            }
            const std::filesystem::path file = dir / (name + ".png");
            std::filesystem::create_directories(file.parent_path());
            cairo_surface_write_to_png(cairo_get_target(cr), file.c_str());
        });
        return nPages;
    }
};

} // namespace

TEST_F(PagesFitWindowTest, EveryPageLiesInsideTheSmallestWindow)
{
    m_OpenAddressedPlan(1);
    EXPECT_GT(m_CheckEveryPage("fit-1025x685"), 55);
}

TEST_F(PagesFitWindowTest, EveryPageLiesInsideALaptopWindow)
{
    m_OpenAddressedPlan(1);
    m_SetWindow(1280, 800);
    EXPECT_GT(m_CheckEveryPage("fit-1280x800"), 55);
}

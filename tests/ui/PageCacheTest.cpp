/*
 * Checks that the cache builds a page's layout once for each name and variant and then answers
 * with the same pointer. CountingPage reports through globals, because the cache creates pages
 * through the registered factories and hands back just the layout. Every test has a fresh table,
 * root and cache, while the counter and the screen rectangle are shared by the process and have to
 * be reset.
 */
#include "ui/PageCache.h"

#include "drawing/Drawing.h"
#include "ui/UILayout.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

namespace {

int g_prepared = 0;
CRect g_preparedFor;

class CountingPage : public CUIMain {
public:
    CountingPage(const CString& name, bool bVariant, bool bSkipMeasuring)
        : CUIMain(name)
        , m_bVariant(bVariant)
        , m_bSkip(bSkipMeasuring)
    {
    }
    // Decides whether a request for the variant gets a layout of its own or shares the plain one.
    bool m_HasEPCVariant() const override { return m_bVariant; }
    void m_OnLayoutLoaded(UILayout&, const CRect& rc) override
    {
        ++g_prepared;
        g_preparedFor = rc;
    }
    bool m_SkipsInitialMeasure() const override { return m_bSkip; }

private:
    bool m_bVariant;
    bool m_bSkip;
};

class PageCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The count would otherwise carry over from the test before.
        g_prepared = 0;
        RegisterUIPage(CString(L"with_variant"),
                       [](CUIRoot*, const UIPageArgs*) { return std::make_unique<CountingPage>(CString(L"with_variant"), true, false); });
        RegisterUIPage(CString(L"one_layout"),
                       [](CUIRoot*, const UIPageArgs*) { return std::make_unique<CountingPage>(CString(L"one_layout"), false, false); });
        RegisterUIPage(CString(L"unmeasured"),
                       [](CUIRoot*, const UIPageArgs*) { return std::make_unique<CountingPage>(CString(L"unmeasured"), true, true); });
        m_pages[CString(L"with_variant")] = CString(L"<Page Name='with_variant' Width='300'/>");
    }

    UILayout* get(const wchar_t* name, bool variant)
    {
        return m_cache.m_GetPage(&m_root, nullptr, nullptr, CString(name), variant);
    }

    // Declared before m_root, which keeps its address, so the table is made first and destroyed
    // last.
    std::map<CString, CString> m_pages;
    CUIRoot m_root{nullptr, nullptr, &m_pages};
    CPageCache m_cache;
};

TEST_F(PageCacheTest, APageIsBuiltOnceAndAnsweredFromTheCache)
{
    SetScreenRect(CRect(0, 0, 800, 600));
    UILayout* plain = get(L"with_variant", false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->m_GetName(), CString(L"with_variant"));
    EXPECT_FALSE(plain->m_GetEPCMode());
    EXPECT_EQ(plain->m_GetWidth(), CString(L"300"));
    EXPECT_TRUE(plain->m_IsMeasured());
    EXPECT_EQ(g_preparedFor, CRect(0, 0, 800, 600));
    EXPECT_EQ(get(L"with_variant", false), plain);
    EXPECT_EQ(g_prepared, 1);

    UILayout* variant = get(L"with_variant", true);
    EXPECT_NE(variant, plain);
    EXPECT_TRUE(variant->m_GetEPCMode());
    EXPECT_EQ(get(L"with_variant", true), variant);
    // One build for each of the two layouts, although four requests were made.
    EXPECT_EQ(g_prepared, 2);
    EXPECT_EQ(m_cache.m_GetCount(), 2);
    // Puts the shared rectangle back for later tests.
    SetScreenRect(CRect(0, 0, 1024, 768));
}

TEST_F(PageCacheTest, VariantsOnlyForPagesThatAllowThem)
{
    UILayout* variant = get(L"one_layout", true);
    EXPECT_FALSE(variant->m_GetEPCMode());
    // The request for the variant was stored as the plain layout, so both share one entry.
    EXPECT_EQ(get(L"one_layout", false), variant);
    EXPECT_EQ(m_cache.m_GetCount(), 1);

    // An unknown name gets a plain page with an empty text; a page may skip
    // the measuring.
    UILayout* unknown = get(L"no_such_page", false);
    EXPECT_EQ(unknown->m_GetChildCount(), 0);
    EXPECT_TRUE(unknown->m_IsMeasured());
    EXPECT_FALSE(get(L"unmeasured", false)->m_IsMeasured());
}

} // namespace

// The cost of the user interface's pages: from a warm page cache, a fresh
// top toolbar page's layout step and prepare pass in a 1024 x 768 view;
// from an empty cache, parsing, building, measuring (Pango) and laying out
// every page of the page table once. The table is the program's pages; a
// page the program does not carry yet may come from bench/pages/ as a
// stand-in. The top toolbar is the program's own "tt_main", made as its page
// class makes it (the wall tools are tool pictures).

#include "drawing/Drawing.h"
#include "drawing/Picture.h"
#include "foundation/EmbeddedPages.h"
#include "platform/cairo/DrawCairo.h"
#include "screens/Screens.h"
#include "ui/PageCache.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIFactory.h"
#include "ui/UILayout.h"
#include "ui/UIRoot.h"

#include <benchmark/benchmark.h>

extern const EmbeddedPage kBenchPages[];
extern const size_t kBenchPagesCount;

namespace {

const CRect kView(0, 0, 1024, 768);

// Every picture is a 48 x 48 button.
class ButtonPictures : public CPNGCreator {
public:
    class Picture : public CZORPNG {
    public:
        explicit Picture(const CString& name)
            : CZORPNG(name)
        {
            m_SetSize(48, 48);
        }
        void m_Draw(Quorin::IDrawing&, const CRect&, bool, bool) override {}
    };
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& name) override { return std::make_unique<Picture>(name); }
};

class PortableFactory : public CUIFactory {
public:
    std::unique_ptr<CUIEltTextBoxBase> m_CreateTextBox(CZORInterface*, const CString&) override { return nullptr; }
};

struct Fixture {
    Fixture()
    {
        SetScreenRect(kView);
        RegisterScreens();
        InsertEmbeddedPages(pages, kEmbeddedPages, kEmbeddedPagesCount);
        InsertEmbeddedPages(pages, kBenchPages, kBenchPagesCount);
    }
    std::map<CString, CString> pages;
    CUIRoot root{nullptr, std::make_unique<PortableFactory>(), &pages};
    CPNGStore store{std::make_unique<ButtonPictures>()};
    CZORDrawTextMeasurerCairo measurer;
};

void FreshTopToolbarPage(benchmark::State& state)
{
    Fixture fixture;
    CPageCache cache;
    const CString name(L"tt_main");
    UILayout* pCached = cache.m_GetPage(&fixture.root, &fixture.store, &fixture.measurer, name, false);
    for (auto _ : state) {
        std::unique_ptr<CUIMain> pPage = CreateUIPage(name, &fixture.root);
        pPage->m_SetLayout(pCached->m_Clone());
        pPage->m_StoreRect(kView);
        pPage->m_PrepareToDrawUIMain(kView, &fixture.store, &fixture.measurer, nullptr, false, false, false, 72);
        benchmark::DoNotOptimize(pPage->m_GetBounds());
    }
    // What was laid out: the toolbar's tools are there, and its height.
    std::unique_ptr<CUIMain> pPage = CreateUIPage(name, &fixture.root);
    pPage->m_SetLayout(pCached->m_Clone());
    pPage->m_StoreRect(kView);
    pPage->m_PrepareToDrawUIMain(kView, &fixture.store, &fixture.measurer, nullptr, false, false, false, 72);
    state.counters["tools"] = pPage->m_FindElement(CString(L"curve")) ? 1 : 0;
    state.counters["height"] = pPage->m_GetBounds().Height();
}
BENCHMARK(FreshTopToolbarPage)->Unit(benchmark::kMicrosecond);

void EveryPageFromAnEmptyCache(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        CPageCache cache;
        for (const auto& entry : fixture.pages) {
            std::unique_ptr<UILayout> pLayout =
                cache.m_GetPage(&fixture.root, &fixture.store, &fixture.measurer, entry.first, false)->m_Clone();
            pLayout->m_SetRect(kView);
            pLayout->m_Layout(&fixture.store, &fixture.measurer, kView, 72);
        }
    }
    state.counters["pages"] = static_cast<double>(fixture.pages.size());
}
BENCHMARK(EveryPageFromAnEmptyCache)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

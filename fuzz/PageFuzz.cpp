// A page text loaded through the UI root's element factory in both
// variants, laid out, prepared, drawn, given click items and cloned: the
// numbers a page writes (sizes, margins, offsets, spans, weights, shadows)
// must never overflow a layout sum or crash a pass.

#include "FuzzText.h"

#include "drawing/FixedMeasurer.h"
#include "geometry/Mapping.h"
#include "ui/UIEltClickItem.h"
#include "ui/UIRoot.h"
#include "ui/UITestPage.h"

namespace {

void RunVariant(CUIRoot& root, bool bEPCMode)
{
    CUIMain page(CString(L"fuzz"));
    page.m_SetRoot(&root);
    UILayout layout(CString(L"fuzz"), bEPCMode);
    LoadUIPage(layout, &root, &page, root.m_GetPageStore(), bEPCMode);
    FixedMeasurer measurer;
    layout.m_SetRect(CRect(0, 0, 1024, 768));
    layout.m_Layout(nullptr, &measurer, CRect(0, 0, 1024, 768), 72);
    layout.m_PrepareTree(nullptr, &measurer, nullptr, &page, nullptr, false);
    UIRecordingDrawing drawing;
    layout.m_DrawTree(drawing, nullptr, &page, nullptr, false);
    CClickList clickList;
    layout.m_AddClickItems(clickList, &measurer, nullptr, &page, nullptr, false);
    CZORMapping mapping;
    if (ClickItem* pItem = clickList.m_HitTest(mapping, CPoint(10, 10)))
        pItem->m_IsHit(mapping, CPoint(10, 10));
    clickList.m_RemoveAll();
    const std::unique_ptr<UILayout> pCopy = layout.m_Clone();
    pCopy->m_Measure(nullptr, &measurer, true, true);
    std::vector<CUIEltTextBoxBase*> textBoxes;
    pCopy->m_CollectTextBoxes(textBoxes);
    if (!textBoxes.empty())
        pCopy->m_NextTextBox(textBoxes.back());
    layout.m_KeepsOpenAt(CPoint(10, 10));
    layout.m_CloseAttached();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::map<CString, CString> pages{{CString(L"fuzz"), FuzzText(data, size)}};
    CUIRoot root(nullptr, std::make_unique<TestUIFactory>(), &pages);
    RunVariant(root, false);
    RunVariant(root, true);
    return 0;
}

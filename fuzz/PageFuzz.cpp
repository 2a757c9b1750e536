// A page text built into an element tree of every kind, then measured,
// arranged, prepared, drawn, given click items and cloned: the numbers a
// page writes (sizes, margins, offsets, spans, weights, shadows) must never
// overflow a layout sum or crash a pass.

#include "FuzzText.h"

#include "drawing/FixedMeasurer.h"
#include "ui/UITestPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestPage page;
    UILayout* pLayout = page.load(FuzzText(data, size).imp, size % 2 == 1);
    FixedMeasurer measurer;
    page.layout(CRect(0, 0, 1024, 768), nullptr, &measurer);
    pLayout->m_PrepareTree(nullptr, &measurer, nullptr, &page, nullptr, false);
    UIRecordingDrawing drawing;
    page.m_Draw(drawing, nullptr, true, false, false, 72);
    CClickList clickList;
    page.m_AddClickItems(clickList, CRect(), nullptr, &measurer, nullptr, false, false, false, 72);
    const std::unique_ptr<UILayout> pCopy = pLayout->m_Clone();
    pCopy->m_Measure(nullptr, &measurer, true, true);
    std::vector<CUIEltTextBoxBase*> textBoxes;
    pCopy->m_CollectTextBoxes(textBoxes);
    pLayout->m_KeepsOpenAt(CPoint(10, 10));
    pLayout->m_CloseAttached();
    return 0;
}

#include "ui/UILayout.h"

#include "foundation/PageStore.h"

void UILayout::m_Load(CUIRoot*, CUIMain*, CPageStore* pPageStore, bool bVariant)
{
    m_bVariant = bVariant;
    m_strSource = pPageStore ? pPageStore->m_GetPageText(m_strName) : CString();
}

void UILayout::m_Measure(CPNGStore*, CZORDrawTextMeasurer*, int, int)
{
    m_bMeasured = true;
}

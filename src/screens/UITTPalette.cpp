/*
 * Finds the table row whose name equals the pressed picture's name and builds a new item from it.
 */
#include "screens/UITTPalette.h"

#include "app/ItemToAdd.h"
#include "foundation/Text.h"

std::unique_ptr<ItemToAdd> CUITTPalette::m_CreateItemToAdd(const CString& strButton)
{
    // The first match wins, so a repeated name would hide the later row.
    for (const PaletteItem& row : m_Items)
        if (strButton == row.pszName)
            return m_MakeItem(row);
    return nullptr;
}

std::unique_ptr<ItemToAdd> CUITTPalette::m_MakeItem(const PaletteItem& row)
{
    auto pItem = std::make_unique<ItemToAdd>();
    pItem->m_nKind = row.nKind;
    pItem->m_nSubType = row.nSubType;
    pItem->m_strImage = CString(row.pszImage);
    pItem->m_strSymbol = CString(row.pszSymbol);
    pItem->m_strPlacingPage = CString(row.pszHint);
    pItem->m_nFlag = row.nFlags;
    for (const CString& pair : Text::m_Split(CString(row.pszProperties), CString(L";"))) {
        const int nEquals = pair.Find(L'=');
        // "leftPanels=2;rightPanels=0" gives two entries; a piece with no "=" or with an empty key
        // is dropped.
        if (nEquals > 0)
            pItem->m_Properties[pair.Left(nEquals)] = pair.Mid(static_cast<size_t>(nEquals) + 1);
    }
    return pItem;
}

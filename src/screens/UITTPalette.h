#pragma once

// An item palette whose pictures map to items through a table: one row per
// picture with the item kind, sub-type, the picture that follows the pointer,
// the symbol, the hint page, the property flag and the properties handed to
// the new item's editor.

#include "screens/UITTDraggableItems.h"

#include <cstdint>
#include <span>

struct PaletteItem {
    const wchar_t* pszName;
    int32_t nKind;
    int32_t nSubType;
    const wchar_t* pszImage;
    const wchar_t* pszSymbol;
    const wchar_t* pszHint;
    int32_t nFlags;
    // "key=value" pairs joined by ";".
    const wchar_t* pszProperties;
};

class CUITTPalette : public CUITTDraggableItems {
public:
    CUITTPalette(const CString& strName, std::span<const PaletteItem> items)
        : CUITTDraggableItems(strName)
        , m_Items(items)
    {
    }

    // The row's item; none for a name the table does not hold.
    std::unique_ptr<ItemToAdd> m_CreateItemToAdd(const CString& strButton) override;
    static std::unique_ptr<ItemToAdd> m_MakeItem(const PaletteItem& row);

private:
    std::span<const PaletteItem> m_Items;
};

/*
 * Makes an element from its tag by a table lookup, with text runs chosen apart because their class
 * depends on the parent.
 */
#include "ui/UIFactory.h"

#include "ui/UIEltBorder.h"
#include "ui/UIEltCanvas.h"
#include "ui/UIEltCheckBox.h"
#include "ui/UIEltEllipse.h"
#include "ui/UIEltGrid.h"
#include "ui/UIEltImage.h"
#include "ui/UIEltPlainText.h"
#include "ui/UIEltRectangle.h"
#include "ui/UIEltStackPanel.h"
#include "ui/UIEltTextBlock.h"
#include "ui/UIEltTextHyperlink.h"
#include "ui/UIEltTextHyperlinkInner.h"

namespace {

template<class T>
std::unique_ptr<CUIEltObject> make()
{
    return std::make_unique<T>();
}

struct KindEntry {
    const wchar_t* pszTag;
    std::unique_ptr<CUIEltObject> (*fnMake)();
};

// Each make<T> has the same function type, so a new kind needs one more row here and no change to
// the lookup.
const KindEntry kKinds[] = {
    {L"Grid", make<CUIEltGrid>},           {L"Image", make<CUIEltImage>},
    {L"StackPanel", make<CUIEltStackPanel>}, {L"TextBlock", make<CUIEltTextBlock>},
    {L"Border", make<CUIEltBorder>},       {L"Canvas", make<CUIEltCanvas>},
    {L"Rectangle", make<CUIEltRectangle>}, {L"Ellipse", make<CUIEltEllipse>},
    {L"Hyperlink", make<CUIEltTextHyperlink>}, {L"CheckBox", make<CUIEltCheckBox>},
};

} // namespace

std::unique_ptr<CUIEltObject> CUIFactory::m_CreateElement(UIEltContainer* pParent, CZORInterface*,
                                                          const CString& strTag)
{
    for (const KindEntry& kind : kKinds)
        if (strTag == kind.pszTag)
            return kind.fnMake();
    if (strTag == L"[text]") {
        // Only the direct parent is asked; without a parent the run is plain text.
        if (pParent && pParent->m_IsHyperlink())
            return std::make_unique<CUIEltTextHyperlinkInner>();
        return std::make_unique<CUIEltPlainText>();
    }
    // "TextBox" ends here too, so a platform factory has to answer that tag before it passes the
    // rest on.
    return nullptr;
}

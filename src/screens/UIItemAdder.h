#pragma once

// The picture of a wall tool on the main toolbar (splitter, angle, curve):
// besides its tap, its key ("X", "/", "U") starts adding the tool.

#include "ui/UIEltImage.h"

#include <cstdint>

namespace Quorin {

class UIItemAdder : public CUIEltImage {
public:
    UIItemAdder(int32_t nItemKind, const CString& strHintPage, const CString& strImage)
        : m_nItemKind(nItemKind)
        , m_strHintPage(strHintPage)
        , m_strImageName(strImage)
    {
    }
    UIItemAdder(const UIItemAdder&) = default;

    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<UIItemAdder>(*this); }
    // The element's key starts the tool: its kind, hint page and picture,
    // nothing else set.
    bool m_OnKey(CZORInterface* pInterface, CUIMain* pPage, const Quorin::KeyboardState& key) override;

    int32_t m_GetItemKind() const { return m_nItemKind; }
    const CString& m_GetHintPage() const { return m_strHintPage; }
    const CString& m_GetImageName() const { return m_strImageName; }

private:
    int32_t m_nItemKind;
    CString m_strHintPage;
    CString m_strImageName;
};

} // namespace Quorin

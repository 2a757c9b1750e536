#pragma once

// The page base and the page factory. A page class answers how its layout
// is cached and prepared; page classes of the layers above register their
// makers by page name, and any other name gives a plain page.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <functional>
#include <memory>

class UILayout;

class CUIMain {
public:
    explicit CUIMain(const CString& strName)
        : m_strName(strName)
    {
    }
    CUIMain(const CUIMain&) = delete;
    CUIMain& operator=(const CUIMain&) = delete;
    virtual ~CUIMain() = default;

    const CString& m_GetName() const { return m_strName; }

    // Whether the page has a separate energy-survey layout.
    virtual bool m_AllowsVariant() const { return true; }
    // Adjusts a freshly loaded layout to the screen.
    virtual void m_PrepareLayout(UILayout&, const CRect&) {}
    virtual bool m_SkipsMeasuring() const { return false; }

private:
    CString m_strName;
};

using UIPageMaker = std::function<std::unique_ptr<CUIMain>()>;

// Pages of that exact name are made by the maker from now on.
void RegisterUIPage(const CString& strName, UIPageMaker maker);
// A new page for the name: the registered class, else a plain CUIMain.
std::unique_ptr<CUIMain> CreateUIPage(const CString& strName);

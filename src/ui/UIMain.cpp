#include "ui/UIMain.h"

#include <map>

namespace {

std::map<CString, UIPageMaker>& PageMakers()
{
    static std::map<CString, UIPageMaker> s_makers;
    return s_makers;
}

} // namespace

void RegisterUIPage(const CString& strName, UIPageMaker maker)
{
    PageMakers()[strName] = std::move(maker);
}

std::unique_ptr<CUIMain> CreateUIPage(const CString& strName)
{
    const auto it = PageMakers().find(strName);
    if (it != PageMakers().end() && it->second)
        if (std::unique_ptr<CUIMain> pPage = it->second())
            return pPage;
    return std::make_unique<CUIMain>(strName);
}

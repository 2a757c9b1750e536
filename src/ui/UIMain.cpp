#include "ui/UIMain.h"

#include "drawing/Drawing.h"
#include "drawing/ClickList.h"
#include "ui/UIEltObject.h"
#include "ui/UILayout.h"

#include <map>

CUIMain::CUIMain(const CString& strName)
    : m_strName(strName)
{
}

CUIMain::~CUIMain() = default;

void CUIMain::m_SetLayout(std::unique_ptr<UILayout> pLayout)
{
    m_pLayout = std::move(pLayout);
}

CUIEltObject* CUIMain::m_FindElement(const CString& strName) const
{
    return m_pLayout ? m_pLayout->m_FindElement(strName) : nullptr;
}

void CUIMain::m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool, bool bExtensionView,
                     int)
{
    if (bModal)
        drawing.m_FillRectColour(GetScreenRect(), 0, 50);
    // The context item is the interface's selected room item; none until
    // the interface is at hand.
    if (m_pLayout)
        m_pLayout->m_DrawTree(drawing, pInterface, this, nullptr, bExtensionView);
}

void CUIMain::m_AddClickItems(CClickList& clickList, const CRect&, CPNGStore*, CZORDrawTextMeasurer* pMeasurer,
                              CZORInterface* pInterface, bool, bool, bool bExtensionView, int)
{
    if (m_pLayout)
        m_pLayout->m_AddClickItems(clickList, pMeasurer, pInterface, this, nullptr, bExtensionView);
}

bool CUIMain::m_OnMouseUp(CUIEltObject*, CZORBaseApp*)
{
    // "IfcCancel_MouseUp" cancels the pending add-item through the
    // interface; that handler joins with the interface.
    return false;
}

std::unique_ptr<CUIEltObject> CUIMain::m_CreateElement(CUIRoot*, UIEltContainer*, CZORInterface*, const CString&,
                                                       const CString&)
{
    return nullptr;
}

std::unique_ptr<ClickItem> CUIMain::m_CreateClickItem(CUIEltObject*)
{
    // The element click item over the element's rectangle joins with the
    // interface it reports to; until then a page makes none.
    return nullptr;
}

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

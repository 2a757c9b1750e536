/*
 * Loads, measures, places and draws a single line of text. Measuring and drawing both go through
 * m_FaceCode and the same size formula, so a change to one has to be made in the other or the text
 * will no longer fit its measured width. The stored width is used again at drawing time to centre
 * the text in its rectangle. Font and colour settings are passed down to child runs, which draw
 * themselves in place of their parent.
 */
#include "ui/UIEltText.h"

#include "app/ZORInterface.h"
#include "documents/MarkupNode.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "foundation/Text.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <algorithm>

namespace {

// Whether the element is the one the pointer is on or pressing (the owner
// of the interface's current click item, when that is a page element) or
// lies inside it. The selection names its element by serial; it is looked
// for in the page drawn, then in every page there is now, so one closed
// since is never reached.
bool IsInSelectedElement(CZORInterface* pInterface, const CUIMain* pPage, const CUIEltObject& element)
{
    const std::uint64_t nSelected = pInterface != nullptr ? pInterface->m_GetSelectedClickObject() : 0;
    if (nSelected == 0)
        return false;
    if (nSelected == element.m_GetSerial())
        return true;
    CUIEltObject* pSelected = pPage != nullptr ? pPage->m_FindBySerial(nSelected) : nullptr;
    if (pSelected == nullptr)
        if (CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface))
            pSelected = pRoot->m_FindBySerial(nSelected);
    return pSelected != nullptr && pSelected->m_Contains(&element) != nullptr;
}

} // namespace

int CUIEltText::m_ReadForeground(const CString& strValue)
{
    // Taking the right end drops a leading "#" and any alpha: "#80FF0000" is read as "FF0000".
    // "White" has five characters and so reaches the name test below.
    if (strValue.GetLength() >= 6)
        return static_cast<int>(Text::m_String2RGB(strValue.Right(6)));
    return strValue == L"White" ? 0xFFFFFF : 0;
}

CString CUIEltText::m_MeasuringFamily(const CString& strFamily)
{
    // The drawing draws "Tahoma" (face 0) with the face of every other name
    // (face 1), and "Segoe UI" with its face 2.
    return CString(m_FaceCode(strFamily) == 2 ? L"Gill Sans" : L"Arial");
}

// Any other name, including the default "Verdana" from m_GetFontFamily, gets code 1.
int CUIEltText::m_FaceCode(const CString& strFamily)
{
    if (strFamily == L"Tahoma")
        return 0;
    return strFamily == L"Segoe UI" ? 2 : 1;
}

CString CUIEltText::m_GetFontFamily() const
{
    return m_strFontFamily.IsEmpty() ? CString(L"Verdana") : m_strFontFamily;
}

CString CUIEltText::m_GetFontWeight() const
{
    return m_strFontWeight.IsEmpty() ? CString(L"Normal") : m_strFontWeight;
}

void CUIEltText::m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode)
{
    CUIEltObject::m_Load(pUIRoot, node, pPage, bEPCMode);
    std::wstring text = node.m_GetText().imp;
    std::replace_if(text.begin(), text.end(), [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\t'; },
                    L' ');
    // Only neighbouring spaces are merged, so a line break with a tab after it becomes one space.
    // A space at either end is kept, not trimmed. std::unique merely shifts the kept characters
    // forward; the erase cuts off the leftover tail.
    text.erase(std::unique(text.begin(), text.end(), [](wchar_t a, wchar_t b) { return a == L' ' && b == L' '; }),
               text.end());
    m_strText = CString(std::move(text));
}

bool CUIEltText::m_SetAttribute(const CString& strName, const CString& strValue)
{
    static const wchar_t* const kInherited[] = {L"FontFamily", L"FontSize",       L"FontWeight",   L"Foreground",
                                                L"FontStyle",  L"TextDecorations", L"TextAlignment"};
    // Only children present now receive the value, and it replaces what they had, so the order of
    // calls decides which setting a run ends up with. "Text" is not in the list and stays with
    // this element.
    if (std::any_of(std::begin(kInherited), std::end(kInherited), [&](const wchar_t* p) { return strName == p; }))
        for (const auto& pChild : m_Children)
            pChild->m_SetAttribute(strName, strValue);
    // A font size is held between 0 and 1000, and 0 stands for the default: -3 is stored as 0 and
    // m_GetFontSize then answers 12.
    if (strName == L"Text")
        m_strText = strValue;
    else if (strName == L"FontFamily")
        m_strFontFamily = strValue;
    else if (strName == L"FontSize")
        m_nFontSize = std::clamp(Text::m_String2Int(strValue.imp), 0, 1000);
    else if (strName == L"FontWeight")
        m_strFontWeight = strValue;
    else if (strName == L"Foreground")
        m_nForeground = m_ReadForeground(strValue);
    else if (strName == L"FontStyle")
        m_strFontStyle = strValue;
    else if (strName == L"TextDecorations")
        m_strTextDecorations = strValue;
    else if (strName == L"TextAlignment")
        m_strTextAlignment = strValue;
    else
        return CUIEltObject::m_SetAttribute(strName, strValue);
    return true;
}

CSize CUIEltText::m_GetDesiredSize(CZORDrawTextMeasurer* pMeasurer, CPNGStore*)
{
    if (m_IsCollapsed() || !pMeasurer)
        return CSize(0, 0);
    // The division is done in integers before the cast: 10 points at 96 DPI give 960 / 72 = 13.
    // m_DrawTextAt rounds the same way.
    const float fSize = static_cast<float>(m_GetFontSize() * pMeasurer->m_GetDPI() / 72);
    return pMeasurer->m_MeasureText(m_strText, m_MeasuringFamily(m_GetFontFamily()), m_GetFontWeight() == L"Bold",
                                    m_IsItalic(), 0, fSize);
}

CRect CUIEltText::m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                            CPNGStore* pPNGStore, int nDPI)
{
    CRect result = CUIEltObject::m_Arrange(pParent, rcAvailable, bPlace, bRecurse, pPNGStore, nDPI);
    if (m_strTextAlignment != L"Center" || !pParent)
        return result;
    const CString width = pParent->m_GetWidth();
    // Centring uses the parent's declared width, not the room offered: with a parent of 200 and a
    // text of 60 the left edge moves by 100 - 30 = 70. "Auto" counts as 0 and leaves the base
    // placement alone.
    const int nWidth = width == L"Auto" ? 0 : m_ReadPixels(width);
    if (nWidth > 0) {
        result.left = result.left + nWidth / 2 - result.Width() / 2;
        m_rc.left = result.left;
    }
    return result;
}

// This version ignores the inherited colour; the parameter is there for overrides, to which
// m_DrawTextAt passes the colour of an enclosing hyperlink.
int CUIEltText::m_GetTextColour(CZORInterface*, CUIMain*, int) const
{
    return m_nForeground == kNoColour ? 0 : m_nForeground;
}

bool CUIEltText::m_IsPressedSelection(CZORInterface* pInterface, CUIMain* pPage) const
{
    return IsInSelectedElement(pInterface, pPage, *this) && m_IsEnabled(pInterface, pPage);
}

CRect CUIEltText::m_NarrowedRect() const
{
    CRect rc = m_rc;
    const int w = m_szMeasured.cx;
    // A rectangle from 0 to 100 with a measured width of 40 becomes 30 to 70. One no wider than
    // the text is left as it is, so the text never starts left of it.
    if (rc.Width() > w) {
        rc.left = (rc.left + rc.right) / 2 - w / 2;
        rc.right = rc.left + w;
    }
    return rc;
}

void CUIEltText::m_DrawTextAt(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                              UIEltContainer* pParent, const CPoint& pt) const
{
    // The style is a sum of bits, 1 for italic, 2 for bold and 4 for underline, so bold underlined
    // text gives 6.
    int nStyle = m_GetFontWeight() == L"Bold" ? 2 : 0;
    if (m_IsItalic())
        nStyle |= 1;
    // The pressed state adds an underline only when no decoration was set; any other decoration
    // text suppresses it.
    if (m_strTextDecorations.Find(CString(L"Underline")) >= 0 ||
        (m_strTextDecorations.IsEmpty() && m_IsPressedSelection(pInterface, pPage)))
        nStyle |= 4;
    drawing.m_SetFontEx(m_GetFontSize() * drawing.m_GetDPI() / 72, nStyle, m_FaceCode(m_GetFontFamily()), 2700, 0);
    int nInherited = 0;
    // The colour is taken from the direct parent only, and only if that is a hyperlink with a text
    // element behind it; otherwise 0 is passed.
    if (pParent && pParent->m_IsHyperlink())
        if (CUIEltObject* pParentElement = pParent->m_GetUIEltObject())
            if (CUIEltText* pParentText = pParentElement->m_AsText())
                nInherited = pParentText->m_GetTextColour(pInterface, pPage, 0);
    drawing.m_SetTextAlign(m_GetTextColour(pInterface, pPage, nInherited), 0);
    drawing.m_SetTextBkMode(1);
    drawing.m_TextOut(pt, m_strText);
}

void CUIEltText::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                            CZORInterface* pInterface)
{
    // An element with children leaves the drawing to them, as its own m_strText may repeat a run's
    // text and would be drawn twice.
    if (m_strText.IsEmpty() || !m_Children.empty())
        return;
    m_DrawTextAt(drawing, pInterface, pPage, pParent, m_NarrowedRect().TopLeft());
}

/*
 * Paints a text box's background and frame and steers the native field that a derived class
 * supplies. Arranging records the field's rectangle, and the first drawing after that shows the
 * field there, so layout has to come before drawing. When typing ends, the text is cased, stored
 * and reported to the front dialog page.
 */
#include "ui/UIEltTextBoxBase.h"

#include "documents/XmlDocument.h"
#include "drawing/Drawing.h"
#include "foundation/Text.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <cwctype>

bool CUIEltTextBoxBase::m_SetAttribute(const CString& strName, const CString& strValue)
{
    if (strName == L"CharacterCasing") {
        m_strCasing = strValue;
        return true;
    }
    if (strName == L"TextWrapping") {
        m_strWrapping = strValue;
        return true;
    }
    if (strName == L"Tag") {
        XmlAttributes tag;
        CXmlDocument::m_ReadTagAttributes(strValue, tag);
        // The tag's casing and "CharacterCasing" share one member, so whichever is set last wins;
        // a tag without the key changes nothing.
        if (const auto it = tag.find(CString(L"ExtendedCasing")); it != tag.end())
            m_strCasing = it->second;
    } else if (strName == L"BorderBrush") {
        m_nFrameColour = Text::m_String2Colour(strValue);
    } else if (strName == L"BorderThickness") {
        m_nFrameThickness = m_ReadPixels(strValue);
    }
    const bool bBase = CUIEltObject::m_SetAttribute(strName, strValue);
    // The two border names count as handled even if the base does not know them.
    return bBase || strName == L"BorderBrush" || strName == L"BorderThickness";
}

CRect CUIEltTextBoxBase::m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                                   CPNGStore* pPNGStore, int nDPI)
{
    const CRect rcBefore = m_rcField;
    m_rcField = CUIEltObject::m_Arrange(pParent, rcAvailable, bPlace, bRecurse, pPNGStore, nDPI);
    // Comparing with the old rectangle avoids moving the field when a layout leaves it in place.
    if (m_bEditing && m_rcField != rcBefore)
        m_MoveEdit();
    return m_rcField;
}

bool CUIEltTextBoxBase::m_NotifyPage(CZORInterface* pInterface, CUIMain* pPage)
{
    // Typing has to end before m_CanClose is asked, so that the page does not judge a field still
    // being edited.
    m_EndEdit();
    m_TakeFocus();
    return !pPage || pPage->m_CanClose(pInterface);
}

void CUIEltTextBoxBase::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain*, UIEltContainer*, CZORInterface*)
{
    drawing.m_FillRectColour(m_rc, 0xFFFFFF, 255);
    if (m_nFrameThickness >= 1) {
        drawing.m_SetPenColourWidth(UIColourToDrawing(m_nFrameColour), m_nFrameThickness);
        drawing.m_SetBrushColourStyle(0, kBrushHollow);
        // The frame starts one pixel outside the box at the top left: a box at 10,10 is framed
        // from 9,9.
        drawing.m_Rectangle(CRect(m_rc.left - 1, m_rc.top - 1, m_rc.right, m_rc.bottom));
    }
    // The editing flag keeps later repaints from showing the field again.
    if (!m_bEditing)
        m_ShowEdit();
}

void CUIEltTextBoxBase::m_SetText(const CString& text)
{
    m_Attributes[CString(L"Text")] = text;
    if (m_GetEditText() != text)
        m_SetEditText(text);
}

CString CUIEltTextBoxBase::m_ApplyCasing(const CString& strCasing, const CString& text)
{
    CString result = text;
    if (strCasing == L"Upper")
        result.MakeUpper();
    else if (strCasing == L"FirstUpper" && !result.IsEmpty())
        result[0] = static_cast<wchar_t>(std::towupper(result[0]));
    return result;
}

void CUIEltTextBoxBase::m_OnEditDone(CZORInterface* pInterface, const CString& text)
{
    // The text is stored before the page is told, so its handler already finds the cased text in
    // the element.
    m_SetText(m_ApplyCasing(m_strCasing, text));
    CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface);
    CUIGroupDialogs* pDialogs = pRoot ? pRoot->m_GetDialogs() : nullptr;
    if (CUIMain* pFront = pDialogs ? pDialogs->m_GetFrontPage() : nullptr)
        pFront->m_OnTextEdited(pInterface, this);
}

/*
 * Shows one picture, looked up by name in the image store. The picture's size is the element's
 * desired size; after the base has placed the element, m_Arrange may shrink or grow m_rc to that
 * size, and m_DrawSelf draws into whatever m_rc then holds.
 */
#include "ui/UIEltImage.h"

#include "drawing/Drawing.h"
#include "drawing/Picture.h"
#include "ui/UIMain.h"


CSize CUIEltImage::m_GetDesiredSize(CZORDrawTextMeasurer*, CPNGStore* pPNGStore)
{
    if (m_strImage.IsEmpty() || !pPNGStore)
        return CSize(0, 0);
    return pPNGStore->m_GetImageSize(m_strImage);
}

bool CUIEltImage::m_SetAttribute(const CString& strName, const CString& strValue)
{
    if (strName != L"Source")
        return CUIEltObject::m_SetAttribute(strName, strValue);
    // The name is converted before storing, and true keeps the attribute out of the leftovers of
    // m_ApplyAttributes.
    m_strImage = UIPictureName(strValue);
    return true;
}

CRect CUIEltImage::m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                             CPNGStore* pPNGStore, int nDPI)
{
    const CRect result = CUIEltObject::m_Arrange(pParent, rcAvailable, bPlace, bRecurse, pPNGStore, nDPI);
    if (!bPlace || !pPNGStore || m_strImage.IsEmpty() || pPNGStore->m_GetImageIndex(m_strImage) < 0)
        return result;
    const CSize picture = pPNGStore->m_GetImageSize(m_strImage);
    if (m_rc.Width() == picture.cx && m_rc.Height() == picture.cy)
        return result;
    const CString mode = m_GetStretchMode();
    // "None" centres in any case; "Uniform" does so only with a fixed height and when the given
    // height or width equals the picture's own.
    const bool bCentre = mode == L"None" || (mode == L"Uniform" && m_GetHeight() != L"Auto" &&
                                             (m_ReadPixels(m_GetHeight()) == picture.cy ||
                                              m_ReadPixels(m_GetWidth()) == picture.cx));
    if (!bCentre)
        return result;
    if (m_rc.Width() != picture.cx) {
        // A box from 10 to 50 with a picture 16 wide becomes 22 to 38. A wider picture makes the
        // shift negative and juts out on both sides.
        m_rc.left += (m_rc.Width() - picture.cx) / 2;
        m_rc.right = m_rc.left + picture.cx;
    }
    if (m_rc.Height() != picture.cy) {
        m_rc.top += (m_rc.Height() - picture.cy) / 2;
        m_rc.bottom = m_rc.top + picture.cy;
    }
    return m_rc;
}

void CUIEltImage::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer*, CZORInterface* pInterface)
{
    // Only a CZORDrawing brings a picture store; on another drawing nothing appears.
    auto* pDrawing = dynamic_cast<CZORDrawing*>(&drawing);
    CPNGStore* pStore = pDrawing ? pDrawing->m_GetPNGStore() : nullptr;
    const int nIndex = pStore && !m_strImage.IsEmpty() ? pStore->m_GetImageIndex(m_strImage) : -1;
    if (nIndex < 0)
        return;
    const bool bDimmed = pPage && (pPage->m_IsBlocked(pInterface) || pPage->m_IsDisabled(m_strName, pInterface));
    drawing.m_DrawImage(nIndex, m_rc, false, bDimmed);
}

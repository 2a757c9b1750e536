/*
 * Builds, places and draws a dialog from a list of elements it owns. The panel rectangle has to be
 * set first, because the title is centred on its width; elements are then added in dialog
 * coordinates, and m_PlaceElements passes them the panel's corner before click items are
 * collected. Moving the panel changes only m_rcDialog, so the elements must be placed again
 * afterwards. The list order decides what is drawn on top, which element a name finds and where
 * the next row starts.
 */
#include "ui/UICppDialog.h"

#include "app/MouseTarget.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "ui/DialogText.h"
#include "ui/DialogTextButton.h"
#include "ui/UIEltObject.h"

#include <climits>

namespace Quorin {

UICppDialog::UICppDialog()
    : CUIDialog(CString())
{
}

UICppDialog::UICppDialog(const CString& strName)
    : CUIDialog(strName)
{
}

UICppDialog::~UICppDialog()
{
    // Done here so that the elements go while the dialog they point back to is still whole.
    m_ClearElements();
}

CPoint UICppDialog::m_GetPointerPoint(CZORInterface* pInterface) const
{
    // The pointer router's last point; far off while there is none, so no
    // button shows the hover.
    if (CMouseTarget* pPointer = pInterface ? pInterface->m_GetPointerEvents() : nullptr)
        return pPointer->m_GetLastPoint();
    return CPoint(INT_MIN, INT_MIN);
}

void UICppDialog::m_Draw(IDrawing& drawing, CZORInterface* pInterface, bool, bool, bool, int)
{
    // Painted from back to front: the dimmed screen, the shadow, the panel, its frame, then the
    // elements in list order.
    drawing.m_FillRectColour(GetScreenRect(), 0, 50);
    CUIEltObject::m_DrawShadow(drawing, m_rcDialog, 8, 100, 0);
    drawing.m_GradientRect(m_rcDialog, 0x404040, 0x000000);
    drawing.m_SetPenColourWidth(0xFAFAFA, 2);
    // The hollow brush keeps the frame's rectangle from covering the gradient.
    drawing.m_SetBrushColourStyle(0, kBrushHollow);
    drawing.m_Rectangle(m_rcDialog);
    // The selected object is the interface's; none until it is at hand.
    for (const auto& pElement : m_Elements)
        pElement->m_DrawElement(drawing, nullptr, pInterface, this, m_rcDialog.TopLeft());
}

void UICppDialog::m_AddClickItems(CClickList& clickList, const CRect&, CPNGStore*, CZORDrawTextMeasurer*,
                                  CZORInterface*, bool, bool, bool, int)
{
    for (const auto& pElement : m_Elements)
        pElement->m_AddClickItems(clickList);
}

void UICppDialog::m_CentreIn(const CRect& rc, int nWidth, int nHeight)
{
    const CPoint centre = rc.CenterPoint();
    m_rcDialog.left = centre.x - nWidth / 2;
    // The right edge takes the remainder, so an odd width is kept: 301 around x = 500 runs from
    // 350 to 651.
    m_rcDialog.right = centre.x + nWidth - nWidth / 2;
    m_rcDialog.top = centre.y - nHeight / 2;
    m_rcDialog.bottom = m_rcDialog.top + nHeight;
}

void UICppDialog::m_MoveToUpperHalf(const CRect& rc)
{
    // Read before the top changes, since Height() depends on it. In a rectangle from 0 to 1000 a
    // height of 300 gets its top at 250 - 150 = 100; a height of 600 would start at -50.
    const int height = m_rcDialog.Height();
    m_rcDialog.top = rc.CenterPoint().y / 2 - height / 2;
    m_rcDialog.bottom = m_rcDialog.top + height;
}

void UICppDialog::m_AddTitle(const CString& text, CZORDrawTextMeasurer* pMeasurer)
{
    // The width must already be set: in a dialog 400 wide the title is centred on x = 200.
    m_AddText(CPoint(m_rcDialog.Width() / 2, 25), text, 0xFFFFFF, 16, 2, pMeasurer);
}

void UICppDialog::m_AddText(const CPoint& ptCentre, const CString& text, int nColour, int nSize, int nStyle,
                            CZORDrawTextMeasurer* pMeasurer)
{
    // The style bits are taken apart for the measurer, while the element gets them whole.
    const CSize size = pMeasurer ? pMeasurer->m_MeasureText(text, CString(L"Arial"), (nStyle & 2) != 0,
                                                            (nStyle & 1) != 0, (nStyle & 4) != 0 ? 1 : 0,
                                                            static_cast<float>(nSize))
                                 : CSize();
    // A text of 101 by 20 centred on (200, 25) starts at (150, 15).
    const CPoint topLeft(ptCentre.x - size.cx / 2, ptCentre.y - size.cy / 2);
    m_AddElement(std::make_unique<DialogText>(this, CRect(topLeft, size), text, nColour, nSize, nStyle));
}

void UICppDialog::m_AddTextButton(const CRect& rc, const CString& strCaption, int nFrameColour, int nFillColour,
                                  int nTextColour, std::unique_ptr<CAction> pAction, std::function<bool()> fnEnabled,
                                  const CString& strKey)
{
    m_AddElement(std::make_unique<DialogTextButton>(this, rc, strCaption, nFrameColour, nFillColour, nTextColour,
                                                    std::move(pAction), std::move(fnEnabled), strKey));
}

void UICppDialog::m_AddElement(std::unique_ptr<DialogElement> pElement)
{
    m_Elements.push_back(std::move(pElement));
}

DialogElement* UICppDialog::m_FindElement(const CString& strName) const
{
    // Names are asked for at each search. A text box answers with its current text, so typing can
    // change which element is found.
    for (const auto& pElement : m_Elements)
        if (pElement->m_GetName() == strName)
            return pElement.get();
    return nullptr;
}

void UICppDialog::m_ClearElements()
{
    // Removing one at a time fixes the order, which vector::clear does not promise.
    while (!m_Elements.empty())
        m_Elements.pop_back();
}

void UICppDialog::m_PlaceElements(CZORInterface* pInterface)
{
    for (const auto& pElement : m_Elements)
        pElement->m_Place(pInterface, m_rcDialog.TopLeft());
}

int UICppDialog::m_GetNextTop() const
{
    // This looks at the element added last, not the lowest one, so rows must be added from top to
    // bottom. A bottom of 60 gives 85.
    return m_Elements.empty() ? 25 : m_Elements.back()->m_GetRect().bottom + 25;
}

} // namespace Quorin

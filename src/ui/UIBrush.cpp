/*
 * Reads an element's background from colour text or markup and paints it according to its kind.
 * Reading sets the kind along with the colours or picture name, and drawing uses only the fields
 * that belong to that kind. Colours keep the page's byte order until they are drawn, while picture
 * paths become store keys as soon as they are read.
 */
#include "ui/UIBrush.h"

#include "documents/MarkupNode.h"
#include "drawing/Drawing.h"
#include "foundation/Text.h"

int UIColourToDrawing(std::uint32_t nARGB)
{
    // For example, 0xFF112233 becomes 0x332211.
    const std::uint32_t r = (nARGB >> 16) & 0xFF, g = (nARGB >> 8) & 0xFF, b = nARGB & 0xFF;
    return static_cast<int>(r | (g << 8) | (b << 16));
}

std::uint8_t UIColourAlpha(std::uint32_t nARGB)
{
    return static_cast<std::uint8_t>(nARGB >> 24);
}

CString UIPictureName(const CString& strSource)
{
    CString name = strSource;
    // Case and slashes are made uniform first, so that the search below finds the folder however
    // the page spelled it. "C:/App/Images/Icons/A.png" gives "icons\a.png"; "images/a.png" has no
    // backslash before the folder and stays whole as "images\a.png".
    name.MakeLower();
    name.Replace(CString(L"/"), CString(L"\\"));
    const CString folder(L"\\images\\");
    const int at = name.Find(folder);
    if (at >= 0)
        name = name.Mid(static_cast<size_t>(at + folder.GetLength()));
    return name;
}

void UIBrush::m_SetPlain(const CString& strColour)
{
    m_nKind = kPlain;
    m_nColour1 = Text::m_String2Colour(strColour);
}

namespace {

void readGradient(UIBrush& brush, const MarkupNode& gradient)
{
    // The first stop sets the first colour and each later one overwrites the second, so of three
    // stops the middle one is lost.
    bool bFirst = true;
    for (const auto& pStop : gradient.m_Children) {
        if (pStop->m_strName != L"GradientStop")
            continue;
        const std::uint32_t colour = Text::m_String2Colour(pStop->m_GetAttribute(CString(L"Color")));
        (bFirst ? brush.m_nColour1 : brush.m_nColour2) = colour;
        bFirst = false;
    }
    const auto start = Text::m_SplitAtFirst(gradient.m_GetAttribute(CString(L"StartPoint")), CString(L","));
    const auto end = Text::m_SplitAtFirst(gradient.m_GetAttribute(CString(L"EndPoint")), CString(L","));
    // The points are compared as text, so "0.50,0" does not count as the top. In any other
    // direction the colours are stored but the kind keeps its earlier value.
    if (start.first == L"0.5" && start.second == L"0" && end.first == L"0.5" && end.second == L"1")
        brush.m_nKind = UIBrush::kGradient;
}

} // namespace

void UIBrush::m_Read(UIBrush& brush, const MarkupNode& property)
{
    for (const auto& pChild : property.m_Children) {
        if (pChild->m_strName == L"LinearGradientBrush") {
            readGradient(brush, *pChild);
        } else if (pChild->m_strName == L"ImageBrush") {
            brush.m_strImage = UIPictureName(pChild->m_GetAttribute(CString(L"ImageSource")));
            // An empty picture name does not change the kind.
            if (!brush.m_strImage.IsEmpty())
                brush.m_nKind = kPicture;
        }
    }
}

void UIBrush::m_Draw(Quorin::IDrawing& drawing, const CRect& rc) const
{
    switch (m_nKind) {
    case kPlain:
        // The alpha byte is dropped by the conversion and does not reach the drawing.
        drawing.m_FillRect(rc, UIColourToDrawing(m_nColour1));
        break;
    case kGradient:
        drawing.m_GradientRect(rc, UIColourToDrawing(m_nColour1), UIColourToDrawing(m_nColour2));
        break;
    case kPicture:
        drawing.m_DrawPNG(m_strImage, rc, true, false);
        break;
    default:
        break;
    }
}

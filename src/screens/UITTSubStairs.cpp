// The stairs palette's four pictures that open the palettes of shaped
// stairs, and the items of those palettes.

#include "screens/UITTPalettes.h"

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHost.h"
#include "ui/UIRoot.h"

#include <array>

namespace {

// The pictures of each palette of shaped stairs, in page order.
const std::array<std::array<const wchar_t*, 8>, 4> kShapes = {{
    {L"stairsRightStraightF", L"stairsLeftStraightF", L"stairsFrontStraightR", L"stairsRearStraightR",
     L"stairsFrontStraightL", L"stairsRearStraightL", L"stairsRightStraightR", L"stairsLeftStraightR"},
    {L"stairsRearLeft", L"stairsRightRear", L"stairsFrontRight", L"stairsLeftFront", L"stairsRearRight",
     L"stairsRightFront", L"stairsFrontLeft", L"stairsLeftRear"},
    {L"stairsRearLeft2", L"stairsRightRear2", L"stairsFrontRight2", L"stairsLeftFront2", L"stairsRearRight2",
     L"stairsRightFront2", L"stairsFrontLeft2", L"stairsLeftRear2"},
    {L"stairsTShapeRear", L"stairsTShapeBendRear", L"stairsTShapeLeft", L"stairsTShapeRight",
     L"stairsTShapeBendLeft", L"stairsTShapeBendRight", L"stairsTShapeBendFront", L"stairsTShapeFront"},
}};

// Works on its own copy, so the caller's name keeps its capitals for the prefix tests that follow.
CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

// The palette a picture of the stairs palette opens: 1 to 4, 0 for none.
int ShapePaletteOf(const CString& strName)
{
    // The whole name must match: "stairs2" gives 2, while "stairs5" and a shape's name such as
    // "stairsRearLeft2" give 0.
    for (int n = 1; n <= 4; ++n)
        if (strName == CString(L"stairs") + CString(std::to_wstring(n)))
            return n;
    return 0;
}

// The side word after the longest of the prefixes, in lower case.
CString SideOf(const CString& strName)
{
    CString rest = strName;
    // The order matters because every prefix starts with "stairs". Were that tried first,
    // "stairsTShapeBendRear" would leave "TShapeBendRear", which starts with no side word, and the
    // side would come out empty.
    for (const wchar_t* pszPrefix : {L"stairsTShapeBend", L"stairsTShape", L"stairs"}) {
        const CString prefix(pszPrefix);
        if (strName.Left(prefix.GetLength()) == prefix) {
            rest = strName.Mid(static_cast<size_t>(prefix.GetLength()));
            break;
        }
    }
    // Only the word directly after the prefix counts: "stairsRearLeft2" leaves "RearLeft2" and
    // gives "rear", and "stairsRightStraightF" gives "right".
    for (const wchar_t* pszSide : {L"Right", L"Left", L"Front", L"Rear"}) {
        const CString side(pszSide);
        if (rest.Left(side.GetLength()) == side)
            return Lower(side);
    }
    return CString();
}

} // namespace

bool CUITTSubStairs::m_HasSubToolbar(CUIEltObject* pElement) const
{
    return pElement && ShapePaletteOf(pElement->m_GetName()) != 0;
}

bool CUITTSubStairs::m_OpenSubToolbar(CZORInterface* pInterface, CUIEltObject* pElement)
{
    CUIRoot* pRoot = m_GetRoot();
    // A null element counts as palette 0, so the test below also guards every later use of
    // pElement.
    const int nPalette = pElement ? ShapePaletteOf(pElement->m_GetName()) : 0;
    if (!pRoot || nPalette == 0)
        return false;
    IUIHost* pHost = pRoot->m_GetHost();
    const CRect rcArea = pHost ? pHost->m_GetDrawingArea() : GetScreenRect();
    // The interface decides the mode when there is one; otherwise the host is asked, and with
    // neither the mode is off.
    const bool bEPCMode = pInterface ? pInterface->m_IsEPCMode() : pHost && pHost->m_IsEPCMode();
    const bool bExtensionView = pInterface ? pInterface->m_IsExtensionView() : pHost && pHost->m_IsExtensionView();
    pElement->m_ShowAttached(pRoot, CString(L"tt_sub_stairs_") + CString(std::to_wstring(nPalette)), bEPCMode,
                             bExtensionView);
    // Centred below the border round the four pictures, as wide as the
    // drawing area.
    CRect rc = rcArea;
    // On a page without the border the palette simply gets the whole drawing area.
    if (CUIEltObject* pBorder = m_FindElement(CString(L"borderStairs"))) {
        const CRect rcBorder = pBorder->m_GetRect();
        const int nWidth = rcArea.Width();
        // The rectangle may reach past the drawing area: with an area 1000 wide and a border from
        // 200 to 400, the centre is 300 and the rectangle runs from -200 to 800.
        rc.left = (rcBorder.left + rcBorder.right) / 2 - nWidth / 2;
        rc.right = rc.left + nWidth;
        rc.top = rcBorder.bottom;
        rc.bottom = rcArea.bottom;
    }
    pElement->m_OpenAttached(pRoot, pRoot->m_GetTopToolbar(), rc);
    return true;
}

CUITTSubStairsShapes::CUITTSubStairsShapes(int nPalette)
    : CUITTDraggableItems(CString(L"tt_sub_stairs_") + CString(std::to_wstring(nPalette)))
    , m_nPalette(nPalette)
{
}

std::unique_ptr<ItemToAdd> CUITTSubStairsShapes::m_CreateItemToAdd(const CString& strButton)
{
    // The constructor takes any number, so the range is checked before it becomes an index into
    // kShapes.
    if (m_nPalette < 1 || m_nPalette > 4)
        return nullptr;
    // Only this palette's own row is searched, so a shape that belongs to another palette gives no
    // item.
    for (const wchar_t* pszName : kShapes[static_cast<size_t>(m_nPalette - 1)]) {
        if (strButton != pszName)
            continue;
        auto pItem = std::make_unique<ItemToAdd>();
        pItem->m_nKind = 3;
        pItem->m_strPlacingPage = CString(L"tt_additem_sizeable");
        pItem->m_strImage = Lower(strButton);
        pItem->m_strStairsSide = SideOf(strButton);
        // The flights the palette's pictures show; a T-shape with a bend
        // has three.
        const bool bBend = strButton.Left(16) == L"stairsTShapeBend";
        // Palettes 1 to 3 give their own number as the count. In palette 4 "stairsTShapeRear"
        // gives 2 and "stairsTShapeBendRear" gives 3; the 16 characters compared above are the
        // length of "stairsTShapeBend".
        pItem->m_nStairsCount = m_nPalette < 4 ? m_nPalette : (bBend ? 3 : 2);
        return pItem;
    }
    return nullptr;
}

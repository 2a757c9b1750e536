/*
 * Holds a row of text entries, lays them out against the view rectangle and draws them, with a
 * frame if the style asks for one. Entries are added first, then m_Prepare measures and places
 * them, and m_Draw paints from the places the entries keep. A null m_rcList is the sign that a
 * layout is due: clearing, removing and m_ResetLayout set it, but adding does not, so entries
 * added to a list already laid out need a reset before the next preparation.
 */
#include "drawing/HyperList.h"

#include "drawing/Drawing.h"
#include "drawing/DrawingTypes.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"
#include "model/Room.h"

#include <utility>

namespace {

const CString kFace(L"Tahoma");
// The gap between entries is the width of this text.
const CString kSeparator(L", ");

CSize Measure(CZORDrawTextMeasurer* pMeasurer, const CString& strText, bool bBold)
{
    return pMeasurer ? pMeasurer->m_MeasureText(strText, kFace, bBold, false, 0,
                                                static_cast<float>(GetUIMetric(13)))
                     : CSize(0, 0);
}

} // namespace

CHyperList::CHyperList(Quorin::IPlanInterface* pInterface, int nPosition, int nCapacity)
    : m_pInterface(pInterface)
    , m_nPosition(nPosition)
{
    // A negative capacity is taken as 0, since the cast to size_t would turn it into a huge
    // request.
    m_Items.reserve(static_cast<size_t>(nCapacity > 0 ? nCapacity : 0));
}

CHyperList::~CHyperList() = default;

// The layout is not reset here, so a new position moves the entries at the next layout. Frame mode
// 2 has to be set again to be decided anew, because m_Prepare replaces it with 0 or 1.
void CHyperList::m_SetStyle(int nPosition, int nFrameMode, int nEmphasis, int nExtra)
{
    m_nPosition = nPosition;
    m_nFrameMode = nFrameMode;
    m_nEmphasis = nEmphasis;
    m_nExtra = nExtra;
}

void CHyperList::m_AddLink(CZORData* /*pData*/, const CString& strText, std::unique_ptr<CRoomItem> pRoomItem)
{
    m_Items.push_back(std::make_unique<CHyperItemNormal>(this, strText, std::move(pRoomItem)));
}

void CHyperList::m_AddTitle(CZORData* pData, const CString& strText)
{
    m_Items.push_back(std::make_unique<CHyperItemTitle>(pData, this, strText));
}

void CHyperList::m_AddText(CZORData* pData, const CString& strText)
{
    m_Items.push_back(std::make_unique<CHyperItemText>(pData, this, strText));
}

void CHyperList::m_Clear()
{
    m_rcList = CRect();
    m_Items.clear();
}

// Compares the text an entry shows. For a link that is its room item's extra text, not the string
// given to m_AddLink. Of duplicates the first is found.
int CHyperList::m_FindEntry(const CString& strText) const
{
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i]->m_GetText() == strText)
            return static_cast<int>(i);
    }
    return -1;
}

bool CHyperList::m_RemoveEntry(const CString& strText)
{
    const int nIndex = m_FindEntry(strText);
    if (nIndex < 0)
        return false;
    // Destroys the entry with the room item it owns, so pointers to either end here, and later
    // entries move down one index.
    m_Items.erase(m_Items.begin() + nIndex);
    m_rcList = CRect();
    return true;
}

CRoomItem* CHyperList::m_FindRoomItemByText(const CString& strText) const
{
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetText() == strText)
            return pItem->m_GetRoomItem();
    }
    return nullptr;
}

// Measures and places the entries when a layout is due, then settles the frame. When the old
// layout still holds, the size and rectangle vectors stay empty, and the entries go on using the
// places they stored before.
void CHyperList::m_Prepare(CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping, CRoom* pRoom)
{
    m_TextSizes.clear();
    m_EntryRects.clear();
    if (m_Items.empty())
        return;
    if (m_rcList.IsRectNull()) {
        // m_Layout writes the rectangles by index, so there must be one for each size before it
        // runs.
        for (const auto& pItem : m_Items) {
            m_TextSizes.push_back(Measure(pMeasurer, pItem->m_GetText(), pItem->m_IsTitle()));
            m_EntryRects.emplace_back();
        }
        m_Layout(pMeasurer);
        for (size_t i = 0; i < m_Items.size(); ++i) {
            // A link stores this place in its room item; for the other entries the call does
            // nothing, and they rely on the world rectangle set next.
            m_Items[i]->m_SetScreenRect(pMapping, m_EntryRects[i]);
            if (pMapping)
                m_Items[i]->m_SetWorldRect(pMapping->m_ScreenToWorldRect(m_EntryRects[i]));
        }
    }
    if (m_nFrameMode == 2) {
        // Without a room the mode is left for a later preparation.
        CFloor* pFloor = pRoom ? pRoom->m_GetFloor() : nullptr;
        if (pFloor && pMapping) {
            const CPoint centre = m_rcList.CenterPoint();
            const CMPoint pt = pMapping->m_ScreenToWorld(centre);
            m_nFrameMode = pFloor->m_GetRoomAt(pMapping, pt) != nullptr ? 1 : 0;
        }
    }
    if (m_nFrameMode == 1) {
        m_rcFrame = m_rcList;
        m_rcFrame.InflateRect(4, 4);
    }
}

// Centres the row in the view for position 0. With a view 800 wide, texts 40 and 30 wide and a gap
// of 6, the width is 76, the row runs from 362 to 438 and the entries take 362 to 402 and 408 to
// 438. The first entry's height stands for the whole row.
int CHyperList::m_Layout(CZORDrawTextMeasurer* pMeasurer)
{
    const int n = static_cast<int>(m_TextSizes.size());
    if (n == 0)
        return 0;
    const int nGap = Measure(pMeasurer, kSeparator, false).cx;
    int nWidth = (n - 1) * nGap;
    for (const CSize& size : m_TextSizes)
        nWidth += size.cx;
    const int nHeight = m_TextSizes[0].cy;

    const CRect view = m_pInterface ? m_pInterface->m_GetViewRect() : CRect();
    const int nLeft = view.CenterPoint().x - nWidth / 2;
    const int t = view.bottom - 45 - nHeight;
    const int nTop = m_nPosition == 0 ? t - 12 : t - 4;
    m_rcList = CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
    // Position 1 leaves 16 pixels to the right of the texts: in the same view the row starts at
    // 800 - 16 - 76 = 708.
    if (m_nPosition == 1) {
        m_rcList.left = view.right - 16 - nWidth;
        m_rcList.right = view.right;
        m_rcList.top -= 10;
    }
    int x = m_rcList.left;
    for (int i = 0; i < n; ++i) {
        const CSize& size = m_TextSizes[static_cast<size_t>(i)];
        m_EntryRects[static_cast<size_t>(i)] = CRect(x, m_rcList.top, x + size.cx, m_rcList.top + size.cy);
        x += size.cx + nGap;
    }
    // Must follow the loop above, which starts from this rectangle's left and top; widened
    // earlier, it would shift the texts by 8 and 10 pixels.
    if (m_nPosition == 1) {
        // The panel behind the room list.
        m_rcList.left -= 8;
        m_rcList.top -= 10;
        m_rcList.bottom = view.bottom;
    }
    return n;
}

void CHyperList::m_Draw(CZORDrawing& drawing, CZORMapping* pMapping)
{
    if (m_Items.empty())
        return;
    // The frame is filled white, so it goes down before the texts.
    const int nFontSize = GetUIMetric(0);
    if (m_nFrameMode == 1 && IntersectsScreenRect(m_rcFrame)) {
        drawing.m_SetPenColour(m_nPosition == 1 ? 0x808080 : 0x222222);
        drawing.m_SetBrushColour(0xFFFFFF);
        drawing.m_Rectangle(m_rcFrame);
    }
    drawing.m_SetTextBkMode(1); // transparent
    if (m_rcList.IsRectNull() || !IntersectsScreenRect(m_rcList))
        return;
    CRoomItem* pSelected = m_pInterface ? m_pInterface->m_GetSelectedRoomItem() : nullptr;
    for (const auto& pItem : m_Items) {
        const CRect rect = pItem->m_GetScreenRect(pMapping, -1);
        if (IntersectsScreenRect(rect))
            pItem->m_Draw(drawing, pSelected, nFontSize, rect, m_nEmphasis == 1 ? 0x800000 : 0);
    }
}

// Tests the frame, not the single entries, so the gaps between texts and the 4 pixel margin count
// as hits.
bool CHyperList::m_HitTest(CZORMapping* pMapping, const CMPoint& pt) const
{
    if (!pMapping)
        return false;
    return m_rcFrame.PtInRect(pMapping->m_WorldToScreen(pt));
}

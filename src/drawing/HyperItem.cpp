/*
 * Gives the entries of a hyper list their place, text and drawing. Plain texts and titles keep
 * their own text and a world rectangle, while a link takes both text and place from its room item.
 * Places are held in world coordinates and turned into screen pixels when the list draws, so the
 * mapping passed in decides where an entry appears. The drawing overrides differ just in the size,
 * flags and colour they hand to the shared text writer.
 */
#include "drawing/HyperItem.h"

#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "items/RoomItemHyper.h"

#include <utility>

namespace {
// The value the general hyper room item of a text entry is made with.
constexpr int32_t kTextItemValue = 1;
} // namespace

CHyperItem::CHyperItem(CHyperList* pList, const CString& strText, std::unique_ptr<CRoomItem> pRoomItem)
    : m_pRoomItem(std::move(pRoomItem))
    , m_strText(strText)
    , m_pList(pList)
{
}

CHyperItem::~CHyperItem() = default;

CRect CHyperItem::m_GetScreenRect(CZORMapping* pMapping, int /*nPart*/)
{
    return pMapping ? pMapping->m_WorldToScreenRect(m_rcWorld) : CRect();
}

bool CHyperItem::m_HitTestWorld(const CMPoint& pt) const
{
    return m_rcWorld.m_PtInRect(pt);
}

// nTextSetting arrives as the text colour: a link passes the list's emphasis, the other entries
// pass 0.
void CHyperItem::m_WriteText(CZORDrawing& drawing, int nFontSize, int nFlags, int nTextSetting, const CRect& rect,
                             const CString& strText)
{
    drawing.m_SetFontSize(nFontSize, nFlags);
    drawing.m_SetTextAlign(nTextSetting, 0);
    if (!strText.IsEmpty())
        drawing.m_TextOut(CPoint(rect.left, rect.top), strText);
}

CHyperItemNormal::CHyperItemNormal(CHyperList* pList, const CString& strText, std::unique_ptr<CRoomItem> pRoomItem)
    : CHyperItem(pList, strText, std::move(pRoomItem))
{
}

CRect CHyperItemNormal::m_GetScreenRect(CZORMapping* pMapping, int nPart)
{
    return m_GetRoomItem() ? m_GetRoomItem()->m_GetHandleRect(pMapping, nPart) : CRect();
}

CString CHyperItemNormal::m_GetText() const
{
    return m_GetRoomItem() ? m_GetRoomItem()->m_GetExtraText() : CString();
}

// Without a room item or a mapping the call changes nothing and the link keeps its earlier place.
void CHyperItemNormal::m_SetScreenRect(CZORMapping* pMapping, const CRect& rect)
{
    if (m_GetRoomItem() && pMapping)
        m_GetRoomItem()->m_SetCachedRect(pMapping->m_ScreenToWorldRect(rect));
}

void CHyperItemNormal::m_Draw(CZORDrawing& drawing, CRoomItem* pSelected, int nFontSize, const CRect& rect,
                              int nEmphasis)
{
    // The null check matters: with nothing selected, a link that has no room item would otherwise
    // compare equal and be drawn as selected.
    m_WriteText(drawing, nFontSize, pSelected != nullptr && pSelected == m_GetRoomItem() ? 4 : 0, nEmphasis, rect,
                m_GetText());
}

CHyperItemText::CHyperItemText(CZORData* pData, CHyperList* pList, const CString& strText)
    : CHyperItem(pList, strText,
                 std::make_unique<RoomItemHyperGeneral>(pData, nullptr, kTextItemValue, strText, nullptr, nullptr,
                                                        nullptr))
{
}

void CHyperItemText::m_Draw(CZORDrawing& drawing, CRoomItem* /*pSelected*/, int /*nFontSize*/, const CRect& rect,
                            int /*nEmphasis*/)
{
    // The list measures entries at this same UI metric, so the text fills the width laid out for
    // it; the size passed in is ignored.
    m_WriteText(drawing, GetUIMetric(13), 0, 0, rect, m_GetText());
}

CHyperItemTitle::CHyperItemTitle(CZORData* pData, CHyperList* pList, const CString& strText)
    : CHyperItemText(pData, pList, strText)
{
}

void CHyperItemTitle::m_Draw(CZORDrawing& drawing, CRoomItem* /*pSelected*/, int /*nFontSize*/, const CRect& rect,
                             int /*nEmphasis*/)
{
    m_WriteText(drawing, GetUIMetric(13), 2, 0, rect, m_GetText());
}

#pragma once

// A row of clickable texts drawn over the plan view: the main list (bottom
// centre) and the room list (against the right edge). Entries are measured
// in "Tahoma", laid out left to right a ", " apart and drawn with an
// optional white frame.

#include "drawing/HyperItem.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include <memory>
#include <vector>

class CRoom;
class CZORData;
class CZORDrawTextMeasurer;

namespace Quorin {
class IPlanInterface;
}

class CHyperList : public CZORObject {
public:
    // Position 0: bottom centre; 1: the right edge. The interface is not
    // owned.
    CHyperList(Quorin::IPlanInterface* pInterface, int nPosition, int nCapacity);
    ~CHyperList() override;

    // Frame mode 0: none, 1: a frame, 2: a frame when the list's centre lies
    // over a room (settled at the next preparation).
    void m_SetStyle(int nPosition, int nFrameMode, int nEmphasis, int nExtra);
    void m_AddLink(CZORData* pData, const CString& strText, std::unique_ptr<CRoomItem> pRoomItem);
    void m_AddTitle(CZORData* pData, const CString& strText);
    void m_AddText(CZORData* pData, const CString& strText);
    void m_Clear();
    // The index of the first entry with exactly this text, or -1; removing
    // it answers whether there was one.
    int m_FindEntry(const CString& strText) const;
    bool m_RemoveEntry(const CString& strText);
    // The next preparation lays the list out again.
    void m_ResetLayout() { m_rcList = CRect(); }
    int m_GetCount() const { return static_cast<int>(m_Items.size()); }
    CHyperItem* m_GetItem(int nIndex) const { return m_Items[static_cast<size_t>(nIndex)].get(); }
    // The room item of the first entry with exactly this text; null.
    CRoomItem* m_FindRoomItemByText(const CString& strText) const;

    void m_Prepare(CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping, CRoom* pRoom);
    int m_Layout(CZORDrawTextMeasurer* pMeasurer);
    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping);
    bool m_HitTest(CZORMapping* pMapping, const CMPoint& pt) const;

    Quorin::IPlanInterface* m_GetInterface() const { return m_pInterface; }
    const CRect& m_GetListRect() const { return m_rcList; }
    const CRect& m_GetFrameRect() const { return m_rcFrame; }
    const std::vector<CRect>& m_GetEntryRects() const { return m_EntryRects; }
    int m_GetFrameMode() const { return m_nFrameMode; }
    int m_GetPosition() const { return m_nPosition; }
    int m_GetEmphasis() const { return m_nEmphasis; }

private:
    Quorin::IPlanInterface* m_pInterface;
    std::vector<std::unique_ptr<CHyperItem>> m_Items;
    CRect m_rcList;
    CRect m_rcFrame;
    int m_nEmphasis = 0;
    int m_nFrameMode = 0;
    int m_nExtra = 0;
    int m_nPosition = 0;
    std::vector<CSize> m_TextSizes;
    std::vector<CRect> m_EntryRects;
};

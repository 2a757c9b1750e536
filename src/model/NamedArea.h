#pragma once

// A named area of a room: the room itself (the first area) or a part of it,
// with its kind, its title item, its description items and its measures.

#include "model/Forward.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CRoomItem;
class CRoomItemTitleRoom;
class CString;

class CNamedArea : public CZORObject {
public:
    // Named-area kinds the plan model itself uses.
    static constexpr int32_t kKindNone = 14;

    CNamedArea(CRoom* pRoom, std::unique_ptr<CRoomItemTitleRoom> pTitleItem);
    // The factory makes the area's title item.
    CNamedArea(CRoom* pRoom, Factory* pFactory);
    ~CNamedArea() override;

    CNamedArea(const CNamedArea&) = delete;
    CNamedArea& operator=(const CNamedArea&) = delete;

    CRoom* m_GetRoom() const { return m_pRoom; }
    CRoomItemTitleRoom* m_GetTitleItem() const { return m_pTitleItem.get(); }
    int32_t m_GetKind() const { return m_nKind; }
    // Does not rebuild the description sections.
    void m_SetKind(int32_t nKind) { m_nKind = nKind; }
    // Sets the title item's name.
    void m_SetTitleText(const CString& strTitle);
    // -1 automatic, 0 no, 1 yes.
    int32_t m_GetSizesInDescriptionValue() const { return m_nSizesInDescription; }
    void m_SetSizesInDescription(int32_t n) { m_nSizesInDescription = n; }
    int32_t m_GetSizesOnPlan() const { return m_nSizesOnPlan; }
    void m_SetSizesOnPlan(int32_t n) { m_nSizesOnPlan = n; }
    // The description items (none until the area's sections are made).
    int m_GetItemCount() const { return static_cast<int>(m_Items.size()); }
    CRoomItem* m_GetFirstItem() const { return m_Items.empty() ? nullptr : m_Items.front().get(); }
    void m_InvalidateTitle();

    // The title's own text size (one int32; 0 = the plan default).
    void m_LoadTitleTextSize(CArchive& ar);
    void m_SaveTitleTextSize(CArchive& ar) const;

private:
    CRoom* m_pRoom;
    int32_t m_nKind = kKindNone;
    int32_t m_nSizesInDescription = -1;
    int32_t m_nSizesOnPlan = -1;
    std::unique_ptr<CRoomItemTitleRoom> m_pTitleItem;
    std::vector<std::unique_ptr<CRoomItem>> m_Items;
};

#pragma once

// A named area of a room: the room itself (the first area) or a part of it,
// with its kind, its title item and its measures.

#include "model/Forward.h"
#include "model/ZORObject.h"

#include <memory>

class CArchive;
class CRoomItemTitleRoom;

class CNamedArea : public CZORObject {
public:
    CNamedArea(CRoom* pRoom, std::unique_ptr<CRoomItemTitleRoom> pTitleItem);
    ~CNamedArea() override;

    CNamedArea(const CNamedArea&) = delete;
    CNamedArea& operator=(const CNamedArea&) = delete;

    CRoom* m_GetRoom() const { return m_pRoom; }
    CRoomItemTitleRoom* m_GetTitleItem() const { return m_pTitleItem.get(); }

    // The title's own text size (one int32; 0 = the plan default).
    void m_LoadTitleTextSize(CArchive& ar);
    void m_SaveTitleTextSize(CArchive& ar) const;

private:
    CRoom* m_pRoom;
    std::unique_ptr<CRoomItemTitleRoom> m_pTitleItem;
};

#pragma once

// The plan's single north arrow. The plan document owns it; it belongs to no
// room and no wall and stands free on the plan, drawn by the compass rose
// symbol turned by the plan's compass angle. Until it is placed (its free
// position is still (0, 0)) it stands beside the top-right corner of the
// main floor's rooms.

#include "items/RoomItem.h"

class CRoomItemCompass : public virtual CRoomItem {
public:
    // Width 500 at (0, 0); ownership of the three parts passes.
    CRoomItemCompass(CZORData* pData, Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                     Quorin::IItemDescription* pDescription);
    ~CRoomItemCompass() override;

    int32_t m_GetItemKind() const override { return 36; }
    CZORData* m_GetData() const override { return m_pData; }
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_IsWallItem() const override { return false; }
    // Id, width and free position; false ("CompassID" in the plan's error
    // path) for an id of 0 or less.
    bool m_Save(CArchive& ar) override;
    // Reads what m_Save writes; reads nothing and answers false when the
    // item has no id.
    bool m_LoadCompass(CArchive& ar);

private:
    CZORData* m_pData = nullptr;
};

#pragma once

// The strategy by which a room item builds its display lists: a main list
// (the item's picture or first symbol) and an alternate one (its second
// symbol or its drawing in the wall). Owned by the item.

#include "drawing/Forward.h"
#include "geometry/Forward.h"
#include "items/Forward.h"
#include "model/Forward.h"

namespace Quorin {

class ItemMetaDraw {
public:
    virtual ~ItemMetaDraw();
    virtual void m_BuildMain(CZORData* pData, CZORMapping* pContext, CRoomItem& item) = 0;
    virtual void m_BuildAlt(CZORData* pData, CZORMapping* pContext, CRoomItem& item) = 0;
};

} // namespace Quorin

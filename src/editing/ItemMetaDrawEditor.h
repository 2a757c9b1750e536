#pragma once

// The editing build's display-list builder, which every item made by the
// editing factories and wall item creators holds: symbols draw as in the
// plain builder; without one the item's editor draws. The in-wall list is
// drawn by the second symbol of a symbol choice ("a|b"), else by the editor.

#include "drawing/ItemMetaDraw.h"

namespace Quorin {

class ItemMetaDrawEditor : public ItemMetaDraw {
public:
    ~ItemMetaDrawEditor() override;
    void m_BuildMain(CZORData* pData, CZORMapping* pContext, CRoomItem& item) override;
    void m_BuildAlt(CZORData* pData, CZORMapping* pContext, CRoomItem& item) override;
};

} // namespace Quorin

#pragma once

// The editors of the window kinds. For now they draw: the bay editors draw
// their bay and keep its opening (and the bow's inner arc and bulge, the
// angled bay's outline) on the window in plan coordinates, where their
// pointer tests will read them.

#include "editing/RoomItemEditor.h"

namespace Quorin {

class RoomItemWindowEditor : public RoomItemEditor {
public:
    ~RoomItemWindowEditor() override;
};

class RoomItemWindowNormalEditor : public RoomItemWindowEditor {};

class RoomItemWindowSkylightEditor : public RoomItemWindowEditor {};

class RoomItemWindowBowEditor : public RoomItemWindowEditor {
public:
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
};

class RoomItemWindowAngledBayEditor : public RoomItemWindowEditor {
public:
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
};

class RoomItemWindowSquareBayEditor : public RoomItemWindowEditor {
public:
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
};

} // namespace Quorin

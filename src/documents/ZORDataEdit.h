#pragma once

// The editable plan document: the plan root that the application edits,
// saves and restores. It writes the plan archive, the one binary form of a
// whole plan that every save, container and undo snapshot holds.

#include "model/ZORData.h"

class CZORData_Edit : public CZORData {
public:
    explicit CZORData_Edit(CZORSymbolList* pSymbolList)
        : CZORData(pSymbolList)
    {
    }

    CZORData_Edit* m_GetDataEdit() override { return this; }

    // Writes the whole plan from the stream's start. False when the plan has
    // no floor or a floor record fails; the error path then says where, and
    // the stream holds a truncated archive. The stream-mode flag changes
    // nothing in the bytes.
    bool m_SavePlan(CArchive& ar, bool bStreamMode);

    // ---- rooms removed and item editors told (ZORDataEditRooms.cpp) ----
    // After rooms were removed from the floor: no current room, the wall
    // sections merged, every room recalculated, the extent computed again,
    // the floors recalculated, then the toolbars and the view refreshed.
    void m_OnRoomsChanged(CFloor* pFloor) override;
    // Every floor's item editors hear that the radiator display changed.
    void m_NotifyItemEditors();
};

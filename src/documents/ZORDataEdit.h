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

    // ---- the application (ZORDataEditApp.cpp) ----
    // On the first call only, however often the document is reset: the
    // application loads its description contents.
    void m_NotifyAppOnce();
    bool m_AreContentsLoaded() const { return m_bContentsLoaded; }
    // After a plan was opened: the current floor's current room is made
    // current again without showing its selection, and the floors are
    // recalculated; the document remembers that this was done.
    void m_SelectCurrentRoomQuietly();

private:
    bool m_bContentsLoaded = false;
};

/*
 * Runs the corner search in a single call through a short-lived RCSnapSearch, and checks a snap
 * against earlier ones.
 */
#include "roomcreator/RCSnap.h"

#include "roomcreator/RCSnapSearch.h"
#include "roomcreator/RoomCreatorEdit.h"

#include "geometry/Mapping.h"

bool CRCSnap::m_IsInHistory(const CRCSnap& snap, const std::vector<CRCSnap>& history)
{
    // Corners are compared by address, so two null matches of the same kind count as equal.
    for (const CRCSnap& h : history)
        if (h.m_pMatched == snap.m_pMatched && h.m_nKind == snap.m_nKind)
            return true;
    return false;
}

CRCSnap CRCSnap::m_Search(const CRoomCreator_Edit& creator, const CZORMapping& mapping, const CMPoint& ptPointer,
                          int nLastIndex, bool bMainFloor, int nThickness)
{
    RCSnapSearch search(creator, mapping, ptPointer, nLastIndex, nThickness);
    return search.m_Run(bMainFloor);
}

#pragma once

// The heat-loss outline of a floor. Its walls and sections are rebuilt from
// the rooms; what the plan file keeps is, wall by wall, the heat-loss
// sections the surveyor set, which a rebuilt perimeter takes over.

#include "model/Forward.h"

#include <cstdint>
#include <vector>

class CArchive;
class CRoomItem;
class CZORMapping;

class CPerimeter {
public:
    // One stored heat-loss section: offsets along its wall and its type.
    struct StoredSection {
        int32_t m_nStart = 0;
        int32_t m_nEnd = 0;
        int32_t m_nType = 0;
    };

    CPerimeter(CFloor* pFloor, int32_t nKind);
    virtual ~CPerimeter();

    CPerimeter(const CPerimeter&) = delete;
    CPerimeter& operator=(const CPerimeter&) = delete;

    CFloor* m_GetFloor() const { return m_pFloor; }
    const std::vector<std::vector<StoredSection>>& m_GetStoredSections() const { return m_StoredSections; }

    // The perimeter record: the number of walls, then for each wall the number
    // of its heat-loss sections and each section's start, end and type.
    bool m_Save(CArchive& ar) const;
    bool m_LoadRecord(CArchive& ar);

    // Rebuilding from the floor's rooms: the walls are gathered again, the
    // user's heat-loss sections taken over from the previous perimeter (or
    // rebuilt), then the wall thickness is applied. Answers whether any
    // heat-loss data remains.
    virtual void m_Rebuild(CZORMapping* pMapping);
    int32_t m_RebuildHeatLossSections(int nThickness);
    void m_TakeOver(const CPerimeter& old, int nThickness);
    void m_ApplyThickness(int nThickness);
    // Whether the item stands in a stretch of the perimeter that the
    // surveyor marked alternative: the heat-loss section of its wall.
    bool m_IsInAlternativeWall(const CRoomItem& item, CZORMapping* pMapping) const;

    CFloor* m_pFloor;
    // 0 the plain outline, 1 the heat-loss perimeter of the energy survey.
    int32_t m_nKind;
    int32_t m_bHasHeatLossData = 0;

private:
    std::vector<std::vector<StoredSection>> m_StoredSections;
};

#pragma once

// The heat-loss outline of a floor for the energy survey: perimeter walls,
// each a straight run of outside-facing wall sections of the floor's rooms,
// walked from the rooms' outside chains. Each perimeter wall carries the
// heat-loss sections the surveyor set; the perimeter answers the floor's
// heat-loss lengths per type and building part, the area of alternative
// walls with the windows and doors in them, and the text that sums it up.
//
// The floor replaces its perimeter whole on every rebuild. A rebuilt
// perimeter takes the surveyor's sections over from the old one, or from
// the copies the room walls keep of them. What the plan file keeps is, wall
// by wall, the heat-loss sections; a perimeter read from it has walls
// without perimeter sections until the floor rebuilds it.

#include "foundation/Units.h"
#include "foundation/CString.h"
#include "geometry/MPolygon.h"
#include "geometry/UITypes.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CClickList;
class CHeatLossSection;
class CZORDrawTextMeasurer;
class CZORDrawing;
class CPerimeterWall;
class CPerimeter_Edit;
class CRoomItem;
class CZORMapping;

namespace Quorin {
class IPlanInterface;
}

class CPerimeter {
public:
    // The perimeter walls of one closed loop, in order.
    using Loop = std::vector<CPerimeterWall*>;

    // The kind: 0 the plain outline, 1 the heat-loss perimeter.
    CPerimeter(CFloor* pFloor, int nKind);
    virtual ~CPerimeter();

    CPerimeter(const CPerimeter&) = delete;
    CPerimeter& operator=(const CPerimeter&) = delete;

    // ---- virtual operations ----
    virtual CPerimeter_Edit* m_GetEditPerimeter() { return nullptr; }
    // A new wall of this perimeter; the caller owns it.
    virtual std::unique_ptr<CPerimeterWall> m_NewWall();
    // Reads a wall count and appends that many walls without sections. A
    // count that no floor can have fails and leaves the perimeter as it was.
    virtual bool m_Load(CArchive& ar, int nVersion);
    // The walls are walked again from the floor's counted rooms; they have
    // no heat-loss sections and no lines yet.
    virtual void m_Rebuild(CZORMapping* pMapping);
    // Every wall takes its sections from its first room wall's copy; answers
    // whether any wall found some.
    virtual int32_t m_RebuildHeatLossSections(int nThickness);
    // Whether the perimeter holds heat-loss data (m_bHasHeatLossData): some
    // wall holds a stretch of the surveyor's, more than its one plain
    // whole-wall heat-loss stretch. Set after every change of the stretches.
    void m_NoteHeatLossData();
    virtual void m_Update() {}

    CFloor* m_GetFloor() const { return m_pFloor; }
    int m_GetWallCount() const { return static_cast<int>(m_Walls.size()); }
    // Null outside the range.
    CPerimeterWall* m_GetWall(int nIndex) const;
    // A new wall (m_NewWall) appended.
    CPerimeterWall* m_AddWall();
    // Changes whenever walls are added or removed, or the perimeter is
    // replaced: never the same for two states of any perimeter.
    uint64_t m_GetVersion() const { return m_nVersion; }
    // Its lengths are being summed: what the items on its walls add is
    // found through the floor, which must then not replace it.
    bool m_IsInUse() const { return m_nReaders > 0; }
    // Read from the plan file and not yet rebuilt: the heat-loss data lives
    // only here, not in the room walls' copies.
    bool m_IsDetached() const;

    // ---- lookups ----
    CPerimeterWall* m_FindWallHolding(const CWall* pRoomWall, int32_t nIndex) const;
    // The first heat-loss section of the first wall that follows the room
    // wall; null when none does or it has no section.
    CHeatLossSection* m_FindHeatLossSection(const CWall* pRoomWall) const;
    CPerimeterWall* m_FindWallByStart(const CMPoint& pt) const;
    // Some wall of this perimeter follows the room wall.
    bool m_HasWallOn(const CWall* pRoomWall) const;
    // Deletes every wall that follows the room wall, keeping the order of
    // the others. A chain wall being destroyed calls it.
    void m_RemoveWallsOn(const CNormalWall* pRoomWall);

    // ---- completing a rebuilt perimeter ----
    // Every wall computes its lines for the thickness, joins the next of its
    // loop (the last the first) and lays out its heat-loss sections.
    void m_ApplyThickness(int nThickness);
    // Takes over the surveyor's sections from the perimeter this one
    // replaces: each wall from the old wall that started on the same wall
    // section (or room wall); an older plan's record, which has no keys,
    // wall by wall when both have as many walls. Sections read from the file
    // that no new wall can take are reported as a load issue of the plan,
    // never handed to another wall.
    void m_TakeOver(const CPerimeter& old, int nThickness);

    // ---- outlines ----
    // The walls split into closed loops; an empty perimeter gives one empty
    // loop.
    std::vector<Loop> m_GetLoops() const;
    // One polygon per loop through the far faces of its walls.
    void m_GetFarFacePolygons(const std::vector<Loop>& loops, std::vector<CMPolygon>& polygons) const;

    // ---- lengths and areas; a building part of -1 takes every wall ----
    int32_t m_GetSectionLength(int32_t nPart, int32_t nType, bool bExcludeAltInRoof) const;
    // Heat loss, alternative and unheated-corridor lengths with what the
    // wall-mounted items add to them.
    int32_t m_GetHeatLossLength(CZORMapping* pMapping, int32_t nPart) const;
    int32_t m_GetUnheatedCorridorLength(CZORMapping* pMapping, int32_t nPart) const;
    int32_t m_GetGlazedLength(int32_t nPart) const;
    // Square millimetres of alternative wall; for -1 every wall but those of
    // building part 4.
    int64_t m_GetAlternativeWallArea(int32_t nPart) const;
    // The window and the door areas in alternative walls.
    std::pair<int64_t, int64_t> m_GetAlternativeOpenings(int32_t nPart) const;
    // (Defined with the door, items/RoomItemDoor.cpp, which alone asks.)
    bool m_IsInAlternativeWall(const CRoomItem& item) const;
    // Whether one of the walls follows the wall section the item stands on
    // (defined with the window's picture, drawing/RoomItemWindowNormalDraw.cpp,
    // which alone asks).
    bool m_ContainsItem(const CRoomItem& item) const;
    // "12.00m², less 2.00m² windows and 1.50m² doors = 8.50m²", or why there
    // is no area.
    CString m_GetAlternativeWallText(int32_t nPart) const;

    // ---- the perimeter record: the walls' heat-loss sections ----
    bool m_Save(CArchive& ar) const;
    bool m_LoadRecord(CArchive& ar);
    // The keys of the walls, written apart from the record (after the
    // plan's other records) so that the record itself stays as older
    // readers know it: a count, then each wall's room id, wall id and wall
    // section index (all 0 for a wall without a key).
    void m_SaveKeys(CArchive& ar) const;
    // Reads the keys and gives them to the perimeter read from the floor's
    // record (it may be null) when they fit it. False for a damaged count.
    static bool m_LoadKeys(CArchive& ar, CPerimeter* pPerimeter);

    // The owning floor (not owned).
    CFloor* m_pFloor;
    // Whether the surveyor's heat-loss data is held; the floor writes the
    // perimeter record only when it is.
    int32_t m_bHasHeatLossData = 0;
    // 0 or 1, fixed at construction.
    int32_t m_nKind;

protected:
    void m_DeleteWalls();
    void m_NoteChanged();

    std::vector<std::unique_ptr<CPerimeterWall>> m_Walls;

private:
    // Marks the perimeter in use while the lengths with the items' parts
    // are summed.
    class ReadGuard {
    public:
        explicit ReadGuard(const CPerimeter& perimeter)
            : m_Perimeter(perimeter)
        {
            ++m_Perimeter.m_nReaders;
        }
        ~ReadGuard() { --m_Perimeter.m_nReaders; }
        ReadGuard(const ReadGuard&) = delete;
        ReadGuard& operator=(const ReadGuard&) = delete;

    private:
        const CPerimeter& m_Perimeter;
    };

    uint64_t m_nVersion = 0;
    mutable int m_nReaders = 0;
};

// The perimeter the plan makes: its walls are editing walls, and after a
// rebuild every perimeter section places its length label.
class CPerimeter_Edit : public CPerimeter {
public:
    using CPerimeter::CPerimeter;

    CPerimeter_Edit* m_GetEditPerimeter() override { return this; }
    std::unique_ptr<CPerimeterWall> m_NewWall() override;
    void m_Rebuild(CZORMapping* pMapping) override;

    // ---- the energy view: each pass visits the walls in order ----
    void m_DrawHeatLossSections(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping);
    // Defined with the drawing (drawing/PerimeterDraw.cpp).
    void m_DrawSectionLengths(CZORDrawing& drawing);
    void m_DrawHeatLossLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, int32_t nShownExtension);
    void m_LayoutHeatLossLabels(CZORMapping* pMapping, Quorin::Units units, CZORDrawTextMeasurer* pMeasurer,
                                int32_t nShownExtension, const CRect& rcBounds);
    // Defined with the click items it makes (editing/HeatLossClickItems.cpp).
    void m_AddClickItems(CClickList& list);

private:
    // Every wall's editing side in turn.
    template <class TVisit>
    void m_ForEachEditWall(TVisit visit);
};

#pragma once

// One straight run of a floor perimeter: a sequence of outside-facing wall
// sections of the floor's rooms, all parallel and of the same building part
// and room-in-roof flag. It holds one perimeter section per wall section of
// the run, the heat-loss sections the surveyor cuts the run into, and two
// lines: the inner line along the room walls and the outer line at the
// external wall thickness beside it, from which the heat-loss sections take
// their outlines.

#include "foundation/Units.h"
#include "geometry/MLine.h"
#include "geometry/MPolygon.h"
#include "geometry/UITypes.h"
#include "model/Forward.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CArchive;
class CClickList;
class CHeatLossSection;
class CPerimeterSection_Edit;
class CPerimeterWall_Edit;
class CItemMenu;
class CRoomItem;
class CZORDrawTextMeasurer;
class CZORDrawing;
class CZORMapping;

namespace Quorin {
class IPlanInterface;
}

// Ties a perimeter wall to one wall section of a room: the chain wall and
// the index of its wall section that the perimeter follows there. While it
// exists its perimeter is registered with the chain wall, so that a chain
// wall being destroyed removes the perimeter walls that follow it.
class CPerimeterSection {
public:
    CPerimeterSection(CWall* pRoomWall, int32_t nIndex, CPerimeterWall* pWall);
    virtual ~CPerimeterSection();

    CPerimeterSection(const CPerimeterSection&) = delete;
    CPerimeterSection& operator=(const CPerimeterSection&) = delete;

    virtual CPerimeterSection_Edit* m_GetEditSection() { return nullptr; }
    // Where the section's length label goes: the room's label position of
    // the wall section, or the room wall's start when the index no longer
    // names one.
    virtual void m_CalcPosition(CZORMapping* pMapping);
    virtual void m_Update() {}

    CPerimeterWall* m_GetWall() const { return m_pWall; }
    CWall* m_GetRoomWall() const { return m_pRoomWall; }
    int32_t m_GetIndex() const { return m_nIndex; }
    // The wall section's ends and length; the room wall's own when the index
    // no longer names a wall section.
    CMPoint m_GetStart() const;
    CMPoint m_GetEnd() const;
    int32_t m_GetLength() const;
    double m_GetAngle() const;
    const CMPoint& m_GetLabelPos() const { return m_ptLabel; }
    // The wall section's length in metres at the label position, along the
    // room wall.
    void m_DrawLength(CZORDrawing& drawing) const;

private:
    CPerimeterWall* m_pWall;
    CWall* m_pRoomWall;
    int32_t m_nIndex;
    CMPoint m_ptLabel;
};

class CPerimeterSection_Edit : public CPerimeterSection {
public:
    using CPerimeterSection::CPerimeterSection;
    CPerimeterSection_Edit* m_GetEditSection() override { return this; }
};

// The wall section a perimeter wall starts on, named as the plan file names
// it: the room's id, the room wall's id and the wall section's index. The
// surveyor's heat-loss sections belong to the run that starts there, so
// they follow this key, not the perimeter wall's place in the perimeter.
struct PerimeterWallKey {
    int32_t nRoomId = 0;
    int32_t nWallId = 0;
    int32_t nSection = 0;
    bool operator==(const PerimeterWallKey&) const = default;
};

class CPerimeterWall : public CZORObject {
public:
    explicit CPerimeterWall(CPerimeter* pPerimeter);
    ~CPerimeterWall() override;

    CPerimeterWall(const CPerimeterWall&) = delete;
    CPerimeterWall& operator=(const CPerimeterWall&) = delete;

    // ---- virtual operations ----
    virtual CPerimeterWall_Edit* m_GetEditWall() { return nullptr; }
    // New sections of this wall (start, end and type 0, or the values given);
    // the caller owns them.
    virtual std::unique_ptr<CHeatLossSection> m_NewHeatLossSection();
    virtual std::unique_ptr<CHeatLossSection> m_NewHeatLossSectionOf(int32_t nStart, int32_t nEnd, int32_t nType);
    // Lays the sections out again once the current event is over.
    virtual void m_RelayoutSectionsLater() {}
    virtual std::unique_ptr<CPerimeterSection> m_NewSection(CWall* pRoomWall, int32_t nIndex);
    // Appends a perimeter section for the wall section of the room wall.
    virtual CPerimeterSection* m_AddSection(CWall* pRoomWall, int32_t nIndex);
    // The heat-loss sections become those of the first room wall's copy;
    // answers whether the copy held any.
    virtual bool m_RebuildHeatLossSections(int nThickness);
    // Splits the heat-loss section at its middle (editing walls only).
    virtual void m_SplitSection(int nIndex);
    virtual void m_Update() {}

    CPerimeter* m_GetPerimeter() const { return m_pPerimeter; }

    // ---- heat-loss sections ----
    int m_GetHeatLossSectionCount() const { return static_cast<int>(m_HeatLossSections.size()); }
    // Null outside the range.
    CHeatLossSection* m_GetHeatLossSection(int nIndex) const;
    // The section's index; 0 when this wall does not hold it.
    int m_GetHeatLossSectionIndex(const CHeatLossSection* pSection) const;
    // The first room wall's copy of the stretches becomes the current
    // heat-loss sections.
    void m_StoreHeatLossInfos();
    // The stretches turned end for end become the copy of the room wall the
    // run ends on: once the floor is mirrored the run starts there.
    void m_StoreMirroredHeatLossInfos() const;
    // The first section starts at 0 and the last ends at 0 (the end of the
    // run); each following section starts where the one before ends, and a
    // section pushed to the end of the run or past it is dropped.
    void m_TidySections();
    // The band outline of every heat-loss section between the two lines.
    void m_LayoutSections();
    void m_RelayoutSections();
    // The run's sections replaced by copies of the old wall's, tidied to
    // the run.
    void m_CopyFrom(const CPerimeterWall& old, int nThickness);
    // More than one section, or one that is not the plain whole-run
    // heat-loss section.
    bool m_HasUserSections() const;
    // Deletes the heat-loss section (the later ones move up).
    void m_DeleteHeatLossSection(int nIndex);

    // ---- perimeter sections ----
    int m_GetSectionCount() const { return static_cast<int>(m_Sections.size()); }
    // Null outside the range.
    CPerimeterSection* m_GetSection(int nIndex) const;
    // The room wall of the first perimeter section; null without sections.
    CWall* m_GetFirstRoomWall() const;
    // The building part of the first room wall's room; -1 without one.
    int32_t m_GetBuildingPart() const;
    // The start of the first perimeter section and the end of the last;
    // (0, 0) without sections.
    CMPoint m_GetStart() const;
    CMPoint m_GetEnd() const;
    // The key of the wall section the run starts on; a wall read from the
    // file has the key read with it, and none when the file had none.
    std::optional<PerimeterWallKey> m_GetKey() const;
    void m_SetLoadedKey(const PerimeterWallKey& key) { m_LoadedKey = key; }
    bool m_HoldsSection(const CWall* pRoomWall, int32_t nIndex) const;
    bool m_HoldsSectionOn(const CWall* pRoomWall) const;
    // The first heat-loss section when a perimeter section follows the room
    // wall, else null.
    CHeatLossSection* m_GetFirstHeatLossSectionOn(const CWall* pRoomWall) const;
    void m_CalcSectionPositions(CZORMapping* pMapping);

    // ---- lines ----
    const CLine& m_GetInnerLine() const { return m_InnerLine; }
    const CLine& m_GetOuterLine() const { return m_OuterLine; }
    // The run length: the inner line's.
    int32_t m_GetRunLength() const { return m_InnerLine.m_vDir.m_GetLength(); }
    // The inner line from the start to the end, the outer line beside it on
    // the thickness side; a wall without heat-loss sections gets one first.
    void m_UpdateLines(int nThickness);
    // This inner and outer line end, and the next wall's begin, where they
    // meet.
    void m_JoinTo(CPerimeterWall& next);
    // Appends the start of each perimeter section's far face.
    void m_AddFarFacePoints(CMPolygon& polygon) const;

    // ---- lengths and areas ----
    // The length of the sections that count as the type (with the flag, an
    // alternative wall in a room in the roof counts as excluded).
    int32_t m_GetTypeLength(int32_t nType, bool bExcludeAltInRoof) const;
    // The type's length times the ceiling height of the first room wall's
    // room, in square millimetres.
    int64_t m_GetTypeArea(int32_t nType) const;
    // What the wall-mounted items on the first room wall add for the type.
    int32_t m_GetItemLength(CZORMapping* pMapping, int32_t nType) const;
    // The window and door areas in the alternative stretches.
    std::pair<int64_t, int64_t> m_GetAlternativeOpenings() const;
    // The point, on the wall an item stands in, lies in an alternative
    // stretch of this wall.
    bool m_HoldsPoint(const CMPoint& pt) const;

    // ---- the perimeter record ----
    bool m_SaveSections(CArchive& ar) const;
    bool m_LoadSections(CArchive& ar);

protected:
    std::vector<std::unique_ptr<CHeatLossSection>> m_HeatLossSections;
    std::vector<std::unique_ptr<CPerimeterSection>> m_Sections;
    CLine m_InnerLine;
    CLine m_OuterLine;
    CPerimeter* m_pPerimeter;

    // The effective end of a section: an open end reaches the end of the run.
    int32_t m_GetSectionEnd(const CHeatLossSection& section) const;

private:
    // Deletes the heat-loss sections, the last first.
    void m_ClearHeatLossSections();

    // The key read with a wall that has no perimeter sections yet.
    std::optional<PerimeterWallKey> m_LoadedKey;
};

// The perimeter wall the plan makes: its sections are editing sections, and
// the surveyor can split a heat-loss section and undo the split.
class CPerimeterWall_Edit : public CPerimeterWall {
public:
    using CPerimeterWall::CPerimeterWall;

    CPerimeterWall_Edit* m_GetEditWall() override { return this; }
    std::unique_ptr<CHeatLossSection> m_NewHeatLossSection() override;
    std::unique_ptr<CHeatLossSection> m_NewHeatLossSectionOf(int32_t nStart, int32_t nEnd, int32_t nType) override;
    // Posted bound to the floor, this wall's place in the perimeter and the
    // perimeter's version: it does nothing once the perimeter is replaced or
    // changed, or the floor is gone.
    void m_RelayoutSectionsLater() override;
    CPerimeterSection* m_AddSection(CWall* pRoomWall, int32_t nIndex) override;
    // Section i becomes its first half; a new section of its effective type
    // takes the second. The perimeter then holds user data.
    void m_SplitSection(int nIndex) override;
    // Section i goes and its neighbours close the gap.
    void m_UndoSplit(int nIndex);
    // The menu rows that split the section or undo a split: "Split" unless
    // the wall follows a curve; "Undo split" while the wall has more than
    // one section. Defined with the menus, which the plan model only names.
    void m_AddSplitMenuItems(CItemMenu& menu, CHeatLossSection* pSection);

    // ---- the energy view, each over the heat-loss sections in order ----
    // The bands, coloured by the type each counts as.
    void m_DrawHeatLossSections(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping);
    // The length of every perimeter section (not heat-loss section) beside
    // its wall; defined with the drawing (drawing/PerimeterDraw.cpp).
    void m_DrawSectionLengths(CZORDrawing& drawing);
    void m_DrawHeatLossLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, int32_t nShownExtension);
    // Lays out and stores every section's label box, kept inside the
    // bounds.
    void m_LayoutHeatLossLabels(CZORMapping* pMapping, Quorin::Units units, CZORDrawTextMeasurer* pMeasurer,
                                int32_t nShownExtension, const CRect& rcBounds);
    // Defined with the click items it makes (editing/HeatLossClickItems.cpp).
    void m_AddClickItems(CClickList& list);

private:
    // The open plan menu closes and the toolbars follow the change.
    void m_FinishMenuCommand();
};

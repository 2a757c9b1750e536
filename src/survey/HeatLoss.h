#pragma once

// Heat-loss information of the energy survey. A perimeter wall is cut
// lengthwise into heat-loss sections, each saying how its stretch of wall
// loses heat; the room wall under a perimeter wall keeps plain copies of its
// sections (CHeatLossInfo) so that they survive a rebuilt perimeter.

#include "foundation/Units.h"
#include "foundation/CString.h"
#include "geometry/MPolygon.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"
#include "survey/HeatLossInfo.h"

#include <cstdint>

class CArchive;
class CClickList;
class CLine;
class CPerimeterWall;
class CHeatLossSection_Edit;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;
class CZORInterface;

namespace Quorin {
class IPlanInterface;
}

// A heat-loss section held by a perimeter wall, with its band outline and
// the screen box of its length label.
class CHeatLossSection : public CHeatLossInfo, public virtual CZORObject {
public:
    explicit CHeatLossSection(CPerimeterWall* pOwner);
    CHeatLossSection(CPerimeterWall* pOwner, int32_t nStart, int32_t nEnd, int32_t nType);
    ~CHeatLossSection() override;

    CHeatLossSection(const CHeatLossSection&) = delete;
    CHeatLossSection& operator=(const CHeatLossSection&) = delete;

    virtual CHeatLossSection_Edit* m_GetEdit() { return nullptr; }

    // The display text of a type; "(Unknown)" for values outside the table.
    static CString m_GetTypeName(int32_t nType);
    // The type a stored type counts as. In a room in the roof everything is
    // excluded, except an alternative wall when alternatives are not to be
    // excluded; glazing counts only in building part 7.
    static int32_t m_ResolveHeatLossType(int32_t nStored, bool bRoomInRoof, int32_t nBuildingPart,
                                         bool bExcludeAltInRoof);
    // end, or the perimeter wall's length when end is 0, minus start.
    static int32_t m_LengthOnWall(const CHeatLossInfo& info, int32_t nWallLength);

    // The type this section counts as on its perimeter wall: the room under
    // the wall's first perimeter section decides (room in roof, building
    // part 7). With the flag an alternative wall in a room in the roof is
    // excluded too.
    int32_t m_GetHeatLossType(bool bExcludeAltInRoof) const;
    // 3 (the alternative building part) for an alternative wall, else the
    // building part of the perimeter wall.
    int32_t m_GetBuildingPart() const;
    // Millimetres along the perimeter wall; an open end reaches its end.
    int32_t m_GetLength() const;
    // The length the label shows: a curved wall's curve, else the inner
    // side of the outline.
    double m_GetLabelLength() const;
    // Each stores the value, then the perimeter wall refreshes its room
    // wall's copies of its sections.
    void m_SetStart(int32_t n);
    void m_SetEnd(int32_t n);
    void m_SetType(int32_t n);

    CPerimeterWall* m_GetOwner() const { return m_pOwner; }
    // The four outline points: second's start, second's end, first's end,
    // first's start.
    void m_SetOutline(const CLine& first, const CLine& second);
    CMPolygon m_GetOutline() const { return m_Outline; }
    const CRect& m_GetLabelRect() const { return m_rcLabel; }
    void m_SetLabelRect(const CRect& rc) { m_rcLabel = rc; }

    // Start, end and the stored type.
    bool m_Save(CArchive& ar) const;
    bool m_Load(CArchive& ar);

protected:
    void m_StoreInOwner();

    CMPolygon m_Outline;
    CRect m_rcLabel;
    CPerimeterWall* m_pOwner;
};

// The section that editing perimeter walls make.
class CHeatLossSection_Edit : public CHeatLossSection {
public:
    using CHeatLossSection::CHeatLossSection;

    CHeatLossSection_Edit* m_GetEdit() override { return this; }
    // The type it counts as is the one given.
    bool m_IsHeatLossType(int32_t nType) const { return m_GetHeatLossType(false) == nType; }

    // ---- the commands of the section menu and number pad ----
    // The stored type becomes the one given; the perimeter then holds the
    // surveyor's data, the change is recorded, the plan menu closes and
    // everything is drawn again.
    void m_SetHeatLossType(Quorin::IPlanInterface* pInterface, int32_t nType);
    // The section becomes the length given (millimetres): the last section
    // by moving its start back from the end of the run, any other by moving
    // its end; the wall lays its sections out again later. Answers false.
    bool m_SetLength(int32_t nLength);
    // The section's menu opens in place of any open menu (defined with the
    // menus); everything is drawn again.
    void m_ShowMenu(CZORInterface* pInterface);

    // ---- the energy view ----
    // The label's text and label style for the shown extension (8 the whole
    // house, 4 every building part, else that one part): empty text unless
    // the section's wall is shown; "n/a" in grey for an excluded section.
    // The unit flag goes to the length text (1 metres).
    CString m_GetLabel(int32_t nShownExtension, Quorin::Units units, int& nStyle) const;
    // Where the label goes: a box centred on the band, kept inside the
    // bounds; empty when the label has no text.
    CRect m_LayoutLabel(CZORMapping* pMapping, Quorin::Units units, CZORDrawTextMeasurer* pMeasurer,
                        int32_t nShownExtension, const CRect& rcBounds) const;
    // The band in the colour of the type it counts as (light grey while its
    // wall is not shown); a curved wall's band follows its curve.
    void m_Draw(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping) const;
    // The label at the rectangle stored by the last layout.
    void m_DrawLabel(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, int32_t nShownExtension) const;
    // The click item over the label.
    void m_AddClickItems(CClickList& list);

private:
    // The section's wall is shown: every part (4), or its own.
    bool m_IsShownIn(int32_t nShownExtension) const;
};

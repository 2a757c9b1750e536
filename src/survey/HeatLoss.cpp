/*
 * Works out what type a stretch of perimeter wall counts as and how long it is, then colours and
 * labels it for the energy view. The stored type stays as the surveyor chose it; drawing, labels
 * and building part go through m_GetHeatLossType, which resolves it afresh from the owner's room
 * and part. Changes made through the setters are passed to the owning wall, which refreshes its
 * room wall's copies. A label is laid out first, its rectangle is stored with m_SetLabelRect, and
 * only then can m_DrawLabel place it.
 */
#include "survey/HeatLoss.h"

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/Curves.h"
#include "geometry/MLine.h"
#include "geometry/Mapping.h"
#include "model/InstanceData.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <algorithm>
#include <climits>

namespace {

// The energy view of every building part at once.
constexpr int32_t kAllBuildingParts = 4;
// A band whose wall is not shown, or of a type without a colour.
constexpr int kBandGrey = 0xD7D7D7;
// The label style of a section that is not counted: grey.
constexpr int kLabelNotCounted = 3;
// The label box around the band's centre, before the view's enlargement.
constexpr int kLabelWidth = 30;
constexpr int kLabelHeight = 12;

// The band colour of each type it counts as, 0x00BBGGRR.
int BandColour(int32_t nType)
{
    // The red byte is the lowest, so 0x0000C0 is a dark red and 0xC00000 a dark blue. An excluded
    // section has no case and takes the grey of the default.
    switch (nType) {
    case HLT_HEATLOSS:
        return 0x0000C0;
    case HLT_PARTYWALL:
        return 0xC00000;
    case HLT_ALTERNATIVE:
        return 0x00C000;
    case HLT_HEATEDCORRIDOR:
        return 0x0000FF;
    case HLT_UNHEATEDCORRIDOR:
        return 0xFF0000;
    case HLT_GLAZED:
        return 0x00FFFF;
    default:
        return kBandGrey;
    }
}

// Any missing link falls back to the whole house, which m_IsShownIn does not treat as every
// building part.
int32_t ShownExtensionOf(Quorin::IPlanInterface* pInterface)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    const ViewState* pView = pData != nullptr ? pData->m_GetViewState() : nullptr;
    return pView != nullptr ? pView->m_GetShownExtension() : ViewState::kWholeHouse;
}

// Null for a straight wall as well as for any missing link, so callers need only one test before
// falling back to the outline.
const CNormalWall* CurvedWallUnder(const CPerimeterWall* pOwner)
{
    const CWall* pRoomWall = pOwner != nullptr ? pOwner->m_GetFirstRoomWall() : nullptr;
    const CNormalWall* pChain = pRoomWall != nullptr ? pRoomWall->m_GetNormalWall() : nullptr;
    return pChain != nullptr && pChain->m_IsCurved() ? pChain : nullptr;
}

} // namespace

// Offsets and type stay 0, which means a heat-loss section over the whole run, because an end of 0
// is open. The owner is held as a plain pointer and is not deleted here.
CHeatLossSection::CHeatLossSection(CPerimeterWall* pOwner)
    : m_Outline(4)
    , m_pOwner(pOwner)
{
}

CHeatLossSection::CHeatLossSection(CPerimeterWall* pOwner, int32_t nStart, int32_t nEnd, int32_t nType)
    : CHeatLossInfo(nStart, nEnd, nType)
    , m_Outline(4)
    , m_pOwner(pOwner)
{
}

CHeatLossSection::~CHeatLossSection() = default;

CString CHeatLossSection::m_GetTypeName(int32_t nType)
{
    switch (nType) {
    case HLT_HEATLOSS:
        return CString(L"Heat Loss");
    case HLT_PARTYWALL:
        return CString(L"Party Wall");
    case HLT_ALTERNATIVE:
        return CString(L"Alternative");
    case HLT_HEATEDCORRIDOR:
        return CString(L"Heated corridor");
    case HLT_UNHEATEDCORRIDOR:
        return CString(L"U/H corr. + alt wall");
    case HLT_EXCLUDED:
        return CString(L"(Excluded)");
    case HLT_GLAZED:
        return CString(L"Glazed");
    default:
        return CString(L"(Unknown)");
    }
}

int32_t CHeatLossSection::m_ResolveHeatLossType(int32_t nStored, bool bRoomInRoof, int32_t nBuildingPart,
                                                bool bExcludeAltInRoof)
{
    // The roof test must come first: a glazed section there is excluded even in building part 7. A
    // stored alternative (2) stays 2 without the flag and becomes excluded (5) with it.
    if (bRoomInRoof)
        return (nStored == HLT_ALTERNATIVE && !bExcludeAltInRoof) ? HLT_ALTERNATIVE : HLT_EXCLUDED;
    // Outside the roof, stored glazing (6) stays 6 in part 7 and counts as plain heat loss (0) in
    // part 1.
    if (nStored == HLT_GLAZED)
        return nBuildingPart == 7 ? HLT_GLAZED : HLT_HEATLOSS;
    return nStored;
}

int32_t CHeatLossSection::m_LengthOnWall(const CHeatLossInfo& info, int32_t nWallLength)
{
    // On a wall of 5000, start 1200 with end 0 gives 3800, and with end 3000 gives 1800. Nothing
    // is clamped, so a start beyond the end gives a negative length.
    const int64_t nEnd = info.m_GetEnd() != 0 ? info.m_GetEnd() : nWallLength;
    // A damaged plan may hold any offsets: the difference is formed wide and
    // wraps like the 32-bit sums it goes into.
    return static_cast<int32_t>(nEnd - info.m_GetStart());
}

int32_t CHeatLossSection::m_GetHeatLossType(bool bExcludeAltInRoof) const
{
    const CWall* pRoomWall = m_pOwner != nullptr ? m_pOwner->m_GetFirstRoomWall() : nullptr;
    const CRoom* pRoom = pRoomWall != nullptr ? pRoomWall->m_GetRoom() : nullptr;
    const bool bRoomInRoof = pRoom != nullptr && pRoom->m_IsRoomInRoof();
    // Without an owner the part is -1, so glazing resolves to heat loss; without a room the
    // section counts as outside the roof.
    const int32_t nPart = m_pOwner != nullptr ? m_pOwner->m_GetBuildingPart() : -1;
    return m_ResolveHeatLossType(m_nType, bRoomInRoof, nPart, bExcludeAltInRoof);
}

int32_t CHeatLossSection::m_GetBuildingPart() const
{
    // The flag is false here, so an alternative wall in a room in the roof still belongs to part
    // 3.
    if (m_GetHeatLossType(false) == HLT_ALTERNATIVE)
        return 3;
    return m_pOwner != nullptr ? m_pOwner->m_GetBuildingPart() : -1;
}

int32_t CHeatLossSection::m_GetLength() const
{
    return m_LengthOnWall(*this, m_pOwner != nullptr ? m_pOwner->m_GetRunLength() : 0);
}

double CHeatLossSection::m_GetLabelLength() const
{
    if (const CNormalWall* pCurved = CurvedWallUnder(m_pOwner))
        return pCurved->m_GetCurveLength();
    if (m_Outline.m_GetCount() < 4)
        return 0.0;
    // Points 3 and 2 are the start and end of the first line given to m_SetOutline, so the label
    // depends on the order in which that method adds them.
    return m_Outline.m_GetPoint(3).m_DistanceTo(m_Outline.m_GetPoint(2));
}

void CHeatLossSection::m_SetStart(int32_t n)
{
    // The field must be written before the owner is told, since the owner copies the sections'
    // current values. Setting start and end in turn therefore refreshes the copies twice, the
    // first time with the old end.
    m_nStart = n;
    m_StoreInOwner();
}

void CHeatLossSection::m_SetEnd(int32_t n)
{
    m_nEnd = n;
    m_StoreInOwner();
}

void CHeatLossSection::m_SetType(int32_t n)
{
    m_nType = n;
    m_StoreInOwner();
}

void CHeatLossSection::m_StoreInOwner()
{
    if (m_pOwner != nullptr)
        m_pOwner->m_StoreHeatLossInfos();
}

void CHeatLossSection::m_SetOutline(const CLine& first, const CLine& second)
{
    // Running along the second line and back along the first closes the band as a ring when both
    // lines point the same way.
    m_Outline.m_RemoveAll(4);
    m_Outline.m_AddPoint(second.m_ptStart);
    m_Outline.m_AddPoint(second.m_GetEndPoint());
    m_Outline.m_AddPoint(first.m_GetEndPoint());
    m_Outline.m_AddPoint(first.m_ptStart);
}

bool CHeatLossSection::m_Save(CArchive& ar) const
{
    // Three integers in this order, which m_Load must match. The type goes out unresolved, so the
    // surveyor's choice survives a change of room or building part.
    ar << static_cast<int>(m_nStart) << static_cast<int>(m_nEnd) << static_cast<int>(m_nType);
    return true;
}

bool CHeatLossSection::m_Load(CArchive& ar)
{
    int nStart = 0;
    int nEnd = 0;
    int nType = 0;
    ar >> nStart >> nEnd >> nType;
    // The fields are set directly, so loading does not refresh the room wall's copies as the
    // setters would.
    m_nStart = nStart;
    m_nEnd = nEnd;
    m_nType = nType;
    return true;
}

// ---- the editing section ----

void CHeatLossSection_Edit::m_SetHeatLossType(Quorin::IPlanInterface* pInterface, int32_t nType)
{
    m_SetType(nType);
    // A rebuilt perimeter takes the surveyor's sections over.
    if (CPerimeter* pPerimeter = m_pOwner != nullptr ? m_pOwner->m_GetPerimeter() : nullptr)
        pPerimeter->m_NoteHeatLossData();
    // Without an interface the new type is already stored and noted; only the change record and
    // the redrawing are skipped.
    if (pInterface == nullptr)
        return;
    pInterface->m_SetChanged(CString(L"Set HeatLossType"));
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
}

bool CHeatLossSection_Edit::m_SetLength(int32_t nLength)
{
    if (m_pOwner == nullptr)
        return false;
    const int nIndex = m_pOwner->m_GetHeatLossSectionIndex(this);
    if (nIndex + 1 == m_pOwner->m_GetHeatLossSectionCount()) {
        // The last section keeps its open end: its start moves back from
        // the end of the run, and the one before ends there.
        const auto nStart = static_cast<int32_t>(static_cast<int64_t>(m_pOwner->m_GetRunLength()) - nLength);
        // With a run of 5000 and a length of 1200, this section starts at 3800 and the previous
        // one ends there, leaving no gap.
        m_SetStart(nStart);
        if (CHeatLossSection* pPrevious = m_pOwner->m_GetHeatLossSection(nIndex - 1))
            pPrevious->m_SetEnd(nStart);
    } else {
        // A start of 1000 and a length of 1200 give an end of 2200. The sum is formed in 64 bits
        // so that it cannot overflow before it is narrowed.
        m_SetEnd(static_cast<int32_t>(static_cast<int64_t>(m_nStart) + nLength));
    }
    m_pOwner->m_RelayoutSectionsLater();
    return false;
}

bool CHeatLossSection_Edit::m_IsShownIn(int32_t nShownExtension) const
{
    return nShownExtension == kAllBuildingParts ||
           (m_pOwner != nullptr && nShownExtension == m_pOwner->m_GetBuildingPart());
}

CString CHeatLossSection_Edit::m_GetLabel(int32_t nShownExtension, Quorin::Units units, int& nStyle) const
{
    nStyle = kLabelNotCounted;
    if (!m_IsShownIn(nShownExtension))
        return CString();
    // Whole millimetres; a damaged plan's outline may be any size.
    const double dLength = std::clamp(m_GetLabelLength(), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    // The clamp keeps the conversion to int within range; the fraction is dropped, so 2499.9 is
    // worded as 2499.
    CString text = Text::m_Length2String(static_cast<int>(dLength), units, false);
    if (text.IsEmpty())
        return text;
    const int32_t nType = m_GetHeatLossType(false);
    // Types 0 to 4 serve directly as style numbers, and glazed (6) borrows style 4. An excluded
    // section keeps the grey style set at the top and loses its length text.
    if (nType >= HLT_HEATLOSS && nType <= HLT_UNHEATEDCORRIDOR)
        nStyle = nType;
    else if (nType == HLT_GLAZED)
        nStyle = HLT_UNHEATEDCORRIDOR;
    else
        text = CString(L"n/a");
    return text;
}

CRect CHeatLossSection_Edit::m_LayoutLabel(CZORMapping* pMapping, Quorin::Units units, CZORDrawTextMeasurer* pMeasurer,
                                           int32_t nShownExtension, const CRect& rcBounds) const
{
    int nStyle = kLabelNotCounted;
    const CString text = m_GetLabel(nShownExtension, units, nStyle);
    if (text.IsEmpty() || pMapping == nullptr)
        return CRect();
    const CPoint c = pMapping->m_WorldToScreen(m_Outline.m_GetCentroid());
    // The size is scaled before it is halved; at a scale of one the box reaches 15 to each side
    // and 6 up and down.
    const int nHalfWidth = Quorin::IPlanInterface::m_ScaleUI(kLabelWidth) / 2;
    const int nHalfHeight = Quorin::IPlanInterface::m_ScaleUI(kLabelHeight) / 2;
    const CRect rcSeed =
        MoveRectInside(CRect(c.x - nHalfWidth, c.y - nHalfHeight, c.x + nHalfWidth, c.y + nHalfHeight), rcBounds);
    return CLabelLayout(pMeasurer, text, rcSeed, nStyle, 0, 0.0f, false).m_rcBox;
}

void CHeatLossSection_Edit::m_Draw(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface,
                                   CZORMapping* /*pMapping*/) const
{
    // The resolved type picks the colour, so glazing outside part 7 is drawn as heat loss.
    const int nColour = m_IsShownIn(ShownExtensionOf(pInterface)) ? BandColour(m_GetHeatLossType(false)) : kBandGrey;
    drawing.m_SetPenColour(nColour);
    drawing.m_SetBrushColour(nColour);
    const CNormalWall* pCurved = CurvedWallUnder(m_pOwner);
    const CCurves* pCurves = pCurved != nullptr ? pCurved->m_GetCurves() : nullptr;
    drawing.m_PolygonWorld(drawing.m_GetMapping(), pCurves != nullptr ? pCurves->m_GetPolygon() : m_Outline, true);
}

void CHeatLossSection_Edit::m_DrawLabel(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                        int32_t nShownExtension) const
{
    int nStyle = kLabelNotCounted;
    // The text is built again rather than kept from the layout, so units and shown extension must
    // match those of the layout for it to fit the stored box.
    const CString text = m_GetLabel(nShownExtension, drawing.m_GetUnits(), nStyle);
    if (!text.IsEmpty())
        DrawLabel(drawing, pMeasurer, text, m_rcLabel, nStyle, 0, 0.0f, false);
}

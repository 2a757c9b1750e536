// CRoomItemDoor: the door's record, its plan and in-wall drawings with their
// labels, the " to " phrase of room descriptions, the energy-survey counts
// and the placing of a cupboard's door.

#include "items/RoomItemDoor.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "items/MetaDrawDoor.h"
#include "items/TextSizes.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "survey/EPCTotals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The record's fields arrived over these versions.
constexpr int32_t kVersionLeadingInt = 4909;
// Tested only for records that still begin with the dropped integer; every later layout holds the
// linked room, so that branch of m_Load reads it without asking.
constexpr int32_t kVersionLinkedRoom = 4904;
constexpr int32_t kVersionGlazing = 510500;
constexpr int32_t kVersionInsulated = 7010200;

// Widths above this are taken as damaged and drawn at the default size.
constexpr int64_t kMaxDrawWidth = 10000;

// The label of a door in an alternative wall sits this far along and out.
constexpr int32_t kSizeLabelAlong = 150;
constexpr int32_t kSizeLabelOut = 700;
// Its leader starts this far into the room.
constexpr int32_t kLeaderStart = 200;
// Text alignment that follows the item's rotation and centres the text.
constexpr int kAlignFollowItem = 0x40;
// The label text kind whose height the door labels take (small labels).
constexpr int kSmallLabels = 2;

// The initial values are the fallback for a door whose plan data can't be reached.
struct Thicknesses {
    int32_t nInternal = 100;
    int32_t nExternal = 200;
};

Thicknesses PlanThicknesses(const CZORData* pData)
{
    Thicknesses t;
    if (pData != nullptr) {
        t.nInternal = pData->m_GetInternalWallThickness();
        t.nExternal = pData->m_GetExternalWallThickness();
    }
    return t;
}

// The end of the segment from a to b, drawn back from b by the length.
CMPoint ShortenedEnd(const CMPoint& a, const CMPoint& b, int32_t nLength)
{
    // Widened to double before the subtraction, so far-apart coordinates can't overflow an int.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double dLength = std::sqrt(dx * dx + dy * dy);
    // Coinciding points give no direction to draw back along, and the division below would be by
    // zero.
    if (dLength <= 0.0)
        return b;
    const double k = nLength / dLength;
    // From (0, 200) to (150, 700) with a length of 60, the segment is about 522 long and k about
    // 0.115, so the end becomes (132, 642); the casts cut off the fraction.
    return CMPoint(static_cast<int>(b.x - dx * k), static_cast<int>(b.y - dy * k));
}

} // namespace

CRoomItemDoor::CRoomItemDoor(CWall* pWall, int32_t /*nDoorKind*/, bool bShowFrame, int32_t nDefaultEPCOpenings,
                             Quorin::MetaDrawDoor* pMetaDrawDoor, Quorin::MetaDrawGlazingDoor* pMetaDrawGlazing)
    : m_bShowFrame(bShowFrame ? 1 : 0)
    , m_nDefaultEPCOpenings(nDefaultEPCOpenings)
    , m_pMetaDrawDoor(pMetaDrawDoor)
    , m_pMetaDrawGlazing(pMetaDrawGlazing)
{
    // These members belong to the room item, a virtual base that the most derived class
    // constructs, so they can only be assigned here and not in the initialiser list.
    m_SetWall(pWall);
    m_nDraftProofing = kDraftProofingExclude;
    m_nWidth = kDefaultSize;
    m_nDepth = kDefaultSize;
}

// Pure virtual in the class, yet it needs a body because the destructor of every derived kind
// calls it. It stands here because the unique_ptr members need their strategy types complete when
// they are deleted, and the header only declares them.
CRoomItemDoor::~CRoomItemDoor() = default;

CString CRoomItemDoor::m_GetGlazingAbbreviation(int32_t nGlazing)
{
    // Indexed by DOORGLAZINGS, so the order must follow that enum from 0 to 5.
    // kDoorGlazingNotCounted (6) lies past the end and reads "?".
    static const wchar_t* const kAbbreviations[] = {L"?", L"Half", L"Sgl", L"Dbl", L"Part", L"Sec"};
    constexpr int32_t kCount = static_cast<int32_t>(sizeof(kAbbreviations) / sizeof(kAbbreviations[0]));
    return CString(nGlazing >= 0 && nGlazing < kCount ? kAbbreviations[nGlazing] : L"?");
}

bool CRoomItemDoor::m_BlocksWallLabel(bool /*bFlag*/) const
{
    return m_nSwingSide == 0;
}

bool CRoomItemDoor::m_HasOptionBit1() const
{
    return m_pWall != nullptr && !m_pWall->m_IsExtraWall();
}

int32_t CRoomItemDoor::m_GetDrawWidth() const
{
    // Widened before the absolute value is taken, so even the lowest 32-bit width has a valid
    // result. A negative width is drawn at its magnitude.
    const int64_t w = std::llabs(static_cast<int64_t>(m_nWidth));
    // Without a wall the width is measured against itself, which leaves only the fixed limit to
    // reject it.
    const int64_t nWallLength = m_pWall != nullptr ? m_pWall->m_GetLength() : w;
    // On a wall of 1000 a width of 2000 is kept, while 2001 falls back to 600.
    if (w > kMaxDrawWidth || w > 2 * nWallLength)
        return kDefaultSize;
    return static_cast<int32_t>(w);
}

// Must run again whenever the width or the wall's length may have changed, since the extents are
// stored and not derived on reading. Without a drawing strategy they keep their former values.
int32_t CRoomItemDoor::m_UpdateExtents()
{
    const int32_t w = m_GetDrawWidth();
    if (m_pMetaDrawDoor) {
        const std::pair<int32_t, int32_t> extents = m_pMetaDrawDoor->m_GetLeafWidths(w);
        m_nExtentBefore = extents.first;
        m_nExtentAfter = extents.second;
    }
    return w;
}

void CRoomItemDoor::m_LayOutOwnValues()
{
    // The width held is the drawn one: a width beyond its wall's reach is
    // the kind's default.
    m_nWidth = m_UpdateExtents();
    // Comes after the width and extents are stored, because the strategy is handed the door itself
    // and must find them up to date.
    if (m_pMetaDrawDoor)
        m_pMetaDrawDoor->m_LayOutOpening(*this);
}

CRoom* CRoomItemDoor::m_GetLinkedRoom() const
{
    // A negative id, -1 by default, means no linked room. The id is searched for on the door's own
    // floor only.
    if (m_nLinkedRoomId < 0 || m_pRoom == nullptr || m_pRoom->m_GetFloor() == nullptr)
        return nullptr;
    return m_pRoom->m_GetFloor()->m_GetRoomById(m_nLinkedRoomId);
}

// ---- record ----

bool CRoomItemDoor::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar))
        return false;
    // The order and sizes here must match the newest path through m_Load; a new field goes at the
    // end, with a version constant to guard its reading.
    ar << m_bShowFrame;
    ar << m_GetLinkedRoomId();
    ar << m_nGlazing;
    ar << static_cast<unsigned char>(m_bInsulated ? 1 : 0);
    return true;
}

bool CRoomItemDoor::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                           int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    // Strictly greater, unlike the tests below: version 4909 itself still has the old layout. A
    // version 5000 record yields the frame flag and linked room here, and leaves glazing and
    // insulation as they were.
    if (nVersion > kVersionLeadingInt) {
        ar >> m_bShowFrame;
        ar >> m_nLinkedRoomId;
        if (nVersion >= kVersionGlazing)
            ar >> m_nGlazing;
        if (nVersion >= kVersionInsulated) {
            unsigned char nInsulated = 0;
            ar >> nInsulated;
            m_bInsulated = nInsulated != 0;
        }
    } else {
        // The value is of no use, but it must be read to bring the archive to the frame flag
        // behind it.
        int32_t nDropped = 0;
        ar >> nDropped;
        ar >> m_bShowFrame;
        if (nVersion >= kVersionLinkedRoom)
            ar >> m_nLinkedRoomId;
    }
    return true;
}

// ---- drawing ----

Quorin::DoorDrawArgs CRoomItemDoor::m_GetDrawArgs(CZORMapping* pContext, int32_t nWidth, bool bInWall) const
{
    const CZORData* pData = m_GetData();
    const Thicknesses plan = PlanThicknesses(pData);
    Quorin::DoorDrawArgs args;
    args.w = nWidth;
    args.t = m_GetWallThickness(plan.nInternal, plan.nExternal);
    args.bOnExtra = m_pWall != nullptr && m_pWall->m_IsExtraWall();
    args.bOutside = m_pWall != nullptr && m_pWall->m_IsOutsideAt(m_nWallPos) != 0;
    const CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr;
    // Both pointers are checked first, so a missing floor can't match a missing main floor.
    args.bMainFloor = pData != nullptr && pFloor != nullptr && pData->m_GetMainFloor() == pFloor;
    args.bHandles = true;
    args.bInWall = bInWall;
    args.nTolerance = pContext != nullptr ? pContext->m_GetPickTolerance() : 0;
    return args;
}

// Virtual, so a kind can replace the leaf drawing while m_BeginDoorDrawing still prepares the
// list, transform and arguments.
void CRoomItemDoor::m_DrawLeaf(CMetaDraw& list, const CDrawTransform& transform, const Quorin::DoorDrawArgs& args)
{
    if (m_pMetaDrawDoor)
        m_pMetaDrawDoor->m_Draw(*this, list, transform, args);
}

void CRoomItemDoor::m_BeginDoorDrawing(CZORMapping* pContext, CMetaDraw& list, bool bInWall)
{
    m_BeginMetaDraw(&list);
    CDrawTransform transform;
    m_GetDrawTransform(transform);
    // Refreshed on each drawing, as the wall may have changed length since the last one. The
    // stored width stays as it is here; only m_LayOutOwnValues overwrites it.
    const int32_t w = m_UpdateExtents();
    m_DrawLeaf(list, transform, m_GetDrawArgs(pContext, w, bInWall));
}

void CRoomItemDoor::m_Draw(CZORMapping* pContext, CMetaDraw* pList)
{
    if (pList != nullptr)
        m_BeginDoorDrawing(pContext, *pList, false);
}

bool CRoomItemDoor::m_IsInAlternativeWall(CZORMapping* pContext) const
{
    CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return false;
    // Built on demand, so this const question can change the floor. The pointer is fetched again
    // below, since the rebuild may have supplied it.
    if (pFloor->m_GetPerimeter() == nullptr)
        pFloor->m_RebuildPerimeter(pContext, 1);
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
    return pPerimeter != nullptr && pPerimeter->m_IsInAlternativeWall(*this);
}

// The perimeter's question for the door above.
bool CPerimeter::m_IsInAlternativeWall(const CRoomItem& item) const
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return false;
    const CMPoint pt = pWall->m_GetPointAt(item.m_GetWallPos());
    // Only the door's position on its wall is tested, not its full width, and one perimeter wall
    // holding that point is enough.
    return std::any_of(m_Walls.begin(), m_Walls.end(), [&](const auto& p) { return p->m_HoldsPoint(pt); });
}

void CRoomItemDoor::m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    // Has to come first: it begins the item's drawing in the list, to which the labels are then
    // added.
    m_BeginDoorDrawing(pContext, *pList, true);

    CDrawTransform labels;
    m_GetDrawTransform(labels);
    CZORData* pData = m_GetData();
    const int32_t s = pData != nullptr ? pData->m_GetTextSizes().m_GetTextHeight(kSmallLabels)
                                       : CTextSizes().m_GetTextHeight(kSmallLabels);
    // Multiplied before dividing to keep precision in integers: a height of 100 gives 66.
    const int32_t nTextSize = 2 * s / 3;

    // Against a room that is not counted an inside wall is labelled as
    // thick as an outside one.
    const Thicknesses plan = PlanThicknesses(pData);
    // Used only to place the abbreviation, a quarter of the thickness out: 25 for an inside wall
    // of 100, or 50 once it is raised to 200.
    int32_t t2 = m_GetWallThickness(plan.nInternal, plan.nExternal);
    if (t2 == plan.nInternal) {
        const CRoom* pLinked = m_GetLinkedRoom();
        if ((m_pRoom != nullptr && !m_pRoom->m_IsCountedRoom()) || (pLinked != nullptr && !pLinked->m_IsCountedRoom()))
            t2 = plan.nExternal;
    }

    // The height is tested first, so a door without one never sets off a perimeter rebuild.
    if (m_GetHeight() > 0 && m_IsInAlternativeWall(pContext)) {
        const CString strSize = Text::m_Metres2String(m_GetGapLength(false, false, m_nWidth), false, true) + L" x " +
                                Text::m_Metres2String(m_GetHeight(), false, true);
        // The sign puts the label on the side matching the swing: y is -700 for swing side 0 and
        // 700 otherwise.
        const CMPoint ptAnchor(kSizeLabelAlong, m_nSwingSide == 0 ? -kSizeLabelOut : kSizeLabelOut);
        const CMPoint ptStart(0, kLeaderStart);
        // The leader stops a third of the text height short of the anchor, so that it doesn't run
        // into the text.
        pList->m_AddLine(labels, ptStart, ShortenedEnd(ptStart, ptAnchor, s / 3));
        pList->m_AddText(labels, ptAnchor, strSize, nTextSize, 0, 0, 0, kAlignFollowItem, 0);
    }

    // The abbreviation sits in the wall, whatever the kind's placer says.
    if (m_nGlazing != kDoorGlazingUnknown)
        pList->m_AddText(labels, CMPoint(0, t2 / 4), m_GetGlazingAbbreviation(m_nGlazing).Left(4), nTextSize, 0, 0,
                         0, kAlignFollowItem, 0);
}

void CRoomItemDoor::m_SetDefaultSize()
{
    m_nWidth = kDefaultSize;
    m_nDepth = kDefaultSize;
}

// ---- descriptions ----

void CRoomItemDoor::m_ApplyText(CString& text, CRoom* pRoom, int32_t nMode)
{
    m_AdjustDescriptionName(text, pRoom, nMode);
}

void CRoomItemDoor::m_AdjustDescriptionName(CString& text, CRoom* pRoom, int32_t nMode) const
{
    const CRoom* pLinked = m_GetLinkedRoom();
    bool bCheckDefault = true;
    if (pRoom != nullptr) {
        // A door leading to the given room keeps its text only in mode 0, and any other door only
        // in the other modes. Called once in each way, a door is therefore worded once.
        if ((nMode != 0 && pLinked == pRoom) || (nMode == 0 && pLinked != pRoom))
            text = CString();
    } else if (pLinked == nullptr) {
        bCheckDefault = false;
    }
    // The single door's own phrase says nothing on its way to another room.
    if (bCheckDefault && text == CString(L"door*p*"))
        text = CString();

    // Text that already holds " to " is left alone, so the phrase isn't added twice.
    if (text.IsEmpty() || pLinked == nullptr || text.Find(CString(L" to ")) >= 0)
        return;
    if (pRoom != nullptr && nMode == 0)
        text += L" to:";
    else
        text = text + L" to " + pLinked->m_GetTitleText();
}

// ---- energy survey ----

int32_t CRoomItemDoor::m_GetEPCOpenings() const
{
    // -1 marks a door with no count of its own, which takes its kind's default; a stored 0 is a
    // real count and stands.
    return m_nEPCOpenings == -1 ? m_nDefaultEPCOpenings : m_nEPCOpenings;
}

int32_t CRoomItemDoor::m_GetAdjoiningOpenings() const
{
    const CRoom* pAdjoining = m_pWall != nullptr ? m_pWall->m_GetAdjoiningRoomAt(m_nWallPos) : nullptr;
    if (pAdjoining == nullptr || pAdjoining->m_GetBuildingPart() == 4)
        return 0;
    return m_GetEPCOpenings();
}

int32_t CRoomItemDoor::m_GetDraftProofing() const
{
    // The counterpart of the switch in m_AddEPCOpeningCounts: kind 1 answers here and is skipped
    // there, and kind 3 is left out of both.
    return m_nEPCKind == 1 ? m_nDraftProofing : 0;
}

bool CRoomItemDoor::m_AddEPCOpeningCounts(CZORMapping* pArg, EPCTotals& counts)
{
    const int32_t nGlazing = m_GetGlazing();
    // Unknown glazing is still counted; only value 6 is passed over, and such a door can still add
    // to the draught proofing and insulation counts below.
    if (nGlazing != kDoorGlazingNotCounted) {
        counts.m_AddDoor(nGlazing);
        counts.m_SetHasDoors();
    }
    // Glazed kinds that count as windows (and kind 3) leave their draught
    // proofing to the window figures.
    if (m_nEPCKind != 1 && m_nEPCKind != 3) {
        switch (m_nDraftProofing) {
        case kDraftProofingYes:
            counts.m_AddDoorDraftProofed();
            break;
        case kDraftProofingNo:
            counts.m_AddDoorNotDraftProofed();
            break;
        case kDraftProofingExclude:
            counts.m_AddDoorDraftProofingIgnored();
            break;
        default:
            break;
        }
    }
    if (m_bInsulated)
        counts.m_AddInsulatedDoor();
    return CRoomItem::m_AddEPCOpeningCounts(pArg, counts);
}

int64_t CRoomItemDoor::m_GetOpeningArea() const
{
    // Widened before multiplying, so the product is formed in 64 bits: a gap of 600 by 1981 gives
    // 1188600.
    return static_cast<int64_t>(m_GetGapLength(false, false, m_nWidth)) * m_GetHeight();
}

// ---- cupboard doors ----

void CRoomItemDoor::m_PlaceAt(int32_t nPos, int32_t nWidth)
{
    // Stored before the swing and area update, which is passed no position and so has to find the
    // new one in the item.
    m_nWallPos = nPos;
    m_UpdateSwingAndArea(true);
    m_bShowFrame = 0;
    m_nWidth = nWidth;
    m_InvalidateDrawing();
}

void CRoomItemDoor::m_CentreOnWall(int32_t nWidth)
{
    const int32_t nLength = m_pWall != nullptr ? m_pWall->m_GetLength() : 0;
    int32_t nPos = nLength / 2;
    // A double door's position lies a quarter of its width before the middle: on a wall of 2000, a
    // double door of 1200 goes to 700, a single one to 1000.
    if (m_IsDoubleDoor())
        nPos -= nWidth / 4;
    m_nWidth = nWidth;
    m_nWallPos = nPos;
    m_InvalidateDrawing();
}

bool CRoomItemDoor::m_FollowsBuildingPart(const CZORMapping* /*pMapping*/) const
{
    // A door without a wall counts as following, whereas m_HasOptionBit1 answers false for it, so
    // the two aren't interchangeable.
    return m_GetWall() == nullptr || !m_GetWall()->m_IsExtraWall();
}

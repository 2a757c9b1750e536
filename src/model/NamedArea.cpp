/*
 * Keeps one named area of a room: it picks the walls its two measure sets span, lays the measure
 * lines about the title, makes the description items for the area's kind, composes the size text
 * and stores all this as a record. Constructors end in m_CompleteParts, so later methods use the
 * title and both sets without testing them. Layout runs from anchoring to placing about the
 * title's rectangle to measuring, and a changed title re-enters that chain through m_FollowTitle.
 * m_Save and m_Load have to agree field by field, because the record names none of its fields; the
 * version passed to m_Load selects the older layouts.
 */
#include "model/NamedArea.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "geometry/MLine.h"
#include "geometry/PlanTurn.h"
#include "geometry/UITypes.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/Measures.h"
#include "model/Room.h"
#include "model/RoomItemHeaders.h"
#include "model/Wall.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Versions of the "<NA>" record.
constexpr int32_t kVersionMarker = 4004;
// From this version on both size choices are read as stored, so -1 (automatic) survives. Below it
// the choice for the description is a plain flag that becomes 0 or 1.
constexpr int32_t kVersionStoredChoices = 4944;
constexpr int32_t kVersionStoredSizesOnPlan = 4908;
// Later records end with both measure sets. Up to this version the tail holds retired fields,
// followed by the first set alone from kVersionFirstMeasures on.
constexpr int32_t kVersionOldLayoutLast = 4942;
constexpr int32_t kVersionOldLines = 3901;
constexpr int32_t kVersionOldExtraFrom = 4005;
constexpr int32_t kVersionOldExtraLast = 4911;
constexpr int32_t kVersionFirstMeasures = 4937;

// Automatic size labels need a room larger than this both ways.
constexpr int kAutoSizeMinimum = 1500;

// Section codes of the description items.
constexpr int32_t kCodeDescription = 0;
// Shares 0 with kCodeDescription. Items are found by section name, which keeps the two apart,
// while m_GetSectionCodeText(0) gathers both.
constexpr int32_t kCodeUnits = 0;
constexpr int32_t kCodeAppliances = 1;
constexpr int32_t kCodeFloor = 2;
constexpr int32_t kCodeWalls = 3;
constexpr int32_t kCodeCeiling = 4;
constexpr int32_t kCodeSuiteBedroom = 5;
constexpr int32_t kCodeSuiteBathroom = 6;
constexpr int32_t kCodeSuiteWC = 7;
constexpr int32_t kCodeSuiteShowerRoom = 8;
constexpr int32_t kCodeGarage = 9;
constexpr int32_t kCodeConservatory = 10;
// Goes with the section name "Other", as kCodeOther does. The name finds the item, so one existing
// "Other" item takes whichever of the two codes is asked for last.
constexpr int32_t kCodeSideOfHouse = 11;
constexpr int32_t kCodeOther = 15;
constexpr int32_t kCodeShape = 16;

struct Section {
    const wchar_t* pszName;
    int32_t nCode;
};

// Also steps over retired fields in old records, where the caller drops the result but the stream
// still has to advance by one int32.
int32_t ReadInt(CArchive& ar)
{
    int32_t n = 0;
    ar >> n;
    return n;
}

// The room's chain wall at the index, none outside the ring.
CWall* WallAt(const CRoom& room, int nIndex)
{
    // The index is tested before m_GetWall sees it, since the indexes may come from the room's
    // measure edges. A null result goes on to m_AnchorToWalls as "no wall".
    return nIndex >= 0 && nIndex < room.m_GetWallCount() ? room.m_GetWall(nIndex) : nullptr;
}

// "3.20m (10'6") max": metres, feet and inches, then the caption.
CString MainSizeText(int nMillimetres, const CString& strCaption, bool bCoarse)
{
    CString str = Text::m_Length2String(nMillimetres, 1, bCoarse) + CString(L" (")
        + Text::m_Length2String(nMillimetres, 0, bCoarse) + CString(L") ") + strCaption;
    // With an empty caption the text would end in the blank after the bracket; trimming leaves
    // 3.20m (10'6").
    str.TrimRight();
    return str;
}

// The second set puts its caption before the feet: "2.50m max (8'2")".
CString SecondSizeText(int nMillimetres, const CString& strCaption, bool bCoarse)
{
    // Trimmed before the feet are added, so an empty caption gives 2.50m (8'2") with one blank
    // instead of two.
    CString str = Text::m_Length2String(nMillimetres, 1, bCoarse) + CString(L" ") + strCaption;
    str.TrimRight();
    return str + CString(L" (") + Text::m_Length2String(nMillimetres, 0, bCoarse) + CString(L")");
}

} // namespace

// m_HasTitle compares titles with these exact characters. After a change here, default titles
// already stored in plans would count as real names.
const wchar_t* const CNamedArea::kNewRoomTitle = L"(New_Room)";
const wchar_t* const CNamedArea::kNoTitle = L"(No_Title)";

CNamedArea::CNamedArea(CRoom* pRoom, std::unique_ptr<CRoomItemTitleRoom> pTitleItem)
    : m_pRoom(pRoom)
    , m_pTitleItem(std::move(pTitleItem))
{
    // Makes both measure sets here, and the title too if a null one was handed in.
    m_CompleteParts();
}

CNamedArea::CNamedArea(CRoom* pRoom, Factory* pFactory)
    : m_pRoom(pRoom)
{
    if (pFactory != nullptr) {
        m_pMeasures.reset(pFactory->m_CreateItemSize());
        m_pMeasures2.reset(pFactory->m_CreateItemSize());
        // The factory receives this area while it is still being constructed. The room and both
        // sets are in place by then, but m_GetTitleItem still returns null.
        m_pTitleItem = pFactory->m_CreateTitleRoom(this);
    }
    m_CompleteParts();
}

// Each set is deleted by its own unique_ptr, so the caller must give up both pointers and must not
// pass the same set twice. Null is allowed and is filled in below.
CNamedArea::CNamedArea(CRoom* pRoom, Factory* pFactory, Quorin::Measures* pMeasures, Quorin::Measures* pMeasures2)
    : m_pRoom(pRoom)
    , m_pMeasures(pMeasures)
    , m_pMeasures2(pMeasures2)
{
    if (pFactory != nullptr)
        m_pTitleItem = pFactory->m_CreateTitleRoom(this);
    m_CompleteParts();
}

CNamedArea::~CNamedArea()
{
    // The room keeps a plain pointer to its current area, which would dangle after this. The room
    // is not owned and must still be alive here.
    if (m_pRoom != nullptr && m_pRoom->m_GetCurrentNamedArea() == this)
        m_pRoom->m_SetCurrentNamedArea(nullptr);
    m_pTitleItem.reset();
    // Takes the items from the back, so they are destroyed in reverse order, after the title and
    // before the measure sets that own the size labels.
    while (!m_Items.empty())
        m_Items.pop_back();
    m_pMeasures2.reset();
    m_pMeasures.reset();
}

void CNamedArea::m_CompleteParts()
{
    // The record always holds a title and two measure sets with their labels.
    if (!m_pTitleItem)
        m_pTitleItem = std::make_unique<CRoomItemTitleRoom>(this, nullptr, nullptr, nullptr);
    // Fills only what is null, so sets from the factory or the caller are kept.
    if (!m_pMeasures)
        m_pMeasures = std::make_unique<Quorin::Measures>();
    if (!m_pMeasures2)
        m_pMeasures2 = std::make_unique<Quorin::Measures>();
}

// ---- plain accessors ----

void CNamedArea::m_SetTitleText(const CString& strTitle)
{
    m_pTitleItem->m_SetName(strTitle);
}

CRoomItem* CNamedArea::m_GetTitleAsItem() const
{
    return m_pTitleItem.get();
}

CString CNamedArea::m_GetTitleText() const
{
    return m_pTitleItem->m_GetTitleText();
}

bool CNamedArea::m_TitleHitTest(const CZORMapping* pMapping, const CMPoint& pt) const
{
    return m_pTitleItem != nullptr && m_pTitleItem->m_HitTest(pMapping, pt);
}

void CNamedArea::m_MoveUserPlacedTitleBy(const CMVector& v)
{
    if (m_pTitleItem != nullptr && m_pTitleItem->m_IsUserPlaced())
        m_pTitleItem->m_SetPos(m_pTitleItem->m_GetPos() + v);
}

CRoomItemSize* CNamedArea::m_GetWidthSizeItem() const
{
    return m_pMeasures->m_GetFirstSizeItem();
}

CRoomItemSize* CNamedArea::m_GetHeightSizeItem() const
{
    return m_pMeasures->m_GetSecondSizeItem();
}

CRoomItemSize* CNamedArea::m_GetWidthSizeItem2() const
{
    return m_pMeasures2->m_GetFirstSizeItem();
}

CRoomItemSize* CNamedArea::m_GetHeightSizeItem2() const
{
    return m_pMeasures2->m_GetSecondSizeItem();
}

int32_t CNamedArea::m_GetWidth() const
{
    return m_pMeasures->m_GetWidth(m_rcArea);
}

int32_t CNamedArea::m_GetHeight() const
{
    return m_pMeasures->m_GetHeight(m_rcArea);
}

CString CNamedArea::m_GetWidthCaption() const
{
    return m_pMeasures->m_GetWidthCaption();
}

CString CNamedArea::m_GetHeightCaption() const
{
    return m_pMeasures->m_GetHeightCaption();
}

std::vector<CRoomItem*> CNamedArea::m_GetItems() const
{
    // The pointers are borrowed: they stay valid only until the area is destroyed or m_Load clears
    // the items.
    std::vector<CRoomItem*> items;
    items.reserve(m_Items.size());
    for (const auto& pItem : m_Items)
        items.push_back(pItem.get());
    return items;
}

void CNamedArea::m_InvalidateTitle()
{
    m_pTitleItem->m_InvalidateDrawing();
}

bool CNamedArea::m_HasFixedMeasures() const
{
    // One fixed point in either set counts for both: m_AutoAnchorMeasures then leaves the two sets
    // on their walls unless a check fails.
    return m_pMeasures->m_HasFixedPoint() || m_pMeasures2->m_HasFixedPoint();
}

void CNamedArea::m_MoveMeasures(const CMVector& v)
{
    m_pMeasures->m_Move(v);
    m_pMeasures2->m_Move(v);
}

void CNamedArea::m_ForgetWall(const CWall* pWall)
{
    m_pMeasures->m_ForgetWall(pWall);
    m_pMeasures2->m_ForgetWall(pWall);
}

void CNamedArea::m_RecalculateMeasures()
{
    m_pMeasures->m_Recalculate();
    m_pMeasures2->m_Recalculate();
}

void CNamedArea::m_PlaceTitle()
{
    if (m_pTitleItem == nullptr || m_pRoom == nullptr)
        return;
    // A copy, so that the fallback to the room's bounds is not stored in m_rcArea and is worked
    // out afresh at the next call.
    CMRect rc = m_rcArea;
    if (rc.m_IsRectNull())
        rc = m_pRoom->m_GetBounds();
    m_pTitleItem->m_PlaceTitle(m_pRoom, rc);
}

void CNamedArea::m_ClearScreenRect()
{
    m_pTitleItem->m_SetCachedRect(CMRect());
}

// ---- measure lines between walls ----

void CNamedArea::m_AnchorMeasuresToWalls(CZORMapping* pMapping, Quorin::Measures* pFirst, Quorin::Measures* pSecond)
{
    if (pSecond != nullptr)
        pSecond->m_ResetStarts();
    if (m_pRoom != nullptr && pFirst != nullptr) {
        const CRoom& room = *m_pRoom;
        // Width line from wall 0 to wall 1, height line from wall 2 to wall 3.
        std::array<int, 4> ends{};
        // The values in ends are positions in the wall ring, in the order width start, width end,
        // height start, height end. A triangle has no opposite walls, so wall 2 serves both lines:
        // width from 0 to 2, height from 2 to 1.
        if (room.m_GetWallCount() == 3) {
            ends = {0, 2, 2, 1};
        } else if (room.m_GetWallCount() == 4) {
            // Widened before the absolute value is taken, so that even the lowest 32-bit value has
            // a positive counterpart.
            const int64_t nY1 = std::llabs(static_cast<int64_t>(room.m_GetWall(1)->m_GetDirection().y));
            const int64_t nY0 = std::llabs(static_cast<int64_t>(room.m_GetWall(0)->m_GetDirection().y));
            // Walls 0 and 2 face each other, as do 1 and 3. If wall 0 has y 4000 and wall 1 has y
            // 0, walls 0 and 2 run up and down, so the width line spans them and the height line
            // spans 1 and 3. On a tie the width line takes walls 1 and 3.
            ends = nY1 < nY0 ? std::array<int, 4>{0, 2, 1, 3} : std::array<int, 4>{1, 3, 2, 0};
        } else {
            // The rectangle carries four wall indexes here, not coordinates. WallAt turns an index
            // outside the ring into null.
            const CRect edges = room.m_GetMeasureEdges();
            ends = {edges.left, edges.right, edges.top, edges.bottom};
        }
        pFirst->m_AnchorToWalls(WallAt(room, ends[0]), WallAt(room, ends[1]), WallAt(room, ends[2]),
                                WallAt(room, ends[3]));
    }
    m_PlaceMeasures(pMapping, 1);
}

void CNamedArea::m_AutoAnchorMeasures(CZORMapping* pMapping, bool bCheck)
{
    // With nothing fixed the lines are anchored afresh at each call, whatever bCheck says.
    if (!m_HasFixedMeasures()) {
        m_AnchorMeasuresToWalls(pMapping, m_pMeasures.get(), m_pMeasures2.get());
    } else {
        // A set the user fixed stays as it is while it still holds to its
        // walls.
        const bool bReanchor = bCheck && !(m_pMeasures->m_ValidateAnchors() && m_pMeasures2->m_ValidateAnchors());
        if (m_pRoom != nullptr) {
            // The room's automatic flag follows the outcome: 1 when the fixed sets lost their
            // walls and are anchored again, 0 when the user's placing stands. Only the first case
            // marks the room's sizes as out of date.
            m_pRoom->m_SetAutoMeasures(bReanchor ? 1 : 0);
            if (bReanchor)
                m_pRoom->m_SetSizesInvalidated(true);
        }
        if (bReanchor)
            m_AnchorMeasuresToWalls(pMapping, m_pMeasures.get(), m_pMeasures2.get());
    }
    // Taken after any anchoring. The title's rectangle is the centre of the layout below, and it
    // is built on demand if the title has none.
    const CMRect rc = m_GetTitleRectForMeasures(pMapping);
    const double dAngle = m_pRoom != nullptr ? m_pRoom->m_GetAngle() : 0.0;
    m_pMeasures->m_PlaceAroundRect(pMapping, rc, false, dAngle);
    // A second set without a fixed point is left where it is.
    if (m_pMeasures2->m_HasFixedPoint())
        m_pMeasures2->m_PlaceAroundRect(pMapping, rc, false, dAngle);
}

void CNamedArea::m_UpdateMeasures(CZORMapping* pMapping, bool bCheck)
{
    m_AutoAnchorMeasures(pMapping, bCheck);
    // Lengths come last because the call above may have moved the lines.
    m_RecalculateMeasures();
}

void CNamedArea::m_FollowTitle(CZORMapping* pMapping)
{
    // The old drawing and rectangle go first; otherwise m_GetTitleRectForMeasures could return the
    // title's former extent and the lines would cross at the wrong place. Passing false keeps
    // user-fixed sets on their walls without checking them.
    m_pTitleItem->m_InvalidateDrawing();
    m_ClearScreenRect();
    m_UpdateMeasures(pMapping, false);
}

CMRect CNamedArea::m_GetTitleRectForMeasures(CZORMapping* pMapping)
{
    CMRect rc = m_pTitleItem->m_GetPartRect(-1);
    // A null rectangle means the title has no drawing to measure, so one is built, its extent
    // copied and the drawing dropped again. The copy has to come before the drop. The result can
    // still be null, which m_PlaceMeasures allows for.
    if (rc.m_IsRectNull()) {
        m_pTitleItem->m_BuildMetaDraw(m_pRoom != nullptr ? m_pRoom->m_GetData() : nullptr, pMapping);
        rc = m_pTitleItem->m_GetPartRect(-1);
        m_pTitleItem->m_InvalidateDrawing();
    }
    return rc;
}

void CNamedArea::m_PlaceMeasures(CZORMapping* pMapping, int nSet)
{
    Quorin::Measures* pSet = nSet == 2 ? m_pMeasures2.get() : m_pMeasures.get();
    const CMRect rc = m_GetTitleRectForMeasures(pMapping);
    CMPoint ptCentre;
    // The cross goes through the middle of the title. Without a title rectangle it goes through
    // the world point at the mapping's offset, and without a mapping through a default point.
    if (!rc.m_IsRectNull())
        ptCentre = rc.m_CenterPoint();
    else if (pMapping != nullptr)
        ptCentre = pMapping->m_ScreenToWorld(pMapping->m_GetOffset());
    const double dAngle = m_pRoom != nullptr ? m_pRoom->m_GetAngle() : 0.0;
    // Three steps in a fixed order: the set is laid about the rectangle, both sets are measured,
    // then the set is laid about the centre point. Nothing is measured after the last step.
    pSet->m_PlaceAroundRect(pMapping, rc, true, dAngle);
    m_RecalculateMeasures();
    pSet->m_PlaceAroundPoint(pMapping, ptCentre, true, dAngle);
}

void CNamedArea::m_UpdateItemMeasures(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected, int nSet)
{
    // Placing comes first, since the drawn positions below are derived from the placed lines.
    m_PlaceMeasures(pMapping, nSet);
    Quorin::Measures* pSet = nSet == 2 ? m_pMeasures2.get() : m_pMeasures.get();
    pSet->m_GetMeasurePair()->m_LayoutLines(pSelected, pMapping, bShrink);
}

void CNamedArea::m_UpdateItemMeasures1(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected)
{
    m_UpdateItemMeasures(pMapping, bShrink, pSelected, 1);
}

void CNamedArea::m_UpdateItemMeasures2(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected)
{
    m_UpdateItemMeasures(pMapping, bShrink, pSelected, 2);
}

void CNamedArea::m_LoadTitleTextSize(CArchive& ar)
{
    // Works once: the first call after the flag is set reads nothing and clears it, and later
    // calls read normally. Reading here would take the size that belongs to the next area in the
    // archive.
    if (m_bMadeAfterLoad) {
        m_bMadeAfterLoad = false;
        return;
    }
    m_pTitleItem->m_LoadTextSize(ar);
}

void CNamedArea::m_SaveTitleTextSize(CArchive& ar) const
{
    // Written for an area made after loading as well, so the next load finds one size per area.
    m_pTitleItem->m_SaveTextSize(ar);
}

// ---- description sections ----

void CNamedArea::m_CreateDescriptionItems(Factory* pFactory)
{
    // Applies to the items already present, including those of sections the current kind does not
    // list.
    for (const auto& pItem : m_Items)
        pItem->m_SetDefaultSize();

    // Tested before the kind, so a side of the house gets its single section even while its kind
    // is kKindNone.
    if (m_pRoom != nullptr && m_pRoom->m_IsSideOfHouse()) {
        m_EnsureSectionItem(pFactory, CString(L"Other"), kCodeSideOfHouse);
        return;
    }
    if (m_nKind == kKindNone)
        return;
    // Without a room the area does not count as the first and so gets a "Description" section.
    const bool bFirstArea = m_pRoom != nullptr && m_pRoom->m_GetNamedAreaIndex(this) == 0;
    if (!bFirstArea)
        m_EnsureSectionItem(pFactory, CString(L"Description"), kCodeDescription);

    // Sections that lead the kind's list, before the common ones.
    std::vector<Section> sections;
    // Cleared only for a garage, which keeps the common walls, shape and other sections but has no
    // floor or ceiling section of its own.
    bool bCommonFloor = true;
    bool bCommonCeiling = true;
    switch (m_nKind) {
    case kKindBedroom:
        sections.push_back({L"Suite", kCodeSuiteBedroom});
        break;
    case kKindBathroom:
        sections.push_back({L"Suite", kCodeSuiteBathroom});
        break;
    case kKindShowerRoom:
        sections.push_back({L"Suite", kCodeSuiteShowerRoom});
        break;
    case kKindGarage:
        sections.push_back({L"Garage", kCodeGarage});
        bCommonFloor = false;
        bCommonCeiling = false;
        break;
    case kKindWC:
        sections.push_back({L"Suite", kCodeSuiteWC});
        break;
    case kKindKitchen:
        sections.push_back({L"Units", kCodeUnits});
        sections.push_back({L"Appliances", kCodeAppliances});
        break;
    case kKindConservatory:
        sections.push_back({L"Conservatory", kCodeConservatory});
        break;
    default:
        break;
    }
    if (bCommonFloor)
        sections.push_back({L"Floor", kCodeFloor});
    sections.push_back({L"Walls", kCodeWalls});
    if (bCommonCeiling)
        sections.push_back({L"Ceiling", kCodeCeiling});
    sections.push_back({L"Shape", kCodeShape});
    sections.push_back({L"Other", kCodeOther});

    // New items are appended in this order, while existing ones keep their place. A kitchen that
    // is the second area starts with eight: Description, Units, Appliances, Floor, Walls, Ceiling,
    // Shape and Other. Turned into a bedroom it gains "Suite" and holds nine, the number kMaxItems
    // allows on loading.
    for (const Section& section : sections)
        m_EnsureSectionItem(pFactory, CString(section.pszName), section.nCode);
}

CRoomItem* CNamedArea::m_EnsureSectionItem(Factory* pFactory, const CString& strName, int32_t nCode)
{
    CRoomItem* pItem = m_FindSectionItem(strName);
    if (pItem == nullptr) {
        // Without a factory an existing item is still refreshed below; only a missing one gives
        // null.
        if (pFactory == nullptr)
            return nullptr;
        std::unique_ptr<CRoomItemHyper> pNew = pFactory->m_CreateHyperRoom(m_pRoom, nCode);
        if (!pNew)
            return nullptr;
        // The plain pointer is taken before the move, which leaves pNew empty.
        pItem = pNew.get();
        m_Items.push_back(std::move(pNew));
    }
    // Runs for found items too, because the code may have changed under the same name. When a
    // bedroom becomes a bathroom, its "Suite" item goes from code 5 to 6 and keeps the text the
    // user chose.
    pItem->m_SetCachedRect(CMRect());
    pItem->m_SetSubType(nCode);
    pItem->m_SetExtraText(strName);
    pItem->m_SetRoom(m_pRoom);
    pItem->m_SetNamedAreaIndex(m_pRoom != nullptr ? m_pRoom->m_GetNamedAreaIndex(this) : -1);
    return pItem;
}

CRoomItem* CNamedArea::m_FindSectionItem(const CString& strName) const
{
    for (const auto& pItem : m_Items) {
        // The extra text holds the section's name, while the item's own name holds the chosen
        // text. The first match wins.
        if (pItem->m_GetExtraText() == strName)
            return pItem.get();
    }
    return nullptr;
}

CString CNamedArea::m_GetSectionText(const CString& strName) const
{
    const CRoomItem* pItem = m_FindSectionItem(strName);
    return pItem != nullptr ? pItem->m_GetName() : CString();
}

CString CNamedArea::m_GetSectionCodeText(int32_t nCode) const
{
    CString str;
    for (const auto& pItem : m_Items) {
        if (pItem->m_IsAutoCreated() || pItem->m_GetSubType() != nCode)
            continue;
        CString strName = pItem->m_GetName();
        if (strName.IsEmpty())
            continue;
        strName.TrimRight();
        // The separator goes before each name, so the result can be appended to other text as it
        // is: "Oak" and "Tiled " give ", Oak, Tiled".
        str += L", ";
        str += strName;
    }
    return str;
}

// ---- sizes and title ----

CString CNamedArea::m_GetSizeText(bool bCoarse) const
{
    const int32_t nHeight = m_pMeasures->m_GetHeight(m_rcArea);
    const int32_t nWidth = m_pMeasures->m_GetWidth(m_rcArea);
    CString str;
    // The first set is left out only when both sizes are 0; a single 0 is still printed beside the
    // other. Equal sizes put the height first.
    if (nHeight != 0 || nWidth != 0) {
        const CString strHeight = MainSizeText(nHeight, m_pMeasures->m_GetHeightCaption(), bCoarse);
        const CString strWidth = MainSizeText(nWidth, m_pMeasures->m_GetWidthCaption(), bCoarse);
        if (nHeight < nWidth)
            str = strWidth + CString(L" x ") + strHeight;
        else
            str = strHeight + CString(L" x ") + strWidth;
    }

    // Unlike the first set, this one does not fall back on the area rectangle: a line not measured
    // counts as 0.
    const int32_t nHeight2 = m_pMeasures2->m_GetHeightOr(0);
    const int32_t nWidth2 = m_pMeasures2->m_GetWidthOr(0);
    if (nHeight2 > 0 || nWidth2 > 0) {
        const CString strHeight = SecondSizeText(nHeight2, m_pMeasures2->m_GetHeightCaption(), bCoarse);
        const CString strWidth = SecondSizeText(nWidth2, m_pMeasures2->m_GetWidthCaption(), bCoarse);
        CString strSecond;
        // The larger size leads and a size of 0 is dropped. Height 2500 and width 0 without
        // captions add only " plus 2.50m (8'2")".
        if (nHeight2 < nWidth2) {
            strSecond = strWidth;
            if (nHeight2 >= 1)
                strSecond += CString(L" x ") + strHeight;
        } else {
            strSecond = strHeight;
            if (nWidth2 >= 1)
                strSecond += CString(L" x ") + strWidth;
        }
        str += CString(L" plus ") + strSecond;
    }
    return str;
}

bool CNamedArea::m_IsSizesInDescription() const
{
    if (m_nSizesInDescription == 1)
        return true;
    // Automatic shows sizes for these three kinds only.
    if (m_nSizesInDescription == -1)
        return m_nKind == kKindBedroom || m_nKind == kKindReception || m_nKind == kKindKitchen;
    return false;
}

bool CNamedArea::m_IsSizesOnPlan(bool bMetresShown, bool bFeetShown) const
{
    // An explicit yes wins even when the plan shows neither unit or the room is irregular; the
    // tests below belong to the automatic choice alone.
    if (m_nSizesOnPlan == 1)
        return true;
    if (m_nSizesOnPlan != -1)
        return false;
    if (!bMetresShown && !bFeetShown)
        return false;
    if (m_pRoom == nullptr || m_pRoom->m_IsIrregular())
        return false;
    const CMRect rc = m_pRoom->m_GetBounds();
    // The limit itself is too small: 1500 by 4000 shows no sizes, 1501 by 4000 does.
    if (rc.m_Width() <= kAutoSizeMinimum)
        return false;
    return rc.m_Height() > kAutoSizeMinimum;
}

bool CNamedArea::m_HasTitle() const
{
    const CString strTitle = m_pTitleItem->m_GetTitleText();
    return !strTitle.IsEmpty() && !(strTitle == kNewRoomTitle) && !(strTitle == kNoTitle);
}

// ---- record ----

bool CNamedArea::m_Save(CArchive& ar)
{
    // The layout written here is the newest one, and the record does not hold its own version:
    // whoever calls m_Load has to supply it.
    ar << CString(L"<NA>");
    ar << m_nKind << m_nSizesInDescription << m_nSizesOnPlan << m_bTitleOnPlan;
    ar << static_cast<int32_t>(m_Items.size());
    for (const auto& pItem : m_Items) {
        if (!pItem->m_Save(ar))
            return false;
    }
    // A title or label that cannot write its record would leave the rest of
    // the plan out of step: the save fails as for a description item.
    if (!m_pTitleItem->m_SaveTitle(ar))
        return false;
    // The labels carry no mark of which is which, so this order has to match the one in m_Load.
    CRoomItemSize* labels[] = {m_GetWidthSizeItem(), m_GetHeightSizeItem(), m_GetWidthSizeItem2(),
                               m_GetHeightSizeItem2()};
    for (CRoomItemSize* pLabel : labels) {
        if (!pLabel->m_Save(ar))
            return false;
    }
    m_pMeasures->m_Save(ar);
    m_pMeasures2->m_Save(ar);
    return true;
}

bool CNamedArea::m_Load(CArchive& ar, Factory* pFactory, CRoom* pRoom, int32_t nVersion)
{
    // The marker is read to move past it and is not compared with anything.
    if (nVersion >= kVersionMarker) {
        CString strMarker;
        ar >> strMarker;
    }
    m_pRoom = pRoom;
    ar >> m_nKind;
    // A record of version 4907 has two flags, and any non-zero value becomes 1. Version 4920 has a
    // flag for the description but the plan choice as stored, which may be -1. Version 4944 has
    // both as stored.
    if (nVersion < kVersionStoredChoices) {
        m_nSizesInDescription = ReadInt(ar) != 0 ? 1 : 0;
        if (nVersion < kVersionStoredSizesOnPlan)
            m_nSizesOnPlan = ReadInt(ar) != 0 ? 1 : 0;
        else
            ar >> m_nSizesOnPlan;
    } else {
        ar >> m_nSizesInDescription >> m_nSizesOnPlan;
    }
    ar >> m_bTitleOnPlan;

    // From here a failure leaves the area partly loaded, with its former items gone. A negative
    // count reads no items.
    m_Items.clear();
    const int32_t nCount = ReadInt(ar);
    for (int32_t i = 0; i < nCount; ++i) {
        HyperItemHeader header;
        // The header comes first because its subtype tells the factory what to create. A missing
        // factory fails the load only when there is an item to read.
        if (!LoadHyperHeader(ar, header, nVersion) || pFactory == nullptr)
            return false;
        std::unique_ptr<CRoomItemHyper> pItem = pFactory->m_CreateHyperRoom(pRoom, header.m_nSubType);
        if (!pItem || !pItem->m_LoadHyper(ar, pRoom, header, nVersion))
            return false;
        // Items beyond the largest section layout are read past and dropped,
        // so that a damaged count holds no more than that in memory.
        if (static_cast<int>(m_Items.size()) < kMaxItems)
            m_Items.push_back(std::move(pItem));
    }

    // The title and the labels below are read into the objects the constructor made, so pointers
    // to them stay valid through a load.
    if (!m_pTitleItem->m_LoadTitle(ar, pRoom != nullptr ? pRoom->m_GetData() : nullptr, pRoom))
        return false;
    CRoomItemSize* labels[] = {m_GetWidthSizeItem(), m_GetHeightSizeItem(), m_GetWidthSizeItem2(),
                               m_GetHeightSizeItem2()};
    for (CRoomItemSize* pLabel : labels) {
        HyperItemHeader header;
        if (!LoadHyperHeader(ar, header, nVersion) || !pLabel->m_LoadHyper(ar, pRoom, header, nVersion))
            return false;
    }

    // For example, version 3901 has four lines, four integers and one more integer, then ends.
    // Version 4911 has two integers after the four and then a third. Version 4940 has the two
    // without the third, followed by the first measure set.
    if (nVersion <= kVersionOldLayoutLast) {
        // Older layouts kept lines and values that are no longer used.
        if (nVersion >= kVersionOldLines) {
            CLine line;
            for (int i = 0; i < 4; ++i)
                line.m_Load(ar);
            for (int i = 0; i < 4; ++i)
                ReadInt(ar);
        }
        ReadInt(ar);
        if (nVersion <= kVersionOldLines)
            return true;
        ReadInt(ar);
        if (nVersion >= kVersionOldExtraFrom && nVersion <= kVersionOldExtraLast) {
            ReadInt(ar);
            return true;
        }
        if (nVersion < kVersionFirstMeasures)
            return true;
        // The second set has no data in these records and keeps the state it had before the load.
        return m_pMeasures->m_Load(ar, pRoom);
    }
    m_pMeasures->m_Load(ar, pRoom);
    m_pMeasures2->m_Load(ar, pRoom);
    return true;
}

CString CNamedArea::m_GetFailureText(const char* pszWhat)
{
    return pszWhat != nullptr ? Text::m_FromUtf8(pszWhat) : CString();
}

bool CNamedArea::m_CheckItems()
{
    for (const auto& pItem : m_Items) {
        // A new mapping for each item, so that nothing one layout does to it reaches the next.
        CZORMapping mapping;
        pItem->m_Relayout(&mapping);
    }
    if (m_pTitleItem) {
        CZORMapping mapping;
        m_pTitleItem->m_Relayout(&mapping);
    }
    return true;
}

// ---- the plan turned or mirrored ----

void CNamedArea::m_Transform(const CPlanTurn& turn)
{
    // Titles and labels keep reading upright: only their places move. The
    // measure lines move point by point and are not laid out again, so that
    // the turn undone gives every point back.
    for (CRoomItem* pItem : m_GetPlacedItems())
        pItem->m_SetPos(turn(pItem->m_GetPos()));
    // The points are changed in place through the reference, in both sets, whether or not a set
    // has a fixed point.
    for (Quorin::Measures* pMeasures : {m_pMeasures.get(), m_pMeasures2.get()})
        pMeasures->m_TransformPoints([&turn](CMPoint& pt) { turn.m_Apply(pt); });
    m_InvalidateTitle();
}

std::vector<CRoomItem*> CNamedArea::m_GetPlacedItems() const
{
    // Borrowed pointers to the parts that have a position of their own. m_Transform moves each
    // entry once, so a part must not be listed twice.
    std::vector<CRoomItem*> items;
    for (const auto& pItem : m_Items)
        items.push_back(pItem.get());
    items.push_back(m_pTitleItem.get());
    for (CRoomItem* pLabel : {static_cast<CRoomItem*>(m_GetWidthSizeItem()), static_cast<CRoomItem*>(m_GetHeightSizeItem()),
                              static_cast<CRoomItem*>(m_GetWidthSizeItem2()),
                              static_cast<CRoomItem*>(m_GetHeightSizeItem2())})
        items.push_back(pLabel);
    return items;
}

/*
 * Stores and restores a fireplace and answers how it affects its wall. The record has no flags for
 * a hidden hearth or breast, so m_Save encodes them in the signs and zeros of the widths, and
 * m_Load decodes them again; the two must change together. The breast width also decides whether
 * the wall is opened, and where.
 */
#include "items/RoomItemFireplace.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "items/FireplaceLayout.h"
#include "model/PropertySummary.h"
#include "model/RoomItemHeaders.h"
#include "model/ZORData.h"

#include <cstdint>
#include <vector>

namespace {

// Plans from this version on store the open flag; item records from the
// second one on store the fireplace type.
constexpr int32_t kVersionOpenFlag = 510310;
constexpr int32_t kVersionEPCType = 7010100;

constexpr int32_t kDefaultWidth = 200;
constexpr int32_t kDefaultDepth = 500;
constexpr int32_t kTypeOpen = 1;
constexpr int32_t kTypeClosed = 2;

} // namespace

int32_t CRoomItemFireplace::m_SubTypeToKeep(int32_t nSubType)
{
    // The unsigned cast turns a negative sub-type into a huge number, so one comparison rejects
    // both ends: -1 becomes kSubTypePlaced, while 0 stays 0.
    return static_cast<uint32_t>(nSubType) <= kMaxItemSubType ? nSubType : kSubTypePlaced;
}

CRoomItemFireplace::CRoomItemFireplace(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
}

CRoomItemFireplace::~CRoomItemFireplace() = default;

bool CRoomItemFireplace::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header,
                                const InitialLoader* pBody, int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    int32_t nBreast = 0;
    ar >> nBreast;
    if (nVersion >= kVersionOpenFlag)
        ar >> m_bOpen;
    // Derived from the open flag first, as a fallback; a record new enough to hold a type
    // overwrites it below.
    m_nEPCType = m_bOpen != 0 ? kTypeOpen : kTypeClosed;
    m_bHearthShown = m_nWidth > 0 ? 1 : 0;
    m_bChimneyShown = nBreast > 0 ? 1 : 0;
    // A stored -1200 loads as a hidden breast 1200 wide. Negating in 64 bits keeps the lowest
    // 32-bit value from overflowing.
    m_nBreastWidth = nBreast < 0 ? GeomArith::Clamp(-static_cast<int64_t>(nBreast)) : nBreast;
    if (nVersion >= kVersionEPCType)
        ar >> m_nEPCType;
    return true;
}

bool CRoomItemFireplace::m_Save(CArchive& ar)
{
    // The width is zeroed just for the base record and put back before the result is checked, so a
    // failed save leaves the item unchanged too.
    const int32_t nWidth = m_nWidth;
    if (m_bHearthShown == 0)
        m_nWidth = 0;
    const bool bSaved = CRoomItem::m_Save(ar);
    m_nWidth = nWidth;
    if (!bSaved) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"Fireplace"), -1);
        return false;
    }
    // The record has no flag for the breast: a hidden one keeps its width,
    // negated, so that it loads hidden and still opens its wall.
    ar << (m_bChimneyShown == 0 && m_nBreastWidth > 0 ? -m_nBreastWidth : m_nBreastWidth);
    ar << m_bOpen;
    ar << m_nEPCType;
    return true;
}

void CRoomItemFireplace::m_GetAutoMarkers(PropertySummary& tally) const
{
    tally.m_strMarkers += m_GetMarkers();
}

bool CRoomItemFireplace::m_BlocksWallLabel(bool bFlag) const
{
    // False only when the flag is clear, the breast is wide enough to open the wall and the hearth
    // is narrower than kWideHearth.
    return bFlag || m_nBreastWidth < kOpeningBreastWidth || m_nWidth >= kWideHearth;
}

int32_t CRoomItemFireplace::m_GetNoteText(const CString& strText) const
{
    return strText == CString(L"OpenFireplace") && m_bOpen != 0 ? 1 : 0;
}

int32_t CRoomItemFireplace::m_GetOpeningStart() const
{
    if (!m_HasOpening())
        return CRoomItem::m_GetOpeningStart();
    return GeomArith::Clamp(static_cast<int64_t>(m_nWallPos) - m_nBreastWidth / 2);
}

int32_t CRoomItemFireplace::m_GetOpeningEnd() const
{
    if (!m_HasOpening())
        return CRoomItem::m_GetOpeningEnd();
    // Adding the full width to the start keeps odd widths exact: a breast of 1201 at 3000 runs
    // from 2400 to 3601.
    return GeomArith::Clamp(static_cast<int64_t>(m_GetOpeningStart()) + m_nBreastWidth);
}

void CRoomItemFireplace::m_SetDefaultSize()
{
    m_nWidth = kDefaultWidth;
    m_nDepth = kDefaultDepth;
}

CRoomItem::AttributeList CRoomItemFireplace::m_ReadEPCAttributes(const AttributeList& node)
{
    // The base reads the whole node and its result is returned as it is; if "epctype" occurs
    // twice, the last one counts.
    AttributeList result = CRoomItem::m_ReadEPCAttributes(node);
    for (const auto& attribute : node) {
        if (attribute.first == CString(L"epctype"))
            m_nEPCType = Text::m_String2Int(attribute.second.imp);
    }
    return result;
}

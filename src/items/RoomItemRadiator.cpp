/*
 * Keeps a radiator's valve flag, its sizes and wall opening, and the process-wide switch for
 * showing radiators. The flag follows the common record in the archive, and m_GetNoteText turns it
 * into the yes or no that m_HasTRV relies on.
 */
#include "items/RoomItemRadiator.h"

#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "model/InstanceData.h"
#include "model/PropertySummary.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>

namespace {

// Radiators answer m_HasOptionBit0 from this, so one change alters the answer for all of them.
bool g_bShowRads = false;

// Plans from this version on store the valve flag.
constexpr int32_t kVersionTRV = 510306;

constexpr int32_t kDefaultWidth = 500;
constexpr int32_t kDefaultDepth = 70;

} // namespace

CRoomItemRadiator::CRoomItemRadiator(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
}

CRoomItemRadiator::~CRoomItemRadiator() = default;

void CRoomItemRadiator::m_SetShowRads(bool bShow)
{
    g_bShowRads = bShow;
}

bool CRoomItemRadiator::m_GetShowRads()
{
    return g_bShowRads;
}

CString CRoomItemRadiator::m_GetTypeName(int32_t nKind)
{
    // The order must match the Kind enum, since the sub-type is the index: 2 gives "Warm air
    // vent", while -1 and 7 give "(Unknown)".
    static const wchar_t* const kNames[] = {L"Single radiator", L"Double radiator",  L"Warm air vent",
                                            L"Storage heater",  L"Heated towel rail", L"Electric heater",
                                            L"Water/Oil filled heater"};
    constexpr int32_t kCount = static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0]));
    return CString(nKind >= 0 && nKind < kCount ? kNames[nKind] : L"(Unknown)");
}

bool CRoomItemRadiator::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                               int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    // An older plan has no such field, and reading one would eat into whatever follows. The flag
    // then keeps its value, 0 in a new item.
    if (nVersion >= kVersionTRV)
        ar >> m_bTRV;
    return true;
}

bool CRoomItemRadiator::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar))
        return false;
    ar << m_bTRV;
    return true;
}

void CRoomItemRadiator::m_GetAutoMarkers(PropertySummary& tally) const
{
    tally.m_strMarkers += m_GetMarkers();
}

int32_t CRoomItemRadiator::m_GetNoteText(const CString& strText) const
{
    // The condition covers both tests, so a flag of 2 still gives 1, whereas m_GetTRV returns the
    // stored 2.
    return strText == CString(L"TRV") && m_bTRV != 0 ? 1 : 0;
}

void CRoomItemRadiator::m_SetDefaultSize()
{
    m_nWidth = kDefaultWidth;
    m_nDepth = kDefaultDepth;
}

int32_t CRoomItemRadiator::m_GetDrawWidth() const
{
    return std::max(m_nWidth, kDefaultWidth);
}

void CRoomItemRadiator::m_LayOutOwnValues()
{
    // The wall opening follows the drawn width.
    const int64_t nWidth = m_GetDrawWidth();
    // The wall position is the radiator's centre: position 1000 with width 500 opens from 750. The
    // 64-bit subtraction cannot overflow for positions near the int limits.
    m_SetGapStart(GeomArith::Clamp(static_cast<int64_t>(m_nWallPos) - nWidth / 2));
    m_SetGapLength(GeomArith::Clamp(nWidth));
}

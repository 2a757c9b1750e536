/*
 * Keeps the wall data of building parts, reads past old records and finds elements by a number
 * text. A part's construction and insulation are only hidden while it has no rooms: the getters
 * answer 0, but the stored values return with the next room and are saved unmasked. The skipping
 * readers exist to leave the archive at the next field, so the number and types of their reads
 * must match what was stored.
 */
#include "model/SmallRecords.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPoint.h"

#include <algorithm>

void BuildingPartRecord::m_Reset(int32_t nKind)
{
    m_nKind = nKind;
    m_nConstruction = 0;
    m_nInsulation = 0;
    m_nRoomCount = 0;
}

void BuildingPartRecord::m_AddRooms(int32_t nDelta)
{
    // Added in 64 bits and then clamped: 2 rooms with a delta of -5 give 0.
    const int64_t count = static_cast<int64_t>(m_nRoomCount) + nDelta;
    m_nRoomCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

int32_t BuildingPartRecord::m_GetConstruction() const
{
    return (m_nKind == 3 || m_nRoomCount > 0) ? m_nConstruction : 0;
}

int32_t BuildingPartRecord::m_GetInsulation() const
{
    return (m_nKind == 3 || m_nRoomCount > 0) ? m_nInsulation : 0;
}

void BuildingPartRecord::m_Load(CArchive& ar)
{
    ar >> m_nConstruction;
    ar >> m_nInsulation;
}

void BuildingPartRecord::m_Save(CArchive& ar) const
{
    ar << m_nConstruction;
    ar << m_nInsulation;
}

int BuildingPartRecord::m_WallTypeIndex(int nPart)
{
    switch (nPart) {
    case 0:
    case 1:
    case 2:
        return nPart;
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return -1;
    }
}

void SkipPatternRecord(CArchive& ar)
{
    int32_t value = 0;
    ar >> value >> value;
    CMPoint pt;
    pt.m_Load(ar);
    for (int i = 0; i < 5; ++i)
        ar >> value;
}

std::unique_ptr<CMetaDraw> NewMetaDraw()
{
    return std::make_unique<CMetaDraw>(new CDrawTransform());
}

bool SkipLegacyDisplayList(CArchive& ar, int32_t nDrawVersion)
{
    // Read into a list of its own and dropped with it.
    return NewMetaDraw()->m_LoadLegacy(ar, nDrawVersion);
}

void* ElementByIndexTextImpl(const std::vector<void*>& elements, const CString& text)
{
    // Only the first character is tested, which also rejects a minus sign; whatever follows a
    // leading digit is left to the number parser.
    if (text.IsEmpty() || !Text::m_IsNumber(text.Left(1)))
        return nullptr;
    const int index = Text::m_String2Int(text.imp);
    if (index < 0 || static_cast<size_t>(index) >= elements.size())
        return nullptr;
    return elements[static_cast<size_t>(index)];
}

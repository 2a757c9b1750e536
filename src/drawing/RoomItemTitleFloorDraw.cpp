// The floor title's picture in its display list: its lines (the floor's
// name, its area and the area of each group of rooms), centred above the
// floor's rooms.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The name is bold and drawn as a title; the other lines as labels.
constexpr int kTextAlignCentre = 6;
constexpr int kTextKindFloorName = 8;
constexpr int kTextKindFloorArea = 16;

// How far the lines' block stands above the floor's rooms.
constexpr int64_t kGapAboveRooms = 215;

int ClampToInt(int64_t v)
{
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// n × 9 / 8: a line's height with the space below it.
int64_t WithSpacing(int64_t n)
{
    return n * 9 / 8;
}

} // namespace

std::vector<FloorTitleLine> CRoomItemTitleFloor::m_GetLines(const CFloor* pFloor, CZORData* pData) const
{
    std::vector<FloorTitleLine> lines;
    if (pFloor == nullptr || pData == nullptr)
        return lines;
    const CTextSizes& sizes = pData->m_GetTextSizes();
    const bool bMetres = pData->m_GetFPShowsMetres() != 0;
    const bool bFeet = pData->m_GetFPShowsFeet() != 0;

    const int32_t nNameSize = sizes.m_GetTextHeight(0);
    lines.push_back({m_GetFloorTitleText(), nNameSize, nNameSize});

    const std::vector<int32_t> groups = pFloor->m_GetAreaGroups();
    const int32_t nAreaSize = static_cast<int32_t>(sizes.m_GetTextHeight(2) / 1.2);
    CString strMain = m_GetAreaText(pFloor->m_GetAreaGroupArea(1), bMetres, bFeet);
    if (!groups.empty())
        strMain.Replace(CString(L"Approx. "), CString(L"Main area: approx. "));
    lines.push_back({strMain, nAreaSize, nAreaSize});

    const int32_t nGroupSize = ClampToInt(static_cast<int64_t>(nAreaSize) * 3 / 5);
    for (const int32_t nGroup : groups) {
        CString strGroup = pData->m_GetAreaName(nGroup);
        strGroup.MakeLower();
        CString strArea = m_GetAreaText(pFloor->m_GetAreaGroupArea(nGroup), bMetres, bFeet);
        strArea.MakeLower();
        lines.push_back({CString(L"Plus ") + strGroup + CString(L", ") + strArea, nGroupSize,
                         ClampToInt(WithSpacing(nGroupSize))});
    }
    return lines;
}

void CRoomItemTitleFloor::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CZORData* pData = m_GetData();
    if (pList == nullptr || pData == nullptr)
        return;
    const std::vector<FloorTitleLine> lines = m_GetLines(m_pFloor, pData);
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);

    // In 64 bits: the sizes follow a custom text height that a damaged plan
    // may hold at any value.
    const int64_t s0 = lines[0].m_nSize;
    const int64_t s1 = lines[1].m_nSize;
    pList->m_AddText(transform, CMPoint(0, 0), lines[0].m_strText, lines[0].m_nSize, 1, 0, 0, kTextAlignCentre,
                     kTextKindFloorName);
    pList->m_AddText(transform, CMPoint(0, ClampToInt(WithSpacing(s0) + s1 / 2 - s0 / 2)), lines[1].m_strText,
                     lines[1].m_nSize, 0, 0, 0, kTextAlignCentre, kTextKindFloorArea);
    int64_t nRunning = WithSpacing(s1) + WithSpacing(s0) - s0 / 2;
    for (size_t i = 2; i < lines.size(); ++i) {
        const int64_t si = lines[i].m_nSize;
        pList->m_AddText(transform, CMPoint(0, ClampToInt(nRunning + si / 2)), lines[i].m_strText, lines[i].m_nSize,
                         0, 0, 0, kTextAlignCentre, kTextKindFloorArea);
        if (i + 1 < lines.size())
            nRunning += WithSpacing(si);
    }
}

CMPoint CRoomItemTitleFloor::m_GetAutoPlace(CZORMapping* pMapping) const
{
    CZORData* pData = m_GetData();
    if (pData == nullptr || m_pFloor == nullptr)
        return m_ptPos;
    // Centred above the rooms' extent (their walls grown by the external
    // thickness, their items and titles), as high as the lines need.
    const std::vector<FloorTitleLine> lines = m_GetLines(m_pFloor, pData);
    const CMRect box = m_pFloor->m_GetCachedExtent(pMapping, pData->m_GetExternalWallThickness());
    const CTextSizes& sizes = pData->m_GetTextSizes();
    const int64_t nGroups = std::max<int64_t>(1, static_cast<int64_t>(lines.size()) - 2);
    const int64_t h1 = sizes.m_GetTitleHeight();
    const int64_t h2 = sizes.m_GetTitleHeight2();
    const int64_t h3 = sizes.m_GetTitleHeight3();
    const int64_t nHeight = WithSpacing(h1) + WithSpacing(h2) + h2 / 8 + WithSpacing(h3) * (nGroups - 1);
    return CMPoint(box.m_CenterPoint().x, ClampToInt(box.top - nHeight - kGapAboveRooms));
}

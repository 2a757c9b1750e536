/*
 * Writes one nested element from an energy totals object: an outer element, eight groups inside
 * it, and one integer element per count inside each group. The counts are read through getters and
 * nothing is calculated here. Each group is one call of a small helper that opens, fills and
 * closes its element, so the order of the calls and of the pairs in them is the order of the
 * output.
 */
#include "documents/EPCTotalsXml.h"

#include "documents/XmlDocument.h"
#include "survey/EPCTotals.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

using Values = std::initializer_list<std::pair<const wchar_t*, int32_t>>;

// The list only refers to an array that lives until the end of the calling expression, so it may
// be walked here but not kept for later.
void WriteGroup(CXmlWriter& writer, const wchar_t* pszGroup, Values values)
{
    writer.m_OpenElement(CString(pszGroup));
    // Each pair becomes a child element in list order. A count of zero is not skipped, so the
    // shape of the group is the same for every plan.
    for (const auto& [pszName, nValue] : values)
        writer.m_WriteElementInt(CString(pszName), nValue);
    writer.m_CloseElement(CString(pszGroup));
}

} // namespace

void m_WriteEPCTotals(const EPCTotals& t, CXmlWriter& writer)
{
    writer.m_OpenElement(CString(L"EPCTOTALS"));
    WriteGroup(writer, L"HABITABLE", {{L"TOTAL", t.m_GetHabitableRooms()}, {L"HEATED", t.m_GetHeatedRooms()}});
    WriteGroup(writer, L"LIGHTING",
               {{L"STANDARD", t.m_GetStandardLights()}, {L"LOWENERGY", t.m_GetLowEnergyLights()}});
    // The radiator counts are split over two groups by index: 0, 1 and 4 are written here, 2, 3, 5
    // and 6 under OTHERHEATING. No index appears in both, so no radiator count is written twice.
    WriteGroup(writer, L"RADS",
               {{L"SINGLE", t.m_GetRadiators(0)},
                {L"DOUBLE", t.m_GetRadiators(1)},
                {L"HEATEDTOWELRAIL", t.m_GetRadiators(4)},
                {L"TRVS", t.m_GetRadiatorTRVs()}});
    // The indexes do not follow the output order: 9 is written fifth, between 4 and 5. Sorting the
    // rows by index would move FIXEDELECTRIC to the end.
    WriteGroup(writer, L"FIREPLACES",
               {{L"OPEN", t.m_GetFireplaces(1)},
                {L"CLOSED", t.m_GetFireplaces(2)},
                {L"GASFIRE", t.m_GetFireplaces(3)},
                {L"STOVE", t.m_GetFireplaces(4)},
                {L"FIXEDELECTRIC", t.m_GetFireplaces(9)},
                {L"OPENFIREINGRATE", t.m_GetFireplaces(5)},
                {L"OPENFIREINGRATEWITHBOILER", t.m_GetFireplaces(6)},
                {L"CLOSEDROOMHEATER", t.m_GetFireplaces(7)},
                {L"CLOSEDROOMHEATERWITHBOILER", t.m_GetFireplaces(8)}});
    // Index 3 comes before index 2 here, again for the element order.
    WriteGroup(writer, L"OTHERHEATING",
               {{L"STORAGE", t.m_GetRadiators(3)},
                {L"WARMAIR", t.m_GetRadiators(2)},
                {L"ELECTRIC", t.m_GetRadiators(5)},
                {L"WATEROIL", t.m_GetRadiators(6)},
                {L"OTHERTRVS", t.m_GetOtherTRVs()}});
    WriteGroup(writer, L"WINDOWS",
               {{L"SINGLE", t.m_GetWindows(1)},
                {L"DOUBLE", t.m_GetWindows(2)},
                {L"TRIPLE", t.m_GetWindows(3)},
                {L"SECONDARY", t.m_GetWindows(4)},
                {L"DRAFTPROOFED", t.m_GetWindowDraftProofed()},
                {L"NOTDRAFTPROOFED", t.m_GetWindowNotDraftProofed()},
                {L"DRAFTPROOFINGIGNORED", t.m_GetWindowDraftProofingIgnored()}});
    WriteGroup(writer, L"DOORS",
               {{L"HALF", t.m_GetDoors(1)},
                {L"SINGLE", t.m_GetDoors(2)},
                {L"DOUBLE", t.m_GetDoors(3)},
                {L"PART", t.m_GetDoors(4)},
                {L"SECONDARY", t.m_GetDoors(5)},
                {L"DRAFTPROOFED", t.m_GetDoorDraftProofed()},
                {L"NOTDRAFTPROOFED", t.m_GetDoorNotDraftProofed()},
                {L"DRAFTPROOFINGIGNORED", t.m_GetDoorDraftProofingIgnored()},
                {L"INSULATED", t.m_GetInsulatedDoors()},
                {L"TOTALOPENINGS", t.m_GetOpenings()}});
    WriteGroup(writer, L"BATHSANDSHOWERS",
               {{L"ROOMCOUNT", t.m_GetBathShowerRooms()},
                {L"MIXERSINCUBICLES", t.m_GetMixersInCubicles()},
                {L"MIXERSOVERBATHS", t.m_GetMixersOverBaths()}});
    writer.m_CloseElement(CString(L"EPCTOTALS"));
}

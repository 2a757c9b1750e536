/*
 * Turns one floor's totals into the short texts and line lists shown for it. The functions keep no
 * state: each reads its counts from the totals, the floor or the perimeter and words them through
 * the small helpers at the top. Those helpers divide without checking, so every caller first makes
 * sure that the whole is above zero. Having nothing to show gives "(none)" in several lists, but
 * an empty list for fireplaces and for other heating without any kinds.
 */
#include "survey/EPCFloorTotals.h"

#include "foundation/Area.h"
#include "foundation/Text.h"
#include "items/RoomItemRadiator.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "survey/EPCTotals.h"
#include "survey/HeatLossInfo.h"

namespace {

const wchar_t kNone[] = L"(none)";

CString Int(int32_t n)
{
    return Text::m_Int2String(n);
}

// "25%": the part of the whole, rounded as fixed-point formatting rounds.
CString Percent(int32_t nPart, int32_t nWhole)
{
    // The whole must not be zero. Multiplying by 100.0 moves the sum to floating point before the
    // division, so 2 of 3 gives 66.67 and then "67%".
    return Text::m_Double2String(0, nPart * 100.0 / nWhole) + L"%";
}

CString Metres(int32_t nMM)
{
    return Text::m_Metres2String(nMM, false, true);
}

CString AreaText(int64_t nArea)
{
    return Text::m_AddSquareMetres(Text::m_Area2String(CArea(nArea)));
}

// "with 2 TRVs (67%)".
CString TRVLine(int32_t nTRVs, int32_t nHeaters)
{
    // Only a count of exactly 1 drops the "s", so none fitted reads "with 0 TRVs (0%)". The number
    // of heaters must be above zero.
    return CString(L"with ") + Int(nTRVs) + L" TRV" + (nTRVs == 1 ? L"" : L"s") + L" (" + Percent(nTRVs, nHeaters) +
           L")";
}

// "2 draft proofed (50%)" and "2 not draft proofed (50%)", the first after
// the lead-in.
void AddDraftProofingLines(std::vector<CString>& lines, const wchar_t* pszLeadIn, int32_t nProofed,
                           int32_t nNotProofed)
{
    // The percentages are shares of these two counts alone, so ignored items must not be mixed in.
    // With 3 proofed and 1 not, the lines show 75% and 25%. The sum must be above zero.
    const int32_t nBoth = nProofed + nNotProofed;
    lines.push_back(CString(pszLeadIn) + Int(nProofed) + L" draft proofed (" + Percent(nProofed, nBoth) + L")");
    lines.push_back(Int(nNotProofed) + L" not draft proofed (" + Percent(nNotProofed, nBoth) + L")");
}

} // namespace

CString m_FormatEPCCount(int32_t nCount, const CString& strName, int32_t nTotal)
{
    CString str = Int(nCount) + L" " + strName;
    // A total of 0 is how a caller asks for the count without a percentage, and the test also
    // keeps Percent from dividing by zero.
    if (nTotal > 0)
        str += CString(L" (") + Percent(nCount, nTotal) + L")";
    return str;
}

CString m_FormatEPCFloorArea(const EPCTotals& totals)
{
    // The roof area is treated as part of the floor area, not as an addition to it, so the main
    // part is the difference: 8 in all with 2 in the roof leaves 6. A floor with no area at all
    // gets the plain text, because the roof area must be above zero before the two are compared.
    const int64_t nArea = totals.m_GetFloorArea();
    const int64_t nRoof = totals.m_GetRoomInRoofArea();
    CString str = AreaText(nArea);
    if (nRoof > 0 && nRoof == nArea)
        str += L" (Room in roof)";
    else if (nRoof > 0)
        str += CString(L" (Main: ") + AreaText(nArea - nRoof) + L", Room in roof: " + AreaText(nRoof) + L")";
    return str;
}

CString m_FormatEPCAverageHeight(const CFloor& floor)
{
    return Metres(floor.m_GetAverageHeight(-1));
}

CString m_FormatEPCHeatLossPerimeter(const EPCTotals& totals)
{
    return Metres(totals.m_GetHeatLossPerimeter());
}

CString m_FormatEPCGlazedPerimeter(const EPCTotals& totals)
{
    return Metres(totals.m_GetGlazedPerimeter());
}

CString m_FormatEPCPartyWallAndHC(const EPCTotals& totals, const CPerimeter& perimeter)
{
    // The two lengths come from different objects, so the totals and the perimeter must belong to
    // the same floor for the sum to mean anything.
    return Metres(totals.m_GetPartyWallLength() + perimeter.m_GetSectionLength(-1, HLT_HEATEDCORRIDOR, false));
}

CString m_FormatEPCUHCorrAltWall(const EPCTotals& totals)
{
    return Metres(totals.m_GetUHCorrAltWallLength());
}

CString m_FormatEPCHabitableRooms(const EPCTotals& totals)
{
    return Int(totals.m_GetHabitableRooms()) + L" (" + Int(totals.m_GetHeatedRooms()) + L" heated)";
}

CString m_FormatEPCAltWallArea(const CPerimeter& perimeter)
{
    return perimeter.m_GetAlternativeWallText(-1);
}

CString m_FormatEPCOpenings(const EPCTotals& totals)
{
    return Int(totals.m_GetOpenings());
}

CString m_FormatEPCLighting(const EPCTotals& totals)
{
    const int32_t nLow = totals.m_GetLowEnergyLights();
    const int32_t nAll = totals.m_GetStandardLights() + nLow;
    if (nAll == 0)
        return CString(kNone);
    // This is whole-number division, which cuts the fraction off, unlike Percent: 2 of 3 lights
    // gives 66% here where Percent would give 67%.
    return Int(nLow * 100 / nAll) + L"% (" + Int(nLow) + L" of " + Int(nAll) + L")";
}

std::vector<CString> m_FormatEPCRadiators(const EPCTotals& totals)
{
    const int32_t nRadiators = totals.m_GetRadiatorCount();
    // The summed count decides, not the presence of kinds, since a reset record keeps its kinds
    // with a count of 0. Once the sum is above zero, a kind with none still gets its own line.
    if (nRadiators < 1)
        return {CString(kNone)};
    std::vector<CString> lines = totals.m_GetRadiatorLines();
    lines.push_back(TRVLine(totals.m_GetRadiatorTRVs(), nRadiators));
    return lines;
}

std::vector<CString> m_FormatEPCFireplaces(const EPCTotals& totals)
{
    // The order of this array is the order of the lines, which is why type 9 stands between 4 and
    // 5. A type missing from the array is not shown, even when it has been counted.
    static const struct {
        int32_t nType;
        const wchar_t* pszName;
    } kTypes[] = {
        {1, L"open"},
        {2, L"closed"},
        {3, L"gas fire"},
        {4, L"stove"},
        {9, L"fixed electric fire"},
        {5, L"open fire in grate"},
        {6, L"open fire in grate with boiler"},
        {7, L"closed room heater"},
        {8, L"closed room heater with boiler"},
    };
    std::vector<CString> lines;
    for (const auto& type : kTypes) {
        const int32_t n = totals.m_GetFireplaces(type.nType);
        if (n > 0)
            lines.push_back(m_FormatEPCCount(n, CString(type.pszName), 0));
    }
    return lines;
}

std::vector<CString> m_FormatEPCBathsAndShowers(const EPCTotals& totals)
{
    // The room count alone decides whether anything is shown; after that both mixer lines appear
    // even at 0.
    if (totals.m_GetBathShowerRooms() <= 0)
        return {CString(kNone)};
    return {Int(totals.m_GetBathShowerRooms()) + L" rooms",
            Int(totals.m_GetMixersInCubicles()) + L" mixers in cubicles",
            Int(totals.m_GetMixersOverBaths()) + L" mixers over baths"};
}

std::vector<CString> m_FormatEPCOtherHeating(const EPCTotals& totals)
{
    std::vector<CString> lines;
    const auto pairs = totals.m_GetOtherHeating();
    // No kinds at all gives an empty list, which differs from the "(none)" given below for kinds
    // that are present but add up to nothing.
    if (pairs.empty())
        return lines;
    for (const auto& [nKind, nCount] : pairs)
        lines.push_back(CRoomItemRadiator::m_GetTypeName(nKind) + L"s: " + Int(nCount));
    const int32_t nHeaters = totals.m_GetOtherHeatingCount();
    // Drops the lines built above when every kind stands at 0, and keeps TRVLine from dividing by
    // zero.
    if (nHeaters < 1)
        return {CString(kNone)};
    lines.push_back(TRVLine(totals.m_GetOtherTRVs(), nHeaters));
    return lines;
}

std::vector<CString> m_FormatEPCWindows(const EPCTotals& totals)
{
    static const struct {
        int32_t nCategory;
        const wchar_t* pszName;
    } kCategories[] = {
        {1, L" single ("}, {2, L" double ("}, {3, L" triple ("}, {4, L" secondary ("}, {0, L" unknown ("},
    };
    // The whole for the percentages is the sum over all categories, so 1 single and 3 double read
    // 25% and 75%. A category that gets a line is itself part of this sum, which therefore cannot
    // be zero there.
    int32_t nWindows = 0;
    for (int32_t i = 0; i < EPCTotals::kWindowCategories; ++i)
        nWindows += totals.m_GetWindows(i);
    const int32_t nProofed = totals.m_GetWindowDraftProofed();
    const int32_t nNotProofed = totals.m_GetWindowNotDraftProofed();
    const int32_t nIgnored = totals.m_GetWindowDraftProofingIgnored();
    // The draft-proofing counts, not the glazing counts, decide whether there are windows to show.
    if (nProofed + nNotProofed + nIgnored <= 0)
        return {CString(kNone)};

    std::vector<CString> lines;
    for (const auto& category : kCategories) {
        const int32_t n = totals.m_GetWindows(category.nCategory);
        if (n > 0)
            lines.push_back(Int(n) + category.pszName + Percent(n, nWindows) + L")");
    }
    // Skipped when all windows are ignored, as the two percentages would then have a whole of
    // zero. The ignored line follows in either case.
    if (nProofed + nNotProofed > 0)
        AddDraftProofingLines(lines, L"of which ", nProofed, nNotProofed);
    lines.push_back(Int(nIgnored) + L" ignored");
    return lines;
}

std::vector<CString> m_FormatEPCDoors(const EPCTotals& totals)
{
    static const wchar_t* const kGlazings[] = {L" half glazed", L" single", L" double", L" part", L" secondary"};
    const int32_t nProofed = totals.m_GetDoorDraftProofed();
    const int32_t nNotProofed = totals.m_GetDoorNotDraftProofed();
    const int32_t nIgnored = totals.m_GetDoorDraftProofingIgnored();
    if (nProofed + nNotProofed + nIgnored <= 0)
        return {CString(kNone)};

    std::vector<CString> lines;
    // Glazings are numbered from 1 and the names from 0, so glazing 3 takes entry 2, " double".
    // Doors stored with glazing 0 get no line here.
    for (int32_t nGlazing = 1; nGlazing <= 5; ++nGlazing) {
        const int32_t n = totals.m_GetDoors(nGlazing);
        if (n > 0)
            lines.push_back(Int(n) + kGlazings[nGlazing - 1]);
    }
    // With only ignored doors there is nothing to take a percentage of, so the list ends here.
    if (nProofed + nNotProofed <= 0) {
        lines.push_back(Int(nIgnored) + L" ignored");
        return lines;
    }
    // "of which" needs a glazing line before it to refer to; without one the text starts directly
    // with the count.
    AddDraftProofingLines(lines, lines.empty() ? L"" : L"of which ", nProofed, nNotProofed);
    lines.push_back(Int(nIgnored) + L" ignored");
    if (totals.m_GetInsulatedDoors() > 0)
        lines.push_back(Int(totals.m_GetInsulatedDoors()) + L" with insulation");
    return lines;
}

/*
 * Checks the tallies that an EPCTotals record keeps and the texts formatted from them. The tests
 * fill records through add and set calls, then compare getters or formatted strings with literal
 * values. A record accumulates, so later expectations in a test depend on the calls before them,
 * and an extra call shifts the counts further down. The last test also builds a one-room plan,
 * because its texts are read from a perimeter as well.
 */
#include "foundation/Text.h"
#include "model/TestPlan.h"
#include "survey/EPCFloorTotals.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the expected list as CStrings, so that EXPECT_EQ can compare it whole, order and length
// included. Lines({}) gives an empty vector, which differs from a list holding "(none)".
std::vector<CString> Lines(std::initializer_list<const wchar_t*> lines)
{
    std::vector<CString> result;
    for (const wchar_t* psz : lines)
        result.emplace_back(psz);
    return result;
}

// Repeats a counting method that takes no arguments, passed as a member pointer. A count of zero
// or less calls nothing.
void AddTimes(EPCTotals& totals, void (EPCTotals::*pAdd)(), int n)
{
    for (int i = 0; i < n; ++i)
        (totals.*pAdd)();
}

} // namespace

TEST(EPCTotals, IndicesOutsideTheArraysCountNowhere)
{
    EPCTotals totals;
    totals.m_AddDoor(3);
    totals.m_AddDoor(7);
    totals.m_AddDoor(-1);
    totals.m_AddFireplace(9);
    totals.m_AddFireplace(12);
    totals.m_AddWindows(2, 2);
    totals.m_AddWindows(5, 4);
    EXPECT_EQ(totals.m_GetDoors(3), 1);
    EXPECT_EQ(totals.m_GetFireplaces(9), 1);
    EXPECT_EQ(totals.m_GetWindows(2), 2);
    // Summing the whole range shows that a rejected index was not counted under another one.
    int nDoors = 0;
    for (int i = 0; i < EPCTotals::kDoorGlazings; ++i)
        nDoors += totals.m_GetDoors(i);
    int nFireplaces = 0;
    for (int i = 0; i < EPCTotals::kFireplaceTypes; ++i)
        nFireplaces += totals.m_GetFireplaces(i);
    EXPECT_EQ(nDoors, 1);
    EXPECT_EQ(nFireplaces, 1);
    // The getters take an index outside the range too, and answer 0.
    EXPECT_EQ(totals.m_GetDoors(7), 0);
    EXPECT_EQ(totals.m_GetFireplaces(12), 0);
    EXPECT_EQ(totals.m_GetWindows(5), 0);
}

TEST(EPCTotals, HeatersByKindAddAndReset)
{
    // Two single radiators, one with a TRV, and a storage heater.
    EPCTotals floor;
    floor.m_AddRadiator(0);
    floor.m_AddRadiator(0);
    floor.m_AddTRV(0);
    // Kind 3 goes to the other heating, so the radiator count stays at 2.
    floor.m_AddRadiator(3);
    floor.m_SetAverageHeight(2400);
    floor.m_SetFloorArea(1000);
    floor.m_SetHasDoors();
    EXPECT_EQ(floor.m_GetRadiatorCount(), 2);
    EXPECT_EQ(floor.m_GetRadiatorTRVs(), 1);
    EXPECT_EQ(floor.m_GetOtherHeatingCount(), 1);
    EXPECT_EQ(floor.m_GetOtherTRVs(), 0);
    EXPECT_EQ(floor.m_GetRadiatorLines(), Lines({L"Single radiators: 2"}));
    EXPECT_EQ(floor.m_GetOtherHeating(), (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));

    // The house: counts and areas add up, the per-floor values do not.
    EPCTotals upstairs;
    upstairs.m_AddRadiator(1);
    upstairs.m_AddTRV(1);
    upstairs.m_SetFloorArea(500);
    upstairs.m_SetAverageHeight(2600);
    EPCTotals house;
    house.m_Add(floor);
    house.m_Add(upstairs);
    EXPECT_EQ(house.m_GetRadiatorLines(), Lines({L"Single radiators: 2", L"Double radiators: 1"}));
    EXPECT_EQ(house.m_GetRadiatorTRVs(), 2);
    EXPECT_EQ(house.m_GetFloorArea(), 1500);
    // Neither floor's height, 2400 or 2600, is carried into the sum.
    EXPECT_EQ(house.m_GetAverageHeight(), 0);
    // One floor with doors is enough: upstairs never set the flag.
    EXPECT_EQ(house.m_GetHasDoors(), 1);

    // A reset keeps the kinds seen, with zero counts.
    house.m_Reset();
    EXPECT_EQ(house.m_GetRadiatorLines(), Lines({L"Single radiators: 0", L"Double radiators: 0"}));
    EXPECT_EQ(house.m_GetOtherHeating(), (std::vector<std::pair<int32_t, int32_t>>{{3, 0}}));
    EXPECT_EQ(house.m_GetFloorArea(), 0);
}

TEST(EPCFloorTotals, SingleTexts)
{
    EPCTotals totals;
    // With no lights there is no total to take a percentage of, hence the fixed text.
    EXPECT_EQ(m_FormatEPCLighting(totals), L"(none)");
    totals.m_AddLowEnergyLights(1);
    totals.m_AddStandardLights(2);
    EXPECT_EQ(m_FormatEPCLighting(totals), L"33% (1 of 3)");

    // Areas are held in square millimetres: 8000000 / 1000000 prints as 8.00.
    totals.m_SetFloorArea(8000000);
    EXPECT_EQ(m_FormatEPCFloorArea(totals), L"8.00m\u00B2");
    // The roof room is part of the floor area, not an addition to it: 8.00 - 2.00 leaves 6.00 for
    // the main part.
    totals.m_SetRoomInRoofArea(2000000);
    EXPECT_EQ(m_FormatEPCFloorArea(totals), L"8.00m\u00B2 (Main: 6.00m\u00B2, Room in roof: 2.00m\u00B2)");
    // The roof room now takes up the whole area, so no split is printed.
    totals.m_SetRoomInRoofArea(8000000);
    EXPECT_EQ(m_FormatEPCFloorArea(totals), L"8.00m\u00B2 (Room in roof)");

    totals.m_SetHeatLossPerimeter(12340);
    EXPECT_EQ(m_FormatEPCHeatLossPerimeter(totals), L"12.34m");
    EXPECT_EQ(m_FormatEPCGlazedPerimeter(totals), L"0.00m");
    AddTimes(totals, &EPCTotals::m_AddHabitableRoom, 4);
    AddTimes(totals, &EPCTotals::m_AddHeatedRoom, 3);
    EXPECT_EQ(m_FormatEPCHabitableRooms(totals), L"4 (3 heated)");
    EXPECT_EQ(m_FormatEPCCount(1, CString(L"open"), 3), L"1 open (33%)");
    // A total of 0 leaves the percentage out.
    EXPECT_EQ(m_FormatEPCCount(2, CString(L"open"), 0), L"2 open");
}

TEST(EPCFloorTotals, Lists)
{
    EPCTotals totals;
    EXPECT_EQ(m_FormatEPCRadiators(totals), Lines({L"(none)"}));
    // Fireplaces and other heating give an empty list when nothing is counted, where the other
    // lists give one "(none)" line.
    EXPECT_EQ(m_FormatEPCFireplaces(totals), Lines({}));
    EXPECT_EQ(m_FormatEPCBathsAndShowers(totals), Lines({L"(none)"}));
    EXPECT_EQ(m_FormatEPCOtherHeating(totals), Lines({}));
    EXPECT_EQ(m_FormatEPCWindows(totals), Lines({L"(none)"}));
    EXPECT_EQ(m_FormatEPCDoors(totals), Lines({L"(none)"}));

    for (int i = 0; i < 3; ++i)
        totals.m_AddRadiator(0);
    totals.m_AddTRV(0);
    EXPECT_EQ(m_FormatEPCRadiators(totals), Lines({L"Single radiators: 3", L"with 1 TRV (33%)"}));
    totals.m_AddTRV(0);
    // 2 of 3 is 66.7%, rounded to 67, and the noun turns plural.
    EXPECT_EQ(m_FormatEPCRadiators(totals).back(), L"with 2 TRVs (67%)");
    totals.m_AddRadiator(5);
    // The two TRVs on radiators do not count here: other heating has its own tally, and its TRV
    // line is printed even at 0.
    EXPECT_EQ(m_FormatEPCOtherHeating(totals), Lines({L"Electric heaters: 1", L"with 0 TRVs (0%)"}));

    // A fixed electric fire comes after the stove, before the open fire in
    // a grate.
    totals.m_AddFireplace(5);
    totals.m_AddFireplace(9);
    totals.m_AddFireplace(4);
    EXPECT_EQ(m_FormatEPCFireplaces(totals), Lines({L"1 stove", L"1 fixed electric fire", L"1 open fire in grate"}));

    totals.m_AddBathShowerRoom();
    totals.m_AddMixerOverBath();
    // Once something is counted all three lines appear, zero counts included.
    EXPECT_EQ(m_FormatEPCBathsAndShowers(totals),
              Lines({L"1 rooms", L"0 mixers in cubicles", L"1 mixers over baths"}));

    // Glazing without any draft-proofing count shows nothing.
    totals.m_AddWindows(1, 3);
    totals.m_AddWindows(2, 1);
    EXPECT_EQ(m_FormatEPCWindows(totals), Lines({L"(none)"}));
    AddTimes(totals, &EPCTotals::m_AddWindowDraftProofed, 2);
    AddTimes(totals, &EPCTotals::m_AddWindowNotDraftProofed, 2);
    // Both percentages are out of 4: 3 + 1 windows by glazing, 2 + 2 by draft-proofing.
    EXPECT_EQ(m_FormatEPCWindows(totals),
              Lines({L"3 single (75%)", L"1 double (25%)", L"of which 2 draft proofed (50%)",
                     L"2 not draft proofed (50%)", L"0 ignored"}));
}

TEST(EPCFloorTotals, Doors)
{
    EPCTotals totals;
    totals.m_AddDoorDraftProofed();
    totals.m_AddInsulatedDoor();
    // Unlike windows, doors need no glazing count for their draft-proofing lines to show. Without
    // a glazing line above it, the first line has no "of which".
    EXPECT_EQ(m_FormatEPCDoors(totals),
              Lines({L"1 draft proofed (100%)", L"0 not draft proofed (0%)", L"0 ignored", L"1 with insulation"}));
    totals.m_AddDoor(1);
    totals.m_AddDoor(0);
    EXPECT_EQ(m_FormatEPCDoors(totals).front(), L"1 half glazed");
    // Two doors were added but only one glazing line precedes this, so one of the two indices
    // prints no line of its own.
    EXPECT_EQ(m_FormatEPCDoors(totals)[1], L"of which 1 draft proofed (100%)");

    EPCTotals ignored;
    ignored.m_AddInsulatedDoor();
    AddTimes(ignored, &EPCTotals::m_AddDoorDraftProofingIgnored, 2);
    // With only ignored doors the other lines are dropped, the insulated door's included.
    EXPECT_EQ(m_FormatEPCDoors(ignored), Lines({L"2 ignored"}));
}

TEST(EPCFloorTotals, PerimeterTexts)
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                            {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter(&plan.m_Mapping, true, 1);
    // Stops the test here on a null perimeter, which the lines below dereference.
    ASSERT_NE(pPerimeter, nullptr);
    CPerimeterWall* pTop = pPerimeter->m_GetWall(0);
    // Splits the 4000 mm top wall into halves, so section 1 is 2000 mm long.
    pTop->m_SplitSection(0);
    pTop->m_GetHeatLossSection(1)->m_SetType(HLT_HEATEDCORRIDOR);

    // The record's party walls and the perimeter's walls to heated
    // corridors.
    EPCTotals totals;
    totals.m_SetPartyWallLength(1500);
    // 1500 from the record plus the 2000 mm corridor section is 3500 mm, printed as 3.50m.
    EXPECT_EQ(m_FormatEPCPartyWallAndHC(totals, *pPerimeter), L"3.50m");
    EXPECT_EQ(m_FormatEPCAltWallArea(*pPerimeter), L"(No alternative walls)");
}

#pragma once

// The short texts of the floor totals dialog: one floor's energy totals
// worded beside labels such as "Windows:" and "Doors:". Each function gives
// one text or a list of lines that the dialog joins itself. Percentages are
// whole numbers followed by "%".

#include "foundation/CString.h"

#include "model/Forward.h"
#include "survey/Forward.h"

#include <cstdint>
#include <vector>

// "3 open", or with a total above 0 "3 open (25%)".
CString m_FormatEPCCount(int32_t nCount, const CString& strName, int32_t nTotal);
// "8.00m²", with " (Room in roof)" or " (Main: 6.00m², Room in roof: 2.00m²)"
// when some of the area is in the roof.
CString m_FormatEPCFloorArea(const EPCTotals& totals);
// The floor's average room height over all building parts, "2.40m".
CString m_FormatEPCAverageHeight(const CFloor& floor);
CString m_FormatEPCHeatLossPerimeter(const EPCTotals& totals);
CString m_FormatEPCGlazedPerimeter(const EPCTotals& totals);
// The party walls and the perimeter's walls to heated corridors.
CString m_FormatEPCPartyWallAndHC(const EPCTotals& totals, const CPerimeter& perimeter);
CString m_FormatEPCUHCorrAltWall(const EPCTotals& totals);
// "4 (3 heated)".
CString m_FormatEPCHabitableRooms(const EPCTotals& totals);
// The perimeter's alternative-wall area text over all building parts.
CString m_FormatEPCAltWallArea(const CPerimeter& perimeter);
CString m_FormatEPCOpenings(const EPCTotals& totals);
// "33% (1 of 3)" of the lights that are low-energy; "(none)" without lights.
CString m_FormatEPCLighting(const EPCTotals& totals);

std::vector<CString> m_FormatEPCRadiators(const EPCTotals& totals);
std::vector<CString> m_FormatEPCFireplaces(const EPCTotals& totals);
std::vector<CString> m_FormatEPCBathsAndShowers(const EPCTotals& totals);
std::vector<CString> m_FormatEPCOtherHeating(const EPCTotals& totals);
std::vector<CString> m_FormatEPCWindows(const EPCTotals& totals);
std::vector<CString> m_FormatEPCDoors(const EPCTotals& totals);

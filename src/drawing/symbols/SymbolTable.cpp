// The symbol factory's table: every symbol name and the class it makes.
//
// To add a symbol: declare its class (named after the symbol, in namespace
// Quorin::symbols, derived from CCustomMetaDraw) in its family's header in
// this folder, implement m_Build and the defaults there, include the header
// here and add one row below. The name must also be in the symbol-name list
// (drawing/ZORSymbol.cpp), which already holds every name the plans use.

#include "drawing/ZORSymbol.h"

#include "drawing/symbols/BathsShowers.h"
#include "drawing/symbols/Energy.h"
#include "drawing/symbols/HobsMarks.h"
#include "drawing/symbols/Marks.h"
#include "drawing/symbols/Shapes.h"
#include "drawing/symbols/SinksBasins.h"

#include <memory>

namespace {

using SymbolMaker = std::unique_ptr<CCustomMetaDraw> (*)();

template <class Symbol>
std::unique_ptr<CCustomMetaDraw> Make()
{
    return std::make_unique<Symbol>();
}

struct SymbolRow {
    const wchar_t* pszName;
    SymbolMaker pMake;
};

namespace S = Quorin::symbols;

constexpr SymbolRow kSymbols[] = {
    // Plain shapes.
    {L"circle", &Make<S::circle>},
    {L"circle_black", &Make<S::circle_black>},
    {L"circle_white_no_outline", &Make<S::circle_white_no_outline>},
    {L"ellipse_white", &Make<S::ellipse_white>},
    {L"ellipse_white_no_outline", &Make<S::ellipse_white_no_outline>},
    {L"shape_black", &Make<S::shape_black>},
    {L"shape_transparent", &Make<S::shape_transparent>},
    {L"shape_transparent_dashed", &Make<S::shape_transparent_dashed>},
    {L"shape_white", &Make<S::shape_white>},
    {L"shape_white_dashed", &Make<S::shape_white_dashed>},
    {L"shape_white_no_outline", &Make<S::shape_white_no_outline>},
    {L"triangle_black", &Make<S::triangle_black>},
    {L"triangle_white", &Make<S::triangle_white>},
    {L"triangle_white_no_outline", &Make<S::triangle_white_no_outline>},
    // Arrows, the compass rose and letters.
    {L"arrow_in", &Make<S::arrow_in>},
    {L"c", &Make<S::c>},
    {L"compass", &Make<S::compass>},
    {L"fp", &Make<S::fp>},
    {L"measurement_arrow", &Make<S::measurement_arrow>},
    // Energy and safety.
    {L"boiler_b", &Make<S::boiler_b>},
    {L"boiler_b_sqr", &Make<S::boiler_b_sqr>},
    {L"boiler_hwc", &Make<S::boiler_hwc>},
    {L"boiler_wc", &Make<S::boiler_wc>},
    {L"dry_extinguisher", &Make<S::dry_extinguisher>},
    {L"energy_boiler", &Make<S::energy_boiler>},
    {L"energy_cu", &Make<S::energy_cu>},
    {L"energy_elecmeter", &Make<S::energy_elecmeter>},
    {L"energy_fireplace", &Make<S::energy_fireplace>},
    {L"energy_flue", &Make<S::energy_flue>},
    {L"energy_gasmeter", &Make<S::energy_gasmeter>},
    {L"energy_hatch", &Make<S::energy_hatch>},
    {L"energy_prog", &Make<S::energy_prog>},
    {L"energy_stat", &Make<S::energy_stat>},
    {L"energy_stopcock", &Make<S::energy_stopcock>},
    {L"energy_ufhm", &Make<S::energy_ufhm>},
    {L"energy_watercyl", &Make<S::energy_watercyl>},
    {L"fire_blanket", &Make<S::fire_blanket>},
    {L"fire_exit", &Make<S::fire_exit>},
    {L"foam_extinguisher", &Make<S::foam_extinguisher>},
    {L"heat_detector", &Make<S::heat_detector>},
    {L"smoke_detector", &Make<S::smoke_detector>},
    {L"water_extinguisher", &Make<S::water_extinguisher>},
    {L"cod_detector", &Make<S::cod_detector>},
    // Baths, showers, heaters and the square basin.
    {L"basin_sqr", &Make<S::basin_sqr>},
    {L"bath_doubleend", &Make<S::bath_doubleend>},
    {L"bath_p_shape", &Make<S::bath_p_shape>},
    {L"bath_round", &Make<S::bath_round>},
    {L"corner_bath", &Make<S::corner_bath>},
    {L"corner_shower", &Make<S::corner_shower>},
    {L"heated_towelrail", &Make<S::heated_towelrail>},
    {L"radiator_electric_heater", &Make<S::radiator_electric_heater>},
    {L"radiator_oilwater_filled", &Make<S::radiator_oilwater_filled>},
    {L"shower", &Make<S::shower>},
    // Sinks, basins, toilet, bidet and the plain bath.
    {L"basin", &Make<S::basin>},
    {L"basin_corner", &Make<S::basin_corner>},
    {L"basin_corner_small", &Make<S::basin_corner_small>},
    {L"basin_oval", &Make<S::basin_oval>},
    {L"basin_oval_small", &Make<S::basin_oval_small>},
    {L"basin_small", &Make<S::basin_small>},
    {L"basin_sqr_small", &Make<S::basin_sqr_small>},
    {L"bath_horizontal", &Make<S::bath_horizontal>},
    {L"bidet", &Make<S::bidet>},
    {L"sink", &Make<S::sink>},
    {L"sink_butler", &Make<S::sink_butler>},
    {L"sink_butler_double", &Make<S::sink_butler_double>},
    {L"sink_dbl_drain", &Make<S::sink_dbl_drain>},
    {L"sink_dbl_end_drain", &Make<S::sink_dbl_end_drain>},
    {L"sink_drain", &Make<S::sink_drain>},
    {L"toilet", &Make<S::toilet>},
    // Hobs, cookers, letter marks and the black ellipse.
    {L"cpd", &Make<S::cpd>},
    {L"ellipse_black", &Make<S::ellipse_black>},
    {L"hob_aga", &Make<S::hob_aga>},
    {L"hob_agafiveoven", &Make<S::hob_agafiveoven>},
    {L"hob_fivering", &Make<S::hob_fivering>},
    {L"hob_fourring", &Make<S::hob_fourring>},
    {L"w", &Make<S::w>},
};

} // namespace

std::unique_ptr<CCustomMetaDraw> CreateSymbolFromName(const CString& strName)
{
    if (strName.IsEmpty())
        return nullptr;
    for (const SymbolRow& row : kSymbols) {
        if (strName == row.pszName)
            return row.pMake();
    }
    return nullptr;
}

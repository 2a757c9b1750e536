/*
 * Builds the symbol list and looks entries up by name or place. FillSymbolNames sends each name of
 * the table through AddSymbol to m_SetName, which has the factory make the drawing the entry then
 * owns. Filling appends, so an entry's index matches its place in the table only if the list was
 * empty before.
 */
#include "drawing/ZORSymbol.h"

#include <cstddef>

namespace {

// The application's symbol names in list order; an entry's index is its
// place here. "boiler" has an entry but no symbol draws it.
constexpr const wchar_t* kSymbolNames[] = {
    L"arrow_in", L"basin", L"basin_corner", L"basin_corner_small", L"basin_oval", L"basin_oval_small",
    L"basin_small", L"basin_sqr", L"basin_sqr_small", L"bath_doubleend", L"bath_horizontal", L"bath_p_shape",
    L"bath_round", L"bidet", L"boiler", L"boiler_b", L"boiler_b_sqr", L"boiler_hwc", L"boiler_wc", L"c",
    L"circle", L"circle_black", L"circle_white_no_outline", L"compass", L"corner_bath", L"corner_shower", L"cpd",
    L"dry_extinguisher", L"ellipse_black", L"ellipse_white", L"ellipse_white_no_outline", L"energy_boiler",
    L"energy_cu", L"energy_elecmeter", L"energy_fireplace", L"energy_flue", L"energy_gasmeter", L"energy_hatch",
    L"energy_prog", L"energy_stat", L"energy_stopcock", L"energy_ufhm", L"energy_watercyl", L"fire_blanket",
    L"fire_exit", L"foam_extinguisher", L"fp", L"heated_towelrail", L"heat_detector", L"hob_aga",
    L"hob_agafiveoven", L"hob_fivering", L"hob_fourring", L"measurement_arrow", L"radiator_electric_heater",
    L"radiator_oilwater_filled", L"shape_black", L"shape_transparent", L"shape_transparent_dashed",
    L"shape_white", L"shape_white_dashed", L"shape_white_no_outline", L"shower", L"sink", L"sink_butler",
    L"sink_butler_double", L"sink_dbl_drain", L"sink_dbl_end_drain", L"sink_drain", L"smoke_detector", L"toilet",
    L"triangle_black", L"triangle_white", L"triangle_white_no_outline", L"w", L"water_extinguisher",
    L"cod_detector",
};

} // namespace

CZORSymbolBase::~CZORSymbolBase() = default;

CZORSymbol::~CZORSymbol()
{
    m_pDrawing.reset();
}

void CZORSymbol::m_SetName(const CString& strName)
{
    m_strName = strName;
    // The new drawing is made before the assignment frees the old one. A pointer taken earlier
    // from m_GetDrawing is no longer valid after this.
    m_pDrawing = CreateSymbolByName(strName);
}

bool CZORSymbol::m_IsFixedWidth() const
{
    return m_pDrawing && m_pDrawing->m_IsFixedWidth();
}

bool CZORSymbol::m_IsFixedDepth() const
{
    return m_pDrawing && m_pDrawing->m_IsFixedDepth();
}

bool CZORSymbol::m_IsOnWall() const
{
    return m_pDrawing && m_pDrawing->m_IsOnWall();
}

int CZORSymbol::m_GetDefaultWidth() const
{
    return m_pDrawing ? m_pDrawing->m_GetDefaultWidth() : 0;
}

int CZORSymbol::m_GetDefaultDepth() const
{
    return m_pDrawing ? m_pDrawing->m_GetDefaultDepth() : 0;
}

std::unique_ptr<CCustomMetaDraw> CreateSymbolByName(const CString& strName)
{
    return CreateSymbolFromName(strName);
}

void AddSymbol(CZORSymbolList& list, const CString& strName)
{
    // The entry goes in before it is named, and it stays when no drawing exists for the name, so
    // later entries keep their places.
    list.push_back(std::make_unique<CZORSymbol>());
    list.back()->m_SetName(strName);
}

void FillSymbolNames(CZORSymbolList& list)
{
    for (const wchar_t* pszName : kSymbolNames)
        AddSymbol(list, CString(pszName));
}

int FindSymbolIndex(const CZORSymbolList& list, const CString& strName)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Empty slots are passed over. Case is ignored here though the factory minds it: "BASIN"
        // finds the entry of "basin", index 1 in a freshly filled list.
        if (list[i] && list[i]->m_GetName().CompareNoCase(strName) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

CZORSymbol* GetSymbolAt(const CZORSymbolList& list, int nIndex)
{
    // The -1 of a failed FindSymbolIndex may be passed straight in and gives null. The list keeps
    // ownership of what is returned.
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(nIndex)].get();
}

int GetSymbolCount(const CZORSymbolList& list)
{
    return static_cast<int>(list.size());
}

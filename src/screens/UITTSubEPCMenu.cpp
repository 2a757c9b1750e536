/*
 * Makes the items of the energy palette from one table. The name of the pressed picture is looked
 * up in kSymbols, and the matching row supplies the image, the symbol and the caption of a new
 * ItemToAdd, which is handed to the caller. A further symbol needs a row here under the name its
 * picture has on the page "tt_sub_epcmenu".
 */
#include "screens/UITTSubEPCMenu.h"

#include "app/ItemToAdd.h"

namespace {

// The symbol items' kind.
constexpr int32_t kSymbolItem = 31;

// Image and symbol are named apart because they can differ: "energyBir" has the image energy_bir
// but the symbol energy_boiler.
struct EnergySymbol {
    const wchar_t* pszName;
    const wchar_t* pszImage;
    const wchar_t* pszSymbol;
    const wchar_t* pszCaption;
};

const EnergySymbol kSymbols[] = {
    {L"energyPRG", L"energy_prg", L"energy_prog", L"Programmer"},
    {L"energyStat", L"energy_stat", L"energy_stat", L"Stat"},
    {L"energyHatch", L"energy_hatch", L"energy_hatch", L"Loft"},
    {L"energyUFHM", L"energy_ufhm", L"energy_ufhm", L"UFHM"},
    {L"energyFlue", L"energy_flue", L"energy_flue", L"Flue"},
    {L"energyBir", L"energy_bir", L"energy_boiler", L"Boiler"},
    {L"energyCyl", L"energy_cyl", L"energy_watercyl", L"Cylinder"},
    {L"energyGmtr", L"energy_gmtr", L"energy_gasmeter", L"Gas"},
    {L"energyEmtr", L"energy_emtr", L"energy_elecmeter", L"Electric"},
    {L"energyStopcock", L"energy_stopcock", L"energy_stopcock", L"Stopcock"},
    {L"energyCU", L"energy_cu", L"energy_cu", L"Consumer"},
};

} // namespace

CUITTSubEPCMenu::CUITTSubEPCMenu()
    : CUITTDraggableItems(CString(L"tt_sub_epcmenu"))
{
}

std::unique_ptr<ItemToAdd> CUITTSubEPCMenu::m_CreateItemToAdd(const CString& strButton)
{
    for (const EnergySymbol& row : kSymbols) {
        if (strButton != row.pszName)
            continue;
        auto pItem = std::make_unique<ItemToAdd>();
        pItem->m_nKind = kSymbolItem;
        pItem->m_strPlacingPage = CString(L"tt_additem_sizeable");
        pItem->m_strImage = CString(row.pszImage);
        pItem->m_strSymbol = CString(row.pszSymbol);
        // Energy symbols take the resizable placement.
        pItem->m_bEnergy = true;
        pItem->m_Properties[CString(L"caption")] = CString(row.pszCaption);
        // The consumer unit is the one row that also sets an item name.
        if (strButton == L"energyCU")
            pItem->m_Properties[CString(L"itemname")] = CString(L"Cu");
        return pItem;
    }
    return nullptr;
}

/*
 * Holds a fixed list of table keys and looks up a table's text among the embedded tables. The list
 * and the embedded data are two separate arrays, and nothing here checks one against the other, so
 * a listed key without data simply yields an empty text. A lookup lower-cases the key, walks the
 * embedded tables in turn and converts the matching bytes from UTF-8.
 */
#include "survey/DescriptionTables.h"

#include "foundation/Text.h"
#include "survey/DescriptionTableData.h"

#include <cstring>
#include <string>

namespace {

// Callers receive the keys in exactly this order, so a new key belongs at its alphabetical place.
const wchar_t* const kTableKeys[] = {
    L"accesstoloft",      L"accesstoside",    L"airingcupboard",   L"basin",          L"bath",
    L"bathroom",          L"bathroombasin",   L"bathroomextras",   L"bathroomtiling", L"bedroom",
    L"boiler",            L"boilercupboard",  L"borders",          L"ceilings",       L"cloakroom",
    L"conservatory",      L"cooker",          L"door",             L"doormore",       L"driveway",
    L"effect",            L"effectcolour",    L"effectmetal",      L"effectmore",     L"effectwood",
    L"entrance",          L"entrancedoor",    L"externalparking",  L"fencewallorhedge", L"fireplace",
    L"fireplacemore",     L"flatentrance",    L"flooring",         L"floortitle",     L"frontarea",
    L"frontgarden",       L"frontofhouse",    L"garage",           L"garagedoor",     L"garageinternal",
    L"gardenaccess",      L"gardenitems",     L"gardenmenu",       L"gardenpath",     L"gateandaccess",
    L"greenhouse",        L"integral",        L"kitchenappliances", L"kitchenetc",    L"kitchenother",
    L"kitchensink",       L"kitchenunits",    L"lights",           L"morebeds",       L"moredado",
    L"morepoints",        L"morewindows",     L"offices",          L"openplan",       L"other",
    L"outside",           L"outsiderooms",    L"parkingarea",      L"path",           L"patio",
    L"pedestriangate",    L"plinths",         L"pond",             L"radiator",       L"rearlawn",
    L"rearofhouse",       L"receptions",      L"residential",      L"rightofway",     L"roomshape",
    L"servinghatch",      L"shower",          L"showerroom",       L"showertypes",    L"sideofhouse",
    L"size",              L"smallrooms",      L"stairs",           L"storagecupboard", L"swimmingpool",
    L"tanks",             L"unitoptions",     L"upstairs",         L"utilities",      L"vegplot",
    L"walls",             L"wallsmore",       L"wardrobe",         L"wardrobemenu",   L"wcworkshop",
    L"window",
};

// Compares a wide key with a narrow one character by character, without converting either. The
// table key is taken as it stands, so it must already be lower-case to match a lowered key.
bool KeyEquals(const CString& strKey, const char* pszTableKey)
{
    const size_t nLength = std::strlen(pszTableKey);
    if (strKey.imp.size() != nLength)
        return false;
    // Equal lengths keep the index inside both texts. The step through unsigned char stops a byte
    // above 127 from turning negative: 0xE9 becomes 0x00E9.
    for (size_t i = 0; i < nLength; ++i)
        if (strKey.imp[i] != static_cast<wchar_t>(static_cast<unsigned char>(pszTableKey[i])))
            return false;
    return true;
}

} // namespace

std::vector<CString> GetDescriptionTableKeys()
{
    std::vector<CString> vecKeys;
    for (const wchar_t* pszKey : kTableKeys)
        vecKeys.emplace_back(pszKey);
    return vecKeys;
}

CString GetDescriptionTableText(const CString& strKey)
{
    CString strLower = strKey;
    strLower.MakeLower();
    // The first match wins. The size is passed along with the bytes, so the data needs no
    // terminating zero.
    for (size_t i = 0; i < kDescriptionTableDataCount; ++i) {
        const DescriptionTableData& table = kDescriptionTableData[i];
        if (KeyEquals(strLower, table.pszKey))
            return Text::m_FromUtf8(std::string(reinterpret_cast<const char*>(table.pBytes), table.nSize));
    }
    return CString();
}

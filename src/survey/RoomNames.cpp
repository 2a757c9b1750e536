#include "survey/RoomNames.h"

#include <string>

namespace {

// Categories are tried in this order and the first hit wins, whatever the
// position of the words in the name. Some keywords lack a blank at one end
// (or both) so that they also match the start of longer words.
const std::vector<RoomNameCategory>& Categories()
{
    static const std::vector<RoomNameCategory> categories = {
        {L"Bedroom", {L" bedroom ", L" bed ", L" guest ", L" loft ", L" balcony ", L" master ", L" dressing ",
                      L" box room "}},
        {L"Kitchen/Habitable", {L" breakfast ", L" kitchen diner ", L" kitchen dining "}},
        {L"Kitchen", {L" kitchen", L" utility ", L" larder ", L" breakfast ", L" laundry ", L" wash", L" pantry ",
                      L" cellar "}},
        {L"Reception", {L" reception ", L" lounge ", L" living ", L" sitting ", L"drawing", L" dining ",
                        L" family room ", L" games ", L" play", L" snug ", L" study ", L" office ", L" communal "}},
        {L"Hall", {L" entrance ", L" hall ", L" hallway", L" landing ", L" lobby ", L" vestibule ", L" boot ",
                   L" porch "}},
        {L"WC", {L" wc ", L" cloakroom ", L" toilet "}},
        {L"ShowerRoom", {L" shower", L" wet "}},
        {L"Bathroom", {L" bath", L" ensuite ", L" en suite ", L" washroom "}},
        {L"Garage", {L" garage ", L" shed ", L" workshop ", L" stable", L" kennel", L" car port ", L" carport ",
                     L" bunker ", L" summer"}},
        {L"Conservatory", {L" conservatory ", L" garden room ", L" sun ", L" greenhouse ", L" potting shed "}},
        {L"OtherRoom", {L" store ", L" boiler ", L" alcove ", L" recess ", L" closet", L" basement", L" cupboard ",
                        L" storage "}},
    };
    return categories;
}

bool NameContains(const CString& strName, const wchar_t* pszKeyword)
{
    return NormaliseRoomName(strName).Find(CString(pszKeyword)) >= 0;
}

} // namespace

CString NormaliseRoomName(const CString& strName)
{
    CString str = strName;
    str.MakeLower();
    str.Replace(CString(L"/"), CString(L" "));
    str.Replace(CString(L"."), CString(L" "));
    str.Replace(CString(L"-"), CString(L" "));
    // One pass from the end that does not look at what it wrote: a run of
    // three or four blanks keeps two, so a name typed with wide gaps does
    // not match a two-word keyword.
    std::wstring& text = str.imp;
    for (size_t p = text.rfind(L"  "); p != std::wstring::npos;) {
        text.replace(p, 2, L" ");
        p = p < 2 ? std::wstring::npos : text.rfind(L"  ", p - 2);
    }
    return CString(L" ") + str + CString(L" ");
}

bool ContainsAnyKeyword(const std::vector<CString>& keywords, const CString& strText)
{
    for (const CString& strKeyword : keywords) {
        if (strText.Find(strKeyword) >= 0)
            return true;
    }
    return false;
}

CString ClassifyRoomName(const CString& strName)
{
    const CString strNormal = NormaliseRoomName(strName);
    for (const RoomNameCategory& category : Categories()) {
        if (ContainsAnyKeyword(category.m_Keywords, strNormal))
            return category.m_strName;
    }
    return CString();
}

bool IsBalconyName(const CString& strName)
{
    return NameContains(strName, L" balcony ");
}

bool IsFittedKitchenName(const CString& strName)
{
    return NameContains(strName, L" fitted kitchen ");
}

bool IsEnSuiteName(const CString& strName)
{
    const CString strNormal = NormaliseRoomName(strName);
    return strNormal.Find(CString(L" en suite ")) >= 0 || strNormal.Find(CString(L" ensuite ")) >= 0;
}

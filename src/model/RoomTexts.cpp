// The texts a room answers about itself (name, contents, wall lengths,
// fingerprint), the tidy rules for description texts, and what the room
// adds to the property summary and the energy-survey totals.

#include "model/Room.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PropertySummary.h"
#include "model/ZORData.h"
#include "survey/EPCTotals.h"
#include "survey/PhraseMarkup.h"
#include "survey/RoomNames.h"

#include <cstdint>

namespace {

constexpr uint32_t kFingerprintSeed = 987654321u;
// Wall directions are folded into the fingerprint in steps of this size.
constexpr int kFingerprintStep = 500;

bool Contains(const CString& strText, const wchar_t* pszPart)
{
    return strText.Find(CString(pszPart)) >= 0;
}

void TrimBlanks(CString& str)
{
    str.TrimLeftSpaces();
    str.TrimRight();
}

// Removes the leading commas, each with the blanks after it.
void DropLeadingCommas(CString& str)
{
    while (!str.IsEmpty() && str[0] == L',') {
        str = str.Mid(1);
        str.TrimLeftSpaces();
    }
}

// The garage phrase the markers of a garage's description choose, or
// nothing when they choose none.
bool GarageText(const CString& strMarkers, CString& strGarage)
{
    if (Contains(strMarkers, L"{Garage!Size!Garage}")) {
        static const wchar_t* const kSizes[][2] = {
            {L"{Garage!Size!Double}", L"Double "},
            {L"{Garage!Size!Triple}", L"Triple "},
            {L"{Garage!Size!Tandem}", L"Tandem "},
            {L"{Garage!Size!DoubleLength}", L"Double Length "},
            {L"{Garage!Size!TripleLength}", L"Triple Length "},
        };
        static const wchar_t* const kPositions[][2] = {
            {L"{Garage!Position!Detached}", L"Detached "},
            {L"{Garage!Position!Attached}", L"Attached "},
            {L"{Garage!Position!Integral}", L"Integral "},
        };
        strGarage = CString(L"Garage");
        for (const auto& size : kSizes) {
            if (Contains(strMarkers, size[0])) {
                strGarage = CString(size[1]) + strGarage;
                break;
            }
        }
        for (const auto& position : kPositions) {
            if (Contains(strMarkers, position[0])) {
                strGarage = CString(position[1]) + strGarage;
                break;
            }
        }
        return true;
    }
    if (Contains(strMarkers, L"{Garage!Carport!Carport}")) {
        strGarage = CString(L"Car Port");
        return true;
    }
    return false;
}

// The (name, value) pairs an item reads its energy-survey attributes from.
CRoomItem::AttributeList AttributesOf(const CJsonNode& element)
{
    CRoomItem::AttributeList attributes;
    for (const auto& pChild : element.m_Children)
        attributes.emplace_back(pChild->m_strName, pChild->m_strValue);
    return attributes;
}

} // namespace

CString CRoom::m_GetName() const
{
    return m_strName.IsEmpty() ? m_GetGeneratedName() : m_strName;
}

CString CRoom::m_GetDescription() const
{
    return m_strDescription.IsEmpty() ? m_GetGeneratedDescription() : m_strDescription;
}

CString CRoom::m_GetGeneratedName() const
{
    CString str = m_ShapeItem ? m_ShapeItem->m_GetName() : CString();
    const CNamedArea* pArea = m_GetFirstNamedArea();
    if (pArea != nullptr && pArea->m_IsSizesInDescription()) {
        const CZORData* pData = m_GetData();
        const bool bCoarse = pData != nullptr && pData->m_GetSizeTextOption() != 0;
        str += CString(L" ") + pArea->m_GetSizeText(bCoarse);
    }
    str.TrimLeftSpaces();
    return str;
}

CString CRoom::m_GetGeneratedDescription() const
{
    CString str;
    for (const auto& pItem : m_Items) {
        if (!pItem->m_IsAutoCreated())
            continue;
        CString strName = pItem->m_GetName();
        if (strName.IsEmpty())
            continue;
        strName.TrimRight();
        str += CString(L", ") + strName;
    }
    if (str.GetLength() > 1) {
        str = str.Mid(1);
        str.TrimLeftSpaces();
        str = Text::m_CapitaliseFirst(str);
        m_TidyDescription(str);
    }
    TrimBlanks(str);
    return str;
}

CString CRoom::m_GetTitleText() const
{
    const CNamedArea* pArea = m_GetFirstNamedArea();
    return pArea != nullptr ? pArea->m_GetTitleItem()->m_GetTitleText() : CString();
}

CString CRoom::m_GetBuildingPartName(int32_t nPart)
{
    static const wchar_t* const kNames[] = {L"Main", L"Ext1", L"Ext2", L"Alt", L"n/a", L"Ext3", L"Ext4", L"NSCon"};
    constexpr int32_t kCount = static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0]));
    return CString(nPart >= 0 && nPart < kCount ? kNames[nPart] : L"Alt");
}

CString CRoom::m_GetWallLengthsText() const
{
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    const size_t n = walls.size();
    size_t nFirst = 0;
    if (n >= 2) {
        for (size_t i = 1; i < n; ++i) {
            const CMPoint& pt = walls[i]->m_GetStart();
            const CMPoint& ptFirst = walls[nFirst]->m_GetStart();
            if (pt.y < ptFirst.y || (pt.y == ptFirst.y && pt.x < ptFirst.x))
                nFirst = i;
        }
    }
    CString str;
    for (size_t k = 0; k < n; ++k) {
        const CNormalWall* pWall = walls[(nFirst + k) % n];
        str += CString(L", ") + Text::m_Double2String(2, pWall->m_GetEffectiveLength() / 1000.0);
    }
    return str.Mid(2);
}

CString CRoom::m_GetShapeFingerprintText() const
{
    uint32_t h = kFingerprintSeed;
    for (const CNormalWall* pWall : m_GetChainWalls()) {
        const CMVector& v = pWall->m_GetDirection();
        h = h * 33u + static_cast<uint32_t>(v.x / kFingerprintStep);
        h = h * 33u + static_cast<uint32_t>(v.y / kFingerprintStep);
    }
    return Text::m_Format(L"%08x%08x", static_cast<int>(m_nId), static_cast<int>(h));
}

void CRoom::m_TidyDescription(CString& strText)
{
    TrimBlanks(strText);
    strText.Replace(CString(L"*p*"), CString());
    strText.Replace(CString(L"*w*"), CString());
    DropLeadingCommas(strText);
    static const wchar_t* const kReplacements[][2] = {
        {L").", L")"},   {L" .", L"."},       {L":,", L":"},    {L":.", L"."},          {L"\r\n.", L"\r\n"},
        {L"..", L"."},   {L".,", L". "},      {L" ,", L","},    {L"  ", L" "},          {L",,", L","},
        {L", with", L" with"}, {L"with with", L"with"},
    };
    // Every replacement shortens the text or takes a comma out of it, so
    // the repetition ends.
    for (;;) {
        int nChanges = 0;
        while (!strText.IsEmpty() && strText[static_cast<size_t>(strText.GetLength() - 1)] == L',') {
            strText = strText.Left(strText.GetLength() - 1);
            strText.TrimRight();
            ++nChanges;
        }
        for (const auto& replacement : kReplacements)
            nChanges += strText.Replace(CString(replacement[0]), CString(replacement[1]));
        if (nChanges == 0)
            break;
    }
}

void CRoom::m_TidySentence(CString& strText, bool bAddFullStop)
{
    TrimBlanks(strText);
    if (strText.GetLength() >= 2) {
        DropLeadingCommas(strText);
        strText = ReplaceNumberPlaceholders(strText);
        strText = Text::m_CapitaliseFirst(strText);
    }
    m_TidyDescription(strText);
    if (bAddFullStop && !strText.IsEmpty()) {
        const wchar_t cLast = strText[static_cast<size_t>(strText.GetLength() - 1)];
        if (cLast != L'.' && cLast != L':')
            strText += L".";
    }
}

void CRoom::m_AddToSummary(PropertySummary& summary) const
{
    for (const auto& pItem : m_Items)
        pItem->m_GetAutoMarkers(summary);

    if (const CNamedArea* pArea = m_GetFirstNamedArea()) {
        const CString strTitle = m_GetTitleText();
        const CRoomItem* pFirst = pArea->m_GetFirstItem();
        const CString strMarkers = pFirst != nullptr ? pFirst->m_GetMarkers() : CString();
        switch (pArea->m_GetKind()) {
        case CNamedArea::kKindKitchen:
            summary.m_strMarkers += strMarkers;
            if (IsFittedKitchenName(strTitle))
                summary.m_strKitchen = strTitle;
            else if (Contains(strMarkers, L"{KitchenUnits!CommonPhrases!Fitted}")
                     || Contains(strMarkers, L"{KitchenUnits!Units!Fitted}"))
                summary.m_strKitchen = CString(L"Fitted ") + strTitle;
            else if (Contains(strMarkers, L"{KitchenUnits!Units!Refitted}"))
                summary.m_strKitchen = CString(L"Refitted ") + strTitle;
            break;
        case CNamedArea::kKindBathroom:
        case CNamedArea::kKindShowerRoom:
            if (IsEnSuiteName(strTitle))
                summary.m_strEnSuite = strTitle;
            break;
        case CNamedArea::kKindConservatory:
            summary.m_strConservatory = strTitle;
            break;
        case CNamedArea::kKindGarage: {
            CString strGarage;
            if (GarageText(strMarkers, strGarage))
                summary.m_strGarage = strGarage;
            break;
        }
        default:
            break;
        }
    }

    if (m_IsCupboard() && !m_Items.empty())
        summary.m_strMarkers += m_Items.front()->m_GetMarkers();
}

bool CRoom::m_AddEPCCounts(CZORMapping* pOptions, EPCTotals& totals)
{
    if (m_nBuildingPart == 4) {
        for (const auto& pItem : m_Items)
            totals.m_AddExcludedItems(pItem->m_GetExcludedCount(pOptions, totals));
        return false;
    }
    // Only habitable rooms count as heated.
    if (m_IsHabitable() != 0) {
        totals.m_AddHabitableRoom();
        if (m_IsHeated() == 1)
            totals.m_AddHeatedRoom();
    }
    totals.m_AddLowEnergyLights(m_nLowEnergyLights);
    totals.m_AddStandardLights(m_nStandardLights);
    bool bMixer = false;
    for (const auto& pItem : m_Items) {
        pItem->m_AddEPCCounts(pOptions, totals);
        if (pItem->m_HasMixer())
            bMixer = true;
    }
    return bMixer;
}

CString CRoom::m_ApplyOptions(const CJsonNode& node)
{
    for (const auto& pChild : node.m_Children) {
        if (pChild->m_strName == CString(L"RIR")) {
            m_bRoomInRoof = pChild->m_strValue == CString(L"1") ? 1 : 0;
        } else if (pChild->m_strName == CString(L"items")) {
            for (const auto& pElement : pChild->m_Children) {
                const CString strId = FindJsonChild(*pElement, CString(L"id"));
                if (strId.IsEmpty())
                    continue;
                CRoomItem* pItem = m_GetItemById(Text::m_String2Int(strId.imp));
                if (pItem == nullptr)
                    continue;
                const CRoomItem::AttributeList answer = pItem->m_ReadEPCAttributes(AttributesOf(*pElement));
                if (!answer.empty())
                    return answer.front().second;
            }
        }
    }
    return CString();
}

CRoomItem* CRoom::m_GetItemById(int32_t nId) const
{
    if (nId < 0)
        return nullptr;
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetID() == nId)
            return pItem.get();
    }
    return nullptr;
}

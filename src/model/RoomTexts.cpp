// The texts a room answers about itself (name, contents, wall lengths,
// fingerprint). The tidy rules for description texts, and what the room adds
// to the property summary and the energy-survey totals, live with the survey
// (survey/RoomSurveyTexts.cpp).

#include "model/Room.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "items/RoomItemHyper.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PropertySummary.h"
#include "model/ZORData.h"

#include <cstdint>

namespace {

// Also the hash of a room without chain walls. A change to the seed or the step changes the
// fingerprints of existing rooms.
constexpr uint32_t kFingerprintSeed = 987654321u;
// Wall directions are folded into the fingerprint in steps of this size.
constexpr int kFingerprintStep = 500;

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
    // Either part may be missing. The size text brings its own leading space, which the trim at
    // the end removes when there is no shape name before it.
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
    // Joins the names of the auto-created items, in list order, into one sentence-like text; other
    // items and those with an empty name are left out.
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
    // Each piece was added with a comma and a space in front. Mid removes the first comma and the
    // trim its space, which must happen before capitalising so that the first character is the
    // start of a name.
    if (str.GetLength() > 1) {
        str = str.Mid(1);
        str.TrimLeftSpaces();
        str = Text::m_CapitaliseFirst(str);
        m_TidyDescription(str);
    }
    str.TrimLeftSpaces();
    str.TrimRight();
    return str;
}

CString CRoom::m_GetTitleText() const
{
    const CNamedArea* pArea = m_GetFirstNamedArea();
    return pArea != nullptr ? pArea->m_GetTitleText() : CString();
}

CString CRoom::m_GetBuildingPartName(int32_t nPart)
{
    // The position in the table is the part number, so entries must not be reordered. The bound
    // follows the table's size, and numbers outside it read as part 3 does.
    static const wchar_t* const kNames[] = {L"Main", L"Ext1", L"Ext2", L"Alt", L"n/a", L"Ext3", L"Ext4", L"NSCon"};
    constexpr int32_t kCount = static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0]));
    return CString(nPart >= 0 && nPart < kCount ? kNames[nPart] : L"Alt");
}

CString CRoom::m_GetWallLengthsText() const
{
    // Lists the lengths in chain order but begins at the wall whose start has the smallest y, then
    // the smallest x, so the text does not depend on which wall the chain happens to begin with.
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    const size_t n = walls.size();
    size_t nFirst = 0;
    if (n >= 2) {
        for (size_t i = 1; i < n; ++i) {
            const CMPoint& pt = walls[i]->m_GetStart();
            const CMPoint& ptFirst = walls[nFirst]->m_GetStart();
            // Strict comparisons keep the earlier wall when two starts coincide.
            if (pt.y < ptFirst.y || (pt.y == ptFirst.y && pt.x < ptFirst.x))
                nFirst = i;
        }
    }
    CString str;
    for (size_t k = 0; k < n; ++k) {
        const CNormalWall* pWall = walls[(nFirst + k) % n];
        // Lengths are divided by 1000 for the text, so 3500 is passed on as 3.5. The index wraps
        // past the end of the chain to reach the walls before the first one.
        str += CString(L", ") + Text::m_Double2String(2, pWall->m_GetEffectiveLength() / 1000.0);
    }
    return str.Mid(2);
}

CString CRoom::m_GetShapeFingerprintText() const
{
    // Unsigned arithmetic, so overflow wraps in a defined way. Multiplying by 33 before each
    // addition makes the order of the walls count, including which one comes first.
    uint32_t h = kFingerprintSeed;
    for (const CNormalWall* pWall : m_GetChainWalls()) {
        const CMVector& v = pWall->m_GetDirection();
        // The division drops the remainder towards zero: 1499 gives 2 and -499 gives 0, so small
        // changes of a wall often leave the hash as it was.
        h = h * 33u + static_cast<uint32_t>(v.x / kFingerprintStep);
        h = h * 33u + static_cast<uint32_t>(v.y / kFingerprintStep);
    }
    // The first eight hex digits are the room id and the last eight the hash, so rooms of equal
    // shape still differ by id. Id 26 begins the text with 0000001a.
    return Text::m_Format(L"%08x%08x", static_cast<int>(m_nId), static_cast<int>(h));
}

CString CRoom::m_ApplyOptions(const CJsonNode& node)
{
    // Children are applied in the order given. The first item that answers with attributes ends
    // the whole call, so options after it are not applied; only the value of its first attribute
    // is returned.
    for (const auto& pChild : node.m_Children) {
        if (pChild->m_strName == CString(L"RIR")) {
            m_bRoomInRoof = pChild->m_strValue == CString(L"1") ? 1 : 0;
        } else if (pChild->m_strName == CString(L"items")) {
            for (const auto& pElement : pChild->m_Children) {
                const CString strId = FindJsonChild(*pElement, CString(L"id"));
                // Elements without an id, or whose id matches no item of this room, are passed
                // over.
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

// The item stays owned by the room, so the pointer is good only while the item remains in the
// list. Negative ids match nothing.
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

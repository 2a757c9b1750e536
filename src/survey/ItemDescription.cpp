/*
 * Words a room item for display, falling back step by step: the item's own name, then its
 * subtype's name, then a blank. The subtype names and automatic marks come from two optional
 * helpers that the description owns. ItemDescriptionSimple answers the same questions with blank
 * or empty text and reports its items as not describable.
 */
#include "survey/ItemDescription.h"

#include "items/RoomItem.h"

namespace Quorin {

namespace {

// A single space is not empty, so an IsEmpty test on it answers false.
const wchar_t kBlank[] = L" ";

} // namespace

ItemDescription::ItemDescription(std::unique_ptr<SubTypeDescription> pSubTypeDescription,
                                 std::unique_ptr<DescriptionAutoMarker> pAutoMarker)
    : m_pSubTypeDescription(std::move(pSubTypeDescription))
    , m_pAutoMarker(std::move(pAutoMarker))
{
}

ItemDescription::~ItemDescription()
{
    // Explicit resets release the marker before the subtype description, whatever order the
    // members are declared in.
    m_pAutoMarker.reset();
    m_pSubTypeDescription.reset();
}

CString ItemDescription::m_GetItemText(const CRoomItem& item) const
{
    return m_GetSubTypeName(item.m_GetSubType());
}

CString ItemDescription::m_GetAutoMarkerText(const CRoomItem& item) const
{
    const DescriptionAutoMarker* pMarker = m_GetAutoMarker();
    // Without a marker the answer is the blank, not an empty string.
    if (pMarker != nullptr)
        return pMarker->m_GetMarks(item, item.m_GetSubType());
    return CString(kBlank);
}

CString ItemDescription::m_GetTitleText(const CRoomItem& item) const
{
    return m_GetDescription(item);
}

CString ItemDescription::m_GetDescription(const CRoomItem& item) const
{
    const CString strName = item.m_GetName();
    // A name given to the item wins, and the subtype is consulted only when that name is empty.
    if (!strName.IsEmpty())
        return strName;
    return m_GetItemText(item);
}

CString ItemDescription::m_GetKindName(const CRoomItem& item) const
{
    (void)item;
    return CString(L"Unknown");
}

bool ItemDescription::m_IsDescribable(const CRoomItem& item) const
{
    (void)item;
    return true;
}

CString ItemDescription::m_GetSubTypeName(int32_t nSubType) const
{
    // The subtype number is passed on unchecked, so the helper must cope with any value.
    if (m_pSubTypeDescription)
        return m_pSubTypeDescription->m_GetName(nSubType);
    return CString(kBlank);
}

CString ItemDescriptionSimple::m_GetItemText(const CRoomItem& item) const
{
    (void)item;
    return CString(kBlank);
}

CString ItemDescriptionSimple::m_GetAutoMarkerText(const CRoomItem& item) const
{
    (void)item;
    return CString(kBlank);
}

CString ItemDescriptionSimple::m_GetTitleText(const CRoomItem& item) const
{
    (void)item;
    return CString();
}

CString ItemDescriptionSimple::m_GetDescription(const CRoomItem& item) const
{
    (void)item;
    return CString();
}

CString ItemDescriptionSimple::m_GetKindName(const CRoomItem& item) const
{
    (void)item;
    return CString();
}

bool ItemDescriptionSimple::m_IsDescribable(const CRoomItem& item) const
{
    (void)item;
    return false;
}

CString ItemDescriptionSimple::m_GetSubTypeName(int32_t nSubType) const
{
    (void)nSubType;
    return CString();
}

} // namespace Quorin

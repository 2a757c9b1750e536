#pragma once

// The survey wording of a room item: its default name and markers, the label
// drawn beside it, its text, the key of the description table that describes
// it, whether it is described at all, and the names of its sub-types. Every
// answer is computed from the item as it is when asked; nothing is cached.

#include "foundation/CString.h"

#include "items/Forward.h"

#include <cstdint>
#include <memory>

namespace Quorin {

// Names sub-type numbers.
class SubTypeDescription {
public:
    virtual ~SubTypeDescription() = default;
    virtual CString m_GetName(int32_t nSubType) const = 0;
};

class SubTypeDescriptionSimple : public SubTypeDescription {
public:
    explicit SubTypeDescriptionSimple(const CString& strName) : m_strName(strName) {}
    CString m_GetName(int32_t nSubType) const override
    {
        (void)nSubType;
        return m_strName;
    }

private:
    CString m_strName;
};

// Produces an item's default markers.
class DescriptionAutoMarker {
public:
    virtual ~DescriptionAutoMarker() = default;
    virtual CString m_GetMarks(const CRoomItem& item, int32_t nSubType) const = 0;
};

class DescriptionAutoMarkerSimple : public DescriptionAutoMarker {
public:
    explicit DescriptionAutoMarkerSimple(const CString& strMarks) : m_strMarks(strMarks) {}
    CString m_GetMarks(const CRoomItem& item, int32_t nSubType) const override
    {
        (void)item;
        (void)nSubType;
        return m_strMarks;
    }

private:
    CString m_strMarks;
};

class IItemDescription {
public:
    virtual ~IItemDescription() = default;
    // The default name.
    virtual CString m_GetItemText(const CRoomItem& item) const = 0;
    // The default markers.
    virtual CString m_GetAutoMarkerText(const CRoomItem& item) const = 0;
    // The label drawn beside the item.
    virtual CString m_GetTitleText(const CRoomItem& item) const = 0;
    virtual CString m_GetDescription(const CRoomItem& item) const = 0;
    // The key of the item's description table.
    virtual CString m_GetKindName(const CRoomItem& item) const = 0;
    virtual bool m_IsDescribable(const CRoomItem& item) const = 0;
    virtual CString m_GetSubTypeName(int32_t nSubType) const = 0;
    // Ownership stays with the description.
    virtual DescriptionAutoMarker* m_GetAutoMarker() const = 0;
};

class ItemDescription : public IItemDescription {
public:
    explicit ItemDescription(std::unique_ptr<SubTypeDescription> pSubTypeDescription = nullptr,
                             std::unique_ptr<DescriptionAutoMarker> pAutoMarker = nullptr);
    ~ItemDescription() override;

    CString m_GetItemText(const CRoomItem& item) const override;
    CString m_GetAutoMarkerText(const CRoomItem& item) const override;
    CString m_GetTitleText(const CRoomItem& item) const override;
    CString m_GetDescription(const CRoomItem& item) const override;
    CString m_GetKindName(const CRoomItem& item) const override;
    bool m_IsDescribable(const CRoomItem& item) const override;
    CString m_GetSubTypeName(int32_t nSubType) const override;
    DescriptionAutoMarker* m_GetAutoMarker() const override { return m_pAutoMarker.get(); }

private:
    std::unique_ptr<SubTypeDescription> m_pSubTypeDescription;
    std::unique_ptr<DescriptionAutoMarker> m_pAutoMarker;
};

// Fixed answers for items that are not described.
class ItemDescriptionSimple : public IItemDescription {
public:
    CString m_GetItemText(const CRoomItem& item) const override;
    CString m_GetAutoMarkerText(const CRoomItem& item) const override;
    CString m_GetTitleText(const CRoomItem& item) const override;
    CString m_GetDescription(const CRoomItem& item) const override;
    CString m_GetKindName(const CRoomItem& item) const override;
    bool m_IsDescribable(const CRoomItem& item) const override;
    CString m_GetSubTypeName(int32_t nSubType) const override;
    DescriptionAutoMarker* m_GetAutoMarker() const override { return nullptr; }
};

} // namespace Quorin

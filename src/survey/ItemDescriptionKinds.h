#pragma once

// The item descriptions of the room item kinds: each kind's default wording,
// default markers and description table. Which kind gets which description:
//
//   doors of every kind        RoomItemDoorDescription, sub-type name and
//                              markers by door kind ("door*p*",
//                              "{Door!Type!Door}" ...)
//   garage doors               RoomItemGarageDoorDescription
//   windows, bays, skylights   RoomItemWindowDescription
//   fireplaces                 RoomItemFireplaceDescription
//   radiators                  RoomItemRadiatorDescription with
//                              SubTypeDescriptionRadiator and
//                              DescriptionAutoMarkerRadiator
//   stairs                     RoomItemStairsDescription ("stairs",
//                              "{Stairs!Main!Stairs}")
//   cupboards                  RoomItemCupboardDescription with
//                              SubTypeDescriptionCupboard and
//                              DescriptionAutoMarkerCupboard
//   size items                 RoomItemSizeDescription
//   description topic items    RoomItemHyperRoomDescription
//   room and floor titles      RoomItemTitleRoomDescription,
//                              RoomItemTitleFloorDescription
//   worktops                   ItemDescriptionSimple (not described)
//   other fittings, shapes     ItemDescription without parts

#include "survey/ItemDescription.h"

namespace Quorin {

// Windows are described in the "Window" table: "double glazed bay
// window*p* to rear", the glazing words, the kind's name and, for a window
// standing in its wall, the side of the house its wall faces.
class RoomItemWindowDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetItemText(const CRoomItem& item) const override;
    CString m_GetAutoMarkerText(const CRoomItem& item) const override;
    CString m_GetKindName(const CRoomItem& item) const override;
};

// "double glazed patio door*p*": the glazing words, then the sub-type name;
// a door into a cupboard room adds what the cupboard holds.
class RoomItemDoorDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetItemText(const CRoomItem& item) const override;
    CString m_GetAutoMarkerText(const CRoomItem& item) const override;
    CString m_GetDescription(const CRoomItem& item) const override;
    CString m_GetKindName(const CRoomItem& item) const override;
};

// An open fire reads "open fireplace*p*" and adds the open-fire marker.
class RoomItemFireplaceDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetItemText(const CRoomItem& item) const override;
    CString m_GetAutoMarkerText(const CRoomItem& item) const override;
    CString m_GetKindName(const CRoomItem& item) const override;
};

// A measure label of a named area: "max" for the larger dimension.
class RoomItemSizeDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetItemText(const CRoomItem& item) const override;
    CString m_GetAutoMarkerText(const CRoomItem& item) const override;
    CString m_GetKindName(const CRoomItem& item) const override;
};

// The table by cupboard kind: airing, boiler, wardrobe, else storage.
class RoomItemCupboardDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetKindName(const CRoomItem& item) const override;
};

// A named area's description topic: the table by topic number.
class RoomItemHyperRoomDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetKindName(const CRoomItem& item) const override;
};

class RoomItemGarageDoorDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetKindName(const CRoomItem& item) const override;
};

class RoomItemStairsDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetKindName(const CRoomItem& item) const override;
};

class RoomItemRadiatorDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetKindName(const CRoomItem& item) const override;
};

// The main title of a room is labelled with the room's description; the
// titles of further areas and of unnamed rooms "(...)" have no label.
class RoomItemTitleRoomDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetTitleText(const CRoomItem& item) const override;
};

// Floor titles have no label and are not described.
class RoomItemTitleFloorDescription : public ItemDescription {
public:
    using ItemDescription::ItemDescription;
    CString m_GetTitleText(const CRoomItem& item) const override;
    bool m_IsDescribable(const CRoomItem& item) const override;
};

// Radiator kinds 0 to 4 by name; the others have none.
class SubTypeDescriptionRadiator : public SubTypeDescription {
public:
    CString m_GetName(int32_t nSubType) const override;
};

class SubTypeDescriptionCupboard : public SubTypeDescription {
public:
    CString m_GetName(int32_t nSubType) const override;
};

class DescriptionAutoMarkerRadiator : public DescriptionAutoMarker {
public:
    CString m_GetMarks(const CRoomItem& item, int32_t nSubType) const override;
};

class DescriptionAutoMarkerCupboard : public DescriptionAutoMarker {
public:
    CString m_GetMarks(const CRoomItem& item, int32_t nSubType) const override;
};

// A bifold door with three panels or more in all is a "trifold".
class RoomItemDoorBifoldDescriptionAutoMarker : public DescriptionAutoMarker {
public:
    CString m_GetMarks(const CRoomItem& item, int32_t nSubType) const override;
};

} // namespace Quorin

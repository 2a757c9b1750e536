#pragma once

// Radiators: the heat emitters placed against a wall. The emitter kind is
// the item's sub-type (single and double radiators, warm air vents, storage
// heaters, heated towel rails, electric heaters and water or oil filled
// heaters); an emitter may carry a thermostatic radiator valve. Radiators
// count as heating in the energy survey, by kind and with their valves.
//
// Whether radiators are drawn at all is one switch for the whole process
// (every open plan at once), not a property of an item; it follows the
// setting "ShowRads" and the plan header.

#include "items/ItemKinds.h"
#include "items/RoomItem.h"

#include <cstdint>

class CRoomItemRadiator : public CRoomItem {
public:
    // The radiator kinds (sub-types).
    enum Kind : int32_t {
        kSingle = 0,
        kDouble = 1,
        kWarmAirVent = 2,
        kStorageHeater = 3,
        kHeatedTowelRail = 4,
        kElectricHeater = 5,
        kWaterOilFilled = 6,
    };

    // No size policy, no glazing counter; ownership of the three parts
    // passes to the item.
    CRoomItemRadiator(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                      Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemRadiator() override;

    static void m_SetShowRads(bool bShow);
    static bool m_GetShowRads();
    // "Single radiator" to "Water/Oil filled heater" for the kinds 0 to 6,
    // "(Unknown)" for any other.
    static CString m_GetTypeName(int32_t nKind);

    bool m_HasTRV() const { return m_GetNoteText(CString(L"TRV")) == 1; }
    int32_t m_GetTRV() const { return m_bTRV; }
    void m_SetTRV(int32_t b) { m_bTRV = b; }

    CRoomItemRadiator* m_GetRadiator() override { return this; }
    bool m_FollowsBuildingPart(const CZORMapping* /*pMapping*/) const override { return true; }
    const CRoomItemRadiator* m_GetRadiator() const override { return this; }
    // The common record, then the valve flag (from version 510306 on).
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    // One emitter of the item's kind, and one valve of it with a TRV.
    bool m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts) override;
    bool m_IsHeating() const override { return true; }
    void m_GetAutoMarkers(PropertySummary& tally) const override;
    bool m_HasOptionBit0() const override { return m_GetShowRads(); }
    bool m_HasOptionBit1() const override { return true; }
    int32_t m_GetNoteText(const CString& strText) const override;
    void m_SetDefaultSize() override;
    // Never drawn narrower than 500.
    int32_t m_GetDrawWidth() const override;
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    int32_t m_GetProperties() const override { return m_bTRV; }
    int32_t m_GetItemKind() const override { return ItemKind::kRadiator; }

private:
    int32_t m_bTRV = 0;
};

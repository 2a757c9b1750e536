#pragma once

// Fireplaces: a hearth in front of a wall and, optionally, a chimney breast
// built into the wall around the fire opening. For the energy survey a
// fireplace is open or closed and has a fireplace type (1 "Open", 2
// "Closed", 3 "Gas fire", 4 "Stove", 5 "Open fire in grate", 6 the same
// with boiler, 7 "Closed room heater", 8 the same with boiler, 9 "Fixed
// electric fire"; 0 is not counted). A breast at least 1000 wide counts as
// an opening in its wall.

#include "items/ItemKinds.h"
#include "items/RoomItem.h"

#include "geometry/MRect.h"

#include <cstdint>

class CRoomItemFireplace : public virtual CRoomItem {
public:
    // A breast this wide or wider is an opening in its wall.
    static constexpr int32_t kOpeningBreastWidth = 1000;
    // Sub-types: 0 is the older fireplace that is also drawn inside its
    // wall; the palette's fireplaces come without one (-1), which a plan
    // file cannot hold (it reads anything outside 0..20 back as 0), so they
    // are kept as kSubTypePlaced and read back, and draw, as placed.
    static constexpr int32_t kSubTypeInWall = 0;
    static constexpr int32_t kSubTypePlaced = 1;
    static int32_t m_SubTypeToKeep(int32_t nSubType);

    // No size policy, no glazing counter; ownership of the three parts
    // passes to the item.
    CRoomItemFireplace(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemFireplace() override;

    // The width of the chimney breast.
    int32_t m_GetBreastWidth() const { return m_nBreastWidth; }
    void m_SetBreastWidth(int32_t n) { m_nBreastWidth = n; }
    bool m_IsOpenFireplace() const { return m_bOpen != 0; }
    bool m_IsOpen() const { return m_IsOpenFireplace(); }
    int32_t m_GetEPCType() const { return m_nEPCType; }
    void m_SetEPCType(int32_t n) { m_nEPCType = n; }
    bool m_HasChimney() const { return m_bChimneyShown != 0; }
    void m_SetChimney(bool b) { m_bChimneyShown = b ? 1 : 0; }
    bool m_HasHearth() const { return m_bHearthShown != 0; }
    void m_SetHearth(bool b) { m_bHearthShown = b ? 1 : 0; }
    // The hearth as last drawn, relative to the item's anchor.
    CMQuad m_GetHearthQuad() const { return m_HearthQuad; }

    CRoomItemFireplace* m_GetFireplace() override { return this; }
    bool m_FollowsBuildingPart(const CZORMapping* /*pMapping*/) const override { return true; }
    const CRoomItemFireplace* m_GetFireplace() const override { return this; }
    // After the common record: the breast width, the open flag (from version
    // 510310 on) and the fireplace type (from 7010100 on; before, an open
    // fire is type 1 and any other 2). A hidden hearth is stored as width 0
    // and a hidden breast as its width negated, so both load hidden.
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    // One fireplace of its type, unless the type is 0.
    bool m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts) override;
    bool m_IsHeating() const override { return true; }
    void m_GetAutoMarkers(PropertySummary& tally) const override;
    bool m_HasOptionBit1() const override { return true; }
    bool m_BlocksWallLabel(bool bFlag) const override;
    int32_t m_GetNoteText(const CString& strText) const override;
    bool m_HasOpening() const override { return m_nBreastWidth >= kOpeningBreastWidth; }
    // A wide breast opens the wall across its own width.
    int32_t m_GetOpeningStart() const override;
    int32_t m_GetOpeningEnd() const override;
    void m_SetDefaultSize() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    int32_t m_GetItemKind() const override { return ItemKind::kFireplace; }
    // The base attributes, then "epctype" sets the fireplace type.
    AttributeList m_ReadEPCAttributes(const AttributeList& node) override;
    bool m_AllowedOnExtraWall() const override { return false; }

private:
    int32_t m_nBreastWidth = 0;
    int32_t m_bOpen = 0;
    int32_t m_nEPCType = 1;
    int32_t m_bChimneyShown = 0;
    int32_t m_bHearthShown = 0;
    CMQuad m_HearthQuad;
};

#pragma once

// The sanitary fittings: bath, basin, toilet (also the bidet, which is a
// toilet drawn by the bidet symbol), shower and sink. They stand against a
// wall and show through their vector symbol; only a toilet without a symbol
// name draws itself. Baths and showers carry the mixer type the energy
// survey counts (0 none, 1 in the shower cubicle, 2 over the bath).

#include "geometry/MPoint.h"
#include "items/RoomItem.h"

// Every constructor takes the wall, the room and its strategy objects (the
// item owns them) and attaches the item to the wall.

class CRoomItemBath : public virtual CRoomItem {
public:
    // Sub-types: 0 standard, 2 double-ended or oval, 3 corner; -1 a bath
    // that does not stand on its wall.
    CRoomItemBath(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                  Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    // A mixer over the bath counts once, then the wall counts the item.
    bool m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts) override;
    bool m_HasMixer() const override { return true; }
    bool m_IsWallItem() const override { return m_nSubType != -1; }
    int32_t m_GetItemKind() const override;

    const CMVector& m_GetBathVector() const { return m_vBathVector; }

private:
    // Kept from the record and written back as it was; nothing sets it.
    CMVector m_vBathVector;
};

class CRoomItemBasin : public virtual CRoomItem {
public:
    // The sub-type is 1 when the flag is set, else 0.
    CRoomItemBasin(CWall* pWall, CRoom* pRoom, bool bSubType, Quorin::IRoomItemExtender* pEditor,
                   Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    int32_t m_GetItemKind() const override;
};

class CRoomItemToilet : public CRoomItem {
public:
    CRoomItemToilet(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                    Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    // A toilet is drawn 500 wide and 620 deep whatever its size.
    int32_t m_GetDrawWidth() const override { return 500; }
    int32_t m_GetDrawDepth() const override { return 620; }
    // Cistern, bowl and the white mask where the bowl meets the cistern.
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    int32_t m_GetItemKind() const override;
};

class CRoomItemShower : public CRoomItem {
public:
    CRoomItemShower(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                    Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    // A mixer in the cubicle counts once, then the wall counts the item.
    bool m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts) override;
    bool m_HasMixer() const override { return true; }
    // A side below 500 is drawn 1100.
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetDrawDepth() const override;
    int32_t m_GetItemKind() const override;
    // Windows keep 100 from a shower.
    int32_t m_GetMinGap() const override { return 100; }
};

class CRoomItemSink : public CRoomItem {
public:
    CRoomItemSink(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                  Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    // The width at least 500 and at least the drawn depth; the depth at
    // least 500.
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetDrawDepth() const override;
    int32_t m_GetItemKind() const override;
};

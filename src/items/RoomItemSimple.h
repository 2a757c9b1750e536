#pragma once

// The small item kinds: the custom item (a wall fill or free polygon that
// the energy survey describes), the clear-space box, the solid wall block,
// and the tool items whose behaviour lies in their editors and that draw
// nothing of their own (the wall splitter, the external room, the add-curve,
// add-diagonal and add-title markers). None has a size policy or a glazing
// counter; all count as EPC kind 0 with no kind allowance.

#include "items/RoomItem.h"

class CRoomItemCustom : public virtual CRoomItem {
public:
    // Ownership of the three parts passes.
    CRoomItemCustom(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                    Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemCustom() override;

    CRoomItemCustom* m_GetCustom() override { return this; }
    const CRoomItemCustom* m_GetCustom() const override { return this; }
    bool m_BlocksWallLabel(bool bFlag) const override;
    int32_t m_GetOptionBits() const override { return m_nOptionBits; }
    // The common record, then the option bits (files above 510700), the wall
    // fill (files above 7010099) and, with a wall fill, the fill polygon.
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    int32_t m_GetItemKind() const override { return 31; }
    int32_t m_GetWallFill() const override { return m_nWallFill; }
    // The common attributes, then "wallfill" (a decimal number) and
    // "fillpoly" (points as x/y separated by ":").
    AttributeList m_ReadEPCAttributes(const AttributeList& node) override;

    // The option bits (1, 2 or 3) and whether the item fills its wall.
    void m_SetMode(int32_t nMode) { m_nOptionBits = nMode; }
    void m_SetWallFill(bool bFill) { m_nWallFill = bFill ? 1 : 0; }

protected:
    int32_t m_nOptionBits = 3;
    int32_t m_nWallFill = 0;
};

// A clear space: a dashed white box with its diagonals.
class CRoomItemSpace : public CRoomItem {
public:
    CRoomItemSpace(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                   Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemSpace() override;

    int32_t m_GetItemKind() const override { return 18; }
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
};

// A solid block against a wall, never shallower than 200.
class CRoomItemWall : public CRoomItem {
public:
    CRoomItemWall(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                  Quorin::IItemDescription* pDescription);
    ~CRoomItemWall() override;

    int32_t m_GetItemKind() const override { return 17; }
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_AllowedOnExtraWall() const override { return false; }
    int32_t m_GetMinGap() const override { return 100; }
};

// Marks where its editor splits a wall in two.
class CRoomItemSplitter : public CRoomItem {
public:
    CRoomItemSplitter(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                      Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemSplitter() override;

    int32_t m_GetItemKind() const override { return 25; }
    bool m_AllowedOnExtraWall() const override { return false; }
};

// Marks where its editor makes an external room; it stands on no wall.
class CRoomItemExternalRoom : public virtual CRoomItem {
public:
    CRoomItemExternalRoom(CRoom* pRoom, Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                          Quorin::IItemDescription* pDescription);
    ~CRoomItemExternalRoom() override;

    int32_t m_GetItemKind() const override { return 24; }
    bool m_IsWallItem() const override { return false; }
    bool m_AllowedOnExtraWall() const override { return false; }
};

// The markers of the tools that add a curved wall, a diagonal wall or a
// further titled area: they build no display list at all.
class CRoomItemAddCurve : public virtual CRoomItem {
public:
    CRoomItemAddCurve(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                      Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemAddCurve() override;

    int32_t m_GetItemKind() const override { return 40; }
    void m_BuildMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    void m_BuildAltMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    bool m_AllowedOnExtraWall() const override { return false; }
};

class CRoomItemAddDiag : public virtual CRoomItem {
public:
    CRoomItemAddDiag(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemAddDiag() override;

    int32_t m_GetItemKind() const override { return 27; }
    void m_BuildMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    void m_BuildAltMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    bool m_IsWallItem() const override { return false; }
    bool m_AllowedOnExtraWall() const override { return false; }
};

class CRoomItemAddTitle : public virtual CRoomItem {
public:
    CRoomItemAddTitle(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                      Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemAddTitle() override;

    int32_t m_GetItemKind() const override { return 39; }
    void m_BuildMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    void m_BuildAltMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    bool m_IsWallItem() const override { return false; }
    bool m_AllowedOnExtraWall() const override { return false; }
};

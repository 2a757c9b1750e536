#pragma once

// The size item: one of the two size labels of a named area's measures. It
// carries the label's caption as a description and marks the larger of the
// two dimensions with "max".

#include "items/RoomItemHyper.h"

class CRoomItemSize : public CRoomItemHyper {
public:
    CRoomItemSize(CZORData* pData, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                  Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemSize() override;

    int32_t m_GetItemKind() const override { return 21; }
    CRoomItemSize* m_GetSize() override { return this; }
    const CRoomItemSize* m_GetSize() const override { return this; }
    // The hyper record, then the show-max flag as one byte.
    bool m_Save(CArchive& ar) override;
    // Reads the show-max byte (files above version 7010399), then takes the
    // record's texts; the id and the room stay as they are.
    bool m_LoadHyper(CArchive& ar, CRoom* pRoom, const HyperItemHeader& record, int32_t nVersion) override;

    // "max" when both flags are set, else empty.
    CString m_GetMaxText() const;
    bool m_IsMax() const { return m_bIsMax != 0; }
    void m_SetMax(bool b) { m_bIsMax = b ? 1 : 0; }
    bool m_GetShowMax() const { return m_bShowMax != 0; }
    void m_SetShowMax(bool b) { m_bShowMax = b ? 1 : 0; }

protected:
    unsigned char m_bIsMax = 0;
    unsigned char m_bShowMax = 1;
};

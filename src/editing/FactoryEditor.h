#pragma once

// The provisional factory of the editing build: chain and extra walls with
// their editors and item creators, an item of every kind that has a maker
// (and a stand-in keeping the common record of the kinds not built yet),
// hyper room items, room titles with their editor, measures and the editing
// room calculator, so every recalculation made through the plan's factory
// also tidies the room and re-fits its wall items and named areas. The
// editing layer registers
// it as the editable document's factory (RegisterFactoryEditor).

#include "model/Factory.h"

class FactoryEditor : public Factory {
public:
    std::unique_ptr<CRoomItemTitleRoom> m_CreateTitleRoom(CNamedArea* pArea) override;
    std::unique_ptr<CRoomItemTitleFloor> m_CreateTitleFloor(CFloor* pFloor) override;
    // The north arrow with its editor.
    std::unique_ptr<CRoomItem> m_CreateCompass(CZORData* pData) override;
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override;
    // A hyper list's entry with the hyper editor.
    CRoomItemHyper* m_CreateHyperEntry(CZORData* pData, CRoom* pRoom, int32_t nSubType,
                                       const CString& strText) override;
    Quorin::Measures* m_CreateItemSize() override;
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override;
    CExtraWall* m_CreateExtraWall(CRoom* pRoom) override;
    std::unique_ptr<CRoom> m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList) override;
    std::unique_ptr<Quorin::RoomCalculator> m_CreateRoomCalculator() override;
    // Every kind of the table, the palette's action entries among them.
    std::unique_ptr<CRoomItem> m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                  CWall* pWall) override;
};

// Makes FactoryEditor the factory of every editable document.
void RegisterFactoryEditor();

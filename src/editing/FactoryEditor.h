#pragma once

// The provisional factory of the editing build: chain and extra walls with
// their editors and item creators, an item of every kind that has a maker
// (and a stand-in keeping the common record of the kinds not built yet),
// hyper room items, room titles with their editor and measures. The editing layer registers
// it as the editable document's factory (RegisterFactoryEditor).

#include "model/Factory.h"

class FactoryEditor : public Factory {
public:
    std::unique_ptr<CRoomItemTitleRoom> m_CreateTitleRoom(CNamedArea* pArea) override;
    std::unique_ptr<CRoomItemTitleFloor> m_CreateTitleFloor(CFloor* pFloor) override;
    // The north arrow with its editor.
    std::unique_ptr<CRoomItem> m_CreateCompass(CZORData* pData) override;
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override;
    Quorin::Measures* m_CreateItemSize() override;
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override;
    CExtraWall* m_CreateExtraWall(CRoom* pRoom) override;
    std::unique_ptr<CRoom> m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList) override;
};

// Makes FactoryEditor the factory of every editable document.
void RegisterFactoryEditor();

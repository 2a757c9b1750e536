#pragma once

// The factory of the editing build: every object it makes carries the parts
// that make it editable (its editor, the editing display-list builder and
// its description; for walls the wall editor and the wall item creator).
// Room items of the ordinary kinds are made by the creator of the wall that
// will carry them; the factory only routes to it. Each operation holds the
// parts it has made by an owner until the object takes them. The editing
// layer registers it as the editable document's factory
// (RegisterFactoryEditor).

#include "model/Factory.h"

class FactoryEditor : public Factory {
public:
    // m_CreateItem is the plain factory's: a splitter at the point made by
    // the wall's creator, any other kind through m_CreateItemOfKind.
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
    // Every kind of the table, the palette's action entries (add a
    // diagonal, a title, a curve) among them; none for a splitter.
    std::unique_ptr<CRoomItem> m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                  CWall* pWall) override;
    // The external room's marker with its editor.
    std::unique_ptr<CRoomItem> m_CreateExternalRoom(CRoom* pRoom) override;
};

// Makes FactoryEditor the factory of every editable document.
void RegisterFactoryEditor();

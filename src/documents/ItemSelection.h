#pragma once

// The registration of the one room item whose menu is open. Its owner (the
// item's editor) makes it, which registers it on the document, and keeps at
// most one; it unregisters itself when it goes. The owner hands a release
// that destroys it, which the document uses to clear the selection.

#include <functional>

class CRoomItem;
class CZORData_Edit;

class ItemSelection {
public:
    ItemSelection(CZORData_Edit* pData, CRoomItem* pItem, std::function<void()> fnRelease);
    ~ItemSelection();

    ItemSelection(const ItemSelection&) = delete;
    ItemSelection& operator=(const ItemSelection&) = delete;

    CRoomItem* m_GetItem() const { return m_pItem; }
    CZORData_Edit* m_GetData() const { return m_pData; }
    // The owner destroys this registration.
    void m_Release();

private:
    CZORData_Edit* m_pData;
    CRoomItem* m_pItem;
    std::function<void()> m_fnRelease;
};

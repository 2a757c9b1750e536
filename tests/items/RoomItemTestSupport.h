#pragma once

// Small stand-ins shared by the room item tests: a concrete item, a
// straight wall and an archive over memory.

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "items/RoomItem.h"
#include "editing/WallEditor.h"
#include "editing/WallItemCreator.h"
#include "model/Wall.h"

#include <memory>
#include <string>
#include <vector>

namespace itemtest {

inline std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// The item's handles as "id:x,y", in the order they were added.
inline std::vector<std::string> Handles(const CRoomItem& item)
{
    std::vector<std::string> handles;
    for (int i = 0; i < item.m_GetHandleCount(); ++i) {
        const RoomItemHandle& h = item.m_GetHandle(i);
        handles.push_back(std::to_string(h.m_nId) + ":" + Narrow(h.m_ptOffset.m_ToString()));
    }
    return handles;
}

class TestItem : public CRoomItem {
public:
    explicit TestItem(Quorin::IItemDescription* pDescription = nullptr, int32_t nEPCKind = 0,
                      int32_t nSubType = 0, Quorin::ItemMetaDraw* pBuilder = nullptr)
        : CRoomItem(nullptr, nSubType, nullptr, nullptr, nEPCKind, nullptr, pBuilder, pDescription, 0)
    {
    }
    ~TestItem() override = default;

    int32_t m_nLinkedRoomId = -1;
    void m_SetLinkedRoomId(int32_t nId) override { m_nLinkedRoomId = nId; }
    int32_t m_GetLinkedRoomId() const override { return m_nLinkedRoomId; }
};

// A chain wall from a start along a direction, 100 thick.
class TestWall : public CWall {
public:
    TestWall(const CMPoint& ptStart, const CMVector& vDirection)
        : CWall(nullptr, nullptr, nullptr)
    {
        m_ptStart = ptStart;
        m_vDirection = vDirection;
    }
    CMPoint m_GetEnd() const override { return m_ptStart + m_vDirection; }
    int m_IsChainWall() const override { return 1; }
    int m_IsOutsideAt(int) const override { return 0; }
    int32_t m_GetThicknessAt(int, int nInternal, int) const override { return nInternal; }
};

// Writes into memory, then reads back what was written.
class MemArchive {
public:
    MemArchive() : m_pStore(std::make_unique<CArchive>(&m_file, 0)) {}

    CArchive& m_Store() { return *m_pStore; }
    CArchive& m_Load()
    {
        m_pStore.reset();
        m_pLoad = std::make_unique<CArchive>(&m_file, 1);
        return *m_pLoad;
    }
    int64_t m_GetLength() { return m_file.m_GetLength(); }

private:
    CXMemFile m_file;
    std::unique_ptr<CArchive> m_pStore;
    std::unique_ptr<CArchive> m_pLoad;
};

} // namespace itemtest

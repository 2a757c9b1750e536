#pragma once

// Small stand-ins shared by the room item tests: a concrete item, a
// straight wall, an archive over memory and old-format records.

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "items/RoomItem.h"
#include "editing/WallEditor.h"
#include "model/WallItemCreator.h"
#include "model/RoomItemHeaders.h"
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

// A chain wall from a start along a direction, as thick as the plan's
// internal default unless given a thickness, facing outside when told.
class TestWall : public CWall {
public:
    TestWall(const CMPoint& ptStart, const CMVector& vDirection, CRoom* pRoom = nullptr)
        : CWall(pRoom, nullptr, nullptr)
    {
        m_ptStart = ptStart;
        m_vDirection = vDirection;
    }
    CMPoint m_GetEnd() const override { return m_ptStart + m_vDirection; }
    int m_IsChainWall() const override { return 1; }
    int m_IsOutsideAt(int) const override { return m_bOutside; }
    int32_t m_GetThicknessAt(int, int nInternal, int) const override
    {
        return m_nThickness > 0 ? m_nThickness : nInternal;
    }

    int32_t m_nThickness = 0;
    int m_bOutside = 0;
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

// The plan archive version of the current files.
inline constexpr int32_t kCurrent = 2018042701;

// An old-format record as files of that version hold it, with recognisable
// values: id 41, sub-type as given, width 900, rotation 0.5.
struct OldRecord {
    int32_t nVersion = kCurrent;
    int32_t nSubType = 3;
    int32_t nLinkedRoom = 77;
    // Display-list entries written after a non-zero flag: kind code, then
    // the integers that follow it.
    std::vector<std::vector<int32_t>> displayList;
    bool bTruncateTail = false;

    void m_Write(CArchive& ar) const
    {
        const int32_t v = nVersion;
        if (v >= 4004)
            ar << CString(L"<RI>");
        ar << int32_t(41) << int32_t(1) << int32_t(1) << int32_t(1) << int32_t(0);
        ar << CString(L"extra") << CString(L"{M}") << CString(L"Name") << nSubType;
        ar << int32_t(2) << int32_t(1500) << int32_t(-1) << int32_t(0) << int32_t(800) << int32_t(1100);
        ar << int32_t(5) << int32_t(-1);
        if (v <= 4903)
            ar << nLinkedRoom;
        ar << int32_t(900) << int32_t(300) << int32_t(10) << int32_t(20);
        if (v >= 4011)
            ar << CString(L"custom");
        if (v >= 4907)
            ar << CString(L"");
        if (v >= 4925)
            ar << int32_t(1);
        if (v >= 4933)
            ar << int32_t(250);
        if (v >= 4950)
            ar << 0.5;
        if (bTruncateTail)
            return;
        if (v >= 4938) {
            ar << int32_t(displayList.empty() ? 0 : 1);
            if (!displayList.empty()) {
                ar << int32_t(displayList.size());
                for (const auto& entry : displayList)
                    for (int32_t n : entry)
                        ar << n;
            }
        }
        if (v >= 7010100)
            ar << int32_t(2400) << int32_t(2) << int32_t(3) << int32_t(4);
    }
};

// Reads a record written as the room writes it into the item.
inline bool LoadRecord(CArchive& ar, CRoomItem& item, int32_t nVersion)
{
    LoadRoomItem header;
    header.PreLoadItem(ar, nVersion);
    InitialLoader body;
    body.m_Load(ar, nVersion);
    return item.m_Load(ar, nullptr, header, &body, nVersion);
}

} // namespace itemtest

#pragma once

// Every wall carries a wall item creator, which makes the room items of each
// kind for that wall with their editors and parts. A null answer means that
// the wall carries no item of that kind. The caller owns what is made.

#include <cstdint>
#include <memory>

class CRoomItem;
class CString;
class CWall;

namespace Quorin {

class WallItemCreator {
public:
    WallItemCreator() = default;
    virtual ~WallItemCreator();

    WallItemCreator(const WallItemCreator&) = delete;
    WallItemCreator& operator=(const WallItemCreator&) = delete;

    // An item of the kind and sub-type on the wall; none in the base.
    virtual std::unique_ptr<CRoomItem> m_CreateItem(int32_t nKind, int32_t nSubType, const CString& strText,
                                                    CWall* pWall);
    // A door of kind 0..6 on the wall; none in the base.
    virtual std::unique_ptr<CRoomItem> m_CreateDoor(CWall* pWall, int32_t nDoorKind);
};

class EditorWallItemCreator : public WallItemCreator {
public:
    ~EditorWallItemCreator() override;
};

class EditorNormalWallItemCreator : public EditorWallItemCreator {
public:
    ~EditorNormalWallItemCreator() override;
};

class EditorExtraWallItemCreator : public EditorWallItemCreator {
public:
    ~EditorExtraWallItemCreator() override;
};

} // namespace Quorin

// The door kinds and the garage door.

#include "items/RoomItemDoorKinds.h"

#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "items/ItemKinds.h"
#include "items/ItemSize.h"
#include "items/MetaDrawDoor.h"
#include "model/PropertySummary.h"
#include "model/ZORData.h"
#include "survey/EPCWindowGlazingCount.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace {

// The values each kind hands the room item: EPC kind (0 and 2 count their
// draught proofing with the doors, 1 with the windows) and the allowance
// the kind needs beside its leaves.
constexpr int32_t kEPCDoor = 2;
constexpr int32_t kEPCWindow = 1;
constexpr int32_t kEPCOther = 0;

// Clear span of a cupboard's door between the frame and the walls.
int64_t ClearSpan(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance)
{
    // The sum runs in 64 bits so that large inputs cannot overflow, and a span smaller than its
    // deductions counts as 0 instead of going negative. A span of 900 with walls of 100 and frames
    // of 50 leaves 900 - 200 - 100 = 600.
    return std::max<int64_t>(0, int64_t(nSpan) - 2 * int64_t(nWallThickness) - 2 * int64_t(nFrameAllowance));
}

// The largest of the standard widths (ascending, after a 0) the span takes.
int32_t StandardWidth(int64_t nClear, std::initializer_list<int32_t> widths)
{
    // The last width that fits wins, which is why the list must ascend. With 250, 400 and 600 a
    // clear span of 599 gives 400, and one of 249 keeps the starting 0, meaning that no door fits.
    int32_t nWidth = 0;
    for (const int32_t n : widths) {
        if (nClear >= n)
            nWidth = n;
    }
    return nWidth;
}

// Sliding and folding doors take the whole span between the frames, when
// it is at least a standard door wide.
int32_t WholeSpanOrNone(int32_t nSpan, int32_t nFrameAllowance)
{
    // The wall thickness goes in as 0, so only the frames are taken off. A span of 700 with frames
    // of 50 gives 600, while 699 leaves 599 and therefore gives 0.
    const int64_t nClear = ClearSpan(nSpan, 0, nFrameAllowance);
    return nClear >= 600 ? static_cast<int32_t>(nClear) : 0;
}

} // namespace

// CRoomItem and CRoomItemDoor are both virtual bases, so the most derived class initialises them.
// A class derived from this one would have to pass its own arguments to both, as the ones here
// would then be ignored. The kind number goes to each base and has to be the same in both.
CRoomItemDoorSingle::CRoomItemDoorSingle(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, new Quorin::ItemSizeDoorSingle(), kEPCDoor, nullptr, pItemMetaDraw, pDescription,
                250)
    , CRoomItemDoor(pWall, 0, true, 1, new Quorin::MetaDrawDoorSingle(), new Quorin::MetaDrawGlazingDoorSingle())
{
}

int32_t CRoomItemDoorSingle::m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const
{
    return StandardWidth(ClearSpan(nSpan, nWallThickness, nFrameAllowance), {250, 400, 600});
}

void CRoomItemDoorSingle::m_PlaceAt(int32_t nPos, int32_t nWidth)
{
    CRoomItemDoor::m_PlaceAt(nPos, nWidth);
    // Set after the base has placed the door, so that the hinge ends as 1 whatever the base left
    // there.
    m_nHinge = 1;
}

CRoomItemDoorDouble::CRoomItemDoorDouble(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 1, pEditor, new Quorin::ItemSizeDoorDouble(), kEPCDoor, nullptr, pItemMetaDraw, pDescription,
                500)
    , CRoomItemDoor(pWall, 1, true, 2, new Quorin::MetaDrawDoorDouble(), new Quorin::MetaDrawGlazingDoorDouble())
{
}

int32_t CRoomItemDoorDouble::m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const
{
    // Each width is twice one of the single door's, for two equal leaves. A clear span of 1100
    // gives 800.
    return StandardWidth(ClearSpan(nSpan, nWallThickness, nFrameAllowance), {500, 800, 1200});
}

void CRoomItemDoorDouble::m_PlaceAt(int32_t nPos, int32_t nWidth)
{
    // The base has to run first, because the shift below works on the wall position as the base
    // leaves it. For a width of 800 the position ends 200 lower, a quarter of the door being half
    // of one leaf.
    CRoomItemDoor::m_PlaceAt(nPos, nWidth);
    // The position is the middle of the first leaf.
    m_nWallPos -= nWidth / 4;
}

// Counted with the windows, so it brings a glazing counter where the single and double doors pass
// null. It does not override m_GetInnerWidth, so a cupboard's span is answered by the base.
CRoomItemDoorPatio::CRoomItemDoorPatio(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 2, pEditor, new Quorin::ItemSizeDoorPatio(), kEPCWindow,
                new Quorin::EPCWindowGlazingCountPatioDoor(), pItemMetaDraw, pDescription, 600)
    , CRoomItemDoor(pWall, 2, true, 0, new Quorin::MetaDrawDoorPatio(), new Quorin::MetaDrawGlazingDoorPatio())
{
}

// Shares the patio door's size policy and glazing counter classes but not its EPC kind, and is the
// only one of the seven door kinds to pass false as the door base's third argument.
CRoomItemDoorOpening::CRoomItemDoorOpening(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                           Quorin::ItemMetaDraw* pItemMetaDraw,
                                           Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 3, pEditor, new Quorin::ItemSizeDoorPatio(), kEPCOther,
                new Quorin::EPCWindowGlazingCountPatioDoor(), pItemMetaDraw, pDescription, 100)
    , CRoomItemDoor(pWall, 3, false, 0, new Quorin::MetaDrawDoorOpening(), new Quorin::MetaDrawGlazingDoorOpening())
{
}

// There is no size policy and no glazing counter here, so both pointers are null in the base.
CRoomItemDoorSliding::CRoomItemDoorSliding(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                           Quorin::ItemMetaDraw* pItemMetaDraw,
                                           Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 4, pEditor, nullptr, kEPCOther, nullptr, pItemMetaDraw, pDescription, 600)
    , CRoomItemDoor(pWall, 4, true, 2, new Quorin::MetaDrawDoorSliding(),
                    new Quorin::MetaDrawGlazingDoorFoldingSliding())
{
}

int32_t CRoomItemDoorSliding::m_GetInnerWidth(int32_t nSpan, int32_t /*nWallThickness*/,
                                              int32_t nFrameAllowance) const
{
    return WholeSpanOrNone(nSpan, nFrameAllowance);
}

// The glazing placer is the same class as the sliding door's, but each door creates an instance of
// its own.
CRoomItemDoorFolding::CRoomItemDoorFolding(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                           Quorin::ItemMetaDraw* pItemMetaDraw,
                                           Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 5, pEditor, nullptr, kEPCOther, nullptr, pItemMetaDraw, pDescription, 600)
    , CRoomItemDoor(pWall, 5, true, 1, new Quorin::MetaDrawDoorFolding(),
                    new Quorin::MetaDrawGlazingDoorFoldingSliding())
{
}

int32_t CRoomItemDoorFolding::m_GetInnerWidth(int32_t nSpan, int32_t /*nWallThickness*/,
                                              int32_t nFrameAllowance) const
{
    return WholeSpanOrNone(nSpan, nFrameAllowance);
}

// Size policy, glazing counter and glazing placer are the patio door's classes; only the door
// drawing is the bifold's own.
RoomItemDoorBifold::RoomItemDoorBifold(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 6, pEditor, new Quorin::ItemSizeDoorPatio(), kEPCWindow,
                new Quorin::EPCWindowGlazingCountPatioDoor(), pItemMetaDraw, pDescription, 300)
    , CRoomItemDoor(pWall, 6, true, 1, new Quorin::MetaDrawDoorBifold(), new Quorin::MetaDrawGlazingDoorPatio())
{
}

bool RoomItemDoorBifold::m_Save(CArchive& ar)
{
    // The door record goes first and the counts follow, left before right. m_Load reads in the
    // same order, so a change here needs the same change there.
    if (!CRoomItemDoor::m_Save(ar))
        return false;
    ar << m_nLeftPanels;
    ar << m_nRightPanels;
    return true;
}

bool RoomItemDoorBifold::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                                int32_t nVersion)
{
    if (!CRoomItemDoor::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    // Read into locals, so that the members only ever receive clamped values. Stored counts of 5
    // and -1 become 3 and 0.
    int32_t nLeft = 0;
    int32_t nRight = 0;
    ar >> nLeft;
    ar >> nRight;
    // The counts come from the file: a door is drawn with at most three
    // panels a side and at least one panel in all.
    m_nLeftPanels = std::clamp(nLeft, 0, kMaxPanels);
    m_nRightPanels = std::clamp(nRight, 0, kMaxPanels);
    // Testing after the clamp matters: neither count can be negative now, so the sum is 0 only
    // when both are. Stored counts of -2 and 0 end as 2 and 0.
    if (m_nLeftPanels + m_nRightPanels == 0)
        m_nLeftPanels = 2;
    return true;
}

// ---- garage door ----

CRoomItemGarageDoor::CRoomItemGarageDoor(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, kEPCOther, nullptr, pItemMetaDraw, pDescription, 0)
{
    // There is no door base to hand the wall to, so it is set once the room item base has been
    // built.
    m_SetWall(pWall);
}

CRoomItemGarageDoor::~CRoomItemGarageDoor() = default;

void CRoomItemGarageDoor::m_GetAutoMarkers(PropertySummary& tally) const
{
    // Appended, so that markers already gathered in the tally are kept.
    tally.m_strMarkers += m_GetMarkers();
}

int32_t CRoomItemGarageDoor::m_GetDrawWidth() const
{
    // Only the answer is raised to the minimum; the stored width stays as it is.
    return std::max(m_nWidth, 1000);
}

int32_t CRoomItemGarageDoor::m_GetDrawDepth() const
{
    return std::max(m_nDepth, 300);
}

void CRoomItemGarageDoor::m_LayOutOwnValues()
{
    // The wall opening follows the drawn width.
    const int32_t W = m_GetDrawWidth();
    // The opening is centred on the wall position, and the subtraction is done in 64 bits before
    // it is clamped. A door stored 800 wide at 2000 is drawn 1000 wide, so its gap starts at 1500
    // and is 1000 long.
    m_SetGapStart(GeomArith::Clamp(int64_t(m_nWallPos) - W / 2));
    m_SetGapLength(W);
}

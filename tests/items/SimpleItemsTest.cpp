// The small item kinds: the custom item's fill polygon and record, the
// clear space and the wall block drawn into their display lists, and the
// tool items that stand on no wall or draw nothing.

#include "RoomItemTestSupport.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "items/RoomItemSimple.h"
#include "model/RoomItemHeaders.h"
#include "model/ZORData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using itemtest::Handles;
using itemtest::MemArchive;
using itemtest::TestWall;

namespace {

// Builds the small item kinds on a straight test wall and checks them in two ways. The custom item
// is taken through its attributes and through records in memory, written either by its own m_Save
// or field by field as older versions hold them. The space, wall block and tool items build their
// display lists, which are compared as dumped text together with their handles. Narrow makes that
// text printable by cutting each character to one byte, which suits the plain ASCII of the dumps.
std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// Saves the custom item and reads it back as a file of the version would
// hold it.
void RoundTrip(CRoomItemCustom& item, CRoomItemCustom& copy, TestWall& wall)
{
    MemArchive mem;
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_TRUE(item.m_Save(mem.m_Store()));
    CArchive& in = mem.m_Load();
    // The record is read in three stages from one stream: the header, the common body, then the
    // item's own part. Each starts where the last one stopped, so the order cannot change.
    LoadRoomItem header;
    header.PreLoadItem(in, CZORData::kCurrentFileVersion);
    InitialLoader body;
    body.m_Load(in, CZORData::kCurrentFileVersion);
    ASSERT_TRUE(copy.m_Load(in, nullptr, header, &body, CZORData::kCurrentFileVersion));
    copy.m_SetWall(&wall);
    // Bytes left over would mean a field that is written but not read, and whatever followed in a
    // file would then be read from the wrong place.
    EXPECT_EQ(in.GetBytesAvailable(), 0) << "the record is read to its end";
}

} // namespace

TEST(CustomItem, FillPolygonAndWallFillFromTheSurveyAttributes)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    CRoomItemCustom item(&wall, nullptr, 2, nullptr, nullptr, nullptr);
    EXPECT_EQ(item.m_GetItemKind(), 31);
    EXPECT_EQ(item.m_GetCustom(), &item);
    EXPECT_EQ(item.m_GetSubType(), 2);
    EXPECT_EQ(item.m_GetWall(), &wall);
    // A new item starts with both bits set, 1 + 2 = 3. The tests of older files below rely on this
    // default.
    EXPECT_EQ(item.m_GetOptionBits(), 3);
    EXPECT_TRUE(item.m_HasOptionBit0() && item.m_HasOptionBit1());
    EXPECT_TRUE(item.m_BlocksWallLabel(false));

    // Attributes the item does not take are returned, so an empty result means that it took all
    // four. "WallFill" is among them, so letter case does not matter in the name, and its 7 still
    // leaves the fill at 1.
    const CRoomItem::AttributeList rest = item.m_ReadEPCAttributes(
        {{CString(L"fillpoly"), CString(L"0/0:1000/0:1000/500")}, {CString(L"wallfill"), CString(L"1")},
         {CString(L"height"), CString(L"2100")}, {CString(L"WallFill"), CString(L"7")}});
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(item.m_GetWallFill(), 1);
    EXPECT_EQ(item.m_GetHeight(), 2100);
    // The attribute's "x/y:x/y" form is turned into the polygon's own "x,y x,y" form, and the
    // bounds are worked out along with it.
    EXPECT_EQ(item.m_GetPolygon().m_ToString(), CString(L"0,0 1000,0 1000,500"));
    EXPECT_EQ(item.m_GetPolygon().m_rcBounds, CMRect(0, 0, 1000, 500));
}

TEST(CustomItem, RecordHoldsThePolygonOnlyWithAWallFill)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    CRoomItemCustom item(&wall, nullptr, 0, nullptr, nullptr, nullptr);
    item.m_SetWallPos(1200);
    // Changes the option bits from their default 3 to 1, so that the 1 found in the copy must have
    // come from the record.
    item.m_SetMode(1);
    item.m_SetPolygon(CMPolygon(CString(L"0,0 900,0 900,300")));

    // No wall fill: the polygon is not written.
    CRoomItemCustom plain(&wall, nullptr, 0, nullptr, nullptr, nullptr);
    RoundTrip(item, plain, wall);
    EXPECT_EQ(plain.m_GetOptionBits(), 1);
    EXPECT_EQ(plain.m_GetWallFill(), 0);
    EXPECT_EQ(plain.m_GetPolygon().m_GetCount(), 0);
    EXPECT_EQ(plain.m_GetWallPos(), 1200);

    // The polygon has stayed in the item all along; turning the fill on is enough to have it
    // written this time.
    item.m_SetWallFill(true);
    CRoomItemCustom filled(&wall, nullptr, 0, nullptr, nullptr, nullptr);
    RoundTrip(item, filled, wall);
    EXPECT_EQ(filled.m_GetWallFill(), 1);
    EXPECT_EQ(filled.m_GetPolygon().m_ToString(), CString(L"0,0 900,0 900,300"));
}

TEST(CustomItem, OlderFilesLackTheOptionBitsAndTheWallFill)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    struct Case {
        int32_t version;
        bool bits, fill;
    };
    // The versions stand in pairs on both sides of a change: the option bits begin with 510701,
    // the wall fill with 7010100.
    for (const Case& c : {Case{510700, false, false}, Case{510701, true, false}, Case{7010099, true, false},
                          Case{7010100, true, true}}) {
        // The common record as these files hold it, then the custom fields
        // they have, then a sentinel.
        MemArchive mem;
        CArchive& out = mem.m_Store();
        out << CString(L"<RI>") << int32_t(41) << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(0) << CString()
            << CString() << CString() << int32_t(0);
        out << int32_t(0) << int32_t(1500) << int32_t(-1) << int32_t(0) << int32_t(-1) << int32_t(-1) << int32_t(5)
            << int32_t(-1) << int32_t(900) << int32_t(300) << int32_t(0) << int32_t(0);
        out << CString() << CString() << int32_t(0) << int32_t(0) << 0.0 << int32_t(0);
        if (c.version >= 7010100)
            out << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(-1);
        // The option bits take a single byte, not a 32-bit integer. The value 2 differs from the
        // default 3, so the check can tell a bit field that was read from one that was not.
        if (c.bits)
            out << static_cast<unsigned char>(2);
        // A fill of 0 has no polygon after it, so the sentinel comes next.
        if (c.fill)
            out << int32_t(0);
        out << int32_t(77);

        CArchive& in = mem.m_Load();
        LoadRoomItem header;
        header.PreLoadItem(in, c.version);
        InitialLoader body;
        body.m_Load(in, c.version);
        CRoomItemCustom copy(&wall, nullptr, 0, nullptr, nullptr, nullptr);
        ASSERT_TRUE(copy.m_Load(in, nullptr, header, &body, c.version)) << c.version;
        // Without the field in the file, the 3 from the constructor stays.
        EXPECT_EQ(copy.m_GetOptionBits(), c.bits ? 2 : 3) << c.version;
        EXPECT_EQ(copy.m_GetWallPos(), 1500) << c.version;
        int32_t nNext = 0;
        in >> nNext;
        // The sentinel comes out as 77 only if the stages read exactly the fields of this version;
        // one too many or too few shifts it.
        EXPECT_EQ(nNext, 77) << c.version;
    }
}

TEST(SimpleItems, SpaceIsADashedWhiteBoxWithItsDiagonals)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    CRoomItemSpace item(&wall, nullptr, 4, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    EXPECT_EQ(item.m_GetItemKind(), 18);
    EXPECT_EQ(item.m_GetSubType(), 4);
    item.m_SetWallPos(2000);
    item.m_SetWidth(800);
    item.m_SetDepth(600);
    item.m_BuildMetaDraw(nullptr, nullptr);
    ASSERT_NE(item.m_GetMetaDraw(), nullptr);
    // The origin is the middle of the item on the wall line: a width of 800 spans -400 to 400 and
    // the depth of 600 runs from 0. The wall position of 2000 does not appear, as the list is
    // relative to the item.
    EXPECT_EQ(item.m_GetMetaDraw()->m_Dump(),
              CString(L"[pen:{c:0,s:1,w:0},fill:{c:16777215,s:1},rect:{-400,0 400,0 400,600 -400,600},"
                      L"line:{s:-400,0,e:400,600},line:{s:400,0,e:-400,600}]"));
    // Handles 0 and 1 sit on the sides at half the depth, 600 / 2 = 300, and handle 2 in the
    // middle of the far edge.
    EXPECT_EQ(Handles(item), (std::vector<std::string>{"0:-400,300", "1:400,300", "2:0,600", "6:0,-600"}));
}

TEST(SimpleItems, WallBlockIsNeverShallowerThan200)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    struct Case {
        int depth, drawn;
    };
    // The drawn depth is the larger of the item's depth and 200; 199 and 200 test both sides of
    // that limit.
    for (const Case& c : {Case{50, 200}, Case{199, 200}, Case{200, 200}, Case{450, 450}}) {
        CRoomItemWall item(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
        EXPECT_EQ(item.m_GetItemKind(), 17);
        EXPECT_FALSE(item.m_AllowedOnExtraWall());
        EXPECT_EQ(item.m_GetMinGap(), 100);
        item.m_SetWidth(1000);
        item.m_SetDepth(c.depth);
        item.m_BuildMetaDraw(nullptr, nullptr);
        // A shallow block keeps its clickable body of 200, which it fills.
        const std::string d = std::to_string(c.drawn);
        // The hit polygon is added only when the depth itself is under 200, so the case of exactly
        // 200 has none although it draws the same box.
        const std::string box = c.depth < 200 ? ",hitpoly:{p:'-500,0 500,0 500,200 -500,200'}" : "";
        EXPECT_EQ(Narrow(item.m_GetMetaDraw()->m_Dump()),
                  "[pen:{c:0,s:0,w:0},fill:{c:65793,s:1},rect:{-500,0 500,0 500," + d + " -500," + d + "}" + box +
                      "]");
        // Handles 1 and 2 follow the drawn depth, not the one that was set: a depth of 50 puts
        // them at 100 and 200, a depth of 450 at 225 and 450. Handle 6 stays at -400 throughout.
        EXPECT_EQ(Handles(item), (std::vector<std::string>{"0:-500,0", "1:500," + std::to_string(c.drawn / 2),
                                                           "2:0," + d, "6:0,-400"}))
            << c.depth;
    }
}

TEST(SimpleItems, WallBlockHalvesItsWidthTowardsZero)
{
    // 100 x 150 draws 200 deep; an odd width loses its odd millimetre.
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    // 101 / 2 is 50 in whole numbers, so both widths give -50 to 50. Rounding the left edge down
    // instead would put it at -51.
    for (const int width : {100, 101}) {
        CRoomItemWall item(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
        item.m_SetWidth(width);
        item.m_SetDepth(150);
        item.m_BuildMetaDraw(nullptr, nullptr);
        EXPECT_NE(Narrow(item.m_GetMetaDraw()->m_Dump()).find("rect:{-50,0 50,0 50,200 -50,200}"), std::string::npos)
            << width << " " << Narrow(item.m_GetMetaDraw()->m_Dump());
    }
}

TEST(SimpleItems, ToolItemsDrawNothingAndTheExternalRoomStandsOnNoWall)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    CRoomItemSplitter splitter(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    CRoomItemExternalRoom external(nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    CRoomItemAddCurve curve(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    CRoomItemAddDiag diag(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    CRoomItemAddTitle title(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);

    struct Case {
        CRoomItem* item;
        int32_t kind, subType;
        bool wallItem, hasWall;
    };
    // Having a wall and being a wall item are separate answers: the last two markers have a wall
    // but are not wall items, while the external room is given no wall and is neither.
    const Case cases[] = {
        {&splitter, 25, -1, true, true}, {&external, 24, -1, false, false}, {&curve, 40, 0, true, true},
        {&diag, 27, 0, false, true},     {&title, 39, 0, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->m_GetItemKind(), c.kind);
        EXPECT_EQ(c.item->m_GetSubType(), c.subType) << c.kind;
        EXPECT_EQ(c.item->m_IsWallItem(), c.wallItem) << c.kind;
        EXPECT_EQ(c.item->m_HasWall(), c.hasWall) << c.kind;
        EXPECT_FALSE(c.item->m_AllowedOnExtraWall()) << c.kind;
        // With a real width, an empty list cannot be put down to an item of no width.
        c.item->m_SetWidth(600);
        c.item->m_BuildMetaDraw(nullptr, nullptr);
        c.item->m_BuildAltMetaDraw(nullptr, nullptr);
        // The splitter's and the external room's lists hold nothing, not
        // even a minimum box; the markers make none at all.
        const bool bMakesLists = c.kind == 25 || c.kind == 24;
        ASSERT_EQ(c.item->m_GetMetaDraw() != nullptr, bMakesLists) << c.kind;
        EXPECT_EQ(c.item->m_GetMetaDrawAlt() != nullptr, bMakesLists) << c.kind;
        // The markers have no list, so the count may be asked for only behind this check.
        if (bMakesLists) {
            EXPECT_EQ(c.item->m_GetMetaDraw()->m_GetCount(), 0) << c.kind;
        }
    }
}

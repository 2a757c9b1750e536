// The bathroom and kitchen fittings as room items: their kinds, drawn sizes,
// energy-survey counts, records and own drawings, and the worktops with
// their outlines, joined into one counter by the room.

#include "RoomItemTestSupport.h"

#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "editing/FittingEditors.h"
#include "editing/EditorWallItemCreator.h"
#include "items/ItemKinds.h"
#include "items/RoomItemBathroom.h"
#include "items/RoomItemKitchen.h"
#include "model/ArchiveBytes.h"
#include "model/RoomItemHeaders.h"
#include "model/TestPlan.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <ios>
#include <string>
#include <vector>

namespace {

using itemtest::Narrow;

// A room 4000 x 3000 whose walls make the fittings as the editing build
// does; items are made by kind through the plan's factory.
struct Room {
    testplan::TestPlan plan;
    CRoom* pRoom = nullptr;
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    Room()
    {
        FillSymbolNames(plan.m_Symbols);
        pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(),
                                             {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)},
                                             [] { return std::make_unique<Quorin::EditorNormalWallItemCreator>(); });
    }

    std::unique_ptr<CRoomItem> Make(int nKind, int nSubType = 0, const wchar_t* pszSymbol = L"", int nWall = 0)
    {
        return pFactory->m_CreateRoomItemOrExternal(nKind, nSubType, CString(pszSymbol), pRoom,
                                                    pRoom->m_GetWall(nWall), CMPoint());
    }
    // An item of the kind added to the room on the wall, at the position and size.
    CRoomItem* Add(int nKind, int nWall, int nPos, int nWidth, int nDepth)
    {
        std::unique_ptr<CRoomItem> pItem = Make(nKind, 0, L"", nWall);
        pItem->m_SetWallPos(nPos);
        pItem->m_SetWidth(nWidth);
        pItem->m_SetDepth(nDepth);
        return pRoom->m_AppendItem(std::move(pItem));
    }
    std::string Drawing(CRoomItem& item)
    {
        item.m_InvalidateDrawing();
        item.m_BuildMetaDraw(&plan, &plan.m_Mapping);
        return Narrow(item.m_GetMetaDraw()->m_Dump());
    }
};

using itemtest::Handles;

// The record of the item, read back into a new item of its kind.
std::unique_ptr<CRoomItem> ReadBack(Room& room, int nKind, CArchive& in)
{
    LoadRoomItem header;
    header.PreLoadItem(in, CZORData::kCurrentFileVersion);
    InitialLoader body;
    body.m_Load(in, CZORData::kCurrentFileVersion);
    std::unique_ptr<CRoomItem> pRead = room.Make(nKind, header.m_nSubType);
    if (!pRead->m_Load(in, room.pRoom, header, &body, CZORData::kCurrentFileVersion))
        return nullptr;
    return pRead;
}

std::vector<unsigned char> RecordOf(CRoomItem& item)
{
    testplan::Bytes bytes;
    EXPECT_TRUE(item.m_Save(*bytes.store));
    return bytes.Contents();
}

} // namespace

TEST(FittingItems, KindsDefaultsAndDrawnSizes)
{
    Room room;
    struct Case {
        int kind;
        int width, depth;
        int drawWidth, drawDepth;
    };
    const Case cases[] = {
        {ItemKind::kBath, 1234, 567, 1234, 567},     {ItemKind::kBasin, 300, 90, 300, 90},
        // A shower side below 500 is drawn 1100.
        {ItemKind::kShower, 400, 400, 1100, 1100},   {ItemKind::kShower, 500, 499, 500, 1100},
        // A sink at least 500 deep and at least as wide as deep.
        {ItemKind::kSink, 300, 700, 700, 700},       {ItemKind::kSink, 900, 300, 900, 500},
        {ItemKind::kToilet, 123, 4567, 500, 620},    {ItemKind::kHob, 400, 300, 500, 500},
        {ItemKind::kWorktop, 300, 150, 500, 200},    {ItemKind::kWorktop2, 300, 50, 500, 500},
        {ItemKind::kWorktop2, 1500, 150, 1500, 200}, {ItemKind::kWorktop2, 1500, 250, 1500, 250},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRoomItem> pItem = room.Make(c.kind);
        ASSERT_NE(pItem, nullptr) << c.kind;
        EXPECT_EQ(pItem->m_GetItemKind(), c.kind);
        EXPECT_EQ(pItem->m_GetWall(), room.pRoom->m_GetWall(0));
        // The hob alone has a default size of its own.
        EXPECT_EQ(pItem->m_GetWidth(), c.kind == ItemKind::kHob ? 500 : 100) << c.kind;
        pItem->m_SetWidth(c.width);
        pItem->m_SetDepth(c.depth);
        EXPECT_EQ(pItem->m_GetDrawWidth(), c.drawWidth) << c.kind << " " << c.width;
        EXPECT_EQ(pItem->m_GetDrawDepth(), c.drawDepth) << c.kind << " " << c.width;
    }

    // Worktops stay off extra walls; windows keep 100 from a shower.
    EXPECT_FALSE(room.Make(ItemKind::kWorktop)->m_AllowedOnExtraWall());
    EXPECT_FALSE(room.Make(ItemKind::kWorktop2)->m_AllowedOnExtraWall());
    EXPECT_EQ(room.Make(ItemKind::kShower)->m_GetMinGap(), 100);

    // A bath of sub-type -1 stands off its wall; a basin is of sub-type 1
    // only when 1 was asked for.
    EXPECT_FALSE(room.Make(ItemKind::kBath, -1)->m_IsWallItem());
    for (const int nSubType : {0, 2, 3})
        EXPECT_TRUE(room.Make(ItemKind::kBath, nSubType)->m_IsWallItem());
    EXPECT_EQ(room.Make(ItemKind::kBasin, 1)->m_GetSubType(), 1);
    for (const int nSubType : {0, 2, -1})
        EXPECT_EQ(room.Make(ItemKind::kBasin, nSubType)->m_GetSubType(), 0);
}

TEST(FittingItems, MixersOfBathsAndShowersAreCounted)
{
    Room room;
    struct Case {
        int kind, mixer;
        int overBaths, inCubicles;
    };
    const Case cases[] = {
        {ItemKind::kBath, 2, 1, 0},   {ItemKind::kBath, 1, 0, 0},   {ItemKind::kBath, 0, 0, 0},
        {ItemKind::kShower, 1, 0, 1}, {ItemKind::kShower, 2, 0, 0}, {ItemKind::kShower, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRoomItem> pItem = room.Make(c.kind);
        pItem->m_SetMixerType(c.mixer);
        EPCTotals totals;
        pItem->m_AddEPCCounts(nullptr, totals);
        EXPECT_EQ(totals.m_GetMixersOverBaths(), c.overBaths) << c.kind << " " << c.mixer;
        EXPECT_EQ(totals.m_GetMixersInCubicles(), c.inCubicles) << c.kind << " " << c.mixer;
        EXPECT_TRUE(pItem->m_HasMixer());
    }
    for (const int nKind : {ItemKind::kBasin, ItemKind::kToilet, ItemKind::kSink, ItemKind::kHob})
        EXPECT_FALSE(room.Make(nKind)->m_HasMixer()) << nKind;

    // A room with a shower holds an item with a mixer.
    EPCTotals totals;
    EXPECT_FALSE(room.pRoom->m_AddEPCCounts(nullptr, totals));
    room.Add(ItemKind::kShower, 0, 1000, 800, 800)->m_SetMixerType(1);
    EXPECT_TRUE(room.pRoom->m_AddEPCCounts(nullptr, totals));
    EXPECT_EQ(totals.m_GetMixersInCubicles(), 1);
}

TEST(FittingItems, BathAndWorktopRecordsKeepTheirOwnFields)
{
    Room room;
    // The bath's vector and the worktop's far run follow the common record.
    std::unique_ptr<CRoomItem> pBath = room.Make(ItemKind::kBath, 3);
    std::vector<unsigned char> bath = RecordOf(*pBath);
    ASSERT_GE(bath.size(), 8u);
    const std::vector<unsigned char> zeros(8, 0);
    EXPECT_EQ(std::vector<unsigned char>(bath.end() - 8, bath.end()), zeros);
    // A stored vector comes back unchanged and is written again as it was.
    const unsigned char vector[] = {7, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(vector), std::end(vector), bath.end() - 8);
    {
        itemtest::MemArchive archive;
        for (const unsigned char c : bath)
            archive.m_Store() << c;
        std::unique_ptr<CRoomItem> pRead = ReadBack(room, ItemKind::kBath, archive.m_Load());
        ASSERT_NE(pRead, nullptr);
        const auto* pReadBath = dynamic_cast<CRoomItemBath*>(pRead.get());
        ASSERT_NE(pReadBath, nullptr);
        EXPECT_EQ(pReadBath->m_GetBathVector(), CMVector(7, -3));
        EXPECT_EQ(pRead->m_GetSubType(), 3);
        EXPECT_EQ(RecordOf(*pRead), bath);
    }

    std::unique_ptr<CRoomItem> pWorktop = room.Make(ItemKind::kWorktop);
    dynamic_cast<CRoomItemWorktop&>(*pWorktop).m_SetFarRunStart(700);
    {
        itemtest::MemArchive archive;
        ASSERT_TRUE(pWorktop->m_Save(archive.m_Store()));
        std::unique_ptr<CRoomItem> pRead = ReadBack(room, ItemKind::kWorktop, archive.m_Load());
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(dynamic_cast<CRoomItemWorktop&>(*pRead).m_GetFarRunStart(), 700);
    }

    // A record that ends before its own field cannot be read past.
    for (const int nKind : {ItemKind::kBath, ItemKind::kWorktop}) {
        std::unique_ptr<CRoomItem> pItem = room.Make(nKind);
        std::vector<unsigned char> record = RecordOf(*pItem);
        record.resize(record.size() - (nKind == ItemKind::kBath ? 5 : 1));
        itemtest::MemArchive archive;
        for (const unsigned char c : record)
            archive.m_Store() << c;
        EXPECT_THROW(ReadBack(room, nKind, archive.m_Load()), std::ios_base::failure) << nKind;
    }
}

TEST(FittingItems, FailedSavesNameTheirRecord)
{
    Room room;
    struct Case {
        int kind;
        const char* path;
    };
    std::vector<int64_t> lengths;
    for (const Case& c : {Case{ItemKind::kShower, "ItemWall"}, Case{ItemKind::kBath, "Bath.ItemWall"},
                          Case{ItemKind::kWorktop, "Worktop.ItemWall"}}) {
        room.plan.m_AddErrorPath(CString(), -1);
        std::unique_ptr<CRoomItem> pItem = room.Make(c.kind);
        pItem->m_SetWall(nullptr);
        itemtest::MemArchive archive;
        EXPECT_FALSE(pItem->m_Save(archive.m_Store()));
        EXPECT_EQ(Narrow(room.plan.m_GetErrorPath()), c.path);
        lengths.push_back(archive.m_GetLength());
    }
    // Nothing of their own follows the failed common record.
    EXPECT_EQ(lengths, std::vector<int64_t>(3, lengths.front()));
}

TEST(FittingItems, ToiletWithoutASymbolDrawsItself)
{
    Room room;
    std::unique_ptr<CRoomItem> pToilet = room.Make(ItemKind::kToilet);
    pToilet->m_SetWidth(900);
    pToilet->m_SetDepth(300);
    pToilet->m_SetWallPos(2000);
    // Cistern, bowl, and the white mask where they meet, at any size.
    EXPECT_EQ(room.Drawing(*pToilet),
              "[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},rect:{-250,0 250,0 250,186 -250,186},"
              "ellipse:{r:'-188,62 188,62 188,620 -188,620'},pen:{c:16777215,s:0,w:0},fill:{c:16777215,s:1},"
              "rect:{-155,62 155,62 155,186 -155,186}]");
    EXPECT_EQ(Handles(*pToilet), (std::vector<std::string>{"6:0,-400"}));

    // Named, it draws its symbol.
    pToilet->m_SetSymbolName(CString(L"bidet"));
    EXPECT_NE(room.Drawing(*pToilet).find("arc:{f:-200,305,t:200,305,c:0,320,ch:0d:1}"), std::string::npos);
    pToilet->m_SetSymbolName(CString(L"toilet"));
    EXPECT_NE(room.Drawing(*pToilet).find("ellipse:{r:'-191,105 191,105 191,625 -191,625'}"), std::string::npos);
}

TEST(FittingItems, HobDrawsItsRings)
{
    Room room;
    std::unique_ptr<CRoomItem> pHob = room.Make(ItemKind::kHob);
    pHob->m_SetWidth(600);
    pHob->m_SetDepth(550);
    // Rings about the quarter points, the diagonal pairs of radius 78 and 91.
    EXPECT_EQ(room.Drawing(*pHob),
              "[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},rect:{-300,0 300,0 300,550 -300,550},"
              "circle:{r:'-228 59 -72 215'},circle:{r:'59 46 241 228'},circle:{r:'-241 322 -59 504'},"
              "circle:{r:'72 335 228 491'}]");
    EXPECT_EQ(Handles(*pHob), (std::vector<std::string>{"0:-300,275", "1:300,275", "2:0,550", "6:0,-400"}));

    // Sub-type 1: a fifth ring in the middle; a small hob is drawn 500 x 500.
    std::unique_ptr<CRoomItem> pFive = room.Make(ItemKind::kHob, 1);
    pFive->m_SetWidth(600);
    pFive->m_SetDepth(550);
    EXPECT_NE(room.Drawing(*pFive).find("circle:{r:'-61 214 61 336'}]"), std::string::npos);
    pFive->m_SetWidth(400);
    pFive->m_SetDepth(300);
    EXPECT_NE(room.Drawing(*pFive).find("rect:{-250,0 250,0 250,500 -250,500}"), std::string::npos);

    // A hob symbol draws instead of the rings.
    pHob->m_SetSymbolName(CString(L"hob_fivering"));
    EXPECT_NE(room.Drawing(*pHob).find("rect:{-365,0 365,0 365,500 -365,500}"), std::string::npos);
}

TEST(FittingItems, SinksTakeTheButlerEditorByName)
{
    Room room;
    EXPECT_NE(dynamic_cast<Quorin::RoomItemSinkButlerEditor*>(room.Make(ItemKind::kSink, 0, L"sink_butler")->m_GetEditor()),
              nullptr);
    for (const wchar_t* pszName : {L"", L"sink", L"sink_butler_double", L"SINK_BUTLER"})
        EXPECT_NE(dynamic_cast<Quorin::RoomItemSinkEditor*>(room.Make(ItemKind::kSink, 0, pszName)->m_GetEditor()),
                  nullptr);
}

TEST(Worktops, RunsTurnIntoAnLOrAU)
{
    Room room;
    room.plan.m_SetExternalWallThickness(300);
    struct Case {
        int width, depth, farRun;
        const char* counter;
    };
    const Case cases[] = {
        {2000, 400, 0, "startpoly:{poly:'0,0 2000,0 2000,400 0,400 0,400'}"},
        // Deeper than 400: a return at the far end, the counter at most 500 deep.
        {2000, 600, 0, "startpoly:{poly:'0,0 2000,0 2000,600 1500,600 1500,500 0,500 0,500'}"},
        {2000, 401, 0, "startpoly:{poly:'0,0 2000,0 2000,401 1599,401 1599,401 0,401 0,401'}"},
        // A far run back to 700.
        {2000, 2400, 700,
         "startpoly:{poly:'0,0 2000,0 2000,2400 700,2400 700,1900 1500,1900 1500,500 0,500 0,500'}"},
        // A far run that would not leave the return is no U.
        {2000, 2400, 1500, "startpoly:{poly:'0,0 2000,0 2000,2400 1500,2400 1500,500 0,500 0,500'}"},
        {2000, 2400, -5, "startpoly:{poly:'0,0 2000,0 2000,2400 1500,2400 1500,500 0,500 0,500'}"},
        {300, 150, 0, "startpoly:{poly:'0,0 500,0 500,150 0,150 0,150'}"},
    };
    for (const Case& c : cases) {
        CRoomItem* pWorktop = room.Add(ItemKind::kWorktop, 0, 250, c.width, c.depth);
        dynamic_cast<CRoomItemWorktop&>(*pWorktop).m_SetFarRunStart(c.farRun);
        const std::string drawing = room.Drawing(*pWorktop);
        EXPECT_NE(drawing.find(std::string("fill:{c:16777215,s:1},") + c.counter), std::string::npos) << drawing;
        // It covers its wall from its position on.
        EXPECT_EQ(pWorktop->m_GetOpeningStart(), 250);
        EXPECT_EQ(pWorktop->m_GetOpeningEnd(), 250 + pWorktop->m_GetDrawWidth());
    }
    // Handles a third of the external wall thickness beyond its far corners.
    EXPECT_EQ(Handles(*room.pRoom->m_GetItems().back()), (std::vector<std::string>{"0:-100,300", "1:600,300"}));
}

TEST(Worktops, PolygonWorktopOffItsWallKeepsItsRectangle)
{
    Room room;
    CRoomItem* pWorktop = room.Add(ItemKind::kWorktop2, 0, 800, 1500, 600);
    // Out into the room.
    pWorktop->m_SetWallOffset(-10);
    EXPECT_EQ(room.Drawing(*pWorktop), "[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},"
                                      "startpoly:{poly:'1500,0 0,0 0,600 1500,600 1500,600'},"
                                      "line:{s:1500,0,e:0,0},line:{s:0,0,e:0,600},line:{s:0,600,e:1500,600},"
                                      "line:{s:1500,600,e:1500,600},endpoly]");
    EXPECT_EQ(Handles(*pWorktop), (std::vector<std::string>{"0:0,300", "1:1500,300", "2:750,600"}));
    EXPECT_EQ(pWorktop->m_GetOpeningStart(), 800);
    EXPECT_EQ(pWorktop->m_GetOpeningEnd(), 2300);

    // In plan coordinates it stands 10 into the room from its start.
    CMPolygon outline;
    pWorktop->m_GetHitPolygon(outline, &room.plan.m_Mapping);
    EXPECT_EQ(Narrow(outline.m_ToString()), "2300,10 800,10 800,610 2300,610");
    // Points within 5 of its outline count.
    EXPECT_TRUE(pWorktop->m_GetOutline(&room.plan.m_Mapping, CMPoint(1000, 6)));
    EXPECT_TRUE(pWorktop->m_GetOutline(&room.plan.m_Mapping, CMPoint(2304, 300)));
    EXPECT_FALSE(pWorktop->m_GetOutline(&room.plan.m_Mapping, CMPoint(1000, 3)));
    EXPECT_FALSE(pWorktop->m_GetOutline(&room.plan.m_Mapping, CMPoint(2306, 300)));

    // Flipped, it covers the same stretch of wall.
    const int32_t nHinge = pWorktop->m_GetHinge();
    pWorktop->m_Flip(false);
    EXPECT_EQ(pWorktop->m_GetWallPos(), 2300);
    EXPECT_NE(pWorktop->m_GetHinge(), nHinge);
}

TEST(Worktops, NeighboursSnapTogetherAndJoinAroundACorner)
{
    Room room;
    // Along the first wall to the corner, and down the second wall from it.
    room.Add(ItemKind::kWorktop2, 0, 2500, 1500, 600);
    room.Add(ItemKind::kWorktop2, 1, 0, 1500, 600);
    std::vector<CMPolygon> counters = room.pRoom->m_GetItemOutlines(&room.plan.m_Mapping);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].m_GetCount(), 6);
    EXPECT_EQ(counters[0].m_rcBounds, CMRect(2500, 0, 4000, 1500));
    EXPECT_EQ(std::llabs(counters[0].m_GetArea()), 1500LL * 600 + 600LL * 900);

    // Coordinates 1 or 2 apart are made one, each on its own; 3 apart stay
    // apart.
    for (const int nGap : {1, 2, 3}) {
        Room row;
        CRoomItem* pFirst = row.Add(ItemKind::kWorktop2, 0, 0, 1500, 600);
        CRoomItem* pSecond = row.Add(ItemKind::kWorktop2, 0, 1500 + nGap, 1000, 601);
        std::vector<CMPolygon> outlines;
        pFirst->m_GetOutlines(&row.plan.m_Mapping, outlines);
        pSecond->m_GetOutlines(&row.plan.m_Mapping, outlines);
        ASSERT_EQ(outlines.size(), 2u);
        const char* const expected[] = {"2501,0 1500,0 1500,600 2501,600", "2502,0 1500,0 1500,600 2502,600",
                                        "2503,0 1503,0 1503,600 2503,600"};
        EXPECT_EQ(Narrow(outlines[1].m_ToString()), expected[nGap - 1]);
        EXPECT_EQ(row.pRoom->m_GetItemOutlines(&row.plan.m_Mapping).size(), nGap < 3 ? 1u : 2u) << nGap;
    }
    // Items that are no polygon worktops add no outline.
    Room other;
    other.Add(ItemKind::kWorktop, 0, 0, 1500, 600);
    other.Add(ItemKind::kBath, 1, 800, 1700, 700);
    EXPECT_TRUE(other.pRoom->m_GetItemOutlines(&other.plan.m_Mapping).empty());
}

TEST(Worktops, RoomCountsItsPolygonWorktopsAndDragsMoveThem)
{
    Room room;
    EXPECT_EQ(room.pRoom->m_GetWorktopCount(), 0);
    {
        std::unique_ptr<CRoomItem> pLoose = room.Make(ItemKind::kWorktop2);
        CRoomItem* pKept = room.Add(ItemKind::kWorktop2, 0, 100, 1200, 600);
        room.Add(ItemKind::kWorktop, 0, 2000, 1200, 600);
        EXPECT_EQ(room.pRoom->m_GetWorktopCount(), 2);

        // A drag along the wall moves the worktop's start from where it
        // began, the press point counted off.
        auto* pEditor = dynamic_cast<Quorin::RoomItemWorktop2Editor*>(pKept->m_GetEditor());
        ASSERT_NE(pEditor, nullptr);
        EXPECT_EQ(pEditor->m_GetStackOrder(), 0);
        const CWall* pWall = pKept->m_GetWall();
        const CMPoint ptPress = pWall->m_GetPointAt(1000);
        pEditor->m_MoveAlongWallTo(*pKept, pWall->m_GetPointAt(1300), ptPress);
        pEditor->m_MoveAlongWallTo(*pKept, pWall->m_GetPointAt(1500), ptPress);
        EXPECT_EQ(pKept->m_GetWallPos(), 600);
        pEditor->m_OnMoved(*pKept, nullptr, ptPress);
        pEditor->m_MoveAlongWallTo(*pKept, pWall->m_GetPointAt(900), ptPress);
        EXPECT_EQ(pKept->m_GetWallPos(), 500);
    }
    // The loose worktop has gone.
    EXPECT_EQ(room.pRoom->m_GetWorktopCount(), 1);
}

// Named areas: description sections by kind, the size text, when sizes show,
// the title test, the "<NA>" record across its versions, and rooms with
// named areas saved and loaded.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "editing/WallEditor.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "items/RoomItemSize.h"
#include "model/Measures.h"
#include "model/RoomList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks CNamedArea at three levels: the texts and flags it works out from its state, its archive
// record on its own, and that record inside a saved room. Fixture supplies a plan, a floor and a
// factory, and its helpers build a room and then an area of a chosen kind. For the record tests
// WriteArea lays out the bytes of a given file version and m_Load reads them into an area that
// already exists. The room tests save what MakeRoomWithAreas builds and load it into a second
// room. The version conditions in the writers and the expectations in the version table belong
// together and have to change together.
constexpr int kCurrentVersion = 2018042701;
// Written straight after an area record. A loader that takes one integer too few or too many reads
// something other than this value next, so a layout mismatch shows even when the checked fields
// look right.
constexpr int32_t kSentinel = 0x5A5A;

// Makes the parts a room and its areas need. The flag is copied at construction, so a factory
// keeps its behaviour when the plan's flag changes later; the failure tests use this to build an
// area normally and then load it with a factory that makes no items.
class AreaFactory : public testplan::TestFactory {
public:
    explicit AreaFactory(bool bMakesItems)
        : m_bMakesItems(bMakesItems)
    {
    }
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override
    {
        // A null item stands for a description item that cannot be made, which the loader has to
        // report as a failure.
        if (!m_bMakesItems)
            return nullptr;
        return std::make_unique<CRoomItemHyperRoom>(nullptr, pRoom, nCode, nullptr, nullptr, nullptr);
    }
    Quorin::Measures* m_CreateItemSize() override { return new Quorin::Measures(); }
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override
    {
        return new CNormalWall(pRoom, std::make_unique<Quorin::WallNormalEditor>(), nullptr);
    }
    // Hands the room back unattached. m_Side appends it to a list, while the truncation test keeps
    // it in a local pointer and drops it after the load. The flag has no effect here, so a room
    // can be made even when its items cannot.
    std::unique_ptr<CRoom> m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList) override
    {
        return std::make_unique<CRoom>(
            pFloor, pList, std::make_unique<CRoomItemHyperRoomShape>(pFloor->m_GetData(), nullptr, nullptr, nullptr),
            pFloor->m_GetRoomCount());
    }

private:
    bool m_bMakesItems;
};

// Starts at the current file version; the version test overrides that for its older records.
class AreaPlan : public testplan::TestPlan {
public:
    AreaPlan() { m_SetFileVersion(kCurrentVersion); }
    // Reads the flag at the time of the call, so setting m_bMakesItems affects factories made
    // afterwards and not those already handed out.
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<AreaFactory>(m_bMakesItems); }
    bool m_bMakesItems = true;
};

// Member order matters: the floor and the factory are both obtained from the plan, so the plan has
// to be declared first. It is then also destroyed last.
struct Fixture {
    AreaPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // The default corners give a room 4000 wide and 3000 high. Wall 0 runs along y = 0, wall 1
    // along x = 4000, wall 2 along y = 3000 and wall 3 along x = 0; the anchoring in
    // MakeRoomWithAreas relies on this numbering.
    CRoom* m_Room(const std::vector<CMPoint>& corners = {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000),
                                                         CMPoint(0, 3000)})
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, corners);
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        return pRoom;
    }
    // Puts the room in the floor's list of house sides instead of its list of rooms, which is what
    // gives an area in it a different set of sections.
    CRoom* m_Side()
    {
        RoomList& list = pFloor->m_GetHouseSides();
        return list.m_Append(pFactory->m_CreateHyperRoomShape(pFloor, &list));
    }
    // The kind has to be set before the description items are created, because the sections
    // offered depend on it.
    CNamedArea* m_Area(CRoom* pRoom, int nKind)
    {
        CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString());
        pArea->m_SetKind(nKind);
        pArea->m_CreateDescriptionItems(pFactory.get());
        return pArea;
    }
};

// "Floor:2 Walls:3 ..." of the area's description items in order.
std::string Sections(const CNamedArea& area)
{
    std::string s;
    for (CRoomItem* pItem : area.m_GetItems()) {
        if (!s.empty())
            s += ' ';
        s += Text::m_ToUtf8(pItem->m_GetExtraText()) + ':' + std::to_string(pItem->m_GetSubType());
    }
    return s;
}

// Runs each listed kind twice in one room, since the position of an area in its room changes its
// sections too. For kind 1 the first area gives "Suite:5 Floor:2 Walls:3 Ceiling:4 Shape:16
// Other:15" and the second gives the same text with "Description:0 " in front.
TEST(NamedAreaSections, EachKindOffersItsSections)
{
    const std::string kCommon = "Floor:2 Walls:3 Ceiling:4 Shape:16 Other:15";
    const struct {
        int nKind;
        std::string expected;
    } cases[] = {
        {0, kCommon},
        {1, "Suite:5 " + kCommon},
        {2, "Suite:6 " + kCommon},
        {3, "Suite:8 " + kCommon},
        {4, "Garage:9 Walls:3 Shape:16 Other:15"},
        {5, "Suite:7 " + kCommon},
        {6, kCommon},
        {7, "Units:0 Appliances:1 " + kCommon},
        {8, "Conservatory:10 " + kCommon},
        {11, kCommon},
        {13, kCommon},
        {14, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        Fixture f;
        CRoom* pRoom = f.m_Room();
        CNamedArea* pFirst = f.m_Area(pRoom, c.nKind);
        EXPECT_EQ(Sections(*pFirst), c.expected);
        // Later areas start with a "Description" section, except for no kind.
        CNamedArea* pSecond = f.m_Area(pRoom, c.nKind);
        EXPECT_EQ(Sections(*pSecond), c.nKind == 14 ? std::string() : "Description:0 " + c.expected);
        for (CRoomItem* pItem : pSecond->m_GetItems()) {
            // Area indexes count from zero, so the second area's items carry 1.
            EXPECT_EQ(pItem->m_GetNamedAreaIndex(), 1);
            EXPECT_EQ(pItem->m_GetRoom(), pRoom);
        }
    }
}

// Shows that the house side outweighs the kind, and that a change of kind adds to the existing
// items instead of starting again.
TEST(NamedAreaSections, SideOfHouseAndKindChanges)
{
    Fixture f;
    // A kitchen in an ordinary room would start with Units and Appliances; on a house side the
    // same kind yields a single section with its own code.
    CNamedArea* pSide = f.m_Area(f.m_Side(), CNamedArea::kKindKitchen);
    EXPECT_EQ(Sections(*pSide), "Other:11");

    CNamedArea* pArea = f.m_Area(f.m_Room(), CNamedArea::kKindBedroom);
    // The two trailing spaces are deliberate input: m_GetSectionText has to return them untouched,
    // whereas m_GetSectionCodeText trims.
    pArea->m_FindSectionItem(CString(L"Suite"))->m_SetName(CString(L"En-suite  "));
    pArea->m_SetKind(CNamedArea::kKindKitchen);
    pArea->m_CreateDescriptionItems(f.pFactory.get());
    // Suite, which holds a text, survives the change to a kitchen. The sections that were missing
    // go to the end, so Units and Appliances follow Other here although they lead in a fresh
    // kitchen.
    EXPECT_EQ(Sections(*pArea), "Suite:5 Floor:2 Walls:3 Ceiling:4 Shape:16 Other:15 Units:0 Appliances:1");
    EXPECT_EQ(pArea->m_GetSectionText(CString(L"Suite")), CString(L"En-suite  "));
    // Section names are matched by case, and a name that is not found gives an empty text.
    EXPECT_EQ(pArea->m_GetSectionText(CString(L"suite")), CString());

    // Texts of one code, trimmed, skipping empty and auto-created items.
    pArea->m_FindSectionItem(CString(L"Units"))->m_SetName(CString(L"Oak units "));
    pArea->m_FindSectionItem(CString(L"Floor"))->m_SetName(CString(L"Tiled"));
    // Floor now shares code 0 with Units. Texts are joined in item order, so "Tiled" comes before
    // "Oak units", and a separator precedes the first one as well.
    pArea->m_FindSectionItem(CString(L"Floor"))->m_SetSubType(0);
    EXPECT_EQ(Text::m_ToUtf8(pArea->m_GetSectionCodeText(0)), ", Tiled, Oak units");
    pArea->m_FindSectionItem(CString(L"Floor"))->m_SetAutoCreated(1);
    EXPECT_EQ(Text::m_ToUtf8(pArea->m_GetSectionCodeText(0)), ", Oak units");
    EXPECT_EQ(pArea->m_GetSectionCodeText(9), CString());
}

// Expected text of one size in the first set: the metric length, the feet in brackets, then the
// caption. Without a caption the space after the bracket would be left over, hence the trim.
CString Main(int mm, const wchar_t* pszCaption = L"")
{
    CString s = Text::m_Length2String(mm, 1, false) + CString(L" (") + Text::m_Length2String(mm, 0, false)
        + CString(L") ") + CString(pszCaption);
    return s.TrimRight();
}

// Expected text of a size in the second set without a caption. A captioned one is spelled out by
// hand in the test, because there the caption goes before the bracket.
CString Second(int mm)
{
    return Text::m_Length2String(mm, 1, false) + CString(L" (") + Text::m_Length2String(mm, 0, false) + CString(L")");
}

// Covers the order of the two sizes, the join between the sets and the sizes that are left out.
// With height 3200 and width 4100 the width leads; in a second set of height 1200 and width 900
// the height does. A length of 0 counts as not measured and takes its " x " with it, and a second
// set on its own still starts with " plus ".
TEST(NamedAreaSizes, SizeTextPutsTheLargerSizeFirst)
{
    const struct {
        const char* pszName;
        int nHeight, nWidth, nHeight2, nWidth2;
        CString expected;
    } cases[] = {
        {"wider than high", 3200, 4100, 0, 0, Main(4100) + CString(L" x ") + Main(3200)},
        {"square: height first", 3000, 3000, 0, 0, Main(3000) + CString(L" x ") + Main(3000)},
        {"nothing measured", 0, 0, 0, 0, CString()},
        {"second set, width only", 3200, 4100, 0, 2500,
         Main(4100) + CString(L" x ") + Main(3200) + CString(L" plus ") + Second(2500)},
        {"second set, both", 3200, 4100, 1200, 900,
         Main(4100) + CString(L" x ") + Main(3200) + CString(L" plus ") + Second(1200) + CString(L" x ")
             + Second(900)},
        {"only a second set", 0, 0, 700, 0, CString(L" plus ") + Second(700)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Fixture f;
        CNamedArea* pArea = f.m_Area(f.m_Room(), CNamedArea::kKindBedroom);
        // The first set falls back to the area rectangle.
        pArea->m_SetRect(CMRect(0, 0, c.nWidth, c.nHeight));
        // The second set is given through its own measure lines; a zero here leaves that size
        // unmeasured.
        pArea->m_GetMeasures2()->m_GetMeasurePair()->m_GetHeightLine()->m_SetLength(c.nHeight2);
        pArea->m_GetMeasures2()->m_GetMeasurePair()->m_GetWidthLine()->m_SetLength(c.nWidth2);
        EXPECT_EQ(pArea->m_GetSizeText(false), c.expected);
    }

    // Captions follow each size: after the feet in the first set, before
    // them in the second.
    Fixture f;
    CNamedArea* pArea = f.m_Area(f.m_Room(), CNamedArea::kKindBedroom);
    pArea->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine()->m_SetLength(4100);
    pArea->m_GetMeasures()->m_GetMeasurePair()->m_GetHeightLine()->m_SetLength(3200);
    pArea->m_GetWidthSizeItem()->m_SetName(CString(L"into bay"));
    pArea->m_GetMeasures2()->m_GetMeasurePair()->m_GetWidthLine()->m_SetLength(2500);
    // The maximum mark acts as a caption: for 2500 the text " max" lands between the metric length
    // and the bracketed feet.
    pArea->m_GetWidthSizeItem2()->m_SetMax(true);
    EXPECT_EQ(pArea->m_GetSizeText(false), Main(4100, L"into bay") + CString(L" x ") + Main(3200)
                                               + CString(L" plus ") + Text::m_Length2String(2500, 1, false)
                                               + CString(L" max (") + Text::m_Length2String(2500, 0, false)
                                               + CString(L")"));
}

// A stored 1 or 0 decides outright for the plan, and -1 leaves the answer to the room's shape and
// the units shown. The description has the same three states, but there the automatic answer
// depends on the kind.
TEST(NamedAreaSizes, WhenSizesShowOnThePlanAndInTheDescription)
{
    // The two shapes sit on either side of the size limit: a side of 1500 is too narrow for
    // automatic sizes, and 1501 is enough.
    const std::vector<CMPoint> k1500x3000 = {CMPoint(0, 0), CMPoint(1500, 0), CMPoint(1500, 3000), CMPoint(0, 3000)};
    const std::vector<CMPoint> k1501 = {CMPoint(0, 0), CMPoint(1501, 0), CMPoint(1501, 1501), CMPoint(0, 1501)};
    // The extra corner at (2000, 3000) lies on a straight edge, so the room is still a rectangle
    // in outline; the wall count alone rules it out.
    const std::vector<CMPoint> kFive = {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(2000, 3000),
                                        CMPoint(0, 3000)};
    // Four walls again, but the last runs from (100, 3000) to (0, 0) and so leans by 100.
    const std::vector<CMPoint> kOblique = {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(100, 3000)};
    const struct {
        const char* pszName;
        std::vector<CMPoint> corners;
        int nStored;
        bool bMetres, bFeet;
        bool bExpected;
    } cases[] = {
        {"automatic, narrow", k1500x3000, -1, true, true, false},
        {"automatic, large enough", k1501, -1, true, false, true},
        {"automatic, feet only", k1501, -1, false, true, true},
        {"automatic, no unit shown", k1501, -1, false, false, false},
        {"automatic, five walls", kFive, -1, true, true, false},
        {"automatic, an oblique wall", kOblique, -1, true, true, false},
        {"on", k1500x3000, 1, false, false, true},
        {"off", k1501, 0, true, true, false},
        {"unknown stored value", k1501, 2, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Fixture f;
        CRoom* pRoom = f.m_Room(c.corners);
        // The room learns that a wall is oblique when it recalculates.
        pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
        CNamedArea* pArea = f.m_Area(pRoom, CNamedArea::kKindNone);
        pArea->m_SetSizesOnPlan(c.nStored);
        EXPECT_EQ(pArea->m_IsSizesOnPlan(c.bMetres, c.bFeet), c.bExpected);
    }

    Fixture f;
    CNamedArea* pArea = f.m_Area(f.m_Room(), CNamedArea::kKindNone);
    // One area serves for the whole range because the automatic answer follows the current kind at
    // each call; nothing is stored when the kind changes.
    for (int nKind = 0; nKind <= 14; ++nKind) {
        pArea->m_SetKind(nKind);
        EXPECT_EQ(pArea->m_IsSizesInDescription(), nKind == 1 || nKind == 6 || nKind == 7) << nKind;
    }
    // The loop left the area at kind 14, whose automatic answer is no, so a yes can come only from
    // the stored 1. The bedroom below is the reverse case: automatically yes, stored 0.
    pArea->m_SetSizesInDescription(1);
    EXPECT_TRUE(pArea->m_IsSizesInDescription());
    pArea->m_SetKind(CNamedArea::kKindBedroom);
    pArea->m_SetSizesInDescription(0);
    EXPECT_FALSE(pArea->m_IsSizesInDescription());
}

// The default titles are compared whole and untrimmed: one leading space is enough to turn
// "(No_Title)" into a title of its own.
TEST(NamedAreaTitle, DefaultTitlesCountAsNone)
{
    Fixture f;
    CNamedArea* pArea = f.m_Area(f.m_Room(), CNamedArea::kKindNone);
    const struct {
        const wchar_t* pszTitle;
        bool bHasTitle;
    } cases[] = {{L"", false}, {L"(No_Title)", false}, {L"(New_Room)", false}, {L" (No_Title)", true},
                 {L"Lounge", true}};
    for (const auto& c : cases) {
        pArea->m_SetTitleText(CString(c.pszTitle));
        EXPECT_EQ(pArea->m_HasTitle(), c.bHasTitle) << Text::m_ToUtf8(CString(c.pszTitle));
    }
}

// ---- the "<NA>" record ----

void WriteHyper(CArchive& ar, int v, int nId, const wchar_t* pszName, const wchar_t* pszExtra, int nCode, bool bLabel)
{
    ar << nId << CString(L"{M}") << CString(pszName) << CString(pszExtra);
    if (v >= 4008)
        ar << nCode;
    if (v >= 4941)
        ar << CString(L"custom");
    if (bLabel && v > 7010399)
        ar << static_cast<unsigned char>(1);
}

// Writes a pair of measure lines, width before height, with eleven integers each and the length
// first. A reader that skips or swaps a line would get the wrong width or miss the sentinel.
void WriteMeasureRecord(CArchive& ar, int nWidth, int nHeight)
{
    ar << nWidth << 0 << 1 << 10 << 20 << -1 << 1 << 1 << 30 << 40 << -1;
    ar << nHeight << 0 << 2 << 0 << 0 << -1 << 0 << 2 << 0 << 0 << -1;
}

// The fields a test may vary; the defaults describe a record of the current version with two
// items. A value of -1 for either size setting means automatic.
struct AreaSpec {
    int nVersion = kCurrentVersion;
    int nKind = 1;
    int nSizesInDescription = -1;
    int nSizesOnPlan = -1;
    int nItems = 2;
};

// Writes one complete area record, then the sentinel. The order is fixed: tag, settings, items,
// title, index, four size labels, measures. Any change to a version condition shifts what follows
// it, so it has to match the loader exactly.
void WriteArea(CArchive& ar, const AreaSpec& s)
{
    const int v = s.nVersion;
    if (v >= 4004)
        ar << CString(L"<NA>");
    ar << s.nKind << s.nSizesInDescription << s.nSizesOnPlan << 1;
    ar << s.nItems;
    // Item ids run from 700, which lets a test tell which items were kept. The first carries a
    // text with the "(user)" prefix and the rest are empty Floor items.
    for (int i = 0; i < s.nItems; ++i)
        WriteHyper(ar, v, 700 + i, i == 0 ? L"(user)Fitted" : L"", i == 0 ? L"Suite" : L"Floor", i == 0 ? 5 : 2, false);
    // The title record, then the area's index.
    ar << 4321 << CString() << CString(L"Bedroom 1") << 0 << 0 << CString() << 0 << 100 << 200;
    if (v >= 4102)
        ar << CString();
    if (v > 3008)
        ar << 0;
    // The first of the four labels is the width caption; the reader test gets "into bay" back from
    // it.
    WriteHyper(ar, v, 801, L"into bay", L"", 0, true);
    WriteHyper(ar, v, 802, L"", L"", 0, true);
    WriteHyper(ar, v, 803, L"", L"", 0, true);
    WriteHyper(ar, v, 804, L"", L"", 0, true);
    // Up to 4942 the measures vary by version. Version 3900 has a single zero, 3901 has 20 + 1 =
    // 21 integers, 4005 has 20 + 1 + 1 + 1 = 23, and 4940 has 22 followed by one measure record.
    // From 4943 two measure records replace all of this, one for each set.
    if (v <= 4942) {
        if (v >= 3901) {
            for (int i = 0; i < 4 * 4 + 4; ++i)
                ar << 0;
        }
        ar << 0;
        if (v > 3901) {
            ar << 0;
            if (v >= 4005 && v <= 4911)
                ar << 0;
            else if (v >= 4937)
                WriteMeasureRecord(ar, 4100, 3200);
        }
    } else {
        WriteMeasureRecord(ar, 4100, 3200);
        WriteMeasureRecord(ar, 2500, 0);
    }
    ar << kSentinel;
}

// Loads one record per layout or rule change. Up to 4907 a non-zero plan setting becomes 1, so 5
// and -1 both read as 1; from 4908 the -1 is kept. The description setting goes the same way, with
// the change at 4944. Widths stay 0 until the version stores measures: 4940 fills the first set,
// 4943 both.
TEST(NamedAreaRecord, ReadsEveryVersionOfTheRecord)
{
    const struct {
        int nVersion;
        int nStoredInDescription, nStoredOnPlan;
        int nInDescription, nOnPlan;
        int nWidth, nWidth2;
    } cases[] = {
        {3900, 0, 5, 0, 1, 0, 0},
        {3901, 7, 0, 1, 0, 0, 0},
        {4005, -1, -1, 1, 1, 0, 0},
        {4907, 0, -1, 0, 1, 0, 0},
        {4908, -1, -1, 1, -1, 0, 0},
        {4940, -1, -1, 1, -1, 4100, 0},
        {4943, -1, -1, 1, -1, 4100, 2500},
        {4944, -1, -1, -1, -1, 4100, 2500},
        {kCurrentVersion, -1, 0, -1, 0, 4100, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        Fixture f;
        // The plan is given the same version as the one passed to m_Load, so the two agree during
        // the load.
        f.plan.m_SetFileVersion(c.nVersion);
        CRoom* pRoom = f.m_Room();
        // The area starts as a kitchen with seven items. Ending up with kind 1 and two items shows
        // that loading replaces the old state instead of adding to it.
        CNamedArea* pArea = f.m_Area(pRoom, CNamedArea::kKindKitchen);
        AreaSpec s;
        s.nVersion = c.nVersion;
        s.nSizesInDescription = c.nStoredInDescription;
        s.nSizesOnPlan = c.nStoredOnPlan;
        auto pFile = testplan::WriteBytes([&](CArchive& ar) { WriteArea(ar, s); });
        CArchive ar(pFile.get(), 1);
        ASSERT_TRUE(pArea->m_Load(ar, f.pFactory.get(), pRoom, c.nVersion));
        int32_t nSentinel = 0;
        ar >> nSentinel;
        EXPECT_EQ(nSentinel, kSentinel);

        EXPECT_EQ(pArea->m_GetKind(), 1);
        EXPECT_EQ(pArea->m_GetSizesInDescriptionValue(), c.nInDescription);
        EXPECT_EQ(pArea->m_GetSizesOnPlan(), c.nOnPlan);
        EXPECT_TRUE(pArea->m_IsTitleOnPlan());
        ASSERT_EQ(pArea->m_GetItemCount(), 2);
        const CRoomItem* pSuite = pArea->m_GetFirstItem();
        EXPECT_EQ(pSuite->m_GetExtraText(), CString(L"Suite"));
        // The "(user)" prefix belongs to the stored form and is gone from the loaded name.
        EXPECT_EQ(pSuite->m_GetName(), CString(L"Fitted"));
        // Records before 4008 hold no code, so it falls back to 0.
        EXPECT_EQ(pSuite->m_GetSubType(), c.nVersion >= 4008 ? 5 : 0);
        EXPECT_EQ(pArea->m_GetTitleItem()->m_GetName(), CString(L"Bedroom 1"));
        EXPECT_EQ(pArea->m_GetWidthCaption(), CString(L"into bay"));
        EXPECT_EQ(pArea->m_GetMeasures()->m_GetWidthOr(0), c.nWidth);
        EXPECT_EQ(pArea->m_GetMeasures2()->m_GetWidthOr(0), c.nWidth2);
    }
}

// Of twelve stored items the first nine are kept. The other three still have to be read, or the
// sentinel would not come next. The item at index 8 has id 700 + 8 = 708.
TEST(NamedAreaRecord, KeepsAtMostNineDescriptionItems)
{
    Fixture f;
    CRoom* pRoom = f.m_Room();
    CNamedArea* pArea = f.m_Area(pRoom, CNamedArea::kKindNone);
    AreaSpec s;
    s.nItems = 12;
    auto pFile = testplan::WriteBytes([&](CArchive& ar) { WriteArea(ar, s); });
    CArchive ar(pFile.get(), 1);
    ASSERT_TRUE(pArea->m_Load(ar, f.pFactory.get(), pRoom, kCurrentVersion));
    int32_t nSentinel = 0;
    ar >> nSentinel;
    EXPECT_EQ(nSentinel, kSentinel);
    ASSERT_EQ(pArea->m_GetItemCount(), 9);
    EXPECT_EQ(pArea->m_GetItems()[8]->m_GetID(), 708);
}

// Two kinds of damage end differently: an item that cannot be made gives a false result, while
// running out of data throws.
TEST(NamedAreaRecord, DamagedRecordsFailWithoutCrashing)
{
    // No description item can be made.
    {
        Fixture f;
        f.plan.m_bMakesItems = false;
        CRoom* pRoom = f.m_Room();
        // Made after the flag is cleared, unlike the fixture's own factory, which still builds the
        // area below.
        std::unique_ptr<Factory> pNoItems = f.plan.m_CreateFactory();
        CNamedArea* pArea = f.m_Area(pRoom, CNamedArea::kKindNone);
        auto pFile = testplan::WriteBytes([](CArchive& ar) { WriteArea(ar, AreaSpec()); });
        CArchive ar(pFile.get(), 1);
        EXPECT_FALSE(pArea->m_Load(ar, pNoItems.get(), pRoom, kCurrentVersion));
    }
    // A huge item count in a short record ends at the end of the stream,
    // without holding more than nine items.
    {
        Fixture f;
        CRoom* pRoom = f.m_Room();
        CNamedArea* pArea = f.m_Area(pRoom, CNamedArea::kKindNone);
        auto pFile = testplan::WriteBytes([](CArchive& ar) {
            // A hand-written header whose item count is the largest 32-bit signed value, followed
            // by just twenty items. The reader must not reserve space for that count.
            ar << CString(L"<NA>") << 1 << -1 << -1 << 0 << 0x7FFFFFFF;
            for (int i = 0; i < 20; ++i)
                WriteHyper(ar, kCurrentVersion, 900 + i, L"", L"Floor", 2, false);
        });
        CArchive ar(pFile.get(), 1);
        EXPECT_ANY_THROW(pArea->m_Load(ar, f.pFactory.get(), pRoom, kCurrentVersion));
        // The items read before the failure stay in the area; the load does not roll back.
        EXPECT_EQ(pArea->m_GetItemCount(), 9);
    }
}

// ---- rooms with named areas ----

struct SavedRoom {
    std::unique_ptr<CXMemFile> pFile;
    std::vector<unsigned char> bytes;
};

// Copies the whole file from its start, wherever the position was left.
std::vector<unsigned char> Contents(CXMemFile& file)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

// Builds a room that gives the record something to lose in each part: a main area with texts,
// captions, settings and anchored measures, and a second area that is current and has a fixed
// measure point.
CRoom* MakeRoomWithAreas(Fixture& f)
{
    CRoom* pRoom = f.m_Room();
    CNamedArea* pMain = pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Kitchen"));
    pMain->m_SetKind(CNamedArea::kKindKitchen);
    pMain->m_CreateDescriptionItems(f.pFactory.get());
    pMain->m_FindSectionItem(CString(L"Units"))->m_SetUserName(CString(L"Oak"));
    pMain->m_SetSizesOnPlan(1);
    pMain->m_SetTitleOnPlan(1);
    // The width line runs from wall 3 to wall 1 and the height line from wall 0 to wall 2. The
    // load test checks one end of each line against this order.
    pMain->m_GetMeasures()->m_AnchorToWalls(pRoom->m_GetWall(3), pRoom->m_GetWall(1), pRoom->m_GetWall(0),
                                            pRoom->m_GetWall(2));
    pMain->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine()->m_SetLength(4000);
    pMain->m_GetMeasures()->m_GetMeasurePair()->m_GetHeightLine()->m_SetLength(3000);
    pMain->m_GetHeightSizeItem()->m_SetName(CString(L"max"));

    CNamedArea* pBay = pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Breakfast area"));
    pBay->m_SetKind(CNamedArea::kKindOtherRoom);
    pBay->m_CreateDescriptionItems(f.pFactory.get());
    pBay->m_GetMeasures2()->m_GetMeasurePair()->m_GetWidthLine()->m_GetEnd()->m_SetAtPoint(CMPoint(900, 800), true);
    // Making the second area current matters: the first could pass for a default after loading.
    pRoom->m_SetCurrentNamedArea(pBay);
    return pRoom;
}

// Saves, loads into a new room of the same floor and compares. Pointers are checked against the
// loaded room, since areas, titles or measure lines that still referred to the original would give
// equal values here.
TEST(NamedAreaRoom, RoomWithNamedAreasSavesAndLoadsBack)
{
    Fixture f;
    CRoom* pRoom = MakeRoomWithAreas(f);
    CXMemFile file;
    {
        // The archive has its own scope so that it is finished before the file's bytes are read.
        CArchive ar(&file, 0);
        ASSERT_TRUE(pRoom->m_Save(ar));
    }
    const std::vector<unsigned char> saved = Contents(file);

    CRoom* pBack = f.pFloor->m_CreateRoom();
    LoadResult result;
    {
        CArchive ar(&file, 1);
        result = pBack->m_Load(ar, &f.plan, kCurrentVersion);
        // Nothing may be left over: the room has to consume exactly what it saved.
        EXPECT_EQ(ar.GetBytesAvailable(), 0);
    }
    ASSERT_TRUE(result.m_IsOK()) << Text::m_ToUtf8(result.m_strMessage);

    ASSERT_EQ(pBack->m_GetNamedAreaCount(), 2);
    EXPECT_EQ(pBack->m_GetCurrentNamedArea(), pBack->m_GetNamedArea(1));
    const CNamedArea* pMain = pBack->m_GetFirstNamedArea();
    EXPECT_EQ(pMain->m_GetRoom(), pBack);
    EXPECT_EQ(pMain->m_GetKind(), CNamedArea::kKindKitchen);
    EXPECT_EQ(pMain->m_GetSizesOnPlan(), 1);
    EXPECT_TRUE(pMain->m_IsTitleOnPlan());
    EXPECT_EQ(pMain->m_GetTitleItem()->m_GetName(), CString(L"Kitchen"));
    EXPECT_EQ(pMain->m_GetTitleItem()->m_GetRoom(), pBack);
    EXPECT_EQ(Sections(*pMain), "Units:0 Appliances:1 Floor:2 Walls:3 Ceiling:4 Shape:16 Other:15");
    EXPECT_EQ(pMain->m_GetSectionText(CString(L"Units")), CString(L"Oak"));
    EXPECT_EQ(pMain->m_GetHeightCaption(), CString(L"max"));
    EXPECT_EQ(pMain->m_GetWidth(), 4000);
    EXPECT_EQ(pMain->m_GetHeight(), 3000);
    // The measure lines hold on to the loaded room's walls.
    const CMeasurePair& pair = *pMain->m_GetMeasures()->m_GetMeasurePair();
    EXPECT_EQ(pair.m_GetWidthLine()->m_GetStart()->m_GetWall(), pBack->m_GetWall(3));
    EXPECT_EQ(pair.m_GetHeightLine()->m_GetEnd()->m_GetWall(), pBack->m_GetWall(2));

    const CNamedArea* pBay = pBack->m_GetNamedArea(1);
    EXPECT_EQ(pBay->m_GetTitleItem()->m_GetName(), CString(L"Breakfast area"));
    EXPECT_EQ(Sections(*pBay), "Description:0 Floor:2 Walls:3 Ceiling:4 Shape:16 Other:15");
    EXPECT_TRUE(pBay->m_HasFixedMeasures());

    CXMemFile again;
    {
        CArchive ar(&again, 0);
        ASSERT_TRUE(pBack->m_Save(ar));
    }
    // The same record again (the size labels take fresh item ids on loading).
    EXPECT_EQ(Contents(again).size(), saved.size());
}

// Tries shortened copies of a valid record and then one complete copy whose items cannot be made.
// A load may return or throw a standard exception; what it returns is examined only for the
// message of the areas' part.
TEST(NamedAreaRoom, TruncatedAreaRecordsAreReportedNotCrashed)
{
    Fixture f;
    CRoom* pRoom = MakeRoomWithAreas(f);
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        ASSERT_TRUE(pRoom->m_Save(ar));
    }
    const std::vector<unsigned char> saved = Contents(file);

    // Cut the record at every length: each load either reports a problem or
    // raises the stream's failure; the areas' part reports its own message.
    int nAreaFailures = 0;
    // Adding 1 on the left, instead of subtracting it from the unsigned size, avoids wrapping
    // round for an empty record.
    for (size_t nCut = 0; nCut + 1 < saved.size(); ++nCut) {
        auto pCut = testplan::WriteBytes([&](CArchive& ar) {
            for (size_t i = 0; i < nCut; ++i)
                ar << saved[i];
        });
        std::unique_ptr<CRoom> pBack = f.pFactory->m_CreateHyperRoomShape(f.pFloor, &f.pFloor->m_GetRooms());
        try {
            CArchive ar(pCut.get(), 1);
            const LoadResult result = pBack->m_Load(ar, &f.plan, kCurrentVersion);
            // Position 0 means the message starts with this prefix, which ends in a colon and a
            // space when the area data ran short.
            if (result.m_strMessage.Find(CString(L"KnownLoadIssue-m_LoadNamedAreaFailed: ")) == 0)
                ++nAreaFailures;
        } catch (const std::exception&) {
        }
    }
    // Makes sure that many of the cuts really fall within the areas, and not just in the room data
    // before them.
    EXPECT_GT(nAreaFailures, 100);

    // An area whose description items cannot be made is reported with its
    // position.
    f.plan.m_bMakesItems = false;
    auto pWhole = testplan::WriteBytes([&](CArchive& ar) {
        for (unsigned char b : saved)
            ar << b;
    });
    std::unique_ptr<CRoom> pBack = f.pFactory->m_CreateHyperRoomShape(f.pFloor, &f.pFloor->m_GetRooms());
    CArchive ar(pWhole.get(), 1);
    const LoadResult result = pBack->m_Load(ar, &f.plan, kCurrentVersion);
    EXPECT_EQ(Text::m_ToUtf8(result.m_strMessage), "KnownLoadIssue-m_LoadNamedAreaFailed ");
    // The code is the position of the failing area, counted from zero: the kitchen comes first.
    EXPECT_EQ(result.m_nCode, 0);
}

} // namespace

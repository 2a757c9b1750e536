// The corner search: each stage of its fixed order on small layouts at 10 mm
// to the pixel.

#include "CreatorFixture.h"

#include "roomcreator/RCSnap.h"

#include <gtest/gtest.h>

using namespace rctest;

namespace {

// Each search runs on a creator put together by hand from a Setup, so a test controls the corners,
// span ends and history the search looks at without drawing anything.
class CornerSearch : public ::testing::Test, public CreatorFloor {
protected:
    // Base classes are constructed before members, so the floor is ready when this initialiser
    // adds the room to it.
    CRoom* pRoom = m_AddRect(0, -5000, 4000, -3000);

    struct Setup {
        bool bMainWall = false;
        // Goes to the creator, its corners and the search alike, so that they agree on one
        // thickness.
        int nThickness = 100;
        std::vector<CMPoint> corners;
        std::vector<CMPoint> available;
        bool bMainFloor = true;
        // Snap history: (available corner index, kind).
        std::vector<std::pair<int, int>> history;
    };

    // Replaces m_pCreator on every call. A snap returned earlier then holds a dangling m_pMatched,
    // so compare that pointer before calling this again.
    CRCSnap m_Run(const Setup& s, const CMPoint& ptPointer)
    {
        m_pCreator = std::make_unique<CRoomCreator_Edit>(pFloor, s.bMainWall ? m_Wall(pRoom, 0) : nullptr, nullptr,
                                                         0, false, s.nThickness);
        CRoomCreator_Edit& c = *m_pCreator;
        if (s.bMainWall) {
            // The centre line and the face lie 50 apart, half the default thickness of 100.
            c.m_lineMainCentre = CLine(CMPoint(0, 0), CMPoint(4000, 0));
            c.m_lineMainFace = CLine(CMPoint(0, 50), CMPoint(4000, 50));
            c.m_SpanStart.m_SetDisplayPoint(CMPoint(0, 0));
            c.m_SpanEnd.m_SetDisplayPoint(CMPoint(4000, 0));
        } else {
            // Without a main wall the span ends are parked far from every pointer position used
            // here, so none of them lies near one.
            c.m_SpanStart.m_SetDisplayPoint(CMPoint(-9000, -9000));
            c.m_SpanEnd.m_SetDisplayPoint(CMPoint(-9000, -9000));
        }
        for (const CMPoint& pt : s.corners)
            c.m_ChosenCorners.m_Append(CRCChosenCorner(&c, pt, s.nThickness));
        for (const CMPoint& pt : s.available) {
            c.m_AvailableCorners.emplace_back(&c, nullptr, 0, false, false, false, false, s.nThickness);
            c.m_AvailableCorners.back().m_SetDisplayPoint(pt);
        }
        // Runs after all available corners are in place, so no later append can move a corner
        // whose address a history entry holds.
        for (const auto& [nIndex, nKind] : s.history) {
            CRCSnap h;
            // Only the corner and the kind are filled in; the remembered case relies on these two
            // being enough to recognise a snap.
            h.m_pMatched = &c.m_AvailableCorners[static_cast<size_t>(nIndex)];
            h.m_nKind = nKind;
            c.m_SnapHistory.push_back(h);
        }
        return CRCSnap::m_Search(c, mapping, ptPointer, c.m_ChosenCorners.m_GetLastRealIndex(), s.bMainFloor,
                                 s.nThickness);
    }

    // Kept after m_Run returns because the snap's m_pMatched points into this creator's corner
    // lists.
    std::unique_ptr<CRoomCreator_Edit> m_pCreator;
};

} // namespace

TEST_F(CornerSearch, StagesInOrder)
{
    Setup mainWall;
    mainWall.bMainWall = true;
    // The pointer (60, 50) is about 78 mm from the first corner, inside the thickness of 100. With
    // three corners that closes the outline at (0, 0); with two the result is the last corner,
    // (3000, 0).
    Setup three;
    three.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)};
    Setup two;
    two.corners = {CMPoint(0, 0), CMPoint(3000, 0)};
    Setup thin = two;
    thin.nThickness = 70; // 7 pixels
    Setup offered = two;
    offered.available = {CMPoint(5000, 3000)};
    Setup remembered = offered;
    // Corner 0 with kind 10 is just what the offered setup yields for the same pointer. With it in
    // the history the pointer stays at (5030, 3020), kind 0.
    remembered.history = {{0, 10}};
    Setup twoOffered = two;
    twoOffered.available = {CMPoint(5000, 3000), CMPoint(5050, 3000)};
    // With one corner the wall keeps to a set direction, here towards negative x, and is at least
    // 500 long. Pointer x of -300 and 300 both give (-500, 0), while -2000 is kept; the 40 in y is
    // dropped.
    Setup first;
    first.corners = {CMPoint(0, 0)};
    // On another floor the first wall runs square to the main direction,
    // here (0, -1) for a free start without one.
    Setup upper = first;
    upper.bMainFloor = false;

    const struct {
        const char* pszName;
        // A reference, so the setups must be locals that outlive the table; several rows share
        // one.
        const Setup& setup;
        CMPoint ptPointer;
        const char* pszPoint;
        int nKind;
    } cases[] = {
        {"span start within the radius", mainWall, CMPoint(50, 30), "0,0", 1},
        {"beyond it: the foot on the centre line", mainWall, CMPoint(150, 30), "150,0", 0},
        {"within T of the first of three", three, CMPoint(60, 50), "0,0", 3},
        {"within T of the first of two", two, CMPoint(60, 50), "3000,0", 0},
        {"15 px from the last corner", thin, CMPoint(3000, 150), "3000,0", 0},
        {"16 px from the last corner", thin, CMPoint(3000, 160), "3000,160", 0},
        {"7 px from an available corner's x", offered, CMPoint(5070, 1500), "5000,1500", 1},
        {"8 px from it", offered, CMPoint(5080, 1500), "5080,1500", 0},
        {"on an available corner", offered, CMPoint(5030, 3020), "5000,3000", 10},
        {"the snap the history holds", remembered, CMPoint(5030, 3020), "5030,3020", 0},
        {"the later of two corners", twoOffered, CMPoint(5030, 3020), "5050,3000", 10},
        {"first wall too short", first, CMPoint(-300, 40), "-500,0", 0},
        {"first wall to the right", first, CMPoint(300, 40), "-500,0", 0},
        {"first wall long enough", first, CMPoint(-2000, 40), "-2000,0", 0},
        {"upper floor, first wall too short", upper, CMPoint(40, -300), "0,-500", 0},
        {"upper floor, first wall long enough", upper, CMPoint(40, -2000), "0,-2000", 0},
    };
    for (const auto& c : cases) {
        const CRCSnap snap = m_Run(c.setup, c.ptPointer);
        EXPECT_EQ(Text(snap.m_ptSnapped), c.pszPoint) << c.pszName;
        // The point alone does not tell the stages apart: (0, 0) comes from the span start as kind
        // 1 and from the first of three corners as kind 3.
        EXPECT_EQ(snap.m_nKind, c.nKind) << c.pszName;
        EXPECT_EQ(snap.m_ptPointer, c.ptPointer) << c.pszName;
    }
}

TEST_F(CornerSearch, MatchesTheCornerItSnappedTo)
{
    Setup s;
    s.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)};
    s.available = {CMPoint(5000, 3000), CMPoint(5050, 3000)};
    const CRCSnap closing = m_Run(s, CMPoint(60, 50));
    // Checked before the next m_Run, which destroys the creator this pointer leads into.
    EXPECT_EQ(closing.m_pMatched, &m_pCreator->m_ChosenCorners.m_GetAt(0));
    const CRCSnap on = m_Run(s, CMPoint(5030, 3020));
    EXPECT_EQ(on.m_pMatched, &m_pCreator->m_AvailableCorners[1]);
    EXPECT_TRUE(CRCSnap::m_IsInHistory(on, {on}));
    CRCSnap other = on;
    // The same corner reached by another kind of snap counts as a new one.
    other.m_nKind = 1;
    EXPECT_FALSE(CRCSnap::m_IsInHistory(other, {on}));
}

TEST_F(CornerSearch, AlignsWithARealCornerAndFallsBackInLine)
{
    Setup s;
    s.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)};
    // Within 10 px of the first corner's x: aligned with it (kind 3).
    const CRCSnap aligned = m_Run(s, CMPoint(60, 2600));
    EXPECT_EQ(Text(aligned.m_ptSnapped), "0,2600");
    EXPECT_EQ(aligned.m_nKind, 3);
    // Straight on beyond the last corner: back onto it (kind 5).
    const CRCSnap inLine = m_Run(s, CMPoint(3000, 4000));
    EXPECT_EQ(Text(inLine.m_ptSnapped), "3000,2000");
    EXPECT_EQ(inLine.m_nKind, 5);
}

TEST_F(CornerSearch, FollowsARoomOrientation)
{
    Setup s;
    s.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)};
    // Run only to build the creator; the result is dropped. The orientation has to be added
    // afterwards, as another m_Run would start from a fresh creator without it.
    m_Run(s, CMPoint());
    m_pCreator->m_Orientations.push_back(RCOrientation{kGeomQuarterPi, 1});
    // Half a degree off the diagonal from the last corner: onto it (kind 7).
    const CRCSnap snap = CRCSnap::m_Search(*m_pCreator, mapping, CMPoint(4000, 3010), 2, true, 100);
    EXPECT_EQ(snap.m_nKind, 7);
    EXPECT_EQ(snap.m_ptSnapped.x - 3000, snap.m_ptSnapped.y - 2000);
    // The pointer is (1000, 1010) from the last corner. Its foot on the diagonal is the mean of
    // the two, 1005 each way, so x is 3000 + 1005, give or take rounding.
    EXPECT_NEAR(snap.m_ptSnapped.x, 4005, 1);
    EXPECT_EQ(snap.m_MatchedOrientation.nSource, 1);
}

// The floor's neighbour search through its wall index, checked against the
// plain search that compares a wall with every wall of the floor's other
// rooms (kept here as the reference), and the recalculation of edited rooms
// and their neighbours against recalculating the whole floor.

#include "TestPlan.h"
#include "model/RoomList.h"
#include "model/WallIndex.h"
#include "model/WallSection.h"
#include "model/WallSectionsCalc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Quorin::SectionRange;

namespace {

bool TakesPart(const CRoom* pRoom, bool bCountedOnly)
{
    return !pRoom->m_IsHollowWalls() && (!bCountedOnly || pRoom->m_IsCountedRoom());
}

// The reference: every chain wall of the floor's other rooms that take part.
std::vector<SectionRange> FullSearch(CFloor& floor, const CNormalWall& wall, int nInternal, bool bCountedOnly)
{
    std::vector<CNormalWall*> candidates;
    for (CRoom* pRoom : floor.m_GetRooms().m_GetRooms()) {
        if (pRoom == wall.m_GetRoom() || !TakesPart(pRoom, bCountedOnly))
            continue;
        for (CNormalWall* pOther : pRoom->m_GetChainWalls())
            candidates.push_back(pOther);
    }
    return Quorin::CollectAdjoiningRanges(wall, candidates, nInternal);
}

std::vector<SectionRange> IndexSearch(CFloor& floor, const CNormalWall& wall, int nInternal, bool bCountedOnly)
{
    std::vector<CNormalWall*> candidates;
    for (CNormalWall* pOther : floor.m_GetWallIndex().m_FindCandidates(wall, nInternal)) {
        if (TakesPart(pOther->m_GetRoom(), bCountedOnly))
            candidates.push_back(pOther);
    }
    return Quorin::CollectAdjoiningRanges(wall, candidates, nInternal);
}

CMPoint Rotated(const CMPoint& pt, double dDegrees)
{
    const double a = dDegrees * kGeomPi / 180.0;
    return CMPoint(static_cast<int>(std::lround(pt.x * std::cos(a) - pt.y * std::sin(a))),
                   static_cast<int>(std::lround(pt.x * std::sin(a) + pt.y * std::cos(a))));
}

// Deterministic sizes for the generated floors.
struct Lcg {
    uint32_t m_nState;
    int Next(int nFrom, int nTo)
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return nFrom + static_cast<int>((m_nState >> 8) % static_cast<uint32_t>(nTo - nFrom + 1));
    }
};

struct PlanFloor {
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    double dRotation = 0.0;

    CRoom* AddRoom(const std::vector<CMPoint>& corners)
    {
        CRoom* pRoom = pFloor->m_CreateRoom();
        for (const CMPoint& pt : corners)
            pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(Rotated(pt, dRotation));
        pRoom->m_LinkWalls();
        pRoom->m_UpdateWallVectors();
        return pRoom;
    }
    CRoom* AddRect(int l, int t, int r, int b)
    {
        return AddRoom({CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
    }
    std::vector<CRoom*> Rooms() { return pFloor->m_GetRooms().m_GetRooms(); }
    int Internal() const { return plan.m_GetInternalWallThickness(); }

    // Every room recalculated in list order. Before each room, every one of
    // its walls is cut with both searches, which must agree: the state they
    // see is the state its recalculation sees. Answers how many walls found
    // another room's wall against them.
    int RecalculateChecked()
    {
        int nFound = 0;
        for (CRoom* pRoom : Rooms()) {
            pRoom->m_PrepareWalls();
            for (CNormalWall* pWall : pRoom->m_GetChainWalls()) {
                const std::vector<SectionRange> expected = FullSearch(*pFloor, *pWall, Internal(), false);
                EXPECT_EQ(IndexSearch(*pFloor, *pWall, Internal(), false), expected)
                    << "wall " << pWall->m_GetId() << " at " << pWall->m_GetStart().x << "," << pWall->m_GetStart().y;
                if (!expected.empty())
                    ++nFound;
            }
            pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        }
        return nFound;
    }

    // Every wall of the floor cut with both searches, as they are now.
    void ExpectSearchesAgree(bool bCountedOnly)
    {
        for (CRoom* pRoom : Rooms())
            for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                EXPECT_EQ(IndexSearch(*pFloor, *pWall, Internal(), bCountedOnly),
                          FullSearch(*pFloor, *pWall, Internal(), bCountedOnly));
    }

    // The floor's pass over every room, each recalculated whatever its
    // shape.
    void RecalculateAll()
    {
        for (CRoom* pRoom : Rooms())
            pRoom->m_MarkShapeChanged();
        pFloor->m_RecalculateAllRooms(nullptr, false, &plan.m_Mapping);
    }

    // The sections, thicknesses, corners and outlines of every wall, with
    // walls named by their places on the floor. With bChains, the outside
    // chains too: their links and the sections' perimeter flags. With
    // bChainsOnly, the sections' cuts and the chains alone.
    std::string Snapshot(bool bChains = false, bool bChainsOnly = false)
    {
        std::map<const CWall*, std::string> names;
        const std::vector<CRoom*> rooms = Rooms();
        for (size_t r = 0; r < rooms.size(); ++r) {
            const std::vector<CNormalWall*> walls = rooms[r]->m_GetChainWalls();
            for (size_t w = 0; w < walls.size(); ++w)
                names[walls[w]] = std::to_string(r) + "." + std::to_string(w);
        }
        const auto wallName = [&names](const CWall* p) { return p == nullptr ? std::string("-") : names.at(p); };
        const auto sectionName = [&](const CWallSection* p) {
            return p == nullptr ? std::string("-") : wallName(p->m_GetWall()) + "/" + std::to_string(p->m_GetIndex());
        };
        const auto point = [](const CMPoint& pt) { return std::to_string(pt.x) + "," + std::to_string(pt.y); };
        std::ostringstream out;
        for (CRoom* pRoom : rooms) {
            for (CNormalWall* pWall : pRoom->m_GetChainWalls()) {
                if (bChainsOnly) {
                    for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                        const CWallSection* s = pWall->m_GetSection(i);
                        out << sectionName(s) << " " << s->m_GetStart() << ".." << s->m_GetEnd() << " against "
                            << wallName(s->m_GetAdjoiningWall()) << " own " << s->m_GetThicknessOverride()
                            << " perimeter " << s->m_GetPerimeterFlag() << " links "
                            << sectionName(s->m_GetPrevPerimeterSection()) << " "
                            << sectionName(s->m_GetNextPerimeterSection()) << "\n";
                    }
                    continue;
                }
                out << wallName(pWall) << " start " << point(pWall->m_GetStart()) << " outer "
                    << point(pWall->m_GetOuterStart()) << " corner " << point(pWall->m_GetCorner()->m_GetPoint()) << "/"
                    << pWall->m_GetCorner()->m_GetHalfSize() << " max " << pWall->m_GetMaxThickness() << "\n";
                for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                    const CWallSection* s = pWall->m_GetSection(i);
                    out << "  " << s->m_GetStart() << ".." << s->m_GetEnd() << " against "
                        << wallName(s->m_GetAdjoiningWall()) << " own " << s->m_GetThicknessOverride() << " outer "
                        << point(s->m_GetOuterLine().m_ptStart) << " " << point(s->m_GetOuterLine().m_GetEndPoint());
                    if (bChains)
                        out << " perimeter " << s->m_GetPerimeterFlag() << " links "
                            << sectionName(s->m_GetPrevPerimeterSection()) << " "
                            << sectionName(s->m_GetNextPerimeterSection());
                    out << "\n";
                }
                out << "  outline";
                for (const CMPoint& pt : pWall->m_GetOutlinePoints())
                    out << " " << point(pt);
                out << "\n";
            }
        }
        return out.str();
    }
};

// The snapshots line by line, so that a difference shows where it is.
void ExpectSameSnapshot(const std::string& actual, const std::string& expected)
{
    std::istringstream a(actual);
    std::istringstream e(expected);
    std::string lineA;
    std::string lineE;
    int nLine = 0;
    int nDifferences = 0;
    while (std::getline(e, lineE)) {
        ++nLine;
        if (!std::getline(a, lineA))
            lineA = "(missing)";
        if (lineA != lineE && ++nDifferences <= 5)
            ADD_FAILURE() << "line " << nLine << "\n  actual:   " << lineA << "\n  expected: " << lineE;
    }
    EXPECT_EQ(nDifferences, 0);
    EXPECT_FALSE(std::getline(a, lineA)) << "extra line " << lineA;
}

// ---- generated floors ----

void Grid(PlanFloor& f, int nCols, int nRows)
{
    for (int row = 0; row < nRows; ++row)
        for (int col = 0; col < nCols; ++col)
            f.AddRect(col * 3100, row * 3100, col * 3100 + 3000, row * 3100 + 3000);
}

// Rows shifted by half a room against each other.
void Staggered(PlanFloor& f)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            const int l = col * 3100 + (row % 2) * 1550;
            f.AddRect(l, row * 3100, l + 3000, row * 3100 + 3000);
        }
}

// Rows of rooms of different widths: walls share part of their length, some
// gaps are thinner than the walls and some wider. (A gap between the two
// thicknesses that walls lying against each other have, 200 to 300, is left
// out: there the cut changes with every recalculation, as a wall's own
// thickness depends on its last cut.)
void SharedParts(PlanFloor& f)
{
    Lcg lcg{27};
    const int gaps[] = {60, 100, 150, 350, 450};
    int y = 0;
    for (int row = 0; row < 4; ++row) {
        int x = lcg.Next(-400, 400);
        const int h = lcg.Next(2600, 3000);
        for (int col = 0; col < 5; ++col) {
            const int w = lcg.Next(1500, 4500);
            f.AddRect(x, y, x + w, y + h);
            x += w + gaps[lcg.Next(0, 4)];
        }
        y += h + gaps[lcg.Next(0, 4)];
    }
}

// L-shaped rooms between rectangles, with an oblique corner cut.
void Shapes(PlanFloor& f)
{
    f.AddRoom({CMPoint(0, 0), CMPoint(6000, 0), CMPoint(6000, 2000), CMPoint(3000, 2000), CMPoint(3000, 5000),
               CMPoint(0, 5000)});
    f.AddRect(3100, 2100, 6000, 5000);
    f.AddRoom({CMPoint(6100, 0), CMPoint(9000, 0), CMPoint(9000, 4000), CMPoint(8000, 5000), CMPoint(6100, 5000)});
    f.AddRoom({CMPoint(8070, 5070), CMPoint(9070, 4070), CMPoint(11000, 4070), CMPoint(11000, 7000),
               CMPoint(8070, 7000)});
    f.AddRect(0, 5100, 8000, 8000);
}

struct Generated {
    const char* m_pName;
    std::function<void(PlanFloor&)> m_Make;
    double m_dRotation;
};

const Generated kFloors[] = {
    {"grid", [](PlanFloor& f) { Grid(f, 6, 5); }, 0.0},
    {"staggered", Staggered, 0.0},
    {"shared parts", SharedParts, 0.0},
    {"shapes", Shapes, 0.0},
    {"grid turned 30 degrees", [](PlanFloor& f) { Grid(f, 4, 4); }, 30.0},
    {"shared parts turned 2 degrees", SharedParts, 2.0},
    {"shapes turned 47 degrees", Shapes, 47.0},
};

void Make(PlanFloor& f, const Generated& g)
{
    f.dRotation = g.m_dRotation;
    g.m_Make(f);
}

} // namespace

TEST(WallIndexSearch, EqualsTheFullSearchOnGeneratedFloors)
{
    for (const Generated& g : kFloors) {
        SCOPED_TRACE(g.m_pName);
        PlanFloor f;
        Make(f, g);
        // The first pass starts from walls without sections, the second from
        // the first pass's sections.
        EXPECT_GT(f.RecalculateChecked(), 0);
        f.RecalculateChecked();
        f.ExpectSearchesAgree(true);
    }
}

TEST(WallIndexSearch, FollowsEdits)
{
    for (const Generated& g : kFloors) {
        SCOPED_TRACE(g.m_pName);
        PlanFloor f;
        Make(f, g);
        f.RecalculateChecked();
        std::vector<CRoom*> rooms = f.Rooms();

        // A room moved by a little more than a wall.
        for (CNormalWall* pWall : rooms[1]->m_GetChainWalls())
            pWall->m_MoveStartBy(CMVector(170, 90));
        f.RecalculateChecked();

        // Two rooms carried together far beyond the floor, past where the
        // index last found any wall, then back.
        for (const CMVector& v : {CMVector(-90000, 60000), CMVector(90000, -60000)}) {
            for (CRoom* pRoom : {rooms[1], rooms[2]})
                for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                    pWall->m_MoveStartBy(v);
            f.RecalculateChecked();
        }

        // One corner dragged: the walls on either side keep their old
        // directions until their room is recalculated.
        CNormalWall* pCorner = rooms[rooms.size() / 2]->m_GetChainWalls()[1];
        pCorner->m_SetStart(pCorner->m_GetStart() + CMVector(-400, 350));
        f.ExpectSearchesAgree(false);
        f.RecalculateChecked();

        // Thick walls reach further.
        rooms[2]->m_GetChainWalls()[0]->m_GetFirstSection()->m_SetThickness(700);
        f.RecalculateChecked();

        // A room removed and another added where it was; one more wall in a
        // room.
        f.pFloor->m_GetRooms().m_RemoveById(rooms[0]->m_GetId());
        f.AddRect(-1500, -1500, 1500, 1500);
        CRoom* pLast = f.Rooms().back();
        pLast->m_AppendWall(std::make_unique<CNormalWall>(pLast, nullptr, nullptr))->m_SetStart(CMPoint(-1500, 0));
        pLast->m_LinkWalls();
        f.RecalculateChecked();

        // Rooms that take no part.
        f.Rooms()[3]->m_SetHollowWalls(1);
        f.Rooms()[4]->m_SetExternalRoom(1);
        f.RecalculateChecked();
        f.ExpectSearchesAgree(true);
    }
}

TEST(WallIndexSearch, CurvedWalls)
{
    PlanFloor f;
    Grid(f, 4, 3);
    // The first pass cuts walls whose neighbours have no sections yet.
    f.RecalculateAll();
    f.RecalculateAll();
    const std::vector<CRoom*> rooms = f.Rooms();
    // Outside walls, and a wall shared with a neighbour.
    rooms[0]->m_GetChainWalls()[0]->m_MakeCurved(100, 200);
    rooms[3]->m_GetChainWalls()[1]->m_MakeCurved(100, 200);
    CNormalWall* pShared = rooms[5]->m_GetChainWalls()[1];
    ASSERT_TRUE(pShared->m_IsFullyShared());
    pShared->m_MakeCurvedAndRecalculate(&f.plan.m_Mapping, &f.plan);
    ASSERT_TRUE(pShared->m_IsCurved());
    EXPECT_GT(f.RecalculateChecked(), 0);
    EXPECT_TRUE(rooms[0]->m_GetChainWalls()[0]->m_IsCurved());
    f.RecalculateChecked();
}

// Two oblique walls within 5 degrees of running against each other lie
// against each other when the neighbour's start is close to the wall's line,
// however far past the wall's end it starts.
TEST(WallIndexSearch, ObliqueNeighbourStartingBeyondTheWall)
{
    PlanFloor f;
    CRoom* a = f.AddRoom({Rotated(CMPoint(0, 0), 30), Rotated(CMPoint(3000, 0), 30), Rotated(CMPoint(3000, 3000), 30),
                          Rotated(CMPoint(0, 3000), 30)});
    // Its wall starts 2000 past a's top wall on that wall's line, 100 off
    // it, and runs back over it 4 degrees off.
    const CMPoint s = Rotated(CMPoint(5000, -100), 30);
    const CMPoint e = Rotated(CMPoint(-4000, -100 - 629), 30);
    const CMPoint across = Rotated(CMPoint(0, -2000), 30);
    const CMVector v(across.x, across.y);
    f.AddRoom({s, e, e + v, s + v});
    f.RecalculateAll();
    CNormalWall* pTop = a->m_GetChainWalls()[0];
    const std::vector<SectionRange> expected = FullSearch(*f.pFloor, *pTop, f.Internal(), false);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(IndexSearch(*f.pFloor, *pTop, f.Internal(), false), expected);
    f.RecalculateChecked();
}

TEST(WallIndexSearch, DamagedCoordinatesFallBackToEveryWall)
{
    PlanFloor f;
    Grid(f, 3, 2);
    f.AddRect(2000000000, 0, 2000003000, 3000);
    f.RecalculateChecked();
    // Every other room's wall that runs the other way, the far room's too.
    CNormalWall* pWall = f.Rooms()[0]->m_GetChainWalls()[0];
    const std::vector<CNormalWall*> candidates = f.pFloor->m_GetWallIndex().m_FindCandidates(*pWall, f.Internal());
    ASSERT_EQ(candidates.size(), 6u);
    EXPECT_EQ(candidates.back(), f.Rooms()[6]->m_GetChainWalls()[2]);
}

// ---- recalculating edited rooms ----

TEST(WallIndexRecalculation, EditedRoomsAndNeighboursAsTheWholeFloor)
{
    // Each edit works on one room, picked by its position on the floor.
    const struct {
        const char* m_pName;
        size_t m_nRoom;
        std::function<void(CRoom*)> m_Edit;
    } edits[] = {
        {"moved by a little", 7,
         [](CRoom* pRoom) {
             for (CNormalWall* p : pRoom->m_GetChainWalls())
                 p->m_MoveStartBy(CMVector(40, -30));
         }},
        {"moved away from its neighbours", 0,
         [](CRoom* pRoom) {
             for (CNormalWall* p : pRoom->m_GetChainWalls())
                 p->m_MoveStartBy(CMVector(0, -5000));
         }},
        {"two corners moved in", 13,
         [](CRoom* pRoom) {
             for (CNormalWall* p : {pRoom->m_GetChainWalls()[1], pRoom->m_GetChainWalls()[2]})
                 p->m_MoveStartBy(CMVector(-50, 0));
         }},
        {"corner dragged", 8,
         [](CRoom* pRoom) {
             CNormalWall* p = pRoom->m_GetChainWalls()[2];
             p->m_SetStart(p->m_GetStart() + CMVector(700, 500));
         }},
    };
    for (const auto& edit : edits) {
        for (const Generated& g : kFloors) {
            SCOPED_TRACE(std::string(edit.m_pName) + " on " + g.m_pName);
            PlanFloor scoped;
            PlanFloor whole;
            for (PlanFloor* f : {&scoped, &whole}) {
                Make(*f, g);
                f->RecalculateAll();
                f->RecalculateAll();
            }
            // The outside chains' links too: a pass over the whole floor
            // settles them, on partly shared walls as well.
            const bool bChains = true;
            ASSERT_EQ(scoped.Snapshot(bChains), whole.Snapshot(bChains)) << "the same floor built twice";
            const size_t nRoom = edit.m_nRoom % scoped.Rooms().size();
            edit.m_Edit(scoped.Rooms()[nRoom]);
            edit.m_Edit(whole.Rooms()[nRoom]);
            scoped.pFloor->m_RecalculateEditedRooms({scoped.Rooms()[nRoom]}, &scoped.plan.m_Mapping);
            whole.RecalculateAll();
            const std::string expected = whole.Snapshot(bChains);
            whole.RecalculateAll();
            ASSERT_EQ(whole.Snapshot(bChains), expected) << "the whole floor recalculated again stays as it is";
            ExpectSameSnapshot(scoped.Snapshot(bChains), expected);
        }
    }
}

// Where a wall's first section lies outside and a later one against another
// room, that outside stretch cut in two of different own thicknesses, as a
// wall keeps the cut a neighbour that went away left: both halves step onto
// the same section, and the walk that meets the second takes the link from
// the first. Answers whether the wall was cut.
bool CutLeadingOutside(CNormalWall& wall)
{
    struct Cut {
        CWall* m_pAdjoining;
        int32_t m_nStart;
        int32_t m_nEnd;
        int32_t m_nOwn;
    };
    std::vector<Cut> cuts;
    for (int i = 0; i < wall.m_GetSectionCount(); ++i) {
        const CWallSection* p = wall.m_GetSection(i);
        cuts.push_back({p->m_GetAdjoiningWall(), p->m_GetStart(), p->m_GetEnd(), p->m_GetThicknessOverride()});
    }
    size_t nCut = 0;
    while (nCut + 1 < cuts.size()
           && (cuts[nCut].m_pAdjoining != nullptr || cuts[nCut].m_nEnd - cuts[nCut].m_nStart < 200
               || cuts[nCut + 1].m_pAdjoining == nullptr))
        ++nCut;
    if (nCut + 1 >= cuts.size())
        return false;
    while (wall.m_GetSectionCount() > 0)
        wall.m_RemoveLastSection();
    for (size_t i = 0; i < cuts.size(); ++i) {
        const Cut& cut = cuts[i];
        if (i == nCut) {
            const int32_t nMiddle = (cut.m_nStart + cut.m_nEnd) / 2;
            wall.m_CreateSection(nullptr, cut.m_nStart, nMiddle)->m_SetThickness(120);
            wall.m_CreateSection(nullptr, nMiddle, cut.m_nEnd)->m_SetThickness(cut.m_nOwn);
        } else {
            wall.m_CreateSection(cut.m_pAdjoining, cut.m_nStart, cut.m_nEnd)->m_SetThickness(cut.m_nOwn);
        }
    }
    return true;
}

// Edits one after the other, each followed by the recalculation of the
// edited room and its neighbours. The outside chains are linked again only
// where they can have changed: their links and the sections' perimeter flags
// must be those that linking every chain of the floor gives (the floor's
// walk, then the thickness pass over every room), and all must end as a
// recalculation of the whole floor leaves it. Own thicknesses on outside
// sections make walls whose sections step onto the same section; rooms moved
// away open the chains round the floor.
TEST(WallIndexRecalculation, ChainsLinkedNearAnEditAsOverTheWholeFloor)
{
    constexpr int kEdits = 20;
    for (const Generated& g : kFloors) {
        for (uint32_t nSeed = 1; nSeed <= 3; ++nSeed) {
            PlanFloor scoped;
            PlanFloor whole;
            int nCut = 0;
            for (PlanFloor* f : {&scoped, &whole}) {
                Make(*f, g);
                f->RecalculateAll();
                for (CRoom* pRoom : f->Rooms())
                    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                        nCut += CutLeadingOutside(*pWall) ? 1 : 0;
                f->RecalculateAll();
                f->RecalculateAll();
            }
            // The cuts outlast a recalculation.
            int nKept = 0;
            for (CRoom* pRoom : scoped.Rooms())
                for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                    for (int i = 0; i < pWall->m_GetSectionCount(); ++i)
                        nKept += pWall->m_GetSection(i)->m_GetThicknessOverride() == 120 ? 1 : 0;
            EXPECT_EQ(nKept * 2, nCut);
            const size_t nRooms = scoped.Rooms().size();
            // Each room's offset from where it was made: within 40 of it, a
            // gap between rooms never reaches the unsettled band (see
            // SharedParts), or 20000 away.
            std::vector<CMVector> offsets(nRooms);
            Lcg lcg{nSeed * 7919u};
            for (int nEdit = 0; nEdit < kEdits; ++nEdit) {
                const size_t nRoom = static_cast<size_t>(lcg.Next(0, static_cast<int>(nRooms) - 1));
                const int nKind = lcg.Next(0, 10);
                const int nWall = lcg.Next(0, 7);
                const int nSection = lcg.Next(0, 3);
                const int nThickness = std::array<int, 4>{0, 60, 120, 400}[static_cast<size_t>(lcg.Next(0, 3))];
                const CMVector target(lcg.Next(-40, 40), lcg.Next(-40, 40));
                std::string strEdit;
                CMVector move;
                if (nKind <= 2) {
                    strEdit = "moved";
                    const CMVector away = offsets[nRoom].y < -10000 ? CMVector(0, -20000) : CMVector(0, 0);
                    move = away + target - offsets[nRoom];
                } else if (nKind <= 4) {
                    strEdit = "unchanged";
                } else if (nKind <= 6) {
                    strEdit = "carried away or back";
                    move = offsets[nRoom].y < -10000 ? CMVector(0, 20000) : CMVector(0, -20000);
                } else {
                    strEdit = "own thickness of an outside section";
                }
                offsets[nRoom] = offsets[nRoom] + move;
                SCOPED_TRACE(std::string(g.m_pName) + ", seed " + std::to_string(nSeed) + ", edit "
                             + std::to_string(nEdit) + ": room " + std::to_string(nRoom) + " " + strEdit);
                for (PlanFloor* f : {&scoped, &whole}) {
                    CRoom* pRoom = f->Rooms()[nRoom];
                    const std::vector<CNormalWall*> walls = pRoom->m_GetChainWalls();
                    if (nKind <= 6) {
                        for (CNormalWall* p : walls)
                            p->m_MoveStartBy(move);
                        continue;
                    }
                    CNormalWall* pWall = walls[static_cast<size_t>(nWall) % walls.size()];
                    CWallSection* pSection = pWall->m_GetSection(nSection % pWall->m_GetSectionCount());
                    if (pSection->m_HasNoAdjoiningWall())
                        pSection->m_SetThickness(nThickness);
                }
                scoped.pFloor->m_RecalculateEditedRooms({scoped.Rooms()[nRoom]}, &scoped.plan.m_Mapping);
                whole.RecalculateAll();
                // Rooms beyond the neighbours keep the outlines their last
                // recalculation gave them: the whole floor is compared by its
                // cuts and chains.
                ExpectSameSnapshot(scoped.Snapshot(true, true), whole.Snapshot(true, true));
                const std::string left = scoped.Snapshot(true);
                scoped.pFloor->m_RelinkOutsideChains();
                for (CRoom* pRoom : scoped.Rooms())
                    pRoom->m_ApplyThicknessDefaults(scoped.Internal(), scoped.plan.m_GetExternalWallThickness());
                ExpectSameSnapshot(left, scoped.Snapshot(true));
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST(WallIndexRecalculation, TouchesOnlyTheNeighbours)
{
    PlanFloor f;
    Grid(f, 10, 10);
    f.RecalculateAll();
    CRoom* pMiddle = f.Rooms()[55];
    for (CNormalWall* p : pMiddle->m_GetChainWalls())
        p->m_MoveStartBy(CMVector(30, 0));
    const std::vector<CRoom*> near = f.pFloor->m_GetWallIndex().m_FindRoomsNear({pMiddle}, f.Internal());
    // The room and the eight around it.
    std::vector<CRoom*> expected;
    for (int row = 4; row <= 6; ++row)
        for (int col = 4; col <= 6; ++col)
            expected.push_back(f.Rooms()[static_cast<size_t>(row * 10 + col)]);
    EXPECT_EQ(near, expected);
}


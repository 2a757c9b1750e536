// The floor's neighbour search through its wall index, checked against the
// plain search that compares a wall with every wall of the floor's other
// rooms (kept here as the reference), and the recalculation of edited rooms
// and their neighbours against recalculating the whole floor.

#include "GeneratedFloors.h"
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
using namespace generatedfloors;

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

// Every room recalculated in list order. Before each room, every one of
// its walls is cut with both searches, which must agree: the state they
// see is the state its recalculation sees. Answers how many walls found
// another room's wall against them.
int RecalculateChecked(PlanFloor& f)
{
    int nFound = 0;
    for (CRoom* pRoom : f.Rooms()) {
        pRoom->m_PrepareWalls();
        for (CNormalWall* pWall : pRoom->m_GetChainWalls()) {
            const std::vector<SectionRange> expected = FullSearch(*f.pFloor, *pWall, f.Internal(), false);
            EXPECT_EQ(IndexSearch(*f.pFloor, *pWall, f.Internal(), false), expected)
                << "wall " << pWall->m_GetId() << " at " << pWall->m_GetStart().x << "," << pWall->m_GetStart().y;
            if (!expected.empty())
                ++nFound;
        }
        pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    }
    return nFound;
}

// Every wall of the floor cut with both searches, as they are now.
void ExpectSearchesAgree(PlanFloor& f, bool bCountedOnly)
{
    for (CRoom* pRoom : f.Rooms())
        for (CNormalWall* pWall : pRoom->m_GetChainWalls())
            EXPECT_EQ(IndexSearch(*f.pFloor, *pWall, f.Internal(), bCountedOnly),
                      FullSearch(*f.pFloor, *pWall, f.Internal(), bCountedOnly));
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
        EXPECT_GT(RecalculateChecked(f), 0);
        RecalculateChecked(f);
        ExpectSearchesAgree(f, true);
    }
}

TEST(WallIndexSearch, FollowsEdits)
{
    for (const Generated& g : kFloors) {
        SCOPED_TRACE(g.m_pName);
        PlanFloor f;
        Make(f, g);
        RecalculateChecked(f);
        std::vector<CRoom*> rooms = f.Rooms();

        // A room moved by a little more than a wall.
        for (CNormalWall* pWall : rooms[1]->m_GetChainWalls())
            pWall->m_MoveStartBy(CMVector(170, 90));
        RecalculateChecked(f);

        // Two rooms carried together far beyond the floor, past where the
        // index last found any wall, then back.
        for (const CMVector& v : {CMVector(-90000, 60000), CMVector(90000, -60000)}) {
            for (CRoom* pRoom : {rooms[1], rooms[2]})
                for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                    pWall->m_MoveStartBy(v);
            RecalculateChecked(f);
        }

        // One corner dragged: the walls on either side keep their old
        // directions until their room is recalculated.
        CNormalWall* pCorner = rooms[rooms.size() / 2]->m_GetChainWalls()[1];
        pCorner->m_SetStart(pCorner->m_GetStart() + CMVector(-400, 350));
        ExpectSearchesAgree(f, false);
        RecalculateChecked(f);

        // Thick walls reach further.
        rooms[2]->m_GetChainWalls()[0]->m_GetFirstSection()->m_SetThickness(700);
        RecalculateChecked(f);

        // A room removed and another added where it was; one more wall in a
        // room.
        f.pFloor->m_GetRooms().m_RemoveById(rooms[0]->m_GetId());
        f.AddRect(-1500, -1500, 1500, 1500);
        CRoom* pLast = f.Rooms().back();
        pLast->m_AppendWall(std::make_unique<CNormalWall>(pLast, nullptr, nullptr))->m_SetStart(CMPoint(-1500, 0));
        pLast->m_LinkWalls();
        RecalculateChecked(f);

        // Rooms that take no part.
        f.Rooms()[3]->m_SetHollowWalls(1);
        f.Rooms()[4]->m_SetExternalRoom(1);
        RecalculateChecked(f);
        ExpectSearchesAgree(f, true);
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
    EXPECT_GT(RecalculateChecked(f), 0);
    EXPECT_TRUE(rooms[0]->m_GetChainWalls()[0]->m_IsCurved());
    RecalculateChecked(f);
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
    RecalculateChecked(f);
}

TEST(WallIndexSearch, DamagedCoordinatesFallBackToEveryWall)
{
    PlanFloor f;
    Grid(f, 3, 2);
    f.AddRect(2000000000, 0, 2000003000, 3000);
    RecalculateChecked(f);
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


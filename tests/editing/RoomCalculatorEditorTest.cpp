// The editing room calculator: one room's calculation tidies it and brings
// every room of the floor up to date (near the room only when nothing else
// changed, as over the whole floor), and ends although the floor's pass
// hands each room back to it; the editing factory makes it, and a plan
// being read is left as it was saved.

#include "model/ArchiveBytes.h"
#include "model/GeneratedFloors.h"
#include "model/TestPlan.h"

#include "editing/FactoryEditor.h"
#include "editing/RoomCalculatorEditor.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

TEST(RoomCalculatorEditor, CalculatesTheRoomAndItsNeighboursOnce)
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    // A bottom wall 4 mm off the horizontal that the tidy straightens, and a
    // neighbour 100 to the right.
    CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3004}});
    CRoom* pRight = testplan::AddRoomWithCorners(pFloor, {{4100, 0}, {7000, 0}, {7000, 3000}, {4100, 3000}});
    pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
    pRight->m_SetCurrentWall(pRight->m_GetWall(0));

    Quorin::RoomCalculatorEditor calculator;
    calculator.m_CalculateRoom(pRoom, &plan, &plan.m_Mapping, false);

    EXPECT_TRUE(pRoom->m_GetWall(2)->m_GetDirection().m_IsAxisAligned());
    // Both rooms see each other: the right wall of the first lies against
    // the left wall of the second and the other way round.
    const CNormalWall* pLeftsRight = testplan::ChainWall(pRoom, 1);
    const CNormalWall* pRightsLeft = testplan::ChainWall(pRight, 3);
    ASSERT_EQ(pLeftsRight->m_GetStart(), CMPoint(4000, 0));
    ASSERT_EQ(pRightsLeft->m_GetStart(), CMPoint(4100, 3000));
    EXPECT_EQ(pLeftsRight->m_GetFirstSection()->m_GetAdjoiningWall(), pRightsLeft);
    EXPECT_EQ(pRightsLeft->m_GetFirstSection()->m_GetAdjoiningWall(), pLeftsRight);

    // A second calculation of the other room ends the same way.
    calculator.m_CalculateRoom(pRight, &plan, &plan.m_Mapping, false);
    EXPECT_EQ(pRightsLeft->m_GetFirstSection()->m_GetAdjoiningWall(), pLeftsRight);
}

TEST(RoomCalculatorEditor, TheEditingFactorysCalculatorTidiesExceptWhileAPlanIsRead)
{
    for (const bool bReading : {false, true}) {
        SCOPED_TRACE(bReading);
        testplan::TestPlan plan;
        CFloor* pFloor = plan.m_AddFloor();
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3004}});
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        plan.m_SetLoadingState(bReading ? 1 : 0);

        std::unique_ptr<Quorin::RoomCalculator> pCalculator = FactoryEditor().m_CreateRoomCalculator();
        pCalculator->m_CalculateRoom(pRoom, &plan, &plan.m_Mapping, false);

        // Read, the bottom wall stays 4 mm off as it was saved.
        EXPECT_EQ(pRoom->m_GetWall(2)->m_GetDirection().m_IsAxisAligned(), !bReading);
    }
}

namespace {

using namespace generatedfloors;

// The floor's own record as it is saved.
std::vector<unsigned char> SavedFloor(CFloor& floor)
{
    testplan::Bytes bytes;
    EXPECT_TRUE(floor.m_GetFloorEdit()->m_Save(*bytes.store));
    return bytes.Contents();
}

} // namespace

// Edits one after the other, each handed to the editing calculator for its
// room. A floor that nothing else changed since it was brought up to date
// recalculates only the rooms near the edit and links again only the chains
// that can reach them; inside a floor's pass the calculator always takes the
// whole floor. Both must leave the floor alike: sections, corners, outlines,
// chains, and the saved record. An own thickness set on a section changes
// the floor outside the edit, and the next edit takes the whole floor.
TEST(RoomCalculatorEditor, AnEditLeavesTheFloorAsTheWholeFloorsRoad)
{
    constexpr int kEdits = 16;
    for (const Generated& g : kFloors) {
        for (uint32_t nSeed = 1; nSeed <= 2; ++nSeed) {
            PlanFloor scoped;
            PlanFloor whole;
            Quorin::RoomCalculatorEditor calculator;
            for (PlanFloor* f : {&scoped, &whole}) {
                Make(*f, g);
                for (CRoom* pRoom : f->Rooms())
                    pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
                f->RecalculateAll();
                for (CRoom* pRoom : f->Rooms())
                    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                        CutLeadingOutside(*pWall);
                f->pFloor->m_RecalculateRooms(&calculator, &f->plan.m_Mapping, false);
            }
            const size_t nRooms = scoped.Rooms().size();
            // Each room's offset from where it was made (see
            // WallIndexRecalculation's edits): within 40 of it, or 20000
            // away.
            std::vector<CMVector> offsets(nRooms);
            Lcg lcg{nSeed * 104729u};
            for (int nEdit = 0; nEdit < kEdits; ++nEdit) {
                const size_t nRoom = static_cast<size_t>(lcg.Next(0, static_cast<int>(nRooms) - 1));
                const int nKind = lcg.Next(0, 10);
                const size_t nWall = static_cast<size_t>(lcg.Next(0, 7));
                const int nThickness = std::array<int, 3>{60, 120, 400}[static_cast<size_t>(lcg.Next(0, 2))];
                const CMVector target(lcg.Next(-40, 40), lcg.Next(-40, 40));
                const CMVector nudge(lcg.Next(-30, 30), lcg.Next(-30, 30));
                const bool bAway = offsets[nRoom].y < -10000;
                std::string strEdit;
                CMVector move;
                if (nKind <= 2) {
                    strEdit = "moved";
                    move = (bAway ? CMVector(0, -20000) : CMVector(0, 0)) + target - offsets[nRoom];
                } else if (nKind <= 4) {
                    strEdit = "carried away or back";
                    move = bAway ? CMVector(0, 20000) : CMVector(0, -20000);
                } else if (nKind <= 6) {
                    strEdit = "one wall moved";
                } else if (nKind <= 8) {
                    strEdit = "one corner moved";
                } else if (nKind == 9) {
                    strEdit = "unchanged";
                } else {
                    strEdit = "unchanged after an own thickness set in the next room";
                }
                offsets[nRoom] = offsets[nRoom] + move;
                SCOPED_TRACE(std::string(g.m_pName) + ", seed " + std::to_string(nSeed) + ", edit "
                             + std::to_string(nEdit) + ": room " + std::to_string(nRoom) + " " + strEdit);
                for (PlanFloor* f : {&scoped, &whole}) {
                    CRoom* pRoom = f->Rooms()[nRoom];
                    const std::vector<CNormalWall*> walls = pRoom->m_GetChainWalls();
                    CNormalWall* pWall = walls[nWall % walls.size()];
                    if (nKind <= 4) {
                        for (CNormalWall* p : walls)
                            p->m_MoveStartBy(move);
                    } else if (nKind <= 6) {
                        // As the wall's menu moves it onto its neighbour.
                        pWall->m_MoveStartTo(pWall->m_GetStart() + nudge);
                    } else if (nKind <= 8) {
                        pWall->m_MoveStartBy(nudge);
                    } else if (nKind == 10) {
                        CRoom* pOther = f->Rooms()[(nRoom + 1) % nRooms];
                        for (CNormalWall* p : pOther->m_GetChainWalls())
                            for (int i = 0; i < p->m_GetSectionCount(); ++i)
                                if (p->m_GetSection(i)->m_HasNoAdjoiningWall()) {
                                    p->m_GetSection(i)->m_SetThickness(nThickness);
                                    break;
                                }
                    }
                }
                calculator.m_CalculateRoom(scoped.Rooms()[nRoom], &scoped.plan, &scoped.plan.m_Mapping, false);
                calculator.m_BeginFloorPass();
                calculator.m_CalculateRoom(whole.Rooms()[nRoom], &whole.plan, &whole.plan.m_Mapping, false);
                calculator.m_EndFloorPass(whole.pFloor, &whole.plan.m_Mapping, false);
                ExpectSameSnapshot(scoped.Snapshot(true), whole.Snapshot(true));
                if (HasFailure())
                    return;
            }
            // The two plans' ids differ: the floor that took the edits near
            // them is saved the same after the whole floor's road.
            const std::vector<unsigned char> saved = SavedFloor(*scoped.pFloor);
            calculator.m_BeginFloorPass();
            calculator.m_CalculateRoom(scoped.Rooms()[0], &scoped.plan, &scoped.plan.m_Mapping, false);
            calculator.m_EndFloorPass(scoped.pFloor, &scoped.plan.m_Mapping, false);
            EXPECT_EQ(SavedFloor(*scoped.pFloor), saved);
        }
    }
}

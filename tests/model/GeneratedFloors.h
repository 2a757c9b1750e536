#pragma once

// Floors of rooms made for the recalculation tests: grids, staggered rows,
// rows of rooms of different widths, L-shaped and oblique rooms, some turned;
// and a snapshot of every wall's sections, corners, outlines and outside
// chains with walls named by their places, to compare two floors by.

#include "model/TestPlan.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace generatedfloors {

inline CMPoint Rotated(const CMPoint& pt, double dDegrees)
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
inline void ExpectSameSnapshot(const std::string& actual, const std::string& expected)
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

inline void Grid(PlanFloor& f, int nCols, int nRows)
{
    for (int row = 0; row < nRows; ++row)
        for (int col = 0; col < nCols; ++col)
            f.AddRect(col * 3100, row * 3100, col * 3100 + 3000, row * 3100 + 3000);
}

// Rows shifted by half a room against each other.
inline void Staggered(PlanFloor& f)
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
inline void SharedParts(PlanFloor& f)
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
inline void Shapes(PlanFloor& f)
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

inline const Generated kFloors[] = {
    {"grid", [](PlanFloor& f) { Grid(f, 6, 5); }, 0.0},
    {"staggered", Staggered, 0.0},
    {"shared parts", SharedParts, 0.0},
    {"shapes", Shapes, 0.0},
    {"grid turned 30 degrees", [](PlanFloor& f) { Grid(f, 4, 4); }, 30.0},
    {"shared parts turned 2 degrees", SharedParts, 2.0},
    {"shapes turned 47 degrees", Shapes, 47.0},
};

inline void Make(PlanFloor& f, const Generated& g)
{
    f.dRotation = g.m_dRotation;
    g.m_Make(f);
}

// Where a wall's first section lies outside and a later one against another
// room, that outside stretch cut in two of different own thicknesses, as a
// wall keeps the cut a neighbour that went away left: both halves step onto
// the same section, and the walk that meets the second takes the link from
// the first. Answers whether the wall was cut.
inline bool CutLeadingOutside(CNormalWall& wall)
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

} // namespace generatedfloors

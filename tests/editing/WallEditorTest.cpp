// The chain-wall editor's drag range and the curve handle snapping.

#include "editing/WallCurveEdit.h"
#include "editing/WallEditor.h"

#include <gtest/gtest.h>

TEST(WallDragRange, IsNormalisedOnAFourMetreWall)
{
    struct Case {
        int a, b, start, end;
    };
    const Case cases[] = {
        {0, 300, 0, 500},        // at least 500 long
        {50, 800, 100, 800},     // no piece under 100 at the start
        {3000, 3950, 3000, 3900}, // none under 100 before the end
        {0, 4000, 0, 0},         // the whole wall is no range
        {3700, 4000, 3500, 4000}, // pushed back to 500 before the end
        {800, 50, 100, 800},     // either order
    };
    for (const Case& c : cases) {
        Quorin::WallNormalEditor editor;
        editor.m_SetDragRange(c.a, c.b, 4000);
        EXPECT_EQ(editor.m_GetDragRangeStart(), c.start) << c.a << ".." << c.b;
        EXPECT_EQ(editor.m_GetDragRangeEnd(), c.end) << c.a << ".." << c.b;
        EXPECT_EQ(editor.m_HasDragRange(), c.end != 0);
    }
}

TEST(WallCurveHandle, SnapsOntoItsDefaultDirectionWithinFiveDegreesAndTheTolerance)
{
    const CMVector p(1000, 0);
    struct Case {
        const char* what;
        CMVector q;
        CMVector expected;
    };
    const Case cases[] = {
        // 3 off at 1000 (0.17 degrees), length 1000: exactly the default.
        {"near", CMVector(1000, 3), CMVector(1000, 0)},
        // Within the tolerance sideways but 300 longer: direction snapped,
        // its own length kept.
        {"longer", CMVector(1300, 5), CMVector(1300, 0)},
        // 20 sideways is more than the tolerance of 9: taken as it is.
        {"off", CMVector(1000, 20), CMVector(1000, 20)},
        // Turned 10 degrees: taken as it is.
        {"turned", CMVector(985, 174), CMVector(985, 174)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quorin::WallCurveEdit::m_SnapHandle(p, c.q, 9), c.expected) << c.what;
    }
    EXPECT_TRUE(Quorin::WallCurveEdit::m_DirectionDiffers(p, CMVector(985, 174), 9));
    EXPECT_FALSE(Quorin::WallCurveEdit::m_DirectionDiffers(p, CMVector(1000, 3), 9));
}

/*
 * Turns test gestures into calls on the interface, with a canvas standing in for the window. Mouse
 * gestures finish with an application update, so work they queue can run before the test looks at
 * the result. Layout and painting happen only when a test asks for them.
 */
#include "support/TestUser.h"

#include "support/TestApp.h"
#include "support/TestCanvas.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "editing/DoubleClickFilter.h"
#include "geometry/Mapping.h"

namespace testsupport {

TestUser::TestUser(TestApp& app, CZORInterface& ifc)
    : m_app(app)
    , m_ifc(ifc)
    , m_pDoubleClick(std::make_unique<DoubleClickFilter>())
    , m_pCanvas(std::make_unique<TestCanvas>(1025, 685))
{
}

TestUser::~TestUser() = default;

void TestUser::layoutPaintRebuild()
{
    // One measurer serves all three steps, so layout, painting and click items rest on the same
    // text sizes.
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_app.m_CreateTextMeasurer();
    m_ifc.m_PrepareToDraw(pMeasurer.get());
    m_pCanvas->paint(
        m_app, [&](CZORDrawing& drawing) { m_ifc.m_DrawPlanView(drawing, pMeasurer.get()); }, m_ifc.m_GetMapping(),
        m_ifc.m_GetDrawingUnits());
    m_ifc.m_RebuildClickItems(pMeasurer.get());
}

void TestUser::resize(int nWidth, int nHeight)
{
    // The old canvas and its picture are destroyed, so a reference taken earlier from canvas() is
    // no longer valid. The interface itself is not told of the new size.
    m_pCanvas = std::make_unique<TestCanvas>(nWidth, nHeight);
}

void TestUser::press(int x, int y)
{
    const CPoint pt(x, y);
    // The window's rule: the second quick press goes on only over a wall
    // menu.
    switch (m_pDoubleClick->m_OnPress(pt, static_cast<std::int64_t>(m_app.m_GetTickCount()), m_ifc.m_IsWallMenuOpen())) {
    case DoubleClickFilter::kPress:
        ++nPresses;
        m_ifc.m_OnMouseDown(pt);
        break;
    case DoubleClickFilter::kDoublePress:
        ++nDoublePresses;
        m_ifc.m_OnDoublePress(pt);
        break;
    // Reaches no handler and raises neither counter, though the update below still runs.
    case DoubleClickFilter::kDropped:
        break;
    }
    m_app.m_Update();
}

void TestUser::release(int x, int y)
{
    m_ifc.m_OnMouseUp(CPoint(x, y));
    m_app.m_Update();
}

void TestUser::move(int x, int y, bool bPressed)
{
    m_ifc.m_OnMouseMove(CPoint(x, y), bPressed);
    m_app.m_Update();
}

void TestUser::wheel(int x, int y, double dDeltaY)
{
    // A zero delta counts as down. The factors are not inverses: a zoom of 100 goes up to 120, and
    // back down to 96.
    const double dFactor = dDeltaY < 0 ? 1.2 : 0.8;
    m_ifc.m_ZoomAt(CPoint(x, y), m_ifc.m_GetMapping()->m_GetZoom() * dFactor);
    m_app.m_Update();
}

void TestUser::key(char16_t c, unsigned int nMask)
{
    // No update follows a key, unlike the mouse gestures.
    m_ifc.m_OnKeyDown(c, c, nMask);
}

void TestUser::keyCode(unsigned int nCode, unsigned int nMask)
{
    m_ifc.m_OnKeyDown(0, nCode, nMask);
}

} // namespace testsupport

#pragma once

// Drives the plan view as a user does, through the interface's entry points
// in integer view pixels: presses pass the window's double-click rule at the
// manual clock's time, keys go through the test platform's keyboard
// interpreter, and a layout-paint-rebuild step lays the view out, paints it
// into an image surface and rebuilds the click list, as the window's paint
// does before the first press.

#include "geometry/UITypes.h"

#include <cstdint>
#include <memory>

class CZORInterface;
class DoubleClickFilter;

namespace testsupport {

class TestApp;
class TestCanvas;

class TestUser {
public:
    TestUser(TestApp& app, CZORInterface& ifc);
    ~TestUser();

    TestUser(const TestUser&) = delete;
    TestUser& operator=(const TestUser&) = delete;

    // The view prepared, painted (1025 x 685 unless resized) and its click
    // list rebuilt.
    void layoutPaintRebuild();
    // The window's drawing area of another size: the next paints fill it.
    void resize(int nWidth, int nHeight);
    // The press as the window delivers it: an ordinary press, a double press
    // (the second quick press while a wall menu is open) or nothing.
    void press(int x, int y);
    void release(int x, int y);
    void move(int x, int y, bool bPressed);
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // A notch of the mouse wheel at the point, as the window turns it into
    // a zoom: up (a negative delta) by 1.2, down by 0.8.
    void wheel(int x, int y, double dDeltaY);
    // A key: a character key gives its character and code alike; others
    // their code alone (the masks and codes of TestKeys).
    void key(char16_t c, unsigned int nMask = 0);
    void keyCode(unsigned int nCode, unsigned int nMask = 0);

    TestCanvas& canvas() { return *m_pCanvas; }
    // The presses the window passed on as ordinary and as double presses.
    int nPresses = 0;
    int nDoublePresses = 0;

private:
    TestApp& m_app;
    CZORInterface& m_ifc;
    std::unique_ptr<DoubleClickFilter> m_pDoubleClick;
    std::unique_ptr<TestCanvas> m_pCanvas;
};

} // namespace testsupport

// The hover hint on the surveyor's road: the pointer resting on a wall's
// size box shows the box's hint in a light-yellow box below the pointer,
// and a drag that starts there takes it away.

#include "screens/SurveyorRoadFixture.h"

#include "editing/WallClickItems.h"

using namespace screenstest;

namespace {

class HoverHintRoad : public SurveyorRoadFixture {
protected:
    // The pointer brought to the point and left there, a pixel further at
    // each slow step: the hover runs only while the pointer is slow.
    void restOn(const CPoint& pt)
    {
        user().move(pt.x - 1, pt.y, false);
        for (int i = 0; i < 2; ++i) {
            m_Advance(200);
            user().move(pt.x + i, pt.y, false);
        }
    }
};

// The hint's fill, 0x00BBGGRR.
constexpr int kHintYellow = 0xE1FFFF;

int CountPixels(const testsupport::TestCanvas& canvas, int nColour)
{
    int n = 0;
    for (int y = 0; y < 685; ++y)
        for (int x = 0; x < 1025; ++x)
            n += canvas.pixel(x, y) == nColour ? 1 : 0;
    return n;
}

bool IsDark(int c) { return (c & 0xFF) < 0x90 && ((c >> 8) & 0xFF) < 0x90 && ((c >> 16) & 0xFF) < 0x90; }

} // namespace

TEST_F(HoverHintRoad, RestingOnASizeBoxShowsItsHintBelowThePointerUntilADragStarts)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    drawFirstRoom();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    m_Advance(1000);
    look();
    EXPECT_EQ(CountPixels(user().canvas(), kHintYellow), 0) << "no hint before the pointer rests anywhere";

    // The size box of the room's first typed wall, as the plan lists it.
    const WallSizeClickItem* pBox = nullptr;
    CClickList* pList = m_Interface().m_GetClickList();
    for (size_t i = 0; i < pList->m_GetCount() && pBox == nullptr; ++i)
        pBox = dynamic_cast<const WallSizeClickItem*>(pList->m_GetAt(i));
    ASSERT_NE(pBox, nullptr);
    const CPoint pt = pBox->m_GetRect(*m_Interface().m_GetMapping()).CenterPoint();

    // Arriving quickly is no rest; the first rest makes the box the current
    // item, the next shows its hint (its size was typed: the wall is locked).
    restOn(pt);
    EXPECT_TRUE(m_Interface().m_IsHintShown());
    EXPECT_EQ(Utf8(m_Interface().m_GetHintText()), "This wall is locked");
    snapshot("hint-size-box");
    const testsupport::TestCanvas& canvas = user().canvas();
    // The text's top-left corner 40 pixels below the pointer, on the white
    // of its line; the box 3 pixels wider on each side, light yellow, in a
    // thin dark frame (its line falls across two pixels).
    const CPoint ptText(pt.x + 1, pt.y + 40);
    for (int y = ptText.y - 2; y < ptText.y + 10; ++y)
        EXPECT_EQ(canvas.pixel(ptText.x - 1, y), kHintYellow) << "left padding, row " << y;
    for (int x = ptText.x; x < ptText.x + 20; ++x)
        EXPECT_EQ(canvas.pixel(x, ptText.y - 2), kHintYellow) << "top padding, column " << x;
    EXPECT_TRUE(IsDark(canvas.pixel(ptText.x - 3, ptText.y + 5)) || IsDark(canvas.pixel(ptText.x - 4, ptText.y + 5)))
        << "the frame";
    EXPECT_GT(CountPixels(canvas, kHintYellow), 400) << "the padding all round a line of text";

    // Moving off onto the bare plan takes the hint away.
    restOn(CPoint(pt.x + 200, pt.y - 200));
    look();
    EXPECT_EQ(CountPixels(user().canvas(), kHintYellow), 0) << "the pointer left the box";

    // Back on the box it shows again; pressing and dragging starts the
    // wall's tracker, which hides it for good.
    restOn(pt);
    ASSERT_TRUE(m_Interface().m_IsHintShown());
    user().press(pt.x + 1, pt.y);
    user().move(pt.x + 1, pt.y + 15, true);
    user().move(pt.x + 1, pt.y + 30, true);
    EXPECT_TRUE(m_Interface().m_HasTracker());
    EXPECT_FALSE(m_Interface().m_IsHintShown());
    user().release(pt.x + 1, pt.y + 30);
    settle();
    snapshot("hint-after-drag");
    EXPECT_EQ(CountPixels(user().canvas(), kHintYellow), 0) << "no hint after the drag";
}

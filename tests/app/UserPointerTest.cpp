// The test platform's user presses as the window does: a second quick press
// near the first (no wall menu open) is no press at all and its release is
// routed as an ordinary release; a third quick press is an ordinary press.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestUser.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::AppFixture;
using Log = std::vector<std::string>;

namespace {

class LogItem : public ClickItemPixels {
public:
    explicit LogItem(Log* pLog) : ClickItemPixels(nullptr, -1, CRect(100, 100, 200, 200)), pLog(pLog) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface*, const CZORMapping&, const CPoint&) override { pLog->push_back("down"); }
    void m_OnClick(Quorin::IPlanInterface*, const CZORMapping&, const CPoint&) override { pLog->push_back("click"); }
    Log* pLog;
};

} // namespace

TEST_F(AppFixture, ASecondQuickPressIsNoPressAndItsReleaseAnOrdinaryOne)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    testsupport::TestUser user(m_App(), ifc);
    Log log;
    // The list is rebuilt after every event: the item is put back each time.
    const auto at = [&](auto fnEvent) {
        ifc.m_GetClickList()->m_Add(std::make_unique<LogItem>(&log));
        fnEvent();
    };
    at([&] { user.press(150, 150); });
    at([&] { user.release(150, 150); });
    m_Advance(499);
    at([&] { user.press(161, 139); });
    at([&] { user.release(161, 139); });
    m_Advance(100);
    at([&] { user.press(150, 150); });
    at([&] { user.release(150, 150); });
    EXPECT_EQ(log, (Log{"down", "click", "click", "down", "click"}));
    EXPECT_EQ(user.nPresses, 2);
    EXPECT_EQ(user.nDoublePresses, 0);
}

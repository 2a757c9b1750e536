// A press on an ordinary click item while a number pad is open closes the
// pad once the press was handled (the item posts the extra toolbar's reset
// and the pad's closing); a press on a page element, such as the pad's own
// keys, leaves it open.

#include "ui/UIRootFixture.h"
#include "ui/UITestPage.h"

#include "app/NumberPadBase.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "support/TestDocument.h"
#include "support/TestUser.h"
#include "ui/UIEltClickItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlainItem : public ClickItemPixels {
public:
    PlainItem(const CRect& rc, std::vector<std::string>* pLog) : ClickItemPixels(nullptr, -1, rc), pLog(pLog) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping&, const CPoint&) override
    {
        // The pad is still open while the press is handled.
        pLog->push_back(static_cast<CZORInterface*>(pInterface)->m_GetMenu() ? "down, pad open" : "down, pad gone");
    }
    std::vector<std::string>* pLog;
};

} // namespace

TEST_F(UIRootFixture, APressBesideAnOpenPadClosesItAfterThePressAPageElementsDoesNot)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    testsupport::TestUser user(m_App(), ifc);
    RecordingPage page{CString(L"plain")};
    TestBox box;
    box.m_SetRect(CRect(10, 20, 50, 40));
    std::vector<std::string> log;

    ifc.m_SetNumberPad(std::make_unique<CNumberPadBase>());
    ifc.m_GetClickList()->m_Add(std::make_unique<UIEltClickItem>(&page, &box, box.m_GetRect()));
    user.press(20, 30);
    EXPECT_NE(ifc.m_GetMenu(), nullptr) << "a page element's press leaves the pad open";
    // The update after the press rebuilt the list without the test's item:
    // it is put back for the release, which falls on it as the press did.
    ifc.m_GetClickList()->m_Add(std::make_unique<UIEltClickItem>(&page, &box, box.m_GetRect()));
    user.release(20, 30);
    ASSERT_NE(ifc.m_GetMenu(), nullptr) << "nor does its release close it";

    m_Advance(1000);
    ifc.m_GetClickList()->m_Add(std::make_unique<PlainItem>(CRect(200, 200, 300, 300), &log));
    user.press(250, 250);
    EXPECT_EQ(log, std::vector<std::string>{"down, pad open"});
    EXPECT_EQ(ifc.m_GetMenu(), nullptr) << "the posted closing ran after the press";
    user.release(250, 250);
}

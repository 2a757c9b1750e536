// What the surveyor sees of the creator in the window: the animations on the
// animation timer, the side page it asks for, the last wall's number pad and
// its wall-size click item, and the red cross only where a corner is wrong.

#include "CreatorAppFixture.h"

#include "app/UIRootBase.h"
#include "app/ZORAnimation.h"
#include "drawing/ClickList.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "roomcreator/RCChosenNumberPad.h"
#include "support/TestCanvas.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <memory>

using rcapp::CreatorAppFixture;
using rcapp::Text;

namespace {

class CreatorPresentation : public CreatorAppFixture {
protected:
    void m_Open()
    {
        m_NewPlan();
        user = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        user->layoutPaintRebuild();
    }
    void TearDown() override
    {
        user.reset();
        CreatorAppFixture::TearDown();
    }
    void m_DragDraggerOn() { CreatorAppFixture::m_DragDraggerOn(*user); }
    // The value through the clock's next nSteps ms, 10 ms apart.
    std::vector<double> m_Samples(const double& dValue, int nMilliseconds)
    {
        std::vector<double> values;
        for (int t = 0; t < nMilliseconds; t += 10) {
            m_Advance(10);
            values.push_back(dValue);
        }
        return values;
    }
    // How often the values reach the peak (within a rounding) from below.
    static int Peaks(const std::vector<double>& values, double dPeak)
    {
        int n = 0;
        bool bAt = false;
        for (const double d : values) {
            const bool bNow = d > dPeak - 1e-9;
            n += bNow && !bAt ? 1 : 0;
            bAt = bNow;
        }
        return n;
    }
    void m_WriteRender(const char* pszName)
    {
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
        std::filesystem::create_directories(dir);
        cairo_surface_write_to_png(cairo_get_target(user->canvas().context()),
                                   (dir / (std::string(pszName) + ".png")).string().c_str());
    }
    // The last wall's inner face: from the start of the last wall to the
    // last real corner.
    double m_LastInnerFace()
    {
        const CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
        const int nLast = list.m_GetLastRealIndex();
        return list.m_GetAt(nLast).m_ptInner.m_DistanceTo(list.m_GetPrevious(nLast).m_ptInner);
    }
    std::unique_ptr<testsupport::TestUser> user;
};

} // namespace

TEST_F(CreatorPresentation, TheDraggerPulsesForThreeSecondsAndItsRingRunsTwice)
{
    m_Open();
    CRoomCreator_Edit& c = *m_Creator();
    ASSERT_TRUE(c.m_bExploded) << "the first paint starts the dragger's animations";
    const std::vector<double> explode = m_Samples(c.m_dExplode, 1200);
    // 0 to 1 over 500 ms, twice, then back to 0.
    int nRuns = 0;
    for (size_t i = 1; i < explode.size(); ++i)
        nRuns += explode[i - 1] > 0.9 && explode[i] < 0.2 ? 1 : 0;
    EXPECT_EQ(nRuns, 2);
    EXPECT_NEAR(explode[23], 0.48, 0.07); // 240 ms
    EXPECT_EQ(c.m_dExplode, 0.0) << "no ring once it has run";
    m_Advance(1600);
    EXPECT_NE(c.m_dDraggerScale, 1.0) << "at 2.8 s the pulse still runs";
    m_Advance(300);
    EXPECT_EQ(c.m_dDraggerScale, 1.0);
    EXPECT_EQ(m_Interface().m_GetAnimationCount(), 0u) << "all done: the timer stops";

    // Played once: a later paint starts nothing, and a pressed dragger has
    // disarmed them for a new creator's state as well.
    user->layoutPaintRebuild();
    EXPECT_EQ(m_Interface().m_GetAnimationCount(), 0u);
}

TEST_F(CreatorPresentation, TheGrabberPulsesTwiceWithinASecondThenRests)
{
    m_Open();
    m_Advance(3100); // the dragger's animations over
    m_DragDraggerOn();
    CRoomCreator_Edit& c = *m_Creator();
    ASSERT_TRUE(c.m_bGrabberAnimated);
    const std::vector<double> scale = m_Samples(c.m_dGrabberScale, 1100);
    EXPECT_EQ(Peaks(scale, 1.2), 2);
    // The last step ends at the first tick from 1 s on.
    for (size_t i = 103; i < scale.size(); ++i)
        EXPECT_EQ(scale[i], 1.0) << i * 10 + 10 << " ms";
    m_Advance(1000);
    EXPECT_EQ(c.m_dGrabberScale, 1.0);
    EXPECT_EQ(c.m_rcMainGrabber.Width(), 40);
    EXPECT_FALSE(c.m_bExploded && c.m_bExplodeArmed) << "the dragger's press disarmed its animations";
}

TEST_F(CreatorPresentation, TheFirstPaintOfANewPlanShowsNoCrossAtThePresetWall)
{
    m_Open();
    CRoomCreator_Edit& c = *m_Creator();
    m_WriteRender("new_plan");
    // The preset wall's end at the first paint: no red.
    const CPoint ptEnd = m_View(c.m_ChosenCorners.m_GetAt(1).m_lineInner.m_GetEndPoint());
    for (int dx = -20; dx <= 20; dx += 4) {
        const int nColour = user->canvas().pixel(ptEnd.x + dx, ptEnd.y - 20 + std::abs(dx) / 2);
        EXPECT_FALSE((nColour & 0xFF) > 200 && ((nColour >> 8) & 0xFF) < 80 && ((nColour >> 16) & 0xFF) < 80)
            << std::hex << nColour << " at " << std::dec << dx;
    }
    EXPECT_TRUE(c.m_bLastCornerValid);
}

// While the dragger or a grabber is held the side page stands aside, out of
// the way of the wall being drawn; the release brings it back for the new
// last wall. An arrow key shows the group again.
TEST_F(CreatorPresentation, APressSetsTheSidePageAsideAndTheReleaseOrAKeyBringsItBack)
{
    m_Open();
    CRoomCreator_Edit& c = *m_Creator();
    const auto pageSet = [this] { return rcapp::Narrow(m_Interface().m_GetUIRoot()->m_GetExtraPageSet()); };
    ASSERT_NE(pageSet().find("roomcreator_quickroom"), std::string::npos) << pageSet();
    ASSERT_EQ(m_Interface().m_GetMenu(), nullptr) << "no pad whose closing would set the page aside";

    // Hidden as the view's reset leaves it, the group is shown by an arrow
    // key, also one that adds no wall yet.
    m_Interface().m_GetUIRoot()->m_SetExtraToolbarHidden(true);
    user->keyCode(TestKeys::kRight);
    m_Settle();
    EXPECT_FALSE(m_Interface().m_IsExtraToolbarHidden());
    user->layoutPaintRebuild();

    const auto hold = [&](const CPoint& from) {
        user->press(from.x, from.y);
        m_Settle();
        user->layoutPaintRebuild();
        EXPECT_EQ(pageSet(), "") << "set aside while held";
        EXPECT_FALSE(m_Interface().m_HasExtraToolbarElement(CString(L"rcQuickRoomComplete"), nullptr));
        user->move(from.x - 50, from.y, true);
        user->move(from.x - 100, from.y, true);
        user->release(from.x - 100, from.y);
        m_Settle();
        user->layoutPaintRebuild();
        EXPECT_FALSE(pageSet().empty()) << "back after the release";
    };
    {
        SCOPED_TRACE("dragger");
        hold(c.m_rcDraggerHandle.CenterPoint());
    }
    {
        SCOPED_TRACE("main grabber");
        ASSERT_GT(c.m_rcMainGrabber.Width(), 0);
        hold(c.m_rcMainGrabber.CenterPoint());
    }

}

TEST_F(CreatorPresentation, TheSidePageFollowsTheCornersAndTheMainFloorNeverOffersCopying)
{
    m_Open();
    CRoomCreator_Edit* c = m_Creator();
    EXPECT_EQ(c->m_GetPageName(), L"roomcreator_quickroom") << "two corners of the preset wall";
    c->m_ChosenCorners.m_Clear();
    EXPECT_EQ(c->m_GetPageName(), L"roomcreator_quickroom") << "the main floor offers no copying";

    // An upper floor without corners offers copying until copy mode is on.
    m_Data().m_AddDefaultRoom(false);
    CFloor* pUpper = m_Data().m_AddFloor();
    m_Data().m_SetCurrentFloor(pUpper);
    m_Interface().m_OnCurrentFloorChanged();
    c = m_Creator();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->m_GetCornerCount(), 0);
    EXPECT_EQ(c->m_GetPageName(), L"roomcreator_copyroom");
    c->m_bCopyMode = true;
    EXPECT_TRUE(c->m_GetPageName().IsEmpty());

    // From a wall: one corner still the quick room, two the preview.
    m_Data().m_SetCurrentFloor(m_Data().m_GetMainFloor());
    m_Interface().m_StartRoomCreatorAtWall(m_Floor()->m_GetRoom(0)->m_GetWall(1), nullptr, 500);
    c = m_Creator();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->m_HasStartWall());
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"roomcreator_quickroom"}, {1, L"roomcreator_quickroom"}, {2, L"roomcreator_preview"}};
    for (const auto& [nCorners, pszPage] : cases) {
        c->m_ChosenCorners.m_Clear();
        for (int i = 0; i < nCorners; ++i)
            c->m_ChosenCorners.m_Append(CRCChosenCorner(c, CMPoint(5000 + 1000 * i, 5000), 100));
        EXPECT_EQ(c->m_GetPageName(), pszPage) << nCorners;
    }
}

TEST_F(CreatorPresentation, TypingASizeOnThePadSetsTheLastInnerFaceExactly)
{
    m_Open();
    CRoomCreator_Edit& c = *m_Creator();
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr) << "no pad before the creator has been used";
    m_DragDraggerOn();
    auto* pPad = dynamic_cast<Quorin::RCChosenNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr) << "the release shows the last wall's pad";
    EXPECT_EQ(pPad->m_GetTargetRect(nullptr), c.m_ChosenCorners.m_GetAt(1).m_rcSizeLabel);
    const double dBefore = m_LastInnerFace();
    ASSERT_NE(dBefore, 2500.0);

    // Entries the pad cannot read as 1 mm or more change nothing.
    for (const wchar_t* pszEntry : {L"", L"0", L"0.0004"}) {
        SCOPED_TRACE(rcapp::Narrow(CString(pszEntry)));
        CNumberPadBase* pOpen = m_Interface().m_GetMenu();
        if (pOpen == nullptr) {
            m_Interface().m_ShowRoomCreatorPages();
            pOpen = m_Interface().m_GetMenu();
        }
        ASSERT_NE(pOpen, nullptr);
        for (const wchar_t c2 : std::wstring(pszEntry))
            pOpen->m_OnKey(CString(std::wstring(1, c2).c_str()));
        pOpen->m_OnKey(CString(L"Enter"));
        m_Settle();
        EXPECT_EQ(m_LastInnerFace(), dBefore);
        EXPECT_EQ(m_Creator()->m_GetCornerCount(), 2);
    }
    // Out of range given straight to the creator: refused as well.
    c.m_OnNumberPadSize(&m_Interface(), 0, m_Interface().m_GetMapping(), 100);
    c.m_OnNumberPadSize(&m_Interface(), 100001, m_Interface().m_GetMapping(), 100);
    EXPECT_EQ(m_LastInnerFace(), dBefore);

    // "2.5" (metres) and Enter on the keyboard: exactly 2500 mm inside.
    if (m_Interface().m_GetMenu() == nullptr)
        m_Interface().m_ShowRoomCreatorPages();
    for (const char16_t k : std::u16string(u"2.5"))
        user->key(k);
    user->keyCode(TestKeys::kReturn);
    m_Settle();
    EXPECT_EQ(m_LastInnerFace(), 2500.0);
    EXPECT_EQ(c.m_ChosenCorners.m_GetAt(1).m_nUserSize, 2500);
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0) << "the Enter was the pad's, not the creator's";
}

TEST_F(CreatorPresentation, ADigitOpensThePadWithTheDigitTyped)
{
    m_Open();
    m_DragDraggerOn();
    m_Interface().m_CloseMenu();
    ASSERT_EQ(m_Interface().m_GetMenu(), nullptr);
    user->key(u'3');
    CNumberPadBase* pPad = m_Interface().m_GetMenu();
    ASSERT_NE(dynamic_cast<Quorin::RCChosenNumberPad*>(pPad), nullptr);
    EXPECT_EQ(pPad->m_GetText(), L"3");
}

TEST_F(CreatorPresentation, AWallSizeLabelIsPressableFrom201mmAndItsPressChangesNothing)
{
    m_Open();
    CRoomCreator_Edit& c = *m_Creator();
    CRCChosenCorner& size = c.m_ChosenCorners.m_GetAt(1);
    const auto sizeItems = [&] {
        m_Interface().m_RebuildClickItems(nullptr);
        int n = 0;
        const CClickList& list = *m_Interface().m_GetClickList();
        for (size_t i = 0; i < list.m_GetCount(); ++i)
            n += list.m_GetAt(i)->m_GetKind() == 60 ? 1 : 0;
        return n;
    };
    for (const auto& [nLength, nItems] : {std::pair{200, 0}, std::pair{201, 1}}) {
        size.m_nShownLength = nLength;
        EXPECT_EQ(sizeItems(), nItems) << nLength;
    }
    // Pressed in the window: the creator takes the press and nothing moves.
    size.m_nShownLength = 2000;
    user->layoutPaintRebuild();
    const std::vector<std::string> before = m_Corners();
    const CPoint pt = c.m_ChosenCorners.m_GetAt(1).m_rcSizeLabel.CenterPoint();
    const ClickItem* pHit = m_Interface().m_GetClickList()->m_HitTest(m_Mapping(), pt);
    ASSERT_NE(pHit, nullptr);
    ASSERT_EQ(pHit->m_GetKind(), 60);
    user->press(pt.x, pt.y);
    EXPECT_EQ(c.m_nPressKind, 0);
    user->release(pt.x, pt.y);
    m_Settle();
    EXPECT_EQ(m_Corners(), before);
    EXPECT_NE(m_Creator(), nullptr);
}

// Started from a wall the room needs only two corners of its own: with one
// the side page offers the quick room, with two the preview of the room
// "Complete" makes.
TEST_F(CreatorPresentation, FromAWallOneCornerShowsTheQuickRoomPageAndTwoThePreview)
{
    m_Open();
    m_Interface().m_PostCreatorCommand(m_Interface().m_GetRoomCreator(), &CZORInterface::m_OnRoomCreatorComplete);
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    CRoom* pRoom = m_Floor()->m_GetRoom(0);
    m_Interface().m_StartRoomCreatorAtWall(pRoom->m_GetWall(0), nullptr, 1000);
    ASSERT_NE(m_Creator(), nullptr);
    m_Advance(3100);
    user->layoutPaintRebuild();
    const auto shown = [this] {
        const CString strSet = m_Interface().m_GetUIRoot()->m_GetExtraPageSet();
        const bool bQuick = strSet.Find(L"roomcreator_quickroom") >= 0;
        const bool bPreview = strSet.Find(L"roomcreator_preview") >= 0;
        return bQuick == bPreview ? std::string("?") : bQuick ? std::string("quick") : std::string("preview");
    };
    EXPECT_EQ(shown(), "quick") << "no corner yet";

    // A tap on the middle of the wall's band places the first corner.
    CWall* pWall = pRoom->m_GetWall(0);
    const CPoint ptTap = m_View(pWall->m_GetPointAt(1000) + pWall->m_GetNormal(pWall->m_GetThickness() / 2));
    user->click(ptTap.x, ptTap.y);
    m_Settle();
    user->layoutPaintRebuild();
    ASSERT_EQ(m_Creator()->m_ChosenCorners.m_CountReal(), 1);
    EXPECT_EQ(shown(), "quick");

    // The grabber drawn on along the wall: the two corners mark the part of
    // the wall the room uses, which is no room to preview yet.
    m_DragTo(m_Creator()->m_ChosenCorners.m_GetLastReal()->m_GetPoint() + CMVector(pWall->m_GetDirection(), 800));
    m_Settle();
    user->layoutPaintRebuild();
    ASSERT_EQ(m_Creator()->m_ChosenCorners.m_CountReal(), 1);
    ASSERT_TRUE(m_Creator()->m_ChosenCorners.m_GetFirst().m_bOnMainWall);
    EXPECT_EQ(shown(), "quick");

    // The next wall away from it: two corners of the room drawn.
    m_DragTo(m_Creator()->m_ChosenCorners.m_GetLastReal()->m_GetPoint() + pWall->m_GetNormal(1500));
    m_Settle();
    user->layoutPaintRebuild();
    ASSERT_EQ(m_Creator()->m_ChosenCorners.m_CountReal(), 2);
    EXPECT_EQ(shown(), "preview");
    m_WriteRender("from_wall_preview");
}

// The main floor has no floor to copy from, even when the floor above
// holds rooms and the main floor is empty: neither page offers copying.
TEST_F(CreatorPresentation, TheMainFloorNeverOffersCopying)
{
    m_Open();
    CFloor* pMain = m_Floor();
    m_Interface().m_AddFloor(CZORInterface::AboveOrBelow::Above);
    m_Settle();
    ASSERT_NE(m_Floor(), pMain);
    ASSERT_NE(m_Creator(), nullptr);
    m_Interface().m_PostCreatorCommand(m_Interface().m_GetRoomCreator(), &CZORInterface::m_OnRoomCreatorComplete);
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);

    m_Interface().m_AddFloor(CZORInterface::AboveOrBelow::Below);
    m_Settle();
    ASSERT_EQ(m_Floor(), pMain);
    ASSERT_EQ(pMain->m_GetRoomCount(), 0);
    ASSERT_NE(m_Creator(), nullptr);
    m_Creator()->m_ChosenCorners.m_Clear();
    m_Interface().m_ShowRoomCreatorPages();
    user->layoutPaintRebuild();
    EXPECT_NE(m_Creator()->m_GetPageName(), L"roomcreator_copyroom");
    EXPECT_FALSE(m_Interface().m_HasExtraToolbarElement(CString(L"rcCopyRoom"), nullptr));
    EXPECT_TRUE(m_Interface().m_HasExtraToolbarElement(CString(L"rcQuickRoomComplete"), nullptr));
}

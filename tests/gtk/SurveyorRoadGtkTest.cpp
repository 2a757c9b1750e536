// The surveyor's road, shorter, in the program's window under an X server:
// the first start shows the start screen, "New" opens a plan with the room
// creator, and the first wall is dragged out and its size typed on the pad,
// every press, drag and key a GDK event sent to the drawing view at the
// pixels the layout gave.

#include "gtk/GtkWindowFixture.h"

#include "app/ZORInterface.h"
#include "editing/FactoryEditor.h"
#include "editing/PointerEvents.h"
#include "platform/cairo/PangoText.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "screens/DialogPages.h"
#include "screens/Screens.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <gdk/gdkkeysyms.h>


namespace {

using namespace gtktest;

class SurveyorRoadGtk : public GtkWindowTest {
protected:
    // As the program starts: the text measured by Pango, the editing
    // build's factory, the UI root, the pointer's router, the toolbars' and
    // dialogs' page classes and the room creator.
    void SetUp() override
    {
        InstallPangoTextMeasure();
        RegisterFactoryEditor();
        RegisterUIRoot();
        RegisterPointerEvents();
        RegisterScreens();
        RegisterDialogPages();
        RegisterRoomCreator();
        // The program's own window and interface (the fixture's interface
        // records paints in place of laying the pages out).
        m_pWindow = std::make_unique<CQuorinWindowGtk>(TestApplication());
        m_pWindow->m_Show();
        ASSERT_TRUE(m_PumpUntil([this] { return m_App().m_IsFirstPaintDone(); })) << "no first paint";
    }
    CZORInterface* ifc() { return m_App().m_GetInterface(); }
    CUIRoot* root() { return UIHostInterface::m_RootOf(ifc()); }
    CRoomCreator_Edit* creator() { return dynamic_cast<CRoomCreator_Edit*>(ifc()->m_GetRoomCreator()); }
    void redraw()
    {
        gtk_widget_queue_draw(m_pWindow->m_GetDrawingArea());
        m_PumpFor(100);
    }
    // Each press comes after the double-press time: a second quick press
    // goes on only over a wall menu.
    void click(const CPoint& pt)
    {
        m_PumpFor(600);
        m_Button(GDK_BUTTON_PRESS, pt.x, pt.y);
        m_Button(GDK_BUTTON_RELEASE, pt.x, pt.y);
        redraw();
    }
    void drag(const CPoint& from, const CPoint& to)
    {
        m_PumpFor(600);
        m_Button(GDK_BUTTON_PRESS, from.x, from.y);
        m_Motion((from.x + to.x) / 2.0, (from.y + to.y) / 2.0, GDK_BUTTON1_MASK);
        m_Motion(to.x, to.y, GDK_BUTTON1_MASK);
        m_Button(GDK_BUTTON_RELEASE, to.x, to.y);
        redraw();
    }
    void type(unsigned int nKeyval)
    {
        gtk_widget_grab_focus(m_pWindow->m_GetDrawingArea());
        m_Type(nKeyval);
        redraw();
    }
};

} // namespace

TEST_F(SurveyorRoadGtk, TheFirstStartNewPlanAndTheFirstWallsSizeTypedOnItsPad)
{
    redraw();
    CUIRoot* pRoot = root();
    ASSERT_NE(pRoot, nullptr);
    ASSERT_FALSE(pRoot->m_GetDialogs()->m_IsEmpty()) << "the start screen";
    CUIMain* pStart = pRoot->m_GetDialogs()->m_GetFrontPage();
    ASSERT_EQ(pStart->m_GetName(), L"start");
    CUIEltObject* pNew = pStart->m_FindElement(CString(L"New"));
    ASSERT_NE(pNew, nullptr);
    m_Screenshot("road-start");
    click(pNew->m_GetRect().CenterPoint());
    ASSERT_TRUE(m_PumpUntil([&] { return creator() != nullptr; })) << "a new plan opens with the room creator";
    redraw();
    m_Screenshot("road-new");

    // The dragger sets the first wall; its release shows the wall's pad,
    // where "4" and Return give the wall its 4 m.
    const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
    drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
    type(GDK_KEY_4);
    m_Screenshot("road-typed");
    type(GDK_KEY_Return);
    ASSERT_NE(creator(), nullptr);
    EXPECT_EQ(ifc()->m_GetMenu(), nullptr) << "Return closes the pad";
    // Two corners 4 m apart: the extent also takes in the wall's band.
    EXPECT_EQ(creator()->m_GetCornerCount(), 2);
    const CMRect rcExtent = creator()->m_GetExtent();
    EXPECT_NEAR(rcExtent.right - rcExtent.left, 4000, 100);
    EXPECT_FALSE(creator()->m_rcMainGrabber.IsRectNull()) << "the next wall's grabber";
    m_Screenshot("road-first-wall");
}

// The program's window under an X server: start-up, the least size, input
// reaching the interface's entry points in view pixels, a native text field,
// an alert during which the queue waits, and closing, which asks nothing and
// writes nothing.

#include "gtk/GtkWindowFixture.h"

#include "app/ItemToAdd.h"
#include "app/NumberPadBase.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "foundation/KeyboardState.h"
#include "foundation/Text.h"
#include "platform/gtk/UIEltTextBoxGtk.h"
#include "documents/ZORDataEdit.h"
#include "editing/PointerEvents.h"

#include <gdk/gdkkeysyms.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

namespace {

using namespace gtktest;

// Every file under the folder with its size and last change.
using FileStates = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
// Keys are full paths, so two snapshots compared with == differ when a file is added, removed,
// renamed, resized or touched. A folder that can't be opened ends the walk at once through the
// error code and gives an empty map, which a caller has to tell apart from a folder without
// changes.
FileStates FilesUnder(const std::filesystem::path& folder)
{
    FileStates states;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file())
            states[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
    return states;
}

// Counts the widget itself and then everything below it, depth first. A drawing area that is no
// container ends its branch, and a container adds the counts of its children.
int CountDrawingAreas(GtkWidget* pWidget)
{
    int nCount = GTK_IS_DRAWING_AREA(pWidget) ? 1 : 0;
    if (GTK_IS_CONTAINER(pWidget)) {
        GList* pChildren = gtk_container_get_children(GTK_CONTAINER(pWidget));
        for (GList* p = pChildren; p != nullptr; p = p->next)
            nCount += CountDrawingAreas(GTK_WIDGET(p->data));
        // gtk_container_get_children hands over a new list whose cells belong to the caller. The
        // widgets in it stay the container's, so only the cells are freed.
        g_list_free(pChildren);
    }
    return nCount;
}

// A number pad that takes every key and notes its name, as the interface's
// keyboard interpreter read it.
class KeyNamesPad : public CNumberPadBase {
public:
    // The vector is borrowed, not owned: it must outlive every key that reaches the pad.
    explicit KeyNamesPad(std::vector<std::string>* pKeys) : pKeys(pKeys) {}
    bool m_OnKeyboard(CZORInterface*, const KeyboardState& key) override
    {
        pKeys->push_back(Text::m_ToUtf8(key.m_GetKeyName()));
        return true;
    }
    std::vector<std::string>* pKeys;
};

// A text box placed by hand where a page's layout would put it.
class PlacedTextBox : public CUIEltTextBoxGtk {
public:
    // This only stores the rectangle. The tests call m_ShowEdit afterwards to bring the native
    // field up at that place.
    void m_Place(const CRect& rc) { m_rcField = rc; }
};

} // namespace

TEST_F(GtkWindowTest, StartsWithOneDrawingViewAndBuildsTheClickListBeforeTheFirstPaint)
{
    EXPECT_EQ(CountDrawingAreas(m_pWindow->m_GetWindow()), 1);
    EXPECT_NE(m_pWindow->m_GetApp(), nullptr);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(m_pWindow->m_GetWindow())), "Quorin");
    EXPECT_TRUE(m_App().m_IsDocumentReady());
    // The click list is built before the first paint; an update whose views
    // ask for it (the toolbars' first paint) may prepare them again.
    ASSERT_GE(log.calls.size(), 2u);
    // The size check above keeps begin() + 2 inside the vector. Only the first two calls are
    // fixed, since further prepares may follow them.
    EXPECT_EQ(std::vector<std::string>(log.calls.begin(), log.calls.begin() + 2),
              (std::vector<std::string>{"prepare", "clicklist"}));
    // Taken as a baseline because the number of calls at start-up is not fixed. The repaint below
    // must leave it unchanged.
    const size_t nCallsAtStart = log.calls.size();
    GtkAllocation allocation;
    gtk_widget_get_allocation(m_pWindow->m_GetDrawingArea(), &allocation);
    EXPECT_EQ(allocation.width, CQuorinWindowGtk::kContentWidth);
    EXPECT_EQ(allocation.height, CQuorinWindowGtk::kContentHeight);
    EXPECT_EQ(GetScreenRect(), CRect(0, 0, 1025, 685));
    EXPECT_FALSE(gtk_widget_get_visible(m_pWindow->m_GetWebPlace()));
    // Later paints lay nothing out again.
    gtk_widget_queue_draw(m_pWindow->m_GetDrawingArea());
    m_PumpFor(100);
    EXPECT_EQ(log.calls.size(), nCallsAtStart);
    m_Screenshot("startup");
}

TEST_F(GtkWindowTest, TheContentNeverGoesBelowItsLeastSize)
{
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    GtkWidget* pArea = m_pWindow->m_GetDrawingArea();
    gtk_window_resize(pWindow, 600, 400);
    // A refused size gives no change to wait for, so a fixed time is pumped here. The later resize
    // does have a visible result and waits for the new width instead.
    m_PumpFor(300);
    GtkAllocation allocation;
    gtk_widget_get_allocation(pArea, &allocation);
    EXPECT_GE(allocation.width, 1025);
    EXPECT_GE(allocation.height, 670);
    gtk_window_resize(pWindow, 1200, 800);
    ASSERT_TRUE(m_PumpUntil([&] { return GetScreenRect().Width() == 1200; }));
    EXPECT_EQ(GetScreenRect(), CRect(0, 0, 1200, 800));
    m_Screenshot("resized");
}

TEST_F(GtkWindowTest, PressesDragsWheelAndKeysReachTheEntryPointsInViewPixels)
{
    auto pOwned = std::make_unique<RecordingAdapter>(&m_App());
    // Bound before the move below. Passing the unique_ptr on does not move the object itself, so
    // the reference stays good as long as the application keeps this adapter.
    RecordingAdapter& view = *pOwned;
    m_App().m_SetViewAdapter(std::move(pOwned));

    // The fractions show that view pixels are cut off, not rounded: 100.6 must arrive as 100,
    // where rounding would give 101. The drag to 150.9 likewise arrives as 150.
    m_Button(GDK_BUTTON_PRESS, 100.6, 200.4);
    m_Button(GDK_BUTTON_RELEASE, 100.6, 200.4);
    // GDK's own double-press event is not used; the second press is the
    // portable filter's, the third a press again.
    m_Button(GDK_BUTTON_PRESS, 102, 203);
    m_Button(GDK_2BUTTON_PRESS, 102, 203);
    m_Button(GDK_BUTTON_RELEASE, 102, 203);
    m_Button(GDK_BUTTON_PRESS, 102, 203);
    // The button mask decides the kind of call: with GDK_BUTTON1_MASK a motion is recorded as a
    // drag, and the later one with no mask as a move.
    m_Motion(150.9, 250.1, GDK_BUTTON1_MASK);
    m_Button(GDK_BUTTON_RELEASE, 150, 250);
    m_Motion(160, 260, 0);
    // Other buttons do nothing.
    m_Button(GDK_BUTTON_PRESS, 400, 400, 3);
    m_Button(GDK_BUTTON_RELEASE, 400, 400, 3);
    // The second press at 102,203 leaves no "down", yet its release still gives "up 102,203". The
    // third press gives "down 102,203" again and starts the drag. Nothing stands for button 3.
    const std::vector<std::string> expected = {"down 100,200", "up 100,200",  "up 102,203",  "down 102,203",
                                               "drag 150,250", "up 150,250", "move 160,260"};
    EXPECT_EQ(view.calls, expected);

    view.calls.clear();
    // Four scrolls but two zooms: half a step up gives the factor 1.2 and GDK_SCROLL_DOWN gives
    // 0.8. The two sideways scrolls, smooth with dx 2 and GDK_SCROLL_LEFT, leave no call.
    m_Scroll(GDK_SCROLL_SMOOTH, 0, -0.5);
    m_Scroll(GDK_SCROLL_DOWN, 0, 0);
    m_Scroll(GDK_SCROLL_SMOOTH, 2, 0);
    m_Scroll(GDK_SCROLL_LEFT, 0, 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"zoom 300,200", "zoom 300,200"}));
    EXPECT_EQ(view.zooms, (std::vector<double>{1.2, 0.8}));

    view.calls.clear();
    gtk_widget_grab_focus(m_pWindow->m_GetDrawingArea());
    m_Key(GDK_KEY_PRESS, GDK_KEY_7);
    EXPECT_TRUE(view.calls.empty()) << "keys act when released";
    m_Key(GDK_KEY_RELEASE, GDK_KEY_7);
    m_Type(GDK_KEY_a);
    m_Type(GDK_KEY_Return);
    m_Type(GDK_KEY_Delete);
    // 55 and 65 are the character codes of "7" and capital "A", so a lower-case a arrives as its
    // capital. Return arrives as 292 and Delete as 373.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"key 55", "key 65", "key 292", "key 373"}));
    m_Screenshot("input");
}

TEST_F(GtkWindowTest, CtrlZUndoesWhicheverKeyComesUpFirst)
{
    ASSERT_TRUE(m_OpenDefaultPlan());
    std::vector<std::string> keys;
    m_App().m_GetInterface()->m_SetNumberPad(std::make_unique<KeyNamesPad>(&keys));
    gtk_widget_grab_focus(m_pWindow->m_GetDrawingArea());

    // Ctrl lifted before Z, as fingers often do.
    m_Key(GDK_KEY_PRESS, GDK_KEY_Control_L);
    m_Key(GDK_KEY_PRESS, GDK_KEY_z, GDK_CONTROL_MASK);
    // GDK reports the modifiers as they were just before the event, so Ctrl's own release still
    // carries the control mask, while its press above carries none.
    m_Key(GDK_KEY_RELEASE, GDK_KEY_Control_L, GDK_CONTROL_MASK);
    keys.clear(); // what Ctrl's own release reads does not matter here
    // With Ctrl already up, this release has no control mask. "Undo" can therefore only come from
    // what was held when Z went down.
    m_Key(GDK_KEY_RELEASE, GDK_KEY_z, 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"Undo"}));

    // Z lifted first.
    keys.clear();
    m_Key(GDK_KEY_PRESS, GDK_KEY_Control_L);
    m_Key(GDK_KEY_PRESS, GDK_KEY_z, GDK_CONTROL_MASK);
    m_Key(GDK_KEY_RELEASE, GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_EQ(keys, (std::vector<std::string>{"Undo"}));
    // Lifts Ctrl so that the next case starts with no key held.
    m_Key(GDK_KEY_RELEASE, GDK_KEY_Control_L, GDK_CONTROL_MASK);

    // Ctrl pressed only after Z went down is not Ctrl+Z.
    keys.clear();
    m_Key(GDK_KEY_PRESS, GDK_KEY_z);
    m_Key(GDK_KEY_PRESS, GDK_KEY_Control_L);
    // The mirror of the first case: the release carries the control mask, but the press did not,
    // and the press decides. The name read must be a plain "Z".
    m_Key(GDK_KEY_RELEASE, GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_EQ(keys, (std::vector<std::string>{"Z"}));
    m_Key(GDK_KEY_RELEASE, GDK_KEY_Control_L, GDK_CONTROL_MASK);
}

// Ctrl and Z go down in the plan, and the keyboard moves away before they
// come up: to another window, or to a field of this one. Their releases go
// there, so back in the plan a plain Z is only a Z: it does not undo.
TEST_F(GtkWindowTest, KeysHeldWhenTheKeyboardMovedAwayAreForgotten)
{
    ASSERT_TRUE(m_OpenDefaultPlan());
    CZORInterface* pInterface = m_App().m_GetInterface();
    CZORData_Edit* pData = m_App().m_GetData();
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    GtkWidget* pArea = m_pWindow->m_GetDrawingArea();
    PlacedTextBox field;
    ASSERT_TRUE(field.m_CreateNative(&m_App(), 0));
    field.m_Place(CRect(10, 60, 110, 85));

    for (const bool bOtherWindow : {true, false}) {
        SCOPED_TRACE(bOtherWindow ? "another window" : "a field of the window");
        // A step to undo: the outer walls made thicker.
        pData->m_SetExternalWallThickness(pData->m_GetExternalWallThickness() + 10);
        pInterface->m_SetChanged(L"Set thickness");
        m_App().m_Update();
        // Both values are read after the change and the update, so an undo caused by the later Z
        // would show as a thickness 10 smaller than this one.
        const int nThickness = pData->m_GetExternalWallThickness();
        const int nSteps = pInterface->m_GetUndoStepCount();
        gtk_window_present(pWindow);
        // The window must really have the keyboard first, or there would be nothing to lose in the
        // next step.
        ASSERT_TRUE(m_PumpUntil([&] { return gtk_window_is_active(pWindow); })) << "the window has the keyboard";
        gtk_widget_grab_focus(pArea);
        m_PumpFor(50);

        m_Key(GDK_KEY_PRESS, GDK_KEY_Control_L);
        m_Key(GDK_KEY_PRESS, GDK_KEY_z, GDK_CONTROL_MASK);
        GtkWidget* pOther = nullptr;
        if (bOtherWindow) {
            pOther = gtk_window_new(GTK_WINDOW_TOPLEVEL);
            gtk_widget_show(pOther);
            gtk_window_present(GTK_WINDOW(pOther));
            ASSERT_TRUE(m_PumpUntil([&] { return !gtk_window_is_active(pWindow); })) << "the other window took it";
        } else {
            // The field was created hidden, so it is shown before it is given the focus.
            field.m_ShowEdit();
            field.m_TakeFocus();
            ASSERT_TRUE(m_PumpUntil([&] { return gtk_widget_has_focus(field.m_GetWidget()); }));
        }
        m_Key(GDK_KEY_RELEASE, GDK_KEY_z, GDK_CONTROL_MASK, pOther);
        m_Key(GDK_KEY_RELEASE, GDK_KEY_Control_L, GDK_CONTROL_MASK, pOther);
        if (pOther)
            gtk_widget_destroy(pOther);
        gtk_window_present(pWindow);
        ASSERT_TRUE(m_PumpUntil([&] { return gtk_window_is_active(pWindow); }));
        gtk_widget_grab_focus(pArea);
        m_PumpFor(50);
        // Guards the checks below: if the Z did not reach the drawing area, nothing could be
        // undone and they would pass without testing anything.
        ASSERT_TRUE(gtk_widget_has_focus(pArea));

        m_Type(GDK_KEY_z);
        m_PumpFor(50);
        EXPECT_EQ(pData->m_GetExternalWallThickness(), nThickness) << "not undone";
        EXPECT_EQ(pInterface->m_GetUndoStepCount(), nSteps);
        // Drops whatever the plain Z may have opened or picked, so that it does not carry over
        // into the second pass.
        pInterface->m_CloseMenu();
        pInterface->m_SetItemToAdd(nullptr);
    }
}

TEST_F(GtkWindowTest, ATextBoxIsTypedIntoAndCommittedWithReturn)
{
    PlacedTextBox box;
    box.m_SetAttribute(L"CharacterCasing", L"Upper");
    ASSERT_TRUE(box.m_CreateNative(&m_App(), 0));
    GtkWidget* pField = box.m_GetWidget();
    ASSERT_TRUE(GTK_IS_ENTRY(pField));
    m_PumpFor(50);
    EXPECT_FALSE(gtk_widget_get_visible(pField)) << "hidden until placed";

    box.m_Place(CRect(10, 20, 110, 45));
    box.m_ShowEdit();
    ASSERT_TRUE(m_PumpUntil([&] { return gtk_widget_get_mapped(pField); }));
    m_PumpFor(100);
    GtkAllocation allocation;
    gtk_widget_get_allocation(pField, &allocation);
    // The rectangle gives left, top, right and bottom, so 10, 20, 110, 45 means a width of 110 -
    // 10 = 100 and a height of 45 - 20 = 25.
    EXPECT_EQ(allocation.x, 10);
    EXPECT_EQ(allocation.y, 20);
    EXPECT_EQ(allocation.width, 100);
    EXPECT_EQ(allocation.height, 25);
    EXPECT_TRUE(gtk_widget_has_focus(pField));

    m_Type(GDK_KEY_r);
    m_Type(GDK_KEY_o);
    m_Type(GDK_KEY_s);
    // The casing is not applied while typing: the field still holds "ros", and Return turns it
    // into "ROS" in the Text attribute.
    EXPECT_EQ(box.m_GetEditText(), CString(L"ros"));
    m_Screenshot("textbox");
    m_Type(GDK_KEY_Return);
    EXPECT_EQ(box.m_GetAttribute(L"Text"), CString(L"ROS"));

    // Setting the text the field holds leaves the field alone.
    box.m_SetText(L"ROS");
    EXPECT_EQ(box.m_GetEditText(), CString(L"ROS"));

    PlacedTextBox wrapped;
    wrapped.m_SetAttribute(L"TextWrapping", L"Wrap");
    ASSERT_TRUE(wrapped.m_CreateNative(&m_App(), 0));
    EXPECT_TRUE(GTK_IS_TEXT_VIEW(wrapped.m_GetWidget()));
    wrapped.m_SetEditText(L"two\nlines");
    EXPECT_EQ(wrapped.m_GetEditText(), CString(L"two\nlines"));
    PlacedTextBox notWrapped;
    // The value is matched by case: "wrap" is not "Wrap", so this box gets the single-line entry
    // and not the text view.
    notWrapped.m_SetAttribute(L"TextWrapping", L"wrap");
    ASSERT_TRUE(notWrapped.m_CreateNative(&m_App(), 0));
    EXPECT_TRUE(GTK_IS_ENTRY(notWrapped.m_GetWidget()));
}

TEST_F(GtkWindowTest, AnAlertIsAnsweredWhileTheQueueWaits)
{
    struct Case {
        int nKind;
        int nResponse;
        bool bEscape;
        int nAnswer;
        const char* pRan;
    };
    // Kind 4 asks yes or no: Yes returns 1 and runs the yes action, while No and Escape both
    // return 0 and run the no action. Kind 0 has only OK, which returns 0 and also runs the no
    // action.
    const Case cases[] = {
        {4, GTK_RESPONSE_YES, false, 1, "yes"},
        {4, GTK_RESPONSE_NO, false, 0, "no"},
        {4, 0, true, 0, "no"},
        {0, GTK_RESPONSE_OK, false, 0, "no"},
    };
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message. GTK's Yes is -8, so the first row
        // shows 4 * 10 - 8 = 32; the No row shows 31, the Escape row 40 and the OK row -5.
        SCOPED_TRACE(c.nKind * 10 + c.nResponse);
        int nQueued = 0;
        m_App().m_PostAction(WeakHandle(&m_App()), [&] { ++nQueued; });
        AlertAnswer answer;
        answer.nResponse = c.nResponse;
        answer.bEscape = c.bEscape;
        // -1 means that the callback never ran, which 0, the expected count, could not show.
        int nQueuedWhileOpen = -1;
        // Runs while the alert is open. Pumping the loop here gives the queued action every chance
        // to run, so a count of 0 shows that it is being held back.
        answer.fnWhileOpen = [&] {
            m_PumpFor(30);
            nQueuedWhileOpen = nQueued;
            answer.bModal = m_App().m_IsModal();
            if (c.nKind == 4)
                m_Screenshot("alert");
        };
        // Set before the alert opens, because m_MessageBox does not return until it is answered.
        // Only something run by the loop can answer it.
        g_timeout_add(20, &AnswerAlert, &answer);
        std::string strRan;
        // The first action is the one for no, the second the one for yes. The chosen one has run
        // by the time the call returns, as strRan is checked without pumping again.
        const int nAnswer = m_App().m_MessageBox(L"Keep going?", c.nKind,
                                                 std::make_unique<CAction>([&] { strRan = "no"; }),
                                                 std::make_unique<CAction>([&] { strRan = "yes"; }));
        EXPECT_TRUE(answer.bSeen);
        EXPECT_EQ(answer.strText, "Keep going?");
        EXPECT_TRUE(answer.bModal);
        EXPECT_EQ(nQueuedWhileOpen, 0) << "the queued action waits for the alert";
        EXPECT_EQ(nAnswer, c.nAnswer);
        EXPECT_EQ(strRan, c.pRan);
        // Besides showing that the action runs once the alert is gone, this empties the queue
        // before nQueued, which the action holds by reference, goes out of scope.
        ASSERT_TRUE(m_PumpUntil([&] { return nQueued == 1; }));
    }
    // Another kind shows nothing and runs nothing.
    bool bRan = false;
    // No timer is set to answer this one, so the call has to return by itself. The yes action may
    // be null here.
    EXPECT_EQ(m_App().m_MessageBox(L"?", 2, std::make_unique<CAction>([&] { bRan = true; }), nullptr), 0);
    EXPECT_FALSE(bRan);
}

TEST_F(GtkWindowTest, ClosingWithUnsavedChangesAsksNothingAndWritesNothing)
{
    ASSERT_TRUE(m_OpenDefaultPlan());
    CZORData_Edit* pData = m_App().m_GetData();
    pData->m_SetModified(true);
    ASSERT_TRUE(pData->m_IsModified());
    // The snapshots start at the parent of the data folder, so files moved to a folder beside it
    // are noticed too.
    const std::filesystem::path data = Text::m_ToUtf8(m_App().m_GetDataFolder());
    const std::filesystem::path config = std::filesystem::path(std::getenv("XDG_CONFIG_HOME"));
    const FileStates dataBefore = FilesUnder(data.parent_path());
    const FileStates configBefore = FilesUnder(config);
    // Two empty snapshots would compare equal, so the check after closing means something only if
    // there are files now.
    ASSERT_FALSE(dataBefore.empty()) << "the plan's autosave files";

    AlertAnswer answer;
    // Should an alert appear after all, this timer answers it, so the test fails on bSeen instead
    // of waiting for ever.
    const unsigned int nAnswer = g_timeout_add(20, &AnswerAlert, &answer);
    gtk_window_close(GTK_WINDOW(m_pWindow->m_GetWindow()));
    m_PumpFor(100);
    // Without an alert the timer is still running and points at the local answer, so it must go
    // before the test returns.
    if (!answer.bSeen)
        g_source_remove(nAnswer);
    EXPECT_FALSE(answer.bSeen) << answer.strText;
    EXPECT_EQ(m_App().m_GetWindow(), nullptr) << "the window is gone";
    EXPECT_EQ(FilesUnder(data.parent_path()), dataBefore) << "nothing written, moved or removed";
    EXPECT_EQ(FilesUnder(config), configBefore);
}

TEST_F(GtkWindowTest, ClosingASavedPlanAsksNothing)
{
    m_Screenshot("close-saved");
    gtk_window_close(GTK_WINDOW(m_pWindow->m_GetWindow()));
    m_PumpFor(100);
    EXPECT_EQ(FindMessageDialog(), nullptr);
    EXPECT_EQ(m_App().m_GetWindow(), nullptr);
}

TEST_F(GtkWindowTest, AnOpenPlanIsPaintedInTheWindow)
{
    ASSERT_TRUE(m_OpenDefaultPlan());
    m_Screenshot("plan");

    // The room's walls are drawn dark on the white ground.
    GdkWindow* pGdkWindow = gtk_widget_get_window(m_pWindow->m_GetDrawingArea());
    ASSERT_NE(pGdkWindow, nullptr);
    GdkPixbuf* pPixbuf = gdk_pixbuf_get_from_window(pGdkWindow, 0, 0, gdk_window_get_width(pGdkWindow),
                                                    gdk_window_get_height(pGdkWindow));
    ASSERT_NE(pPixbuf, nullptr);
    const int nChannels = gdk_pixbuf_get_n_channels(pPixbuf);
    const int nStride = gdk_pixbuf_get_rowstride(pPixbuf);
    const guchar* pPixels = gdk_pixbuf_get_pixels(pPixbuf);
    int nDark = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(pPixbuf); ++y) {
        for (int x = 0; x < gdk_pixbuf_get_width(pPixbuf); ++x) {
            // Rows may be padded, so a row begins at y * nStride, not at y * width * nChannels.
            const guchar* p = pPixels + y * nStride + x * nChannels;
            nDark += (p[0] < 0x40 && p[1] < 0x40 && p[2] < 0x40) ? 1 : 0;
        }
    }
    // The pixbuf is this test's own reference, and pPixels points into it, so it is released only
    // after the last pixel is read.
    g_object_unref(pPixbuf);
    EXPECT_GT(nDark, 200);
}

TEST_F(GtkWindowTest, TheDrawingAreaShowsTheCursorTheInterfaceStores)
{
    // As the program does: the plan view routes its pointer input.
    RegisterPointerEvents();
    ASSERT_TRUE(m_OpenDefaultPlan());
    GdkWindow* pGdkWindow = gtk_widget_get_window(m_pWindow->m_GetDrawingArea());
    ASSERT_NE(pGdkWindow, nullptr);
    // GDK gives null when a window has no cursor of its own and shows its parent's.
    EXPECT_EQ(gdk_window_get_cursor(pGdkWindow), nullptr) << "the arrow";

    // The pointer comes to rest over empty plan near the window's corner:
    // the hand announces a pan.
    m_Motion(20, 300, 0);
    m_PumpFor(150);
    m_Motion(20, 300, 0);
    m_PumpFor(50);
    EXPECT_EQ(m_App().m_GetCursor(), 12);
    EXPECT_NE(gdk_window_get_cursor(pGdkWindow), nullptr);
    // No events are pumped before the check below: the stored cursor must reach the GDK window
    // within the call.
    m_App().m_SetCursor(0);
    EXPECT_EQ(gdk_window_get_cursor(pGdkWindow), nullptr);
}

/*
 * Builds the program's window and wires its GTK signals to the application. The content is a
 * stack: the drawing area at the bottom, the layer of fields above it and the web view's place on
 * top. The callbacks receive the application as their data; input and painting go on to its view
 * adapter, while size, map, cursor and closing go to the application itself. The application must
 * therefore outlive the widgets, which sets the order of the destructor.
 */
#include "platform/gtk/QuorinWindowGtk.h"

#include "app/QuorinObjectFactory.h"
#include "platform/gtk/DrawingViewAdapter.h"
#include "platform/gtk/ZORAppGtk.h"
#include "platform/gtk/ZORBrowserGtk.h"

#include <gtk/gtk.h>

namespace {

CDrawingViewAdapter* Adapter(void* pData)
{
    return static_cast<CZORAppGtk*>(pData)->m_GetViewAdapter();
}

gboolean OnDraw(GtkWidget*, cairo_t* pContext, void* pData)
{
    Adapter(pData)->m_Paint(pContext);
    // FALSE lets GTK go on with the drawing after this handler.
    return FALSE;
}

void OnSizeAllocate(GtkWidget*, GdkRectangle* pAllocation, void* pData)
{
    static_cast<CZORAppGtk*>(pData)->m_OnSetExtent(pAllocation->width, pAllocation->height);
}

gboolean OnButtonPress(GtkWidget* pWidget, GdkEventButton* pEvent, void* pData)
{
    // The portable double-press filter tells double presses apart, so
    // GDK's own double- and triple-press events are not used.
    if (pEvent->button != GDK_BUTTON_PRIMARY || pEvent->type != GDK_BUTTON_PRESS)
        return TRUE;
    // Takes the keyboard back from a field, so that key events reach the drawing area again.
    gtk_widget_grab_focus(pWidget);
    Adapter(pData)->m_Press(pEvent->x, pEvent->y);
    return TRUE;
}

gboolean OnButtonRelease(GtkWidget*, GdkEventButton* pEvent, void* pData)
{
    if (pEvent->button == GDK_BUTTON_PRIMARY)
        Adapter(pData)->m_Release(pEvent->x, pEvent->y);
    return TRUE;
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* pEvent, void* pData)
{
    // The button's state is read from the event itself, so no record of the press is needed here.
    Adapter(pData)->m_Move(pEvent->x, pEvent->y, (pEvent->state & GDK_BUTTON1_MASK) != 0);
    return TRUE;
}

gboolean OnScroll(GtkWidget*, GdkEventScroll* pEvent, void* pData)
{
    // Stays 0 for sideways scrolling, which m_Wheel then ignores. Wheel clicks count as one step
    // of -1 or 1; smooth scrolling brings its own delta.
    double dDeltaY = 0;
    switch (pEvent->direction) {
    case GDK_SCROLL_UP:
        dDeltaY = -1;
        break;
    case GDK_SCROLL_DOWN:
        dDeltaY = 1;
        break;
    case GDK_SCROLL_SMOOTH:
        dDeltaY = pEvent->delta_y;
        break;
    default:
        break; // horizontal scrolling does not zoom
    }
    Adapter(pData)->m_Wheel(pEvent->x, pEvent->y, dDeltaY);
    return TRUE;
}

gboolean OnKeyPress(GtkWidget*, GdkEventKey* pEvent, void* pData)
{
    // Keys act on release; the press only notes the modifiers held.
    Adapter(pData)->m_KeyPress(pEvent->hardware_keycode, pEvent->state);
    // The press is not claimed, so GTK's own key handling still sees it.
    return FALSE;
}

gboolean OnKeyRelease(GtkWidget*, GdkEventKey* pEvent, void* pData)
{
    Adapter(pData)->m_KeyRelease(pEvent->keyval, pEvent->hardware_keycode, pEvent->state);
    return TRUE;
}

gboolean OnFocusOut(GtkWidget*, GdkEventFocus*, void* pData)
{
    Adapter(pData)->m_ForgetHeldKeys();
    return FALSE;
}

void OnPinchBegin(GtkGesture*, GdkEventSequence*, void* pData)
{
    // GTK counts a gesture's scale from its beginning, so the adapter must go back to 1 before the
    // first scale arrives.
    Adapter(pData)->m_PinchBegin();
}

void OnPinchScale(GtkGestureZoom* pGesture, double dScale, void* pData)
{
    double x = 0;
    double y = 0;
    // The zoom is centred between the fingers, in the drawing area's own coordinates.
    gtk_gesture_get_bounding_box_center(GTK_GESTURE(pGesture), &x, &y);
    Adapter(pData)->m_Pinch(x, y, dScale);
}

void OnMap(GtkWidget*, void* pData)
{
    static_cast<CZORAppGtk*>(pData)->m_OnFirstMap();
}

gboolean OnDelete(GtkWidget*, GdkEvent*, void* pData)
{
    // This signal comes before the widgets are destroyed, so the application can still use them
    // while it closes.
    static_cast<CZORAppGtk*>(pData)->m_OnWindowClose();
    // The window always closes.
    return FALSE;
}

// The drawing area has its window now: it shows the stored cursor.
void OnRealize(GtkWidget*, void* pData)
{
    static_cast<CZORAppGtk*>(pData)->m_ShowCursor();
}

void OnDestroy(GtkWidget*, void* pData)
{
    // The widgets are going away while the application lives on, so it must drop its pointers to
    // them.
    static_cast<CZORAppGtk*>(pData)->m_AttachView(nullptr, nullptr, nullptr);
}

} // namespace

CQuorinWindowGtk::CQuorinWindowGtk(GtkApplication* pApplication, std::unique_ptr<CQuorinObjectFactory> pFactory)
    : m_pApp(std::make_unique<CZORAppGtk>(std::move(pFactory)))
{
    m_pWindow = gtk_application_window_new(pApplication);
    // An own reference: when the user closes the window GTK drops its references, and the
    // destructor still needs a valid pointer.
    g_object_ref(m_pWindow);
    gtk_window_set_title(GTK_WINDOW(m_pWindow), "Quorin");
    gtk_window_set_default_size(GTK_WINDOW(m_pWindow), kContentWidth, kContentHeight);
    gtk_window_move(GTK_WINDOW(m_pWindow), kLeft, kTop);

    GtkWidget* pOverlay = gtk_overlay_new();
    // The content never goes below its least size.
    gtk_widget_set_size_request(pOverlay, kMinContentWidth, kMinContentHeight);
    gtk_container_add(GTK_CONTAINER(m_pWindow), pOverlay);

    m_pDrawingArea = gtk_drawing_area_new();
    // A drawing area does not take the focus by default, and without it no key events would
    // arrive.
    gtk_widget_set_can_focus(m_pDrawingArea, TRUE);
    // A drawing area gets input events only for the masks asked for here, so a new kind of input
    // needs its mask as well as its handler.
    gtk_widget_add_events(m_pDrawingArea, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                              GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK |
                                              GDK_KEY_RELEASE_MASK | GDK_TOUCHPAD_GESTURE_MASK);
    gtk_container_add(GTK_CONTAINER(pOverlay), m_pDrawingArea);

    // Clicks beside the fields reach the drawing view.
    m_pFieldLayer = gtk_fixed_new();
    gtk_overlay_add_overlay(GTK_OVERLAY(pOverlay), m_pFieldLayer);
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(pOverlay), m_pFieldLayer, TRUE);

    // The web view's place, empty and hidden while the plan view shows.
    m_pWebPlace = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    // m_Show shows all widgets at once; this keeps the web view's place out of that.
    gtk_widget_set_no_show_all(m_pWebPlace, TRUE);
    gtk_overlay_add_overlay(GTK_OVERLAY(pOverlay), m_pWebPlace);

    // The view is attached before the browser is made and the signals are connected last, so the
    // handlers find an application that already has its view and browser.
    m_pApp->m_AttachView(m_pDrawingArea, m_pFieldLayer, GTK_WINDOW(m_pWindow));
    m_pBrowser = std::make_unique<CZORBrowserGtk>(m_pApp.get(), m_pWebPlace);
    m_pApp->m_SetBrowser(m_pBrowser.get());
    m_Connect();
}

void CQuorinWindowGtk::m_Connect()
{
    // The handlers keep this plain pointer, so the application object must not be replaced while
    // the widgets live.
    void* pApp = m_pApp.get();
    g_signal_connect(m_pDrawingArea, "draw", G_CALLBACK(OnDraw), pApp);
    g_signal_connect(m_pDrawingArea, "realize", G_CALLBACK(OnRealize), pApp);
    g_signal_connect(m_pDrawingArea, "size-allocate", G_CALLBACK(OnSizeAllocate), pApp);
    g_signal_connect(m_pDrawingArea, "button-press-event", G_CALLBACK(OnButtonPress), pApp);
    g_signal_connect(m_pDrawingArea, "button-release-event", G_CALLBACK(OnButtonRelease), pApp);
    g_signal_connect(m_pDrawingArea, "motion-notify-event", G_CALLBACK(OnMotion), pApp);
    g_signal_connect(m_pDrawingArea, "scroll-event", G_CALLBACK(OnScroll), pApp);
    g_signal_connect(m_pDrawingArea, "key-press-event", G_CALLBACK(OnKeyPress), pApp);
    g_signal_connect(m_pDrawingArea, "key-release-event", G_CALLBACK(OnKeyRelease), pApp);
    // Held keys are forgotten when the view or the whole window loses the
    // keyboard: their releases go elsewhere.
    g_signal_connect(m_pDrawingArea, "focus-out-event", G_CALLBACK(OnFocusOut), pApp);
    g_signal_connect(m_pWindow, "focus-out-event", G_CALLBACK(OnFocusOut), pApp);
    GtkGesture* pZoom = gtk_gesture_zoom_new(m_pDrawingArea);
    // The gesture belongs to the caller, not to the widget, so it is kept for the destructor to
    // release.
    m_pZoomGesture = pZoom;
    g_signal_connect(pZoom, "begin", G_CALLBACK(OnPinchBegin), pApp);
    g_signal_connect(pZoom, "scale-changed", G_CALLBACK(OnPinchScale), pApp);
    g_signal_connect(m_pWindow, "map", G_CALLBACK(OnMap), pApp);
    g_signal_connect(m_pWindow, "delete-event", G_CALLBACK(OnDelete), pApp);
    g_signal_connect(m_pWindow, "destroy", G_CALLBACK(OnDestroy), pApp);
}

CQuorinWindowGtk::~CQuorinWindowGtk()
{
    // The gesture goes first, while the drawing area it watches still exists.
    if (m_pZoomGesture)
        g_object_unref(m_pZoomGesture);
    // The application holds only a plain pointer to the browser, so it is cleared before the
    // browser is deleted.
    m_pApp->m_SetBrowser(nullptr);
    m_pBrowser.reset();
    // Destroying a window that is still open runs OnDestroy, which calls the application; m_pApp
    // may only be reset after this.
    gtk_widget_destroy(m_pWindow);
    g_object_unref(m_pWindow);
    m_pApp.reset();
}

void CQuorinWindowGtk::m_Show()
{
    gtk_widget_show_all(m_pWindow);
    // Gives the plan view the keyboard from the start, without a click.
    gtk_widget_grab_focus(m_pDrawingArea);
}

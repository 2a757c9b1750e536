#pragma once

// The program's one window, "Quorin": content 1025 x 685 at (100, 100),
// never below 1025 x 670 of content. An overlay holds the drawing view (a
// GtkDrawingArea), above it the layer of the native text fields and, on
// top, the place of the web view, which the web bridge fills on its first
// load. The window makes and owns the application
// object; GDK's events on the drawing view go to the application's view
// adapter in view pixels.

#include "app/QuorinObjectFactory.h"

#include <memory>

class CZORAppGtk;
class CZORBrowserGtk;

typedef struct _GtkApplication GtkApplication;
typedef struct _GtkWidget GtkWidget;

class CQuorinWindowGtk {
public:
    static constexpr int kContentWidth = 1025;
    static constexpr int kContentHeight = 685;
    static constexpr int kMinContentWidth = 1025;
    static constexpr int kMinContentHeight = 670;
    static constexpr int kLeft = 100;
    static constexpr int kTop = 100;

    // The factory as the application object takes it (none: the platform's).
    CQuorinWindowGtk(GtkApplication* pApplication, std::unique_ptr<CQuorinObjectFactory> pFactory = nullptr);
    // Destroys the window if it is still there, then the application object.
    ~CQuorinWindowGtk();
    CQuorinWindowGtk(const CQuorinWindowGtk&) = delete;
    CQuorinWindowGtk& operator=(const CQuorinWindowGtk&) = delete;

    void m_Show();
    CZORAppGtk* m_GetApp() const { return m_pApp.get(); }
    GtkWidget* m_GetWindow() const { return m_pWindow; }
    GtkWidget* m_GetDrawingArea() const { return m_pDrawingArea; }
    GtkWidget* m_GetFieldLayer() const { return m_pFieldLayer; }
    GtkWidget* m_GetWebPlace() const { return m_pWebPlace; }
    // The web bridge, whose web view lives in the web place.
    CZORBrowserGtk* m_GetBrowser() const { return m_pBrowser.get(); }

private:
    void m_Connect();

    std::unique_ptr<CZORAppGtk> m_pApp;
    std::unique_ptr<CZORBrowserGtk> m_pBrowser;
    GtkWidget* m_pWindow = nullptr;
    GtkWidget* m_pDrawingArea = nullptr;
    GtkWidget* m_pFieldLayer = nullptr;
    GtkWidget* m_pWebPlace = nullptr;
    void* m_pZoomGesture = nullptr;
};

#pragma once

// The GTK application object on a private data folder and defaults file,
// with a factory whose interface has the test document (so the document is
// ready) and counts the first paint's layout and click-list passes. Shared
// by the platform tests (no window) and the window tests.

#include "support/TestDocument.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "platform/gtk/DrawingViewAdapter.h"
#include "platform/gtk/QuorinObjectFactoryGtk.h"
#include "platform/gtk/ZORAppGtk.h"
#include "platform/gtk/ZORInterfaceGtk.h"
#include "editing/FactoryEditor.h"
#include "ui/UIHostInterface.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gtktest {

// What the interface was asked while painting, in order.
struct PaintLog {
    std::vector<std::string> calls;
};

class RecordingInterface : public CZORInterfaceGtk {
public:
    RecordingInterface(PaintLog* pLog, CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                       CUIFactory* pUIFactory, const std::map<CString, CString>* pPages)
        : CZORInterfaceGtk(pApp, pInstance, pPNGStore, pUIFactory, pPages)
        , m_pLog(pLog)
    {
    }
    void m_PrepareToDraw(CZORDrawTextMeasurer*) override { m_pLog->calls.push_back("prepare"); }
    void m_RebuildClickItems(CZORDrawTextMeasurer*) override { m_pLog->calls.push_back("clicklist"); }

private:
    PaintLog* m_pLog;
};

class TestFactoryGtk : public CQuorinObjectFactoryGtk {
public:
    // As the program does: each plan view gets a UI root, which owns the
    // window's element factory.
    explicit TestFactoryGtk(PaintLog* pLog) : m_pLog(pLog)
    {
        RegisterFactoryEditor();
        RegisterUIRoot();
    }
    std::unique_ptr<CZORInterface> m_CreateInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance,
                                                     CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                     CZORSymbolList* pSymbols,
                                                     const std::map<CString, CString>* pPages) override
    {
        auto pInterface = std::make_unique<RecordingInterface>(m_pLog, pApp, pInstance, pPNGStore, pUIFactory, pPages);
        pInterface->m_SetDocument(std::make_unique<testsupport::TestDocument>(pInterface.get(), pSymbols));
        return pInterface;
    }

private:
    PaintLog* m_pLog;
};

// A record of what reached the interface's entry points.
class RecordingAdapter : public CDrawingViewAdapter {
public:
    using CDrawingViewAdapter::CDrawingViewAdapter;
    std::vector<std::string> calls;
    bool bWallMenuOpen = false;
    bool bAskInterface = false;

protected:
    void m_OnMouseDown(const CPoint& pt) override { m_Note("down", pt); }
    void m_OnDoublePress(const CPoint& pt) override { m_Note("double", pt); }
    void m_OnMouseUp(const CPoint& pt) override { m_Note("up", pt); }
    void m_OnMouseDrag(const CPoint& pt, bool bPressed) override { m_Note(bPressed ? "drag" : "move", pt); }
    void m_ZoomAtPoint(const CPoint& pt, double dZoom) override
    {
        m_Note("zoom", pt);
        zooms.push_back(dZoom);
    }
    void m_OnKeyDown(unsigned int nCode, unsigned int, unsigned int) override
    {
        calls.push_back("key " + std::to_string(nCode));
    }
    // The window's own question to the interface, or the test's answer.
    bool m_IsWallMenuOpen() override { return bAskInterface ? CDrawingViewAdapter::m_IsWallMenuOpen() : bWallMenuOpen; }

public:
    std::vector<double> zooms;

private:
    void m_Note(const char* pWhat, const CPoint& pt)
    {
        calls.push_back(std::string(pWhat) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
};

// A private base folder for the data folder and the defaults file.
class PrivateFolder {
public:
    PrivateFolder()
    {
        char name[] = "/tmp/quorin-gtk-XXXXXX";
        m_path = g_mkdtemp(name);
        m_strOldBase = FileSystem::m_GetAppSupportFolder();
        FileSystem::m_SetAppSupportFolder(Text::m_FromUtf8(m_path.string()));
    }
    ~PrivateFolder()
    {
        FileSystem::m_SetAppSupportFolder(m_strOldBase);
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    std::filesystem::path m_Path() const { return m_path; }
    CString m_DefaultsPath() const { return Text::m_FromUtf8((m_path / "config" / "defaults.ini").string()); }

private:
    std::filesystem::path m_path;
    CString m_strOldBase;
};

// Runs what GLib's default context has ready, until nothing is.
inline void PumpLoop()
{
    for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

} // namespace gtktest

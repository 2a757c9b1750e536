#pragma once

// The per-document object the application holds: it owns the document's
// view state and the platform's mapping; the editing variant also owns the
// central interface, through which the plan document is reached.

#include "geometry/MPoint.h"
#include "geometry/MRect.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>

class CPNGStore;
class CUIFactory;
class CZORInterface;
class CZORMapping;

namespace Quorin {
class IAppHost;
class IPlanInterface;
}

// View settings of a document that outlive a plan.
class ViewState {
public:
    // The whole house: no single building part is shown.
    static constexpr int32_t kWholeHouse = 8;

    ViewState() = default;
    ~ViewState();

    int32_t m_GetShownExtension() const { return m_nShownExtension; }
    void m_SetShownExtension(int32_t n) { m_nShownExtension = n; }
    bool m_IsExtensionShown() const { return m_nShownExtension != kWholeHouse; }
    int32_t m_GetShowFloorTitles() const { return m_bShowFloorTitles; }
    void m_SetShowFloorTitles(int32_t n) { m_bShowFloorTitles = n; }
    // Where the dragged item's anchor was at the press.
    const CMPoint& m_GetDragAnchor() const { return m_ptDragAnchor; }
    void m_SetDragAnchor(const CMPoint& pt) { m_ptDragAnchor = pt; }

private:
    CMPoint m_ptDragAnchor;
    int32_t m_nViewValue = 0;
    int32_t m_bShowFloorTitles = 1;
    int32_t m_nViewValues1[3] = {0, 0, 0};
    CMRect m_rcView;
    int32_t m_nViewValues2[5] = {0, 0, 100, 0, 0};
    int32_t m_nViewValue3 = 0;
    CMPoint m_ptView;
    void* m_pReference = nullptr;
    CMPoint m_ptView2;
    int32_t m_nViewValues4[2] = {0, 1600};
    int32_t m_nShownExtension = kWholeHouse;
};

class CZORInstanceData {
public:
    // Takes ownership of the mapping.
    CZORInstanceData(Quorin::IAppHost* pApp, std::unique_ptr<CZORMapping> pMapping);
    virtual ~CZORInstanceData();

    CZORInstanceData(const CZORInstanceData&) = delete;
    CZORInstanceData& operator=(const CZORInstanceData&) = delete;

    // The plan document (none in the base).
    virtual CZORData* getdata() { return nullptr; }
    virtual CZORInterface* m_GetInterface() { return nullptr; }
    // The central interface as the plan model sees it (none in the base).
    virtual Quorin::IPlanInterface* m_GetPlanInterface() const { return nullptr; }

    Quorin::IAppHost* m_GetApp() const { return m_pApp; }
    ViewState* m_GetViewState() const { return m_pViewState.get(); }
    CZORMapping* m_GetMapping() const { return m_pMapping.get(); }
    // A view state with its defaults replaces the old one.
    void m_ResetViewState();
    // Whether the instance is alive: the application runs actions and
    // updates only while it is.
    int32_t m_IsDocumentReady() const { return m_bDocumentReady; }
    void m_ClearDocumentReady() { m_bDocumentReady = 0; }

protected:
    void m_SetDocumentReady(bool bReady) { m_bDocumentReady = bReady ? 1 : 0; }

private:
    Quorin::IAppHost* m_pApp;
    std::unique_ptr<ViewState> m_pViewState;
    std::unique_ptr<CZORMapping> m_pMapping;
    int32_t m_bDocumentReady = 0;
};

// The instance of a document being edited: it also owns the central
// interface, which the application makes for it and through which the plan
// document is reached.
class CZORInstanceData_Edit : public CZORInstanceData {
public:
    // The platform object is not kept. The instance is alive only once its
    // interface exists.
    CZORInstanceData_Edit(Quorin::IAppHost* pApp, CPNGStore* pPNGStore, CUIFactory* pUIFactory, void* pPlatform,
                          std::unique_ptr<CZORMapping> pMapping);
    // The interface goes first.
    ~CZORInstanceData_Edit() override;

    // The interface's plan document; none without an interface.
    CZORData* getdata() override;
    Quorin::IPlanInterface* m_GetPlanInterface() const override { return m_pInterface.get(); }

private:
    std::unique_ptr<Quorin::IPlanInterface> m_pInterface;
};

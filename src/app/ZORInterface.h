#pragma once

// The central interface: the one object through which editing, menus,
// pages and the platform reach the plan while it is on screen. One per
// instance; it owns the plan document, the mapping, the timers and the
// running animations. So far it holds what the application's update, the
// timers and the undo recording read of it.

#include "foundation/Action.h"
#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include "drawing/Forward.h"
#include "model/PlanInterface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CUIFactory;
class CZORAnimation;
class CZORBaseApp;
class CZORBaseApp_Edit;
class CZORData_Edit;
class CZORDrawTextMeasurer;
class CZORMapping_Edit;
class CZORTimer;

class CZORInterface : public Quorin::IPlanInterface {
public:
    // The picture store, the element factory and the page table are not
    // owned; the document comes with m_SetDocument.
    CZORInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                  CUIFactory* pUIFactory, const std::map<CString, CString>* pPages);
    ~CZORInterface() override;

    // ---- what the plan model asks ----
    CZORData* m_GetData() override;
    CZORMapping* m_GetMapping() override;
    CRoomItem* m_GetTrackerRoomItem() override { return nullptr; }
    bool m_IsExtensionView() override;
    void m_CommitAngledWall(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping) override;
    // Records a change: the name becomes the last action and the
    // application's pending step, and the plan is marked modified.
    void m_SetChanged(const CString& strUndoName) override;
    void m_RedrawAll() override;

    // ---- parts ----
    CZORBaseApp_Edit* m_GetApp() const { return m_pApp; }
    CZORBaseApp* m_GetBaseApp() const;
    CZORInstanceData_Edit* m_GetInstanceData() const { return m_pInstanceData; }
    ViewState* m_GetViewState() const;
    CZORData_Edit* m_GetDataEdit() const { return m_pData.get(); }
    void m_SetDocument(std::unique_ptr<CZORData_Edit> pData);
    CPNGStore* m_GetPNGStore() const { return m_pPNGStore; }

    // ---- state the update reads ----
    const CString& m_GetLastAction() const { return m_strLastAction; }
    void m_SetActionName(const CString& strName) { m_strLastAction = strName; }
    bool m_IsUndoSuspended() const { return m_bUndoSuspended != 0; }
    void m_SuspendUndo(bool b) { m_bUndoSuspended = b ? 1 : 0; }
    int32_t m_GetOpenMode() const { return m_nOpenMode; }
    void m_SetOpenMode(int32_t n) { m_nOpenMode = n; }
    int32_t m_GetDragPart() const { return m_nDragPart; }
    void m_SetDragPart(int32_t n) { m_nDragPart = n; }
    // Takes an undo step; so far the steps are only counted.
    void m_SaveUndo();
    int m_GetUndoStepCount() const { return m_nUndoSteps; }

    // ---- redraw requests and preparation ----
    // A request for the rectangle (empty: the whole view), with or without
    // the plan layer.
    void m_RequestRedraw(const CRect& rect, bool bPlan);
    bool m_HasRedrawRequest() const { return m_pRedrawRequest != nullptr; }
    // Deletes the request; the update calls it after each pass.
    void m_TakeRedrawRequest() { m_pRedrawRequest.reset(); }
    virtual void m_PrepareToDraw(CZORDrawTextMeasurer* /*pMeasurer*/) {}
    virtual void m_RebuildClickItems(CZORDrawTextMeasurer* /*pMeasurer*/) {}
    virtual void m_ResetView() {}
    // The UI root's page store holds the embedded pages.
    virtual void m_EnsureGeneratedData() {}
    virtual void m_DeleteTopToolbar() {}

    // ---- timers and animations ----
    // The map takes a repeating timer under its id unless the id is in use
    // (the timer offered is then deleted) and asks the platform to call
    // back.
    void m_AddTimer(std::unique_ptr<CZORTimer> pTimer, int32_t nInterval);
    // A one-shot timer with its action, under the timer's id; one offered
    // under an id in use gets a free id from 1000 up, so no such timer drops
    // another. Answers the id it runs under.
    int32_t m_AddTimerWithAction(std::unique_ptr<CZORTimer> pTimer, int32_t nInterval,
                                 std::unique_ptr<CAction> pAction);
    // Deletes the timer; a timer firing now goes once its call returned.
    void m_RemoveTimer(int32_t nID);
    bool m_HasTimer(int32_t nID) const { return m_Timers.count(nID) != 0; }
    size_t m_GetTimerCount() const { return m_Timers.size(); }
    void m_ClearTimers();
    // The platform's call for the id: the timer fires when it is still in
    // the map, then the application's update runs.
    void m_OnTimerFired(int32_t nID, uint64_t nNow);

    // Starts the animation; the animation timer runs while any does.
    void m_AddAnimation(std::unique_ptr<CZORAnimation> pAnimation);
    // One step of every animation; all are deleted once all are done, and
    // the animation timer with them.
    void m_StepAnimations(uint64_t nNow);
    void m_StopAnimations();
    size_t m_GetAnimationCount() const { return m_Animations.size(); }
    uint64_t m_GetAnimationTime() const { return m_nAnimationTime; }

private:
    struct RedrawRequest {
        CRect m_rect;
        bool m_bPlan = false;
        bool m_bPending = false;
    };

    void m_DeleteAnimations();

    CZORBaseApp_Edit* m_pApp;
    CZORInstanceData_Edit* m_pInstanceData;
    std::unique_ptr<CZORMapping_Edit> m_pMapping;
    std::unique_ptr<CZORData_Edit> m_pData;
    int32_t m_nOpenMode = 0;
    int32_t m_nUndoSteps = 0;
    CString m_strLastAction;
    int32_t m_bUndoSuspended = 0;
    int32_t m_nDragPart = -1;
    std::vector<std::unique_ptr<CZORAnimation>> m_Animations;
    uint64_t m_nAnimationTime = 0;
    CPNGStore* m_pPNGStore;
    std::map<int32_t, std::unique_ptr<CZORTimer>> m_Timers;
    // The timer whose call runs now (0: none), and whether it was removed
    // meanwhile.
    int32_t m_nFiringID = 0;
    bool m_bFiringRemoved = false;
    bool m_bSteppingAnimations = false;
    bool m_bStopAfterStep = false;
    std::unique_ptr<RedrawRequest> m_pRedrawRequest;
};

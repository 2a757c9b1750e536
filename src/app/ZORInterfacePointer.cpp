/*
 * Passes pointer input on to a handler that is made on first use by a registered maker function.
 * Presses, releases and moves first drop a tracker holding objects the plan has lost; double
 * presses and zoom steps go straight through. Until a maker is registered, input is ignored.
 */
#include "app/ZORInterface.h"

#include "app/Tracker.h"

#include "app/MouseTarget.h"
#include "app/ZORBaseAppEdit.h"

#include <utility>

namespace {

CZORInterface::MouseTargetMaker& MouseTargetMakerSlot()
{
    // One maker shared by all interfaces, constructed at the first call and so ready whenever it
    // is registered.
    static CZORInterface::MouseTargetMaker s_fnMaker;
    return s_fnMaker;
}

} // namespace

void CZORInterface::m_SetMouseTargetMaker(MouseTargetMaker fnMaker)
{
    MouseTargetMakerSlot() = std::move(fnMaker);
}

CMouseTarget* CZORInterface::m_GetPointerEvents()
{
    // A handler once made is kept, so registering another maker later does not replace it.
    if (!m_pPointerEvents) {
        if (const MouseTargetMaker& fnMaker = MouseTargetMakerSlot())
            m_pPointerEvents = fnMaker(this);
    }
    return m_pPointerEvents.get();
}

void CZORInterface::m_OnMouseDown(const CPoint& pt)
{
    DropTrackerHoldingLostObjects(*this);
    if (CMouseTarget* pTarget = m_GetPointerEvents())
        pTarget->m_OnMouseDown(pt);
}

void CZORInterface::m_OnDoublePress(const CPoint& pt)
{
    if (CMouseTarget* pTarget = m_GetPointerEvents())
        pTarget->m_OnDoublePress(pt);
}

void CZORInterface::m_OnMouseUp(const CPoint& pt)
{
    DropTrackerHoldingLostObjects(*this);
    if (CMouseTarget* pTarget = m_GetPointerEvents())
        pTarget->m_OnMouseUp(m_pApp, pt);
}

void CZORInterface::m_OnMouseMove(const CPoint& pt, bool bPressed)
{
    DropTrackerHoldingLostObjects(*this);
    if (CMouseTarget* pTarget = m_GetPointerEvents())
        pTarget->m_OnMouseMove(pt, bPressed);
}

void CZORInterface::m_OnZoomStep(int nStep, const CPoint& pt)
{
    if (CMouseTarget* pTarget = m_GetPointerEvents())
        pTarget->m_OnZoomStep(nStep, pt);
}

void DropTrackerHoldingLostObjects(CZORInterface& ifc)
{
    const CTracker* pTracker = ifc.m_GetTracker();
    const CZORData* pData = ifc.m_GetData();
    // Without a tracker or a plan there is nothing to compare, and the tracker stays.
    if (pTracker != nullptr && pData != nullptr && !pTracker->m_HoldsOnlyLiveObjects(*pData))
        ifc.m_DeleteTrackerAndAnimations();
}

#include "screens/AnimateUnableToConnect.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "screens/DialogSupport.h"
#include "screens/UIDlgStart.h"
#include "ui/UIEltText.h"

bool AnimateUnableToConnect::m_Animate(CZORInterface* pInterface, uint64_t nNow)
{
    static const std::vector<int32_t> keys = {0x222222, 0xDBA28A};
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    CUIEltText* pText = m_FindText(pInterface);
    if (!pApp || !pText) {
        m_Finish();
        return false;
    }
    const uint64_t nElapsed = m_Elapsed(nNow);
    if (m_bFading == 0) {
        if (nElapsed < kStepTime)
            return false;
        pApp->m_GetConnectionStatus()->m_Set(6);
        pText->m_SetText(CString(pApp->m_GetConnectionStatus()->m_GetText()));
        pText->m_SetForeground(0x222222);
        m_bFading = 1;
    }
    // The fade's one step begins a second after the animation.
    m_StepText(pInterface, keys, nElapsed - kStepTime, kStepTime);
    if (m_IsDone()) {
        // Posted, and looked up when it runs: a connection that succeeded
        // meanwhile (the dialog no longer failing) or a closed dialog
        // cancels it.
        PostForInterface(nullptr, pApp, [](CZORInterface* pLater) {
            CZORBaseApp_Edit* pLaterApp = pLater->m_GetApp();
            if (CUIDlgStart* pStart = CUIDlgStart::m_Find(pLater); pStart && pStart->m_GetPhase() == 1)
                pStart->m_ShowOffline(pLater, pLaterApp->m_GetUserEmail(), pLaterApp->m_GetTickCount());
        });
    }
    return true;
}

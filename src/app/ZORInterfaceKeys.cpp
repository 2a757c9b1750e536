#include "app/ZORInterface.h"

#include "app/ItemToAdd.h"
#include "app/MouseTarget.h"
#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/DocumentMenu.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/MappingEdit.h"
#include "foundation/KeyboardInterpreter.h"

#include <utility>

namespace {

// The zoom steps of Ctrl with "+" and "-", as a wheel's.
constexpr int kZoomStep = 120;
// The kind a modifier key pressed alone gets from the interpreters.
constexpr int kModifierKeyKind = 12;

CZORInterface::ShortcutPagesHook& ShortcutPagesSlot()
{
    static CZORInterface::ShortcutPagesHook s_fnHook;
    return s_fnHook;
}

} // namespace

void CZORInterface::m_SetShortcutPagesHook(ShortcutPagesHook fnHook)
{
    ShortcutPagesSlot() = std::move(fnHook);
}

void CZORInterface::m_OnKeyDown(unsigned int nPlatformChar, unsigned int nPlatformKeyCode, unsigned int nModifiers)
{
    if (!m_pData || !m_pData->m_IsDocumentOpen())
        return;
    const std::unique_ptr<KeyboardInterpreter> pKeys = m_CreateKeyboardInterpreter();
    const KeyboardState key =
        pKeys ? pKeys->m_Interpret(nPlatformChar, nPlatformKeyCode, nModifiers) : KeyboardState();
    m_nModifiers = static_cast<int32_t>(nModifiers & 0xFFFF);

    // The open pad sees the key first; only a key it leaves goes on to the
    // plan's menu or, without one, the room creator.
    bool bTaken = m_pMenu && m_pMenu->m_OnKeyboard(this, key);
    if (!bTaken) {
        if (m_GetPlanMenu())
            bTaken = m_OfferKeyToPlanMenu(key);
        else if (DocumentMenu* pMenu = m_pData->m_GetMenu())
            bTaken = pMenu->m_OnKey(this, key);
        else if (m_pRoomCreator)
            bTaken = m_pRoomCreator->m_OnKey(this, m_pMapping.get(), key);
    }
    // Esc stops adding an item that waits to be placed.
    if (!bTaken && m_pItemToAdd && key.m_GetKey() == KeyboardState::kEscape) {
        m_CancelItemToAdd();
        bTaken = true;
    }
    bool bEndsSequence = true;
    if (!bTaken && !m_OnShortcutKey(key)) {
        CMouseTarget* pPointer = m_GetPointerEvents();
        if ((key.m_GetKey() == kModifierKeyKind || key.m_HasModifiers()) && m_pItemToAdd) {
            // The ghost of the item being added follows the modifiers.
            if (pPointer)
                pPointer->m_RefreshHover();
        } else {
            CClickList* pList = m_GetClickList();
            if (!(pList && pList->m_OfferKey(this, key)) && !m_IsDialogOpen()) {
                m_OfferKeyToPages(key);
                bEndsSequence = false;
            }
        }
    }
    if (bEndsSequence)
        m_LastKey = KeyboardState();
    if (m_pApp)
        m_pApp->m_Update();
}

bool CZORInterface::m_OnShortcutKey(const KeyboardState& key)
{
    if (key.m_GetKey() == KeyboardState::kUndo) {
        if (m_pApp)
            m_pApp->m_BeginBusy();
        m_Undo();
        if (m_pApp)
            m_pApp->m_EndBusy();
        return true;
    }
    // The zoom keys leave the key to the click items as well.
    if (key.m_IsCtrl() && (key.m_GetChar() == u'+' || key.m_GetChar() == u'-')) {
        if (CMouseTarget* pPointer = m_GetPointerEvents())
            pPointer->m_OnZoomStep(key.m_GetChar() == u'+' ? kZoomStep : -kZoomStep, pPointer->m_GetLastPoint());
    }
    return false;
}

void CZORInterface::m_OfferKeyToPages(const KeyboardState& key)
{
    const bool bHadKey = m_LastKey.m_GetKey() != KeyboardState::kNone;
    std::vector<KeyboardState> keys;
    if (bHadKey)
        keys.push_back(m_LastKey);
    keys.push_back(key);
    // A two-key sequence ends here whatever it picked: a remembered key
    // would otherwise prefix every key typed until the next release.
    if (bHadKey)
        m_LastKey = KeyboardState();
    const ShortcutPagesHook& fnHook = ShortcutPagesSlot();
    if (m_pRoomCreator || !fnHook)
        return;
    const ShortcutOffer offer = fnHook(this, keys);
    if (offer.bItemChosen && offer.bLongerMatches && !bHadKey)
        m_LastKey = key;
}

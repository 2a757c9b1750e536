// The interface makes its room creators through this layer's maker.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCCornerDrawing.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "model/Floor.h"

// Installs the factory through which the interface gets its room creators, and gathers what the
// drawing code needs before passing it on. The factory attaches each new creator to its interface
// before starting it, from the wall when one is given and by plain preparation otherwise. Drawing
// fills a context and a state from the creator and its interface; without an interface the values
// that depend on it fall back to false or empty.
void RegisterRoomCreator()
{
    CZORInterface::m_SetRoomCreatorMaker([](CZORInterface* pInterface, CFloor* pFloor, CWall* pWall, CRoomItem* pItem,
                                            int nOffset) -> std::unique_ptr<CRoomCreatorBase> {
        const CZORData_Edit* pData = pInterface->m_GetDataEdit();
        // Without edit data the wall thickness falls back to 100.
        const int nThickness = pData ? pData->m_GetInternalWallThickness() : 100;
        auto pCreator = std::make_unique<CRoomCreator_Edit>(pFloor, pWall, pItem, nOffset,
                                                            pInterface->m_UseDockedMenus(), nThickness);
        pCreator->m_Attach(pInterface);
        if (pWall)
            pCreator->m_StartFromWall();
        else
            pCreator->m_Prepare();
        return pCreator;
    });
}

void CRoomCreator_Edit::m_Draw(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bNoDialog)
{
    RCDrawContext ctx{drawing, m_GetMapping()};
    ctx.pMeasurer = pMeasurer;
    ctx.nThickness = m_GetThickness();
    ctx.bTypedEntry = m_pInterface && m_pInterface->m_HasMenuText();
    ctx.bQuickRoomStage = m_IsQuickRoomStage();
    ctx.nFloorCount = m_GetFloorCount();
    RCDrawState state;
    state.pInterface = m_pInterface;
    state.bDialogOpen = !bNoDialog;
    state.rcView = m_pInterface ? m_pInterface->m_GetViewRect() : CRect();
    state.bMainFloor = m_IsOnMainFloor();
    // Both must hold: the toolbar carries the preview element, and the corners have brought
    // m_GetPageName to the preview page.
    state.bPreviewShown = m_pInterface && m_pInterface->m_HasExtraToolbarElement(CString(L"rectRCPreview"), nullptr)
                          && m_GetPageName() == L"roomcreator_preview";
    m_DrawCreator(ctx, state);
    m_Draw(ctx, state);
}

void CRoomCreator_Edit::m_DrawPreview(CZORDrawing& drawing, const CRect& rect)
{
    // Without its animation the preview shows in full.
    m_DrawPreview(drawing, rect, m_bPreviewAnimated ? m_dPreviewPhase : 1.0,
                  m_bPreviewAnimated ? m_dPreviewAlpha : 1.0);
}

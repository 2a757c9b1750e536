/*
 * Maps a clicked link to a side word and hands that word to the current floor's editor in a posted
 * action. Cancel is posted the same way, and other handlers are refused with false.
 */
#include "screens/UIDlgDescribeOutside.h"

#include "app/ZORInterface.h"
#include "model/Floor.h"
#include "model/ZORData.h"

namespace {

struct Side {
    const wchar_t* pszHandler;
    const wchar_t* pszWord;
};

// Each handler name is paired with the word m_DescribeHouseSide receives; a further side needs
// only another row.
constexpr Side kSides[] = {
    {L"DescsideRear_MouseUp", L"rear"},
    {L"DescsideLeft_MouseUp", L"left"},
    {L"DescsideRight_MouseUp", L"right"},
    {L"DescsideFront_MouseUp", L"front"},
};

} // namespace

CUIDlgDescribeOutside::CUIDlgDescribeOutside()
    : CUIDialog(CString(L"dialogs/describeoutside"))
{
}

bool CUIDlgDescribeOutside::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    for (const Side& side : kSides) {
        if (strHandler != side.pszHandler)
            continue;
        // An own copy for the lambda, which runs apart from this loop.
        const CString strWord(side.pszWord);
        PostForInterface(this, pApp, [strWord](CZORInterface* pInterface) {
            CZORData* pData = pInterface->m_GetData();
            // The floor is taken when the action runs. If data, floor or editor is missing,
            // nothing happens, though the click was already reported as handled.
            CFloor* pFloor = pData != nullptr ? pData->m_GetCurrentFloor() : nullptr;
            if (CFloor_Edit* pEdit = pFloor != nullptr ? pFloor->m_GetFloorEdit() : nullptr)
                pEdit->m_DescribeHouseSide(pInterface, strWord);
        });
        return true;
    }
    if (strHandler == L"Cancel_MouseUp") {
        // The dialogs close; the page itself redraws nothing.
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItems(); });
        return true;
    }
    return false;
}

/*
 * Runs the colour of one dialog text through a table of key colours. Each call of m_Animate works
 * out the elapsed time, finds the page and then the text by name, and sets the colour for that
 * moment. The animation finishes itself when it has no table or the text can't be found.
 */
#include "screens/TextColourAnimation.h"

#include "app/ZORInterface.h"
#include "ui/UIEltText.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

TextColourAnimation::TextColourAnimation(const CString& strPage, const CString& strText, uint64_t nStartTime,
                                         const std::vector<int32_t>* pKeys, uint64_t nStepTime)
    : CZORAnimation(nullptr, nStartTime)
    , m_strPage(strPage)
    , m_strText(strText)
    , m_pKeys(pKeys)
    , m_nStepTime(nStepTime)
{
}

bool TextColourAnimation::m_Animate(CZORInterface* pInterface, uint64_t nNow)
{
    // Without a key table there is nothing to step through, so the first call ends the animation.
    if (!m_pKeys) {
        m_Finish();
        return false;
    }
    m_StepText(pInterface, *m_pKeys, m_Elapsed(nNow), m_nStepTime);
    return true;
}

CUIMain* TextColourAnimation::m_FindPage(CZORInterface* pInterface) const
{
    CUIRoot* pRoot = pInterface ? UIHostInterface::m_RootOf(pInterface) : nullptr;
    return pRoot ? pRoot->m_GetDialogs()->m_FindPage(m_strPage) : nullptr;
}

CUIEltText* TextColourAnimation::m_FindText(CZORInterface* pInterface) const
{
    CUIMain* pPage = m_FindPage(pInterface);
    CUIEltObject* pElement = pPage ? pPage->m_FindElement(m_strText) : nullptr;
    return pElement ? pElement->m_AsText() : nullptr;
}

uint64_t TextColourAnimation::m_Elapsed(uint64_t nNow) const
{
    // The times are unsigned, so a clock before the start would wrap to a huge value: start 100
    // and now 90 give 0 here.
    return nNow > m_GetStartTime() ? nNow - m_GetStartTime() : 0;
}

void TextColourAnimation::m_StepText(CZORInterface* pInterface, const std::vector<int32_t>& keys, uint64_t nElapsed,
                                     uint64_t nStepTime)
{
    CUIEltText* pText = m_FindText(pInterface);
    if (!pText) {
        m_Finish();
        return;
    }
    // The text's present colour is passed in, so a step that leaves it as it was causes no redraw.
    const auto [nColour, bChanged] = m_StepColourKeyFrames(keys, pText->m_GetForeground(), nElapsed, nStepTime);
    pText->m_SetForeground(nColour);
    // pInterface can't be null here, since m_FindText finds no text without one.
    if (bChanged)
        pInterface->m_RedrawPlanLayers();
}

std::vector<int32_t> AlternatingKeys(int32_t nFirst, int32_t nSecond, int nCount)
{
    std::vector<int32_t> keys;
    // Even indexes take the first colour, so the count must be odd to end on it: 3 gives first,
    // second, first. A count of 0 gives an empty table.
    for (int i = 0; i < nCount; ++i)
        keys.push_back(i % 2 == 0 ? nFirst : nSecond);
    return keys;
}

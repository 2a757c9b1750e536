#pragma once

// A text of a dialog page whose colour runs through key colours, one step
// time per key: the start screen's status line and the offline dialog's
// explanation. The page and the text are found again by name at every step
// (never kept as pointers), so a dialog that closes while the animation
// runs only ends it.

#include "app/ZORAnimation.h"

#include "foundation/CString.h"

#include <vector>

class CUIEltText;
class CUIMain;

class TextColourAnimation : public CZORAnimation {
public:
    // The keys live as long as the program (each kind builds its table once).
    TextColourAnimation(const CString& strPage, const CString& strText, uint64_t nStartTime,
                        const std::vector<int32_t>* pKeys = nullptr, uint64_t nStepTime = 0);

    // One key step of the table given at construction.
    bool m_Animate(CZORInterface* pInterface, uint64_t nNow) override;

    // The page of the interface's dialogs group; none when it closed.
    CUIMain* m_FindPage(CZORInterface* pInterface) const;
    CUIEltText* m_FindText(CZORInterface* pInterface) const;
    // The time since the start (0 before it).
    uint64_t m_Elapsed(uint64_t nNow) const;

protected:
    // One key-colour step of the text at the elapsed time: the text takes
    // the colour and, when it changed, the plan layers are redrawn. A text
    // that is gone ends the animation.
    void m_StepText(CZORInterface* pInterface, const std::vector<int32_t>& keys, uint64_t nElapsed,
                    uint64_t nStepTime);

private:
    CString m_strPage;
    CString m_strText;
    const std::vector<int32_t>* m_pKeys;
    uint64_t m_nStepTime;
};

// Key colours alternating between two, beginning and ending with the first.
std::vector<int32_t> AlternatingKeys(int32_t nFirst, int32_t nSecond, int nCount);

/*
 * Turns a list of button descriptions into one centred row in a dialog. The list is taken by
 * value, so each action and enabled test can be moved on.
 */
#include "ui/DialogButtonSpec.h"

#include "ui/UICppDialog.h"

namespace Quorin {

namespace {
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 35;
constexpr int kFrameColour = 0xA0A0A0;
constexpr int kFillColour = 0x1F1F1F;
constexpr int kTextColour = 0xFFFFFF;
} // namespace

void LayOutDialogButtons(UICppDialog& dialog, std::vector<DialogButtonSpec> specs, int nTop)
{
    const int nCount = static_cast<int>(specs.size());
    if (nCount == 0)
        return;
    const int nRowWidth = nCount * kButtonWidth + (nCount - 1) * UICppDialog::kButtonGap;
    // Two buttons 40 apart take 2 x 80 + 40 = 200; in a dialog 500 wide they start at 150 and 270.
    int nLeft = (dialog.m_GetDialogRect().Width() - nRowWidth) / 2;
    for (DialogButtonSpec& spec : specs) {
        dialog.m_AddTextButton(CRect(nLeft, nTop, nLeft + kButtonWidth, nTop + kButtonHeight), spec.m_strCaption,
                               kFrameColour, kFillColour, kTextColour, std::move(spec.m_pAction),
                               std::move(spec.m_fnEnabled), spec.m_strKey);
        nLeft += kButtonWidth + UICppDialog::kButtonGap;
    }
}

} // namespace Quorin

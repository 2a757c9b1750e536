#pragma once

// A button of a dialog built in code, described before it is laid out: its
// caption, its action, its key ("Enter", "Esc") and an optional enabled
// test. LayOutDialogButtons turns a row of them into text buttons.

#include "foundation/Action.h"
#include "foundation/CString.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorin {

class UICppDialog;

struct DialogButtonSpec {
    CString m_strCaption;
    std::unique_ptr<CAction> m_pAction;
    CString m_strKey;
    std::function<bool()> m_fnEnabled;
};

// The buttons, each 80 x 35 and 40 apart, in a row centred in the dialog
// with its top at the given height (dialog coordinates): frame 0xA0A0A0,
// fill 0x1F1F1F, white captions.
void LayOutDialogButtons(UICppDialog& dialog, std::vector<DialogButtonSpec> specs, int nTop);

} // namespace Quorin

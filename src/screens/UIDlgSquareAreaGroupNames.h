#pragma once

// The dialog that puts a room into a new square-area group named by the
// surveyor: a title, a text box for the name and "OK" (Enter, only with a
// name) and "Cancel" (Esc), built in code. It keeps the room's id: a room
// that is gone when OK runs closes the dialog and changes nothing. Opened
// by page name with the room's id as the first value
// (CUIRootBase::m_ShowDialogPage).

#include "ui/UICppDialog.h"

#include <cstdint>
#include <memory>

namespace Quorin {

class DialogTextBox;

class UIDlgSquareAreaGroupNames : public UICppDialog {
public:
    static constexpr const wchar_t* kPageName = L"dialogs/squareareagroupnames";

    explicit UIDlgSquareAreaGroupNames(int32_t nRoomId);
    ~UIDlgSquareAreaGroupNames() override;

    void m_Draw(IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                int nDPI) override;
    // Builds the dialog anew at every layout; the name box is made once.
    void m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                               CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                               int nDPI) override;
    // The name was committed: OK is drawn again, enabled or not.
    void m_OnTextEdited(CZORInterface* pInterface, CUIEltTextBoxBase* pTextBox) override;
    void m_OnOK(CZORInterface* pInterface);
    // Adds the name to the plan's groups (once) and puts the room into it,
    // recorded as one step; then the dialog closes.
    void m_AddGroup(CZORInterface* pInterface);

    int32_t m_GetRoomId() const { return m_nRoomId; }
    // The committed name without leading and trailing blanks.
    CString m_GetTypedName() const;
    DialogTextBox* m_GetNameBox() const { return m_pNameBox.get(); }
    // The dialog of that page name in the interface's dialogs group.
    static UIDlgSquareAreaGroupNames* m_Find(CZORInterface* pInterface);

private:
    void m_CreateNameBox(CZORInterface* pInterface, int nTop);
    void m_AddButtons(CZORInterface* pInterface);

    int32_t m_nRoomId;
    std::unique_ptr<DialogTextBox> m_pNameBox;
};

} // namespace Quorin

#pragma once

// The property address: up to four lines, the town, the postcode and the
// surveyor's own reference, worded by the stored country code. OK stores
// every field at once, then checks the first line and the postcode: a field
// that fails gets a red border and the note turns red, the dialog staying
// open (the values stay stored). Checking starts with the first OK. In
// mode 1 (2) a valid OK hands on to the Save (Finish) command that opened
// the dialog.

#include "ui/UIMain.h"

#include <cstdint>
#include <vector>

class CUIEltText;

class CUIDlgAddress : public CUIDialog {
public:
    // The marker of a note colour not read yet.
    static constexpr int32_t kColourUnread = 123456;
    // A failed field's border (the page's colour form) and the failed note
    // (the drawing's): red.
    static constexpr std::uint32_t kFailedBorder = 0xFF0000;
    static constexpr int kFailedNote = 0x0000FF;

    CUIDlgAddress(int32_t bRefreshOnOK, int32_t nMode, const CString& strCountryCode);

    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // The check of the fields once OK was pressed; true while not checking.
    bool m_CanClose(CZORInterface* pInterface) override;

    // OK: every field stored ("Change address" when one of the four
    // changed), then checked; a valid address goes on by mode.
    void m_ApplyAddress(CZORBaseApp_Edit* pApp);
    // Test addresses of the debug build's links: the same address each time.
    void m_QuickFillUK();
    void m_QuickFillAustralia();
    void m_QuickFillUSA();
    void m_QuickFillCanada();

    int32_t m_GetMode() const { return m_nMode; }
    bool m_IsValidating() const { return m_bValidate != 0; }
    const CString& m_GetCountryCode() const { return m_strCountryCode; }

    // The four boxes' texts for a stored address: its lines, the fourth
    // holding every later line joined by ", ".
    static std::vector<CString> m_SplitIntoBoxes(const CString& strAddress);

private:
    void m_QuickFill(const CString& strPostcode);
    CString m_BoxText(CUIEltTextBoxBase* pBox) const;

    std::vector<CUIEltTextBoxBase*> m_vecAddressLines;
    CUIEltTextBoxBase* m_pTown = nullptr;
    CUIEltTextBoxBase* m_pPostcode = nullptr;
    CUIEltTextBoxBase* m_pReference = nullptr;
    CUIEltText* m_pRequiredNote = nullptr;
    int32_t m_bValidate = 0;
    int32_t m_nNoteColour = kColourUnread;
    int32_t m_bRefreshOnOK;
    int32_t m_nMode;
    CString m_strCountryCode;
};

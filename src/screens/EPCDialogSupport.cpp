/*
 * Translates between a number and a column of numbered tick boxes: TickColumn shows a value in the
 * boxes, and BoxNumber gets the number back from a box's handler name.
 */
#include "screens/EPCDialogSupport.h"

#include "app/ZORInterface.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltCheckBox.h"
#include "ui/UIEltObject.h"
#include "ui/UIMain.h"

#include <cwctype>

void TickColumn(CUIMain& page, const wchar_t* pszPrefix, int32_t nValue)
{
    // The first missing number ends the column, so the names must run from 0 without a gap. A
    // value with no box, such as -1, unticks them all.
    for (int32_t n = 0;; ++n) {
        CUIEltObject* pElement = page.m_FindElement(CString(pszPrefix) + std::to_wstring(n).c_str());
        if (pElement == nullptr)
            return;
        if (CUIEltCheckBox* pBox = pElement->m_AsCheckBox())
            pBox->m_SetTicked(n == nValue);
    }
}

int32_t BoxNumber(const CString& strHandler, const wchar_t* pszPrefix)
{
    const CString strPrefix(pszPrefix);
    const CString strSuffix(L"_MouseUp");
    const int nPrefix = strPrefix.GetLength();
    // What is left between prefix and suffix must be one or two digits. "ChkStd12_MouseUp" with
    // the prefix "ChkStd" leaves 16 - 6 - 8 = 2 digits, read as 1 * 10 + 2 = 12.
    const int nDigits = strHandler.GetLength() - nPrefix - strSuffix.GetLength();
    if (nDigits < 1 || nDigits > 2 || strHandler.Left(nPrefix) != strPrefix ||
        strHandler.Right(strSuffix.GetLength()) != strSuffix)
        return -1;
    int32_t nNumber = 0;
    for (int i = 0; i < nDigits; ++i) {
        const wchar_t c = strHandler[static_cast<size_t>(nPrefix + i)];
        if (!std::iswdigit(c))
            return -1;
        nNumber = nNumber * 10 + (c - L'0');
    }
    return nNumber;
}

void PostCloseDialogs(const CUIMain* pPage, CZORBaseApp_Edit* pApp)
{
    PostForInterface(pPage, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItemsAndRedraw(); });
}

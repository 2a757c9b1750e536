#pragma once

// What the energy-survey dialogs share: their tick-box columns ("chkStd0",
// "chkStd1", ... ticked where the number is the value), reading the number
// out of a box's handler name, and closing.

#include "foundation/CString.h"

#include <cstdint>

class CUIMain;
class CZORBaseApp_Edit;

// Ticks the box "<prefix><n>" for n = value and unticks the others, for
// n = 0, 1, 2 ... while a box of that name exists.
void TickColumn(CUIMain& page, const wchar_t* pszPrefix, int32_t nValue);
// The number of a handler "<prefix><n>_MouseUp" (for example "ChkStd7_MouseUp"
// gives 7); -1 when the handler is not of that form.
int32_t BoxNumber(const CString& strHandler, const wchar_t* pszPrefix);
// "BtnCancel_MouseUp" of the totals and construction dialogs: the dialogs
// close, the click items are made again and everything is redrawn, from the
// action queue.
void PostCloseDialogs(const CUIMain* pPage, CZORBaseApp_Edit* pApp);

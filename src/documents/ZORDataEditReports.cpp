// The editable document, part: the failure reports of saving and loading.
// Each hands a fixed message, the word of the failed action and whether the
// application closes afterwards to the application's error report.

#include "documents/ZORDataEdit.h"

#include "documents/DocumentHost.h"

namespace {

const wchar_t* const kUndoSaveReport =
    L"Quorin encountered a problem while saving your undo data.\r\n\r\nWhen you click OK, we will open an email for "
    L"you\r\ncontaining the error details.\r\nPlease send this to the email address supplied.\r\n\r\nQuorin will "
    L"then undo your last action.";
const wchar_t* const kSaveReport =
    L"Quorin encountered a problem while saving.\r\n\r\nWhen you click OK, Quorin will close and we will\r\nopen an "
    L"email for you containing the error details.\r\n\r\nPlease send this to the email address supplied.\r\n\r\nYou "
    L"should then be ok to reopen Quorin and reload your property.";
const wchar_t* const kLoadReport =
    L"Quorin encountered a problem while loading.\r\n\r\nWhen you click OK, Quorin will close and we will\r\nopen an "
    L"email for you containing the error details.\r\n\r\nPlease send this to the email address supplied.\r\n\r\nIf "
    L"you get this message again next time you load this\r\nproperty, please contact support and\r\nwe will try to "
    L"recover the plan.";

} // namespace

void CZORData_Edit::m_ReportUndoSaveFailure()
{
    if (m_pHost == nullptr)
        return;
    m_pHost->m_ReportError(CString(kUndoSaveReport), CString(L"saving"), false);
    // The last change is undone once the report has been acknowledged.
    Quorin::IDocumentHost* pHost = m_pHost;
    m_pHost->m_PostAction(WeakHandle(pHost), [pHost] { pHost->m_UndoAndRedraw(); });
}

void CZORData_Edit::m_ReportSaveFailure()
{
    if (m_pHost != nullptr)
        m_pHost->m_ReportError(CString(kSaveReport), CString(L"saving"), true);
}

void CZORData_Edit::m_ReportLoadFailure()
{
    if (m_pHost != nullptr)
        m_pHost->m_ReportError(CString(kLoadReport), CString(L"loading"), true);
}

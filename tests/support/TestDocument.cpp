/*
 * Wraps the editable document so that a test can count floor recalculations and force one reload
 * to fail.
 */
#include "TestDocument.h"

#include "model/AppHost.h"

namespace testsupport {

TestDocument::TestDocument(Quorin::IPlanInterface* pInterface, CZORSymbolList* pSymbols)
    : CZORData_Edit(pInterface, pSymbols)
{
    m_SetFileVersion(kCurrentFileVersion);
}

TestDocument::~TestDocument()
{
    m_DeleteFloors();
}

void TestDocument::m_RecalculateFloors()
{
    ++m_nRecalculations;
    CZORData_Edit::m_RecalculateFloors();
}

CString TestDocument::m_ReloadFromStream(CXFile& file)
{
    if (!bFailNextReload)
        return CZORData_Edit::m_ReloadFromStream(file);
    // Cleared at once, so one failure is used up per setting and the following reload reads its
    // file normally.
    bFailNextReload = false;
    m_ResetDocument();
    // Without an application the message is skipped, but the caller still gets the error text.
    if (Quorin::IAppHost* pApp = m_GetApp())
        pApp->m_ShowErrorText(CString(L"Load failed."), 0);
    return CString(L"Load failed.");
}

} // namespace testsupport

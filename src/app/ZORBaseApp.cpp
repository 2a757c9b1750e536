#include "app/ZORBaseApp.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/PlanInterface.h"

#include <ctime>

CString CZORBaseApp::m_GetErrorLogPath()
{
    return FileSystem::m_GetAppDataFolder() + L"/errorlog.txt";
}

void CZORBaseApp::m_LogError(const CString& strMessage)
{
    const CString entry = CString(L"\r\n\r\n") + Text::m_TimeStamp(std::time(nullptr)) + L"\r\n" + strMessage;
    FileSystem::m_WriteTextFile(m_GetErrorLogPath(), entry, false);
}

std::unique_ptr<Quorin::IPlanInterface> CZORBaseApp::m_CreateFactoryObject(CZORInstanceData_Edit* /*pInstance*/,
                                                                         CPNGStore* /*pPNGStore*/,
                                                                         CUIFactory* /*pUIFactory*/,
                                                                         CZORSymbolList* /*pSymbols*/)
{
    return nullptr;
}

#include "app/ZORBaseApp.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/PlanInterface.h"

#include <ctime>
#include <utility>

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

void CZORBaseApp::m_PostAction(std::function<void()> fnCallback)
{
    m_ActionQueue.m_Append(std::make_unique<CAction>(std::move(fnCallback)));
}

void CZORBaseApp::m_ProcessActionQueue()
{
    if (m_bProcessingActions)
        return;
    m_bProcessingActions = true;
    while (m_ActionQueue.m_HasActions())
        m_ActionQueue.m_RunNext();
    m_bProcessingActions = false;
}

/*
 * Supplies the base application's default behaviour: settings answer with the caller's default, no
 * interface is made, and folders come from FileSystem. A platform class overrides the virtual
 * functions to put real services behind them. The error log is static, so code without an
 * application object can write to it.
 */
#include "app/ZORBaseApp.h"

#include "app/QuorinObjectFactory.h"
#include "app/ZORInterface.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <ctime>
#include <utility>

CZORBaseApp::CZORBaseApp(std::unique_ptr<CQuorinObjectFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
    // Nothing is made before the platform has set the base folder.
    if (!FileSystem::m_GetAppSupportFolder().IsEmpty())
        FileSystem::m_FolderExists(FileSystem::m_GetAppDataFolder(), true);
}

// Defined here because the header only forward-declares CQuorinObjectFactory, and unique_ptr needs
// the complete type to delete it.
CZORBaseApp::~CZORBaseApp() = default;

std::unique_ptr<CZORInterface> CZORBaseApp::m_CreateInterface(CZORInstanceData_Edit* /*pInstance*/,
                                                              CPNGStore* /*pPNGStore*/, CUIFactory* /*pUIFactory*/,
                                                              CZORSymbolList* /*pSymbols*/)
{
    return nullptr;
}

std::unique_ptr<Quorin::IPlanInterface> CZORBaseApp::m_CreatePlanInterface(CZORInstanceData_Edit* pInstance,
                                                                           CPNGStore* pPNGStore,
                                                                           CUIFactory* pUIFactory,
                                                                           CZORSymbolList* pSymbols)
{
    // This function is final, so a derived class changes the result by overriding
    // m_CreateInterface; the base version makes this null. The pointer converts to the plan
    // interface type on return, which needs the full CZORInterface definition.
    return m_CreateInterface(pInstance, pPNGStore, pUIFactory, pSymbols);
}

CString CZORBaseApp::m_GetDataFolder()
{
    return FileSystem::m_GetAppDataPrefix();
}

CString CZORBaseApp::m_GetOfflineFolder()
{
    return FileSystem::m_GetOfflineFolder();
}

int CZORBaseApp::m_GetSettingInt(const CString& /*strSection*/, const CString& /*strKey*/, int nDefault)
{
    return nDefault;
}

CString CZORBaseApp::m_GetSettingString(const CString& /*strSection*/, const CString& /*strKey*/,
                                        const CString& strDefault)
{
    return strDefault;
}

bool CZORBaseApp::m_GetSettingBool(const CString& /*strSection*/, const CString& /*strKey*/, bool bDefault)
{
    return bDefault;
}

CString CZORBaseApp::m_GetErrorLogPath()
{
    // The folder comes without a closing slash, unlike the prefix m_GetDataFolder returns, so the
    // slash is added here.
    return FileSystem::m_GetAppDataFolder() + L"/errorlog.txt";
}

void CZORBaseApp::m_LogError(const CString& strMessage)
{
    // The line breaks lead the entry, so the message itself ends without one.
    const CString entry = CString(L"\r\n\r\n") + Text::m_TimeStamp(std::time(nullptr)) + L"\r\n" + strMessage;
    FileSystem::m_WriteTextFile(m_GetErrorLogPath(), entry, false);
}

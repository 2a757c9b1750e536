/*
 * Builds the one plan instance of the editing application on demand, hands out its interface and
 * data, and reports errors. The constructor leaves the instance null; m_EnsureInstance or
 * m_CreateInstance has the factory make it and then runs the setup. The accessors go through
 * m_pInstanceData and answer null while it, or the part asked for, is missing, so callers must
 * test the result.
 */
#include "app/ZORBaseAppEdit.h"

#include "app/ActionQueue.h"
#include "documents/CallingApp.h"
#include "app/EditorViews.h"
#include "app/GeneratedDataBase.h"
#include "app/QuorinObjectFactory.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Picture.h"
#include "drawing/ZORSymbol.h"
#include "foundation/FileSystem.h"
#include "model/InstanceData.h"
#include "survey/Contents.h"

#include <utility>

namespace {
// The images folder is checked once per process, whatever the number of
// application objects.
bool s_bImagesChecked = false;
} // namespace

// No instance is made here: its setup reaches m_UnpackImages, which is pure virtual in this class
// and can run only once the derived object is built.
CZORBaseApp_Edit::CZORBaseApp_Edit(std::unique_ptr<CQuorinObjectFactory> pFactory,
                                   std::unique_ptr<CPNGStore> pPNGStore,
                                   std::unique_ptr<CGeneratedDataBase> pGeneratedData)
    : CZORBaseApp(std::move(pFactory))
    , m_pActionQueue(std::make_unique<CActionQueue>(this))
    , m_pPNGStore(std::move(pPNGStore))
    , m_pEditor(std::make_unique<EditorViews>())
    , m_pCallingApp(std::make_unique<Quorin::CallingApp>())
    , m_strUserID(L"undefined")
    , m_pGeneratedData(std::move(pGeneratedData))
{
}

CZORBaseApp_Edit::~CZORBaseApp_Edit()
{
    // m_pInstanceData is declared before the other members, so left to itself it would be
    // destroyed after them. The explicit reset ends it while the queue, picture store and
    // generated data still exist.
    if (m_pInstanceData) {
        m_pInstanceData->m_ClearDocumentReady();
        m_pInstanceData.reset();
    }
}

CZORInstanceData* CZORBaseApp_Edit::getInstanceData()
{
    return m_pInstanceData.get();
}

CZORInterface* CZORBaseApp_Edit::m_GetInterface()
{
    // Every interface of an instance comes from m_CreateInterface, so the
    // plan's interface is the application's kind.
    return m_pInstanceData ? static_cast<CZORInterface*>(m_pInstanceData->m_GetPlanInterface()) : nullptr;
}

std::unique_ptr<CZORInterface> CZORBaseApp_Edit::m_CreateInterface(CZORInstanceData_Edit* pInstance,
                                                                   CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                                   CZORSymbolList* pSymbols)
{
    CQuorinObjectFactory* pFactory = m_GetFactory();
    return pFactory ? pFactory->m_CreateInterface(this, pInstance, pPNGStore, pUIFactory, pSymbols, m_GetPages())
                    : nullptr;
}

CZORInstanceData* CZORBaseApp_Edit::m_CreateInstance()
{
    // Only the making is skipped when an instance exists; the steps below run again on each call.
    if (!m_pInstanceData && m_GetFactory())
        m_pInstanceData = m_GetFactory()->m_CreateInstanceData(this);
    if (!m_pInstanceData)
        return nullptr;
    if (CZORData_Edit* pData = m_GetData())
        pData->m_SetEPCMode(m_IsEPCEnabled());
    m_InitInstance();
    // Filled only while empty, so a repeated call does not add the names twice.
    if (CZORSymbolList* pSymbols = m_GetSymbolNames(); pSymbols && pSymbols->empty())
        FillSymbolNames(*pSymbols);
    if (CZORInterface* pInterface = m_GetInterface())
        pInterface->m_DeleteTopToolbar();
    return m_pInstanceData.get();
}

void CZORBaseApp_Edit::m_InitInstance()
{
    if (CZORInterface* pInterface = m_GetInterface()) {
        pInterface->m_EnsureGeneratedData();
        pInterface->m_SetOpenMode(0);
    }
    if (!s_bImagesChecked) {
        // The answer is not used: a failed unpack is logged and tried again
        // at the next start.
        m_UnpackImages(m_GetImagesFolder());
        s_bImagesChecked = true;
    }
}

// The guard matters: calling m_CreateInstance on a live instance would set its open mode back to 0
// and delete the top toolbar again.
void CZORBaseApp_Edit::m_EnsureInstance()
{
    if (!m_pInstanceData)
        m_CreateInstance();
}

bool CZORBaseApp_Edit::m_WereImagesChecked()
{
    return s_bImagesChecked;
}

int CZORBaseApp_Edit::m_ShowErrorText(const CString& strText, int /*nFlag*/)
{
    m_LogError(strText);
    return m_MessageBox(strText, 0, nullptr, nullptr);
}

void CZORBaseApp_Edit::m_ReportError(const CString& strMessage, const CString& strActionWord, bool bClose)
{
    // The close note goes into this copy alone. With the action word "Save" the log gains a second
    // line "(Save: the report asked to close)", while the user sees just strMessage.
    CString entry = strMessage;
    if (bClose)
        entry += CString(L"\r\n(") + strActionWord + L": the report asked to close)";
    m_LogError(entry);
    m_MessageBox(strMessage, 0, nullptr, nullptr);
}

void CZORBaseApp_Edit::m_LoadContents()
{
    // Asks the virtual getter, so contents supplied by an override also prevent the load.
    if (m_GetContents() != nullptr)
        return;
    m_pContents = std::make_unique<CContents>();
    m_pContents->m_Load();
}

bool CZORBaseApp_Edit::m_IsDocumentReady()
{
    // The instance is tested for null before it is asked, so this may be called before
    // m_CreateInstance.
    return m_CanRunActions() && m_pInstanceData && m_pInstanceData->m_IsDocumentReady() != 0;
}

CZORData_Edit* CZORBaseApp_Edit::m_GetData()
{
    CZORData* pData = m_pInstanceData ? m_pInstanceData->getdata() : nullptr;
    return pData ? pData->m_GetDataEdit() : nullptr;
}

CString CZORBaseApp_Edit::m_GetImagesFolder()
{
    return FileSystem::m_GetAppDataFolder() + L"/images";
}

/*
 * Supplies the application with folders, settings, time, identifiers and web links from GLib and
 * GIO. m_SetPlatformFolders is static, so it can run before an object exists. Settings pass
 * through one key-file object, with booleans stored as integers, and a failed write is logged
 * rather than returned to the caller. Strings that GLib allocates are copied into a CString and
 * freed on the spot. The destructor detaches the pending main-loop sources before the members they
 * use go away.
 */
#include "platform/gtk/ZORAppGtk.h"

#include "app/GeneratedDataBase.h"
#include "app/ImagesFolder.h"
#include "drawing/Picture.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "platform/gtk/GlibText.h"
#include "platform/cairo/DrawCairo.h"
#include "platform/cairo/PictureCairo.h"
#include "platform/generated/GeneratedDataIpad.h"
#include "platform/gtk/DrawingViewAdapter.h"
#include "platform/gtk/KeyFileSettings.h"
#include "platform/gtk/QuorinObjectFactoryGtk.h"
#include "ui/PageCache.h"

#include <gio/gio.h>
#include <glib.h>

#include <utility>

namespace {

CString JoinPath(const char* pFirst, const char* pSecond)
{
    gchar* pPath = g_build_filename(pFirst, pSecond, nullptr);
    CString path = TextFromGlib(pPath);
    g_free(pPath);
    return path;
}

// The base class needs a factory in its constructor, so the choice is made while the arguments are
// built.
std::unique_ptr<CQuorinObjectFactory> OrPlatformFactory(std::unique_ptr<CQuorinObjectFactory> pFactory)
{
    if (pFactory)
        return pFactory;
    return std::make_unique<CQuorinObjectFactoryGtk>();
}

} // namespace

void CZORAppGtk::m_SetPlatformFolders()
{
    // Null when the desktop defines no documents folder; the home folder serves instead. GLib owns
    // both strings, so neither is freed.
    const char* pDocuments = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    FileSystem::m_SetDocumentsFolder(TextFromGlib(pDocuments ? pDocuments : g_get_home_dir()));
    const CString support = JoinPath(g_get_user_data_dir(), "quorin");
    // Makes missing parent folders too and accepts an existing folder; 0700 gives access to the
    // owner alone.
    g_mkdir_with_parents(Text::m_ToUtf8(support).c_str(), 0700);
    FileSystem::m_SetAppSupportFolder(support);
}

CString CZORAppGtk::m_GetDefaultsPath()
{
    gchar* pPath = g_build_filename(g_get_user_config_dir(), "quorin", "defaults.ini", nullptr);
    CString path = TextFromGlib(pPath);
    g_free(pPath);
    return path;
}

// The adapter receives this object while it is still being built: members declared after
// m_pViewAdapter aren't initialised yet, so the adapter's constructor must not use them.
CZORAppGtk::CZORAppGtk(std::unique_ptr<CQuorinObjectFactory> pFactory, const CString& strDefaultsPath)
    : CZORBaseApp_Edit(OrPlatformFactory(std::move(pFactory)),
                       std::make_unique<CPNGStore>(std::make_unique<CPNGCreatorCairo>()),
                       std::make_unique<CGeneratedData_ipad>())
    , m_pSettings(std::make_unique<CKeyFileSettings>(strDefaultsPath))
    , m_pPageCache(std::make_unique<CPageCache>())
    , m_pViewAdapter(std::make_unique<CDrawingViewAdapter>(this))
{
}

// Both containers must hold only ids still attached to the main loop, since GLib logs a critical
// message when asked to remove an unknown one.
CZORAppGtk::~CZORAppGtk()
{
    for (const auto& [nID, nSource] : m_mapTimerSources)
        g_source_remove(nSource);
    m_mapTimerSources.clear();
    for (const unsigned int nSource : m_setUpdateSources)
        g_source_remove(nSource);
    m_setUpdateSources.clear();
}

// The previous adapter is destroyed here, so a pointer taken earlier from m_GetViewAdapter is no
// longer valid.
void CZORAppGtk::m_SetViewAdapter(std::unique_ptr<CDrawingViewAdapter> pAdapter)
{
    m_pViewAdapter = std::move(pAdapter);
}

uint64_t CZORAppGtk::m_GetTickCount()
{
    // Microseconds to whole milliseconds, rounded down: 1234567 gives 1234. Changes to the system
    // clock don't affect it, so it suits differences but not times of day.
    return static_cast<uint64_t>(g_get_monotonic_time() / 1000);
}

int CZORAppGtk::m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault)
{
    return m_pSettings->m_GetInt(strSection, strKey, nDefault);
}

CString CZORAppGtk::m_GetSettingString(const CString& strSection, const CString& strKey, const CString& strDefault)
{
    return m_pSettings->m_GetString(strSection, strKey, strDefault);
}

bool CZORAppGtk::m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault)
{
    // Any stored number other than 0 reads as true.
    return m_GetSettingInt(strSection, strKey, bDefault ? 1 : 0) != 0;
}

void CZORAppGtk::m_SetSettingInt(const CString& strSection, const CString& strKey, int nValue)
{
    if (!m_pSettings->m_SetInt(strSection, strKey, nValue))
        m_LogError(CString(L"The user defaults could not be written: ") + m_pSettings->m_GetPath());
}

void CZORAppGtk::m_SetSettingString(const CString& strSection, const CString& strKey, const CString& strValue)
{
    if (!m_pSettings->m_SetString(strSection, strKey, strValue))
        m_LogError(CString(L"The user defaults could not be written: ") + m_pSettings->m_GetPath());
}

void CZORAppGtk::m_SetSettingBool(const CString& strSection, const CString& strKey, bool bValue)
{
    m_SetSettingInt(strSection, strKey, bValue ? 1 : 0);
}

bool CZORAppGtk::m_UnpackImages(const CString& strFolder)
{
    return ImagesFolder::m_Check(strFolder, m_GetGeneratedData()->m_GetImagePackText());
}

CString CZORAppGtk::m_NewGUID()
{
    gchar* pGUID = g_uuid_string_random();
    CString guid = TextFromGlib(pGUID);
    g_free(pGUID);
    // GLib writes the hexadecimal digits in lower case.
    guid.MakeUpper();
    return guid;
}

CString CZORAppGtk::m_GetTimestamp()
{
    GDateTime* pNow = g_date_time_new_now_local();
    // Fields are zero-padded from year down to second, so the texts sort by time, except where the
    // local clock is set back.
    gchar* pText = g_date_time_format(pNow, "%Y%m%d%H%M%S");
    CString text = TextFromGlib(pText);
    g_free(pText);
    g_date_time_unref(pNow);
    return text;
}

std::unique_ptr<CZORDrawTextMeasurer> CZORAppGtk::m_CreateTextMeasurer()
{
    return std::make_unique<CZORDrawTextMeasurerCairo>();
}

bool CZORAppGtk::m_IsWebAddress(const CString& strURL)
{
    CString lower = strURL;
    lower.MakeLower();
    return (Text::m_StartsWith(lower, CString(L"http://")) && lower.GetLength() > 7) ||
           (Text::m_StartsWith(lower, CString(L"https://")) && lower.GetLength() > 8);
}

bool CZORAppGtk::m_OpenURL(const CString& strURL)
{
    // Other schemes (file:, a program's own) could start anything on the
    // machine; the pages only ever open web addresses.
    if (!m_IsWebAddress(strURL))
        return false;
    // True means a handler was launched, not that the page loaded; with no error argument, the
    // cause of a failure isn't kept.
    return g_app_info_launch_default_for_uri(Text::m_ToUtf8(strURL).c_str(), nullptr, nullptr) != FALSE;
}

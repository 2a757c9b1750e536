/*
 * Keeps settings in a GLib key file held in memory, which the constructor fills from disk. Reads
 * look only at that memory and fall back to the caller's default. Each setter changes the memory
 * first and then has m_Save write the whole file, so after a failed write later reads still see
 * the new value.
 */
#include "platform/gtk/KeyFileSettings.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <glib.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(const CString& text)
{
    return Text::m_ToUtf8(text);
}

// A whole decimal number within int, with an optional sign and nothing else.
bool ParseInt(const char* pText, int& nValue)
{
    if (pText == nullptr || *pText == '\0')
        return false;
    // strtol reports overflow through errno and does not clear it on success, so an old ERANGE
    // would spoil the test below.
    errno = 0;
    char* pEnd = nullptr;
    const long n = std::strtol(pText, &pEnd, 10);
    // The range test matters where long is wider than int: 3000000000 fits a 64-bit long but is
    // refused here.
    if (pEnd == pText || *pEnd != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return false;
    nValue = static_cast<int>(n);
    return true;
}

} // namespace

CKeyFileSettings::CKeyFileSettings(const CString& strPath)
    : m_strPath(strPath)
    , m_pKeyFile(g_key_file_new())
{
    g_key_file_load_from_file(m_pKeyFile, Utf8(strPath).c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
}

CKeyFileSettings::~CKeyFileSettings()
{
    g_key_file_free(m_pKeyFile);
}

int CKeyFileSettings::m_GetInt(const CString& strSection, const CString& strKey, int nDefault) const
{
    // The raw value is read and parsed here, because GLib's own integer read gives 0 for a bad
    // value, not the caller's default.
    gchar* pValue = g_key_file_get_value(m_pKeyFile, Utf8(strSection).c_str(), Utf8(strKey).c_str(), nullptr);
    int nValue = nDefault;
    // g_strstrip trims in place and returns the same pointer, so pValue is still the one to free.
    if (pValue != nullptr && !ParseInt(g_strstrip(pValue), nValue))
        nValue = nDefault;
    g_free(pValue);
    return nValue;
}

CString CKeyFileSettings::m_GetString(const CString& strSection, const CString& strKey,
                                      const CString& strDefault) const
{
    gchar* pValue = g_key_file_get_string(m_pKeyFile, Utf8(strSection).c_str(), Utf8(strKey).c_str(), nullptr);
    if (pValue == nullptr)
        return strDefault;
    CString value;
    try {
        value = Text::m_FromUtf8(pValue);
    } catch (const std::exception&) {
        value = strDefault;
    }
    g_free(pValue);
    return value;
}

bool CKeyFileSettings::m_SetInt(const CString& strSection, const CString& strKey, int nValue)
{
    g_key_file_set_integer(m_pKeyFile, Utf8(strSection).c_str(), Utf8(strKey).c_str(), nValue);
    return m_Save();
}

bool CKeyFileSettings::m_SetString(const CString& strSection, const CString& strKey, const CString& strValue)
{
    g_key_file_set_string(m_pKeyFile, Utf8(strSection).c_str(), Utf8(strKey).c_str(), Utf8(strValue).c_str());
    return m_Save();
}

bool CKeyFileSettings::m_Save()
{
    gsize nLength = 0;
    gchar* pData = g_key_file_to_data(m_pKeyFile, &nLength, nullptr);
    if (pData == nullptr)
        return false;
    CString text;
    try {
        text = Text::m_FromUtf8(std::string(pData, nLength));
    } catch (const std::exception&) {
        g_free(pData);
        return false;
    }
    g_free(pData);
    gchar* pFolder = g_path_get_dirname(Utf8(m_strPath).c_str());
    // Missing folders are made for their owner alone; existing ones keep their mode.
    g_mkdir_with_parents(pFolder, 0700);
    g_free(pFolder);
    return FileSystem::m_WritePrivateTextFile(m_strPath, text);
}

// The stored values of "settings.txt": key=value lines, CR LF, in key order.

#include "app/ZORBaseAppEdit.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"

namespace {

// Keeps string settings in a map that is read from and written back to one text file.
// m_LoadSettings parses the file into the map, m_GetStoredValue and m_SetStoredValue work on the
// map alone, and m_SaveStoredValues turns the map into text and hands it to the disk. The setter
// refuses what the line format cannot carry, so a saved pair with a value parses back unchanged.
bool HoldsLineEnd(const CString& text)
{
    return text.Find(L'\r') >= 0 || text.Find(L'\n') >= 0;
}

} // namespace

CString CZORBaseApp_Edit::m_GetSettingsPath()
{
    return FileSystem::m_GetAppDataFolder() + L"/settings.txt";
}

void CZORBaseApp_Edit::m_LoadSettings()
{
    const CString text = FileSystem::m_ReadTextFile(m_GetSettingsPath());
    m_bSettingsLoaded = true;
    m_ParseStoredValues(text);
}

CString CZORBaseApp_Edit::m_GetStoredValue(const CString& strKey) const
{
    const auto it = m_mapStoredValues.find(strKey);
    return it == m_mapStoredValues.end() ? CString() : it->second;
}

bool CZORBaseApp_Edit::m_SetStoredValue(const CString& strKey, const CString& strValue)
{
    // Such a key or value would not read back as written.
    if (strKey.IsEmpty() || strKey.Find(L'=') >= 0 || HoldsLineEnd(strKey) || HoldsLineEnd(strValue))
        return false;
    m_mapStoredValues[strKey] = strValue;
    return true;
}

void CZORBaseApp_Edit::m_ParseStoredValues(const CString& strText)
{
    CString rest = strText;
    while (!rest.IsEmpty()) {
        const CString line = Text::m_TakeLine(rest);
        const int nEquals = line.Find(L'=');
        if (nEquals < 0)
            continue;
        const CString key = line.Left(nEquals);
        // Only the first "=" separates: "a=b=c" gives the key "a" and the value "b=c", so the
        // setter bans the sign in keys but not in values.
        const CString value = line.Mid(static_cast<size_t>(nEquals) + 1);
        // Parsing merges into the map: a later line with the same key wins, and "a=" leaves an
        // earlier value of "a" in place.
        if (!value.IsEmpty() && !key.IsEmpty())
            m_mapStoredValues[key] = value;
    }
}

CString CZORBaseApp_Edit::m_GetStoredValuesText() const
{
    CString text;
    for (const auto& [key, value] : m_mapStoredValues) {
        // Storing an empty value thus drops the key from the file; m_GetStoredValue answers an
        // empty string either way.
        if (!value.IsEmpty())
            text += key + L"=" + value + L"\r\n";
    }
    return text;
}

void CZORBaseApp_Edit::m_SaveStoredValues()
{
    m_SaveSettings(m_GetStoredValuesText());
}

void CZORBaseApp_Edit::m_SaveSettings(const CString& strText)
{
    const CString path = m_GetSettingsPath();
    // The existence test lets an empty text still create a missing file.
    if (FileSystem::m_FileExists(path) && FileSystem::m_ReadTextFile(path) == strText)
        return;
    if (!FileSystem::m_WritePrivateTextFile(path, strText))
        m_LogError(CString(L"CZORBaseApp_Edit::m_SaveSettings:\r\ncould not write ") + path);
}

#pragma once

// The user's defaults: a GLib key file (group = section, key = key), read
// once and written whole, through a temporary file and a rename, after each
// change. A value that is absent, or not a whole number where a number is
// asked, reads as the caller's default.

#include "foundation/CString.h"

typedef struct _GKeyFile GKeyFile;

class CKeyFileSettings {
public:
    // Reads the file when there is one; a file that does not parse starts
    // the settings empty (and is replaced at the first write).
    explicit CKeyFileSettings(const CString& strPath);
    ~CKeyFileSettings();
    CKeyFileSettings(const CKeyFileSettings&) = delete;
    CKeyFileSettings& operator=(const CKeyFileSettings&) = delete;

    int m_GetInt(const CString& strSection, const CString& strKey, int nDefault) const;
    CString m_GetString(const CString& strSection, const CString& strKey, const CString& strDefault) const;
    // False when the file could not be written (the value is kept in memory).
    bool m_SetInt(const CString& strSection, const CString& strKey, int nValue);
    bool m_SetString(const CString& strSection, const CString& strKey, const CString& strValue);

    const CString& m_GetPath() const { return m_strPath; }

private:
    bool m_Save();

    CString m_strPath;
    GKeyFile* m_pKeyFile;
};

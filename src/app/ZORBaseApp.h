#pragma once

// The application object: settings, the energy-survey switch and the
// platform services that the portable code reaches through it.

#include "foundation/CString.h"

class CZORBaseApp {
public:
    CZORBaseApp() = default;
    virtual ~CZORBaseApp() = default;

    CZORBaseApp(const CZORBaseApp&) = delete;
    CZORBaseApp& operator=(const CZORBaseApp&) = delete;

    // The settings readers: the stored value of the key in the section, or the default.
    virtual int m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault) = 0;
    virtual bool m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault) = 0;
    virtual bool m_IsEPCEnabled() = 0;

    // The error log "errorlog.txt" in the data folder. Each entry is CR LF
    // CR LF, the local time as "%Y%m%d %H:%M:%S", CR LF and the message.
    static CString m_GetErrorLogPath();
    static void m_LogError(const CString& strMessage);
};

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
};

#pragma once

// The current request of a calling survey application: a verb, "?" and a
// body of tags ("appname", "propertyid", "callingscheme", "id",
// "quorinid"). The request texts only, all empty for no request; what the
// application does with a request is its own business.

#include "foundation/CString.h"

namespace Quorin {

class CallingApp {
public:
    CallingApp() = default;
    CallingApp(const CallingApp&) = delete;
    CallingApp& operator=(const CallingApp&) = delete;

    // Keeps the whole text; without a "?" nothing else changes. Otherwise
    // the verb is the text before the first "?" and the tags are read from
    // the body (a missing tag reads as empty; values as they stand).
    void m_ParseRequest(const CString& strRequest);

    const CString& m_GetRequestText() const { return m_strRequest; }
    const CString& m_GetVerb() const { return m_strVerb; }
    const CString& m_GetAppName() const { return m_strAppName; }
    const CString& m_GetCallingScheme() const { return m_strCallingScheme; }
    const CString& m_GetPropertyID() const { return m_strPropertyId; }
    const CString& m_GetUploadID() const { return m_strId; }
    const CString& m_GetQuorinID() const { return m_strQuorinId; }
    void m_SetAppName(const CString& s) { m_strAppName = s; }
    void m_SetPropertyID(const CString& s) { m_strPropertyId = s; }
    void m_SetCallingScheme(const CString& s) { m_strCallingScheme = s; }
    // The part of the application name after its last "."; the whole name
    // without one.
    CString m_GetAppShortName() const;

    CString m_strRequest;
    CString m_strVerb;
    CString m_strAppName;
    CString m_strPropertyId;
    CString m_strCallingScheme;
    // "id" of an upload request.
    CString m_strId;
    CString m_strQuorinId;
    CString m_strRequestId;
};

} // namespace Quorin

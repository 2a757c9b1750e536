#pragma once

// The current request of a calling survey application: a verb, "?" and a
// body of tags ("appname", "propertyid", "callingscheme", "id",
// "quorinid"). The request texts only, all empty for no request; what the
// application does with a request is its own business. Also the texts of
// the replies and the checks a request address must pass, since requests
// come from outside the program and their names reach file names.

#include "foundation/CString.h"

#include <memory>
#include <string>

class CUploadJob;

namespace Quorin {

class CallingApp {
public:
    CallingApp();
    ~CallingApp();
    CallingApp(const CallingApp&) = delete;
    CallingApp& operator=(const CallingApp&) = delete;

    // Keeps the whole text; without a "?" nothing else changes. Otherwise
    // the verb is the text before the first "?" and the tags are read from
    // the body (a missing tag reads as empty; values as they stand).
    void m_ParseRequest(const CString& strRequest);
    // Back to no request, every text empty. The object stays the same one,
    // so that whoever holds it while a reply leaves sees the empty request.
    void m_Clear();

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
    // Whether every name of the request (application, property id, upload
    // id, quorin id, scheme suffix) is a safe name (see m_IsSafeName).
    bool m_HasSafeNames() const;

    // ---- the upload job ----
    // An "upload" request makes one with its "id" (replacing any earlier
    // one); every other request and m_Clear drop it. Null without one.
    CUploadJob* m_GetUploadJob() const { return m_pUploadJob.get(); }
    void m_DropUploadJob();

    // ---- replies ----
    // "<quorin><yourid>..</yourid><result>..</result>" with "<quorinid>"
    // and "<requestid>" when they are not empty, then "</quorin>". "&", "<"
    // and ">" of every value are escaped, so a value cannot add elements.
    static CString m_MakeReply(const CString& strYourId, const CString& strResult, const CString& strQuorinId,
                               const CString& strRequestId);
    // The "OK" reply: the "main" element of the container text (the
    // property XML) goes in unchanged as its data.
    static CString m_MakeOKReply(const CString& strContainer, const CString& strYourId);
    // "&", "<" and ">" as entities.
    static CString m_EscapeXml(const CString& strValue);

    // ---- request addresses ----
    // Letters, digits, ".", "_" and "-", without "..": a name that is safe
    // in a file name and a scheme; empty is safe.
    static bool m_IsSafeName(const CString& strName);
    // The request text of a "quorin:" address (an optional "//" after the
    // colon; the rest percent-encoded UTF-8). False with the reason for an
    // address of another scheme, a bad escape, text that is not UTF-8 or
    // an address longer than kMaxAddressBytes.
    static bool m_DecodeAddress(const std::string& strAddress, CString& strRequest, CString& strError);
    static constexpr size_t kMaxAddressBytes = 64 * 1024;
    // Percent-encoding of a URL component: the UTF-8 bytes of everything
    // but letters, digits, "-", ".", "_" and "~" as "%XX".
    static CString m_PercentEncode(const CString& strValue);
    // The calling application's scheme: the name, plus "-" and the suffix
    // when there is one; empty when that is no valid scheme
    // ([a-z][a-z0-9+.-]*).
    static CString m_MakeScheme(const CString& strAppName, const CString& strSuffix);
    // scheme "://quorin?" key "=" value, key and value percent-encoded;
    // empty when the scheme is not valid.
    static CString m_MakeReplyAddress(const CString& strAppName, const CString& strSuffix, const CString& strKey,
                                      const CString& strValue);

    CString m_strRequest;
    CString m_strVerb;
    CString m_strAppName;
    CString m_strPropertyId;
    CString m_strCallingScheme;
    // "id" of an upload request.
    CString m_strId;
    CString m_strQuorinId;
    CString m_strRequestId;

private:
    std::unique_ptr<CUploadJob> m_pUploadJob;
};

} // namespace Quorin

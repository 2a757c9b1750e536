// Request addresses of calling applications: any bytes are decoded,
// checked and parsed without harm, and every reply made from a request
// reads back through the XML layer with the caller's own id, so that no
// value can add elements to a reply or keys to its address.

#include "FuzzInput.h"

#include "documents/CallingApp.h"
#include "documents/XmlDocument.h"
#include "foundation/Text.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Quorin::CallingApp;
    CString strRequest;
    CString strError;
    const std::string strAddress(reinterpret_cast<const char*>(data), size);
    if (!CallingApp::m_DecodeAddress(strAddress, strRequest, strError)) {
        if (strError.IsEmpty() || !strRequest.IsEmpty())
            fuzzinput::Finding("a refused address without its reason");
        return 0;
    }
    CallingApp request;
    request.m_ParseRequest(strRequest);
    const bool bSafe = request.m_HasSafeNames();

    const CString strReply = CallingApp::m_MakeReply(request.m_GetPropertyID(), CString(L"Cancelled"),
                                                     request.m_GetQuorinID(), request.m_GetUploadID());
    const CString strYourId = CXmlDocument::m_GetTagText(strReply, CString(L"yourid"));
    if (strYourId != CallingApp::m_EscapeXml(request.m_GetPropertyID()))
        fuzzinput::Finding("the reply's id reads back changed");
    if (bSafe && strYourId != request.m_GetPropertyID())
        fuzzinput::Finding("a plain id was escaped");
    if (CXmlDocument::m_GetTagText(strReply, CString(L"result")) != L"Cancelled")
        fuzzinput::Finding("a value changed the reply's result");

    // The address carries the reply as one value: it decodes back whole.
    const CString strSent = CallingApp::m_MakeReplyAddress(request.m_GetAppName(), request.m_GetCallingScheme(),
                                                           request.m_GetVerb() + L"-result", strReply);
    if (strSent.IsEmpty())
        return 0;
    const int nEq = strSent.Find(L'=');
    if (nEq < 0 || strSent.Find(L'&') >= 0 || strSent.Find(L'#') >= 0 || strSent.Find(L'=', nEq + 1) >= 0)
        fuzzinput::Finding("a reply address with more than one key");
    CString strBack;
    if (!CallingApp::m_DecodeAddress("quorin:" + Text::m_ToUtf8(strSent.Mid(static_cast<size_t>(nEq) + 1)), strBack,
                                     strError) ||
        strBack != strReply)
        fuzzinput::Finding("the reply address does not decode to the reply");
    return 0;
}

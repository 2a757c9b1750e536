/*
 * Handles requests from a calling application and the answers to them. m_DecodeAddress turns a
 * "quorin:" address into the request text, and m_ParseRequest splits that text into a verb and its
 * fields, which stay in the object until the next request or m_Clear. Parsing does not check the
 * names; m_HasSafeNames is a separate call. Answers are built as XML text or, by
 * m_MakeReplyAddress, as a percent-encoded address.
 */
#include "documents/CallingApp.h"
#include "documents/UploadJob.h"

#include "documents/XmlDocument.h"
#include "foundation/PercentDecoding.h"
#include "foundation/Text.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Quorin {

namespace {

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsAsciiDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

} // namespace

CallingApp::CallingApp() = default;
// Defined here, where UploadJob.h is included, because destroying the owned job needs its complete
// type.
CallingApp::~CallingApp() = default;

void CallingApp::m_DropUploadJob()
{
    m_pUploadJob.reset();
}

void CallingApp::m_ParseRequest(const CString& strRequest)
{
    m_strRequest = strRequest;
    // Without a "?" only the stored text changes; the verb, the fields and the upload job stay as
    // they were.
    if (strRequest.Find(L'?') < 0)
        return;
    const std::pair<CString, CString> parts = Text::m_SplitAtFirst(strRequest, CString(L"?"));
    const CString& body = parts.second;
    m_strVerb = parts.first;
    m_strAppName = Text::m_GetTagValue(body, CString(L"appname"));
    m_strPropertyId = Text::m_GetTagValue(body, CString(L"propertyid"));
    m_strCallingScheme = Text::m_GetTagValue(body, CString(L"callingscheme"));
    // The previous job goes whatever the verb is, so after parsing there is a job only for
    // "upload". m_strId and m_strQuorinId are read for their own verbs alone and otherwise keep
    // their values until m_Clear.
    m_pUploadJob.reset();
    if (m_strVerb == L"upload") {
        m_strId = Text::m_GetTagValue(body, CString(L"id"));
        m_pUploadJob = std::make_unique<CUploadJob>(m_strId);
    }
    if (m_strVerb == L"edit")
        m_strQuorinId = Text::m_GetTagValue(body, CString(L"quorinid"));
}

void CallingApp::m_Clear()
{
    for (CString* pText : {&m_strRequest, &m_strVerb, &m_strAppName, &m_strPropertyId, &m_strCallingScheme, &m_strId,
                           &m_strQuorinId, &m_strRequestId})
        pText->Empty();
    m_pUploadJob.reset();
}

CString CallingApp::m_GetAppShortName() const
{
    // "a.b.planner" gives "planner"; a name without a dot is returned whole.
    const int nDot = Text::m_FindLast(m_strAppName, CString(L"."));
    return nDot < 0 ? m_strAppName : m_strAppName.Mid(static_cast<size_t>(nDot) + 1);
}

bool CallingApp::m_HasSafeNames() const
{
    // Fields the request did not fill pass, since m_IsSafeName accepts an empty name.
    for (const CString* pName : {&m_strAppName, &m_strPropertyId, &m_strId, &m_strQuorinId, &m_strCallingScheme})
        if (!m_IsSafeName(*pName))
            return false;
    return true;
}

// ---- replies ----

CString CallingApp::m_EscapeXml(const CString& strValue)
{
    // Building a new text in one pass keeps the "&" of an inserted entity from being escaped
    // again. Quotes stay as they are, so the result suits element text, not attribute values.
    std::wstring out;
    out.reserve(strValue.imp.size());
    for (const wchar_t c : strValue.imp) {
        if (c == L'&')
            out += L"&amp;";
        else if (c == L'<')
            out += L"&lt;";
        else if (c == L'>')
            out += L"&gt;";
        else
            out += c;
    }
    return CString(out);
}

CString CallingApp::m_MakeReply(const CString& strYourId, const CString& strResult, const CString& strQuorinId,
                                const CString& strRequestId)
{
    CString strValue = CString(L"<yourid>") + m_EscapeXml(strYourId) + L"</yourid><result>" +
                       m_EscapeXml(strResult) + L"</result>";
    // The two ids are optional: an empty one leaves its element out, while the first two elements
    // are written even when empty.
    if (!strQuorinId.IsEmpty())
        strValue += CString(L"<quorinid>") + m_EscapeXml(strQuorinId) + L"</quorinid>";
    if (!strRequestId.IsEmpty())
        strValue += CString(L"<requestid>") + m_EscapeXml(strRequestId) + L"</requestid>";
    return CString(L"<quorin>") + strValue + L"</quorin>";
}

CString CallingApp::m_MakeOKReply(const CString& strContainer, const CString& strYourId)
{
    return CString(L"<quorin>\r\n<yourid>") + m_EscapeXml(strYourId) + L"</yourid>\r\n<result>OK</result>\r\n<data>" +
           CXmlDocument::m_GetTagText(strContainer, CString(L"main")) + L"\r\n</data>\r\n</quorin>";
}

// ---- request addresses ----

bool CallingApp::m_IsSafeName(const CString& strName)
{
    // Slashes, blanks and letters beyond ASCII are refused. Single dots are allowed, so "a.b-1"
    // passes, but "a..b" fails the last test.
    for (const wchar_t c : strName.imp)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != L'.' && c != L'_' && c != L'-')
            return false;
    return strName.Find(CString(L"..")) < 0;
}

bool CallingApp::m_DecodeAddress(const std::string& strAddress, CString& strRequest, CString& strError)
{
    strRequest.Empty();
    if (strAddress.size() > kMaxAddressBytes) {
        strError = L"The request address is longer than 64 KiB.";
        return false;
    }
    const std::string strScheme = "quorin:";
    // The length is tested first because std::equal reads as many characters of the address as the
    // scheme has. Capitals in the address are folded, so "QUORIN:" is accepted.
    if (strAddress.size() < strScheme.size() ||
        !std::equal(strScheme.begin(), strScheme.end(), strAddress.begin(),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); })) {
        strError = L"The request address is not a \"quorin:\" address.";
        return false;
    }
    // Decoding starts at offset 7, or at 9 when two slashes follow the scheme.
    size_t nAt = strScheme.size();
    if (strAddress.compare(nAt, 2, "//") == 0)
        nAt += 2;
    switch (PercentDecoding::m_Decode(strAddress, nAt, strRequest)) {
    case PercentDecoding::Result::BadEscape:
        strError = L"The request address holds a \"%\" without two hex digits.";
        return false;
    case PercentDecoding::Result::NotUtf8:
        strError = L"The request address is not UTF-8 text.";
        return false;
    case PercentDecoding::Result::Ok:
        break;
    }
    return true;
}

CString CallingApp::m_PercentEncode(const CString& strValue)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::wstring out;
    // Each UTF-8 byte is encoded by itself: U+00E9 is the bytes C3 A9 and becomes "%C3%A9". The
    // bytes are unsigned, which keeps both indexes into kHex between 0 and 15.
    for (const unsigned char c : Text::m_ToUtf8(strValue.imp)) {
        if ((c < 0x80 && (IsAsciiLetter(c) || IsAsciiDigit(c))) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<wchar_t>(c);
        } else {
            out += L'%';
            out += static_cast<wchar_t>(kHex[c >> 4]);
            out += static_cast<wchar_t>(kHex[c & 15]);
        }
    }
    return CString(out);
}

CString CallingApp::m_MakeScheme(const CString& strAppName, const CString& strSuffix)
{
    const CString strScheme = strSuffix.IsEmpty() ? strAppName : strAppName + L"-" + strSuffix;
    // Capitals are refused, not folded. An empty application name with a suffix fails here too,
    // since the scheme would begin with "-".
    if (strScheme.IsEmpty() || !(strScheme.imp[0] >= L'a' && strScheme.imp[0] <= L'z'))
        return CString();
    for (const wchar_t c : strScheme.imp)
        if (!(c >= L'a' && c <= L'z') && !IsAsciiDigit(c) && c != L'+' && c != L'.' && c != L'-')
            return CString();
    return strScheme;
}

CString CallingApp::m_MakeReplyAddress(const CString& strAppName, const CString& strSuffix, const CString& strKey,
                                       const CString& strValue)
{
    const CString strScheme = m_MakeScheme(strAppName, strSuffix);
    if (strScheme.IsEmpty())
        return CString();
    // Key and value are encoded separately, so a "=" or "&" inside them cannot be taken for a
    // separator; the value "a b" goes out as "a%20b".
    try {
        return strScheme + L"://quorin?" + m_PercentEncode(strKey) + L"=" + m_PercentEncode(strValue);
    } catch (const std::range_error&) {
        // A text that has no UTF-8 form cannot be sent.
        return CString();
    }
}

} // namespace Quorin

#include "documents/CallingApp.h"

#include "foundation/Text.h"

#include <utility>

namespace Quorin {

void CallingApp::m_ParseRequest(const CString& strRequest)
{
    m_strRequest = strRequest;
    if (strRequest.Find(L'?') < 0)
        return;
    const std::pair<CString, CString> parts = Text::m_SplitAtFirst(strRequest, CString(L"?"));
    const CString& body = parts.second;
    m_strVerb = parts.first;
    m_strAppName = Text::m_GetTagValue(body, CString(L"appname"));
    m_strPropertyId = Text::m_GetTagValue(body, CString(L"propertyid"));
    m_strCallingScheme = Text::m_GetTagValue(body, CString(L"callingscheme"));
    if (m_strVerb == L"upload")
        m_strId = Text::m_GetTagValue(body, CString(L"id"));
    if (m_strVerb == L"edit")
        m_strQuorinId = Text::m_GetTagValue(body, CString(L"quorinid"));
}

CString CallingApp::m_GetAppShortName() const
{
    const int nDot = Text::m_FindLast(m_strAppName, CString(L"."));
    return nDot < 0 ? m_strAppName : m_strAppName.Mid(static_cast<size_t>(nDot) + 1);
}

} // namespace Quorin

#pragma once

// The current request of a calling survey application: its verb and the
// texts it carried. Reading requests and replying come with the protocol;
// so far it only holds the texts, all empty for no request.

#include "foundation/CString.h"

namespace Quorin {

class CallingApp {
public:
    CallingApp() = default;
    CallingApp(const CallingApp&) = delete;
    CallingApp& operator=(const CallingApp&) = delete;

    CString m_strVerb;
    CString m_strAppName;
    CString m_strPropertyId;
    CString m_strCallingScheme;
    CString m_strId;
    CString m_strQuorinId;
    CString m_strRequestId;
};

} // namespace Quorin

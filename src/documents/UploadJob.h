#pragma once

// A calling application's request to upload one of its offline plans to
// the web application. The request owns it; the bridge moves it through
// its states and answers the caller with the status text.

#include "foundation/CString.h"

class CUploadJob {
public:
    explicit CUploadJob(const CString& strID) : m_strID(strID) {}

    // The status texts the caller receives.
    static constexpr const wchar_t* kAttemptingUpload = L"AttemptingUpload";
    static constexpr const wchar_t* kUploaded = L"Uploaded";
    static constexpr const wchar_t* kFailed = L"Failed";
    static constexpr const wchar_t* kIDNotFound = L"IDNotFound";
    static constexpr const wchar_t* kCancelledByUser = L"CancelledByUser";

    // The caller's property id, with which the plan's offline file begins.
    CString m_strID;
    bool m_bFailed = false;
    // Upload to the account now logged in without asking the page first.
    bool m_bUploadToCurrent = false;
    bool m_bReserved = true;
    CString m_strStatus;
    // The plan id and request id the page reported for the uploaded plan.
    CString m_strQuorinID;
    CString m_strRequestID;
};

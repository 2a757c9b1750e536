// The editable document, part: opening. Plan archive files, container
// files (the property XML with the compressed archive), bare compressed
// buffers, texts handed over by the web page, and "<zoropen>" requests of
// calling survey applications, which are checked and answered with a
// result word.
//
// Whatever fails to decode or load leaves no document open.

#include "documents/ZORDataEdit.h"

#include "documents/CallingApp.h"
#include "documents/DocumentHost.h"
#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/FileSystem.h"
#include "foundation/ScopedAssign.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <vector>

namespace {

// Turns a path, a text or a calling application's request into an open plan. m_OpenDocument and
// m_OpenAutoLater post the work to the host, m_OpenDeferred passes it to m_OpenFile, and that
// picks m_Open for paths and requests or m_OpenText for encoded plans. Decoded buffers meet in
// m_LoadFromStream, which closes the previous document, reads the archive and ends in m_AfterOpen.
// A request travels in m_strPendingText, which must be filled before m_Open runs.
const wchar_t* const kSilentMark = L"<silent/>";
const wchar_t* const kRequestMark = L"<zoropen>";

// The value of the first element of the name, and whether the element is
// there at all (its start tag and an end tag after it).
CString TagValue(const CString& text, const wchar_t* pszName, bool* pPresent = nullptr)
{
    // The start tag must match exactly, without attributes. The flag tells an empty element from a
    // missing one: "<town></town>" is present with an empty value, so a caller can clear the
    // field.
    const CString strOpen = CString(L"<") + pszName + L">";
    const int nOpen = text.Find(strOpen);
    const bool bPresent = nOpen >= 0 && text.Find(CString(L"</") + pszName + L">", nOpen) >= 0;
    if (pPresent != nullptr)
        *pPresent = bPresent;
    return bPresent ? Text::m_GetTagValue(text, CString(pszName)) : CString();
}

// The folder part of a path, up to and including its last "/" or "\".
CString FolderOf(const CString& strPath)
{
    // When there is no separator the search result becomes -1 and the folder is empty. For
    // "plans/a.zor" the index is 5, and the first 6 characters give "plans/".
    const int nAt = static_cast<int>(strPath.imp.find_last_of(L"/\\"));
    return nAt < 0 ? CString() : strPath.LeftChars(nAt + 1);
}

bool IsContainerExtension(const CString& strExtension)
{
    return strExtension == L"zorxml" || strExtension == L"etech" || strExtension == L"rdsapgo";
}

} // namespace

// Two names are built in and the rest come from the host's configuration. m_ServeOpenRequest asks
// here before the name is used as a file extension in the offline folder.
bool CZORData_Edit::m_IsAcceptedAppName(const CString& strName)
{
    if (strName == L"etech" || strName == L"appraisal")
        return true;
    if (m_pHost == nullptr || strName.IsEmpty())
        return false;
    for (const CString& strConfigured : m_pHost->m_GetConfiguredAppNames())
        if (strConfigured == strName)
            return true;
    return false;
}

void CZORData_Edit::m_CloseOpenDocument()
{
    if (!m_IsDocumentOpen())
        return;
    if (m_pHost != nullptr)
        m_pHost->m_ClearForDocument();
    // Asked again because the host's clearing may already have closed the document.
    if (m_IsDocumentOpen())
        m_CloseDocument();
}

// Brings host and document to the same state after an attempt. It can run twice for one open,
// first from m_LoadFromStream and then from m_Open with the same result, so its steps must bear
// repeating.
void CZORData_Edit::m_AfterOpen(bool bOpened)
{
    if (!bOpened) {
        if (m_pHost != nullptr)
            m_pHost->m_ClearForDocument();
        if (m_IsDocumentOpen())
            m_CloseDocument();
    }
    if (m_pHost == nullptr)
        return;
    if (bOpened)
        m_pHost->m_SetOpenMode(4);
    m_pHost->m_RecreateGroups();
    m_pHost->m_RedrawAll();
}

// ---- reading archives ----

bool CZORData_Edit::m_LoadFromStream(const CString& strName, CXFile& stream, bool bSilent)
{
    // The old document has to go before m_LoadPlan fills this same object.
    m_CloseOpenDocument();
    CString strError;
    {
        // Reading starts at the beginning, wherever decoding left the position. The inner block
        // ends the archive's life before the document is worked on further.
        stream.m_SeekToBegin();
        CArchive ar(&stream, 1);
        strError = m_LoadPlan(ar, strName, bSilent, false);
    }
    // A copy drops the address and file name of its source and takes its own shape as its
    // identity. The flag is used up here, even after a failed load, so that the next open is an
    // ordinary one. An edit request is not applied to a copy.
    if (m_GetOpenAsCopy() != 0) {
        m_SetPostcode(CString());
        m_SetTown(CString());
        m_SetAddress(CString());
        m_SetFileName(CString());
        m_SetIdentityFingerprint(m_GetShapeFingerprint());
        m_SetOpenAsCopy(0);
    } else if (m_pHost != nullptr && m_pHost->m_GetCallingApp().m_GetVerb() == L"edit") {
        m_ApplyEditRequest(m_pHost->m_GetCallingApp().m_GetRequestText());
    }
    const bool bLoaded = strError.IsEmpty();
    if (!bLoaded && !bSilent && m_pHost != nullptr)
        m_pHost->m_ShowErrorText(CString(L"Could not load ZOR file.\r\n\r\n") + strError, 0);
    // Runs after the message and also for silent loads, so a failed load leaves no half-read plan
    // open.
    m_AfterOpen(bLoaded);
    return bLoaded;
}

// When neither form decodes, this returns false without closing anything itself; m_Open then does
// so through m_AfterOpen.
bool CZORData_Edit::m_OpenContainerText(const CString& strName, const CString& strText, bool bSilent)
{
    CXmlDocument document(strText);
    CXMemFile file;
    // A container holds the buffer in its "zorfile" element; a file that is
    // one bare buffer is read whole.
    if (document.m_Tag2File(file, CString(L"zorfile")) || document.m_Tag2File(file, CString()))
        return m_LoadFromStream(strName, file, bSilent);
    return false;
}

bool CZORData_Edit::m_OpenText(const CString& strName, const CString& strText)
{
    CString strBuffer = strText;
    CString strPlanName = strName;
    bool bSilent = false;
    if (Text::m_StartsWith(strBuffer, CString(kSilentMark))) {
        // The mark is 9 characters long, so "<silent/>ABC" leaves "ABC". This number must follow
        // any change to kSilentMark. The mark also becomes the plan's name.
        strBuffer = strBuffer.Mid(9);
        strPlanName = kSilentMark;
        bSilent = true;
    }
    CXmlDocument document(strBuffer);
    CXMemFile file;
    if (!document.m_Tag2File(file, CString())) {
        if (!bSilent && m_pHost != nullptr)
            m_pHost->m_ShowErrorText(CString(L"Could not load ZOR file.\r\n\r\nThe document holds no plan."), 0);
        // m_LoadFromStream is not reached on this path, so its closing step is done here.
        m_AfterOpen(false);
        return false;
    }
    return m_LoadFromStream(strPlanName, file, bSilent);
}

// ---- requests of calling applications ----

void CZORData_Edit::m_ApplyRequestAddress(const CString& strRequest)
{
    // Only the fields the request holds change.
    bool bPresent = false;
    // TagValue writes the flag on each call, found or not, so one variable can serve all the
    // fields in turn.
    const CString strPostcode = TagValue(strRequest, L"postcode", &bPresent);
    if (bPresent)
        m_SetPostcode(strPostcode);
    const CString strTown = TagValue(strRequest, L"town", &bPresent);
    if (bPresent)
        m_SetTown(strTown);
    CString strAddress = TagValue(strRequest, L"address", &bPresent);
    if (bPresent) {
        // A double slash in the request stands for a line break: "1 High Street//Flat 2" becomes
        // two address lines.
        strAddress.Replace(CString(L"//"), CString(L"\r\n"));
        m_SetAddress(strAddress);
    }
    const CString strPropertyId = TagValue(strRequest, L"propertyid", &bPresent);
    if (bPresent)
        m_SetPropertyId(strPropertyId);
}

void CZORData_Edit::m_ApplyEditRequest(const CString& strRequest)
{
    // The fields are taken from the part after the first question mark.
    const CString strQuery = Text::m_SplitAtFirst(strRequest, CString(L"?")).second;
    bool bPresent = false;
    const CString strGreenDeal = TagValue(strQuery, L"greendeal", &bPresent);
    // An edit that leaves this element out keeps the plan's value, whereas m_ServeOpenRequest sets
    // it to 0 in that case.
    if (bPresent)
        m_SetGreenDeal(strGreenDeal == L"1" ? 1 : 0);
    m_ApplyRequestAddress(strQuery);
}

// Looks for a stored plan named after the property and the application, such as "42 -- Plan.etech"
// for property "42" and application "etech". On failure strWord holds the result word for the
// caller.
bool CZORData_Edit::m_OpenOfflineFileOfRequest(const CString& strPath, bool bSilent, const CString& strAppName,
                                               const CString& strPropertyId, CString& strWord)
{
    const CString strFolder = FileSystem::m_GetOfflineFolder();
    const CString strPrefix = strPropertyId + L" -- ";
    const CString strSuffix = CString(L".") + strAppName;
    for (const CString& name : FileSystem::m_ListFiles(strFolder, CString(L"*.") + strAppName)) {
        // The separator in the prefix keeps property "4" from matching "42 -- Plan.etech". The
        // length test comes before the subtraction, which would otherwise go negative and turn
        // into a huge start position. The ending is compared here too, so it is exact whatever the
        // listing pattern let through.
        if (!Text::m_StartsWith(name, strPrefix) || name.GetLength() < strSuffix.GetLength() ||
            name.Mid(static_cast<size_t>(name.GetLength() - strSuffix.GetLength())) != strSuffix)
            continue;
        // Only the first file of the property is tried.
        CXmlDocument document(FileSystem::m_ReadTextFile(FileSystem::m_JoinPath(strFolder, name)));
        CXMemFile file;
        if (document.m_Tag2File(file, CString(L"zorfile")) && m_LoadFromStream(strPath, file, bSilent))
            return true;
        // Both a file that does not decode and one that does not load give this word. InvalidID
        // means that no name matched.
        strWord = L"DataCorrupted";
        return false;
    }
    strWord = L"InvalidID";
    return false;
}

// Runs the checks, collecting at most one result word, and then opens or creates the plan. A word
// left at the end means refusal: the caller is answered, the document is closed and false is
// returned. Without a host nothing is read.
bool CZORData_Edit::m_ServeOpenRequest(const CString& strPath, bool bSilent)
{
    if (m_pHost == nullptr)
        return false;
    const CString strRequest = Text::m_GetTagValue(m_strPendingText, CString(L"zoropen"));
    CString strWord;

    // A plan to start from: one that does not decode or load is refused.
    const CString strCopyFrom = TagValue(strRequest, L"copyfrom");
    // A failure here does not return yet, since the reply needs the caller's property id, which is
    // filled in below.
    if (!strCopyFrom.IsEmpty()) {
        CXmlDocument document(strCopyFrom);
        CXMemFile file;
        if (!document.m_Tag2File(file, CString()) || !m_LoadFromStream(strPath, file, bSilent))
            strWord = L"ZOR data is invalid";
    }

    Quorin::CallingApp& caller = m_pHost->m_GetCallingApp();
    caller.m_SetAppName(TagValue(strRequest, L"appname"));
    caller.m_SetPropertyID(TagValue(strRequest, L"propertyid"));
    caller.m_SetCallingScheme(TagValue(strRequest, L"callingscheme"));
    // The raw text is kept next to the number: "0" is a valid answer, while a missing or empty
    // element is refused further down.
    const CString strGreenDeal = TagValue(strRequest, L"greendeal");
    m_SetGreenDeal(strGreenDeal == L"1" ? 1 : 0);
    // Applied before the checks, because they read the address and postcode from the document. A
    // field missing from the request is therefore judged by what the document holds, for instance
    // from the copied plan.
    m_ApplyRequestAddress(strRequest);

    // A later check that fails replaces the word of an earlier one.
    if (!Text::m_HasUsableFirstLine(m_GetAddress()))
        strWord = L"InvalidAddress";
    else if (!Text::m_IsValidPostcode(m_GetPostcode(), m_pHost->m_GetStoredValue(CString(L"CountryCode"))))
        strWord = L"InvalidPostcode";
    else if (strGreenDeal.IsEmpty())
        strWord = L"InvalidGreenDeal";

    const CString strAppName = caller.m_GetAppName();
    const CString strPropertyId = caller.m_GetPropertyID();
    // These checks run while no word is set, so an address error is reported in preference to an
    // unknown application.
    if (strWord.IsEmpty()) {
        if (!m_IsAcceptedAppName(strAppName))
            strWord = L"InvalidAppName";
        else if (strPropertyId.IsEmpty())
            strWord = L"NoPropertyID";
    }
    if (strWord.IsEmpty()) {
        if (caller.m_GetVerb() == L"open") {
            if (m_OpenOfflineFileOfRequest(strPath, bSilent, strAppName, strPropertyId, strWord)) {
                // Applied a second time because loading the stored plan replaced the document that
                // received the fields above.
                m_ApplyRequestAddress(strRequest);
                m_pHost->m_ResetView();
                Quorin::IDocumentHost* pHost = m_pHost;
                m_pHost->m_PostAction(WeakHandle(pHost), [pHost] { pHost->m_RefreshClickItemsAndRedraw(); });
                m_SetModified(true);
            }
        } else {
            m_pHost->m_ApplyAddressAsTitle();
            // With a plan to copy from, the document is already loaded. Otherwise an empty one is
            // started, and false leaves out the step that would clear the property id just taken
            // from the request.
            if (strCopyFrom.IsEmpty()) {
                m_pHost->m_RecreateGroups();
                m_NewDocument(false);
                m_StartRoomCreator();
            }
        }
    }
    // Also catches a word set by the offline file search above. For the verb "open" the reply is
    // named "open-result".
    if (!strWord.IsEmpty()) {
        m_pHost->m_SendCallingAppReply(caller.m_GetVerb() + L"-result", strPropertyId, CString(), CString(),
                                       strWord);
        m_pHost->m_ClearForDocument();
        if (m_IsDocumentOpen())
            m_CloseDocument();
        return false;
    }
    // m_Open returns this method's result directly, without m_AfterOpen, so mode and redraw are
    // set here.
    m_pHost->m_SetOpenMode(4);
    m_pHost->m_RedrawAll();
    return true;
}

// ---- opening paths and texts ----

bool CZORData_Edit::m_Open(const CString& strPath, bool bSilent)
{
    if (m_pHost != nullptr)
        m_pHost->m_EnsureSettingsLoaded();
    m_CloseOpenDocument();
    const CString strExtension = FileSystem::m_GetExtension(strPath);
    bool bOpened = false;
    // The extension decides first, and a pending request is looked at for other extensions. A path
    // that fits none of the cases leaves bOpened false and ends with the document closed.
    if (IsContainerExtension(strExtension)) {
        bOpened = m_OpenContainerText(strPath, FileSystem::m_ReadTextFile(strPath), bSilent);
    } else if (m_strPendingText.Find(CString(kRequestMark)) >= 0) {
        return m_ServeOpenRequest(strPath, bSilent);
    }
    if (strExtension.CompareNoCase(CString(L"zor")) == 0) {
        const CString strFolder = FolderOf(strPath);
        // A bare file name has no folder part and leaves the documents folder as it was.
        if (!strFolder.IsEmpty())
            m_SetDocumentsFolder(strFolder);
        bOpened = m_LoadFile(strPath, false);
    }
    m_AfterOpen(bOpened);
    return bOpened;
}

bool CZORData_Edit::m_OpenFile(const CString& strName, const CString& strText)
{
    CString strFileName = strName;
    const bool bCopyFromFile = strFileName == L"(copyfromfile)";
    if (bCopyFromFile)
        strFileName.Empty();
    // True here means that the choice was handed to the host, not that a plan is open.
    if (strFileName.IsEmpty()) {
        if (m_pHost != nullptr)
            m_pHost->m_OnOpenOther(bCopyFromFile);
        return true;
    }
    if (strText.IsEmpty())
        return m_Open(strFileName, false);

    bool bOpened = false;
    if (strText.Find(CString(kRequestMark)) >= 0) {
        // The request is served under a fresh name of its own.
        m_strPendingText = strText;
        // The temporary path gives the request a plan name. m_Open finds the request itself in
        // m_strPendingText.
        const CString strTemp = FileSystem::m_GetTempFileName(CString(L"zor"));
        bOpened = m_Open(strTemp, false);
        if (!strTemp.IsEmpty())
            FileSystem::m_DeleteFile(strTemp);
    } else {
        bOpened = m_OpenText(strFileName, strText);
    }
    // Emptied after the open, or a later m_Open of an ordinary path would serve the old request
    // again.
    m_strPendingText.Empty();
    if (m_pHost != nullptr)
        m_pHost->m_ResetView();
    return bOpened;
}

void CZORData_Edit::m_OpenOfflinePlan(const CString& strName)
{
    const CString strFolder = FileSystem::m_GetOfflineFolder();
    bool bListed = false;
    // The name must equal a listed entry exactly, so one with a folder part does not match. The
    // two directory entries are excluded in case the listing contains them.
    for (const CString& name : FileSystem::m_ListFiles(strFolder, CString(L"*.*")))
        bListed = bListed || (name == strName && name != L"." && name != L"..");
    if (!bListed) {
        // A name from elsewhere never reaches a path.
        if (m_pHost != nullptr)
            m_pHost->m_ShowErrorText(
                CString(L"Could not load ZOR file.\r\n\r\nThe plan is not in the offline folder."), 0);
        return;
    }
    const CString strPath = FileSystem::m_JoinPath(strFolder, strName);
    m_SetOfflinePath(strPath);
    m_Open(strPath, false);
    if (m_pHost != nullptr) {
        m_pHost->m_ResetView();
        m_pHost->m_RefreshClickItemsAndRedraw();
        m_pHost->m_RedrawAll();
    }
}

// ---- deferred opening ----

int CZORData_Edit::m_OpenDocument(const CString& strText, bool bOpenAsCopy, bool bMarkChanged)
{
    // An empty web id makes m_ResetDocument leave the id unset.
    return m_OpenDocument(strText, bOpenAsCopy, bMarkChanged, CString());
}

int CZORData_Edit::m_OpenDocument(const CString& strText, bool bOpenAsCopy, bool bMarkChanged,
                                  const CString& strWebId)
{
    // The result 1 says that the opening was posted, not that it succeeded. With a document open
    // or no host, nothing is changed and 0 is returned.
    if (m_IsDocumentOpen() || m_pHost == nullptr)
        return 0;
    m_SetOpenAsCopy(bOpenAsCopy ? 1 : 0);
    m_strPendingText = strText;
    const CString strOption = bMarkChanged ? CString(L"setdirty") : CString();
    // The reset before reading takes the application's mode and empties the
    // web id: the open puts back the ones it was asked for.
    const GivenOnOpen given{m_GetEPCMode(), strWebId};
    // The values are captured by copy, as the action runs after this method has returned.
    m_pHost->m_PostAction(WeakHandle(this), [this, given, strOption, strText] {
        // Refused as at the request when an open posted before this one has
        // opened a plan meanwhile: read again, the plan would lose its view.
        if (m_IsDocumentOpen())
            return;
        // Must be in place before the open starts, since m_ResetDocument reads the mode and web id
        // from m_GivenOnOpen.
        const ScopedAssign<std::optional<GivenOnOpen>> givenNow(m_GivenOnOpen, given);
        m_OpenDeferred(CString(L"auto"), strOption, strText);
    });
    return 1;
}

void CZORData_Edit::m_OpenAutoLater()
{
    if (m_pHost == nullptr)
        return;
    // Copied now, because m_OpenFile and m_NewDocument empty the member and may run before the
    // posted action.
    const CString strText = m_strPendingText;
    m_pHost->m_PostAction(WeakHandle(this), [this, strText] { m_OpenDeferred(CString(L"auto"), CString(), strText); });
}

void CZORData_Edit::m_OpenDeferred(const CString& strMode, const CString& strOption, const CString& strText)
{
    // Without this test m_OpenFile would take "auto" for a path, as it does with any name that
    // comes without text.
    if (strMode == L"auto" && strText.IsEmpty())
        return;
    m_OpenFile(strMode, strText);
    // The open state is asked rather than the result of m_OpenFile, which is also true when the
    // choice was left to the host.
    if (m_IsDocumentOpen() && strOption == L"setdirty")
        m_SetModified(true);
    if (m_pHost != nullptr)
        m_pHost->m_PrepareUpdate();
}

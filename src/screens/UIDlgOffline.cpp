/*
 * Lists files from the offline folder and opens the plan whose row is pressed. Each refresh clears
 * the rows, reads the folder again and shows plans if there are some; otherwise it offers or lists
 * the files waiting for upload, depending on m_bShowWaiting. A row's text shows a shortened title,
 * while its rectangle carries the real file name in the "filename" attribute. A press reads that
 * attribute back and checks it against m_Plans, the list kept by the last refresh.
 */
#include "screens/UIDlgOffline.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltText.h"
#include "ui/UIHost.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

const wchar_t* const kPlanExtension = L"zorxml";
const wchar_t* const kExplanation = L"Any missing plans will be available when you go back online.";
// The link colour of the explanation while it offers the waiting files.
constexpr int kOfferColour = 0x0000FF;

// Rows count from 0 here, so the elements run from "txtFile0" and "rect0" to "txtFile9" and
// "rect9".
CString RowName(const wchar_t* pszPrefix, int nRow)
{
    return CString(pszPrefix) + CString(std::to_wstring(nRow).c_str());
}

CString Trimmed(CString strText)
{
    strText.TrimLeftSpaces();
    strText.TrimRight();
    return strText;
}

} // namespace

CUIDlgOffline::CUIDlgOffline()
    : CUIDialog(CString(L"dialogs/offline"))
{
}

// ---- lists ----

std::vector<CString> CUIDlgOffline::m_ListFiles(const CString& strFolder, const CString& strExtension, int nLimit)
{
    std::vector<CString> names;
    // The pattern only narrows the search: the extension is compared again for an exact match, and
    // entries that are not plain files, such as folders, are dropped.
    for (const CString& name : FileSystem::m_ListFiles(strFolder, CString(L"*.") + strExtension))
        if (FileSystem::m_GetExtension(name) == strExtension &&
            FileSystem::m_IsPlainFile(FileSystem::m_JoinPath(strFolder, name)))
            names.push_back(name);
    std::sort(names.begin(), names.end());
    // A negative limit also lands here and is raised to 0, which gives an empty list instead of a
    // huge size.
    if (static_cast<int>(names.size()) > nLimit)
        names.resize(static_cast<size_t>(std::max(nLimit, 0)));
    return names;
}

std::vector<CString> CUIDlgOffline::m_ListPlans(const CString& strFolder, int nLimit)
{
    std::vector<std::pair<int64_t, CString>> plans;
    // No limit is applied yet: the names come sorted by name, so cutting them here would keep the
    // first by name rather than the newest.
    for (const CString& name : m_ListFiles(strFolder, CString(kPlanExtension), INT_MAX))
        plans.emplace_back(FileSystem::m_GetModifiedTime(FileSystem::m_JoinPath(strFolder, name)), name);
    // The sort must be stable so that plans with the same time keep the name order they arrive in.
    std::stable_sort(plans.begin(), plans.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CString> names;
    for (const auto& plan : plans)
        if (static_cast<int>(names.size()) < nLimit)
            names.push_back(plan.second);
    return names;
}

std::vector<CString> CUIDlgOffline::m_ListWaitingUploads(const CString& strFolder)
{
    std::vector<CString> names = m_ListFiles(strFolder, CString(L"etech"), kRows);
    // Seven "etech" files leave room for three "rdsapgo" ones; with ten the second search is
    // skipped.
    if (names.size() <= static_cast<size_t>(kRows - 1))
        for (const CString& name : m_ListFiles(strFolder, CString(L"rdsapgo"), kRows - static_cast<int>(names.size())))
            names.push_back(name);
    return names;
}

// Worked example: "Draft--Plan A $2.zorxml" loses its extension, then everything from the last
// "$", giving "Draft--Plan A", and then the part up to "--", giving "Plan A". A name ending in
// "--" keeps it, as nothing follows.
CString CUIDlgOffline::m_TitleOf(const CString& strName)
{
    CString strTitle = FileSystem::m_RemoveExtension(strName);
    const int nDollar = strTitle.ReverseFind(L'$');
    if (nDollar >= 0)
        strTitle = Trimmed(strTitle.Left(nDollar));
    const auto [strBefore, strAfter] = Text::m_SplitAtFirst(strTitle, CString(L"--"));
    if (!strAfter.IsEmpty())
        strTitle = Trimmed(strAfter);
    return strTitle;
}

// ---- the page ----

void CUIDlgOffline::m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool)
{
    // Rows are emptied first because the new list may be shorter than the last one. A rectangle
    // made clickable earlier stays so, but with its file name cleared m_OpenRow ignores it.
    for (int nRow = 0; nRow < kRows; ++nRow) {
        if (CUIEltObject* pText = m_FindElement(RowName(L"txtFile", nRow)))
            pText->m_SetVisibility(CString(L"Hidden"));
        if (CUIEltObject* pRect = m_FindElement(RowName(L"rect", nRow)))
            pRect->m_SetAttributeText(CString(L"filename"), CString());
    }
    const CString strFolder = FileSystem::m_GetOfflineFolder();
    m_Plans = m_ListPlans(strFolder, kRows);
    CUIEltObject* pElement = m_FindElement(CString(L"txtExplanation"));
    CUIEltText* pExplanation = pElement ? pElement->m_AsText() : nullptr;
    if (pExplanation)
        pExplanation->m_SetText(CString(kExplanation));
    // Plans take precedence: while there is at least one, waiting files are not mentioned.
    if (!m_Plans.empty()) {
        m_FillRows(m_Plans, true);
        return;
    }
    const std::vector<CString> waiting = m_ListWaitingUploads(strFolder);
    if (waiting.empty()) {
        // Nothing at all: no promise of missing plans to a new user.
        if (pExplanation)
            pExplanation->m_SetText(CString(L"No plans have been saved on this computer yet."));
        return;
    }
    // The kind is taken from the first name only, so with both kinds present the text speaks of
    // "etech".
    const CString strKind = FileSystem::m_GetExtension(waiting.front());
    if (m_bShowWaiting != 0) {
        if (pExplanation)
            pExplanation->m_SetText(CString(L"These files are waiting to be uploaded. Please contact ") + strKind +
                                    L" technical support.");
        // Passing false leaves the "filename" attributes empty, so these rows are shown but cannot
        // be opened.
        m_FillRows(waiting, false);
    } else if (pExplanation) {
        pExplanation->m_SetText(CString(L"There are ") + strKind +
                                L" files waiting to be uploaded. Click here to view.");
        pExplanation->m_SetForeground(kOfferColour);
    }
}

void CUIDlgOffline::m_FillRows(const std::vector<CString>& names, bool bOpenable)
{
    for (int nRow = 0; nRow < kRows && nRow < static_cast<int>(names.size()); ++nRow) {
        m_SetRowTitle(nRow, names[static_cast<size_t>(nRow)]);
        if (bOpenable)
            m_SetRowFile(nRow, names[static_cast<size_t>(nRow)]);
    }
}

void CUIDlgOffline::m_SetRowTitle(int nRow, const CString& strName)
{
    if (CUIEltObject* pText = m_FindElement(RowName(L"txtFile", nRow))) {
        pText->m_SetText(m_TitleOf(strName));
        pText->m_SetVisibility(CString(L"Visible"));
    }
}

void CUIDlgOffline::m_SetRowFile(int nRow, const CString& strName)
{
    if (CUIEltObject* pRect = m_FindElement(RowName(L"rect", nRow))) {
        pRect->m_SetAttributeText(CString(L"filename"), strName);
        pRect->m_SetClickable(true);
    }
}

bool CUIDlgOffline::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"Close_MouseUp") {
        // Closing deletes this page: it runs after the click.
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_CloseFrontDialog(); });
        return true;
    }
    if (strHandler == L"Explanation_MouseUp") {
        m_ShowWaiting(pApp);
        return true;
    }
    // A row press is acted on yet still reported as not handled.
    if (strHandler == L"File_MouseUp")
        m_OpenRow(pElement, pApp);
    return false;
}

void CUIDlgOffline::m_ShowWaiting(CZORBaseApp_Edit* pApp)
{
    // The switch goes one way: once set, this page does not return to the offer. With nothing
    // waiting the press has no effect.
    if (m_bShowWaiting != 0 || m_ListWaitingUploads(FileSystem::m_GetOfflineFolder()).empty())
        return;
    m_bShowWaiting = 1;
    IUIHost* pHost = m_GetHost();
    m_Refresh(pHost ? pHost->m_GetData() : nullptr, pHost ? pHost->m_GetMapping() : nullptr, false);
    // The refresh changed the explanation's text and the visible rows, so both areas are laid out
    // again before the redraw.
    for (const wchar_t* pszName : {L"FileList", L"txtExplanation"})
        if (CUIEltObject* pElement = m_FindElement(CString(pszName)))
            pElement->m_SetNeedsLayout(1, true);
    if (CZORInterface* pInterface = PageInterface(this, pApp))
        pInterface->m_RedrawAll();
}

void CUIDlgOffline::m_OpenRow(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (!pElement || !pElement->m_IsVisible())
        return;
    const CString strName = pElement->m_GetAttribute(CString(L"filename"));
    // Only a plan name this dialog listed (a bare name of the folder with
    // the plans' extension) reaches the folder.
    const bool bListed = std::find(m_Plans.begin(), m_Plans.end(), strName) != m_Plans.end();
    if (strName.IsEmpty() || !bListed)
        return;
    // The name is copied into the work because the page may be gone when the plan is opened.
    PostForInterface(this, pApp, [strName](CZORInterface* pInterface) {
        if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
            pData->m_OpenOfflinePlan(strName);
    });
}

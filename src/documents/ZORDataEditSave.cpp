// The editable document, part: saving. The plan archive into a stream or
// the plan file, the document container (the property XML with the
// compressed archive), the local save of the container as a file and the
// name of the autosave file.
//
// Names made from outside values (web-service id, GUID, property id,
// application name) are checked before they become part of a path, and
// every file is written through a temporary file renamed into place.

#include "documents/ZORDataEdit.h"

#include "documents/CallingApp.h"
#include "documents/DocumentHost.h"
#include "documents/ExportViewGuard.h"
#include "documents/PropertyXml.h"
#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <cwctype>
#include <exception>
#include <vector>

namespace {

const wchar_t* const kUntitled = L"(Untitled)";
const wchar_t* const kLocalSave = L"CZORData::m_LocalSave()";

bool IsDecimal(const CString& s)
{
    if (s.IsEmpty())
        return false;
    for (wchar_t c : s.imp)
        if (c < L'0' || c > L'9')
            return false;
    return true;
}

bool IsHex(const CString& s)
{
    for (wchar_t c : s.imp)
        if (!((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F')))
            return false;
    return true;
}

// Four decimal numbers joined by "-".
bool IsWebIdForm(const CString& s)
{
    const std::vector<CString> parts = Text::m_Split(s, CString(L"-"), 0);
    if (parts.size() != 4)
        return false;
    for (const CString& part : parts)
        if (!IsDecimal(part))
            return false;
    return true;
}

// Hexadecimal groups of 8, 4, 4, 4 and 12 digits joined by "-".
bool IsGUIDForm(const CString& s)
{
    static const size_t kLengths[] = {8, 4, 4, 4, 12};
    const std::vector<CString> parts = Text::m_Split(s, CString(L"-"), 0);
    if (parts.size() != 5)
        return false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].GetLength() != static_cast<int>(kLengths[i]) || !IsHex(parts[i]))
            return false;
    return true;
}

// A name part that cannot leave its folder or name another kind of file:
// letters, digits, "_", "." and "-", without "..".
bool IsSafeNamePart(const CString& s)
{
    if (s.IsEmpty() || s.Find(CString(L"..")) >= 0)
        return false;
    for (wchar_t c : s.imp)
        if (!(std::iswalnum(static_cast<wint_t>(c)) && c < 0x80) && c != L'_' && c != L'.' && c != L'-')
            return false;
    return true;
}

// The plan's title from its address: tidied (stored back), a file name;
// empty for no address or the untitled one.
CString PlanTitle(CZORData& plan)
{
    const CString strAddress = Text::m_TidyLineBreaks(plan.m_GetAddress());
    plan.m_SetAddress(strAddress);
    if (strAddress.IsEmpty() || strAddress == kUntitled)
        return CString();
    return FileSystem::m_MakeValidFileName(strAddress);
}

bool EndsWith(const CString& s, const CString& suffix)
{
    return s.GetLength() >= suffix.GetLength() && s.Mid(static_cast<size_t>(s.GetLength() - suffix.GetLength())) == suffix;
}

// The first file of the folder whose name begins with the prefix and ends
// in "." + the extension exactly; empty when there is none.
CString FindFileOf(const CString& strFolder, const CString& strPrefix, const CString& strExtension)
{
    for (const CString& name : FileSystem::m_ListFiles(strFolder, CString(L"*.") + strExtension)) {
        if (Text::m_StartsWith(name, strPrefix) && EndsWith(name, CString(L".") + strExtension))
            return name;
    }
    return CString();
}

} // namespace

CString CZORData_Edit::m_GetSafeWebId() const
{
    return IsWebIdForm(m_GetWebServiceId()) ? m_GetWebServiceId() : CString();
}

CString CZORData_Edit::m_GetSafeGUID()
{
    if (!IsGUIDForm(m_GetDocumentIdentifier()) && m_pHost != nullptr)
        m_SetDocumentIdentifier(m_pHost->m_NewGUID());
    if (!IsGUIDForm(m_GetDocumentIdentifier()))
        m_SetDocumentIdentifier(CString(L"00000000-0000-0000-0000-000000000000"));
    return m_GetDocumentIdentifier();
}

CString CZORData_Edit::m_GetAutoSaveName()
{
    const CString strWebId = m_GetSafeWebId();
    // The plan's own mode, not the application's: a recovered energy survey
    // opened while energy surveys are off must be recovered as one again.
    const bool bEPC = m_GetEPCMode();
    return FileSystem::m_GetAppDataPrefix() + (strWebId.IsEmpty() ? CString(L"0-0-0-0") : strWebId) + L"-" +
           (bEPC ? L"1" : L"0") + L"-" + m_GetSafeGUID() + L".autosave";
}

// ---- the plan archive ----

int CZORData_Edit::m_SavePlanFile()
{
    if (m_GetFileName() == kUntitled)
        return 1;
    const CString strExtension = m_pHost != nullptr ? m_pHost->m_GetPlanExtension() : CString(L"zor");
    const CString strPath = m_GetDocumentsFolder() + m_GetFileName() + L"." + strExtension;

    // The archive is made in memory and the file replaced only when it is
    // complete: a failure leaves the old file as it was.
    CXMemFile memory;
    bool bSaved = false;
    {
        CArchive ar(&memory, 0);
        m_AddErrorPath(CString(), -1);
        try {
            bSaved = m_SavePlan(ar, false);
        } catch (const std::exception&) {
            bSaved = false;
        }
    }
    if (!bSaved) {
        if (!m_GetErrorPath().IsEmpty())
            m_ReportSaveFailure();
        return 0;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(memory.m_GetLength()));
    memory.m_SeekToBegin();
    if (!bytes.empty())
        memory.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    if (!FileSystem::m_ReplaceFileBytes(strPath, bytes.data(), bytes.size())) {
        if (m_pHost != nullptr)
            m_pHost->m_MessageBox(CString(L"Could not save ZOR file.\r\nError: ") + strPath, 0);
        return 0;
    }
    m_SetModified(false);
    return 1;
}

int CZORData_Edit::m_SaveZOR(CXFile* pStream, bool bStreamMode)
{
    if (m_IsSaveSuspended())
        return pStream != nullptr ? 1 : 0;
    if (pStream == nullptr)
        return m_SavePlanFile();

    pStream->m_SeekToBegin();
    bool bSaved = false;
    {
        CArchive ar(pStream, 0);
        m_AddErrorPath(CString(), -1);
        try {
            bSaved = m_SavePlan(ar, bStreamMode);
        } catch (const std::exception&) {
            bSaved = false;
        }
    }
    if (CXMemFile* pMemory = dynamic_cast<CXMemFile*>(pStream))
        pMemory->m_AppendTerminator();
    // Only an undo snapshot's failure is reported as such: the container
    // answers its own error instead.
    if (!bSaved && bStreamMode && !m_GetErrorPath().IsEmpty())
        m_ReportUndoSaveFailure();
    return bSaved ? 1 : 0;
}

int CZORData_Edit::m_SaveVarious(bool bSaveToFileWhenNoStream, CXFile* pStream, bool bStreamMode)
{
    if (m_IsReadingOrWriting())
        return 0;
    m_SetSavingState(bStreamMode ? 2 : 1);
    int nResult = 0;
    // A memory file comes back from the save already terminated.
    if (pStream != nullptr) {
        nResult = m_SaveZOR(pStream, bStreamMode);
    } else if (bSaveToFileWhenNoStream) {
        nResult = m_SaveZOR(nullptr, bStreamMode);
    }
    m_SetSavingState(0);
    return nResult;
}

// ---- the document container ----

CString CZORData_Edit::getZORXML(bool bProceed, bool bWithArchive, bool bEPC)
{
    CString strError;
    if (!bProceed)
        strError = L"abandoned";
    else if (!m_IsDocumentOpen())
        strError = L"nodocument";
    if (!strError.IsEmpty())
        return CString(L"<error>") + strError + L"</error>";

    CXmlWriter writer;
    writer.m_OpenElement(CString(L"tempcontainer"));
    {
        ExportViewGuard guard(*this, bEPC);
        writer.m_OpenElement(CString(L"main"));
        m_WritePropertyXml(writer, *this, m_GetMapping(), bEPC);
        writer.m_CloseElement(CString(L"main"));
    }
    if (bWithArchive) {
        CXMemFile memory;
        if (m_SaveZOR(&memory, false) != 1)
            return CString(L"<error>archivefailed</error>");
        writer.m_WriteElement(CString(L"zorfile"), CXmlDocument::m_File2Tag(memory));
        writer.m_WriteElement(CString(L"source"),
                              m_pHost != nullptr ? m_pHost->m_GetCallingApp().m_GetAppName() : CString());
    }
    writer.m_CloseElement(CString(L"tempcontainer"));
    CString strContainer = Text::m_GetTagValue(writer.m_GetText(), CString(L"tempcontainer"));
    strContainer.Replace(CString(L"\\"), CString(L"/"));
    return strContainer;
}

CString CZORData_Edit::m_LocalSave(const CString& strFolder, bool bWriteArchive, bool bAppendId)
{
    CString strResult;
    if (!m_IsDocumentOpen()) {
        if (m_pHost != nullptr)
            m_pHost->m_UpdateToolbars();
        return strResult;
    }
    const CString strOldName = m_GetFileName();
    const CString strOldFolder = m_GetDocumentsFolder();
    m_SetFileName(PlanTitle(*this));

    if (strFolder.IsEmpty()) {
        const CString strRoot = FileSystem::m_GetDocumentsFolder();
        if ((m_GetDocumentsFolder().IsEmpty() || m_GetDocumentsFolder() == L"C:\\") && !strRoot.IsEmpty()) {
            const CString strDefault = FileSystem::m_JoinPath(strRoot, CString(L"ZOR Documents/"));
            FileSystem::m_FolderExists(strDefault, true);
            m_SetDocumentsFolder(strDefault);
        }
    } else {
        FileSystem::m_FolderExists(strFolder, true);
        m_SetDocumentsFolder(strFolder);
    }
    if (bWriteArchive)
        m_SaveZOR(nullptr, false);

    CString strName = m_GetFileName();
    if (bAppendId) {
        const CString strWebId = m_GetSafeWebId();
        strName += L" $ " + (strWebId.IsEmpty() ? CString(L"-") + m_GetSafeGUID() : strWebId);
    }
    const CString strContainer = getZORXML(true, true, m_GetEPCMode());
    if (strContainer.IsEmpty()) {
        strResult = L"CZORData::m_LocalSave() - getZORXML() returned an empty string";
    } else if (Text::m_StartsWith(strContainer, CString(L"<error>"))) {
        strResult = CString(L"CZORData::m_LocalSave() - getZORXML() = ") + strContainer;
    } else {
        CString strExtension = L"zorxml";
        CString strOldFile;
        const Quorin::CallingApp* pCaller = m_pHost != nullptr ? &m_pHost->m_GetCallingApp() : nullptr;
        const CString strAppName = pCaller != nullptr ? pCaller->m_GetAppName() : CString();
        if (!strAppName.IsEmpty() && m_IsAcceptedAppName(strAppName)) {
            const CString& strPropertyId = pCaller->m_GetPropertyID();
            if (!IsSafeNamePart(strPropertyId))
                strResult = CString(L"The property id cannot name a file.\r\n") + kLocalSave;
            strExtension = strAppName;
            strName = strPropertyId + L" -- " + strName;
            strOldFile = FindFileOf(FileSystem::m_GetOfflineFolder(), strPropertyId + L" -- ", strAppName);
        }
        if (strResult.IsEmpty()) {
            // An empty folder argument writes beside the plan file.
            const CString strTarget = strFolder.IsEmpty() ? m_GetDocumentsFolder() : strFolder;
            const CString strPath = FileSystem::m_JoinPath(strTarget, strName + L"." + strExtension);
            if (!FileSystem::m_WriteTextFile(strPath, strContainer, true)) {
                strResult = CString(L"Could not write ") + strPath + L"\r\n" + kLocalSave;
            } else if (!strOldFile.IsEmpty()) {
                // The previous file of the property goes only now that the new
                // one is in place, and never when it is the one just written.
                const CString strOldPath = FileSystem::m_JoinPath(FileSystem::m_GetOfflineFolder(), strOldFile);
                if (strOldPath != strPath)
                    FileSystem::m_DeleteFile(strOldPath);
            }
        }
        m_SetFileName(strOldName);
        m_SetDocumentsFolder(strOldFolder);
    }
    if (m_pHost != nullptr)
        m_pHost->m_UpdateToolbars();
    return strResult;
}

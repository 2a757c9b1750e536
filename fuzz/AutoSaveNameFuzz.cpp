// The names of the data folder's autosave and backup files, and the
// request text an ".autoinfo" file holds, as read at start: any name
// parses to an empty web id or one of four decimal numbers (never
// "0-0-0-0"), a backup's GUID is empty or five "-" parts, and companions
// keep their extension.

#include "FuzzText.h"

#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "foundation/Text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString strName = FuzzText(data, size);
    const auto [strWebId, bEPC] = AutoSaveFiles::m_ParseAutoSaveName(strName);
    (void)bEPC;
    if (!AutoSaveFiles::m_IsWebIdForm(strWebId) || strWebId == L"0-0-0-0")
        std::abort();
    const CString strGUID = AutoSaveFiles::m_GetBackupGUID(strName);
    if (!strGUID.IsEmpty() && Text::m_Split(strGUID, CString(L"-"), 0).size() < 5)
        std::abort();
    if (!Text::m_EndsWith(AutoSaveFiles::m_CompanionPath(strName, L".address").imp, L".address"))
        std::abort();
    Quorin::CallingApp caller;
    caller.m_ParseRequest(strName);
    return 0;
}

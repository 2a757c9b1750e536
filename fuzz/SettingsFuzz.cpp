// The stored values of "settings.txt" as read at start: any text parses,
// and what it stored is written back as a text that parses to the same
// values.

#include "FuzzInput.h"
#include "FuzzText.h"

#include "app/ZORBaseAppEdit.h"
#include "app/GeneratedDataBase.h"
#include "app/QuorinObjectFactory.h"
#include "drawing/Picture.h"

namespace {

// The editing application with empty platform slots; no base folder is
// set, so it touches no file.
class App : public CZORBaseApp_Edit {
public:
    App()
        : CZORBaseApp_Edit(nullptr, nullptr, nullptr)
    {
    }
    uint64_t m_GetTickCount() override { return 0; }
    void m_BeginBusy() override {}
    void m_EndBusy() override {}
    bool m_UnpackImages(const CString&) override { return false; }
    void m_CancelZORView() override {}
    void m_SaveAndContinue() override {}
    void m_SaveAndFinish() override {}
    void m_LocalSave(const CString&) override {}
    CString m_NewGUID() override { return CString(); }
    CString m_GetTimestamp() override { return CString(); }
    void m_ScheduleActionQueue() override {}
    CPageCache* m_GetPageCache() override { return nullptr; }
    void m_SetSettingInt(const CString&, const CString&, int) override {}
    void m_SetSettingString(const CString&, const CString&, const CString&) override {}
    void m_SetSettingBool(const CString&, const CString&, bool) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    App first;
    first.m_ParseStoredValues(FuzzText(data, size));
    for (const auto& [key, value] : first.m_GetStoredValues()) {
        if (key.IsEmpty() || value.IsEmpty() || key.Find(L'=') >= 0 || key.Find(L'\r') >= 0 || value.Find(L'\r') >= 0)
            fuzzinput::Finding("a stored value that the file cannot hold");
    }
    App second;
    second.m_ParseStoredValues(first.m_GetStoredValuesText());
    if (second.m_GetStoredValues() != first.m_GetStoredValues())
        fuzzinput::Finding("the written values read back differently");
    return 0;
}

/*
 * Runs the editing application without a window, on a clock that only moves when a test advances
 * it. Timers and the action queue's update become calls scheduled on that clock, and a timer that
 * falls due is passed to the interface by its id. Settings of every type share one map of strings,
 * so the int and bool accessors convert on the way. Message boxes return at once with a scripted
 * answer and run the matching action before they return.
 */
#include "TestApp.h"

#include "TestGeneratedData.h"
#include "TestPlatformFactory.h"

#include "drawing/FixedMeasurer.h"

#include "app/ImagesFolder.h"
#include "app/ZORBrowserBase.h"
#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "drawing/Picture.h"
#include "editing/FactoryEditor.h"
#include "editing/PointerEvents.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "foundation/Text.h"
#include "platform/cairo/DrawCairo.h"
#include "platform/cairo/PictureCairo.h"
#include "ui/PageCache.h"
#include "ui/UIHostInterface.h"
// The plan view's dialog classes.
#include "screens/DialogPages.h"

#include <ctime>
#include <utility>

namespace testsupport {

namespace {

// Lets the constructor take a null pack: the base application then still receives an object, which
// m_UnpackImages dereferences without a check.
std::unique_ptr<CGeneratedDataBase> OrEmptyPack(std::unique_ptr<CGeneratedDataBase> pData)
{
    if (pData)
        return pData;
    return std::make_unique<TestGeneratedData>();
}

CString SettingKey(const CString& strSection, const CString& strKey)
{
    return strSection + L"/" + strKey;
}

} // namespace

TestApp::TestApp(std::unique_ptr<CGeneratedDataBase> pGeneratedData)
    : CZORBaseApp_Edit(std::make_unique<TestPlatformFactory>(), std::make_unique<CPNGStore>(std::make_unique<CPNGCreatorCairo>()),
                       OrEmptyPack(std::move(pGeneratedData)))
    , m_pPageCache(std::make_unique<CPageCache>())
{
    RegisterFactoryEditor();
    RegisterUIRoot();
    RegisterPointerEvents();
    // The plan view's dialogs are made by their classes, as in the program.
    RegisterDialogPages();
    // Rooms are drawn with the room creator.
    RegisterRoomCreator();
}

// The instance's timers go while the clock still takes their stops.
TestApp::~TestApp() = default;

// Timers are known by id, as the window's loop knows them: a start
// replaces the id's pending call and a stop cancels whatever call the id
// has, whichever timer object asks.
void TestApp::m_StartTimer(CZORTimer* pTimer)
{
    // The callback captures the id, not pTimer, so the timer object may be gone when the call
    // falls due. With an interval of 500, a start at 1000 is due at 1500; a second start at 1200
    // cancels that and is due at 1700.
    const int32_t nID = pTimer->m_GetID();
    m_StopTimer(pTimer);
    m_TimerTickets[nID] = clock.schedule(static_cast<uint64_t>(pTimer->m_GetInterval()), [this, nID] {
        // The ticket goes before the handler runs. A handler that starts the same id again stores
        // a new ticket, which erasing afterwards would lose, leaving a call that could no longer
        // be stopped.
        m_TimerTickets.erase(nID);
        if (CZORInterface* pInterface = m_GetInterface())
            pInterface->m_OnTimerFired(nID, clock.now());
    });
}

void TestApp::m_StopTimer(CZORTimer* pTimer)
{
    const auto it = m_TimerTickets.find(pTimer->m_GetID());
    if (it == m_TimerTickets.end())
        return;
    clock.cancel(it->second);
    m_TimerTickets.erase(it);
}

void TestApp::m_ScheduleActionQueue()
{
    ++nScheduledUpdates;
    // A delay of 0 still leaves the update to the clock, so it does not run inside the caller.
    // Requests are not merged: each one schedules its own update.
    clock.schedule(0, [this] { m_Update(); });
}

int TestApp::m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault)
{
    const auto it = settings.find(SettingKey(strSection, strKey));
    // The default applies only to a missing key; a stored text is always converted, whatever it
    // holds.
    return it == settings.end() ? nDefault : Text::m_String2Int(it->second);
}

CString TestApp::m_GetSettingString(const CString& strSection, const CString& strKey, const CString& strDefault)
{
    const auto it = settings.find(SettingKey(strSection, strKey));
    return it == settings.end() ? strDefault : it->second;
}

bool TestApp::m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault)
{
    // Booleans are kept as the integers 1 and 0, and any other nonzero integer stored under the
    // key reads as true.
    return m_GetSettingInt(strSection, strKey, bDefault ? 1 : 0) != 0;
}

void TestApp::m_SetSettingInt(const CString& strSection, const CString& strKey, int nValue)
{
    settings[SettingKey(strSection, strKey)] = Text::m_Int2String(nValue);
}

void TestApp::m_SetSettingString(const CString& strSection, const CString& strKey, const CString& strValue)
{
    settings[SettingKey(strSection, strKey)] = strValue;
}

void TestApp::m_SetSettingBool(const CString& strSection, const CString& strKey, bool bValue)
{
    m_SetSettingInt(strSection, strKey, bValue ? 1 : 0);
}

bool TestApp::m_UnpackImages(const CString& strFolder)
{
    // Counted before the check, so an unpacking that fails counts too.
    ++nUnpackCalls;
    return ImagesFolder::m_Check(strFolder, m_GetGeneratedData()->m_GetImagePackText());
}

void TestApp::m_BrowserCommand(const CString& strCommand)
{
    // Recorded before it runs, so a command issued while this one is handled comes after it in the
    // list.
    browserCommands.push_back(strCommand);
    if (pBrowser)
        pBrowser->m_OnPageCommand(strCommand);
}

CString TestApp::m_NewGUID()
{
    // The counter is raised first, so the first GUID ends in 000000000001. It belongs to this
    // application, and a new one starts over.
    return Text::m_Format(L"00000000-0000-0000-0000-%012d", ++m_nGUIDs);
}

CString TestApp::m_GetTimestamp()
{
    // 2026-01-01 00:00:00 UTC plus the clock's seconds, in local time.
    const std::time_t base = 1767225600;
    // The clock counts milliseconds and the division drops the remainder: at 1999 the timestamp is
    // one second past the base.
    return Text::m_FormatTime(base + static_cast<std::time_t>(clock.now() / 1000), L"%Y%m%d%H%M%S");
}

int TestApp::m_MessageBox(const CString& strText, int nButtons, std::unique_ptr<CAction> pAction1,
                          std::unique_ptr<CAction> pAction2)
{
    messages.push_back(Message{strText, nButtons});
    int nAnswer = 0;
    // The answer leaves the script before the action runs, so a box opened by that action takes
    // the next one. With answers 1 then 0, this box runs pAction2 and a box opened inside it
    // answers 0.
    if (!messageAnswers.empty()) {
        nAnswer = messageAnswers.front();
        messageAnswers.pop_front();
    }
    // Every answer other than 0 selects the second action; a null action is skipped and the answer
    // is still returned.
    CAction* pChosen = nAnswer == 0 ? pAction1.get() : pAction2.get();
    if (pChosen)
        pChosen->m_Execute(nAnswer);
    return nAnswer;
}

std::unique_ptr<CZORDrawTextMeasurer> TestApp::m_CreateTextMeasurer()
{
    if (bPangoMeasurer)
        return std::make_unique<CZORDrawTextMeasurerCairo>();
    return std::make_unique<FixedMeasurer>();
}

} // namespace testsupport

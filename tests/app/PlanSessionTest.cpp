// Starting and ending the plan view: recovery of a left-over autosave,
// opening by the calling application's verb, web ids, ending and
// cancelling.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using testsupport::AppFixture;
using testsupport::TestApp;

namespace {

// Records what the start dialog was asked.
class SessionApp : public TestApp {
public:
    void m_ShowStartDialog(bool bStartMode) override { shown.push_back(bStartMode); }
    void m_StartDialogAction() override { ++nDialogActions; }
    bool m_IsStartDialogFront() override { return bStartFront; }
    void m_UpdateStartDialog(CZORDrawTextMeasurer*, const CString& strEmail, uint64_t, bool, bool bLoaded) override
    {
        updates.emplace_back(strEmail, bLoaded);
    }
    std::vector<bool> shown;
    int nDialogActions = 0;
    bool bStartFront = false;
    std::vector<std::pair<CString, bool>> updates;
};

class SessionFixture : public AppFixture {
protected:
    std::unique_ptr<TestApp> m_MakeApp() override
    {
        m_pApp.reset();
        return std::make_unique<SessionApp>();
    }
    SessionApp& m_Session() { return static_cast<SessionApp&>(m_App()); }
    // A new plan with one room and its first step (and autosave) taken.
    void m_Plan(int nThickness)
    {
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_Data().m_SetExternalWallThickness(nThickness);
        m_Advance(0);
        m_App().m_Update();
    }
    std::vector<CString> m_Files(const wchar_t* pattern)
    {
        std::vector<CString> names = FileSystem::m_ListFiles(m_DataFolder(), pattern);
        std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.imp < b.imp; });
        return names;
    }
    // The autosave files' names, one a line.
    std::string AutoSaves()
    {
        std::string text;
        for (const CString& name : m_Files(L"*.autosave"))
            text += (text.empty() ? "" : "\n") + Text::m_ToUtf8(name);
        return text;
    }
};

} // namespace

TEST_F(SessionFixture, ALeftOverAutoSaveIsOpenedInsteadOfTheTextGiven)
{
    m_Plan(230);
    m_Interface().m_SetChanged(L"Move corner");
    m_Data().m_SetExternalWallThickness(260);
    m_App().m_Update();
    const CString strName = m_Data().m_GetAutoSaveName().Mid(m_DataFolder().GetLength() + 1);
    const CString strGUID = m_Data().m_GetDocumentIdentifier();
    ASSERT_EQ(m_Files(L"*.autosave"), std::vector<CString>{strName});

    // The application ends without ending its plan view; the next starts.
    m_pApp = m_MakeApp();
    m_App().m_StartPlanSession(L"not a plan", CString(), false, false, false);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 260) << "the last step's plan";
    EXPECT_EQ(m_Data().m_GetDocumentIdentifier(), strGUID);
    const std::vector<CString> opened = m_Files(L"*.autosave-backup");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(opened[0], CString(L"autoopened-")));
    // The reopened plan's first step wrote a fresh autosave file.
    EXPECT_EQ(m_Files(L"*.autosave"), std::vector<CString>{strName});

    // Ending the plan view turns it into a backup; the next start finds none.
    m_App().m_EndPlanSession();
    EXPECT_TRUE(m_Files(L"*.autosave").empty());
    EXPECT_EQ(m_Files(L"*.address-backup").size(), 1u);
    m_App().m_StartPlanSession(CString(), CString(), false, false, false);
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Session().shown, std::vector<bool>{true}) << "no verb: the start dialog";
}

TEST_F(SessionFixture, AWebIdIsStoredOnlyInItsForm)
{
    const struct {
        const wchar_t* webId;
        bool bIdFlag;
        const wchar_t* stored;
    } cases[] = {
        {L"12-3-45-6", false, L"12-3-45-6"}, {L"0-0-0-0", false, L"9-9-9-9"}, {L"1-2-3-0", false, L"9-9-9-9"},
        {L"", false, L"9-9-9-9"},            {L"0-0-0-0", true, L"0-0-0-0"},  {L"", true, L""},
        {L"1-2", true, L"9-9-9-9"},          {L"../x", true, L"9-9-9-9"},     {L"1-2", false, L"9-9-9-9"},
    };
    m_CreateInstance();
    for (const auto& c : cases) {
        m_Data().m_SetWebServiceId(L"9-9-9-9");
        m_App().m_OpenPlan(CString(), c.webId, false, false, c.bIdFlag);
        EXPECT_EQ(m_Data().m_GetWebServiceId().imp, c.stored) << c.webId << " " << c.bIdFlag;
    }
}

TEST_F(SessionFixture, APlanTextOpensUnderTheWebIdGivenWithIt)
{
    // The plan's own file names another id: the one given wins.
    m_Plan(230);
    m_Data().m_SetWebServiceId(L"5-6-7-8");
    const CString strBuffer = Text::m_GetTagValue(m_Data().getZORXML(true, true, false), CString(L"zorfile"));
    ASSERT_FALSE(strBuffer.IsEmpty());
    const struct {
        const wchar_t* webId;
        bool bIdFlag;
        const wchar_t* opened;
    } cases[] = {
        {L"12-3-45-6", false, L"12-3-45-6"},
        {L"0-0-0-0", true, L"0-0-0-0"},
        {L"1-2-3-0", false, L"5-6-7-8"},
    };
    for (const auto& c : cases) {
        m_Data().m_CloseDocument();
        m_App().m_OpenPlan(strBuffer, c.webId, false, false, c.bIdFlag);
        m_Advance(0);
        m_App().m_Update();
        ASSERT_TRUE(m_Data().m_IsDocumentOpen()) << c.webId;
        EXPECT_EQ(m_Data().m_GetWebServiceId().imp, c.opened) << c.webId;
        // The plan's files carry it from the first step on.
        EXPECT_TRUE(Text::m_StartsWith(m_Data().m_GetAutoSaveName().Mid(m_DataFolder().GetLength() + 1),
                                       CString(c.opened) + L"-0-"))
            << Text::m_ToUtf8(m_Data().m_GetAutoSaveName());
    }
}

TEST_F(SessionFixture, ARecoveredEnergySurveyReopensInEnergySurveyModeAndKeepsItThroughUndoAndASecondRecovery)
{
    // An energy survey that the application ended without ending its plan
    // view; the next start has energy surveys switched off.
    m_CreateInstance();
    m_App().m_SetEPCEnabled(true);
    m_Data().m_NewDocument(false);
    m_Data().m_SetWebServiceId(L"12-3-45-6");
    m_Data().m_AddDefaultRoom(false);
    m_Data().m_SetExternalWallThickness(230);
    m_Advance(0);
    m_App().m_Update();
    m_Interface().m_SetChanged(L"Move corner");
    m_Data().m_SetExternalWallThickness(260);
    m_App().m_Update();
    const CString strName = m_Data().m_GetAutoSaveName().Mid(m_DataFolder().GetLength() + 1);
    ASSERT_TRUE(Text::m_StartsWith(strName, CString(L"12-3-45-6-1-"))) << Text::m_ToUtf8(strName);
    ASSERT_EQ(AutoSaves(), Text::m_ToUtf8(strName));

    m_pApp = m_MakeApp();
    ASSERT_FALSE(m_App().m_IsEPCEnabled());
    m_App().m_StartPlanSession(CString(), CString(), false, false, false);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 260);
    EXPECT_TRUE(m_Data().m_GetEPCMode());
    EXPECT_EQ(m_Data().m_GetWebServiceId(), L"12-3-45-6");

    // A step and its Undo read the plan back: still an energy survey.
    m_Interface().m_SetChanged(L"Move corner");
    m_Data().m_SetExternalWallThickness(300);
    m_App().m_Update();
    m_Interface().m_Undo();
    m_App().m_Update();
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 260);
    EXPECT_TRUE(m_Data().m_GetEPCMode());

    // The recovered plan's own steps are named as an energy survey's, so a
    // second crash recovers it as one again, energy surveys still off.
    m_Interface().m_SetChanged(L"Move corner");
    m_Data().m_SetExternalWallThickness(320);
    m_App().m_Update();
    const CString strSecond = m_Data().m_GetAutoSaveName().Mid(m_DataFolder().GetLength() + 1);
    EXPECT_TRUE(Text::m_StartsWith(strSecond, CString(L"12-3-45-6-1-"))) << Text::m_ToUtf8(strSecond);
    ASSERT_EQ(AutoSaves(), Text::m_ToUtf8(strSecond));
    m_pApp = m_MakeApp();
    ASSERT_FALSE(m_App().m_IsEPCEnabled());
    m_App().m_StartPlanSession(CString(), CString(), false, false, false);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 320);
    EXPECT_TRUE(m_Data().m_GetEPCMode());
    EXPECT_EQ(m_Data().m_GetWebServiceId(), L"12-3-45-6");
}

TEST_F(SessionFixture, AnEditRequestOfflineBringsUpTheStartDialogAndOnlineGoesToThePage)
{
    m_CreateInstance();
    m_App().m_GetCallingApp()->m_ParseRequest(L"edit?<appname>etech</appname><quorinid>7</quorinid>");
    m_App().m_SetWorkingOffline(true);
    m_App().m_OpenPlan(CString(), CString(), false, false, false);
    m_Advance(0);
    EXPECT_EQ(m_Session().nDialogActions, 1);
    EXPECT_TRUE(m_App().browserCommands.empty());
    m_App().m_SetWorkingOffline(false);
    m_App().m_OpenPlan(CString(), CString(), false, false, false);
    m_Advance(0);
    EXPECT_EQ(m_App().browserCommands, std::vector<CString>{L"ExtAppEdit"});
    EXPECT_EQ(m_Session().nDialogActions, 1);
}

TEST_F(SessionFixture, EndingWithoutAWaitingCallerRedraws)
{
    // The end redraws only when no caller waits. (Closing the plan
    // deselects everything, which redraws the emptied click list in any
    // case, so a waiting caller's end is not checked for no redraw.)
    for (const wchar_t* app : {L"etech", L"(web)", L""}) {
        m_Plan(230);
        m_App().m_GetCallingApp()->m_SetAppName(app);
        m_Interface().m_TakeRedrawRequest();
        m_App().m_EndPlanSession();
        EXPECT_FALSE(m_Data().m_IsDocumentOpen()) << app;
        if (CString(app) != L"etech") {
            EXPECT_TRUE(m_Interface().m_HasRedrawRequest()) << app;
        }
    }
}

TEST_F(SessionFixture, CancellingDeletesTheOfflineCopyOnlyWhenAskedAndOnlyInTheOfflineFolder)
{
    const CString strOfflineFolder = m_App().m_GetOfflineFolder();
    ASSERT_TRUE(FileSystem::m_FolderExists(strOfflineFolder, true));
    const CString strCopy = strOfflineFolder + L"plan.zorxml";
    const CString strOutside = m_DataFolder() + L"/keep.zorxml";
    for (const CString& path : {strCopy, strOutside})
        ASSERT_TRUE(FileSystem::m_WriteTextFile(path, L"x", true));

    m_App().m_OnCancelEdit(true); // no instance yet: nothing
    const struct {
        CString path;
        bool bDelete;
        bool bKept;
    } cases[] = {
        {strCopy, false, true},
        {strOfflineFolder + L"../keep.zorxml", true, true},
        {strOutside, true, true},
        {strCopy, true, false},
    };
    for (const auto& c : cases) {
        m_Plan(230);
        m_Data().m_SetOfflinePath(c.path);
        m_App().m_OnCancelEdit(c.bDelete);
        EXPECT_EQ(FileSystem::m_FileExists(c.path), c.bKept) << c.path.imp.size();
        EXPECT_FALSE(m_Data().m_IsDocumentOpen());
        EXPECT_EQ(m_Interface().m_GetTimerCount(), 0u);
        EXPECT_TRUE(m_Files(L"*.autosave").empty()) << "archived";
    }
}

TEST_F(SessionFixture, ARecoveredFileThatCannotBeOpenedStaysUnderItsRecoveredName)
{
    m_CreateInstance();
    const CString strName = L"0-0-0-0-0-11111111-2222-3333-4444-555555555555.autosave";
    ASSERT_TRUE(FileSystem::m_WriteTextFile(m_DataFolder() + L"/" + strName, L"not a plan", true));
    m_App().m_StartPlanSession(CString(), CString(), false, false, false);
    m_Advance(0);
    m_App().m_Update();
    EXPECT_FALSE(m_App().messages.empty()) << "the failure is shown";
    EXPECT_TRUE(m_Files(L"*.autosave").empty());
    const std::vector<CString> backups = m_Files(L"*.autosave-backup");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(backups[0], CString(L"autoopened-")));
    EXPECT_NE(backups[0].Find(strName), -1);
}

TEST_F(SessionFixture, ThePageReportAndTheStartDialog)
{
    // No plan: the start dialog hears the page's state.
    m_App().m_SetUserEmail(L"a@example.com");
    m_App().m_SetStartState(false, nullptr);
    EXPECT_FALSE(m_App().m_GetStartMode());
    EXPECT_TRUE(m_App().m_IsWorkingOffline());
    ASSERT_EQ(m_Session().updates.size(), 1u);
    EXPECT_EQ(m_Session().updates[0], std::make_pair(CString(L"a@example.com"), false));

    // A plan open: the page's report only redraws it (or stops animations).
    m_Plan(230);
    m_Interface().m_TakeRedrawRequest();
    m_App().m_SetStartState(false, nullptr);
    EXPECT_EQ(m_Session().updates.size(), 1u);
    EXPECT_TRUE(m_Interface().m_HasRedrawRequest());
    m_App().m_SetStartState(true, nullptr);
    EXPECT_FALSE(m_App().m_IsWorkingOffline());

    // Showing the start closes the plan; a start dialog in front is not
    // brought up again.
    m_Session().bStartFront = true;
    m_App().m_ShowStart();
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(m_Session().shown.empty());
    m_Session().bStartFront = false;
    m_App().m_ShowStart();
    EXPECT_EQ(m_Session().shown, std::vector<bool>{false});
}

// A plan opened again after the plan view was left is fitted to the view,
// not shown at the zoom it was saved with.
TEST_F(SessionFixture, AReopenedPlanIsFittedToTheView)
{
    m_Plan(200);
    m_Interface().m_ResetView();
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    const double dFitted = pMapping->m_GetZoom();
    m_Interface().m_ZoomAt(CPoint(400, 300), dFitted * 2);
    ASSERT_EQ(pMapping->m_GetZoom(), dFitted * 2);
    const CString strFolder = FileSystem::m_GetOfflineFolder();
    ASSERT_TRUE(FileSystem::m_FolderExists(strFolder, true));
    ASSERT_EQ(m_Data().m_LocalSave(strFolder, false, false), L"");
    std::vector<CString> names = FileSystem::m_ListFiles(strFolder, L"*.zorxml");
    ASSERT_EQ(names.size(), 1u);

    // Leaving the plan view clears the fitted flag; the start dialog's
    // offline list then opens the plan.
    m_App().m_OnCancelEdit(false);
    m_Data().m_OpenOfflinePlan(names[0]);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_DOUBLE_EQ(m_Interface().m_GetMapping()->m_GetZoom(), dFitted);
}

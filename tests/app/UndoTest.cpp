// Undo steps: every change keeps the whole plan, Undo reads the one below
// back, and each step is copied to the autosave files.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestUser.h"

#include "app/RoomCreatorBase.h"
#include "app/UndoData.h"
#include "app/ZORInterface.h"
#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "foundation/XFile.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

using testsupport::AppFixture;

namespace {

const wchar_t* const kCorrupted = L"The undo data is corrupted. Please reopen your file.";

class UndoFixture : public AppFixture {
protected:
    // A new plan with one room, its first step taken.
    void m_Plan()
    {
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_Advance(0);
        m_App().m_Update();
        m_Advance(0);
        ASSERT_EQ(m_Interface().m_GetUndoStepCount(), 1);
        // Read back once, as every later state is: a plan made here has no
        // serial until it is read.
        m_Interface().m_RestoreLastStep();
    }
    // One named change and the update that takes its step, then the loop's
    // next turn.
    void m_Change(const CString& strName, const std::function<void()>& fnChange)
    {
        fnChange();
        m_Interface().m_SetChanged(strName);
        m_Advance(0);
        m_App().m_Update();
        m_Advance(0);
    }
    std::vector<unsigned char> m_Bytes() { return m_Data().m_WritePlanBytes(); }
    std::vector<unsigned char> m_AutoSaveBytes(const CString& strPath = CString())
    {
        CXFile file;
        file.m_Open(strPath.IsEmpty() ? m_AutoSave() : strPath, 0);
        std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
        file.m_Close();
        return bytes;
    }
    CUndoData& m_Undo() { return *m_Interface().m_GetUndoData(); }
    CString m_AutoSave() { return m_Data().m_GetAutoSaveName(); }
};

} // namespace

TEST_F(UndoFixture, FiftyOneStepsLeaveFortyNineUndos)
{
    m_Plan();
    std::vector<std::vector<unsigned char>> states{m_Bytes()};
    for (int i = 1; i <= 50; ++i) {
        m_Change(CString(L"Step ") + std::to_wstring(i), [&] { m_Data().m_SetExternalWallThickness(200 + i); });
        states.push_back(m_Bytes());
    }
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), 50) << "the oldest of 51 goes";
    const std::vector<CString> names = m_Undo().m_GetStepNames();
    EXPECT_EQ(names.front(), L"Step 1");
    EXPECT_EQ(names.back(), L"Step 50");

    for (int i = 49; i >= 1; --i) {
        m_Interface().m_Undo();
        ASSERT_EQ(m_Bytes(), states[static_cast<size_t>(i)]) << "after undo to step " << i;
    }
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 201);
    m_Interface().m_Undo(); // the 50th does nothing
    EXPECT_EQ(m_Bytes(), states[1]);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 1);
    EXPECT_TRUE(m_App().messages.empty());
}

TEST_F(UndoFixture, TheFirstStepIsThePlanAsMadeAndCannotBeUndone)
{
    m_Plan();
    const std::vector<unsigned char> made = m_Bytes();
    m_Interface().m_Undo();
    EXPECT_EQ(m_Bytes(), made);
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(250); });
    m_Change(L"Delete item", [&] { m_Data().m_SetExternalWallThickness(260); });
    EXPECT_EQ(m_Undo().m_GetStepNames(), (std::vector<CString>{L"Initial load", L"Move corner", L"Delete item"}));
    m_Interface().m_UndoAndRedraw();
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 250);
    EXPECT_TRUE(m_Interface().m_HasRedrawRequest());
    EXPECT_TRUE(m_Data().m_IsModified());
    EXPECT_EQ(m_Undo().m_GetStepNames(), (std::vector<CString>{L"Initial load", L"Move corner"}));

    // A new plan starts a new list.
    m_Interface().m_ClearForDocument();
    EXPECT_EQ(m_Interface().m_GetUndoData(), nullptr);
}

TEST_F(UndoFixture, EachCommandIsUndoneToTheBytesFromBeforeIt)
{
    m_Plan();
    const struct {
        const char* name;
        std::function<void(CZORData_Edit&)> fnCommand;
    } commands[] = {
        {"rotate", [](CZORData_Edit& d) { d.m_RotatePlan(0, true); }},
        {"flip floor", [](CZORData_Edit& d) { d.m_FlipCurrentFloor(0); }},
        {"flip all", [](CZORData_Edit& d) { d.m_FlipAllFloors(1); }},
    };
    for (const auto& c : commands) {
        const std::vector<unsigned char> before = m_Bytes();
        const int nSteps = m_Interface().m_GetUndoStepCount();
        c.fnCommand(m_Data());
        m_Advance(0);
        m_App().m_Update();
        ASSERT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1) << c.name;
        ASSERT_NE(m_Bytes(), before) << c.name;
        m_Interface().m_Undo();
        EXPECT_EQ(m_Bytes(), before) << c.name;
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps) << c.name;
    }
}

TEST_F(UndoFixture, SuspendedUndoAndAnOpenRoomCreatorLeaveTheStepsAlone)
{
    m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Interface().m_SuspendUndo(true);
    m_Interface().m_SaveUndo();
    EXPECT_EQ(m_Interface().m_GetUndoData(), nullptr) << "not even made";
    EXPECT_FALSE(FileSystem::m_FileExists(m_AutoSave()));
    m_Interface().m_SuspendUndo(false);

    m_Plan();
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(250); });
    m_Interface().m_SuspendUndo(true);
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 250);
    m_Interface().m_SuspendUndo(false);

    struct CountingCreator : CRoomCreatorBase {
        int* pUndos;
        explicit CountingCreator(int* p) : pUndos(p) {}
        void m_Undo() override { ++*pUndos; }
    };
    int nCreatorUndos = 0;
    m_Interface().m_SetRoomCreator(std::make_unique<CountingCreator>(&nCreatorUndos));
    m_Interface().m_Undo();
    EXPECT_EQ(nCreatorUndos, 1);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 2);
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 250);
}

TEST_F(UndoFixture, EachStepIsCopiedToTheAutoSaveFiles)
{
    m_Plan();
    const CString strPath = m_AutoSave();
    const CString strAddress = AutoSaveFiles::m_CompanionPath(strPath, L".address");
    const CString strInfo = AutoSaveFiles::m_CompanionPath(strPath, L".autoinfo");
    ASSERT_TRUE(FileSystem::m_FileExists(strPath));
    EXPECT_TRUE(FileSystem::m_FileExists(strAddress));
    EXPECT_EQ(FileSystem::m_ReadTextFile(strAddress), m_Data().m_MakeTitle());
    EXPECT_FALSE(FileSystem::m_FileExists(strInfo)) << "no request, no info file";

    // The file holds the newest step's bytes, also after an undo.
    const std::vector<unsigned char> first = CUndoData::m_ReadBytes(*m_Undo().m_GetSnapshot(0));
    EXPECT_EQ(m_AutoSaveBytes(), first);
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(250); });
    EXPECT_EQ(m_AutoSaveBytes(), CUndoData::m_ReadBytes(*m_Undo().m_GetSnapshot(1)));
    m_Interface().m_Undo();
    m_Advance(0);
    EXPECT_EQ(m_AutoSaveBytes(), first);

    // With a calling application's request the request is kept beside it.
    m_App().m_GetCallingApp()->m_ParseRequest(L"open?<appname>etech</appname><propertyid>P1</propertyid>");
    m_Change(L"Delete item", [&] { m_Data().m_SetExternalWallThickness(260); });
    EXPECT_EQ(FileSystem::m_ReadTextFile(strInfo).imp, L"open?<appname>etech</appname><propertyid>P1</propertyid>");

    // A step taken while a save runs writes no file but is kept.
    FileSystem::m_DeleteFile(strPath);
    m_Interface().m_SetSaveIdle(false);
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(270); });
    m_Interface().m_SetSaveIdle(true);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 3);
    EXPECT_FALSE(FileSystem::m_FileExists(strPath));

    // No temporary file is left beside them.
    for (const CString& name : FileSystem::m_ListFiles(m_DataFolder(), L"*.*"))
        EXPECT_FALSE(name.Find(L".autosave.") >= 0 || name.Find(L".address.") >= 0) << name.imp.size();
}

TEST_F(UndoFixture, AStepsAutoSaveCopyIsOnDiskWhenTheGestureReturns)
{
    m_Plan();
    // 10 mm a pixel: the plan point (x, y) shows at (400 + x/10, 300 + y/10),
    // so the default room's corner (0, 0) is at (400, 300).
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(100);
    mapping.m_SetOrigin(CMPoint(0, 0));
    mapping.m_SetOffset(CPoint(400, 300));
    m_Interface().m_SetViewRect(CRect(0, 0, 1025, 685));
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    const std::vector<unsigned char> before = m_AutoSaveBytes();
    const int nSteps = m_Interface().m_GetUndoStepCount();

    // A drag from the room's corner 300 mm down and right; the window's
    // update after the release takes the step. The queue is not run
    // afterwards.
    user.press(400, 300);
    m_Advance(20);
    user.move(415, 315, true);
    m_Advance(20);
    user.move(430, 330, true);
    user.release(430, 330);
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    const std::vector<unsigned char> newest =
        CUndoData::m_ReadBytes(*m_Undo().m_GetSnapshot(static_cast<size_t>(nSteps)));
    EXPECT_NE(newest, before);
    EXPECT_EQ(m_AutoSaveBytes(), newest);
    EXPECT_EQ(FileSystem::m_ReadTextFile(AutoSaveFiles::m_CompanionPath(m_AutoSave(), L".address")),
              m_Data().m_MakeTitle());

    // An undo step taken by hand is on disk when it returns too, and so is
    // the copy of the step an Undo goes back to.
    m_Data().m_SetExternalWallThickness(260);
    m_Interface().m_SetActionName(L"Delete item");
    m_Interface().m_SaveUndo();
    EXPECT_EQ(m_AutoSaveBytes(), CUndoData::m_ReadBytes(*m_Undo().m_GetSnapshot(static_cast<size_t>(nSteps + 1))));
    m_Interface().m_Undo();
    EXPECT_EQ(m_AutoSaveBytes(), newest);
}

TEST_F(UndoFixture, CopyingAStepToTheAutoSaveLeavesThePlanAsItWas)
{
    // An address as a caller's request may bring it: blank lines around it.
    // Its copy's title is tidied; the plan in memory and the step must still
    // hold the address as given, or the next Undo reads back other bytes.
    m_Plan();
    const CString strUntidy = L"\r\n12 Mill Lane\r\n\r\nPreston\r\n";
    m_Change(L"Edit address", [&] { m_Data().m_SetAddress(strUntidy); });
    EXPECT_EQ(m_Data().m_GetAddress(), strUntidy);
    EXPECT_EQ(FileSystem::m_ReadTextFile(AutoSaveFiles::m_CompanionPath(m_AutoSave(), L".address")),
              CString(L"12 Mill Lane Preston"));
    const std::vector<unsigned char> before = m_Bytes();
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(250); });
    m_Interface().m_Undo();
    EXPECT_EQ(m_Bytes(), before);
    EXPECT_EQ(m_Data().m_GetAddress(), strUntidy);
}

TEST_F(UndoFixture, AFailingAutoSaveCopyLosesTheStepAndIsLoggedAndShownOnce)
{
    m_Plan();
    // A folder where the autosave file should go: it cannot be replaced.
    const CString strPath = m_AutoSave();
    FileSystem::m_DeleteFile(strPath);
    ASSERT_TRUE(FileSystem::m_FolderExists(strPath, true));
    m_Interface().m_SetActionName(CString());
    m_Interface().m_SaveUndo();
    m_Change(L"Delete item", [&] { m_Data().m_SetExternalWallThickness(260); });
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 1) << "neither step is kept";
    EXPECT_NE(m_ErrorLog().Find(L"CZORInterface::m_SaveUndo:\r\nCUndoData::m_SaveUndo('', ''):\r\n"
                                L"CUndoData::m_CopyUndoToAutoSave:\r\nfSave.Open failed"),
              -1);
    EXPECT_NE(m_ErrorLog().Find(L"CZORInterface::m_SaveUndo:\r\nCUndoData::m_SaveUndo('Delete item', ''):\r\n"
                                L"CUndoData::m_CopyUndoToAutoSave:\r\nfSave.Open failed"),
              -1);
    ASSERT_EQ(m_App().messages.size(), 1u) << "shown once";
    EXPECT_EQ(m_App().messages[0].strText.Left(34), L"Couldn't save auto-recover file.\r\n");
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 260) << "the plan stays as edited";

    // Once the file can be written again, the next step is kept.
    ASSERT_TRUE(std::filesystem::remove(Text::m_ToUtf8(strPath)));
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(270); });
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 2);
    EXPECT_EQ(m_AutoSaveBytes(), CUndoData::m_ReadBytes(*m_Undo().m_GetSnapshot(1)));
}

TEST_F(UndoFixture, ASnapshotThatCannotBeReadLeavesThePlanAndTheStep)
{
    m_Plan();
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(250); });
    const std::vector<unsigned char> edited = m_Bytes();
    const unsigned char junk[] = {1, 2, 3, 4, 5};
    m_Undo().m_GetSnapshot(0)->m_SetContents(junk, sizeof junk);
    m_Interface().m_Undo();
    EXPECT_EQ(m_Bytes(), edited);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 2);
    ASSERT_FALSE(m_App().messages.empty());
    EXPECT_EQ(m_App().messages.back().strText, kCorrupted);
    EXPECT_NE(m_ErrorLog().Find(kCorrupted), -1);
}

TEST_F(UndoFixture, AFailedFloorCheckReadsTheLastStepBackAndTakesNoStep)
{
    m_Plan();
    const std::vector<unsigned char> kept = m_Bytes();
    // A corner dragged onto its neighbour: the wall is too short.
    CRoom* pRoom = m_Data().m_GetFloor(0)->m_GetRoom(0);
    const CMPoint ptStart = pRoom->m_GetWall(0)->m_GetStart();
    pRoom->m_GetWall(1)->m_SetStart(CMPoint(ptStart.x + 10, ptStart.y));
    m_Data().m_SetEdited(1);
    m_Interface().m_SetChanged(L"Move corner");
    m_Interface().m_RollBackAfterError();
    EXPECT_EQ(m_Bytes(), kept);
    EXPECT_EQ(m_Interface().m_GetLastAction(), L"After error");
    EXPECT_FALSE(m_Data().m_IsEdited());
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), 1) << "the rollback takes no step";

    // A sound floor: nothing is read back, the edited flag still goes.
    m_Data().m_SetEdited(1);
    m_Change(L"Move corner", [&] { m_Data().m_SetExternalWallThickness(250); });
    m_Interface().m_RollBackAfterError();
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 250);
    EXPECT_FALSE(m_Data().m_IsEdited());
}

TEST_F(UndoFixture, EachStepHoldsItsPlansBytesAndLittleMore)
{
    // The plan grows a room a step, through sizes where a file grown by
    // doubling would hold up to twice its bytes.
    m_Plan();
    for (int i = 1; i <= 24; ++i) {
        m_Change(CString(L"Room ") + std::to_wstring(i), [&] { m_Data().m_AddDefaultRoom(false); });
        CXMemFile* pStep = m_Undo().m_GetSnapshot(m_Undo().m_GetCount() - 1);
        const size_t nLength = static_cast<size_t>(pStep->m_GetLength());
        EXPECT_LE(pStep->m_GetCapacity(), nLength + nLength / 8 + 4096) << "step " << i << " of " << nLength;
    }
    const size_t nLast = static_cast<size_t>(m_Undo().m_GetSnapshot(m_Undo().m_GetCount() - 1)->m_GetLength());
    EXPECT_GT(nLast, 20000u) << "past the sizes the check is about";
    // And they read back: the newest step is the plan.
    const std::vector<unsigned char> now = m_Bytes();
    m_Interface().m_RestoreLastStep();
    EXPECT_EQ(m_Bytes(), now);
}

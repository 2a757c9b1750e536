// A plan read into the window is the same plan whether or not the view had
// been fitted before it was read: nothing of a plan is shown until it is
// whole, so its items are laid out from walls cut as the whole plan cuts
// them, never from the half-read plan.

#include "DefaultRoomFixture.h"
#include "FuzzPlan.h"

#include "documents/ZORDataEdit.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "model/NamedArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PlanReadView : public DefaultRoomFixture {
protected:
    // The plan's bytes after it is read with the view fitted or not, then
    // laid out and painted.
    std::vector<unsigned char> m_ReadBack(const std::vector<unsigned char>& bytes, bool bFitted)
    {
        m_Interface().m_SetViewFitted(bFitted);
        CXMemFile file;
        file.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_EQ(Text::m_ToUtf8(m_Data().m_ReloadFromStream(file)), "");
        m_PaintAndRebuild();
        return m_Data().m_WritePlanBytes();
    }
};

} // namespace

TEST_F(PlanReadView, ThePlanReadBackDoesNotDependOnWhetherTheViewWasFitted)
{
    fuzzplan::Floor f;
    fuzzplan::BuildFourRooms(f);
    // A floor above with a door, a window and a radiator in its outside
    // walls: reading a plan makes each floor current in turn.
    CFloor* pUpper = f.plan.m_AddFloor();
    for (int i = 0; i < 2; ++i) {
        CRoom* pRoom = pUpper->m_AddNewRoom();
        pRoom->m_MakeSquare(&f.plan, &f.plan.m_Mapping, CMPoint(3100 * i, 0), CMVector(3000, 0));
        f.m_AddItem(pRoom, 0, Factory::kKindDoor, 2, CMPoint(3100 * i + 1500, 0));
        f.m_AddItem(pRoom, 2, 9, 1, CMPoint(3100 * i + 1500, 3000));
        pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    }
    pUpper->m_CheckAfterLoad(&f.plan, false);
    // Its own identifier, which a reading keeps.
    f.plan.m_SetDocumentIdentifier(CString(L"6f1c2a9e-0000-4000-8000-000000000001"));
    const std::vector<unsigned char> bytes = f.plan.m_WritePlanBytes();
    m_OpenDefaultRoom();
    const std::vector<unsigned char> notFitted = m_ReadBack(bytes, false);
    const std::vector<unsigned char> fitted = m_ReadBack(bytes, true);
    EXPECT_TRUE(notFitted == fitted);
    // And read once more from what it saved, it stays.
    EXPECT_TRUE(m_ReadBack(fitted, false) == fitted);
}

// A plan written elsewhere may hold an area of a kind without the
// description sections of that kind. They are made as the plan is read, so
// a tap that lists the room changes nothing that Undo, recovery or
// reopening would not give back.
TEST_F(PlanReadView, AnAreaReadWithoutItsSectionsHasThemAndListingItsRoomChangesNothing)
{
    fuzzplan::Floor f;
    fuzzplan::BuildFourRooms(f);
    CRoom* pHall = f.pFloor->m_GetRooms().m_GetRooms().front();
    CNamedArea* pStore = pHall->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindBedroom, CString(L"Store"));
    ASSERT_EQ(pStore->m_GetItemCount(), 0) << "written without its sections";
    const std::vector<unsigned char> bytes = f.plan.m_WritePlanBytes();
    m_OpenDefaultRoom();
    const std::vector<unsigned char> read = m_ReadBack(bytes, false);

    CRoom* pReadHall = m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front();
    ASSERT_EQ(pReadHall->m_GetNamedAreaCount(), 2);
    const CNamedArea* pReadStore = pReadHall->m_GetNamedArea(1);
    // A bedroom's sections, led by "Description" as it is not the first area.
    for (const wchar_t* pszSection : {L"Description", L"Suite", L"Floor", L"Walls", L"Ceiling", L"Shape", L"Other"})
        EXPECT_NE(pReadStore->m_FindSectionItem(CString(pszSection)), nullptr) << Text::m_ToUtf8(CString(pszSection));
    EXPECT_EQ(pReadStore->m_GetItemCount(), 7);

    // A tap on the hall's fill, away from its title, lists the hall.
    const CPoint ptFill = View(600, 2400);
    m_Interface().m_OnMouseDown(ptFill);
    m_Advance(20);
    m_Interface().m_OnMouseUp(ptFill);
    m_Advance(500);
    m_PaintAndRebuild();
    EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetCurrentRoom(), pReadHall);
    EXPECT_TRUE(m_Data().m_WritePlanBytes() == read);
}

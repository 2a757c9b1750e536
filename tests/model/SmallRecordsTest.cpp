/*
 * Checks that small plan records keep their rules: a building part hides its values until it has
 * rooms, index text finds an element or null, and view state returns to its defaults. The archive
 * tests write with one archive and read the same file with a second. What is left in the file
 * afterwards shows whether a read took exactly its own bytes.
 */
#include "ArchiveBytes.h"

#include "drawing/MetaDraw.h"
#include "foundation/CString.h"
#include "model/InstanceData.h"
#include "model/SmallRecords.h"
#include "geometry/Mapping.h"

#include <gtest/gtest.h>

using namespace testplan;

TEST(SmallRecords, BuildingPartRecord)
{
    BuildingPartRecord part;
    part.m_Reset(2);
    part.m_AddRooms(-1);
    EXPECT_EQ(part.m_GetRoomCount(), 0);
    part.m_SetConstruction(5);
    part.m_SetInsulation(6);
    // The 5 is stored but reads as 0 while the part has no rooms; adding one below brings it out.
    EXPECT_EQ(part.m_GetConstruction(), 0);
    part.m_AddRooms(1);
    EXPECT_EQ(part.m_GetConstruction(), 5);
    EXPECT_EQ(part.m_GetInsulation(), 6);

    BuildingPartRecord alt;
    alt.m_Reset(3);
    alt.m_SetConstruction(4);
    // Part 3 shows its value without any rooms.
    EXPECT_EQ(alt.m_GetConstruction(), 4);

    auto pFile = WriteBytes([&](CArchive& ar) { part.m_Save(ar); });
    BuildingPartRecord loaded;
    loaded.m_Reset(2);
    // Given a room first, so that the empty-part rule does not hide the loaded values.
    loaded.m_AddRooms(1);
    CArchive ar(pFile.get(), 1);
    loaded.m_Load(ar);
    EXPECT_EQ(loaded.m_GetConstruction(), 5);
    EXPECT_EQ(loaded.m_GetInsulation(), 6);
    EXPECT_EQ(pFile->m_GetBytesAvailable(), 0);

    // -1 means no row; parts 5 and 6 move up to rows 3 and 4 because 3 and 4 have none.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {4, -1}, {5, 3}, {6, 4}, {7, -1}};
    for (const auto& [p, row] : rows)
        EXPECT_EQ(BuildingPartRecord::m_WallTypeIndex(p), row) << p;
}

TEST(SmallRecords, ElementByIndexText)
{
    int a = 0, b = 0, c = 0;
    const std::vector<int*> elements{&a, &b, &c};
    EXPECT_EQ(ElementByIndexText(elements, CString(L"2")), &c);
    EXPECT_EQ(ElementByIndexText(elements, CString(L"0")), &a);
    EXPECT_EQ(ElementByIndexText(elements, CString(L"3")), nullptr);
    EXPECT_EQ(ElementByIndexText(elements, CString()), nullptr);
    EXPECT_EQ(ElementByIndexText(elements, CString(L"-1")), nullptr);
    // Text that is no number must give null, not pass as index 0 and return the first element.
    EXPECT_EQ(ElementByIndexText(elements, CString(L"x1")), nullptr);
}

TEST(SmallRecords, PatternRecordIsSkippedWhole)
{
    auto pFile = WriteBytes([](CArchive& ar) {
        for (int i = 0; i < 9; ++i)
            ar << i;
        // A marker after the nine values: reading 77 next proves the skip stopped at the right
        // place.
        ar << 77;
    });
    CArchive ar(pFile.get(), 1);
    SkipPatternRecord(ar);
    int next = 0;
    ar >> next;
    EXPECT_EQ(next, 77);
    EXPECT_NE(NewMetaDraw(), nullptr);
}

TEST(InstanceData, ViewStateDefaultsAndReset)
{
    ViewState view;
    // 8 stands for no extension shown, since 0 is a real choice, as the next check shows.
    EXPECT_EQ(view.m_GetShownExtension(), 8);
    EXPECT_FALSE(view.m_IsExtensionShown());
    view.m_SetShownExtension(0);
    EXPECT_TRUE(view.m_IsExtensionShown());

    CZORInstanceData data(nullptr, std::make_unique<CZORMapping>());
    EXPECT_EQ(data.m_IsDocumentReady(), 1);
    data.m_GetViewState()->m_SetShownExtension(3);
    data.m_GetViewState()->m_SetShowFloorTitles(0);
    data.m_ResetViewState();
    EXPECT_EQ(data.m_GetViewState()->m_GetShownExtension(), 8);
    EXPECT_EQ(data.m_GetViewState()->m_GetShowFloorTitles(), 1);
    EXPECT_EQ(data.getdata(), nullptr);
    data.m_ClearDocumentReady();
    EXPECT_EQ(data.m_IsDocumentReady(), 0);
}

// A plan holding an item of every kind that exists, saved, read back into a
// new document and saved again: the two saves agree but for the label ids a
// load makes afresh, and the plan draws the same before and after.

#include "CairoCanvas.h"

#include "FuzzPlan.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "items/ItemKinds.h"
#include "model/StubInterface.h"

#include <algorithm>
#include <set>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kSide = 2800;
constexpr int kStep = 3000;
constexpr int kPerRow = 8;

class CairoPlanArchive : public CairoCanvas {
protected:
    CSize m_GetCanvasSize() const override { return CSize(1025, 685); }

    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.04);
        m_mapping.m_SetOffset(CPoint(20, 20));
    }

    // One room for each kind and sub-type that the factory makes, the item
    // in the middle of the room's top wall.
    int Build(fuzzplan::Plan& plan)
    {
        plan.m_pMappingOverride = &m_mapping;
        plan.m_ResetDocument();
        // A serial text of ten characters or more is kept as it is.
        plan.m_SetSerial(CString(L"SERIAL-0001"));
        CFloor* pFloor = plan.m_GetCurrentFloor();
        std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
        int nItems = 0;
        int nRoom = 0;
        for (int32_t nKind = 0; nKind <= ItemKind::kAddCurve; ++nKind) {
            const int32_t nLast = nKind == ItemKind::kDoor ? kDoorKindCount - 1 : nKind == ItemKind::kWindow ? 4 : 0;
            for (int32_t nSubType = 0; nSubType <= nLast; ++nSubType) {
                const CMPoint corner((nRoom % kPerRow) * kStep, (nRoom / kPerRow) * kStep);
                CRoom* pRoom = pFloor->m_AddNewRoom();
                pRoom->m_MakeSquare(&plan, &m_mapping, corner, CMVector(kSide, 0));
                ++nRoom;
                CWall* pWall = pRoom->m_GetWall(0);
                std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateItem(
                    nKind, nSubType, CString(), pWall, CMPoint(corner.x + kSide / 2, corner.y));
                if (!pItem || !pItem->m_IsWallItem())
                    continue;
                pItem->m_SetRoom(pRoom);
                pItem->m_SetWall(pWall);
                pItem->m_SetWidth(800);
                pRoom->m_AppendItem(std::move(pItem));
                ++nItems;
            }
        }
        // The passes a plan gets after it is read, so that what items work
        // out from their walls (openings, sizes) is in place before the save.
        plan.m_RecalculateAfterLoad();
        return nItems;
    }

    Bytes Save(fuzzplan::Plan& plan)
    {
        CXMemFile file;
        {
            CArchive ar(&file, 0);
            EXPECT_TRUE(plan.m_SavePlan(ar, false)) << plan.m_GetErrorPath().imp;
        }
        Bytes bytes(static_cast<size_t>(file.m_GetLength()));
        file.m_SeekToBegin();
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return bytes;
    }

    // The floor as the plan view draws it, every pixel.
    std::vector<int> Draw(fuzzplan::Plan& plan)
    {
        testplan::StubInterface iface(&plan);
        CZORDrawTextMeasurerCairo measurer;
        CFloor* pFloor = plan.m_GetCurrentFloor();
        DrawBackground(m_pDrawing.get(), true);
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            pRoom->m_UpdateScreenRect(&m_mapping);
            pRoom->m_DrawFill(*m_pDrawing, false, false);
            pRoom->m_DrawWallsWithExtras(*m_pDrawing, &iface, 0x000000, 0x000000);
            pRoom->m_DrawItems(&iface, *m_pDrawing, false, false);
        }
        std::vector<int> pixels;
        const CSize size = m_GetCanvasSize();
        pixels.reserve(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy));
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                pixels.push_back(pixel(x, y));
        return pixels;
    }
};

TEST_F(CairoPlanArchive, EveryItemKindSavesLoadsAndDrawsTheSame)
{
    fuzzplan::Plan plan;
    const int nItems = Build(plan);
    EXPECT_GE(nItems, 20);
    const Bytes first = Save(plan);
    const std::vector<int> before = Draw(plan);
    EXPECT_GT(std::count_if(before.begin(), before.end(), [](int c) { return c != kWhite; }), 1000);

    fuzzplan::Plan loaded;
    loaded.m_pMappingOverride = &m_mapping;
    CXMemFile file;
    file.m_SetContents(first.data(), static_cast<unsigned int>(first.size()));
    {
        CArchive ar(&file, 1);
        ASSERT_EQ(loaded.m_LoadPlan(ar, CString(), false, false).imp, L"") << loaded.m_GetErrorPath().imp;
    }
    size_t nItemsLoaded = 0;
    for (CRoom* pRoom : loaded.m_GetCurrentFloor()->m_GetRooms().m_GetRooms())
        nItemsLoaded += pRoom->m_GetItems().size();
    EXPECT_EQ(nItemsLoaded, static_cast<size_t>(nItems));

    // Apart from the area labels' ids, which a load makes afresh, the save
    // is the same byte for byte.
    const Bytes again = Save(loaded);
    ASSERT_EQ(again.size(), first.size());
    size_t nDiffering = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] == again[i])
            continue;
        ++nDiffering;
        const size_t end = std::min(first.size(), i + 4);
        ASSERT_TRUE(end == first.size() || first[end] == again[end]) << "more than one word differs at " << i;
        i = end - 1;
    }
    EXPECT_LE(nDiffering, loaded.m_GetCurrentFloor()->m_GetRoomCount() * 4u);

    const std::vector<int> after = Draw(loaded);
    size_t nPixels = 0;
    for (size_t i = 0; i < before.size(); ++i)
        nPixels += before[i] != after[i] ? 1 : 0;
    EXPECT_EQ(nPixels, 0u) << "pixels that differ after the load";
}

} // namespace

// A plan holding an item of every kind that exists, saved, read back into a
// new document and saved again: the two saves agree byte for byte, and the
// plan draws the same before and after.

#include "CairoCanvas.h"

#include "FuzzPlan.h"
#include "documents/PlanBytes.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "items/ItemKinds.h"
#include "model/StubInterface.h"

#include <algorithm>
#include <set>

namespace {

using planbytes::Bytes;
using planbytes::Save;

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

    // The floor as the plan view draws it, every pixel.
    std::vector<int> Draw(fuzzplan::Plan& plan)
    {
        testplan::StubInterface iface(&plan);
        CZORDrawTextMeasurerCairo measurer;
        CFloor* pFloor = plan.m_GetCurrentFloor();
        // Laid out for the canvas's view, whatever view the plan read with
        // (showing a room moves the view).
        m_mapping.m_SetBaseScale(0.04);
        m_mapping.m_SetZoom(1.0);
        m_mapping.m_SetOffset(CPoint(20, 20));
        m_mapping.m_SetOrigin(CMPoint(0, 0));
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            pRoom->m_Recalculate(&plan, &m_mapping);
        DrawBackground(m_pDrawing.get(), true);
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            pRoom->m_UpdateScreenRect(&m_mapping);
            pRoom->m_DrawFill(*m_pDrawing, false, false);
            pRoom->m_DrawWallsWithExtras(*m_pDrawing, &iface, 0x000000, 0x000000);
            pRoom->m_DrawItems(&iface, *m_pDrawing, false, false);
            // The area titles lay themselves out (their automatic place)
            // as the plan view's preparation has them do.
            pRoom->m_RefreshAreaTitleDrawings(&plan, &m_mapping, m_pDrawing.get(), false);
        }
        std::vector<int> pixels;
        const CSize size = m_GetCanvasSize();
        pixels.reserve(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy));
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                pixels.push_back(pixel(x, y));
        return pixels;
    }

    // A new document holding what the bytes hold.
    // It reads with a view of its own: a load shows the current room, which
    // moves the view.
    void Load(fuzzplan::Plan& plan, const Bytes& bytes)
    {
        ASSERT_EQ(planbytes::Load(plan, bytes).imp, L"") << plan.m_GetErrorPath().imp;
    }

    static size_t CountItems(fuzzplan::Plan& plan)
    {
        size_t nItems = 0;
        for (CRoom* pRoom : plan.m_GetCurrentFloor()->m_GetRooms().m_GetRooms())
            nItems += pRoom->m_GetItems().size();
        return nItems;
    }
};

size_t DifferingPixels(const std::vector<int>& a, const std::vector<int>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

TEST_F(CairoPlanArchive, EveryItemKindSavesLoadsAndDrawsTheSame)
{
    fuzzplan::Plan plan;
    const int nItems = Build(plan);
    EXPECT_GE(nItems, 20);
    // Drawn first: items lay themselves out (a bay's corners) as they are
    // drawn, and a save keeps what they worked out.
    const std::vector<int> before = Draw(plan);
    const Bytes first = Save(plan);
    EXPECT_GT(std::count_if(before.begin(), before.end(), [](int c) { return c != kWhite; }), 1000);

    // Read back, saved again, and read back once more: every item comes
    // back, and the second save is the first one's twin.
    fuzzplan::Plan loaded;
    Load(loaded, first);
    EXPECT_EQ(CountItems(loaded), static_cast<size_t>(nItems));
    const std::vector<int> afterLoad = Draw(loaded);
    const Bytes second = Save(loaded);
    EXPECT_EQ(second, first);
    fuzzplan::Plan again;
    Load(again, second);
    // Drawn before its save too, as the plan above was.
    const std::vector<int> afterSecondLoad = Draw(again);
    EXPECT_EQ(Save(again), second);

    // A plan read back draws as it drew before it was saved.
    EXPECT_EQ(DifferingPixels(before, afterLoad), 0u) << "pixels that differ after the load";
    EXPECT_EQ(DifferingPixels(before, afterSecondLoad), 0u) << "pixels that differ after the second load";
}

} // namespace

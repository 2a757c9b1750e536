// The survey side of windows: their default names and markers with the side
// of the house they face, and how they count in the energy totals' windows.

#include "editing/EditorItemKinds.h"
#include "items/RoomItemTestSupport.h"
#include "items/RoomItemWindow.h"
#include "survey/EPCTotals.h"
#include "survey/EPCWindowGlazingCountWindow.h"
#include "survey/HeatLoss.h"
#include "survey/ItemDescription.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A wall whose stretch on the heat-loss perimeter, if any, is given.
class PerimeterWall : public itemtest::TestWall {
public:
    explicit PerimeterWall(const CMVector& vDirection)
        : itemtest::TestWall(CMPoint(0, 0), vDirection)
    {
    }
    CHeatLossSection* m_GetHeatLossSection(CZORMapping*) override { return m_pSection.get(); }
    std::unique_ptr<CHeatLossSection> m_pSection;
};

// A window of the class as the wall item creators make it.
std::unique_ptr<CRoomItem> MakeWindow(ItemClass cls, CWall& wall, int32_t nGlazing)
{
    std::unique_ptr<CRoomItem> pItem = Quorin::FindEditorItemClass(cls)->m_pMake(&wall, nullptr, {});
    pItem->m_GetWindow()->m_SetGlazing(nGlazing);
    pItem->m_SetWallPos(500);
    return pItem;
}

} // namespace

TEST(WindowDescription, GlazingKindAndTheSideItFaces)
{
    PerimeterWall rear(CMVector(1000, 0));
    std::unique_ptr<CRoomItem> pBay = MakeWindow(ItemClass::WindowAngledBay, rear, 2);
    const Quorin::IItemDescription* pDescription = pBay->m_GetDescription();
    EXPECT_EQ(pDescription->m_GetItemText(*pBay), L"double glazed bay window*p* to rear");
    EXPECT_EQ(pDescription->m_GetAutoMarkerText(*pBay),
              L"{Window!Glazing!Double}{Window!Glazing!Glazed}{Window!Type!Bay}{Window!Type!Window}{Window!To!Rear}");
    EXPECT_EQ(pDescription->m_GetKindName(*pBay), L"Window");

    // A skylight does not stand in its wall: no side.
    std::unique_ptr<CRoomItem> pSkylight = MakeWindow(ItemClass::WindowSkylight, rear, 3);
    EXPECT_EQ(pSkylight->m_GetDescription()->m_GetItemText(*pSkylight), L"triple glazed skylight*p*");
    EXPECT_EQ(pSkylight->m_GetDescription()->m_GetAutoMarkerText(*pSkylight),
              L"{Window!Glazing!Triple}{Window!Glazing!Glazed}{Window!Type!Skylight}");

    // By the wall's direction turned by an eighth of a turn; just below
    // minus an eighth the sum is negative and falls into the last quarter.
    const struct {
        CMVector vDirection;
        int32_t nGlazing;
        const wchar_t* pszText;
        const wchar_t* pszMarkers;
    } cases[] = {
        {CMVector(0, 1000), 4, L"secondary glazed window*p* to side",
         L"{Window!Glazing!Secondary}{Window!Glazing!Glazed}{Window!Type!Window}{Window!To!Side}"},
        {CMVector(-1000, 0), 1, L"window*p* to front", L"{Window!Type!Window}{Window!To!Front}"},
        {CMVector(-1000, 0), 0, L"window*p* to front", L"{Window!Type!Window}{Window!To!Front}"},
        {CMVector(1000, -1001), 9, L"window*p* to side", L"{Window!Type!Window}{Window!To!Side}"},
    };
    for (const auto& c : cases) {
        PerimeterWall wall(c.vDirection);
        std::unique_ptr<CRoomItem> pWindow = MakeWindow(ItemClass::WindowNormal, wall, c.nGlazing);
        EXPECT_EQ(pWindow->m_GetDescription()->m_GetItemText(*pWindow), c.pszText);
        EXPECT_EQ(pWindow->m_GetDescription()->m_GetAutoMarkerText(*pWindow), c.pszMarkers);
    }
}

TEST(WindowDescription, GlazingCountOnlyOnHeatLossWallsThatAreNotGlazed)
{
    const Quorin::EPCWindowGlazingCountWindow counter;
    PerimeterWall wall(CMVector(1000, 0));
    std::unique_ptr<CRoomItem> pWindow = MakeWindow(ItemClass::WindowNormal, wall, 2);
    using Count = std::pair<int32_t, int32_t>;
    // Not on the perimeter: an internal wall.
    EXPECT_EQ(counter.m_GetGlazingCount(*pWindow, nullptr), Count(5, 1));

    wall.m_pSection = std::make_unique<CHeatLossSection>(nullptr, 0, 1000, 0);
    EXPECT_EQ(counter.m_GetGlazingCount(*pWindow, nullptr), Count(2, 1));
    EPCTotals totals;
    ASSERT_TRUE(pWindow->m_AddEPCOpeningCounts(nullptr, totals));
    EXPECT_EQ(totals.m_GetWindows(2), 1);
    EXPECT_EQ(totals.m_GetWindowDraftProofingIgnored(), 1);

    // Glazings outside the known kinds, and walls stored as glazed.
    for (int32_t nGlazing : {5, -1}) {
        pWindow->m_GetWindow()->m_SetGlazing(nGlazing);
        EXPECT_EQ(counter.m_GetGlazingCount(*pWindow, nullptr), Count(5, 1)) << nGlazing;
    }
    pWindow->m_GetWindow()->m_SetGlazing(2);
    wall.m_pSection = std::make_unique<CHeatLossSection>(nullptr, 0, 1000, 6);
    EXPECT_EQ(counter.m_GetGlazingCount(*pWindow, nullptr), Count(5, 1));
}

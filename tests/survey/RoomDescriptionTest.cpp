#include "SurveyPlan.h"

#include "foundation/Text.h"
#include "survey/RoomDescription.h"

#include <gtest/gtest.h>

using surveyplan::Fixture;
using surveyplan::KindItem;

namespace {

// Hall, kitchen (with a breakfast area) and lounge in that order, joined by
// doors, with radiators, topics and the hall's front door made with it.
struct Home : Fixture {
    CRoom* pHall = m_Room(L"Hall", CNamedArea::kKindHall);
    CRoom* pKitchen = m_Room(L"Kitchen", CNamedArea::kKindKitchen);
    CRoom* pLounge = m_Room(L"Lounge", CNamedArea::kKindReception);

    Home()
    {
        KindItem* pFront = m_Item(pHall, 0, new Quorin::ItemDescription());
        pFront->m_SetName(CString(L"Front door"));
        pFront->m_SetAutoCreated(1);
        m_Door(pHall, pKitchen);
        m_Door(pHall, pLounge, L"Glazed door");
        m_Radiator(pHall);
        m_Radiator(pHall);
        m_SetTopic(pHall->m_GetFirstNamedArea(), L"Floor", L"wood flooring");

        m_SetTopic(pKitchen->m_GetFirstNamedArea(), L"Units", L"fitted kitchen units");
        m_Area(pKitchen, CNamedArea::kKindNone, L"Breakfast area");
        m_Radiator(pKitchen, 1)->m_SetNamedAreaIndex(1);
        m_Door(pKitchen, pLounge, L"Oak door");

        m_Radiator(pLounge);
        m_Radiator(pLounge, 4);
    }
};

} // namespace

TEST(RoomDescription, TenOrMoreEqualItemsAreCountedInDigits)
{
    Home home;
    for (int i = 0; i < 8; ++i)
        home.m_Radiator(home.pHall);
    EXPECT_EQ(GetRoomExportBody(*home.pHall), L"10 radiators, wood flooring, Glazed door to Lounge, door to:");
}

TEST(RoomDescription, EntryTitleAndSize)
{
    Home home;
    EXPECT_EQ(BuildRoomDescription(*home.pHall),
              CString(L"Front door to:\r\n\r\n<+b>HALL<-b> ") + home.pHall->m_GetName() + L"\r\n");
    // No entry line without items made with the room; a stored body follows
    // the title line.
    home.pLounge->m_GetFirstNamedArea()->m_SetTitleText(CString(L"Sitting room"));
    EXPECT_EQ(BuildRoomDescription(*home.pLounge),
              CString(L"<+b>SITTING ROOM<-b> ") + home.pLounge->m_GetName() + L"\r\n");
    // An external room's title has no bold marks; placeholder titles and
    // rooms without a title have no description.
    home.pLounge->m_SetExternalRoom(true);
    EXPECT_EQ(BuildRoomDescription(*home.pLounge).Left(13), L"SITTING ROOM ");
    home.pLounge->m_GetFirstNamedArea()->m_SetTitleText(CString(L"(Store)"));
    EXPECT_EQ(BuildRoomDescription(*home.pLounge), L"");
    home.pLounge->m_SetCupboard(1);
    EXPECT_EQ(BuildRoomDescription(*home.pLounge), L"");
}

TEST(RoomDescription, BodiesLeadOnToTheNextRoom)
{
    Home home;
    // One area: counted radiators, the topic, the door that leads elsewhere,
    // then the unnamed door to the next room.
    EXPECT_EQ(GetRoomExportBody(*home.pHall), L"Two radiators, wood flooring, Glazed door to Lounge, door to:");
    // Several areas: each area's parts, the later ones under their label;
    // the named door to the next room last.
    EXPECT_EQ(BuildRoomBody(*home.pKitchen), L"Fitted kitchen units. BREAKFAST AREA: Double radiator, Oak door to:");
    // The last room of the floor ends with a full stop; different radiators
    // are listed one by one.
    EXPECT_EQ(BuildRoomBody(*home.pLounge), L"Radiator, heated towel rail.");
    // The plan label of an ordinary room shows no generated body.
    EXPECT_EQ(GetRoomBodyText(*home.pHall), L"");
}

TEST(RoomDescription, SidesOfTheHouse)
{
    Home home;
    home.pFloor->m_CreateHouseSides(home.pFactory.get());
    CRoom* pFront = home.pFloor->m_GetHouseSide(0);
    ASSERT_NE(pFront, nullptr);
    ASSERT_NE(pFront->m_GetFirstNamedArea()->m_GetFirstItem(), nullptr);
    pFront->m_GetFirstNamedArea()->m_GetFirstItem()->m_SetName(CString(L"brick built *2* storey house"));
    // No title line; the chosen topics make the body.
    EXPECT_EQ(BuildRoomDescription(*pFront), L"Brick built two storey house.\r\n");
}

TEST(RoomDescription, PartsAreTidied)
{
    const struct {
        const wchar_t* pszPart;
        const wchar_t* pszTidy;
    } cases[] = {
        {L", *2*(radiator*p*)", L", *2* radiators"},
        {L", *1*(radiator*p*)", L", radiator"},
        {L", *1*(Oak door to:)", L", Oak door to:"},
        // Two alike whose name holds no plural mark: the count stands apart.
        {L", *2*(panelled front door)", L", *2* panelled front door"},
        {L", cupboard~s~", L", cupboard(s)"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TidyDescriptionPart(CString(c.pszPart)), c.pszTidy);
    EXPECT_EQ(JoinDescriptionParts({CString(L"a"), CString(), CString(L"b")}), L", a, b");
    EXPECT_EQ(DoorToFallback(CString(), true), L"door to:");
    EXPECT_EQ(DoorToFallback(CString(), false), L"");
    EXPECT_EQ(DoorToFallback(CString(L"x"), true), L"x");
}

// Room-name classification and the number markers of description phrases.

#include "foundation/Text.h"
#include "survey/PhraseMarkup.h"
#include "survey/RoomNames.h"

#include <gtest/gtest.h>

namespace {

// Several names hold keywords of more than one category, and the first category in the table wins:
// "Bathroom/WC" comes out as WC, and "Kitchen/Diner" as Kitchen/Habitable rather than plain
// Kitchen.
TEST(RoomNames, CategoriesInTableOrder)
{
    const struct {
        const wchar_t* pszName;
        const wchar_t* pszCategory;
    } cases[] = {
        {L"Master Bedroom", L"Bedroom"},
        {L"Bedroom 2", L"Bedroom"},
        {L"Loft", L"Bedroom"},
        {L"Balcony", L"Bedroom"},
        {L"Kitchen/Diner", L"Kitchen/Habitable"},
        {L"Kitchen-Dining Room", L"Kitchen/Habitable"},
        {L"Kitchen", L"Kitchen"},
        {L"Kitchenette", L"Kitchen"},
        // " wash" of the kitchens comes before " washroom " of the bathrooms.
        {L"Washroom", L"Kitchen"},
        {L"Bathroom/WC", L"WC"},
        {L"En-suite Shower Room", L"ShowerRoom"},
        {L"Drawing Room", L"Reception"},
        {L"Playroom", L"Reception"},
        {L"Summer House", L"Garage"},
        {L"Stables", L"Garage"},
        {L"Boot Room", L"Hall"},
        {L"Boiler Room", L"OtherRoom"},
        {L"Understairs Cupboard", L"OtherRoom"},
        {L"BED-ROOM", L"Bedroom"},
        {L"Box Room", L"Bedroom"},
        // Three blanks keep two after normalising: the two-word keyword
        // fails, and nothing else matches.
        {L"Box   Room", L""},
        {L"Annexe", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all cases share one expectation line.
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.pszName)));
        EXPECT_EQ(ClassifyRoomName(CString(c.pszName)), CString(c.pszCategory));
    }
}

TEST(RoomNames, NormalisedFormAndTheSingleTests)
{
    // The blank at each end lets a keyword with blanks around it match whole words, also at the
    // start or end of the name.
    EXPECT_EQ(NormaliseRoomName(CString(L"BED-ROOM")), CString(L" bed room "));
    // Three blanks and four both end as two, which is what a single pass that turns each pair into
    // one gives: a pair and an odd blank, or two pairs.
    EXPECT_EQ(NormaliseRoomName(CString(L"a   b")), CString(L" a  b "));
    EXPECT_EQ(NormaliseRoomName(CString(L"a    b")), CString(L" a  b "));
    EXPECT_EQ(NormaliseRoomName(CString(L"St. John/Annexe")), CString(L" st john annexe "));

    EXPECT_TRUE(IsBalconyName(CString(L"Rear Balcony")));
    EXPECT_FALSE(IsBalconyName(CString(L"Balconies")));
    EXPECT_TRUE(IsFittedKitchenName(CString(L"Fitted Kitchen")));
    EXPECT_FALSE(IsFittedKitchenName(CString(L"Kitchen")));
    EXPECT_TRUE(IsEnSuiteName(CString(L"En-Suite")));
    EXPECT_TRUE(IsEnSuiteName(CString(L"Ensuite Bathroom")));
    EXPECT_FALSE(IsEnSuiteName(CString(L"Bathroom")));
}

TEST(NumberPlaceholders, OneIsDroppedTheOthersBecomeWords)
{
    // Only the marker is replaced and no blank is added, so "*2*doors" runs together as
    // "twodoors"; a blank has to stand in the phrase itself.
    EXPECT_EQ(ReplaceNumberPlaceholders(CString(L"*1*window, *2*doors and *9*lights")),
              CString(L"window, twodoors and ninelights"));
    EXPECT_EQ(ReplaceNumberPlaceholders(CString(L"*3* *4* *5* *6* *7* *8*")),
              CString(L"three four five six seven eight"));
    // From ten up the count is written in digits; no markup is left.
    EXPECT_EQ(ReplaceNumberPlaceholders(CString(L"*10* radiators, *123*lights, *0* *1")),
              CString(L"10 radiators, 123lights, *0* *1"));
}

} // namespace

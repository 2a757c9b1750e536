#include "foundation/Text.h"
#include "survey/Contents.h"
#include "survey/DescriptionComposer.h"
#include "survey/PhraseTree.h"

#include <gtest/gtest.h>

namespace {

// The embedded tables, loaded once for all cases.
class Composer : public ::testing::Test {
protected:
    void SetUp() override { contents.m_Load(); }

    // The code of the phrase with the text in the section, e.g.
    // "{KitchenSink!Main! 5}".
    CString Code(const wchar_t* pszSection, const wchar_t* pszText)
    {
        CContentsSection* pSection = contents.m_FindSection(CString(pszSection));
        if (pSection == nullptr)
            return CString(L"{no section}");
        const CContentsItemBase* pItem = pSection->m_FindItemByText(CString(pszText));
        return pItem == nullptr ? CString(L"{no phrase}") : CString(L"{") + pItem->m_GetKey() + L"}";
    }

    CString Compose(const CString& strSelection) { return ComposeDescription(contents, strSelection); }

    CContents contents;
};

} // namespace

TEST_F(Composer, WorkedExamples)
{
    const struct {
        const wchar_t* pszSelection;
        const wchar_t* pszSentence;
    } cases[] = {
        // Count and plural: the count phrase sets the ending.
        {L"{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 2}", L"two telephone points"},
        {L"{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 1}", L"telephone point"},
        {L"{MorePoints!TelPoints! 6}", L"telephone point~s~"},
        // AND, and a KeepCaps phrase.
        {L"{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 5}{MorePoints!TelPoints! 4}{MorePoints!TelPoints! 1}",
         L"BT and cable telephone point"},
        // WITH; chosen in another order than the table's.
        {L"{GreenHouse!Summerhouse! 5}{GreenHouse!Summerhouse! 4}{GreenHouse!Summerhouse! 3}"
         L"{GreenHouse!Summerhouse! 1}",
         L"wooden summerhouse with power and light"},
        // A sub-description composed where its SubLink phrase stands.
        {L"{Walls!Points! 5}[Walls!Points! 5:{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 2}:Walls!Points! 5]",
         L"two telephone points"},
        {L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.pszSelection)));
        EXPECT_EQ(Compose(CString(c.pszSelection)), c.pszSentence);
    }
    // Without its SubLink phrase's code a sub-description is left out.
    EXPECT_EQ(Compose(Code(L"Walls", L"Painted walls") +
                      L"[Walls!Points! 5:{MorePoints!TelPoints! 6}:Walls!Points! 5]"),
              L"painted walls");
}

TEST_F(Composer, BlocksPluralsAndHeadWords)
{
    // An optional "s" joins its word; nothing is left of the blocks of
    // phrases not chosen.
    EXPECT_EQ(Compose(Code(L"KitchenSink", L"under") + Code(L"KitchenSink", L"s") + Code(L"KitchenSink", L"Cupboard") +
                      Code(L"KitchenSink", L"Sink")),
              L"sink with cupboards under");
    // A WITH block of only its head word gives nothing; with a phrase the
    // head word leads it.
    EXPECT_EQ(Compose(Code(L"AiringCupboard", L"With")), L"");
    EXPECT_EQ(Compose(Code(L"AiringCupboard", L"Shelving") + Code(L"AiringCupboard", L"With") +
                      Code(L"AiringCupboard", L"Airing cupboard")),
              L"airing cupboard with shelving");
}

TEST_F(Composer, DamagedSelections)
{
    // Codes of unknown tables or phrases are passed over; the codes behind
    // them still count.
    EXPECT_EQ(Compose(CString(L"{Nowhere!A!B}{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 3}")),
              L"three telephone points");
    EXPECT_EQ(Compose(CString(L"{GreenHouse!Gone! 9}{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 1}")),
              L"telephone point");
    // A blank between codes (as in the default markers of a double-glazed
    // door) does not stop the reading.
    EXPECT_EQ(Compose(CString(L"{Door!Type!Door} {MorePoints!TelPoints! 6}{MorePoints!TelPoints! 2}")),
              L"door two telephone points");
    // A "[" without a key and ":" leaves nothing.
    EXPECT_EQ(Compose(CString(L"{MorePoints!TelPoints! 6}[broken")), L"");
    // A block that never closes is reported in the text.
    EXPECT_EQ(Compose(CString(L"{Walls!Points! 5}[Walls!Points! 5:<oops:Walls!Points! 5]")).Left(11),
              L"*BadPhrase*");
}

TEST_F(Composer, ProperAdjectivesKeepTheirCapitalsAndEntranceDoorsLeadOnOnce)
{
    EXPECT_EQ(Compose(Code(L"Conservatory", L"Victorian style") + Code(L"Conservatory", L"Sun room")),
              L"Victorian style sun room");
    EXPECT_EQ(Compose(Code(L"Conservatory", L"P-shaped") + Code(L"Conservatory", L"Conservatory")),
              L"P-shaped conservatory");
    EXPECT_EQ(Compose(Code(L"KitchenSink", L"Belfast") + Code(L"KitchenSink", L"Sink")), L"Belfast sink");
    EXPECT_EQ(Compose(Code(L"KitchenSink", L"Butler") + Code(L"KitchenSink", L"Sink")), L"Butler sink");
    for (const wchar_t* pszAge : {L"Victorian", L"Edwardian", L"Georgian", L"Shaker"})
        EXPECT_EQ(Compose(Code(L"EffectMore", pszAge)), pszAge);
    // The UK name of the cabinet.
    EXPECT_EQ(Code(L"BathroomExtras", L"Medicine cabinet"), L"{no phrase}");
    EXPECT_NE(Code(L"BathroomExtras", L"Bathroom cabinet"), L"{no phrase}");

    // Every quick phrase of the entrance door, followed by the "to" that is
    // chosen with it, says "to" once.
    for (const wchar_t* pszPhrase :
         {L"Front entrance door", L"Entrance door", L"Part glazed front door", L"Steps up to front door"}) {
        const CString strCode = Code(L"EntranceDoor", pszPhrase);
        ASSERT_NE(strCode, L"{no phrase}") << Text::m_ToUtf8(CString(pszPhrase));
        const CString strSentence = Compose(strCode + Code(L"EntranceDoor", L"To"));
        EXPECT_EQ(strSentence.Find(CString(L"to to")), -1) << Text::m_ToUtf8(strSentence);
        EXPECT_TRUE(Text::m_EndsWith(strSentence.imp, L" to")) << Text::m_ToUtf8(strSentence);
    }
}

/*
 * Feeds small table texts to ParseDescriptionTable and checks the groups and phrases that come
 * out. Most tests build a Parsed, whose constructor does the parsing, and then read names, keys,
 * styles, line numbers and block markers back through its accessors. ExpectPhrases compares a
 * whole group at once. The last test calls the parser's text helpers directly; their exact
 * treatment of blanks and letter case explains some of the results seen in the whole-table tests.
 */
#include "survey/Contents.h"
#include "survey/DescriptionParser.h"
#include "survey/PhraseTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A section parsed from a table text, with the contents that made its nodes.
struct Parsed {
    // Must stay declared before pSection: members are initialised in the order of their
    // declaration, and the section is created by a call on contents. Destruction runs the other
    // way round, so the section goes first.
    CContents contents;
    std::unique_ptr<CContentsSection> pSection = contents.m_CreateSection();

    explicit Parsed(const wchar_t* pszTable)
    {
        // A fresh MarkerState for each parse, so block markers left over at the end of one table
        // cannot reach the next.
        MarkerState markers;
        ParseDescriptionTable(markers, CString(pszTable), *pSection, contents);
    }
    // Dereferences what m_GetGroup returns without a check, so the index must be in range. A test
    // that loops over groups or phrases should assert the counts first.
    CContentsGroup& group(int n) const { return *pSection->m_GetGroup(n); }
    CContentsItemBase& item(int nGroup, int nItem) const { return *group(nGroup).m_GetItem(nItem); }
};

// LineEndsOfEveryKindReadTheSame replaces each "\r\n" of this text with a single character, so
// every line has to keep both.
const wchar_t kGarageDoor[] = L"TITLE: Garage Door\r\n"
                              L"<\r\n"
                              L"\r\n"
                              L"SECTION: GarageDoor\r\n"
                              L"\t<\tGROUP: Prefix {Box}\r\n"
                              L"\t\t\tRemote-controlled; Electric\r\n"
                              L"\t\t\tMetal; Timber; Glazed\r\n"
                              L"\t\tGROUP: Type {Box}\r\n"
                              L"\t\t\tUp and over {Name=UpAndOver}; Sliding; Folding; Roller\r\n"
                              L"\t\t\tDoor {Bold, AutoSelect, Name=Door} [s]\r\n"
                              L"\t>\r\n"
                              L">\r\n"
                              L"\r\n";

struct ExpectedPhrase {
    const wchar_t* pszText;
    const wchar_t* pszKey;
    int32_t nStyle;
    // Compared with the top of the phrase's rectangle, which holds the zero-based number of its
    // phrase line. The count runs on from group to group and passes over headers, blank lines and
    // lines of markers only.
    int32_t nLine;
    // Markers on earlier lines gather here on the next phrase, while pszClose holds those that
    // directly follow the phrase.
    const wchar_t* pszOpen;
    const wchar_t* pszClose;
};

void ExpectPhrases(const CContentsGroup& group, std::initializer_list<ExpectedPhrase> expected)
{
    // Checked before the loop, which fetches phrases by position. A failure here leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(group.m_GetItemCount(), static_cast<int>(expected.size())) << group.m_GetName().c_str();
    int i = 0;
    for (const ExpectedPhrase& e : expected) {
        const CContentsItemBase& item = *group.m_GetItem(i++);
        EXPECT_EQ(item.m_GetText(), e.pszText);
        EXPECT_EQ(item.m_GetKey(), e.pszKey);
        EXPECT_EQ(item.m_GetStyle(), e.nStyle) << e.pszKey;
        EXPECT_EQ(item.m_GetRect().top, e.nLine) << e.pszKey;
        EXPECT_EQ(item.m_GetOpenMarkers(), e.pszOpen) << e.pszKey;
        EXPECT_EQ(item.m_GetCloseMarkers(), e.pszClose) << e.pszKey;
    }
}

} // namespace

TEST(DescriptionParser, GarageDoorExample)
{
    // The "<" under the title and the "<" before the first GROUP both wait for a phrase, so
    // Remote-controlled opens with "<<". The two closing ">" come after the last phrase and reach
    // none.
    const Parsed parsed(kGarageDoor);
    const CContentsSection& section = *parsed.pSection;
    EXPECT_EQ(section.m_GetName(), L"GarageDoor");
    EXPECT_FALSE(section.m_IsExclusive());
    ASSERT_EQ(section.m_GetGroupCount(), 2);

    const CContentsGroup& prefix = parsed.group(0);
    EXPECT_EQ(prefix.m_GetName(), L"Prefix");
    EXPECT_TRUE(prefix.m_IsBoxed());
    EXPECT_FALSE(prefix.m_IsClickOrder());
    ExpectPhrases(prefix, {
                              {L"Remote-controlled", L"GarageDoor!Prefix! 1", 0, 0, L"<<", L""},
                              {L"Electric", L"GarageDoor!Prefix! 2", 0, 0, L"", L""},
                              {L"Metal", L"GarageDoor!Prefix! 3", 0, 1, L"", L""},
                              {L"Timber", L"GarageDoor!Prefix! 4", 0, 1, L"", L""},
                              {L"Glazed", L"GarageDoor!Prefix! 5", 0, 1, L"", L""},
                          });
    const CContentsGroup& type = parsed.group(1);
    EXPECT_EQ(type.m_GetName(), L"Type");
    EXPECT_TRUE(type.m_IsBoxed());
    ExpectPhrases(type, {
                            {L"Up and over", L"GarageDoor!Type!UpAndOver", 0, 2, L"", L""},
                            {L"Sliding", L"GarageDoor!Type! 2", 0, 2, L"", L""},
                            {L"Folding", L"GarageDoor!Type! 3", 0, 2, L"", L""},
                            {L"Roller", L"GarageDoor!Type! 4", 0, 2, L"", L""},
                            {L"Door", L"GarageDoor!Type!Door", PHRASE_BOLD, 3, L"", L""},
                            {L"s", L"GarageDoor!Type! 6", PHRASE_OPTIONAL_AFTER, 3, L"", L""},
                        });
}

TEST(DescriptionParser, LineEndsOfEveryKindReadTheSame)
{
    CString strLF(kGarageDoor);
    strLF.Replace(CString(L"\r\n"), CString(L"\n"));
    CString strCR(kGarageDoor);
    strCR.Replace(CString(L"\r\n"), CString(L"\r"));
    const Parsed crlf(kGarageDoor);
    for (const CString& str : {strLF, strCR}) {
        const Parsed other(str.c_str());
        ASSERT_EQ(other.pSection->m_GetGroupCount(), 2);
        for (int g = 0; g < 2; ++g) {
            ASSERT_EQ(other.group(g).m_GetItemCount(), crlf.group(g).m_GetItemCount());
            for (int i = 0; i < crlf.group(g).m_GetItemCount(); ++i) {
                EXPECT_EQ(other.item(g, i).m_GetKey(), crlf.item(g, i).m_GetKey());
                EXPECT_EQ(other.item(g, i).m_GetOpenMarkers(), crlf.item(g, i).m_GetOpenMarkers());
                // The rectangle carries the line number, so this also shows that no kind of line
                // end shifts the counting.
                EXPECT_EQ(other.item(g, i).m_GetRect(), crlf.item(g, i).m_GetRect());
            }
        }
    }
}

TEST(DescriptionParser, HeadersAndTheirAttributes)
{
    // Box, Frame and a bare comma each give a frame, while ClickOrder alone gives none. "Comma,
    // Rest" is cut at the comma, and of "Left=Right" only the part behind the equals sign becomes
    // the name. A group is kept even when no phrase follows it.
    const Parsed parsed(L"SECTION:\tUtilities\n"
                        L"GROUP: \tPedestrian {Box}\n"
                        L"a\n"
                        L"GROUP: Frame {Frame}\n"
                        L"GROUP: Order {ClickOrder}\n"
                        L"GROUP: Both {Box, ClickOrder}\n"
                        L"GROUP: Plain\n"
                        L"GROUP: Comma, Rest\n"
                        L"GROUP: Left=Right\n"
                        L"section: Lower\n"
                        L"group: lower\n");
    const CContentsSection& section = *parsed.pSection;
    EXPECT_EQ(section.m_GetName(), L"Utilities");
    EXPECT_FALSE(section.m_IsExclusive());
    const struct {
        const wchar_t* pszName;
        bool bBox;
        bool bClickOrder;
    } expected[] = {
        {L"Pedestrian", true, false}, {L"Frame", true, false}, {L"Order", false, true}, {L"Both", true, true},
        {L"Plain", false, false},     {L"Comma", true, false}, {L"Right", false, false},
    };
    ASSERT_EQ(section.m_GetGroupCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(parsed.group(i).m_GetName(), expected[i].pszName);
        EXPECT_EQ(parsed.group(i).m_IsBoxed(), expected[i].bBox) << i;
        EXPECT_EQ(parsed.group(i).m_IsClickOrder(), expected[i].bClickOrder) << i;
    }
    // Lower-case headers are phrase lines of the last group.
    EXPECT_EQ(parsed.group(6).m_GetItemCount(), 2);
    EXPECT_EQ(parsed.item(6, 0).m_GetText(), L"section: Lower");

    // The word behind the section's name does not have to be Exclusive: "{Anything}" or a second
    // name after a comma has the same effect.
    for (const wchar_t* pszTable : {L"SECTION: EntranceDoor {Exclusive}", L"SECTION: X {Anything}",
                                    L"SECTION: X, Y"}) {
        const Parsed exclusive(pszTable);
        EXPECT_TRUE(exclusive.pSection->m_IsExclusive()) << pszTable;
    }
    EXPECT_EQ(Parsed(L"SECTION: EntranceDoor {Exclusive}").pSection->m_GetName(), L"EntranceDoor");
}

TEST(DescriptionParser, PhraseAttributes)
{
    // The lines give 1 + 2 + 2 + 4 + 3 + 1 = 13 phrases; the ";" that ends the last line adds
    // none.
    const Parsed parsed(L"SECTION: Radiator\n"
                        L"GROUP: Quick {Box}\n"
                        L"{Title} Basic Types {IsTitle}\n"
                        L"Single radiator {Name=Single, Plural}; Open {Name=Open  }\n"
                        L"Style... {Italic, SubLink=Effect}; Floor... {Link=Flooring}\n"
                        L"A {Bold , AutoSelect}; B {bold, KeepCaps, ListHead}; C {SubTitle}; D {NoSelect}\n"
                        L"{Bold}; []; [Double] {Name=Double}\n"
                        L"{Footer} Heater {AutoSelect, Plural};\n");
    const CContentsGroup& group = parsed.group(0);
    EXPECT_TRUE(group.m_HasTitle());
    EXPECT_TRUE(group.m_HasFooter());
    ASSERT_EQ(group.m_GetItemCount(), 13);

    // Both "{Title}" in front and "{IsTitle}" behind are cut from the text. The no-select flag is
    // set although NoSelect is not written.
    const CContentsItemBase& title = *group.m_GetItem(0);
    EXPECT_EQ(title.m_GetText(), L"Basic Types");
    EXPECT_EQ(title.m_GetStyle(), PHRASE_TITLE);
    EXPECT_EQ(title.m_GetNoSelect(), 1);

    const CContentsItemBase& single = *group.m_GetItem(1);
    EXPECT_EQ(single.m_GetKey(), L"Radiator!Quick!Single");
    EXPECT_EQ(single.m_GetPlural(), 1);
    // Blanks after the value are dropped, so "{Name=Open  }" still ends the key in "Open".
    EXPECT_EQ(group.m_GetItem(2)->m_GetKey(), L"Radiator!Quick!Open");

    // Italic together with SubLink gives the sub-link style alone. The link kind is 1 for SubLink
    // and 0 for Link; the style and the kind have to agree.
    const CContentsItemBase& style = *group.m_GetItem(3);
    EXPECT_EQ(style.m_GetStyle(), PHRASE_SUBLINK);
    EXPECT_EQ(style.m_GetLinkKind(), 1);
    EXPECT_EQ(style.m_GetLink(), L"Effect");
    const CContentsItemBase& floor = *group.m_GetItem(4);
    EXPECT_EQ(floor.m_GetStyle(), PHRASE_LINK);
    EXPECT_EQ(floor.m_GetLinkKind(), 0);
    EXPECT_EQ(floor.m_GetLink(), L"Flooring");

    // A blank before the comma keeps the name from being recognised.
    EXPECT_EQ(group.m_GetItem(5)->m_GetStyle(), PHRASE_PLAIN);
    // Attribute names match in either letter case: "bold" works like "Bold".
    const CContentsItemBase& b = *group.m_GetItem(6);
    EXPECT_EQ(b.m_GetStyle(), PHRASE_BOLD);
    EXPECT_EQ(b.m_GetKeepCaps(), 1);
    EXPECT_EQ(b.m_GetListHead(), 1);
    EXPECT_EQ(group.m_GetItem(7)->m_GetStyle(), PHRASE_SUBTITLE);
    EXPECT_EQ(group.m_GetItem(7)->m_GetNoSelect(), 1);
    // NoSelect sets only the flag and leaves the style plain, whereas SubTitle above sets both.
    EXPECT_EQ(group.m_GetItem(8)->m_GetNoSelect(), 1);
    EXPECT_EQ(group.m_GetItem(8)->m_GetStyle(), PHRASE_PLAIN);

    // An attribute list standing alone is the phrase's text.
    EXPECT_EQ(group.m_GetItem(9)->m_GetText(), L"{Bold}");
    EXPECT_EQ(group.m_GetItem(9)->m_GetStyle(), PHRASE_PLAIN);
    // Empty brackets still make a phrase with an empty text, which uses up number 11.
    EXPECT_EQ(group.m_GetItem(10)->m_GetText(), L"");
    EXPECT_EQ(group.m_GetItem(11)->m_GetText(), L"Double");
    EXPECT_EQ(group.m_GetItem(11)->m_GetKey(), L"Radiator!Quick!Double");
    EXPECT_EQ(group.m_GetItem(11)->m_GetStyle(), PHRASE_OPTIONAL_BEFORE);
    EXPECT_EQ(group.m_GetItem(12)->m_GetText(), L"Heater");
    EXPECT_EQ(group.m_GetItem(12)->m_GetPlural(), 1);
    // Numbers of unnamed phrases take two places.
    EXPECT_EQ(group.m_GetItem(8)->m_GetKey(), L"Radiator!Quick! 9");
    EXPECT_EQ(group.m_GetItem(9)->m_GetKey(), L"Radiator!Quick!10");
}

TEST(DescriptionParser, OptionalWordsAndPieces)
{
    // An optional word that starts its piece or stands alone gets style 7, one that follows a word
    // gets style 8. "[A] [Double] Door" therefore gives 7, 7, 0 and "Door [s] [es]" gives 0, 8, 8;
    // "Bench[es]" splits without a blank.
    const Parsed parsed(L"SECTION: S\n"
                        L"GROUP: G\n"
                        L"[A] [Double] Door; Door [s] [es]; Bench[es]; Brick [built]\n"
                        L"Sink; [Unit]; Worktop [space]\n"
                        L"Gas; Electric;;;\n"
                        L";\n"
                        L"[Picture] Window {Bold, AutoSelect, Name=Window, Plural}\n");
    struct Expected {
        const wchar_t* pszText;
        int32_t nStyle;
    };
    const Expected expected[] = {
        {L"A", 7},     {L"Double", 7}, {L"Door", 0},  {L"Door", 0},     {L"s", 8},      {L"es", 8},
        {L"Bench", 0}, {L"es", 8},     {L"Brick", 0}, {L"built", 8},    {L"Sink", 0},   {L"Unit", 7},
        {L"Worktop", 0}, {L"space", 8}, {L"Gas", 0},  {L"Electric", 0}, {L"Picture", 7}, {L"Window", 1},
    };
    const CContentsGroup& group = parsed.group(0);
    // The lines hold 10, 4, 2 and 2 phrases, 18 in all; the empty pieces between the semicolons
    // count for nothing.
    ASSERT_EQ(group.m_GetItemCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < group.m_GetItemCount(); ++i) {
        EXPECT_EQ(group.m_GetItem(i)->m_GetText(), expected[i].pszText) << i;
        EXPECT_EQ(group.m_GetItem(i)->m_GetStyle(), expected[i].nStyle) << i;
    }
    // A line of only ";" is no phrase line, so the picture window is on line 3.
    EXPECT_EQ(group.m_GetItem(17)->m_GetRect().top, 3);
    EXPECT_EQ(group.m_GetItem(17)->m_GetKey(), L"S!G!Window");
}

TEST(DescriptionParser, BlockMarkers)
{
    // Covers each place a marker can stand: alone on a line, before a phrase, behind an attribute
    // list, behind a semicolon, and before a GROUP header.
    const Parsed parsed(L"<LIST\n"
                        L"SECTION: GreenHouse\n"
                        L"GROUP: G\n"
                        L"<[Aluminium] Greenhouse>\n"
                        L"<WITH Power; Light;> [Connected]\n"
                        L"<WITH Boiler... {Italic, SubLink=Boiler}>\n"
                        L"<WITH\n"
                        L"GROUP: WardrobeDoor {Box}\n"
                        L"{Title} with {SubTitle}\n"
                        L"<AND<Pitched; Sloping; Roof {Bold}\t>\n"
                        L">\n"
                        L">>\n");
    // In "Light;> [Connected]" the semicolon has already ended Light, so the ">" opens Connected
    // instead of closing Light. Boiler... has a marker on both sides and forms a block by itself.
    ExpectPhrases(parsed.group(0), {
                                       {L"Aluminium", L"GreenHouse!G! 1", 7, 0, L"<LIST<", L""},
                                       {L"Greenhouse", L"GreenHouse!G! 2", 0, 0, L"", L">"},
                                       {L"Power", L"GreenHouse!G! 3", 0, 1, L"<WITH", L""},
                                       {L"Light", L"GreenHouse!G! 4", 0, 1, L"", L""},
                                       {L"Connected", L"GreenHouse!G! 5", 7, 1, L">", L""},
                                       {L"Boiler...", L"GreenHouse!G! 6", 5, 2, L"<WITH", L">"},
                                   });
    // The "<WITH" alone on the line above the GROUP header carries over into this group's first
    // phrase. A tab before ">" does not keep it from closing Roof, but the markers on the later
    // lines come too late for it.
    ExpectPhrases(parsed.group(1), {
                                       {L"with", L"GreenHouse!WardrobeDoor! 1", 3, 3, L"<WITH", L""},
                                       {L"Pitched", L"GreenHouse!WardrobeDoor! 2", 0, 4, L"<AND<", L""},
                                       {L"Sloping", L"GreenHouse!WardrobeDoor! 3", 0, 4, L"", L""},
                                       {L"Roof", L"GreenHouse!WardrobeDoor! 4", 1, 4, L"", L">"},
                                   });
}

TEST(DescriptionParser, DamagedLinesStillMakeProgress)
{
    // An unclosed optional word is read as plain text; a phrase line before
    // any group has no group to join and is left out; markers after the last
    // phrase reach nothing.
    const Parsed parsed(L"Orphan; phrase\n"
                        L"SECTION: S\n"
                        L"GROUP: G\n"
                        L"[Oil-filled Radiator {Bold}; Gas\n"
                        L"Wall [mounted\n"
                        L"<<<\n");
    const CContentsGroup& group = parsed.group(0);
    ASSERT_EQ(group.m_GetItemCount(), 4);
    EXPECT_EQ(group.m_GetItem(0)->m_GetText(), L"[Oil-filled Radiator");
    EXPECT_EQ(group.m_GetItem(0)->m_GetStyle(), PHRASE_BOLD);
    EXPECT_EQ(group.m_GetItem(0)->m_GetRect().top, 0);
    EXPECT_EQ(group.m_GetItem(1)->m_GetText(), L"Gas");
    EXPECT_EQ(group.m_GetItem(2)->m_GetText(), L"Wall");
    // The text is split at the bracket even though it never closes, and the bracket stays in the
    // second phrase.
    EXPECT_EQ(group.m_GetItem(3)->m_GetText(), L"[mounted");
    EXPECT_EQ(group.m_GetItem(3)->m_GetStyle(), PHRASE_PLAIN);
}

TEST(DescriptionParser, AttributeHelpers)
{
    CString strText(L"  Name = Single , Plural {Bold}");
    CString strName;
    CString strValue;
    // Moves the first attribute out of strText and changes all three arguments. The name comes
    // back in lower case, but the blank before "=" stays in it, as does the one before the comma
    // in the value. An attribute list left at the end is set off with a comma.
    TakeAttribute(strText, strName, strValue);
    EXPECT_EQ(strName, L"name ");
    EXPECT_EQ(strValue, L"Single ");
    EXPECT_EQ(strText, L"Plural, {Bold}");

    CString strList(L" {Bold}{Name=X} {Y} ");
    // Turns several lists in a row into one comma-separated list, which TakeAttribute can then
    // take apart piece by piece.
    UnwrapAttributeList(strList);
    EXPECT_EQ(strList, L"Bold, Name=X, Y");

    CString strOpen;
    CString strLine(L"< AND > LIST<WITHx");
    // Blanks between markers are dropped, and a kind word is taken even when a letter follows
    // directly: "WITHx" leaves "x".
    TakeBlockMarkers(strOpen, strLine);
    EXPECT_EQ(strOpen, L"<AND>LIST<WITH");
    EXPECT_EQ(strLine, L"x");
}

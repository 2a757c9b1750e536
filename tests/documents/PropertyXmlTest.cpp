// The property XML: header, property information and summary lines, the
// floors with their rooms, the sides of the house, and the energy-survey
// parts that only that mode writes.

#include "ExportPlan.h"

#include "documents/PropertyXml.h"
#include "documents/PropertyXmlFloors.h"
#include "documents/SummaryLines.h"
#include "documents/XmlDocument.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <string>

using exportplan::Fixture;

namespace {

// Each call has its own writer, so one plan can be exported several times, after a change or in
// the other mode, without the texts running together.
CString Export(exportplan::Plan& plan, bool bEPC)
{
    CXmlWriter writer;
    m_WritePropertyXml(writer, plan, &plan.m_Mapping, bEPC);
    return writer.m_GetText();
}

// Only the end of the line is tied down, by its CRLF; the match may start anywhere in the text and
// may span several lines.
bool HasLine(const CString& text, const CString& line) { return text.Find(line + L"\r\n") >= 0; }

// A piece without its ">", such as "<EXTERNALREF", counts the plain, empty and attributed forms
// alike.
int Count(const CString& text, const CString& piece) { return Text::m_CountOccurrences(text, piece); }

std::string Narrow(const CString& text) { return Text::m_ToUtf8(text); }

// Three bedrooms and two receptions on the main floor.
struct House : Fixture {
    // These initialisers run after the Fixture base is built, in this order, and before the
    // constructor body sets the texts.
    CRoom* pLounge = m_Room(L"Lounge", CNamedArea::kKindReception, 0);
    CRoom* pDining = m_Room(L"Dining Room", CNamedArea::kKindReception, 4000);
    CRoom* pBed1 = m_Room(L"Bedroom", CNamedArea::kKindBedroom, 8000);
    CRoom* pBed2 = m_Room(L"Bedroom", CNamedArea::kKindBedroom, 12000);
    CRoom* pBed3 = m_Room(L"Bedroom", CNamedArea::kKindBedroom, 16000);

    House()
    {
        plan.m_SetAddress(CString(L"line1\r\nline2"));
        plan.m_SetTown(CString(L"Bath"));
        plan.m_SetFileName(CString(L"line1"));
    }
};

} // namespace

TEST(PropertyXml, HeaderAndPropertyInformation)
{
    House house;
    const CString xml = Export(house.plan, false);
    // Twelve characters are the ten of "<PROPERTY>" and its CRLF, so not even an XML declaration
    // may stand before the root element.
    EXPECT_EQ(xml.Left(12), L"<PROPERTY>\r\n");
    // The postcode is never set and comes out as an empty element; the bedroom count is padded
    // with blanks to three places. Only presence is checked here, not order.
    for (const wchar_t* pszLine :
         {L"<XMLVERSION>7.3.1.0</XMLVERSION>", L"<ZORVERSION>7.6.1 (build 21082)</ZORVERSION>",
          L"<HASDESCRIPTIONS>1</HASDESCRIPTIONS>", L"<FILENAME>line1</FILENAME>", L"<ADDRESS>line1 | line2</ADDRESS>",
          L"<TOWN>Bath</TOWN>", L"<POSTCODE />", L"<BEDROOMS>  3</BEDROOMS>", L"<BULLETS>",
          L"<BULLET>3 Bedrooms</BULLET>", L"<BULLET>2 Receptions</BULLET>", L"</BULLETS>", L"<ROOMS>5</ROOMS>",
          L"<FLOOR id=\"1\">", L"<FLOORTITLE>Ground Floor</FLOORTITLE>", L"</FLOOR>"})
        EXPECT_TRUE(HasLine(xml, CString(pszLine))) << Narrow(CString(pszLine));
    // The file id: the hash of the file name and the fingerprint, signed.
    const int32_t nId = static_cast<int32_t>(Text::m_Hash(CString(L"line1")));
    EXPECT_TRUE(HasLine(xml, L"<FILEID>" + Text::m_Int2String(nId) + L"</FILEID>"));
    // Unlike the postcode, an unset reference leaves no element at all; setting it and exporting
    // again brings the line.
    EXPECT_EQ(Count(xml, CString(L"<EXTERNALREF")), 0);
    EXPECT_TRUE(HasLine(xml, CString(L"</PROPERTY>")));
    house.plan.m_SetExternalRef(CString(L"R-1"));
    EXPECT_TRUE(HasLine(Export(house.plan, false), CString(L"<EXTERNALREF>R-1</EXTERNALREF>")));
}

TEST(PropertyXml, SummaryLines)
{
    struct RoomCase {
        int nBedrooms;
        int nReceptions;
        std::vector<CString> lines;
    };
    // A kind without rooms gives no line, one room takes the singular and more the plural, and
    // bedrooms come before receptions.
    const RoomCase cases[] = {
        {0, 0, {}},
        {1, 1, {CString(L"1 Bedroom")}},
        {3, 2, {CString(L"3 Bedrooms"), CString(L"2 Receptions")}},
        {0, 2, {CString(L"2 Receptions")}},
    };
    for (const RoomCase& c : cases) {
        Fixture f;
        for (int i = 0; i < c.nBedrooms; ++i)
            f.m_Room(L"Bedroom", CNamedArea::kKindBedroom, i * 4000);
        for (int i = 0; i < c.nReceptions; ++i)
            f.m_Room(L"Lounge", CNamedArea::kKindReception, 20000 + i * 4000);
        SummaryLines lines;
        lines.m_Build(f.plan);
        EXPECT_EQ(lines.m_GetLines(), c.lines) << c.nBedrooms << " " << c.nReceptions;
    }

    // Windows, double, triple glazed and uPVC.
    const struct {
        // When every window is triple glazed, uPVC is named only if it covers them all: 4 of 4
        // gives "uPVC Triple Glazing", 1 of 4 plain "Triple Glazing". With fewer triple ones the
        // line begins with "Part", and one uPVC window is enough to be named. Double glazing
        // follows the same pattern, and uPVC without either gives no line.
        int w, d, t, u;
        const wchar_t* pszLine;
    } glazing[] = {
        {4, 0, 4, 4, L"uPVC Triple Glazing"},       {4, 0, 4, 1, L"Triple Glazing"},
        {4, 1, 2, 0, L"Part Triple, Part Double Glazing"}, {4, 0, 2, 0, L"Part Triple Glazing"},
        {4, 0, 2, 1, L"Part uPVC Triple Glazing"},  {3, 3, 0, 3, L"uPVC Double Glazing"},
        {3, 3, 0, 0, L"Double Glazing"},            {3, 1, 0, 0, L"Part Double Glazing"},
        {3, 1, 0, 2, L"Part uPVC Double Glazing"},  {3, 0, 0, 3, L""},
    };
    for (const auto& g : glazing)
        EXPECT_EQ(SummaryLines::m_GlazingLine(g.w, g.d, g.t, g.u), g.pszLine) << g.w << g.d << g.t << g.u;

    // At most ten lines: the eleventh is dropped.
    SummaryLines many;
    for (int i = 1; i <= 11; ++i)
        many.m_Add(Text::m_Int2String(i));
    // The size is asserted before the last entry is read. That entry being 10 shows that the first
    // ten stay; a list pushing out its oldest would end in 11.
    ASSERT_EQ(many.m_GetLines().size(), 10u);
    EXPECT_EQ(many.m_GetLines().back(), L"10");
}

TEST(PropertyXml, BraceLists)
{
    // An empty text writes nothing, not even the list element, while "{}" is one item without
    // text. The whole output is compared, so a stray line fails too.
    const struct {
        const wchar_t* pszText;
        const wchar_t* pszXml;
    } cases[] = {
        {L"", L""},
        {L"{a}{b c}", L"<L>\r\n<I>a</I>\r\n<I>b c</I>\r\n</L>\r\n"},
        {L"{}", L"<L>\r\n<I />\r\n</L>\r\n"},
        // A rest without its "}" ends the list.
        {L"{a}tail", L"<L>\r\n<I>a</I>\r\n</L>\r\n"},
        {L"{x & y}", L"<L>\r\n<I>x &amp; y</I>\r\n</L>\r\n"},
    };
    for (const auto& c : cases) {
        CXmlWriter writer;
        WriteBraceList(writer, CString(L"L"), CString(c.pszText), CString(L"I"));
        EXPECT_EQ(writer.m_GetText(), c.pszXml) << Narrow(CString(c.pszText));
    }
}

TEST(PropertyXml, RoomElements)
{
    Fixture f;
    CRoom* pStore = f.m_Room(f.pFloor, L"(Store)", CNamedArea::kKindNone, 0, 3650, 2000);
    CRoom* pShed = f.m_Room(f.pFloor, L"Shed", CNamedArea::kKindOtherRoom, 200, 1000, 1000);
    pShed->m_SetExternalRoom(true);
    pShed->m_ComputeBounds();
    const int nShedSide = pShed->m_GetHouseSide();
    // The side comes from the room itself and the expected name follows it; the assert keeps it a
    // valid index into the four names of kSides below.
    ASSERT_TRUE(nShedSide >= 0 && nShedSide <= 3);
    pStore->m_GetFirstNamedArea()->m_SetSizesInDescription(1);
    f.m_Item(pStore, 2, L"{Radiator!Type!Panel}{Radiator!Valve!TRV}");
    f.pFloor->m_CreateHouseSides(f.pFactory.get());

    const CString xml = Export(f.plan, false);
    // A "(" title is written empty; the heading is a blank and the label.
    const CString strLabel = pStore->m_GetName();
    ASSERT_FALSE(strLabel.IsEmpty());
    EXPECT_TRUE(HasLine(xml, CString(L"<ROOMTITLE />")));
    EXPECT_TRUE(HasLine(xml, L"<ROOMHEADING> " + strLabel + L"</ROOMHEADING>"));
    EXPECT_TRUE(HasLine(xml, L"<ROOM id=\"" + Text::m_Int2String(pStore->m_GetId()) + L"\">"));
    EXPECT_TRUE(HasLine(xml, CString(L"<ROOMTYPE>14</ROOMTYPE>")));
    // 2000 mm and 3650 mm come out in metres with two decimals; of the two sizes given to the
    // room, the first is its width.
    EXPECT_TRUE(HasLine(xml, CString(L"<LENGTH>2.00m</LENGTH>")));
    EXPECT_TRUE(HasLine(xml, CString(L"<WIDTH>3.65m</WIDTH>")));
    EXPECT_TRUE(HasLine(xml, CString(L"<ITEMINFO>Radiator!Type!Panel</ITEMINFO>")));
    EXPECT_TRUE(HasLine(xml, CString(L"<ROOMPOS>0/0</ROOMPOS>")));

    // The external room is written under its side only, with no position.
    const int nSide = xml.Find(CString(L"<SIDEOFHOUSE>"));
    const int nShed = xml.Find(CString(L"<ROOMTITLE>Shed</ROOMTITLE>"));
    // Asserted first because a missing side gives -1, and a shed found anywhere would then pass as
    // standing after it.
    ASSERT_GE(nSide, 0) << Narrow(xml);
    EXPECT_GT(nShed, nSide);
    EXPECT_EQ(Count(xml, CString(L"<ROOMTITLE>Shed</ROOMTITLE>")), 1);
    const wchar_t* const kSides[] = {L"Front", L"Left", L"Right", L"Rear"};
    EXPECT_TRUE(HasLine(xml, CString(L"<SIDETYPE>") + kSides[nShedSide] + L"</SIDETYPE>"));
    EXPECT_TRUE(HasLine(xml, CString(L"<ROOMPOS />")));
    EXPECT_TRUE(HasLine(xml, CString(L"<OUTSIDEDETAILS>")));
    EXPECT_EQ(Count(xml, CString(L"<SIDEOFHOUSE>")), 1);
    EXPECT_LT(xml.Find(CString(L"</FLOOR>")), xml.Find(CString(L"<OUTSIDE>")));
}

TEST(PropertyXml, NoOutsideWithoutSideTexts)
{
    House house;
    // The sides are made here too, but none has a text and no room is made external, so the
    // outside part is left out whole.
    house.pFloor->m_CreateHouseSides(house.pFactory.get());
    const CString xml = Export(house.plan, false);
    EXPECT_EQ(Count(xml, CString(L"<OUTSIDE")), 0);
}

TEST(PropertyXml, EnergySurveyParts)
{
    House house;
    // The lounge gets no low-energy lights and the dining room no ceiling height, so the checks at
    // the end can look for lines that are left out.
    house.pLounge->m_SetCeilingHeight(2400);
    house.pLounge->m_SetStandardLights(2);
    house.pLounge->m_SetHeated(0);
    house.pDining->m_SetLowEnergyLights(3);
    house.pDining->m_SetStandardLights(1);

    // The survey values are already set for this plain export, which shows that the mode, not the
    // data, decides whether those parts appear.
    const CString plain = Export(house.plan, false);
    for (const wchar_t* pszTag : {L"<GREENDEAL", L"<WALLTYPES", L"<EPCTOTALS", L"<FLOOREPC", L"<ROOMEPC"})
        EXPECT_EQ(Count(plain, CString(pszTag)), 0) << Narrow(CString(pszTag));

    const CString xml = Export(house.plan, true);
    EXPECT_TRUE(HasLine(xml, CString(L"<GREENDEAL>0</GREENDEAL>")));
    EXPECT_EQ(Count(xml, CString(L"<EPCTOTALS>")), 2); // the floor's and the house's
    // Seven building parts in their order.
    int nAt = 0;
    for (const wchar_t* pszType : {L"Main", L"Ext1", L"Ext2", L"Excl", L"Ext3", L"Ext4", L"NSCon"}) {
        // Each search starts at the match before it, so a part out of order gives -1 and fails.
        // The text runs on to "<AREA>", which must be the first child.
        const int nNext = xml.Find(CString(L"<EXTENSION type=\"") + pszType + L"\">\r\n<AREA>", nAt);
        ASSERT_GT(nNext, nAt) << Narrow(CString(pszType));
        nAt = nNext;
    }
    EXPECT_EQ(Count(xml, CString(L"<EXTENSION type=")), 7);
    // The leading line feed keeps out the rooms' own "<EXTENSION>Main</EXTENSION>", whose end tag
    // stands on the same line as its start tag.
    EXPECT_EQ(Count(xml, CString(L"\n</EXTENSION>")), 7);
    const int nPerimeters = xml.Find(CString(L"<PERIMETERS>"));
    ASSERT_GE(nPerimeters, 0);
    const CString perimeters = xml.Mid(static_cast<size_t>(nPerimeters));
    int nChild = 0;
    for (const wchar_t* pszChild : {L"<TOTALHEATLOSS>", L"<HEATLOSS>", L"<PARTYWALL>", L"<ALTERNATIVE>",
                                    L"<HEATEDCORRIDOR>", L"<UHCORRALTWALL>", L"<GLAZED>", L"</PERIMETERS>"}) {
        const int nNext = perimeters.Find(CString(pszChild));
        // Comparing with nChild - 1 lets the first child stand at position 0 but still fails on
        // -1, a tag not found.
        ASSERT_GT(nNext, nChild - 1) << Narrow(CString(pszChild));
        nChild = nNext;
    }
    // The wall types in their order, the alternative part with its area.
    nAt = xml.Find(CString(L"<WALLTYPES>"));
    // The alternative is matched with its children because the perimeters hold an "<ALTERNATIVE>"
    // too, and the bare tag would not tell the two apart.
    for (const wchar_t* pszPart : {L"<MAIN>", L"<EXT1>", L"<EXT2>", L"<EXT3>", L"<EXT4>", L"<NSCON>",
                                   L"<ALTERNATIVE>\r\n<CONSTRUCTION>0</CONSTRUCTION>\r\n<INSULATION>0</INSULATION>"
                                   L"\r\n<AREA>0.00</AREA>\r\n</ALTERNATIVE>"}) {
        const int nNext = xml.Find(CString(pszPart), nAt);
        ASSERT_GT(nNext, nAt) << Narrow(CString(pszPart));
        nAt = nNext;
    }

    // The lounge: 3 x 2.5 m, a ceiling of 2400 mm, habitable and unheated,
    // two standard lights only.
    const int nLounge = xml.Find(CString(L"<ROOMTITLE>Lounge</ROOMTITLE>"));
    const int nEnd = xml.Find(CString(L"</ROOM>"), nLounge);
    // Cutting at the first "</ROOM>" after the title keeps a line of another room from passing as
    // the lounge's.
    const CString lounge = xml.Mid(static_cast<size_t>(nLounge), static_cast<size_t>(nEnd - nLounge));
    // The area is 3.00 x 2.50 = 7.5 with one decimal, while a ceiling of 2400 mm gives 2.40 with
    // two. Wall sizes go round the room, so each side is listed twice.
    for (const wchar_t* pszLine :
         {L"<EXTENSION>Main</EXTENSION>", L"<INTERNALAREA>7.5</INTERNALAREA>", L"<CEILINGHEIGHT>2.40</CEILINGHEIGHT>",
          L"<HABITABLE>unheated</HABITABLE>", L"<LIGHTING>", L"<STD>2</STD>",
          L"<WALLSIZES>3.00, 2.50, 3.00, 2.50</WALLSIZES>"})
        EXPECT_TRUE(HasLine(lounge, CString(pszLine))) << Narrow(CString(pszLine)) << Narrow(lounge);
    EXPECT_EQ(Count(lounge, CString(L"<LOW>")), 0);
    EXPECT_EQ(Count(lounge, CString(L"<INCLUDESWINDOWAREA>")), 0);
    // The dining room has no ceiling height of its own.
    const int nDining = xml.Find(CString(L"<ROOMTITLE>Dining Room</ROOMTITLE>"));
    const CString dining = xml.Mid(static_cast<size_t>(nDining),
                                   static_cast<size_t>(xml.Find(CString(L"</ROOM>"), nDining) - nDining));
    EXPECT_EQ(Count(dining, CString(L"<CEILINGHEIGHT>")), 0);
    EXPECT_TRUE(HasLine(dining, CString(L"<STD>1</STD>")));
    EXPECT_TRUE(HasLine(dining, CString(L"<LOW>3</LOW>")));
}

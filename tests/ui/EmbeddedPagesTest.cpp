// The pages built into the program: the embedding script's output for the
// test pages of tests/ui/pages, the program's own pages, and how the page
// store fills the application's page table from them.

#include "documents/MarkupNode.h"
#include "documents/XmlDocument.h"
#include "foundation/EmbeddedPages.h"
#include "foundation/PageStore.h"
#include "foundation/Text.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

// Defined in the source the script generates. The array has no bound here, so its size has to come
// from the separate count.
extern const EmbeddedPage kTestPages[];
extern const size_t kTestPagesCount;

namespace {

using PageTable = std::map<CString, CString>;

// The names the pages are asked for; a page file under any other name is
// never shown.
const std::set<CString>& PageNames()
{
    // Built on the first call and kept, so the returned reference stays valid. A set merges equal
    // names without notice; one listed twice would show only in the count of eighty.
    static const std::set<CString> names = {
        L"bt_additem_help", L"bt_main_epc", L"bt_main_std", L"bt_sub_fliphorizontal", L"bt_sub_flipvertical",
        L"bt_sub_rotateclockwise", L"dialogs/addaroomhelp", L"dialogs/address", L"dialogs/appnewqueryexistingplan",
        L"dialogs/beforeaddtitle", L"dialogs/describeoutside", L"dialogs/description", L"dialogs/editdescription",
        L"dialogs/epc_construction", L"dialogs/epc_floor_totals_all", L"dialogs/epc_floor_totals_one",
        L"dialogs/epc_lights", L"dialogs/floornames", L"dialogs/itemoutsidewall", L"dialogs/offline",
        L"dialogs/offline_template", L"dialogs/offline_template2", L"dialogs/querynewfloor_down",
        L"dialogs/querynewfloor_up", L"dialogs/roomnames", L"dialogs/save_error", L"dialogs/save_failed",
        L"dialogs/sizesinvalidated", L"dialogs/squareareagroupnames", L"dialogs/wallisdeduced", L"hint_addroom",
        L"numpad", L"roomcreator_copyroom", L"roomcreator_numpad", L"roomcreator_preview", L"roomcreator_quickroom",
        L"save_done", L"save_started", L"start", L"tt_additem_doubletap_fillswall_no_drag", L"tt_additem_external",
        L"tt_additem_fillswall", L"tt_additem_fillswall_doubletap", L"tt_additem_fillswall_iOS_no_fill",
        L"tt_additem_fixed", L"tt_additem_roomfixed", L"tt_additem_roomsizable", L"tt_additem_singletap_fillswall",
        L"tt_additem_sizeable", L"tt_checksizes", L"tt_compass", L"tt_copyroombelow", L"tt_curvedwall",
        L"tt_diagonal", L"tt_emptyfloor", L"tt_floorviewenergy", L"tt_main", L"tt_main_navigate", L"tt_newfloor",
        L"tt_roomcreator", L"tt_splitter", L"tt_sub_basin", L"tt_sub_bath", L"tt_sub_cupboard", L"tt_sub_doors",
        L"tt_sub_epcmenu", L"tt_sub_fireplace", L"tt_sub_hob", L"tt_sub_more", L"tt_sub_radiators",
        L"tt_sub_shower", L"tt_sub_sink", L"tt_sub_stairs", L"tt_sub_stairs_1", L"tt_sub_stairs_2",
        L"tt_sub_stairs_3", L"tt_sub_stairs_4", L"tt_sub_toilet", L"tt_sub_windows", L"tt_sub_worktop"};
    return names;
}

CString RootName(const CString& text)
{
    // The tree is parsed before the root node is asked for, so the name comes from the markup
    // itself.
    CXmlDocument doc(text);
    doc.m_ParseTree();
    return doc.m_GetRootNode().m_strName;
}

PageTable TestPages()
{
    PageTable table;
    InsertEmbeddedPages(table, kTestPages, kTestPagesCount);
    return table;
}

} // namespace

TEST(EmbeddedPages, NameListHoldsEightyPages)
{
    EXPECT_EQ(PageNames().size(), 80u);
}

TEST(EmbeddedPages, TestPagesComeUnderTheirPathNamesDecodedFromUtf8)
{
    const PageTable table = TestPages();
    ASSERT_EQ(table.size(), 2u);
    // A page in a subfolder is named by its path below the pages folder.
    ASSERT_EQ(table.count(L"dialogs/address"), 1u);
    EXPECT_EQ(RootName(table.at(L"dialogs/address")), L"Page");
    // The byte-order mark stays as U+FEFF; the text is UTF-8 and its line
    // ends are kept as written.
    const CString& main = table.at(L"tt_main");
    // Reading main[0] below needs at least one character.
    ASSERT_FALSE(main.IsEmpty());
    // Three bytes of UTF-8, EF BB BF, become this one character. The root check below shows that
    // the parser copes with it in front of the markup.
    EXPECT_EQ(main[0], L'\xFEFF');
    EXPECT_NE(main.find(CString(L"Caf\u00E9")), std::wstring::npos);
    EXPECT_NE(main.find(CString(L"\r\n")), std::wstring::npos);
    EXPECT_EQ(RootName(main), L"Page");
}

TEST(EmbeddedPages, ProgramPagesAreAskedForNamesWithARootPage)
{
    for (size_t i = 0; i < kEmbeddedPagesCount; ++i) {
        const EmbeddedPage& page = kEmbeddedPages[i];
        SCOPED_TRACE(Text::m_ToUtf8(CString(page.m_pszName)));
        EXPECT_EQ(PageNames().count(page.m_pszName), 1u);
        // A table for each page ties a failure to that page: text that is not UTF-8 is left out,
        // so the table stays empty and the assertion ends the test before begin() is used.
        PageTable table;
        InsertEmbeddedPages(table, &page, 1);
        ASSERT_EQ(table.size(), 1u) << "not UTF-8";
        EXPECT_EQ(RootName(table.begin()->second), L"Page");
    }
}

TEST(EmbeddedPages, EveryNameIsCarriedButTheFiveNothingAsksFor)
{
    // The five docs/pages-and-pictures.md names as not carried, with why: nothing asks
    // for them by name. Any other missing page would show as an empty page.
    const std::set<CString> notCarried = {L"dialogs/offline_template", L"dialogs/offline_template2",
                                          L"dialogs/squareareagroupnames", L"roomcreator_numpad",
                                          L"tt_main_navigate"};
    std::set<CString> carried;
    for (size_t i = 0; i < kEmbeddedPagesCount; ++i)
        carried.insert(kEmbeddedPages[i].m_pszName);
    std::set<CString> expected;
    for (const CString& name : PageNames())
        if (!notCarried.count(name))
            expected.insert(name);
    // Comparing the sets catches both a page that is not carried and one that is not expected;
    // eighty names less five leave the 75 below.
    EXPECT_EQ(carried, expected);
    EXPECT_EQ(carried.size(), 75u);

    // The path comes from the build, not from the folder the test runs in. If the document cannot
    // be opened, the text stays empty and every search below fails.
    std::ifstream in(QUORIN_SOURCE_DIR "/../docs/pages-and-pictures.md");
    std::stringstream pagesDoc;
    pagesDoc << in.rdbuf();
    // The quotes are part of the search: without them "dialogs/offline_template2" would also
    // satisfy the search for "dialogs/offline_template".
    for (const CString& name : notCarried)
        EXPECT_NE(pagesDoc.str().find("\"" + Text::m_ToUtf8(name) + "\""), std::string::npos)
            << Text::m_ToUtf8(name) << " is not named in docs/pages-and-pictures.md";
}

TEST(EmbeddedPages, BytesThatAreNotUtf8LeaveThePageOut)
{
    // C3 opens a two-byte character and needs a second byte from 80 to BF, but 28 is a bracket.
    // The bytes have no closing zero, so the size is passed with them.
    static const unsigned char bad[] = {0xC3, 0x28, '<', 'P', '/', '>'};
    static const unsigned char good[] = {'<', 'P', 'a', 'g', 'e', '/', '>'};
    // The bad page comes first, which shows that leaving it out does not stop the one after it.
    const EmbeddedPage pages[] = {{L"bad", bad, sizeof(bad)}, {L"good", good, sizeof(good)}};
    PageTable table;
    InsertEmbeddedPages(table, pages, 2);
    EXPECT_EQ(table.count(L"bad"), 0u);
    EXPECT_EQ(table.at(L"good"), L"<Page/>");
}

TEST(EmbeddedPages, InsertingKeepsTheFirstTextForAName)
{
    // One of the two test pages already has its name in the table, so the table grows from one
    // entry to two and only the other page is added.
    PageTable table = {{L"tt_main", L"<Page Name='mine'/>"}};
    InsertEmbeddedPages(table, kTestPages, kTestPagesCount);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(L"tt_main"), L"<Page Name='mine'/>");
}

TEST(PageStore, FillsAnEmptyTableOnceAndNeverChangesItAgain)
{
    PageTable table;
    CPageStore store(nullptr, &table);
    store.m_EnsureGeneratedData();
    // Equal counts also show that no two embedded pages share a name, since the table would merge
    // them.
    EXPECT_EQ(table.size(), kEmbeddedPagesCount);

    // A second fill changes nothing, even after the table was changed.
    table[L"extra"] = L"<Page/>";
    const PageTable before = table;
    store.m_EnsureGeneratedData();
    EXPECT_EQ(table, before);

    // Without a table there is nothing to fill and no page.
    CPageStore none(nullptr, nullptr);
    none.m_EnsureGeneratedData();
    EXPECT_TRUE(none.m_GetPageText(L"tt_main").IsEmpty());
}

TEST(PageStore, TheUIRootFillsTheTableItIsGiven)
{
    PageTable table;
    // Making the root is enough to fill the table; the test makes no call to
    // m_EnsureGeneratedData. The table is declared first and so outlives the root.
    CUIRoot root(nullptr, nullptr, &table);
    EXPECT_EQ(table.size(), kEmbeddedPagesCount);
    EXPECT_EQ(root.m_GetPageStore()->m_GetUIRoot(), &root);
}

TEST(PageStore, NamesAreFoundExactly)
{
    // Case, extension and folder all belong to the name: the page stored as "dialogs/address" is
    // not found as "address".
    PageTable table = TestPages();
    CPageStore store(nullptr, &table);
    EXPECT_FALSE(store.m_GetPageText(L"tt_main").IsEmpty());
    EXPECT_TRUE(store.m_GetPageText(L"TT_MAIN").IsEmpty());
    EXPECT_TRUE(store.m_GetPageText(L"tt_main.xaml").IsEmpty());
    EXPECT_TRUE(store.m_GetPageText(L"address").IsEmpty());
}

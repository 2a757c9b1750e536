// The property XML read by a real XML parser (libxml2, with no network and
// no entity loading): a plan full of characters that XML reserves or
// forbids still gives a well-formed document whose texts read back.

#include "ExportPlan.h"

#include "documents/PropertyXml.h"
#include "documents/XmlDocument.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>

namespace {

// Nothing outside the document is read.
xmlParserInputPtr RefuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The text of the first element of the name, depth first; "(none)" when
// there is none.
std::string FirstText(xmlNode* pNode, const char* pszName)
{
    for (xmlNode* p = pNode; p != nullptr; p = p->next) {
        if (p->type != XML_ELEMENT_NODE)
            continue;
        if (std::string(reinterpret_cast<const char*>(p->name)) == pszName) {
            xmlChar* pText = xmlNodeGetContent(p);
            std::string text(reinterpret_cast<const char*>(pText));
            xmlFree(pText);
            return text;
        }
        const std::string inner = FirstText(p->children, pszName);
        if (inner != "(none)")
            return inner;
    }
    return "(none)";
}

} // namespace

TEST(PropertyXmlParse, HostileTextsGiveWellFormedXml)
{
    exportplan::Fixture f;
    const CString strHostile = CString(L"<b>\"A & B\"</b>") + CString(std::wstring{wchar_t(1), wchar_t(7)}) +
                               L"\u00e9\u00bd\u00a3\r\nsecond";
    f.plan.m_SetAddress(strHostile);
    f.plan.m_SetTown(CString(L"T\u00e9\u00a3 & <town>"));
    f.plan.m_SetExternalRef(CString(L"]]> &amp; &lt;"));
    f.plan.m_SetFileName(CString(L"a\\b"));
    CRoom* pRoom = f.m_Room(L"Lounge <&> \u00bd", CNamedArea::kKindReception);
    f.m_Item(pRoom, 2, L"{x < y & \"z\"}{\u0001}");
    f.m_Room(L"Bedroom \u0007", CNamedArea::kKindBedroom, 4000);
    f.pFloor->m_CreateHouseSides(f.pFactory.get());

    xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(RefuseEntity);
    for (const bool bEPC : {false, true}) {
        CXmlWriter writer;
        m_WritePropertyXml(writer, f.plan, &f.plan.m_Mapping, bEPC);
        const std::string bytes = Text::m_ToUtf8(writer.m_GetText());
        xmlDoc* pDoc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "property.xml", "UTF-8",
                                     XML_PARSE_NONET);
        ASSERT_NE(pDoc, nullptr) << "EPC " << bEPC << "\n" << bytes;
        xmlNode* pRoot = xmlDocGetRootElement(pDoc);
        ASSERT_NE(pRoot, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(pRoot->name)), "PROPERTY");
        // The forbidden characters are gone; the reserved ones read back;
        // "½" and "£" reach the reader as their character references, as
        // the receiving survey software expects.
        EXPECT_EQ(FirstText(pRoot, "ADDRESS"), "<b>\"A & B\"</b>\u00e9&#189;&#163; | second");
        EXPECT_EQ(FirstText(pRoot, "TOWN"), "T\u00e9&#163; & <town>");
        // An "&amp;" already in a text is kept as it stands.
        EXPECT_EQ(FirstText(pRoot, "EXTERNALREF"), "]]> & &lt;");
        EXPECT_EQ(FirstText(pRoot, "FILENAME"), "a\\b");
        EXPECT_EQ(FirstText(pRoot, "ROOMTITLE"), "Lounge <&> &#189;");
        EXPECT_EQ(FirstText(pRoot, "ITEMINFO"), "x < y & \"z\"");
        EXPECT_EQ(FirstText(pRoot, "GREENDEAL"), bEPC ? "0" : "(none)");
        xmlFreeDoc(pDoc);
    }
    xmlSetExternalEntityLoader(previous);
}

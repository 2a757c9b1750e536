// The request record of a calling application: parsing, the reply texts
// with their escaping, request addresses and reply addresses.

#include "documents/CallingApp.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <string>

using Quorin::CallingApp;

TEST(CallingApp, ParsesTheTagsOfTheBodyExactly)
{
    CallingApp request;
    // The verb is the text before the "?", here "edit". The values come from the tags after it,
    // and the one <id> is left alone because this verb is not "upload".
    request.m_ParseRequest(L"edit?<appname>etech</appname><propertyid>P1</propertyid><callingscheme>x</callingscheme>"
                           L"<quorinid>Q7</quorinid><id>U1</id>");
    EXPECT_EQ(request.m_GetVerb(), L"edit");
    EXPECT_EQ(request.m_GetAppName(), L"etech");
    EXPECT_EQ(request.m_GetPropertyID(), L"P1");
    EXPECT_EQ(request.m_GetCallingScheme(), L"x");
    EXPECT_EQ(request.m_GetQuorinID(), L"Q7");
    EXPECT_TRUE(request.m_GetUploadID().IsEmpty()) << "the id is read for uploads only";

    // Without a "?" only the request text changes.
    request.m_ParseRequest(L"new");
    // A parse without "?" does not reset the fields, so the verb and property id of the earlier
    // request survive. A reused object needs m_Clear() before old values can be ruled out.
    EXPECT_EQ(request.m_GetRequestText(), L"new");
    EXPECT_EQ(request.m_GetVerb(), L"edit");
    EXPECT_EQ(request.m_GetPropertyID(), L"P1");

    // Missing and unclosed tags read empty; keys are case-sensitive.
    CallingApp other;
    // Each tag is looked up on its own: the unclosed <propertyid> gives empty rather than
    // "P2<id>U9</id>", yet the <id> after it is still found.
    other.m_ParseRequest(L"upload?<AppName>etech</AppName><propertyid>P2<id>U9</id>");
    EXPECT_EQ(other.m_GetVerb(), L"upload");
    EXPECT_TRUE(other.m_GetAppName().IsEmpty());
    EXPECT_TRUE(other.m_GetPropertyID().IsEmpty());
    EXPECT_EQ(other.m_GetUploadID(), L"U9");

    other.m_Clear();
    EXPECT_TRUE(other.m_GetRequestText().IsEmpty());
    EXPECT_TRUE(other.m_GetVerb().IsEmpty());
    EXPECT_TRUE(other.m_GetUploadID().IsEmpty());
}

TEST(CallingApp, BuildsTheRepliesWithEscapedValues)
{
    // An empty quorin id or request id leaves its whole element out, each independently of the
    // other.
    EXPECT_EQ(CallingApp::m_MakeReply(L"P1", L"IDNotFound", L"", L""),
              L"<quorin><yourid>P1</yourid><result>IDNotFound</result></quorin>");
    EXPECT_EQ(CallingApp::m_MakeReply(L"P1", L"IDNotFound", L"Q", L"R"),
              L"<quorin><yourid>P1</yourid><result>IDNotFound</result><quorinid>Q</quorinid>"
              L"<requestid>R</requestid></quorin>");
    // The first value tries to close <yourid> and add an OK result of its own. With its angle
    // brackets escaped it stays plain text, so the reply holds a single <result>, Failed.
    EXPECT_EQ(CallingApp::m_MakeReply(L"P1</yourid><result>OK", L"Failed", L"", L"a&b"),
              L"<quorin><yourid>P1&lt;/yourid&gt;&lt;result&gt;OK</yourid><result>Failed</result>"
              L"<requestid>a&amp;b</requestid></quorin>");
    // The OK reply carries the property XML as it stands.
    EXPECT_EQ(CallingApp::m_MakeOKReply(L"<x><main><property id=\"1\">a &amp; b</property></main></x>", L"P1"),
              L"<quorin>\r\n<yourid>P1</yourid>\r\n<result>OK</result>\r\n<data><property id=\"1\">a &amp; "
              L"b</property>\r\n</data>\r\n</quorin>");
}

TEST(CallingApp, SafeNamesAreLettersDigitsAndThreeMarks)
{
    // The empty name passes, so a caller that needs a name has to check for emptiness itself.
    for (const wchar_t* pszName : {L"", L"etech", L"com.survey.app_2-x", L"a.b"})
        EXPECT_TRUE(CallingApp::m_IsSafeName(pszName)) << Text::m_ToUtf8(CString(pszName));
    // A single dot is fine but two in a row are refused, as are both slashes, the percent sign and
    // letters outside ASCII.
    for (const wchar_t* pszName : {L"..", L"a..b", L"a/b", L"a b", L"a\\b", L"<x>", L"\u00e9t\u00e9", L"a%2Fb"})
        EXPECT_FALSE(CallingApp::m_IsSafeName(pszName)) << Text::m_ToUtf8(CString(pszName));
}

TEST(CallingApp, DecodesRequestAddresses)
{
    struct Case {
        std::string strAddress;
        bool bOk;
        const wchar_t* pszRequest;
    };
    // The scheme matches in any case, with or without "//", and "+" stays a plus. Escapes are
    // turned into bytes before the UTF-8 is read, so %C3%A9 becomes one character.
    const Case cases[] = {
        {"quorin:new?%3Cappname%3Eetech%3C/appname%3E", true, L"new?<appname>etech</appname>"},
        {"quorin://open?<propertyid>P%201</propertyid>", true, L"open?<propertyid>P 1</propertyid>"},
        {"QUORIN:new?a+b", true, L"new?a+b"},
        {"quorin:%C3%A9", true, L"\u00e9"},
        {"quorin:", true, L""},
        {"http://quorin?new", false, L""},
        {"quorin:new?%zz", false, L""},
        {"quorin:new?%4", false, L""},
        {"quorin:new?%C3", false, L""},   // a cut-off sequence
        {"quorin:new?\xff", false, L""},  // not UTF-8
        {"quorin:%ED%A0%80", false, L""}, // a surrogate
    };
    for (const Case& c : cases) {
        // Starting from "old" proves that a failed decode empties the request instead of leaving
        // the previous text in it.
        CString strRequest(L"old");
        CString strError;
        EXPECT_EQ(CallingApp::m_DecodeAddress(c.strAddress, strRequest, strError), c.bOk) << c.strAddress;
        EXPECT_EQ(strRequest, c.pszRequest) << c.strAddress;
        EXPECT_EQ(strError.IsEmpty(), c.bOk) << c.strAddress;
    }
    // "quorin:" is 7 characters, so 65536 - 7 letters make an address of exactly 65536. The limit
    // counts the scheme too.
    std::string strLong = "quorin:" + std::string(64 * 1024 - 7, 'a');
    CString strRequest;
    CString strError;
    EXPECT_TRUE(CallingApp::m_DecodeAddress(strLong, strRequest, strError)) << "64 KiB exactly";
    EXPECT_FALSE(CallingApp::m_DecodeAddress(strLong + "a", strRequest, strError)) << "64 KiB + 1";
    EXPECT_EQ(strError, L"The request address is longer than 64 KiB.");
}

TEST(CallingApp, BuildsReplyAddressesOnTheCallersScheme)
{
    // A space is written as %20, not "+", which m_DecodeAddress would leave as a plus.
    EXPECT_EQ(CallingApp::m_MakeReplyAddress(L"myscheme", L"", L"open-result", L"a b"),
              L"myscheme://quorin?open-result=a%20b");
    EXPECT_EQ(CallingApp::m_MakeReplyAddress(L"myscheme", L"x", L"open-result", L"a b"),
              L"myscheme-x://quorin?open-result=a%20b");
    // A value can add no keys, and non-ASCII text goes as UTF-8 bytes.
    EXPECT_EQ(CallingApp::m_MakeReplyAddress(L"etech", L"", L"new-result", L"<a>&x=1#\u00e9"),
              L"etech://quorin?new-result=%3Ca%3E%26x%3D1%23%C3%A9");
    // An empty result means the scheme was refused. This rule is narrower than m_IsSafeName: the
    // underscore passes there but not here.
    for (const wchar_t* pszName : {L"", L"Http", L"1app", L"a/b", L"a_b", L"a b"})
        EXPECT_TRUE(CallingApp::m_MakeReplyAddress(pszName, L"", L"k", L"v").IsEmpty())
            << Text::m_ToUtf8(CString(pszName));
    // The second part is checked as well: a capital there refuses the address although "etech"
    // alone is valid.
    EXPECT_TRUE(CallingApp::m_MakeReplyAddress(L"etech", L"X", L"k", L"v").IsEmpty());
    EXPECT_EQ(CallingApp::m_MakeScheme(L"a.b+c", L"d-1"), L"a.b+c-d-1");
}

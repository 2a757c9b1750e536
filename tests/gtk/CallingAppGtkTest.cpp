// The GTK application's side of calling applications, without a window: a
// request that comes before the window first shows waits for it and then
// starts the plan view; one that comes later is served at once.

#include "gtk/GtkWindowFixture.h"

#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "platform/gtk/ZORAppGtk.h"

namespace {

using namespace gtktest;

// The reply addresses as they would be opened.
class RecordingApp : public CZORAppGtk {
public:
    using CZORAppGtk::CZORAppGtk;
    bool m_OpenCallingAppURL(const CString& strAddress) override
    {
        opened.push_back(strAddress);
        return true;
    }
    std::vector<CString> opened;
};

} // namespace

TEST(CallingAppGtk, ARequestBeforeTheFirstShowingWaitsForItThenALaterOneIsServedAtOnce)
{
    PrivateFolder folder;
    PaintLog log;
    RecordingApp app(std::make_unique<TestFactoryGtk>(&log), folder.m_DefaultsPath());
    app.m_ReceiveDesktopAddress("quorin://new?%3Czoropen%3E%3Cappname%3Eetech%3C%2Fappname%3E%3Cpropertyid%3EP1"
                                "%3C%2Fpropertyid%3E%3Caddress%3E1%20High%20Street%3C%2Faddress%3E%3Cgreendeal%3E0"
                                "%3C%2Fgreendeal%3E%3C%2Fzoropen%3E");
    EXPECT_EQ(app.m_GetKeptRequest(), L"new?<zoropen><appname>etech</appname><propertyid>P1</propertyid>"
                                      L"<address>1 High Street</address><greendeal>0</greendeal></zoropen>");
    EXPECT_EQ(app.m_GetCallingApp()->m_GetPropertyID(), L"P1") << "already the current request";
    EXPECT_EQ(app.m_GetData(), nullptr) << "nothing starts before the window shows";

    // Another caller meanwhile hears that a plan is open; a refused address
    // changes nothing.
    app.m_ReceiveDesktopAddress("quorin:new?<appname>appraisal</appname><propertyid>P7</propertyid>");
    app.m_ReceiveDesktopAddress("file:///etc/passwd");
    ASSERT_EQ(app.opened.size(), 1u);
    EXPECT_EQ(app.opened[0], L"appraisal://quorin?new-result=%3Cquorin%3E%3Cyourid%3EP7%3C%2Fyourid%3E%3Cresult%3E"
                             L"Failed-AnotherPlanIsOpen%3C%2Fresult%3E%3C%2Fquorin%3E");
    EXPECT_EQ(app.m_GetCallingApp()->m_GetPropertyID(), L"P1");

    // The first showing starts the plan view for the kept request.
    app.m_OnFirstMap();
    PumpLoop();
    CZORData_Edit* pData = app.m_GetData();
    ASSERT_NE(pData, nullptr);
    ASSERT_TRUE(pData->m_IsDocumentOpen());
    EXPECT_EQ(pData->m_GetAddress(), L"1 High Street");
    EXPECT_EQ(pData->m_GetPropertyId(), L"P1");
    EXPECT_TRUE(app.m_GetKeptRequest().IsEmpty());
    EXPECT_EQ(app.opened.size(), 1u) << "the request waits for its reply";

    // Later the road of the page's "calledByExternalApp": at once.
    app.m_GetCallingApp()->m_Clear();
    pData->m_SetModified(true);
    app.m_ReceiveDesktopAddress("quorin:open?<appname>etech</appname><propertyid>P1</propertyid>"
                                "<address>2 New Road</address>");
    EXPECT_TRUE(app.m_GetKeptRequest().IsEmpty());
    EXPECT_EQ(pData->m_GetAddress(), L"2 New Road");

    // Closing the window gives the plan up: the waiting caller hears it.
    app.m_CancelCallingAppRequest();
    ASSERT_EQ(app.opened.size(), 2u);
    EXPECT_EQ(app.opened[1], L"etech://quorin?open-result=%3Cquorin%3E%3Cyourid%3EP1%3C%2Fyourid%3E%3Cresult%3E"
                             L"Cancelled%3C%2Fresult%3E%3C%2Fquorin%3E");
    app.m_CancelCallingAppRequest();
    EXPECT_EQ(app.opened.size(), 2u) << "answered once";
}

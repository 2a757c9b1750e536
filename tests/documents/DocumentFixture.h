#pragma once

// An open editable document on a recording host, with the application data
// folder in a fresh temporary folder (offline files under "offline/"), for
// the tests of opening and saving.

#include "FakeHost.h"
#include "PlanBytes.h"
#include "model/TestPlan.h"

#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace documentfixture {

using Document = testplan::TestPlanOf<CZORData_Edit>;

inline std::filesystem::path MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorin-doc-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

inline CString Wide(const std::filesystem::path& path) { return CString(path.wstring()); }

struct Fixture {
    std::filesystem::path folder = MakeTempFolder();
    fakehost::Host host;
    Document plan;

    Fixture()
    {
        FileSystem::m_SetAppSupportFolder(Wide(folder));
        std::filesystem::create_directories(folder / "AppData" / "offline");
        plan.m_SetHost(&host);
    }
    ~Fixture()
    {
        FileSystem::m_SetAppSupportFolder(CString());
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path m_Offline() const { return folder / "AppData" / "offline"; }

    CRoom* m_AddRoom(CFloor* pFloor, int x, int nWidth = 3000)
    {
        std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
        return testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                       {{x, 0}, {x + nWidth, 0}, {x + nWidth, 2500}, {x, 2500}});
    }
    // Two rooms on the ground floor, one above, an address and a GUID; open.
    void m_Fill()
    {
        CFloor* pGround = plan.m_AddFloor();
        CFloor* pFirst = plan.m_AddFloor();
        m_AddRoom(pGround, 0);
        m_AddRoom(pGround, 4000);
        m_AddRoom(pFirst, 0);
        plan.m_SetCurrentFloor(pGround);
        plan.m_SetAddress(CString(L"12 High Street\r\nBath"));
        plan.m_SetPostcode(CString(L"BA1 1AA"));
        plan.m_SetDocumentIdentifier(CString(L"12345678-9abc-def0-1234-56789abcdef0"));
        plan.m_SetDocumentOpen(1);
    }
    std::vector<unsigned char> m_Archive()
    {
        return planbytes::Save(plan);
    }
};

} // namespace documentfixture

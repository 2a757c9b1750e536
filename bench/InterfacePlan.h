#pragma once

// The three-floor plan (or floors of another size) loaded into the document
// of a central interface on the headless test platform, with a data folder
// of its own (removed at the end). Shared by the benchmarks that need the
// application around the plan.

#include "ThreeFloorPlan.h"

#include "support/TestApp.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace benchplan {

struct InterfacePlan {
    std::filesystem::path folder;
    std::unique_ptr<testsupport::TestApp> pApp;
    CZORInterface* pInterface = nullptr;
    CZORData_Edit* pData = nullptr;

    // makeApp, when given, makes the application once the data folder is
    // set (a program's own, with its pictures unpacked into the folder).
    explicit InterfacePlan(const char* pszFolderPrefix, int nFloors = threefloor::kFloors,
                           int nSide = threefloor::kSide,
                           const std::function<std::unique_ptr<testsupport::TestApp>()>& makeApp = {})
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(pszFolderPrefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        FileSystem::m_SetAppSupportFolder(Text::m_FromUtf8(folder.string()));
        pApp = makeApp ? makeApp() : std::make_unique<testsupport::TestApp>();
        pApp->m_CreateInstance();
        pInterface = pApp->m_GetInterface();
        pData = pInterface->m_GetDataEdit();
        pData->m_NewDocument(false);

        threefloor::Document plan;
        threefloor::BuildPlan(plan, nFloors, nSide);
        plan.m_SetDocumentOpen(1);
        const std::vector<unsigned char> bytes = plan.m_WritePlanBytes();
        CXMemFile file;
        file.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
        if (!pData->m_ReloadFromStream(file).IsEmpty())
            std::abort();
    }
    ~InterfacePlan()
    {
        pApp.reset();
        std::filesystem::remove_all(folder);
    }
    InterfacePlan(const InterfacePlan&) = delete;
    InterfacePlan& operator=(const InterfacePlan&) = delete;
};

} // namespace benchplan

/*
 * Gives each test its own temporary directory as the application support folder and a TestApp
 * running on it. SetUp creates the directory and redirects FileSystem before building the
 * application, and TearDown undoes this in reverse. A test calls m_CreateInstance before using
 * m_Interface or m_Data.
 */
#include "AppFixture.h"

#include "TestDocument.h"

#include "app/ZORInterface.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <stdlib.h>

#include <string>

namespace testsupport {

void AppFixture::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorin-app-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the string itself, so pattern holds the real
    // directory name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_base = pattern;
    m_strOldBase = FileSystem::m_GetAppSupportFolder();
    FileSystem::m_SetAppSupportFolder(Text::m_FromUtf8(m_base.string()));
    m_pApp = m_MakeApp();
}

void AppFixture::TearDown()
{
    m_pApp.reset();
    FileSystem::m_SetAppSupportFolder(m_strOldBase);
    std::error_code error;
    std::filesystem::remove_all(m_base, error);
}

std::unique_ptr<TestApp> AppFixture::m_MakeApp()
{
    // The old application is destroyed before the new one is constructed, so two never share the
    // folder.
    m_pApp.reset();
    return std::make_unique<TestApp>();
}

CZORInterface& AppFixture::m_CreateInstance()
{
    if (!m_pApp->getInstanceData())
        m_pApp->m_CreateInstance();
    return m_Interface();
}

CZORInterface& AppFixture::m_Interface()
{
    CZORInterface* pInterface = m_pApp->m_GetInterface();
    if (pInterface == nullptr)
        throw std::logic_error("no instance: call m_CreateInstance first");
    return *pInterface;
}

TestDocument& AppFixture::m_Data()
{
    return static_cast<TestDocument&>(*m_Interface().m_GetDataEdit());
}

CString AppFixture::m_DataFolder() const
{
    return Text::m_FromUtf8(m_base.string()) + L"/AppData";
}

CString AppFixture::m_ErrorLog() const
{
    return FileSystem::m_ReadTextFile(m_DataFolder() + L"/errorlog.txt");
}

} // namespace testsupport

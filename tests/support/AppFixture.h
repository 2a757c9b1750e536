#pragma once

// The fixture of application tests: a private data folder (the base folder
// of this test alone, removed afterwards), a test application on it, and
// shortcuts to its instance, interface and document.
//
//     TEST_F(AppFixture, Something) {
//         m_CreateInstance();
//         m_App().m_PostAction(WeakHandle(&m_App()), [&] { ... });
//         m_Advance(0);            // the scheduled update runs
//     }

#include "TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class CZORData_Edit;
class CZORInterface;

namespace testsupport {

class TestDocument;

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new application (the previous one goes first) on this test's folder.
    virtual std::unique_ptr<TestApp> m_MakeApp();
    TestApp& m_App() { return *m_pApp; }
    // The instance with its interface and document, made on first call.
    CZORInterface& m_CreateInstance();
    CZORInterface& m_Interface();
    TestDocument& m_Data();
    // Moves the clock on, running due timers and scheduled updates.
    void m_Advance(uint64_t nMilliseconds) { m_pApp->clock.advance(nMilliseconds); }
    // The data folder ("<base>/AppData") and the error log's text.
    CString m_DataFolder() const;
    CString m_ErrorLog() const;
    std::filesystem::path m_BasePath() const { return m_base; }

    std::unique_ptr<TestApp> m_pApp;

private:
    std::filesystem::path m_base;
    CString m_strOldBase;
};

} // namespace testsupport

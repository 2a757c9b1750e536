#pragma once

// Every page the program carries shown alone and laid out in a window of a
// chosen size (the smallest the program allows unless told otherwise):
// dialogs in the dialogs group over the dimmed plan, every other page in
// the top toolbar's group over the white plan.

#include "screens/PlanCommandsFixture.h"

#include "foundation/EmbeddedPages.h"
#include "foundation/Text.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <string>

namespace screenstest {

class EveryPageFixture : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        m_SetWindow(1025, 685);
    }

    void m_SetWindow(int nWidth, int nHeight)
    {
        m_rcWindow = CRect(0, 0, nWidth, nHeight);
        SetScreenRect(m_rcWindow);
        m_Ifc().rcScreen = m_rcWindow;
        m_Interface().m_SetViewRect(m_rcWindow);
    }

    CUIMain* m_Show(const CString& strName)
    {
        m_Top()->m_CloseAllPages(m_Interface().m_GetClickList());
        pRoot->m_GetDialogs()->m_CloseAllPages(m_Interface().m_GetClickList());
        CUIGroup* pGroup = m_IsDialog(strName) ? static_cast<CUIGroup*>(pRoot->m_GetDialogs()) : m_Top();
        pGroup->m_ShowPageByName(strName);
        pGroup->m_SetPagesRect(GetScreenRect());
        return pGroup->m_GetFrontPage();
    }
    // Shows every carried page in turn (an energy page in energy-survey
    // mode) and hands it to visit with its name, traced in failures.
    template <class Visit>
    void m_ForEachPage(Visit visit)
    {
        for (size_t i = 0; i < kEmbeddedPagesCount; ++i) {
            const CString strName(kEmbeddedPages[i].m_pszName);
            const std::string name = Text::m_ToUtf8(strName);
            SCOPED_TRACE(name);
            m_Data().m_SetEPCMode(strName.Find(CString(L"epc")) >= 0);
            visit(name, m_Show(strName));
        }
    }
    static bool m_IsDialog(const CString& strName) { return strName.Left(8) == L"dialogs/" || strName == L"start"; }

    // One paint of the groups; laid out first when bLayOut.
    void m_Draw(testsupport::TestCanvas& canvas, bool bLayOut)
    {
        CZORInterface& ifc = m_Interface();
        ifc.m_RedrawAll();
        canvas.paint(
            m_App(),
            [&](CZORDrawing& drawing) {
                drawing.m_FillRect(m_rcWindow, 0xFFFFFF);
                if (bLayOut)
                    ifc.m_PrepareUI(&measurer);
                pRoot->m_DrawToolbars(drawing, &ifc, nullptr, ifc.m_IsEPCMode(), ifc.m_IsExtensionView());
                pRoot->m_DrawDialogs(drawing, &ifc, ifc.m_IsEPCMode(), ifc.m_IsExtensionView());
            },
            ifc.m_GetMapping());
    }

    CRect m_rcWindow;
};

} // namespace screenstest

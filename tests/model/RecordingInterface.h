#pragma once

// The central interface as a floor's commands reach it: every call is
// recorded by name (with its argument), and the main hyper list keeps its
// rows with their actions so that a test can choose one as a user would.
// EditedPlan is a test plan whose instance data answers this interface.

#include "model/InstanceData.h"
#include "model/StubInterface.h"
#include "model/TestPlan.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace testplan {

class RecordingInterface : public StubInterface {
public:
    using StubInterface::StubInterface;

    struct Row {
        std::wstring text;
        std::function<void()> action; // empty for a title row
    };

    void m_ClosePlanMenu() override { calls.push_back("ClosePlanMenu"); }
    void m_UpdateToolbars() override { calls.push_back("UpdateToolbars"); }
    void m_RedrawAll() override { calls.push_back("RedrawAll"); }
    void m_SetChanged(const CString& strName) override { calls.push_back("SetChanged " + Narrow(strName)); }
    void m_DeselectAll() override
    {
        calls.push_back("DeselectAll");
        rows.clear();
    }
    void m_CloseDialogPages() override { calls.push_back("CloseDialogPages"); }
    void m_CloseDocumentMenu() override { calls.push_back("CloseMenu"); }
    bool m_HasRoomCreator() override { return bRoomCreator; }
    void m_CloseRoomCreator() override
    {
        calls.push_back("CloseRoomCreator");
        bRoomCreator = false;
    }
    void m_RefreshTrackerLayer() override { calls.push_back("RefreshTrackerLayer"); }
    void m_ResetRoomHyperListRect() override { calls.push_back("ResetRoomHyperListRect"); }
    void m_ShowMessage(const CString& strText) override { calls.push_back("ShowMessage " + Narrow(strText)); }
    void m_ShowItemDescription(CRoomItem* pItem, const CString& strGroup) override
    {
        describedItem = pItem;
        calls.push_back("ShowItemDescription " + Narrow(strGroup));
    }
    void m_ShowFloorNames(const CString& strName) override { calls.push_back("ShowFloorNames " + Narrow(strName)); }
    void m_ShowNewFloor(int nDirection) override { calls.push_back("ShowNewFloor " + std::to_string(nDirection)); }
    void m_ShowDescribeOutside() override { calls.push_back("ShowDescribeOutside"); }
    void m_ShowFloorTotals(CFloor* pFloor) override
    {
        totalsFloor = pFloor;
        calls.push_back("ShowFloorTotals");
    }
    void m_ShowExtensionTotals(int nPart, CFloor* pFloor) override
    {
        totalsFloor = pFloor;
        calls.push_back("ShowExtensionTotals " + std::to_string(nPart));
    }
    void m_ShowEPCConstruction(int nPart) override { calls.push_back("ShowEPCConstruction " + std::to_string(nPart)); }
    void m_SetMainHyperListStyle(int a, int b, int c, int d) override { style = {a, b, c, d}; }
    void m_AddHyperTitle(const CString& strText) override { rows.push_back({strText.imp, nullptr}); }
    void m_AddHyperActionRow(const CString& strText, std::function<void()> fnAction) override
    {
        rows.push_back({strText.imp, std::move(fnAction)});
    }

    std::vector<std::wstring> m_RowTexts() const
    {
        std::vector<std::wstring> texts;
        for (const Row& row : rows)
            texts.push_back(row.text);
        return texts;
    }
    // Chooses the row as the application does: a copy of its action runs,
    // so the list may be refilled meanwhile. False without such a row.
    bool m_Choose(const std::wstring& text)
    {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.text == text; });
        if (it == rows.end() || !it->action)
            return false;
        std::function<void()> action = it->action;
        action();
        return true;
    }

    static std::string Narrow(const CString& s) { return std::string(s.imp.begin(), s.imp.end()); }

    std::vector<std::string> calls;
    std::vector<Row> rows;
    std::vector<int> style;
    bool bRoomCreator = false;
    CRoomItem* describedItem = nullptr;
    CFloor* totalsFloor = nullptr;
};

// The instance data of an edited document: it answers the interface.
class InstanceWithInterface : public CZORInstanceData {
public:
    InstanceWithInterface(Quorin::IAppHost* pApp, Quorin::IPlanInterface* pInterface)
        : CZORInstanceData(pApp, std::make_unique<CZORMapping>())
        , m_pInterface(pInterface)
    {
    }
    Quorin::IPlanInterface* m_GetPlanInterface() const override { return m_pInterface; }

private:
    Quorin::IPlanInterface* m_pInterface;
};

template <class TBase>
class EditedPlanOf : public TestPlanOf<TBase> {
public:
    // The floors go while the interface is still there.
    ~EditedPlanOf() override { this->m_DeleteFloors(); }
    CZORInstanceData* m_GetInstanceData() override { return &instance; }

    RecordingInterface iface{this};
    InstanceWithInterface instance{&this->m_App, &iface};
};

using EditedPlan = EditedPlanOf<CZORData>;

} // namespace testplan

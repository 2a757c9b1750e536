/*
 * Builds the rows of the plan-wide title options and carries out the changes they ask for. A row's
 * action runs later with the interface alone; only "< Back" also needs the title. A text size
 * change goes straight to the plan's CTextSizes, while the format and order setters both end in
 * m_StoreSizeSettings, which writes the flags to the settings, recalculates the floors, refreshes
 * the titles and rebuilds the menu. Ticks are read when the rows are built, so that rebuild is
 * what moves them.
 */
#include "menus/RoomTitleGlobalOptionsMenu.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "foundation/Action.h"
#include "items/RoomItemTitle.h"
#include "items/TextSizes.h"
#include "model/Floor.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace Quorin {

namespace {

// The plan's title height below which "Smaller" does nothing (a tenth of
// it less would make it smaller than this plan can show).
constexpr int64_t kSmallestShrinkable = 111;
// A custom height that is set but lower than this counts as this before it is scaled: 40 with
// "Larger" becomes 100 and then 110.
constexpr int32_t kLowestCustomHeight = 100;

// Every floor's and room's titles laid out again.
void RefreshAllTitles(CZORData& data)
{
    for (CFloor* pFloor : data.m_GetFloors())
        pFloor->m_RefreshTitles();
}

std::unique_ptr<CAction> MakeAction(CZORInterface* pInterface, std::function<void(CZORInterface*)> fn)
{
    // The action keeps the bare pointer and its own copy of fn, so the interface must outlive the
    // row.
    return std::make_unique<CAction>([pInterface, fn] { fn(pInterface); });
}

} // namespace

void RoomTitleGlobalOptionsMenu::m_BuildRows(CZORInterface* pInterface)
{
    const CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pData == nullptr)
        return;
    const bool bMetres = pData->m_GetFPShowsMetres() != 0;
    const bool bFeet = pData->m_GetFPShowsFeet() != 0;
    const bool bLargestFirst = pData->m_GetLargestSizeFirst() != 0;

    m_AddTitle(CString(L"Text size:"));
    for (const bool bLarger : {true, false}) {
        const wchar_t* pszText = bLarger ? L"Larger" : L"Smaller";
        // Only a real change is recorded: "Smaller" at the lower limit returns false and adds no
        // step. The captured text is a literal, so the pointer still holds when the action runs.
        m_AddCommand(CString(pszText), MakeAction(pInterface, [bLarger, pszText](CZORInterface* p) {
                         if (m_ChangeTextSize(p, bLarger))
                             p->m_SetChanged(CString(pszText));
                     }));
    }

    m_AddSeparator();
    m_AddTitle(CString(L"Size format:"));
    struct Format {
        const wchar_t* pszText;
        bool bMetres;
        bool bFeet;
    };
    // The four pairs cover every combination of the two flags, so exactly one radio button is
    // ticked.
    static constexpr Format kFormats[] = {{L"Metres and feet", true, true},
                                          {L"Metres only", true, false},
                                          {L"Feet only", false, true},
                                          {L"(Never show)", false, false}};
    for (const Format& format : kFormats) {
        m_AddRadioButton(CString(format.pszText), bMetres == format.bMetres && bFeet == format.bFeet,
                         MakeAction(pInterface, [format](CZORInterface* p) {
                             m_SetSizeFormat(p, format.bMetres, format.bFeet);
                         }));
    }

    m_AddSeparator();
    m_AddTitle(CString(L"Size order:"));
    m_AddRadioButton(CString(L"Largest first"), bLargestFirst,
                     MakeAction(pInterface, [](CZORInterface* p) { m_SetSizeOrder(p, true); }));
    m_AddRadioButton(CString(L"Length first"), !bLargestFirst,
                     MakeAction(pInterface, [](CZORInterface* p) { m_SetSizeOrder(p, false); }));

    m_AddSeparator();
    m_AddCommand(CString(L"< Back"), m_MakeTitleAction(pInterface, [](CZORInterface* p, CRoomItemTitleRoom& title) {
                     m_ShowMainMenu(&title, p);
                 }));
}

bool RoomTitleGlobalOptionsMenu::m_ChangeTextSize(CZORInterface* pInterface, bool bLarger)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pData == nullptr)
        return false;
    CTextSizes& sizes = pData->m_GetTextSizes();
    // 0 means that no custom height is set: scaling then starts from the text height for 1, which
    // is not lifted to 100.
    int64_t h = sizes.m_GetCustomHeight();
    if (h == 0)
        h = sizes.m_GetTextHeight(1);
    else if (h < kLowestCustomHeight)
        h = kLowestCustomHeight;
    // Whole-number division drops the fraction, so the two steps do not always undo each other:
    // 105 goes up to 115, and 115 comes down to 104. The 64-bit value keeps h * 11 from
    // overflowing before the cap at INT32_MAX.
    if (bLarger)
        h = h * 11 / 10;
    else if (h > kSmallestShrinkable)
        h = h * 10 / 11;
    else
        return false;
    sizes.m_SetCustomHeight(static_cast<int32_t>(std::min<int64_t>(h, INT32_MAX)));
    sizes.m_Recalculate();
    RefreshAllTitles(*pData);
    pInterface->m_RedrawAll();
    return true;
}

void RoomTitleGlobalOptionsMenu::m_SetSizeFormat(CZORInterface* pInterface, bool bMetres, bool bFeet)
{
    if (CZORData* pData = pInterface->m_GetData()) {
        pData->m_SetFPShowsMetres(bMetres ? 1 : 0);
        pData->m_SetFPShowsFeet(bFeet ? 1 : 0);
    }
    m_StoreSizeSettings(pInterface);
}

void RoomTitleGlobalOptionsMenu::m_SetSizeOrder(CZORInterface* pInterface, bool bLargestFirst)
{
    if (CZORData* pData = pInterface->m_GetData())
        pData->m_SetLargestSizeFirst(bLargestFirst ? 1 : 0);
    m_StoreSizeSettings(pInterface);
}

void RoomTitleGlobalOptionsMenu::m_StoreSizeSettings(CZORInterface* pInterface)
{
    CZORData* pData = pInterface->m_GetData();
    if (pData == nullptr)
        return;
    // Without an application the flags are not written, but the plan is still brought up to date.
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp()) {
        const CString section(L"Settings");
        pApp->m_SetSettingBool(section, CString(L"FPShowsFeet"), pData->m_GetFPShowsFeet() != 0);
        pApp->m_SetSettingBool(section, CString(L"FPShowsMetres"), pData->m_GetFPShowsMetres() != 0);
        pApp->m_SetSettingBool(section, CString(L"LargestSizeFirst"), pData->m_GetLargestSizeFirst() != 0);
    }
    pInterface->m_DeselectAll();
    pData->m_RecalculateFloors();
    RefreshAllTitles(*pData);
    // Must follow the setters' change of the flags, as the new rows take their ticks from them.
    RebuildOpenMenu(pInterface);
    pInterface->m_SetChanged(CString(L"Changed global size settings"));
    pInterface->m_RedrawAll();
}

} // namespace Quorin

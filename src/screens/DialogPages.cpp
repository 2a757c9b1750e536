/*
 * Ties each dialog's page name to a function that makes the dialog from its page arguments.
 * Registration only hands these functions to the page factory; a dialog is built when its function
 * is called. The arguments may be null, so the functions that read them supply defaults, such as
 * -1 for an id or an empty text. The numbers and the text mean something different from page to
 * page, so whoever opens a page must fill them in the way its function here reads them.
 */
#include "screens/DialogPages.h"

#include "screens/UIDlgAddress.h"
#include "screens/UIDlgAppNewQueryExistingPlan.h"
#include "screens/UIDlgDescribeOutside.h"
#include "screens/UIDlgDescription.h"
#include "screens/UIDlgEditDescription.h"
#include "screens/UIDlgBeforeAddTitle.h"
#include "screens/UIDlgFloorNames.h"
#include "screens/UIDlgItemOutsideWall.h"
#include "screens/UIDlgNewFloor.h"
#include "screens/UIDlgOkCancel.h"
#include "screens/UIDlgRoomNames.h"
#include "screens/UIDlgSaveFailed.h"
#include "screens/UIDlgSizesInvalidated.h"
#include "screens/UIDlgWallIsDeduced.h"
// The energy-survey dialogs.
#include "screens/EPCDialogPages.h"

namespace {

// For dialogs whose constructor needs nothing: the page arguments are ignored.
template<class Dialog>
void RegisterPlain(const wchar_t* pszName)
{
    RegisterUIPage(CString(pszName), [](CUIRoot*, const UIPageArgs*) { return std::make_unique<Dialog>(); });
}

void RegisterOkCancel(const wchar_t* pszName)
{
    // One class serves several pages and is told by the name which one it is. The name is captured
    // as a CString by value, because the function runs after this call has returned.
    RegisterUIPage(CString(pszName), [strName = CString(pszName)](CUIRoot*, const UIPageArgs*) {
        return std::make_unique<CUIDlgOkCancel>(strName);
    });
}

} // namespace

void RegisterDialogPages()
{
    // The address dialog: the refresh flag, the mode and the country code.
    RegisterUIPage(CString(L"dialogs/address"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return pArgs ? std::make_unique<CUIDlgAddress>(pArgs->m_nValue1, pArgs->m_nValue2, pArgs->m_strText)
                     : std::make_unique<CUIDlgAddress>(0, 0, CString());
    });
    // The room names: the area's room id and place, and the name shown.
    RegisterUIPage(CString(L"dialogs/roomnames"), [](CUIRoot*, const UIPageArgs* pArgs) {
        // Without arguments both numbers stay -1, which FindNamedArea resolves to no area.
        AreaRef area;
        if (pArgs) {
            area.m_nRoomId = pArgs->m_nValue1;
            area.m_nIndex = pArgs->m_nValue2;
        }
        return std::make_unique<CUIDlgRoomNames>(area, pArgs ? pArgs->m_strText : CString());
    });
    RegisterUIPage(CString(L"dialogs/floornames"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgFloorNames>(pArgs ? pArgs->m_strText : CString());
    });
    for (const wchar_t* pszName : {L"dialogs/querynewfloor_up", L"dialogs/querynewfloor_down"}) {
        // The direction is settled at registration and captured by value: up gives 0 and down
        // gives 1, the same numbering that fnAddFloor uses.
        const int nDirection = CString(pszName) == L"dialogs/querynewfloor_up" ? 0 : 1;
        RegisterUIPage(CString(pszName), [nDirection](CUIRoot*, const UIPageArgs*) {
            return std::make_unique<CUIDlgNewFloor>(nDirection);
        });
    }
    // The wall: its room's id and its own.
    RegisterUIPage(CString(L"dialogs/wallisdeduced"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgWallIsDeduced>(pArgs ? pArgs->m_nValue1 : -1, pArgs ? pArgs->m_nValue2 : -1);
    });
    RegisterPlain<CUIDlgItemOutsideWall>(L"dialogs/itemoutsidewall");
    RegisterPlain<UIDlgSaveFailed>(L"dialogs/save_failed");
    RegisterPlain<CUIDlgBeforeAddTitle>(L"dialogs/beforeaddtitle");
    RegisterPlain<CUIDlgSizesInvalidated>(L"dialogs/sizesinvalidated");
    RegisterPlain<UIDlgAppNewQueryExistingPlan>(L"dialogs/appnewqueryexistingplan");
    RegisterOkCancel(L"dialogs/save_error");
    RegisterOkCancel(L"dialogs/addaroomhelp");
    // The description pages: the described item's id.
    RegisterPlain<CUIDlgDescribeOutside>(L"dialogs/describeoutside");
    RegisterUIPage(CString(L"dialogs/description"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgDescription>(pArgs ? pArgs->m_nValue1 : -1);
    });
    RegisterUIPage(CString(L"dialogs/editdescription"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgEditDescription>(pArgs ? pArgs->m_nValue1 : -1);
    });

    // The energy-survey dialogs.
    RegisterEPCDialogPages();
}

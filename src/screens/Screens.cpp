/*
 * Ties page names to the classes that implement them, and installs the hooks through which lower
 * layers reach the screens without including them. RegisterScreens does it in one pass: the top
 * toolbar maker, the palettes, the bottom bars and tips, the room creator's pages, then the start
 * screens through RegisterStartScreens. Nothing is shown here; pages are made later, when the
 * factory is asked for one by name.
 */
#include "screens/Screens.h"

#include "app/QuorinObjectFactory.h"
#include "app/ZORInterface.h"
#include "menus/NumberPad.h"
#include "model/NormalWall.h"

#include "screens/DialogCommands.h"
#include "screens/ItemCodes.h"
#include "screens/StartScreens.h"
#include "screens/TopToolbar.h"
#include "screens/UIBTSubBars.h"
#include "screens/UIBottomToolbar.h"
#include "screens/UINumpad.h"
#include "screens/UIRoomCreatorPages.h"
#include "screens/UITips.h"
#include "screens/UITTPalettes.h"
// The energy palette.
#include "screens/UITTSubEPCMenu.h"
#include "screens/UITopToolbar.h"

namespace {

// Suits page classes with a default constructor: the root and the arguments are ignored, and each
// request gets a new page that the caller owns. Pages that need a value from the arguments, such
// as the start screen's mode, are registered with their own lambdas in RegisterStartScreens.
template <class Page>
void Register(const wchar_t* pszName)
{
    RegisterUIPage(CString(pszName), [](CUIRoot*, const UIPageArgs*) { return std::make_unique<Page>(); });
}

} // namespace

void RegisterScreens()
{
    CQuorinObjectFactory::m_SetTopToolbarMaker(
        [](CZORInterface* pInterface) { return std::make_unique<CTopToolbar>(pInterface); });
    // CTopToolbar::m_ChoosePage returns this name as a literal, so a change here has to be made
    // there too.
    Register<CUITopToolbar>(L"tt_main");
    Register<CUITTSubDoors>(L"tt_sub_doors");
    Register<CUITTSubWindows>(L"tt_sub_windows");
    Register<CUITTSubStairs>(L"tt_sub_stairs");
    Register<CUITTSubStairs1>(L"tt_sub_stairs_1");
    Register<CUITTSubStairs2>(L"tt_sub_stairs_2");
    Register<CUITTSubStairs3>(L"tt_sub_stairs_3");
    Register<CUITTSubStairs4>(L"tt_sub_stairs_4");
    Register<CUITTSubBaths>(L"tt_sub_bath");
    Register<CUITTSubToilets>(L"tt_sub_toilet");
    Register<CUITTSubBasins>(L"tt_sub_basin");
    Register<CUITTSubSinks>(L"tt_sub_sink");
    Register<CUITTSubShowers>(L"tt_sub_shower");
    Register<CUITTSubRadiators>(L"tt_sub_radiators");
    Register<CUITTSubCupboards>(L"tt_sub_cupboard");
    Register<CUITTSubWorktops>(L"tt_sub_worktop");
    Register<CUITTSubHobs>(L"tt_sub_hob");
    Register<CUITTSubFireplaces>(L"tt_sub_fireplace");
    Register<CUITTSubMore>(L"tt_sub_more");
    // The energy palette.
    Register<CUITTSubEPCMenu>(L"tt_sub_epcmenu");
    // The wall-is-deduced dialog's unlock reaches the open number pad.
    DialogCommands().fnUnlockOtherSizes = [](CZORInterface* pInterface, CWall* pWall) {
        // The open menu may be of another kind or absent, and the cast then gives null. The unlock
        // is skipped in that case, but the dialogs still close and the plan is redrawn.
        auto* pPad = dynamic_cast<CNumberPad*>(pInterface->m_GetMenu());
        if (pPad != nullptr)
            pPad->m_UnlockOtherSize(dynamic_cast<CNormalWall*>(pWall));
        CloseDialogsAndRedraw(pInterface);
    };

    // The bottom bars, the tips, the keypad and the save notice.
    Register<CUIBTStandard>(L"bt_main_std");
    Register<Quorin::CUIBTEpc>(L"bt_main_epc");
    // This name and the next two are the ones CUIBottomToolbar::m_GetSubBarOf returns for the
    // transform buttons; the two lists have to agree.
    Register<CUIBTSubRotate>(L"bt_sub_rotateclockwise");
    Register<CUIBTSubFlipHorizontal>(L"bt_sub_fliphorizontal");
    Register<CUIBTSubFlipVertical>(L"bt_sub_flipvertical");
    Register<CUIBTAddItemHelp>(L"bt_additem_help");
    // Most of the tips from here to tt_emptyfloor are picked by name in CTopToolbar::m_ChoosePage.
    Register<CUITTNewFloor>(L"tt_newfloor");
    Register<CUITTCopyRoomBelow>(L"tt_copyroombelow");
    Register<CUITTCheckSizes>(L"tt_checksizes");
    Register<CUITTCompass>(L"tt_compass");
    Register<CUITTFloorViewEnergy>(L"tt_floorviewenergy");
    Register<CUITTEmptyFloor>(L"tt_emptyfloor");
    Register<CUIHintAddRoom>(L"hint_addroom");
    Register<CUINumpad>(L"numpad");
    Register<CUISaveDone>(L"save_done");
    PointDialogCommandsAtPlanCommands();
    // Typed item codes pick the palettes' buttons.
    RegisterItemShortcuts();

    // The room creator's top toolbar and side pages.
    Register<CUITTRoomCreator>(L"tt_roomcreator");
    Register<CUIRoomCreatorQuickRoom>(L"roomcreator_quickroom");
    Register<CUIRoomCreatorPreview>(L"roomcreator_preview");
    Register<CUIRoomCreatorCopyRoom>(L"roomcreator_copyroom");

    // The start screen, the offline plans and the square-area group dialog.
    RegisterStartScreens();
}

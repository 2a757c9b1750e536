/*
 * Builds the menus of fireplaces, radiators and the compass, and holds the editor methods that
 * create them. An editor only constructs the menu object; the rows come later from m_BuildRows,
 * which reads the item and the survey mode at that time. Actions on a fireplace or radiator go
 * through MakeItemAction and are handed their target when they run, while the radiator display and
 * the compass are reached through the captured interface.
 */
#include "menus/FireplaceMenus.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemCompassEditor.h"
#include "editing/RoomItemFireplaceEditor.h"
#include "editing/RoomItemRadiatorEditor.h"
#include "foundation/Action.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemRadiator.h"
#include "model/ZORData.h"

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// An item without data counts as outside the survey.
bool InSurvey(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    return pData != nullptr && pData->m_GetEPCMode();
}

// The box of the radiator display: its text says whether radiators show.
void AddShowRadiatorsRow(RoomItemMenu& menu, CZORInterface* pInterface, const wchar_t* pszShown,
                         const wchar_t* pszHidden)
{
    // Asked of the class and not of one radiator, so the box shows the same state in every
    // radiator's menu. Text and tick come from this one reading and cannot disagree.
    const bool bShown = CRoomItemRadiator::m_GetShowRads();
    // A plain CAction is enough because the switch concerns no single item. It keeps the bare
    // interface pointer, so the interface must outlive the menu.
    menu.m_AddCheckbox(CString(bShown ? pszShown : pszHidden), bShown, std::make_unique<CAction>([pInterface] {
                           RoomItemRadiatorEditor::m_ToggleShowRadiators(pInterface);
                       }));
}

} // namespace

// ---- fireplace ----

RoomItemFireplaceMenu::RoomItemFireplaceMenu(CRoomItemFireplace* pFireplace, RoomItemFireplaceEditor* pEditor)
    : RoomItemMenu(pFireplace)
    , m_pFireplace(pFireplace)
    , m_pEditor(pEditor)
{
}

// In the survey a radio per survey type takes the place of the "Fireplace" title; the description
// and delete rows follow in both modes.
void RoomItemFireplaceMenu::m_BuildRows(CZORInterface* pInterface)
{
    if (m_pFireplace == nullptr)
        return;
    if (InSurvey(*m_pFireplace)) {
        for (const int32_t nType : RoomItemFireplaceEditor::kEPCTypes) {
            // The radio whose type equals the fireplace's current one is ticked; if none matches,
            // all stay unticked.
            m_AddRadioButton(CString(RoomItemFireplaceEditor::m_GetEPCTypeText(nType)),
                             m_pFireplace->m_GetEPCType() == nType,
                             ops::MakeItemAction(pInterface, *m_pFireplace, [nType](CZORInterface* p, CRoomItem& target) {
                                 // The cast gives null for an editor of another class, and for no
                                 // editor at all.
                                 auto* pEditor = dynamic_cast<RoomItemFireplaceEditor*>(EditorOf(&target));
                                 // Both the editor and the fireplace must be found, otherwise
                                 // choosing the radio changes nothing.
                                 if (CRoomItemFireplace* pFireplace = target.m_GetFireplace(); pEditor && pFireplace)
                                     pEditor->m_SetEPCType(*pFireplace, p, nType);
                             }));
        }
    } else {
        m_AddTitle(CString(L"Fireplace"));
    }
    m_AddSeparator();
    m_AddDescriptionRow(pInterface, *m_pFireplace);
    m_AddDeleteRow(pInterface, *m_pFireplace);
}

// If the item yields no fireplace, a menu is still returned, and m_BuildRows then leaves it
// without rows.
std::unique_ptr<CItemMenu> RoomItemFireplaceEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemFireplaceMenu>(item.m_GetFireplace(), this);
}

// ---- radiator ----

RoomItemRadiatorMenu::RoomItemRadiatorMenu(CRoomItemRadiator* pRadiator)
    : RoomItemMenu(pRadiator)
    , m_pRadiator(pRadiator)
{
}

// The display box appears in both modes and only its wording changes, "EA plan" in the survey and
// "final plan" outside it; the valve box is for the survey alone.
void RoomItemRadiatorMenu::m_BuildRows(CZORInterface* pInterface)
{
    if (m_pRadiator == nullptr)
        return;
    // The title follows the radiator's subtype, so different subtypes can carry different names.
    m_AddTitle(CRoomItemRadiator::m_GetTypeName(m_pRadiator->m_GetSubType()));
    if (InSurvey(*m_pRadiator)) {
        m_AddCheckbox(CString(L"Has TRV"), m_pRadiator->m_HasTRV(),
                      ops::MakeItemAction(pInterface, *m_pRadiator, [](CZORInterface* p, CRoomItem& target) {
                          RoomItemRadiatorEditor::m_ToggleTRV(target, p);
                      }));
        AddShowRadiatorsRow(*this, pInterface, L"Show on EA plan", L"(not on EA plan)");
    } else {
        AddShowRadiatorsRow(*this, pInterface, L"Show on final plan", L"(not on final plan)");
    }
    m_AddSeparator();
    m_AddDescriptionRow(pInterface, *m_pRadiator);
    m_AddOnWallRow(pInterface, *m_pRadiator);
    m_AddSeparator();
    m_AddDeleteRow(pInterface, *m_pRadiator);
}

// As with the fireplace, an item that yields no radiator gets a menu that stays empty.
std::unique_ptr<CItemMenu> RoomItemRadiatorEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemRadiatorMenu>(item.m_GetRadiator());
}

// ---- compass ----

void RoomItemCompassMenu::m_BuildRows(CZORInterface* pInterface)
{
    m_AddTitle(CString(L"Compass"));
    m_AddSeparator();
    // Neither compass row uses the menu's item; both work through the interface.
    m_AddCommand(CString(L"Edit direction"), std::make_unique<CAction>([pInterface] {
                     // The menu is closed first, then the placing begins.
                     pInterface->m_ClosePlanMenu();
                     pInterface->m_PlaceCompass(true);
                 }));
    m_AddCommand(CString(L"Delete"), std::make_unique<CAction>([pInterface] {
                     // With no editable data at hand the delete row does nothing.
                     if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
                         pData->m_RemoveCompass();
                 }));
}

std::unique_ptr<CItemMenu> RoomItemCompassEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemCompassMenu>(&item);
}

} // namespace Quorin

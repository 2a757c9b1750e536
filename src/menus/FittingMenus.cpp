/*
 * Builds the menus of bathroom and kitchen fittings, freehand walls, custom items and garage
 * doors. Each m_BuildRows takes the menu's item, adds a heading and then the rows that suit the
 * item's subtype or symbol name, ending with the delete row. Helpers hold the parts that several
 * menus share, among them the complete short form used by toilets, hobs, worktops and spaces.
 * Without an item a menu stays empty.
 */
#include "menus/FittingMenus.h"

#include "editing/EditorOperations.h"
#include "items/RoomItem.h"
#include "model/ZORData.h"

#include <initializer_list>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// One mixer radio: its label, and the value that is both compared with the item's mixer type and
// stored when the row is chosen.
struct MixerRow {
    const wchar_t* pszText;
    int nType;
};

// The whole name must match, so "sink_drain" is not taken for "sink".
bool SymbolIs(const CRoomItem& item, const wchar_t* pszName)
{
    return item.m_GetSymbolName() == CString(pszName);
}

// The menu's title and the separator below it.
void AddHeading(RoomItemMenu& menu, const CString& strTitle)
{
    menu.m_AddTitle(strTitle);
    menu.m_AddSeparator();
}

// "Swap ends" or "Swap sides": the hinge side turned over.
void AddSwapRow(RoomItemMenu& menu, CZORInterface* pInterface, CRoomItem& item, const wchar_t* pszText)
{
    menu.m_AddCommand(CString(pszText), ops::MakeItemAction(pInterface, item, [](CZORInterface* p, CRoomItem& target) {
                          ops::SwapHinge(p, target);
                      }));
}

// The mixer radios, in the energy survey only; the one of the item's mixer
// type is selected.
void AddMixerRows(RoomItemMenu& menu, CZORInterface* pInterface, CRoomItem& item, std::initializer_list<MixerRow> rows)
{
    // Outside the survey, or without data, not even the separator and the "Mixer:" title are
    // added, so callers need no check of their own.
    const CZORData* pData = item.m_GetData();
    if (pData == nullptr || !pData->m_GetEPCMode())
        return;
    menu.m_AddSeparator();
    menu.m_AddTitle(CString(L"Mixer:"));
    for (const MixerRow& row : rows) {
        // Copied out for the lambda, because the row list lives only as long as the call that
        // passed it.
        const int nType = row.nType;
        menu.m_AddRadioButton(CString(row.pszText), item.m_GetMixerType() == nType,
                              ops::MakeItemAction(pInterface, item, [nType](CZORInterface* p, CRoomItem& target) {
                                  ops::SetMixerType(p, target, nType);
                              }));
    }
}

// The rows of the menus that hold only the title, "On wall" and "Delete".
void BuildPlainRows(RoomItemMenu& menu, CZORInterface* pInterface, const wchar_t* pszTitle)
{
    // Checked before the heading, so that a menu without an item does not end up with a title
    // alone.
    CRoomItem* pItem = menu.m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(menu, CString(pszTitle));
    menu.m_AddOnWallRow(pInterface, *pItem);
    menu.m_AddSeparator();
    menu.m_AddDeleteRow(pInterface, *pItem);
}

} // namespace

void RoomItemBathMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(*this, CString(L"Bath"));
    m_AddOnWallRow(pInterface, *pItem);
    // Baths of subtype 2 get no "Swap ends" row.
    if (pItem->m_GetSubType() != 2)
        AddSwapRow(*this, pInterface, *pItem, L"Swap ends");
    // "In Cubicle" is not offered for a bath, so a bath whose mixer type is 1 shows no radio
    // ticked. The value 2 means "Over Bath" here and in the shower menu alike.
    AddMixerRows(*this, pInterface, *pItem, {{L"None", 0}, {L"Over Bath", 2}});
    m_AddSeparator();
    m_AddDeleteRow(pInterface, *pItem);
}

void RoomItemShowerMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(*this, CString(L"Shower"));
    m_AddOnWallRow(pInterface, *pItem);
    AddMixerRows(*this, pInterface, *pItem, {{L"None", 0}, {L"In Cubicle", 1}, {L"Over Bath", 2}});
    m_AddSeparator();
    m_AddDeleteRow(pInterface, *pItem);
}

void RoomItemBasinMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(*this, CString(L"Basin"));
    // Only the corner basin can be turned over, and its row stands above "On wall".
    if (SymbolIs(*pItem, L"basin_corner"))
        AddSwapRow(*this, pInterface, *pItem, L"Swap sides");
    m_AddOnWallRow(pInterface, *pItem);
    m_AddSeparator();
    m_AddDeleteRow(pInterface, *pItem);
}

void RoomItemToiletMenu::m_BuildRows(CZORInterface* pInterface)
{
    const CRoomItem* pItem = m_GetItem();
    // Find gives the position of the text or -1, so a name with "bidet" anywhere in it counts,
    // even at position 0. A missing item falls to "Toilet", but BuildPlainRows then adds nothing.
    const bool bBidet = pItem != nullptr && pItem->m_GetSymbolName().Find(CString(L"bidet")) >= 0;
    BuildPlainRows(*this, pInterface, bBidet ? L"Bidet" : L"Toilet");
}

void RoomItemSinkMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(*this, CString(L"Sink"));
    m_AddOnWallRow(pInterface, *pItem);
    m_AddSeparator();
    // Only these two symbols get the swap row; other sinks using this menu, the butler sink's
    // editor included, go by the same name test. The separator above is added either way, since
    // the delete row always follows.
    if (SymbolIs(*pItem, L"sink") || SymbolIs(*pItem, L"sink_drain"))
        AddSwapRow(*this, pInterface, *pItem, L"Swap ends");
    m_AddDeleteRow(pInterface, *pItem);
}

void RoomItemHobMenu::m_BuildRows(CZORInterface* pInterface)
{
    BuildPlainRows(*this, pInterface, L"Hob");
}

void RoomItemWorktop2Menu::m_BuildRows(CZORInterface* pInterface)
{
    BuildPlainRows(*this, pInterface, L"Worktop");
}

void RoomItemSpaceMenu::m_BuildRows(CZORInterface* pInterface)
{
    BuildPlainRows(*this, pInterface, L"Space");
}

// Has no "On wall" row, unlike the plain menus, so it cannot use BuildPlainRows.
void RoomItemFreehandWallMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(*this, CString(L"Freehand Wall"));
    m_AddDeleteRow(pInterface, *pItem);
}

void RoomItemCustomMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    // The heading is the item's extra text as it stands, with no fallback title put in here.
    AddHeading(*this, pItem->m_GetExtraText());
    m_AddOnWallRow(pInterface, *pItem);
    m_AddSeparator();
    m_AddDeleteRow(pInterface, *pItem);
}

// Offers a description row in place of "On wall", and none of the room, frame or survey rows of
// the other doors.
void RoomItemGarageDoorMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    AddHeading(*this, CString(L"Garage Door"));
    m_AddDescriptionRow(pInterface, *pItem);
    m_AddDeleteRow(pInterface, *pItem);
}

} // namespace Quorin

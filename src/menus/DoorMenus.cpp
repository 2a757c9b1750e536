/*
 * Fills the pop-up menus of doors: the main menu in a variant per door kind, and the sub-menus for
 * height and proofing and for openings. Each kind's m_AddSpecificRows strings together shared row
 * groups, in the order room rows, the kind's own rows, frame or survey rows, end rows. Whether the
 * energy survey is on, read from the door's data while the rows are built, decides between the
 * frame box and the survey rows. Ticks and labels are therefore a snapshot of the door at that
 * moment, while the actions run later on the item handed to them.
 */
#include "menus/DoorMenus.h"

#include "app/ZORInterface.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemDoorEditor.h"
#include "foundation/Text.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "menus/ItemMenuBar.h"
#include "menus/MainMenuBackRow.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <string>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// The thickest wall section a room can still be made behind.
constexpr int kMaxRoomWallThickness = 1000;
// Inclusive: the openings menu offers 0 to 10, so eleven rows.
constexpr int kMaxOpenings = 10;

// Takes the action by value and moves it on, so both capturing lambdas and plain functions such as
// &ToggleDoorFrame fit the same parameter.
std::unique_ptr<CAction> DoorAction(CZORInterface* pInterface, CRoomItemDoor& door,
                                    std::function<void(CZORInterface*, CRoomItem&)> fnAction)
{
    return ops::MakeItemAction(pInterface, door, std::move(fnAction));
}

CString Number(int n)
{
    return CString(std::to_wstring(n).c_str());
}

// Null when the item has no editor or its editor is not a door editor, so the caller must test the
// result before using it.
RoomItemDoorEditor* DoorEditorOf(CRoomItem& item)
{
    RoomItemEditor* pEditor = EditorOf(&item);
    return pEditor != nullptr ? pEditor->m_AsDoorEditor() : nullptr;
}

// Radio rows for the counts from the first to 3, selected at the count.
void AddPanelRows(CItemMenu& menu, CZORInterface* pInterface, CRoomItemDoor& door, int nFirst, int nSelected,
                  void (*fnSet)(CZORInterface*, CRoomItem&, int))
{
    // A count outside nFirst to 3 leaves no radio selected. With nFirst 1 and nSelected 2 the rows
    // are 1, 2 and 3, and the middle one is ticked.
    for (int n = nFirst; n <= 3; ++n)
        menu.m_AddRadioButton(Number(n), n == nSelected,
                              DoorAction(pInterface, door, [fnSet, n](CZORInterface* p, CRoomItem& item) {
                                  // Both fnSet and n are captured by value, because the action
                                  // runs after this loop has ended.
                                  fnSet(p, item, n);
                              }));
}

} // namespace

// Heights are whole thousandths of a metre; the division by 1000.0 keeps the fraction, so 2100
// gives "2.100m". An integer divisor would drop it.
CString DoorHeightText(int nHeight)
{
    return Text::m_Format(L"%2.3f", nHeight / 1000.0) + CString(L"m");
}

RoomItemDoorMenu::RoomItemDoorMenu(CRoomItemDoor* pDoor) : RoomItemMenu(pDoor), m_pDoor(pDoor) {}

// ---- the main menus' row groups ----

void RoomItemDoorMainMenu::m_AddDoorRoomRows(CZORInterface* pInterface, CRoomItemDoor& door, CZORData* pData)
{
    // A door without a wall gets none of these rows, not even the closing separator. A door in a
    // wall that is neither extra nor outside gets the separator alone.
    CWall* pWall = door.m_GetWall();
    if (pWall == nullptr)
        return;
    // One position along the wall serves the outside test, the section lookup and the room copy
    // test, so all three speak of the same spot.
    const int nPos = door.m_GetWallPos();
    if (pWall->m_IsExtraWall()) {
        m_AddTitle(CString(L"Attached Door"));
    } else if (pWall->m_IsOutsideAt(nPos) != 0) {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        // Without a normal wall or a section here the thickness counts as 0, which is within the
        // limit, so the create rows are still offered.
        const CWallSection* pSection = pNormal != nullptr ? pNormal->m_GetSectionAt(nPos) : nullptr;
        const int nOwnThickness = pSection != nullptr ? pSection->m_GetThicknessOverride() : 0;
        if (nOwnThickness <= kMaxRoomWallThickness) {
            m_AddCommand(CString(L"Create room"), DoorAction(pInterface, door, &CreateRoomAtDoor));
            m_AddCommand(CString(L"Create cupboard"), DoorAction(pInterface, door, &CreateCupboardAtDoor));
        } else {
            for (const wchar_t* pszText : {L"(Can't create room,", L"wall over 40cm thick)"}) {
                m_AddText(CString(pszText));
                // Acts on the row added last, so it has to follow its m_AddText directly, once for
                // each of the two texts.
                m_GetLastRow()->m_SetDisabled(true);
            }
        }
        // The copy row needs a normal wall, a room and that room's floor; if one is missing the
        // row is simply left out. It does not depend on the thickness branch above.
        CFloor* pFloor = door.m_GetRoom() != nullptr ? door.m_GetRoom()->m_GetFloor() : nullptr;
        CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : nullptr;
        if (pNormal != nullptr && pFloor != nullptr && pNormal->m_CanCopyRoomFromNeighbourFloor(pMapping, nPos)) {
            // Only the wording depends on this: the text says "below" when the neighbour floor is
            // the one m_GetAdjacentFloor gives for true, and "above" otherwise, also when there is
            // no data.
            const bool bBelow = pData != nullptr && pFloor->m_GetNeighbourFloor() == pData->m_GetAdjacentFloor(pFloor, true);
            m_AddCommand(CString(bBelow ? L"Copy room below..." : L"Copy room above..."),
                         DoorAction(pInterface, door, &CopyRoomAtDoor));
        }
    }
    m_AddSeparator();
}

// A door without data is treated as outside the survey and gets the frame box.
void RoomItemDoorMainMenu::m_AddDoorFrameOrSurveyRows(CZORInterface* pInterface, CRoomItemDoor& door,
                                                      CZORData* pData)
{
    if (pData != nullptr && pData->m_GetEPCMode())
        m_AddDoorSurveyRows(pInterface, door);
    else
        m_AddDoorFrameRow(pInterface, door);
}

void RoomItemDoorMainMenu::m_AddDoorFrameRow(CZORInterface* pInterface, CRoomItemDoor& door)
{
    m_AddCheckbox(CString(L"Show door frame"), door.m_GetShowFrame() != 0,
                  DoorAction(pInterface, door, &ToggleDoorFrame));
}

void RoomItemDoorMainMenu::m_AddDoorSurveyRows(CZORInterface* pInterface, CRoomItemDoor& door)
{
    m_AddCommand(CString(L"Glazing/Frame..."), DoorAction(pInterface, door, [](CZORInterface* p, CRoomItem& item) {
                     // The editor is looked up when the row is chosen, not when the menu is built,
                     // and without a door editor the row does nothing.
                     if (RoomItemDoorEditor* pEditor = DoorEditorOf(item))
                         pEditor->m_ShowGlazingMenu(item, p);
                 }));
    m_AddCommand(CString(L"Height/Proofing..."), DoorAction(pInterface, door, &ShowDoorHeightProofingMenu));
    // The count is written into the label as the menu is built, for example "Openings (2)...", so
    // a changed count shows only once the rows are built again.
    m_AddCommand(CString(L"Openings (") + Number(door.m_GetEPCOpenings()) + CString(L")..."),
                 DoorAction(pInterface, door, &ShowDoorOpeningsMenu));
}

void RoomItemDoorMainMenu::m_AddDoorEndRows(CZORInterface* pInterface, CRoomItemDoor& door)
{
    m_AddSeparator();
    m_AddDescriptionRow(pInterface, door);
    m_AddDeleteRow(pInterface, door);
}

// Called by m_BuildRows and overridden per door kind. This version has nothing between the room
// rows and the frame or survey rows.
void RoomItemDoorMainMenu::m_AddSpecificRows(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    if (pDoor == nullptr)
        return;
    CZORData* pData = pDoor->m_GetData();
    m_AddDoorRoomRows(pInterface, *pDoor, pData);
    m_AddDoorFrameOrSurveyRows(pInterface, *pDoor, pData);
    m_AddDoorEndRows(pInterface, *pDoor);
}

// Differs from the default rows in one case: outside the survey, or without data, nothing stands
// between the room rows and the end rows.
void RoomItemDoorMainMenu::m_AddRowsWithoutFrame(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    if (pDoor == nullptr)
        return;
    CZORData* pData = pDoor->m_GetData();
    m_AddDoorRoomRows(pInterface, *pDoor, pData);
    if (pData != nullptr && pData->m_GetEPCMode())
        m_AddDoorSurveyRows(pInterface, *pDoor);
    m_AddDoorEndRows(pInterface, *pDoor);
}

void RoomItemDoorMainMenu::m_AddRoomAndEndRows(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    if (pDoor == nullptr)
        return;
    m_AddDoorRoomRows(pInterface, *pDoor, pDoor->m_GetData());
    m_AddDoorEndRows(pInterface, *pDoor);
}

void DoorSingleMainMenu::m_AddSpecificRows(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    if (pDoor == nullptr)
        return;
    CZORData* pData = pDoor->m_GetData();
    m_AddDoorRoomRows(pInterface, *pDoor, pData);
    // Either row swaps the hinge.
    const bool bLeft = pDoor->m_GetHinge() == 0;
    // Builds "Hinge left" first and "Hinge right" second; hinge value 0 ticks the left row, and
    // other values tick the right one.
    for (const bool bRowLeft : {true, false})
        m_AddRadioButton(CString(bRowLeft ? L"Hinge left" : L"Hinge right"), bRowLeft == bLeft,
                         DoorAction(pInterface, *pDoor, [](CZORInterface* p, CRoomItem& item) {
                             ops::SwapHinge(p, item);
                         }));
    m_AddSeparator();
    m_AddDoorFrameOrSurveyRows(pInterface, *pDoor, pData);
    m_AddDoorEndRows(pInterface, *pDoor);
}

void RoomItemDoorBifoldMainMenu::m_AddSpecificRows(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    // A door that is not a bifold yields null here and leaves the menu empty.
    RoomItemDoorBifold* pBifold = pDoor != nullptr ? pDoor->m_GetBifold() : nullptr;
    if (pBifold == nullptr)
        return;
    CZORData* pData = pDoor->m_GetData();
    m_AddDoorRoomRows(pInterface, *pDoor, pData);
    const int nLeft = pBifold->m_GetLeftPanels();
    const int nRight = pBifold->m_GetRightPanels();
    // One side keeps a panel at least.
    m_AddSeparator();
    m_AddTitle(CString(L"Left Panels:"));
    // The first count offered for a side depends on the other side. With 2 left and 0 right, the
    // left rows run from 1 to 3 and the right rows from 0 to 3, so no single choice can take the
    // last panel away.
    AddPanelRows(*this, pInterface, *pDoor, nRight == 0 ? 1 : 0, nLeft, &SetBifoldLeftPanels);
    m_AddSeparator();
    m_AddTitle(CString(L"Right Panels:"));
    AddPanelRows(*this, pInterface, *pDoor, nLeft == 0 ? 1 : 0, nRight, &SetBifoldRightPanels);
    m_AddSeparator();
    m_AddDoorFrameOrSurveyRows(pInterface, *pDoor, pData);
    m_AddDoorEndRows(pInterface, *pDoor);
}

// ---- the sub-menus ----

void DoorHeightProofingMenu::m_AddHeightProofingRows(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    if (pDoor == nullptr)
        return;
    const int h = pDoor->m_GetHeight();
    const int H = pDoor->m_GetDefaultHeight();
    // The same texts serve as row values and as what OnDoorHeightChosen receives, so they must
    // match the values in the table below. At the default height "0" is current, otherwise
    // "numpad".
    const CString strCurrent(h == H ? L"0" : L"numpad");
    m_AddTitle(CString(L"Height:"));
    // Two rows: the default height, then the free entry. With a default of 1981 and a height of
    // 2100 they read "1.981m" and "Custom: 2.100m", the second ticked; at the default the second
    // reads "Other..." instead.
    const struct {
        CString strText;
        const wchar_t* pszValue;
    } rows[] = {
        {DoorHeightText(H), L"0"},
        {h == H ? CString(L"Other...") : CString(L"Custom: ") + DoorHeightText(h), L"numpad"},
    };
    for (const auto& row : rows) {
        // A copy of its own for the lambda, since the table is gone by the time the row is chosen.
        const CString strValue(row.pszValue);
        m_AddRadioButton(row.strText, strValue == strCurrent,
                         DoorAction(pInterface, *pDoor, [strValue](CZORInterface* p, CRoomItem& item) {
                             OnDoorHeightChosen(p, item, strValue);
                         }));
    }
    m_AddSeparator();
    m_AddTitle(CString(L"Draft proofing:"));
    const struct {
        const wchar_t* pszText;
        int nValue;
    } proofing[] = {{L"(Exclude)", kDraftProofingExclude}, {L"No", kDraftProofingNo}, {L"Yes", kDraftProofingYes}};
    for (const auto& row : proofing) {
        const int nValue = row.nValue;
        // Compares the stored value, so a stored value that matches none of the three leaves all
        // radios unticked.
        m_AddRadioButton(CString(row.pszText), pDoor->m_GetStoredDraftProofing() == nValue,
                         DoorAction(pInterface, *pDoor, [nValue](CZORInterface* p, CRoomItem& item) {
                             SetDoorDraftProofing(p, item, nValue);
                         }));
    }
    m_AddSeparator();
    m_AddCheckbox(CString(L"Insulated"), pDoor->m_IsInsulated(), DoorAction(pInterface, *pDoor, &ToggleDoorInsulated));
    AddBackToMainMenuRow(*this, pInterface, *pDoor);
}

void DoorOpeningsMenu::m_AddOpeningsRows(CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = m_GetDoor();
    if (pDoor == nullptr)
        return;
    m_AddTitle(CString(L"Openings:"));
    // A count above kMaxOpenings still shows in the main menu's label but ticks no row here.
    for (int n = 0; n <= kMaxOpenings; ++n)
        m_AddRadioButton(Number(n), pDoor->m_GetEPCOpenings() == n,
                         DoorAction(pInterface, *pDoor, [n](CZORInterface* p, CRoomItem& item) {
                             SetDoorOpenings(p, item, n);
                         }));
    AddBackToMainMenuRow(*this, pInterface, *pDoor);
}

} // namespace Quorin

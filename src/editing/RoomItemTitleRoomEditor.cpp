/*
 * Turns a room title into text lines in two display lists, one for the plan and one for the
 * current room, and handles presses, drags and releases on it. m_DrawSymbol and m_DrawInWall both
 * go through m_DrawTitle, which builds the lines, places the title, shortens what is hidden and
 * then writes the text. Hidden lines are still written, in a marker grey. m_EndMove lays the title
 * out again before it tests a click or records a move, so both work on current rectangles. Whether
 * the title's room is the current one is asked afresh at each update and draw, not stored.
 */
#include "editing/RoomItemTitleRoomEditor.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/ItemTracker.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingTypes.h"
#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "items/TextSizes.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Quorin {

namespace {

constexpr int kAlignCentre = 6;
constexpr int kHiddenColour = kColourLightGreyMarker;
// The three colour channels are equal, so the value reads the same in either byte order.
constexpr int kFrameColour = 0xC0C0C0;
// A hidden name shows only in rooms wider than this.
constexpr int32_t kNarrowRoom = 1799;
// A release this close to the press (in pixels, each way) is a click.
constexpr int kClickSlack = 4;

// Null both for an item without a title and for a title of another kind, so callers test the
// result before they use it.
CRoomItemTitleRoom* TitleOf(CRoomItem& item)
{
    CRoomItemTitle* pTitle = item.m_GetTitle();
    return pTitle != nullptr ? pTitle->m_GetTitleRoom() : nullptr;
}

// Brings a 64-bit sum back into int range: 3000000000 becomes 2147483647 instead of wrapping to a
// negative place or height.
int ClampToInt(int64_t v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Compares addresses, not ids. A missing room, or one not attached to any data, counts as not
// current.
bool IsCurrentRoom(const CRoom* pRoom)
{
    CZORData* pData = pRoom != nullptr ? pRoom->m_GetData() : nullptr;
    return pData != nullptr && pData->m_GetCurrentRoom() == pRoom;
}

// The name still a placeholder: empty or in brackets.
bool IsPlaceholderName(const CString& strName)
{
    // Only the first character is looked at: "(Room)" is a placeholder, "Study (2)" is not.
    return strName.IsEmpty() || strName.Left(1) == L"(";
}

} // namespace

RoomItemTitleRoomEditor::~RoomItemTitleRoomEditor() = default;

void RoomItemTitleRoomEditor::m_OnSelect(CRoomItem& /*item*/, CZORInterface* pInterface)
{
    if (pInterface == nullptr)
        return;
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
}

void RoomItemTitleRoomEditor::m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                                            const CPoint& ptScreen, int nPart)
{
    CRoomItemTitleRoom* pTitle = TitleOf(item);
    CRoom* pRoom = item.m_GetRoom();
    // Set ahead of the view mode test, so the area is switched on both paths and the redraw below
    // already shows it.
    if (pTitle != nullptr && pRoom != nullptr)
        pRoom->m_SetCurrentNamedArea(pTitle->m_GetNamedArea());
    if (pRoom != nullptr && pRoom->m_GetViewMode() != 0) {
        if (pInterface != nullptr)
            pInterface->m_RedrawAll();
        return;
    }
    // Only this call hands the press on to the base editor; the early return above is what keeps a
    // drag from starting.
    RoomItemTitleEditor::m_OnMouseDown(item, pInterface, pt, ptScreen, nPart);
}

bool RoomItemTitleRoomEditor::m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int /*nPart*/)
{
    const CRoomItemTitleRoom* pTitle = TitleOf(item);
    return pTitle != nullptr && pTitle->m_HitTest(pMapping, pt);
}

bool RoomItemTitleRoomEditor::m_CanDrag(CRoomItem& item, CZORMapping* /*pMapping*/, const CMPoint& pt,
                                        int nHandleKind)
{
    // Kinds other than 4 and 2 are refused before any rectangle is asked for. The chosen one is
    // put in order before the point test, because swapped edges would make it miss points that lie
    // inside.
    int nPart = 0;
    if (nHandleKind == 4)
        nPart = kPartSizes;
    else if (nHandleKind == 2)
        nPart = kPartNames;
    else
        return false;
    CMRect rc = item.m_GetPartRect(nPart);
    rc.m_NormalizeRect();
    return rc.m_PtInRect(pt);
}

void RoomItemTitleRoomEditor::m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface,
                                              CZORMapping* pMapping, bool bDragging, bool /*bFlag*/)
{
    // The caller's own flag is dropped and the current-room state goes in its place, the same
    // substitution m_DrawItem makes for the highlight.
    RoomItemTitleEditor::m_UpdateDrawing(item, pData, pInterface, pMapping, bDragging,
                                         IsCurrentRoom(item.m_GetRoom()));
}

bool RoomItemTitleRoomEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                         bool bExtensionView, bool /*bHighlight*/, int nFillMode)
{
    // The hidden (grey) lines show only on the current room.
    CRoom* pRoom = item.m_GetRoom();
    RoomItemTitleEditor::m_DrawItem(item, drawing, pInterface, bExtensionView, IsCurrentRoom(pRoom), nFillMode);
    CZORMapping* pMapping = drawing.m_GetMapping();
    // The frame is an addition to a title already drawn above, so a missing condition still
    // returns true. The mapping is tested here because m_GetFrameRect uses it unchecked.
    if (!bExtensionView || pRoom == nullptr || pRoom->m_IsHabitable() == 0 || pMapping == nullptr)
        return true;
    drawing.m_SetPen(kFrameColour, 1, 0);
    // Hollow, because the frame is drawn after the text and a filled rectangle would cover it.
    drawing.m_SetBrush(kFrameColour, kBrushHollow, 255);
    drawing.m_Rectangle(m_GetFrameRect(item, pMapping));
    return true;
}

CRect RoomItemTitleRoomEditor::m_GetFrameRect(CRoomItem& item, CZORMapping* pMapping)
{
    // The whole title's rectangle is the fallback for when the alternate list is absent or empty.
    // That list's bounds are relative to the anchor: bounds from -400 to 400 with the anchor at x
    // 3000 give 2600 to 3400. The mapping must not be null.
    CMRect rc = item.m_GetPartRect(-1);
    if (const CMetaDraw* pAlt = item.m_GetMetaDrawAlt(); pAlt != nullptr && pAlt->m_GetCount() > 0) {
        const CMPoint& ptAnchor = item.m_GetAnchor();
        rc = pAlt->m_GetBounds() + CMVector(ptAnchor.x, ptAnchor.y);
    }
    CRect rcScreen = pMapping->m_WorldToScreenRect(rc);
    rcScreen.NormalizeRect();
    return rcScreen;
}

void RoomItemTitleRoomEditor::m_EndMove(CRoomItem& item, CZORInterface* pInterface, bool /*bShowMenu*/,
                                        const CMPoint& ptPress, const CMPoint& ptRelease)
{
    CRoomItemTitleRoom* pTitle = TitleOf(item);
    if (pInterface == nullptr || pTitle == nullptr)
        return;
    // Whether the drag moved the title, asked before anything redraws it.
    const bool bMoved = m_GetTrackerLink() != nullptr && m_GetTrackerLink()->m_GetTracker() != nullptr &&
                        m_GetTrackerLink()->m_GetTracker()->m_HasChangedItem();
    pInterface->m_ShowRoomHyperList(item.m_GetRoom());
    // The old drawing is discarded first, so that the layout below starts from the title's present
    // state. Without a mapping there is no layout and no click test, yet a move is still recorded
    // at the end.
    item.m_InvalidateDrawing();
    CZORMapping* pMapping = pInterface->m_GetMapping();
    // Laid out now: a click is tested against the title's lines, and a
    // title dropped beyond the margin its room allows is pulled back to it
    // before the move is recorded, so that the step holds the title where
    // the plan shows it.
    if (pMapping != nullptr)
        item.m_BuildMetaDraw(pInterface->m_GetData(), pMapping);
    if (pMapping != nullptr && !bMoved) {
        // Both points are compared in pixels, so the slack feels the same at every zoom. A press
        // at (100, 100) released at (104, 97) is a click; at (105, 97) it is not. The rectangles,
        // in contrast, are tested in plan coordinates.
        const CPoint a = pMapping->m_WorldToScreen(ptPress);
        const CPoint b = pMapping->m_WorldToScreen(ptRelease);
        CMRect rcTitle = item.m_GetPartRect(-1);
        rcTitle.m_NormalizeRect();
        if (std::abs(a.x - b.x) <= kClickSlack && std::abs(a.y - b.y) <= kClickSlack &&
            rcTitle.m_PtInRect(ptRelease)) {
            CMRect rcNames = item.m_GetPartRect(kPartNames);
            rcNames.m_NormalizeRect();
            // A placeholder name with the release on the size lines still gets the menu; both
            // conditions must hold for the dialog. The steps further down depend on bMoved, which
            // is false here, so the title is not used again after the dialog or menu was opened.
            if (rcNames.m_PtInRect(ptRelease) && IsPlaceholderName(pTitle->m_GetName()))
                m_ShowRoomNamesDialog(pTitle->m_GetNamedArea(), pInterface);
            else
                m_ShowTitleMenu(*pTitle, pInterface);
        }
    }
    // The area's measures cross at its title: they follow it to where it
    // was dropped before the move is recorded.
    if (bMoved && pMapping != nullptr) {
        if (CNamedArea* pArea = pTitle->m_GetNamedArea())
            pArea->m_FollowTitle(pMapping);
    }
    // A click that moved nothing records nothing.
    if (bMoved)
        pInterface->m_SetChanged(CString(L"Moved title"));
}

void RoomItemTitleRoomEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    // False selects the title's own settings for what is shown, and upright sizes.
    if (CRoomItemTitleRoom* pTitle = TitleOf(item))
        m_DrawTitle(*pTitle, pList, false);
}

void RoomItemTitleRoomEditor::m_DrawInWall(CRoomItem& item, CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    // True lets the room's settings widen what is shown and sets the sizes in italics.
    if (CRoomItemTitleRoom* pTitle = TitleOf(item))
        m_DrawTitle(*pTitle, pList, true);
}

void RoomItemTitleRoomEditor::m_ShowRoomNamesDialog(CNamedArea* pArea, CZORInterface* pInterface)
{
    if (pArea != nullptr)
        pArea->m_ShowNamesDialog(pInterface);
}

void RoomItemTitleRoomEditor::m_PostRoomTitleMenu(CRoom& room, CZORInterface* pInterface)
{
    CZORBaseApp_Edit* pApp = pInterface != nullptr ? pInterface->m_GetApp() : nullptr;
    if (pApp == nullptr)
        return;
    // The action keeps the room's id instead of its address, since the room may be deleted before
    // the action runs. The search then simply finds nothing.
    const int32_t nRoomId = room.m_GetId();
    pApp->m_PostAction(WeakHandle(pInterface), [pInterface, nRoomId] {
        CZORData* pData = pInterface->m_GetData();
        // Without data the loop runs over an empty list. The floors are searched in turn, and the
        // return after the first title found keeps a second menu from opening.
        for (CFloor* pFloor : pData != nullptr ? pData->m_GetFloors() : std::vector<CFloor*>()) {
            CRoom* pRoom = pFloor->m_GetRoomById(nRoomId);
            CNamedArea* pArea = pRoom != nullptr ? pRoom->m_GetFirstNamedArea() : nullptr;
            if (CRoomItemTitleRoom* pTitle = pArea != nullptr ? pArea->m_GetTitleItem() : nullptr) {
                m_ShowTitleMenu(*pTitle, pInterface);
                return;
            }
        }
    });
}

// ---- writing the lines ----

void RoomItemTitleRoomEditor::m_DrawTitle(CRoomItemTitleRoom& title, CMetaDraw* pList, bool bCurrentRoomList)
{
    CRoom* pRoom = title.m_GetRoom();
    CZORData* pData = title.m_GetData();
    CNamedArea* pArea = title.m_GetNamedArea();
    // Leaves before m_BeginMetaDraw, so a title lacking any of these does not touch the list.
    if (pList == nullptr || pRoom == nullptr || pData == nullptr || pArea == nullptr)
        return;
    std::vector<CString> names;
    std::vector<CString> sizes;
    title.m_BuildLines(names, sizes, false, true, true);
    // Has to come before the fitting, because m_FitSizeLines measures down from the title's
    // position.
    pArea->m_PlaceTitle();

    const CTextSizes& textSizes = pData->m_GetTextSizes();
    int nName = textSizes.m_GetTextHeight(1);
    int nSize = textSizes.m_GetTextHeight(2);
    // A title with its own text size scales the size lines in proportion: plan heights 200 and 150
    // with an own size of 100 give 100 and 75. nSize must be worked out while nName still holds
    // the plan's height, or the ratio would be 1. The test of nName also guards the division.
    if (const int t = title.m_GetTextSize(); t >= 1 && nName > 0) {
        nSize = ClampToInt(int64_t{nSize} * t / nName);
        nName = t;
    }

    bool bNames = title.m_IsTitleShown();
    bool bSizes = title.m_AreSizesShown();
    // For the current room the room can add to the title's name setting but never takes it away,
    // while for the sizes the title's own setting is replaced altogether.
    if (bCurrentRoomList) {
        bNames = bNames || pRoom->m_ShowsAllTitles();
        bSizes = pRoom->m_ShowsSizes() || pRoom->m_IsHabitable() != 0;
    }
    // A title is never edited in place on this platform: its name is typed
    // in the room names, so it is always fitted.
    if (!bSizes)
        m_FitSizeLines(title, names, sizes, nName, nSize);
    // Names are shortened after the sizes, since m_FitSizeLines counts the full name lines; with
    // "..." already in place a long name would count as one line.
    if (!bNames)
        m_FitNameLines(title, names);
    title.m_BeginMetaDraw(pList);
    m_DrawTitleLines(title, pList, names, sizes, nName, nSize, bNames, bSizes, bCurrentRoomList);
}

void RoomItemTitleRoomEditor::m_DrawTitleLines(CRoomItemTitleRoom& title, CMetaDraw* pList,
                                               const std::vector<CString>& names, const std::vector<CString>& sizes,
                                               int nNameHeight, int nSizeHeight, bool bNames, bool bSizes,
                                               bool bItalicSizes)
{
    CDrawTransform transform;
    title.m_GetDrawTransform(transform);
    // Heights are summed in 64 bits and clamped only when a line is written. Two name lines of 200
    // stand at 0 and 201, and the size lines of 100 follow at 402 and 503.
    int64_t y = 0;
    for (const CString& strLine : names) {
        pList->m_AddText(transform, CMPoint(0, ClampToInt(y)), strLine, nNameHeight, 1, 0,
                         bNames ? 0 : kHiddenColour, kAlignCentre, kPartNameText);
        y += int64_t{nNameHeight} + 1;
    }
    // -1 stands for no size lines. Otherwise the block starts a little above the first size line's
    // y: with the heights above, 402 - 50 - 25 = 327.
    title.m_SetSizeLinesOffset(sizes.empty() ? -1 : ClampToInt(y - nSizeHeight / 2 - nNameHeight / 8));
    for (const CString& strLine : sizes) {
        pList->m_AddText(transform, CMPoint(0, ClampToInt(y)), strLine, nSizeHeight, 0, bItalicSizes ? 1 : 0,
                         bSizes ? 0 : kHiddenColour, kAlignCentre, kPartSizeText);
        y += int64_t{nSizeHeight} + 1;
    }
}

void RoomItemTitleRoomEditor::m_FitSizeLines(const CRoomItemTitleRoom& title, const std::vector<CString>& names,
                                             std::vector<CString>& sizes, int nNameHeight, int nSizeHeight)
{
    CRoom* pRoom = title.m_GetRoom();
    const CZORData* pData = title.m_GetData();
    if (sizes.empty() || pRoom == nullptr || pData == nullptr)
        return;
    // With the room's bottom at 5000 and external walls of 300 the limit is 3800. A title at 3500
    // with one name line of 200 and two size lines of 100 ends at 3900, so its sizes collapse into
    // one line; ending exactly at 3800 they would stay. The gaps of 1 between lines are not
    // counted.
    const int64_t nEnd = int64_t{title.m_GetPos().y} + static_cast<int64_t>(names.size()) * nNameHeight +
                         static_cast<int64_t>(sizes.size()) * nSizeHeight;
    const int64_t nLimit = int64_t{pRoom->m_GetBounds().bottom} - 4 * int64_t{pData->m_GetExternalWallThickness()};
    if (nEnd > nLimit)
        sizes = {CString(L"?m")};
}

void RoomItemTitleRoomEditor::m_FitNameLines(const CRoomItemTitleRoom& title, std::vector<CString>& names)
{
    CRoom* pRoom = title.m_GetRoom();
    if (pRoom == nullptr)
        return;
    CMRect rc = pRoom->m_GetBounds();
    // Swapped edges would give a negative width, and any such room would pass for a narrow one.
    rc.m_NormalizeRect();
    if (rc.m_Width() <= kNarrowRoom)
        names = {CString(L"...")};
}

} // namespace Quorin

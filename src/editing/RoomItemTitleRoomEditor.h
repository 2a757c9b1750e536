#pragma once

// The editor of a room title (a named area's name with its sizes): how its
// lines are written into its display lists, shortened when hidden and
// coloured; a press makes its area the room's current one; a click on a
// placeholder name opens the room names, any other click the title menu.

#include "editing/RoomItemTitleEditor.h"

#include <vector>

class CNamedArea;
class CRoomItemTitleRoom;
class CString;

namespace Quorin {

class RoomItemTitleRoomEditor : public RoomItemTitleEditor {
public:
    // The text parts of a title's display list: the name lines and the
    // size lines.
    static constexpr int kPartNameText = 2;
    static constexpr int kPartSizeText = 4;
    // The hit parts of a title: its name block and its size block.
    static constexpr int kPartNames = 30;
    static constexpr int kPartSizes = 31;

    RoomItemTitleRoomEditor() = default;
    ~RoomItemTitleRoomEditor() override;

    // Closes the plan menu and updates the toolbars: selecting a title
    // opens no menu.
    void m_OnSelect(CRoomItem& item, CZORInterface* pInterface) override;
    // The title's area becomes the room's current area; in a room shown in
    // one of its menu modes only everything is redrawn, no drag starts.
    void m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CPoint& ptScreen,
                       int nPart) override;
    // The title's own test: in its rectangle and on what it draws.
    bool m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart) override;
    // Handle kind 4 drags the size block, kind 2 the name block.
    bool m_CanDrag(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nHandleKind) override;
    void m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface, CZORMapping* pMapping,
                         bool bDragging, bool bFlag) override;
    // Highlighted exactly when the title's room is the current room; the
    // alternate drawing of a habitable room's title is framed.
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    // The room's side list; a click on the name that is still a
    // placeholder opens the room names, any other click on the title its
    // menu; "Moved title" only when the title moved.
    void m_EndMove(CRoomItem& item, CZORInterface* pInterface, bool bShowMenu, const CMPoint& ptPress,
                   const CMPoint& ptRelease) override;
    // The plan's display list and the current room's.
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
    void m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;

    // The title's lines written into the list: placed, sized, shortened
    // when hidden and coloured grey when hidden.
    static void m_DrawTitle(CRoomItemTitleRoom& title, CMetaDraw* pList, bool bCurrentRoomList);
    // The lines from the title's position down (the name lines, then the
    // size lines), with the name and size heights; records where the size
    // block starts.
    static void m_DrawTitleLines(CRoomItemTitleRoom& title, CMetaDraw* pList, const std::vector<CString>& names,
                                 const std::vector<CString>& sizes, int nNameHeight, int nSizeHeight, bool bNames,
                                 bool bSizes, bool bItalicSizes);
    // Hidden sizes that would run below the room become "?m".
    static void m_FitSizeLines(const CRoomItemTitleRoom& title, const std::vector<CString>& names,
                               std::vector<CString>& sizes, int nNameHeight, int nSizeHeight);
    // A hidden name in a room 1799 wide or less becomes "...".
    static void m_FitNameLines(const CRoomItemTitleRoom& title, std::vector<CString>& names);
    // The frame of the alternate drawing, in screen pixels.
    static CRect m_GetFrameRect(CRoomItem& item, CZORMapping* pMapping);

    // The room names for the area: a placeholder name shows as an empty
    // box (defined with the dialog).
    static void m_ShowRoomNamesDialog(CNamedArea* pArea, CZORInterface* pInterface);
    // The title menu (defined with the menus).
    static void m_ShowTitleMenu(CRoomItemTitleRoom& title, CZORInterface* pInterface);
    // The menu of the title of the room's own area, once the event that
    // asks for it is over; nothing when the room is gone by then.
    static void m_PostRoomTitleMenu(CRoom& room, CZORInterface* pInterface);
};

} // namespace Quorin

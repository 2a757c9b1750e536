#include "editing/ItemMetaDrawEditor.h"

#include "drawing/MetaDraw.h"
#include "foundation/CString.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"

namespace Quorin {

namespace {

// The editor's drawing of an item without a symbol, then its minimum box.
void DrawByEditor(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList, bool bInWall)
{
    IRoomItemEditor* pEditor = item.m_GetEditor();
    if (bInWall) {
        if (pEditor != nullptr)
            pEditor->m_DrawInWall(item, pContext, pList);
        else
            item.m_DrawInWall(pContext, pList);
    } else {
        if (pEditor != nullptr)
            pEditor->m_DrawSymbol(item, pContext, pList);
        else
            item.m_Draw(pContext, pList);
    }
    CDrawTransform transform;
    item.m_GetDrawTransform(transform);
    item.m_DrawMinimumBox(pList, transform);
}

} // namespace

ItemMetaDrawEditor::~ItemMetaDrawEditor() = default;

void ItemMetaDrawEditor::m_BuildMain(CZORData* pData, CZORMapping* pContext, CRoomItem& item)
{
    item.m_SetMetaDraw(new CMetaDraw());
    CMetaDraw* pList = item.m_GetMetaDraw();
    const CString strName = item.m_GetFirstSymbol();
    if (!strName.IsEmpty())
        item.m_SetSymbolIndex(DrawItemSymbol(pData, item, *pList, strName, item.m_GetSymbolIndex()));
    else
        DrawByEditor(item, pContext, pList, false);
    pList->m_AddGhostPen();
    item.m_CalcAnchor();
}

void ItemMetaDrawEditor::m_BuildAlt(CZORData* pData, CZORMapping* pContext, CRoomItem& item)
{
    item.m_SetMetaDrawAlt(new CMetaDraw());
    CMetaDraw* pList = item.m_GetMetaDrawAlt();
    // Only a symbol choice has a second symbol of its own; the index of the
    // second name is looked up afresh each time.
    const CString strSecond = item.m_HasSymbolChoice() ? item.m_GetSecondSymbol() : CString();
    if (!strSecond.IsEmpty())
        DrawItemSymbol(pData, item, *pList, strSecond, -1);
    else
        DrawByEditor(item, pContext, pList, true);
    pList->m_AddGhostPen();
}

} // namespace Quorin

/*
 * Fills a room item's display lists, either through a symbol created from its name or through the
 * item's own drawing calls. Both builders give the item a new list first, draw into it and close
 * it with the ghost pen. The main build also stores the symbol index and works out the anchor once
 * the list is complete.
 */
#include "drawing/ItemMetaDraw.h"

#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "foundation/CString.h"
#include "foundation/TextTrace.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItem.h"
#include "model/ZORData.h"

namespace Quorin {

ItemMetaDraw::~ItemMetaDraw() = default;

ItemMetaDrawGeneral::~ItemMetaDrawGeneral() = default;

int DrawItemSymbol(CZORData* pData, CRoomItem& item, CMetaDraw& list, const CString& strName, int nIndex)
{
    item.m_BeginMetaDraw(&list);
    // The index serves as a cache for the caller and plays no part in the drawing, which finds the
    // symbol by name. If the plan has no symbol list, it stays -1.
    if (nIndex == -1) {
        if (pData == nullptr)
            pData = item.m_GetData();
        if (const CZORSymbolList* pSymbols = pData != nullptr ? pData->m_GetSymbolList() : nullptr)
            nIndex = FindSymbolIndex(*pSymbols, strName);
    }
    CDrawTransform transform;
    item.m_GetDrawTransform(transform);
    if (!BuildItemSymbol(item, list, strName, transform))
        TraceText(CString(L"No such script\r\n"));
    return nIndex;
}

// The symbol object lives just for this call; what it draws remains in the list.
bool BuildItemSymbol(CRoomItem& item, CMetaDraw& list, const CString& strName, const CDrawTransform& transform)
{
    std::unique_ptr<CCustomMetaDraw> pSymbol = CreateSymbolByName(strName);
    if (!pSymbol)
        return false;
    pSymbol->m_Build(item, list, transform);
    return true;
}

bool FitItemToSymbol(CRoomItem& item, const CString& strName)
{
    std::unique_ptr<CCustomMetaDraw> pSymbol = CreateSymbolByName(strName);
    if (!pSymbol)
        return false;
    pSymbol->m_FitItem(item);
    return true;
}

void ItemMetaDrawGeneral::m_BuildMain(CZORData* pData, CZORMapping* pContext, CRoomItem& item)
{
    item.m_SetMetaDraw(new CMetaDraw());
    CMetaDraw* pList = item.m_GetMetaDraw();
    const CString strName = item.m_GetFirstSymbol();
    // The minimum box is added on the item's own drawing path, not to a symbol's drawing.
    if (!strName.IsEmpty()) {
        item.m_SetSymbolIndex(DrawItemSymbol(pData, item, *pList, strName, item.m_GetSymbolIndex()));
    } else {
        item.m_Draw(pContext, pList);
        CDrawTransform transform;
        item.m_GetDrawTransform(transform);
        item.m_DrawMinimumBox(pList, transform);
    }
    pList->m_AddGhostPen();
    item.m_CalcAnchor();
}

// Uses the drawing in the wall whether or not the item has a symbol, and leaves symbol index and
// anchor alone.
void ItemMetaDrawGeneral::m_BuildAlt(CZORData* /*pData*/, CZORMapping* pContext, CRoomItem& item)
{
    item.m_SetMetaDrawAlt(new CMetaDraw());
    CMetaDraw* pList = item.m_GetMetaDrawAlt();
    item.m_DrawInWall(pContext, pList);
    CDrawTransform transform;
    item.m_GetDrawTransform(transform);
    item.m_DrawMinimumBox(pList, transform);
    pList->m_AddGhostPen();
}

} // namespace Quorin

#pragma once

// The strategy by which a room item builds its display lists: a main list
// (the item's picture or first symbol) and an alternate one (its second
// symbol or its drawing in the wall). Owned by the item.

#include "drawing/Forward.h"
#include "foundation/Forward.h"
#include "geometry/Forward.h"
#include "items/Forward.h"
#include "model/Forward.h"

class CDrawTransform;
class CString;

namespace Quorin {

class ItemMetaDraw {
public:
    virtual ~ItemMetaDraw();
    virtual void m_BuildMain(CZORData* pData, CZORMapping* pContext, CRoomItem& item) = 0;
    virtual void m_BuildAlt(CZORData* pData, CZORMapping* pContext, CRoomItem& item) = 0;
};

// The plain builder: the main list from the item's first symbol when it has
// one, else from the item's own drawing with its minimum box; the alternate
// list from the item's drawing in its wall.
class ItemMetaDrawGeneral : public ItemMetaDraw {
public:
    ~ItemMetaDrawGeneral() override;
    void m_BuildMain(CZORData* pData, CZORMapping* pContext, CRoomItem& item) override;
    void m_BuildAlt(CZORData* pData, CZORMapping* pContext, CRoomItem& item) override;
};

// Draws the item through the symbol of that name into the list, which the
// item takes as its own (its handle table emptied first). The index is the
// item's cached index of the name in the plan's symbol-name list; -1 looks
// it up. Answers the index to cache. A name no symbol has leaves the list
// empty.
int DrawItemSymbol(CZORData* pData, CRoomItem& item, CMetaDraw& list, const CString& strName, int nIndex);
// Lets the symbol of that name draw the item into the list with the given
// transform; false (and nothing drawn) for a name no symbol has.
bool BuildItemSymbol(CRoomItem& item, CMetaDraw& list, const CString& strName, const CDrawTransform& transform);
// Brings the item to the size rules of the symbol of that name, as building
// its drawing would, without drawing it; false when there is no such symbol.
bool FitItemToSymbol(CRoomItem& item, const CString& strName);

} // namespace Quorin

// CRoomItemTitleFloor: the title drawn above a floor's rooms, its name and
// its approximate areas.
// Its lines and its picture are laid out in drawing/RoomItemTitleFloorDraw.cpp.

#include "items/RoomItemTitle.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "items/ItemSize.h"
#include "items/RoomItemExtender.h"
#include "model/Floor.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Ties a floor title to its floor and turns the stored name and area figures into display text.
// The item is built without an owner room, so the plan is reached through m_pFloor. Loading sets
// that pointer after the record has been read, and the two text methods change nothing in the
// title.
CRoomItemTitleFloor::CRoomItemTitleFloor(CFloor* pFloor, Quorin::IRoomItemExtender* pEditor,
                                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(nullptr, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , m_pFloor(pFloor)
{
}

CRoomItemTitleFloor::~CRoomItemTitleFloor() = default;

CZORData* CRoomItemTitleFloor::m_GetData() const
{
    return m_pFloor != nullptr ? m_pFloor->m_GetData() : nullptr;
}

bool CRoomItemTitleFloor::m_LoadForFloor(CArchive& ar, CFloor* pFloor)
{
    // The plan is taken from the argument because m_pFloor may not be set yet; a failed read
    // leaves m_pFloor as it was.
    CZORData* pData = pFloor != nullptr ? pFloor->m_GetData() : nullptr;
    if (!m_LoadTitle(ar, pData, nullptr))
        return false;
    m_pFloor = pFloor;
    return true;
}

CString CRoomItemTitleFloor::m_GetFloorTitleText() const
{
    CString str = m_strName;
    str.TrimLeftSpaces();
    if (str.IsEmpty())
        return CString(L"(Unknown Floor)");
    return str;
}

CString CRoomItemTitleFloor::m_GetAreaText(int64_t nArea, bool bMetres, bool bFeet)
{
    CString strMetres = Text::m_Format(L"%5.1f", static_cast<double>(nArea) / 1e6);
    strMetres.TrimLeftSpaces();
    // Square millimetres become square inches, then square feet: 20000000 gives 20.0 metres above
    // and 215.3 feet here.
    CString strFeet = Text::m_Format(L"%5.1f", static_cast<double>(nArea) * 0.03937 * 0.03937 / 144.0);
    strFeet.TrimLeftSpaces();
    if (bMetres && bFeet)
        return CString(L"Approx. ") + strMetres + CString(L" sq. metres (") + strFeet + CString(L" sq. feet)");
    if (bMetres)
        return CString(L"Approx. ") + strMetres + CString(L" sq. metres");
    // Feet alone is also the answer when neither flag is set.
    return CString(L"Approx. ") + strFeet + CString(L" sq. feet");
}

#include "items/RoomItemTitle.h"

#include "drawing/ItemMetaDraw.h"
#include "editing/RoomItemEditor.h"
#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "items/ItemIds.h"
#include "items/ItemSize.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "survey/EPCWindowGlazingCount.h"
#include "survey/ItemDescription.h"

namespace {

// Files from this version store the title's custom description.
constexpr int32_t kVersionTitleCustomDescription = 4102;
// Files above this version follow a room title with its area's index.
constexpr int32_t kVersionAreaIndexLast = 3008;

} // namespace

// ---- CRoomItemTitle ----

// The item part is built by the most derived class.
CRoomItemTitle::CRoomItemTitle()
    : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
{
}

CRoomItemTitle::~CRoomItemTitle() = default;

bool CRoomItemTitle::m_SaveRecord(CArchive& ar)
{
    ar << m_nID;
    ar << m_strMarkers;
    ar << m_strName;
    ar << m_bUserPlaced;
    ar << m_bUseCustomDescription;
    ar << m_GetExtraText();
    ar << m_nNamedArea;
    m_ptPos.m_Save(ar);
    ar << m_strCustomDescription;
    return true;
}

bool CRoomItemTitle::m_LoadTitle(CArchive& ar, CZORData* pData, CRoom* pRoom)
{
    const int32_t nVersion = pData != nullptr ? pData->m_GetFileVersion() : CZORData::m_GetCurrentFileVersion();
    int32_t nStoredId = 0;
    ar >> nStoredId;
    m_nID = ItemIds::m_IdForLoaded(nStoredId);
    ar >> m_strMarkers;
    ar >> m_strName;
    ar >> m_bUserPlaced;
    ar >> m_bUseCustomDescription;
    CString strExtraText;
    ar >> strExtraText;
    m_SetExtraText(strExtraText);
    ar >> m_nNamedArea;
    m_ptPos.m_Load(ar);
    if (nVersion >= kVersionTitleCustomDescription)
        ar >> m_strCustomDescription;
    m_pRoom = pRoom;
    return true;
}

void CRoomItemTitle::m_SaveTextSize(CArchive& ar) const
{
    ar << m_nTextSize;
}

void CRoomItemTitle::m_LoadTextSize(CArchive& ar)
{
    ar >> m_nTextSize;
}

// ---- CRoomItemTitleRoom ----

CRoomItemTitleRoom::CRoomItemTitleRoom(CNamedArea* pArea, Quorin::IRoomItemExtender* pEditor,
                                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pArea != nullptr ? pArea->m_GetRoom() : nullptr, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , m_pNamedArea(pArea)
    , m_pLayout(std::make_unique<TitleLayout>())
    , m_pLayoutEPC(std::make_unique<TitleLayout>())
{
}

CRoomItemTitleRoom::~CRoomItemTitleRoom() = default;

CRoom* CRoomItemTitleRoom::m_GetRoom() const
{
    return m_pNamedArea != nullptr ? m_pNamedArea->m_GetRoom() : m_pRoom;
}

bool CRoomItemTitleRoom::m_SaveTitle(CArchive& ar)
{
    if (!m_SaveRecord(ar))
        return false;
    int32_t nIndex = -1;
    CRoom* pRoom = m_GetRoom();
    if (pRoom != nullptr && m_pNamedArea != nullptr)
        nIndex = pRoom->m_GetNamedAreaIndex(m_pNamedArea);
    ar << nIndex;
    return true;
}

bool CRoomItemTitleRoom::m_LoadTitle(CArchive& ar, CZORData* pData, CRoom* pRoom)
{
    if (!CRoomItemTitle::m_LoadTitle(ar, pData, pRoom))
        return false;
    const int32_t nVersion = pData != nullptr ? pData->m_GetFileVersion() : CZORData::m_GetCurrentFileVersion();
    if (nVersion > kVersionAreaIndexLast) {
        int32_t nIndex = 0;
        ar >> nIndex;
    }
    return true;
}

CString CRoomItemTitleRoom::m_GetTitleText() const
{
    CRoom* pRoom = m_GetRoom();
    if (pRoom != nullptr && pRoom->m_IsCupboard())
        return CString(L"(Cupboard)");
    CString str = m_strName;
    str.Replace(CString(L"\r\n"), CString());
    if (str.IsEmpty())
        return CString(L"(No_Title)");
    return str;
}

// ---- CRoomItemTitleFloor ----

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
    CString strFeet = Text::m_Format(L"%5.1f", static_cast<double>(nArea) * 0.03937 * 0.03937 / 144.0);
    strFeet.TrimLeftSpaces();
    if (bMetres && bFeet)
        return CString(L"Approx. ") + strMetres + CString(L" sq. metres (") + strFeet + CString(L" sq. feet)");
    if (bMetres)
        return CString(L"Approx. ") + strMetres + CString(L" sq. metres");
    return CString(L"Approx. ") + strFeet + CString(L" sq. feet");
}

// The editable document, part: writing the plan archive. Every value is
// written in file order; the reader (documents/PlanLoading.cpp) reads the
// same fields back, gated by the version each field first appeared in.

#include "documents/ZORDataEdit.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "foundation/VersionText.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "items/RoomItemRadiator.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/Room.h"
#include "model/SmallRecords.h"

namespace {

void WriteBool(CArchive& ar, bool b) { ar << b; }

} // namespace

bool CZORData_Edit::m_SavePlan(CArchive& ar, bool /*bStreamMode*/)
{
    // The writer writes the plan as it stands: ids are made unique where
    // objects are made or read, never here.
    ar << static_cast<int>(-1);
    ar << static_cast<int>(kCurrentFileVersion);
    ar << 0;
    // The QJXID text is always written empty.
    ar << CString();

    ar << m_GetSerial();
    ar << 0;
    WriteBool(ar, false);
    ar << static_cast<unsigned int>(Text::m_Hash(m_GetSerial()));
    ar << m_GetIdentityFingerprint();
    WriteBool(ar, false);
    ar << VersionText::VersionWithBuild();

    ar << m_GetAddress() << m_GetTown() << m_GetPostcode() << m_GetPrice() << m_GetPropertyType();
    ar << CString() << CString();
    ar << m_GetExternalRef();
    ar << 0;
    WriteBool(ar, false);
    WriteBool(ar, m_GetFPShowsFeet() != 0);
    WriteBool(ar, m_GetFPShowsMetres() != 0);
    ar << static_cast<int>(m_GetTextSizes().m_GetSizeIndex());
    ar << static_cast<int>(m_GetTextSizes().m_GetCustomHeight());
    ar << 0;
    WriteBool(ar, false);
    WriteBool(ar, false);
    ar << 0;
    WriteBool(ar, false);
    ar << Quorin::StoredUnits(m_GetUnits());
    ar << 0;

    const int nFloors = m_GetFloorCount();
    if (nFloors == 0) {
        m_AddErrorPath(CString(L"NumFloors=0"), -1);
        return false;
    }
    ar << nFloors;
    int nCurrentFloor = 0;
    for (int i = 0; i < nFloors; ++i) {
        CFloor* pFloor = m_GetFloor(i);
        CFloor_Edit* pEdit = pFloor->m_GetFloorEdit();
        if (!pEdit || !pEdit->m_Save(ar)) {
            m_AddErrorPath(CString(L"Floor"), i);
            return false;
        }
        if (pFloor == m_GetCurrentFloor())
            nCurrentFloor = i;
    }
    ar << nCurrentFloor;
    ar << 0;

    CZORMapping* pMapping = m_GetMapping();
    ar << (pMapping ? pMapping->m_GetZoom() : 1.0);
    CRoom* pCurrentRoom = m_GetCurrentRoom();
    ar << static_cast<int>(pCurrentRoom ? pCurrentRoom->m_GetId() : -1);
    ar << 0;
    WriteBool(ar, false);
    ar << m_GetCompassDirection();
    // A compass without an id cannot write its record; saying it is there
    // would leave every later field unreadable, so it is left out.
    CRoomItem* pCompass = m_GetCompass();
    const bool bCompass = pCompass && pCompass->m_GetID() > 0;
    WriteBool(ar, bCompass);
    if (bCompass)
        pCompass->m_Save(ar);
    WriteBool(ar, m_GetShowFloorTitles() != 0);
    WriteBool(ar, true);
    ar << 0;
    ar << static_cast<int>(CRoomItemRadiator::m_GetShowRads() ? 1 : 0);
    ar << CString();

    WriteBool(ar, false);
    for (int nPart = 0; nPart < 7; ++nPart)
        m_GetBuildingPart(nPart)->m_Save(ar);
    WriteBool(ar, m_GetEPCMode());
    WriteBool(ar, m_GetLargestSizeFirst() != 0);
    WriteBool(ar, m_GetGreenDeal() != 0);
    ar << static_cast<unsigned int>(kArchiveSentinel);

    ar << (CString(L"wuvo=") + m_GetWebServiceId() + CString(L";guid=") + m_GetDocumentIdentifier());
    ar << static_cast<int>(m_GetInternalWallThickness()) << static_cast<int>(m_GetOwnExternalWallThickness());
    for (int i = 0; i < nFloors; ++i)
        m_GetFloor(i)->m_GetFloorEdit()->m_SaveTitleSizes(ar);
    ar << m_GetReservedText();
    const std::vector<CString>& names = m_GetCustomAreaNames();
    ar << static_cast<unsigned int>(names.size());
    for (const CString& name : names)
        ar << name;
    // Past every section older readers know, which stop before it: the
    // keys of the floors' perimeter records.
    for (int i = 0; i < nFloors; ++i)
        m_GetFloor(i)->m_GetFloorEdit()->m_SavePerimeterKeys(ar);
    return true;
}

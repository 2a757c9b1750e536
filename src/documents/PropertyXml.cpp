/*
 * Writes a plan as one PROPERTY element, in a fixed order: header, property information, floors,
 * outside text and, in energy-survey mode, wall types and summed totals. m_WritePropertyXml drives
 * the other functions, which all write to the same CXmlWriter, so the order of the calls is the
 * order of the elements in the output. Each element opened here is closed by the same function.
 * The content of floors and house sides comes from the functions of PropertyXmlFloors, the bullet
 * lines from SummaryLines.
 */
#include "documents/PropertyXml.h"

#include "documents/EPCTotalsXml.h"
#include "documents/PropertyXmlFloors.h"
#include "documents/SummaryLines.h"
#include "documents/XmlDocument.h"
#include "foundation/Area.h"
#include "foundation/Text.h"
#include "foundation/VersionText.h"
#include "model/Floor.h"
#include "model/ZORData.h"
#include "survey/EPCTotals.h"

#include <cstdint>
#include <vector>

namespace {

// Ties an element name to the part number with which the plan is asked for its values. The two
// orders differ: EXT3 stands for part 5, and ALTERNATIVE, written last, is part 3.
struct WallTypePart {
    const wchar_t* pszName;
    int32_t nPart;
};

// The wall-type elements in their order; the excluded part 4 has none.
constexpr WallTypePart kWallTypeParts[] = {{L"MAIN", 0}, {L"EXT1", 1},  {L"EXT2", 2},       {L"EXT3", 5},
                                           {L"EXT4", 6}, {L"NSCON", 7}, {L"ALTERNATIVE", 3}};

// Sides are numbered 0 to 3. Both loops of m_WriteOutside run over the same range, so that the
// text and the details cover the same sides.
constexpr int kSideCount = 4;

} // namespace

void m_WritePropertyHeader(CXmlWriter& writer, const CZORData& plan)
{
    writer.m_WriteElement(CString(L"XMLVERSION"), CString(kPropertyXmlVersion));
    writer.m_WriteElement(CString(L"ZORVERSION"), VersionText::VersionWithBuild());
    writer.m_WriteElementInt(CString(L"HASDESCRIPTIONS"), 1);
    writer.m_WriteElement(CString(L"SERIAL"), plan.m_GetSerial());
    // The archive's QJXID field is read into the header text.
    writer.m_WriteElement(CString(L"QJXID"), plan.m_GetHeaderText());
    writer.m_WriteElement(CString(L"FILENAME"), plan.m_GetFileName());
    writer.m_WriteElementInt(CString(L"FILEID"), static_cast<int32_t>(plan.m_GetFileId()));
}

void m_WritePropInfo(CXmlWriter& writer, const CZORData& plan)
{
    writer.m_OpenElement(CString(L"PROPINFO"));
    CString strAddress = plan.m_GetAddress();
    // Puts a multi-line address on one line: "Flat 2\r\nHigh Street" becomes "Flat 2 | High
    // Street". Only the copy is changed, not the plan.
    strAddress.Replace(CString(L"\r\n"), CString(L" | "));
    writer.m_WriteElement(CString(L"ADDRESS"), strAddress);
    writer.m_WriteElement(CString(L"TOWN"), plan.m_GetTown());
    writer.m_WriteElement(CString(L"POSTCODE"), plan.m_GetPostcode());
    writer.m_WriteElement(CString(L"PRICE"), plan.m_GetPrice());
    writer.m_WriteElement(CString(L"TYPE"), plan.m_GetPropertyType());
    if (!plan.m_GetExternalRef().IsEmpty())
        writer.m_WriteElement(CString(L"EXTERNALREF"), plan.m_GetExternalRef());
    // Padded with blanks to three places, so 3 bedrooms are written as "  3", while ROOMS below is
    // written by m_Int2String without this format.
    writer.m_WriteElement(CString(L"BEDROOMS"), Text::m_Format(L"%3d", plan.m_CountBedrooms()));
    SummaryLines lines;
    lines.m_Build(plan);
    lines.m_Write(writer);
    // Adds up the room counts of all floors: floors with 5 and 4 rooms give 9.
    int nRooms = 0;
    for (int i = 0; i < plan.m_GetFloorCount(); ++i)
        nRooms += plan.m_GetFloor(i)->m_GetRoomCount();
    writer.m_WriteElement(CString(L"ROOMS"), Text::m_Int2String(nRooms));
    writer.m_CloseElement(CString(L"PROPINFO"));
}

void m_WriteOutside(CXmlWriter& writer, CZORData& plan, bool bEPC)
{
    CFloor* pMain = plan.m_GetMainFloor();
    if (pMain == nullptr)
        return;
    CString strOutside;
    // The text of all sides is gathered before anything is written, because its being empty
    // decides whether both elements are left out.
    for (int nSide = 0; nSide < kSideCount; ++nSide)
        strOutside += BuildSideOutsideText(*pMain, nSide);
    if (strOutside.IsEmpty())
        return;
    writer.m_WriteElement(CString(L"OUTSIDE"), strOutside);
    writer.m_OpenElement(CString(L"OUTSIDEDETAILS"));
    for (int nSide = 0; nSide < kSideCount; ++nSide)
        WriteSideOfHouse(writer, *pMain, nSide, bEPC);
    writer.m_CloseElement(CString(L"OUTSIDEDETAILS"));
}

void m_WriteGreenDeal(CXmlWriter& writer, CZORData& plan)
{
    // Any value other than 0 is written as 1.
    writer.m_WriteElementInt(CString(L"GREENDEAL"), plan.m_GetGreenDeal() != 0 ? 1 : 0);
    writer.m_OpenElement(CString(L"WALLTYPES"));
    for (const WallTypePart& part : kWallTypeParts) {
        writer.m_OpenElement(CString(part.pszName));
        writer.m_WriteElementInt(CString(L"CONSTRUCTION"), plan.m_GetWallConstruction(part.nPart));
        writer.m_WriteElementInt(CString(L"INSULATION"), plan.m_GetWallInsulation(part.nPart));
        // Only the alternative walls, part 3, carry an area of their own; the other parts have
        // just construction and insulation.
        if (part.nPart == 3)
            writer.m_WriteElement(CString(L"AREA"), Text::m_Area2String(CArea(plan.m_GetAlternativeWallArea())));
        writer.m_CloseElement(CString(part.pszName));
    }
    writer.m_CloseElement(CString(L"WALLTYPES"));
}

void m_WritePropertyXml(CXmlWriter& writer, CZORData& plan, CZORMapping* pMapping, bool bEPC)
{
    writer.m_OpenElement(CString(L"PROPERTY"));
    m_WritePropertyHeader(writer, plan);
    const std::vector<CFloor*> floors = plan.m_GetFloors();
    m_WritePropInfo(writer, plan);
    for (size_t i = 0; i < floors.size(); ++i)
        WriteFloorElement(writer, pMapping, *floors[i], static_cast<int>(i), plan.m_GetFloorLevel(floors[i]), bEPC);
    m_WriteOutside(writer, plan, bEPC);
    if (bEPC) {
        m_WriteGreenDeal(writer, plan);
        EPCTotals totals;
        // Each floor fills a fresh object that is then added to the sum. With bEPC set, the floor
        // loop above has by now rebuilt the perimeter of every floor with the same mapping, so
        // keep this after it.
        for (CFloor* pFloor : floors) {
            EPCTotals floorTotals;
            pFloor->m_FillTotals(pMapping, floorTotals);
            totals.m_Add(floorTotals);
        }
        m_WriteEPCTotals(totals, writer);
    }
    writer.m_CloseElement(CString(L"PROPERTY"));
}

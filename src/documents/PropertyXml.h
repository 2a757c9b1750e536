#pragma once

// The property XML: the descriptive and energy-survey export of a plan, the
// "PROPERTY" element that the document container carries as its "main"
// part. Its header, property information with the summary lines, the floors
// (documents/PropertyXmlFloors.h), the outside description and, in
// energy-survey mode, the green-deal wall types and the energy totals.

#include "documents/Forward.h"
#include "model/Forward.h"

class CZORMapping;

// The version of the export's layout that readers check.
inline constexpr const wchar_t* kPropertyXmlVersion = L"7.3.1.0";

void m_WritePropertyXml(CXmlWriter& writer, CZORData& plan, CZORMapping* pMapping, bool bEPC);
void m_WritePropertyHeader(CXmlWriter& writer, const CZORData& plan);
void m_WritePropInfo(CXmlWriter& writer, const CZORData& plan);
// "OUTSIDE" and "OUTSIDEDETAILS" of the main floor; nothing when no side
// has any text (or there is no main floor).
void m_WriteOutside(CXmlWriter& writer, CZORData& plan, bool bEPC);
void m_WriteGreenDeal(CXmlWriter& writer, CZORData& plan);

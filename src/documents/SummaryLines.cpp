/*
 * Turns the counts and description texts of a plan into short bullet lines and writes them as a
 * BULLETS element. m_Build must run before m_Write; it asks the plan for its counts, lets it fill
 * a PropertySummary and passes each line through m_Add, which keeps the limit. m_Build does not
 * clear earlier lines, so each plan needs a fresh object.
 */
#include "documents/SummaryLines.h"

#include "documents/XmlDocument.h"
#include "foundation/Text.h"
#include "model/PropertySummary.h"
#include "model/ZORData.h"

namespace {

CString CountText(int n)
{
    // The format pads to two places and the trim takes the blank off again: 3 goes through " 3" to
    // "3", 12 stays as it is.
    CString strCount = Text::m_Format(L"%2d", n);
    return strCount.TrimLeftSpaces();
}

bool HasMarker(const PropertySummary& summary, const wchar_t* pszMarker)
{
    // The markers are searched as one text. Passing a marker with both its braces keeps it from
    // matching a part of a longer one.
    return summary.m_strMarkers.Find(CString(pszMarker)) >= 0;
}

// The heating line the description markers name; the text given otherwise.
CString HeatingText(const PropertySummary& summary, const CString& strCollected)
{
    if (HasMarker(summary, L"{Boiler!Quick!GasRadHeating}"))
        return CString(L"Gas Radiator Central Heating");
    // Radiator heating needs a fuel marker as well, and gas is tested before oil. With neither,
    // the collected text is returned, which m_Build passes as empty, so no heating line appears.
    if (HasMarker(summary, L"{Boiler!Type!RadHeating}")) {
        if (HasMarker(summary, L"{Boiler!Fuel!Gas}"))
            return CString(L"Gas Radiator Central Heating");
        if (HasMarker(summary, L"{Boiler!Fuel!Oil}"))
            return CString(L"Oil-Fired Radiator Central Heating");
    }
    return strCollected;
}

} // namespace

// m_Build passes the counts of windows, double glazed, triple glazed and PVCu, in that order.
// Triple is tested first. With 8 windows, 8 double and 8 PVCu the line is "uPVC Double Glazing";
// with 5 double and 3 PVCu it is "Part uPVC Double Glazing"; with 2 triple and 6 double it names
// both. No double or triple glazing gives an empty text.
CString SummaryLines::m_GlazingLine(int32_t w, int32_t d, int32_t t, int32_t u)
{
    if (t > 0) {
        if (t == w)
            return CString(t == u ? L"uPVC Triple Glazing" : L"Triple Glazing");
        if (d > 0)
            return CString(L"Part Triple, Part Double Glazing");
        return CString(u <= 0 ? L"Part Triple Glazing" : L"Part uPVC Triple Glazing");
    }
    if (d > 0) {
        if (d == w)
            return CString(d == u ? L"uPVC Double Glazing" : L"Double Glazing");
        return CString(u <= 0 ? L"Part Double Glazing" : L"Part uPVC Double Glazing");
    }
    return CString();
}

void SummaryLines::m_Add(const CString& strLine)
{
    // Lines past the limit are dropped without notice, so the order of the calls in m_Build
    // decides which ones survive.
    if (m_Lines.size() < kMaxLines)
        m_Lines.push_back(strLine);
}

void SummaryLines::m_Build(const CZORData& plan)
{
    const int nBedrooms = plan.m_CountBedrooms();
    if (nBedrooms > 0)
        m_Add(CountText(nBedrooms) + L" Bedroom" + (nBedrooms == 1 ? L"" : L"s"));
    const int nReceptions = plan.m_CountMainFloorReceptions();
    // A single reception room gets no line, which is why the plural can be fixed.
    if (nReceptions > 1)
        m_Add(CountText(nReceptions) + L" Receptions");

    PropertySummary summary;
    plan.m_AddToSummary(summary);
    // The plan collects no heating text of its own: only the markers name one.
    const CString strHeating = HeatingText(summary, CString());
    const CString strGlazing =
        m_GlazingLine(summary.m_nWindows, summary.m_nDoubleGlazed, summary.m_nTripleGlazed, summary.m_nPVCu);
    if (!strGlazing.IsEmpty())
        m_Add(strGlazing);
    if (!strHeating.IsEmpty())
        m_Add(strHeating);
    for (const CString* pFeature :
         {&summary.m_strKitchen, &summary.m_strEnSuite, &summary.m_strConservatory, &summary.m_strGarage}) {
        if (!pFeature->IsEmpty())
            m_Add(*pFeature);
    }
}

void SummaryLines::m_Write(CXmlWriter& writer) const
{
    // Written even when there are no lines, so BULLETS is then present but empty.
    writer.m_OpenElement(CString(L"BULLETS"));
    for (const CString& strLine : m_Lines)
        writer.m_WriteElement(CString(L"BULLET"), strLine);
    writer.m_CloseElement(CString(L"BULLETS"));
}

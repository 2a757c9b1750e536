// The plan root, part: the plan's identity (shape fingerprints and file id),
// the square-area group names, the counts the property export asks for and
// the messages of loading.

#include "model/ZORData.h"

#include "model/AppHost.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/Room.h"

#include <algorithm>

// Keeps a plan's lasting identity, numbers its area groups, adds up figures over its floors and
// passes on load messages. The floors' room fingerprints are joined into one text, which
// m_UpdateIdentityFingerprint compares with the stored identity and adopts when too little
// matches; m_GetFileId hashes the stored text with the file name. The id therefore follows the
// last update, not the current shape. Area group numbers are positions: built-in names first,
// custom names after them, 0 for none.
CString CZORData::m_GetShapeFingerprint() const
{
    CString text;
    for (const auto& pFloor : m_Floors)
        text += pFloor->m_GetRoomFingerprints();
    return text;
}

// Gives the share of 16-character chunks found in both texts, wherever they stand, so rooms in
// another order still match. Current A B C against stored A B D finds 2 of 3, about 0.67. An empty
// text on either side gives 0.
double CZORData::m_CompareFingerprints(const CString& strCurrent, const CString& strStored)
{
    constexpr int kChunk = 16;
    if (strCurrent.IsEmpty() || strStored.IsEmpty())
        return 0.0;
    if (strCurrent == strStored)
        return 1.0;
    int n = strCurrent.GetLength() / kChunk;
    int nFound = 0;
    std::wstring stored = strStored.imp;
    for (int i = 0; i < n; ++i) {
        const std::wstring chunk = strCurrent.imp.substr(static_cast<size_t>(i) * kChunk, kChunk);
        const size_t at = stored.find(chunk);
        if (at != std::wstring::npos) {
            // A matched chunk is taken out, so two equal rooms need two equal chunks in the stored
            // text.
            stored.erase(at, kChunk);
            ++nFound;
        }
    }
    // Stored chunks left over count against the match: current A against stored A B C leaves 32
    // characters, so n becomes 2 + 1 = 3 and the result is 1/3.
    if (!stored.empty())
        n = std::max(n, static_cast<int>(stored.length()) / kChunk + nFound);
    // Two different texts shorter than a room fingerprint give 0 / 0: not a
    // number, which no threshold test passes, so such an identity is kept.
    return static_cast<double>(nFound) / static_cast<double>(n);
}

void CZORData::m_UpdateIdentityFingerprint()
{
    const CString strJoined = m_GetShapeFingerprint();
    // Two chunks of three (0.67) keep the old identity, one of two (0.5) replaces it, so small
    // edits leave the file id alone.
    if (m_CompareFingerprints(strJoined, m_strIdentityFingerprint) < 0.51)
        m_strIdentityFingerprint = strJoined;
}

uint32_t CZORData::m_GetFileId() const { return Text::m_Hash(m_strFileName + m_strIdentityFingerprint); }

const std::vector<CString>& CZORData::m_GetBuiltInAreaNames()
{
    static const std::vector<CString> names = {CString(L"Main"),      CString(L"Garages"),
                                               CString(L"Outbuildings"), CString(L"Annex"),
                                               CString(L"Balconies"), CString(L"Roof Terrace")};
    return names;
}

std::pair<int32_t, bool> CZORData::m_FindAreaName(const CString& strName) const
{
    const std::vector<CString>& builtIn = m_GetBuiltInAreaNames();
    for (size_t i = 0; i < builtIn.size(); ++i)
        if (builtIn[i] == strName)
            return {static_cast<int32_t>(i) + 1, true};
    // With six built-in names the first custom name gets 6 + 1 + 0 = 7.
    for (size_t i = 0; i < m_CustomAreaNames.size(); ++i)
        if (m_CustomAreaNames[i] == strName)
            return {static_cast<int32_t>(builtIn.size() + 1 + i), true};
    return {0, false};
}

CString CZORData::m_GetAreaName(int32_t nGroup) const
{
    const std::vector<CString>& builtIn = m_GetBuiltInAreaNames();
    const int64_t nBuiltIn = static_cast<int64_t>(builtIn.size());
    if (nGroup >= 1 && nGroup <= nBuiltIn)
        return builtIn[static_cast<size_t>(nGroup - 1)];
    // Reverses m_FindAreaName: group 7 gives 7 - 6 - 1 = 0. The 64-bit type keeps the subtraction
    // from overflowing for a very low group number.
    const int64_t nCustom = static_cast<int64_t>(nGroup) - nBuiltIn - 1;
    if (nCustom >= 0 && nCustom < static_cast<int64_t>(m_CustomAreaNames.size()))
        return m_CustomAreaNames[static_cast<size_t>(nCustom)];
    return CString();
}

void CZORData::m_AddAreaName(const CString& strName)
{
    // New names go to the end, since inserting one earlier would renumber the groups behind it.
    if (!m_FindAreaName(strName).second)
        m_CustomAreaNames.push_back(strName);
}

int CZORData::m_CountBedrooms() const
{
    int nCount = 0;
    for (const auto& pFloor : m_Floors)
        nCount += pFloor->m_CountBedrooms();
    return nCount;
}

int CZORData::m_CountMainFloorReceptions() const
{
    const CFloor* pMain = m_GetMainFloor();
    return pMain ? pMain->m_CountReceptions() : 0;
}

void CZORData::m_AddToSummary(PropertySummary& summary) const
{
    for (const auto& pFloor : m_Floors)
        for (int i = 0; i < pFloor->m_GetRoomCount(); ++i)
            pFloor->m_GetRoom(i)->m_AddToSummary(summary);
}

int64_t CZORData::m_GetAlternativeWallArea()
{
    int64_t nArea = 0;
    CZORMapping* pMapping = m_GetMapping();
    for (const auto& pFloor : m_Floors)
        nArea += pFloor->m_GetAlternativeWallArea(pMapping);
    return nArea;
}

void CZORData::m_RefreshFloorTitles()
{
    for (const auto& pFloor : m_Floors)
        pFloor->m_RefreshTitles();
}

void CZORData::m_CloseDocument()
{
    m_bDocumentOpen = 0;
    m_DeleteFloors();
    m_strFileName.Empty();
    m_strDocumentIdentifier.Empty();
}

void CZORData::m_ShowLoadMessage(const CString& strText)
{
    // Stored before the host is asked, so the text is kept even when there is no host to show it.
    m_strLastLoadMessage = strText;
    m_AdjustMessageCount(true);
    if (Quorin::IAppHost* pApp = m_GetApp())
        pApp->m_ShowLoadMessage(strText, 0);
    m_AdjustMessageCount(false);
}

void CZORData::m_ReportFileLoadFailure() { m_ShowLoadMessage(CString(L"Could not load ZOR file.")); }


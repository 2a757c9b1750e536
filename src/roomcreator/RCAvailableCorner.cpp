/*
 * Works out where the marker for a possible room corner sits on an existing wall, handles a click
 * on it, and turns its state into keyed text and back. The constructor computes the display point
 * once through m_CalcDisplayPoint, which picks a wall start, a corner marker or the crossing of
 * two wall lines. A click goes through the creator's hooks, and m_bChosen decides whether it takes
 * the corner back or chooses it. Reading from text parses it into a node tree and leaves the rest
 * to the JSON reader.
 */
#include "roomcreator/RCAvailableCorner.h"

#include "roomcreator/RCTextValues.h"
#include "roomcreator/RoomCreatorEdit.h"

#include "foundation/Json.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <memory>

namespace {

// A section carries its own thickness or takes the default.
int ThicknessOf(const CWallSection* pSection, int nDefault)
{
    // An override of zero or less counts as not set: with a default of 100, an override of 0 gives
    // 100 and one of 240 gives 240.
    if (pSection == nullptr || pSection->m_GetThicknessOverride() <= 0)
        return nDefault;
    return pSection->m_GetThicknessOverride();
}

// The line moved outwards by half the thickness (halved towards zero), or
// left on the face for the inner point.
CLine Outwards(const CLine& line, int nThickness, bool bInner)
{
    if (bInner)
        return line;
    CMVector v;
    v.m_MakePerpendicular(line.m_vDir, nThickness / 2);
    return line + v;
}

// Falls back in steps: the corner's point for a normal wall that has a corner, else the wall's
// start, else (0, 0) when there is no wall.
CMPoint CornerPointOf(const CWall* pWall)
{
    const CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    if (pNormal == nullptr || pNormal->m_GetCorner() == nullptr)
        return pWall != nullptr ? pWall->m_GetStart() : CMPoint();
    return pNormal->m_GetCornerPoint();
}

// The start of the wall on the inner face, or its corner marker.
CMPoint StartOrCorner(const CWall* pWall, bool bInner)
{
    return bInner ? pWall->m_GetStart() : CornerPointOf(pWall);
}

} // namespace

CRCAvailableCorner::CRCAvailableCorner(CRoomCreator_Edit* pCreator, CWall* pWall, int32_t nSection, bool bStartOfMain,
                                       bool bEndOfMain, bool bInner, bool bOtherFloor, int32_t nThickness)
    : CRCCorner(pCreator, pWall)
    , m_nSection(nSection)
    , m_bStartingCorner(bStartOfMain || bEndOfMain)
    , m_bOtherFloor(bOtherFloor)
{
    // The flags go over in a different order from the constructor's own: inner comes first here.
    // All are bool, so the compiler would not notice a swap.
    if (pWall != nullptr)
        m_ptDisplay = m_CalcDisplayPoint(pWall, nSection, bInner, bStartOfMain, bEndOfMain, nThickness);
}

CMPoint CRCAvailableCorner::m_CalcDisplayPoint(CWall* pWall, int32_t nSection, bool bInner, bool bStartOfMain,
                                               bool bEndOfMain, int32_t nThickness)
{
    const CNormalWall* W = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    if (W == nullptr)
        return pWall != nullptr ? pWall->m_GetStart() : CMPoint();
    const CWallSection* S = W->m_GetSection(nSection);
    if (S == nullptr)
        return W->m_GetStart();
    const CWallSection* P = S->m_GetPrevPerimeterSection();
    const CNormalWall* pPrevWall = W->m_GetPrevWall();
    const CWallSection* pPrevLast = pPrevWall != nullptr ? pPrevWall->m_GetLastSection() : nullptr;
    const int tS = ThicknessOf(S, nThickness);
    const int tPrev = ThicknessOf(pPrevLast, nThickness);

    // Cases 1 and 2: a span corner with a section before it on the chain.
    if (P != nullptr && (bEndOfMain || bStartOfMain)) {
        // Both sections lie on one wall, so there are no two directions to cross. The span then
        // starts at this wall's own start or ends at the corner of the next wall.
        if (P->m_GetWall() == W) {
            if (bStartOfMain)
                return StartOrCorner(W, bInner);
            return CornerPointOf(W->m_GetNextWall());
        }
        const CLine lineP = Outwards(P->m_GetLine(), ThicknessOf(P, nThickness), bInner);
        const CLine lineS = Outwards(S->m_GetLine(), tS, bInner);
        // Parallel lines have no single crossing point, so this must be tested before the
        // intersection is taken.
        if (lineP.m_IsParallel(lineS))
            return CornerPointOf(W);
        return lineP.m_Intersection(lineS);
    }

    // Case 3: a later section, or a wall start between two outside sections.
    if (nSection > 0 || (S->m_IsOnPerimeter() && pPrevLast != nullptr && pPrevLast->m_IsOnPerimeter())) {
        if (P != nullptr && P->m_GetWall() != W)
            return Outwards(P->m_GetLine(), tPrev, bInner).m_Intersection(Outwards(W->m_GetLine(), tS, bInner));
        const CWall* X = W;
        // A later section begins where another wall meets this one, and the section before it
        // holds that adjoining wall. For section 2, section 1 is asked; for section 0 the wall
        // itself is used.
        if (nSection > 0) {
            const CWallSection* pBefore = W->m_GetSection(nSection - 1);
            // With no adjoining wall to take a point from, the start of the section's own line is
            // used, whatever bInner says.
            if (pBefore == nullptr || pBefore->m_GetAdjoiningWall() == nullptr)
                return S->m_GetLine().m_ptStart;
            X = pBefore->m_GetAdjoiningWall();
        }
        return StartOrCorner(X, bInner);
    }

    // Case 4: the first section where the wall turns off the perimeter.
    if (pPrevWall == nullptr)
        return StartOrCorner(W, bInner);
    // The two walls may differ in thickness, so each line is moved by half its own: 240 and 100
    // give shifts of 120 and 50 before they are crossed.
    return Outwards(pPrevWall->m_GetLine(), tPrev, bInner).m_Intersection(Outwards(W->m_GetLine(), tS, bInner));
}

void CRCAvailableCorner::m_OnClick(const CMPoint& ptPlan, const CPoint& ptScreen, int nClickKind)
{
    if (m_pCreator == nullptr)
        return;
    const RoomCreatorHooks& hooks = m_pCreator->m_GetHooks();
    if (m_bChosen) {
        // The mark is cleared only when the hook exists and answers true, so a refused request
        // leaves the corner chosen.
        if (hooks.m_TakeBackCornerAt && hooks.m_TakeBackCornerAt(ptPlan))
            m_bChosen = false;
        return;
    }
    // Set before the hook runs, so code called from it already finds the corner chosen. It stays
    // set even when no hook is installed.
    m_bChosen = true;
    if (hooks.m_ReleaseAt)
        hooks.m_ReleaseAt(ptPlan, ptScreen, nClickKind);
}

CString CRCAvailableCorner::m_ToText() const
{
    CString s;
    s += L"section:'";
    s += CString(std::to_wstring(m_nSection));
    s += L"', chosen:'";
    s += RCText::FormatFlag(m_bChosen);
    s += L"', startingcorner:'";
    s += RCText::FormatFlag(m_bStartingCorner);
    s += L"', otherfloor:'";
    s += RCText::FormatFlag(m_bOtherFloor);
    s += L"', display:'";
    s += m_ptDisplay.m_ToString();
    s += L"'";
    return s;
}

bool CRCAvailableCorner::m_ReadFromJson(const CJsonNode& node)
{
    // Values are read into a copy that replaces this corner only when every pair was accepted, so
    // a bad value halfway through changes nothing. The copy also carries over what the text does
    // not hold, such as the creator, the wall and the screen rectangle.
    CRCAvailableCorner read(*this);
    const bool bRead = RCText::ReadPairs(node, [&read](const CString& key, const CString& value) {
        if (key == L"section")
            return RCText::ReadInt(value, 0, 10000, read.m_nSection);
        if (key == L"chosen")
            return RCText::ReadFlag(value, read.m_bChosen);
        if (key == L"startingcorner")
            return RCText::ReadFlag(value, read.m_bStartingCorner);
        if (key == L"otherfloor")
            return RCText::ReadFlag(value, read.m_bOtherFloor);
        if (key == L"display")
            return RCText::ReadPoint(value, read.m_ptDisplay);
        return false;
    });
    if (bRead)
        *this = read;
    return bRead;
}

bool CRCAvailableCorner::m_ReadFromText(const CString& text)
{
    const std::unique_ptr<CJsonNode> pRoot = RCText::ParseCornerText(text);
    return pRoot != nullptr && m_ReadFromJson(*pRoot);
}

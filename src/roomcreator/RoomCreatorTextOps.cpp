// CRoomCreator_Edit, part: driving the creator by text, as a calling
// application or a recorded session does. Every text is read in full
// before anything changes.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCTextValues.h"

#include "foundation/Json.h"
#include "geometry/Mapping.h"
#include "model/Wall.h"

#include <cwctype>
#include <optional>
#include <vector>

namespace {

// A drawn room has fewer corners than this.
constexpr size_t kMostPoints = 1000;
// An available corner this close on the screen is the one at a point.
constexpr int kAvailableCornerPixels = 8;

void Call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

// The blank-separated "x,y" points; none when any piece does not read.
std::optional<std::vector<CMPoint>> ReadPoints(const CString& text)
{
    // Empty or all-blank text gives an empty list, not a failure, so a caller that needs a point
    // has to test for that itself.
    std::vector<CMPoint> points;
    std::wstring piece;
    // Ends the piece gathered so far. An empty piece passes without adding a point, so doubled,
    // leading and trailing blanks make no difference.
    const auto take = [&]() {
        if (piece.empty())
            return true;
        CMPoint pt;
        // The limit is tested before the append: the 1000th point is still taken, and a 1001st
        // makes the whole text fail.
        if (points.size() >= kMostPoints || !RCText::ReadPoint(CString(piece), pt))
            return false;
        points.push_back(pt);
        piece.clear();
        return true;
    };
    for (const wchar_t c : text.imp) {
        if (std::iswspace(static_cast<wint_t>(c)) != 0) {
            if (!take())
                return std::nullopt;
        } else {
            piece += c;
        }
    }
    // The last piece may have no blank after it, so it is taken here.
    if (!take())
        return std::nullopt;
    return points;
}

std::optional<CMPoint> ReadOnePoint(const CString& text)
{
    std::optional<std::vector<CMPoint>> points = ReadPoints(text);
    if (!points || points->size() != 1)
        return std::nullopt;
    return points->front();
}

} // namespace

bool CRoomCreator_Edit::m_SetCornersFromText(const CString& text, const CZORMapping& /*mapping*/, int nThickness)
{
    const std::optional<std::vector<CMPoint>> points = ReadPoints(text);
    if (!points || points->empty())
        return false;
    // An empty list first gets a starting corner at the origin, flagged m_bPot, so two points in
    // the text leave three entries. With corners already present the m_ClearPending hook runs
    // instead, and the new points are then appended.
    if (m_ChosenCorners.m_IsEmpty()) {
        CRCChosenCorner start(this, CMPoint(0, 0), nThickness);
        start.m_bPot = true;
        m_ChosenCorners.m_Append(start);
    } else {
        Call(m_Hooks.m_ClearPending);
    }
    for (const CMPoint& pt : *points) {
        m_ChosenCorners.m_Append(CRCChosenCorner(this, pt, nThickness));
        Call(m_Hooks.m_CornersChanged);
        m_bPositiveTurn = m_ChosenCorners.m_TurnsPositively();
    }
    // Face points and vectors wait until all the new corners are in the list. The m_AfterMove hook
    // comes last, so its receiver finds both updated.
    m_ChosenCorners.m_UpdateFacePoints(m_GetClosingInputs(nThickness));
    m_ChosenCorners.m_UpdateVectorsToNext();
    Call(m_Hooks.m_AfterMove);
    return true;
}

bool CRoomCreator_Edit::m_PressAtText(const CString& text, const CZORMapping& mapping, int nThickness,
                                      bool bMainFloor)
{
    const std::optional<CMPoint> pt = ReadOnePoint(text);
    if (!pt)
        return false;
    m_nPressKind = kPressDragger;
    m_ptDragger = *pt;
    // The search gets the last real index before trailing entries are popped and the moving corner
    // is appended, so it works from the list as it stood at the press.
    m_Snap = CRCSnap::m_Search(*this, mapping, *pt, m_ChosenCorners.m_GetLastRealIndex(), bMainFloor, nThickness);
    m_ChosenCorners.m_PopTrailingNonReal();
    CRCChosenCorner moving(this, *pt, nThickness);
    moving.m_bTemp = true;
    moving.m_nMethod = m_Snap.m_nKind;
    const CWall* pWall = m_Snap.m_pMatched != nullptr ? m_Snap.m_pMatched->m_GetWall() : nullptr;
    // Near means strictly less than one thickness: at a thickness of 100, a distance of 99 counts
    // and 100 does not. The corner then keeps the wall's direction; a slanted-wall snap keeps it
    // without this test.
    const bool bAtWallStart = pWall != nullptr && moving.m_GetPoint().m_DistanceTo(pWall->m_GetStart()) < nThickness;
    if (pWall != nullptr && (m_Snap.m_nKind == CRCSnap::kSlantedWall || bAtWallStart))
        moving.m_vSnappedTo = pWall->m_GetDirection();
    m_ChosenCorners.m_Append(moving);
    return true;
}

bool CRoomCreator_Edit::m_ReleaseAtText(const CString& text)
{
    const std::optional<CMPoint> pt = ReadOnePoint(text);
    if (!pt)
        return false;
    m_ptDragger = *pt;
    // The mark comes off before the pop, so the pop no longer sees this corner as temporary. When
    // there is no temporary corner, the release still goes on.
    if (CRCChosenCorner* pTemporary = m_ChosenCorners.m_GetTemporary())
        pTemporary->m_bTemp = false;
    m_ChosenCorners.m_PopTrailingNonReal();
    m_nPressKind = kPressDragger;
    m_bChanged = true;
    m_bExplodeArmed = false;
    if (m_ChosenCorners.m_CountReal() == 1 && !m_ChosenCorners.m_IsEmpty()) {
        CRCChosenCorner& first = m_ChosenCorners.m_GetAt(m_ChosenCorners.m_GetFirstIndex());
        first.m_bOnMainWall = false;
    }
    if (m_ChosenCorners.m_GetSize() > 2 && m_ChosenCorners.m_GetTemporaryIndex() < 0) {
        // The wall just ended is offered for dragging on.
        m_ChosenCorners.m_PopTrailingPotential();
        m_ChosenCorners.m_GetLast().m_bTemp = true;
        // Looked up after the last corner was marked temporary. A size is reset only where
        // m_bUserTyped is not set, so a typed one survives.
        const int nLastReal = m_ChosenCorners.m_GetLastRealIndex();
        if (nLastReal >= 0 && !m_ChosenCorners.m_GetAt(nLastReal).m_bUserTyped)
            m_ChosenCorners.m_GetAt(nLastReal).m_nUserSize = 0;
    }
    Call(m_Hooks.m_Recompute);
    Call(m_Hooks.m_MarkUsed);
    return true;
}

bool CRoomCreator_Edit::m_FinishTextStep()
{
    m_bPositiveTurn = m_ChosenCorners.m_TurnsPositively();
    Call(m_Hooks.m_CornersChanged);
    Call(m_Hooks.m_Recompute);
    return true;
}

bool CRoomCreator_Edit::m_SetCornersFromJson(const CString& text, const CZORMapping& mapping, bool bAlternative,
                                             int nThickness)
{
    std::unique_ptr<CJsonNode> pRoot;
    ParseJsonText(pRoot, text);
    if (pRoot == nullptr || pRoot->m_Children.empty())
        return false;
    // Read apart first: the creator changes only when every corner reads.
    CRCChosenCornerList read;
    if (!read.m_ReadFromJson(*pRoot->m_Children.front(), this, nullptr) || read.m_IsEmpty())
        return false;
    const CMPoint ptFirst = read.m_GetAt(0).m_GetPoint();
    CRCChosenCorner potential(this, ptFirst, nThickness);
    potential.m_bPot = true;
    // The text has so far been read only into the scratch list. It is read again into the
    // creator's own list, now with the recompute hook, which the trial read went without.
    if (!bAlternative) {
        m_ChosenCorners.m_ReadFromJson(*pRoot->m_Children.front(), this, m_Hooks.m_Recompute);
        m_ChosenCorners.m_Append(potential);
        return true;
    }
    // Read as another creator on the same floor and main wall would: its
    // first two corners are where the span starts and ends.
    read.m_Append(potential);
    if (read.m_GetSize() > 1) {
        const int nNear = mapping.m_ScreenToWorldLength(kAvailableCornerPixels);
        for (CRCAvailableCorner& corner : m_AvailableCorners) {
            if (corner.m_GetDisplayPoint().m_DistanceTo(ptFirst) < nNear) {
                if (m_Hooks.m_StartFromAvailableCorner)
                    m_Hooks.m_StartFromAvailableCorner(corner);
                break;
            }
        }
    }
    if (read.m_GetSize() > 2) {
        // The count includes the potential corner just appended. Three corners read make four
        // entries: 0 and 1 become the ends of the span, while 2 and 3 are appended, the last being
        // the potential one. Two corners read append only the potential one, and a single corner
        // appends nothing.
        for (int i = 2; i < read.m_GetSize(); ++i) {
            CRCChosenCorner corner = read.m_GetAt(i);
            corner.m_SetCreator(this);
            m_ChosenCorners.m_Append(corner);
        }
        m_SpanStart.m_SetDisplayPoint(read.m_GetAt(0).m_GetPoint());
        m_SpanEnd.m_SetDisplayPoint(read.m_GetAt(1).m_GetPoint());
    }
    return true;
}

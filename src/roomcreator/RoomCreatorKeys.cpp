// CRoomCreator_Edit, part: the keys, stepped and typed lengths, walls added
// by step, the span's ends, and taking corners back.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCChosenNumberPad.h"
#include "roomcreator/RCGeometry.h"

#include "app/NumberPadBase.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "foundation/KeyboardState.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/Wall.h"

#include <cstdlib>
#include <cwctype>

namespace {

// A stepped length moves by this in metric plans, and by an inch (254/10,
// truncated) in feet.
constexpr int kMetricStep = 10;
constexpr int kInchStep = 254 / 10;
// A wall added by step: this beyond the thickness (900 for the reverse
// grabber's later walls).
constexpr int kStepWall = 1000;
constexpr int kStepWallReverse = 900;
// Direction components below this are noise.
constexpr int kSmallComponent = 4;
// How far a span end's finish drags the dragger on, square to the main wall.
constexpr int kSpanFinishReach = 2000;

// Lets one comparison with a capital letter cover both cases; digits, '+', '-' and '.' come back
// unchanged.
char16_t Upper(char16_t c)
{
    return static_cast<char16_t>(std::towupper(static_cast<wint_t>(c)));
}

// The real corner before the index; -1 when none.
int PreviousReal(const CRCChosenCornerList& list, int nIndex)
{
    for (int i = nIndex - 1; i >= 0; --i)
        if (list.m_GetAt(i).m_IsReal())
            return i;
    return -1;
}

} // namespace

// True tells the caller the key was used here, false leaves it to others. With docked menus every
// key is declined before it is looked at. Most branches change the corners through another method
// and then redraw, so those methods needn't all redraw themselves.
bool CRoomCreator_Edit::m_OnKey(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/,
                                const Quorin::KeyboardState& key)
{
    if (m_pInterface && m_pInterface->m_UseDockedMenus())
        return false;
    const auto redrawAll = [this]() { m_Redraw(); };
    switch (key.m_GetKey()) {
    case KeyboardState::kDelete:
    case KeyboardState::kBackspace:
        m_DeleteLastCorner();
        redrawAll();
        return true;
    case KeyboardState::kEnter:
        // The redraw below still uses this object, so it has to outlive this call.
        if (m_pInterface)
            m_pInterface->m_PostCreatorCommand(this, &CZORInterface::m_OnRoomCreatorComplete);
        redrawAll();
        return true;
    case KeyboardState::kUndo:
        m_UndoCorner();
        redrawAll();
        return true;
    case KeyboardState::kLeft:
    case KeyboardState::kRight:
    case KeyboardState::kUp:
    case KeyboardState::kDown:
        m_OnArrowKey(key);
        redrawAll();
        return true;
    case KeyboardState::kCharacter:
        break;
    default:
        return false;
    }
    const char16_t c = Upper(key.m_GetChar());
    // The key counts as used even when there is no wall to step; only the redraw depends on a
    // change. Without an interface the step is metric.
    if (c == u'+' || c == u'-') {
        if (m_StepLength(c == u'+' ? 1 : -1, m_pInterface == nullptr || m_pInterface->m_IsMetric()))
            redrawAll();
        return true;
    }
    if (c == u'.' || (c >= u'0' && c <= u'9')) {
        m_TypeSize(key);
        redrawAll();
        return true;
    }
    // A and C go the way of the arrows: m_IsGrabberTowards answers C with the main grabber and A
    // with the reverse one.
    if (c == u'A' || c == u'C') {
        m_OnArrowKey(key);
        redrawAll();
        return true;
    }
    // When no jump is possible the result is false, so the letter stays free for others. The
    // redraw happens in m_FinishAtSpanEnd.
    if (c == u'B' || c == u'T' || c == u'L' || c == u'R')
        return m_JumpToSpanEnd(c);
    return false;
}

// Steps the last wall, the one between the last two real corners. A wall's length is kept on the
// corner it starts from, so the size goes to c0 while c1 is the corner that moves. With fewer than
// two real corners nothing changes and the result is false.
bool CRoomCreator_Edit::m_StepLength(int nStep, bool bMetric)
{
    CRCChosenCornerList& list = m_ChosenCorners;
    const int n1 = list.m_GetLastRealIndex();
    const int n0 = n1 >= 0 ? PreviousReal(list, n1) : -1;
    if (n0 < 0)
        return false;
    CRCChosenCorner& c0 = list.m_GetAt(n0);
    CRCChosenCorner& c1 = list.m_GetAt(n1);
    // A wall nobody typed steps from the length it shows, not from nothing.
    const int nOld = c0.m_nUserSize > 0 ? c0.m_nUserSize : c0.m_nShownLength;
    int nNew = 0;
    // The old length is rounded before the step is added, so the change can differ from the step
    // itself. If 1234 rounds to 1230, a plus gives 1240 and the end moves by 6, not 10.
    if (bMetric) {
        nNew = Text::m_RoundMM10(nOld) + kMetricStep * nStep;
    } else {
        // Going through text and back makes the step start from the length as it is written in
        // feet and inches.
        nNew = Text::m_FeetInches2MM(Text::m_Length2String(nOld, 0, false)) + kInchStep * nStep;
    }
    // Only an end with method 0 is moved; for others just the size is recorded. The centre and the
    // inner point shift by the same vector along the wall, so they keep their offset. A negative
    // difference pulls the end towards c0. Corners lying on one point give no direction to move
    // in.
    if (c1.m_nMethod == 0) {
        const CMVector vDir = c1.m_GetPoint() - c0.m_GetPoint();
        if (!vDir.m_IsZero()) {
            const CMVector vMove(vDir, nNew - nOld);
            if (nNew - nOld != 0) {
                c1.m_ptCorner = c1.m_ptCorner + vMove;
                c1.m_ptInner = c1.m_ptInner + vMove;
            }
        }
    }
    // Stored even when the end stayed put, and before the face points are worked out again. A
    // later step starts from this value while it is above zero.
    c0.m_nUserSize = nNew;
    c0.m_bUserTyped = true;
    list.m_UpdateFacePoints(m_GetClosingInputs(m_GetThickness()));
    list.m_UpdateVectorsToNext();
    return true;
}

// Turns a direction into one of the two grabbers and adds a wall there. The press kind and the
// layout are brought up to date even when no wall is added.
void CRoomCreator_Edit::m_OnArrowKey(const Quorin::KeyboardState& key)
{
    // A size typed on the pad is entered first, so that the wall is added
    // after the walls as typed, from grabbers laid out for them.
    if (m_pInterface && m_pInterface->m_HasMenuText()) {
        if (CNumberPadBase* pPad = m_pInterface->m_GetMenu())
            pPad->m_OnKey(CString(L"Enter"));
        m_LayoutGrabbers(m_GetMapping(), m_GetFloorCount());
    }
    if (m_bChanged && m_ChosenCorners.m_CountReal() > 0) {
        const bool bTowards = m_IsGrabberTowards(key);
        const int nGrabber = bTowards ? 1 : 2;
        const bool bRemovable = m_IsFloorRemovable();
        // A lone corner of a removable floor takes its first wall at once. Otherwise a span end
        // must be set and the dragger must not be held.
        if (bRemovable && m_ChosenCorners.m_CountReal() == 1) {
            m_AddWallByStep(nGrabber, true);
            m_Redraw();
        } else if (m_nPressKind != kPressDragger && m_GetSpanEnd() >= 0) {
            m_AddWallByStep(nGrabber, bRemovable);
            m_Redraw();
        }
    }
    // Cleared only now, because the branch above has to know whether the dragger was pressed.
    m_nPressKind = 0;
    m_Recompute(m_pFloor == nullptr);
    // A key can end a drag whose press set the side page aside.
    if (m_pInterface)
        m_pInterface->m_ShowExtraToolbar();
}

// Picks the main grabber (true) or the reverse one (false) by where the main grabber lies on
// screen, seen from the reverse grabber or, when that isn't shown, from the last corner. Screen y
// grows downwards: with the main grabber at y 100 and the reference at 180, Up gives true and Down
// false. Equal coordinates give false for both directions.
bool CRoomCreator_Edit::m_IsGrabberTowards(const Quorin::KeyboardState& key) const
{
    const CRCChosenCorner* pLast = m_ChosenCorners.m_GetLastReal();
    if (pLast == nullptr)
        return true;
    const CPoint ptRef = m_ShowsReverseGrabber(*pLast, m_GetFloorCount())
                             ? m_rcReverseGrabber.CenterPoint()
                             : m_GetMapping().m_WorldToScreen(pLast->m_GetPoint());
    const CPoint g = m_rcMainGrabber.CenterPoint();
    switch (key.m_GetKey()) {
    case KeyboardState::kUp:
        return g.y < ptRef.y;
    case KeyboardState::kDown:
        return g.y > ptRef.y;
    case KeyboardState::kLeft:
        return g.x < ptRef.x;
    case KeyboardState::kRight:
        return g.x > ptRef.x;
    default:
        return Upper(key.m_GetChar()) == u'C';
    }
}

// Adds a wall from the last real corner, pointing the way the chosen grabber sits. The grabber
// supplies only the direction; the length is fixed. With a thickness of 300 it is 1300, or 1200
// for a later wall of the reverse grabber. The grabber rectangles must therefore be laid out for
// the current corners beforehand.
void CRoomCreator_Edit::m_AddWallByStep(int nGrabber, bool bFirstWall)
{
    const int nThickness = m_GetThickness();
    const CZORMapping& mapping = m_GetMapping();
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return;
    CRCChosenCorner& last = m_ChosenCorners.m_GetAt(nLast);
    CMVector d;
    int nLength = nThickness + kStepWall;
    CMPoint ptFrom = last.m_GetPoint();
    if (nGrabber == 1) {
        const CRCChosenCorner& before = m_ChosenCorners.m_GetPrevious(nLast);
        d = mapping.m_ScreenToWorld(m_rcMainGrabber.CenterPoint()) - before.m_GetWallMidPoint();
    } else {
        const CMPoint ptMitre = last.m_lineMitre.m_GetMidPoint();
        d = mapping.m_ScreenToWorld(m_rcReverseGrabber.CenterPoint()) - ptMitre;
        if (!(bFirstWall && m_ChosenCorners.m_CountReal() == 1))
            nLength = nThickness + kStepWallReverse;
        // Turning the other way at a placed corner keeps its inner face
        // where it is, so the corner's centre moves to its mitre line's
        // midpoint, as a drag of this grabber moves it.
        if (m_ChosenCorners.m_CountReal() >= 2 && !last.m_lineMitre.m_vDir.m_IsZero())
            ptFrom = ptMitre;
    }
    // Squares off a nearly straight direction: (3, 850) becomes (0, 850), so the wall runs exactly
    // along the axis. At most one component is dropped, x being tried first.
    if (std::abs(d.x) < kSmallComponent)
        d.x = 0;
    else if (std::abs(d.y) < kSmallComponent)
        d.y = 0;
    if (d.m_IsZero())
        return;
    // Written only after the direction has proved usable, so an early return leaves the corner
    // where it was.
    last.m_ptCorner = ptFrom;
    const CMPoint ptTarget = ptFrom + CMVector(d, nLength);
    m_MoveCurrentCorner(ptTarget);
    // The index is looked up afresh after each move, since the move may change the list; nLast and
    // last should not be relied on from here on.
    const int nNewLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nNewLast >= 0)
        m_ChosenCorners.m_GetAt(nNewLast).m_bTemp = true;
    m_MoveCurrentCorner(ptTarget);
    // Method 0 with no snap direction leaves the new end free, which is what m_StepLength requires
    // before it moves a corner.
    if (const int n = m_ChosenCorners.m_GetLastRealIndex(); n >= 0) {
        m_ChosenCorners.m_GetAt(n).m_nMethod = 0;
        m_ChosenCorners.m_GetAt(n).m_vSnappedTo = CMVector();
    }
}

// Works only before the first real corner is placed, on a main wall with at least two available
// corners. T and B need a span of constant x, L and R one of constant y, so a slanting span
// refuses all four.
bool CRoomCreator_Edit::m_JumpToSpanEnd(char16_t cKey)
{
    if (m_pMainWall == nullptr || m_ChosenCorners.m_CountReal() != 0 || m_AvailableCorners.size() < 2)
        return false;
    const CMPoint a = m_SpanStart.m_GetPoint();
    const CMPoint b = m_SpanEnd.m_GetPoint();
    bool bEnd = false;
    switch (Upper(cKey)) {
    case u'T':
    case u'B':
        if (a.x != b.x)
            return false;
        // T takes the smaller y, B the larger; with both equal T the start.
        bEnd = Upper(cKey) == u'T' ? b.y < a.y : b.y >= a.y;
        break;
    case u'L':
    case u'R':
        if (a.y != b.y)
            return false;
        // L takes the smaller x, R the larger. With a.x 4000 and b.x 1000, L picks the span's end
        // and R its start.
        bEnd = Upper(cKey) == u'L' ? b.x < a.x : b.x >= a.x;
        break;
    default:
        return false;
    }
    m_FinishAtSpanEnd(bEnd);
    return true;
}

// Plays a mouse gesture through: a release at the chosen end, then a move away from the wall. The
// release comes first because m_MoveDragger does little more than store the point while there is
// no temporary corner.
void CRoomCreator_Edit::m_FinishAtSpanEnd(bool bEnd)
{
    const CMPoint s = bEnd ? m_SpanEnd.m_GetPoint() : m_SpanStart.m_GetPoint();
    CMVector vAcross;
    // Swapping the components and negating one turns the face direction by a right angle: (1, 0)
    // becomes (0, -1), putting q 2000 from s in negative y. A zero direction leaves q at s.
    vAcross.m_SetVector(m_lineMainFace.m_vDir.y, -m_lineMainFace.m_vDir.x);
    const CMPoint q = vAcross.m_IsZero() ? s : s + CMVector(vAcross, kSpanFinishReach);
    m_OnRelease(s, m_GetMapping().m_WorldToScreen(s), -1);
    m_MoveDragger(q);
    m_Redraw();
}

void CRoomCreator_Edit::m_MoveDragger(const CMPoint& pt)
{
    m_ptPointer = pt;
    if (m_ChosenCorners.m_GetTemporary() == nullptr)
        return;
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    // On a main wall the current length is written to the last wall's starting corner as its size,
    // without marking it as typed.
    if (m_pMainWall != nullptr && m_ChosenCorners.m_CountReal() > 1 && nLast >= 0) {
        const int nBefore = PreviousReal(m_ChosenCorners, nLast);
        if (nBefore >= 0)
            m_ChosenCorners.m_GetAt(nBefore).m_nUserSize = m_nCurrentWallLength;
    }
    m_bPositiveTurn = m_GetTurnSense();
    m_ChosenCorners.m_UpdateFacePoints(m_GetClosingInputs(m_GetThickness()));
    m_ChosenCorners.m_UpdateVectorsToNext();
    // The pointer's hover at the point follows (the hint and the corner
    // search's guides).
    m_OnHover(pt);
}

void CRoomCreator_Edit::m_TypeSize(const Quorin::KeyboardState& key)
{
    // The moving corner is pinned where it stands, so it no longer follows the pointer while a
    // size is entered, and method 0 lets a later step move it.
    if (CRCChosenCorner* pMoving = m_ChosenCorners.m_GetTemporary()) {
        pMoving->m_bTemp = false;
        pMoving->m_nMethod = 0;
    }
    m_bChanged = true;
    if (!m_pInterface)
        return;
    m_pInterface->m_SetRoomCreatorUsed(true);
    // The pad opens on the first digit, which is its first input.
    if (m_ChosenCorners.m_CountReal() >= 2 && m_pInterface->m_GetMenu() == nullptr) {
        m_pInterface->m_SetMenu(std::make_unique<Quorin::RCChosenNumberPad>(m_pInterface, this));
        if (CNumberPadBase* pPad = m_pInterface->m_GetMenu())
            pPad->m_OnKeyboard(m_pInterface, key);
    }
}

// The dragger follows to the corner that is now last, unless docked or no real corner is left.
void CRoomCreator_Edit::m_DeleteLastCorner()
{
    if (m_ChosenCorners.m_CountReal() == 0)
        return;
    const std::optional<CMPoint> pt = m_RemoveLastCorner();
    m_Redraw();
    if (pt && !m_bDocked)
        m_MoveDragger(*pt);
}

// Unlike deleting, undoing with no real corner cancels the creator.
void CRoomCreator_Edit::m_UndoCorner()
{
    const int nReal = m_ChosenCorners.m_CountReal();
    if (nReal == 0) {
        if (m_pInterface)
            m_pInterface->m_PostCancelRoomCreator(this);
        return;
    }
    // On a removable floor, undoing from two corners clears everything instead of leaving a lone
    // corner; from three it leaves two.
    if (nReal <= 2 && m_IsFloorRemovable()) {
        m_StartEmpty();
        if (m_pInterface) {
            m_pInterface->m_CloseAllMenus();
            m_pInterface->m_UpdateToolbars();
        }
    } else {
        m_RemoveLastCorner();
    }
    m_LayoutExtraToolbar();
    m_Redraw();
}

// Takes off the last real corner and reopens the one before it, so drawing can go on from there.
// Returns that corner's point, or nothing when no real corner remains.
std::optional<CMPoint> CRoomCreator_Edit::m_RemoveLastCorner()
{
    CRCChosenCornerList& list = m_ChosenCorners;
    if (list.m_CountReal() == 0)
        return std::nullopt;
    m_nPressKind = 0;
    // Trailing entries that aren't real go first, so that the next pop hits a real corner.
    list.m_PopTrailingNonReal();
    list.m_PopBack();
    if (list.m_CountReal() == 0 && !list.m_IsEmpty())
        list.m_GetLast().m_bOnMainWall = false;
    if (!list.m_IsEmpty())
        m_ptPointer = list.m_GetLast().m_GetPoint();
    m_UpdateAfterMove();
    list.m_PopTrailingPotential();
    if (list.m_CountReal() > 0) {
        const int nReopen = list.m_GetLastNonPotentialIndex();
        CRCChosenCorner& c = list.m_GetAt(nReopen);
        // The size kept here belonged to the wall that has just gone, so it must not carry over to
        // the next one.
        c.m_vSnappedTo = CMVector();
        c.m_nUserSize = 0;
        c.m_bUserTyped = false;
        // Marked temporary only for the length of the search.
        c.m_bTemp = true;
        m_Snap = m_Search(c.m_GetPoint(), nReopen);
        c.m_bTemp = false;
        // The direction is taken over only from a match that is an available corner; for other
        // kinds of match the cast gives null.
        if (m_Snap.m_nKind != 0 && dynamic_cast<const CRCAvailableCorner*>(m_Snap.m_pMatched) != nullptr)
            m_TakeSnapDirection(c, m_Snap);
        c.m_nMethod = m_Snap.m_nKind;
        m_bPositiveTurn = m_GetTurnSense();
    } else {
        m_bPositiveTurn = true;
    }
    m_AppendProposedCorner();
    m_OnCornersChanged();
    if (m_pMainWall != nullptr)
        m_SetSpanCorners(true);
    // Collected after the list has its proposed corner again, around the pointer set above.
    m_CollectAvailableCorners(m_ptPointer);
    const CRCChosenCorner* pLast = list.m_GetLastReal();
    if (pLast == nullptr)
        return std::nullopt;
    m_ptDragger = pLast->m_GetPoint();
    m_Recompute(false);
    return m_ptDragger;
}

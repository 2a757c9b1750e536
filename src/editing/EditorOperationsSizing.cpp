// Sizing an item from its symbol or a dragged span, and keeping a wall item
// inside its wall.

#include "editing/EditorOperations.h"

#include "app/ItemToAdd.h"
#include "drawing/ZORSymbol.h"
#include "editing/RoomItemEditor.h"
#include "geometry/MLine.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Quorin {

// Decides an item's width, depth and wall position, and holds a wall item within its wall.
// EditorRules answers for the item's kind, taking the placed depth from the symbol list of the
// item's data when there is one, and the functions of EditorOperations combine those answers with
// the symbol's size and the wall's geometry. SizeFromSymbol and PlaceOnSpan write a first size and
// position, which FitToWall or Refit can then correct. A wall position is the item's middle as an
// offset along the wall, and the sign of a width is kept apart from its size.
int32_t EditorRules::m_GetPlacedDepth(const CRoomItem& item) const
{
    const CZORData* pData = item.m_GetData();
    return EditorOperations::GetPlacedDepth(item, pData ? pData->m_GetSymbolList() : nullptr);
}

void EditorRules::m_ShrinkWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const
{
    const int nOld = std::abs(item.m_GetWidth());
    const int nNew = std::max(nOld - nBy, nMinimum);
    // The end farther along the wall stays put. Shrinking 1000 by 200 gives 800 and moves the
    // middle by 500 - 400 = 100, so only the nearer end moves, by the full 200. If the minimum
    // stops the shrinking, the middle moves only for the width really lost.
    item.m_SetWallPos(item.m_GetWallPos() + nOld / 2 - nNew / 2);
    item.m_SetWidth(item.m_GetWidth() < 0 ? -nNew : nNew);
}

void EditorRules::m_GrowWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const
{
    const int nOld = std::abs(item.m_GetWidth());
    const int nNew = std::max(nOld + nBy, nMinimum);
    // The mirror of m_ShrinkWidth: the end nearer the wall's start stays put. Growing 1000 by 200
    // moves the middle 100 forwards and the farther end 200. A negative nBy narrows the item, down
    // to nMinimum.
    item.m_SetWallPos(item.m_GetWallPos() - nOld / 2 + nNew / 2);
    item.m_SetWidth(item.m_GetWidth() < 0 ? -nNew : nNew);
}

namespace EditorOperations {

namespace {

// An attached item stands square to its wall when its rotation is this
// close to none.
constexpr double kSquare = 0.01;
// The plain editor's minimum width, and the length an item of that minimum
// is placed with.
constexpr int kPlainMinimum = 100;
constexpr int kPlainPlacingLength = 1000;
constexpr int kPlainPlacedDepth = 500;
constexpr int kFarOff = 10000;

bool IsSquareToWall(const CRoomItem& item)
{
    // Normalising first lets a rotation just short of a full turn count as square too.
    return std::fabs(NormaliseAngle(item.m_GetRotation())) < kSquare;
}

// The room two wall items keep between them: the larger of their answers
// for each other, none when either asks for none (a negative answer).
int MutualSpacing(const CRoomItem& item, const CRoomItem& other)
{
    const int nMine = item.m_GetMinGapTo(&other);
    const int nTheirs = other.m_GetMinGapTo(&item);
    // Answers of 50 and 80 keep 80 between the items, while -1 and 80 keep nothing.
    return nMine < 0 || nTheirs < 0 ? 0 : std::max(nMine, nTheirs);
}

// The stretch of the wall an item may use: the whole wall, or for a kind
// that keeps to the wall's inner face, the part between the feet of the
// face's ends.
std::pair<int64_t, int64_t> UsableSpan(const CWall& wall, const EditorRules& rules)
{
    const int64_t nLength = wall.m_GetLength();
    if (!rules.m_UsesInnerWallSpan())
        return {0, nLength};
    // Face ends that project beyond the wall are cut back to it: on a wall of 4000, feet at -50
    // and 3900 give 0 to 3900.
    return {std::max<int64_t>(0, wall.m_GetProjectedOffset(wall.m_GetStart())),
            std::min<int64_t>(nLength, wall.m_GetProjectedOffset(wall.m_GetEnd()))};
}

// The chain wall a wall item is kept inside, with the item's display list
// built again; null for an item that is not attached square to one.
CWall* WallToFitIn(CRoomItem& item)
{
    CWall* pWall = item.m_GetWall();
    if (pWall == nullptr || !item.m_IsWallItem() || item.m_GetWallOffset() != 0 || !IsSquareToWall(item) ||
        !pWall->m_IsChainWallStrict())
        return nullptr;
    // FitSymbol compares the item's width and depth across this same build, so a caller has to
    // read them after this function returns, not before.
    if (CZORData* pData = item.m_GetData()) {
        if (CZORMapping* pMapping = pData->m_GetMapping())
            item.m_BuildMetaDraw(pData, pMapping);
    }
    return pWall;
}

} // namespace

const EditorRules& PlainRules()
{
    // Made on the first call and kept until the program ends, so the reference handed out by
    // RulesOf stays valid for an item without an editor.
    static const EditorRules s_rules;
    return s_rules;
}

const EditorRules& RulesOf(const CRoomItem& item)
{
    const EditorRules* pEditor = EditorOf(&item);
    return pEditor != nullptr ? *pEditor : PlainRules();
}

CZORSymbol* FindSymbol(const CRoomItem& item, const CZORSymbolList* pSymbols)
{
    const CString strListed = item.m_GetFirstSymbol();
    if (pSymbols == nullptr || strListed.IsEmpty())
        return nullptr;
    return GetSymbolAt(*pSymbols, FindSymbolIndex(*pSymbols, strListed));
}

std::pair<int, int> GetSymbolSize(const CRoomItem& item, const CZORSymbolList* pSymbols)
{
    const CZORSymbol* pSymbol = FindSymbol(item, pSymbols);
    // A pair of zeros stands for no symbol. GetPlacingLength and GetPlacedDepth put their own
    // values in its place, but SizeFromSymbol writes the zeros to the item.
    return pSymbol ? std::make_pair(pSymbol->m_GetDefaultWidth(), pSymbol->m_GetDefaultDepth()) : std::make_pair(0, 0);
}

int GetPlacingLength(const CRoomItem& item, const EditorRules& rules, const CZORSymbolList* pSymbols)
{
    const int nSymbolWidth = GetSymbolSize(item, pSymbols).first;
    if (nSymbolWidth >= 1)
        return nSymbolWidth;
    if (rules.m_GetDefaultLength(item) != 0)
        return rules.m_GetDefaultLength(item);
    const int nMinimum = rules.m_GetMinimumWidth(item);
    // The symbol's width comes first, then the kind's default length, then this. A minimum of 600
    // is used as it is, but one of exactly 100 counts as the plain editor's and gives 1000.
    return nMinimum == kPlainMinimum ? kPlainPlacingLength : nMinimum;
}

int GetPlacedDepth(const CRoomItem& item, const CZORSymbolList* pSymbols)
{
    const int nDepth = GetSymbolSize(item, pSymbols).second;
    return nDepth > 0 ? nDepth : kPlainPlacedDepth;
}

int GetMinimumSizeOf(const CRoomItem& item, const EditorRules& rules, bool bFirst, bool bSecond)
{
    // A minimum set on the item itself overrides its kind's. After that bSecond wins over bFirst:
    // FitToWall passes bFirst for placing and bSecond for resizing, and Refit passes neither.
    if (item.m_GetMinSize() > 0)
        return item.m_GetMinSize();
    if (bSecond)
        return rules.m_GetMinimumHandleWidth(item);
    if (bFirst)
        return rules.m_GetMinimumWidth(item);
    return rules.m_GetMinimumOtherSize(item);
}

int GetEffectiveWidth(const CRoomItem& item, const EditorRules& rules, bool bFirst, bool bSecond)
{
    return std::max(item.m_GetWidth(), GetMinimumSizeOf(item, rules, bFirst, bSecond));
}

int GetSpanLength(const CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return 0;
    int64_t nFrom = pWall->m_GetProjectedOffset(ptFrom);
    int64_t nTo = pWall->m_GetProjectedOffset(ptTo);
    // Only an item attached square to the wall is held to its ends. On a wall of 4000, points at
    // -300 and 1200 give 1200 for such an item and 1500 for a detached or turned one.
    if (item.m_GetWallOffset() == 0 && IsSquareToWall(item)) {
        const int64_t nLength = pWall->m_GetLength();
        nFrom = std::clamp<int64_t>(nFrom, 0, nLength);
        nTo = std::clamp<int64_t>(nTo, 0, nLength);
    }
    return static_cast<int>(std::min<int64_t>(std::llabs(nTo - nFrom), INT32_MAX));
}

void PlaceOnSpan(CRoomItem& item, const EditorRules& rules, const CLineSpan& span, const CMPoint& ptFrom,
                 const CMPoint& ptTo, int nLength)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    // A length below 1 means the drag itself sets the size: points at 1000 and 1800 give a middle
    // of 1400 and a width of 800. With a given length, the item is centred on ptTo instead.
    if (nLength < 1) {
        const int64_t nMiddle =
            (int64_t{pWall->m_GetProjectedOffset(ptFrom)} + pWall->m_GetProjectedOffset(ptTo)) / 2;
        item.m_SetWallPos(static_cast<int>(nMiddle));
        item.m_SetWidth(GetSpanLength(item, ptFrom, ptTo));
    } else {
        item.m_SetWallPos(pWall->m_GetProjectedOffset(ptTo));
        item.m_SetWidth(nLength);
    }
    if (rules.m_DepthFollowsDrag()) {
        const int nDepth = rules.m_IsFreeStanding(item) ? span.m_GetOffsetBetween() : span.m_GetSideDistance();
        // A drag that ran straight along the wall has no depth of its own, so the item takes the
        // one its rules would place it with.
        item.m_SetDepth(nDepth != 0 ? nDepth : rules.m_GetPlacedDepth(item));
    }
}

void SizeFromSymbol(CRoomItem& item, const CMPoint& pt, const CZORSymbolList* pSymbols)
{
    const std::pair<int, int> size = GetSymbolSize(item, pSymbols);
    item.m_SetWidth(size.first);
    item.m_SetDepth(size.second);
    item.m_SetWallPos(item.m_GetWallProjectedOffset(pt));
}

void FitSymbol(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, const CZORSymbolList* pSymbols)
{
    // Taken before the drawing is dropped and built again, because the build may set a new size on
    // the item.
    const int nWidth = item.m_GetWidth();
    const int nDepth = item.m_GetDepth();
    item.m_InvalidateDrawing();
    item.m_BuildMetaDraw(pData, pMapping);
    if (item.m_GetWidth() != nWidth && item.m_GetDepth() != nDepth)
        return;
    if (pSymbols != nullptr) {
        if (CZORSymbol* pEntry = GetSymbolAt(*pSymbols, item.m_GetSubType()))
            pEntry->m_SetSizeSettled(1);
    }
}

// An entry without a symbol or caption leaves the item's own in place rather than clearing it.
void SetCaption(CRoomItem& item, const ItemToAdd& itemToAdd)
{
    // The palette entry's symbol draws the item.
    if (!itemToAdd.m_strSymbol.IsEmpty())
        item.m_SetSymbolName(itemToAdd.m_strSymbol);
    if (itemToAdd.m_nFlag > 0)
        item.m_SetProperties(1);
    const CString strCaption = itemToAdd.m_GetProperty(CString(L"caption"));
    if (!strCaption.IsEmpty())
        item.m_SetExtraText(strCaption);
}

void CentreOnWall(CRoomItem& item)
{
    item.m_SetWallPos(item.m_GetWall() ? item.m_GetWall()->m_GetLength() / 2 : 0);
    item.m_InvalidateDrawing();
}

int SpanCentreOnWall(const CWall& wall, const CMPoint& ptFrom, const CMPoint& ptTo)
{
    const int64_t nLength = wall.m_GetLength();
    const int64_t nFrom = std::clamp<int64_t>(wall.m_GetProjectedOffset(ptFrom), 0, nLength);
    const int64_t nTo = std::clamp<int64_t>(wall.m_GetProjectedOffset(ptTo), 0, nLength);
    // Each end is held to the wall before the two are averaged, so this is the middle of the part
    // on the wall. On a wall of 4000, -1000 and 2000 give 1000, not 500.
    return static_cast<int>((nFrom + nTo) / 2);
}

std::pair<int, int> GetFreeWallStretch(const CRoom& room, const CRoomItem& item, const EditorRules& rules,
                                       int nPosition)
{
    const CWall* pWall = item.m_GetWall();
    if (!item.m_IsWallItem() || pWall == nullptr)
        return {0, 0};
    const int nLength = pWall->m_GetLength();
    int nLow = 0;
    int nHigh = nLength;
    for (const auto& pOther : room.m_GetItems()) {
        // Only wall items of this room on the very same wall can limit the stretch, and the item
        // never limits itself.
        if (pOther.get() == &item || !pOther->m_IsWallItem() || pOther->m_GetWall() != pWall)
            continue;
        const int nGap = MutualSpacing(item, *pOther);
        const int nRightEdge = pOther->m_GetWallPos() + nGap + pOther->m_GetRightExtent(false, false);
        const int nLeftEdge = pOther->m_GetWallPos() - pOther->m_GetLeftExtent(false, false) - nGap;
        // With nPosition at 2000, a neighbour at 1000 with an extent of 450 and a gap of 50 ends
        // at 1500 and raises the low end to that. One that covers nPosition meets neither test and
        // limits nothing.
        if (nRightEdge < nPosition)
            nLow = std::max(nLow, nRightEdge);
        if (nLeftEdge > nPosition)
            nHigh = std::min(nHigh, nLeftEdge);
    }
    // The default gap is kept only from a bare end of the wall. Where a neighbour has set the
    // limit, its spacing is already counted in.
    if (nLow == 0)
        nLow = rules.m_GetDefaultGap(item);
    if (nHigh == nLength)
        nHigh = nLength - rules.m_GetDefaultGap(item);
    return {nLow, nHigh};
}

bool IsFarOffWall(const CRoomItem& item)
{
    if (item.m_GetWallPos() < -kFarOff)
        return true;
    // On a wall of 4000 a position of 14000 still passes and 14001 is far off. Without a wall only
    // the low side is tested.
    return item.m_GetWall() != nullptr && item.m_GetWallPos() > item.m_GetWall()->m_GetLength() + kFarOff;
}

// ---- keeping a wall item inside its wall ----

bool FitToWall(CRoomItem& item, const EditorRules& rules, FitVariant variant, bool bRaiseToMinimum)
{
    CWall* pWall = WallToFitIn(item);
    if (pWall == nullptr)
        return false;
    const bool bFirst = variant == FitVariant::Placing;
    const bool bSecond = variant == FitVariant::Resizing;
    const int64_t nMinimum = GetMinimumSizeOf(item, rules, bFirst, bSecond);
    const auto [a, b] = UsableSpan(*pWall, rules);
    const bool bIgnoresLimits = item.m_IgnoresWallLimits();
    // Negative margins this large let such an item stand up to 100000 beyond either end before it
    // is moved, and they keep the too-short test below from ever holding for it.
    const int64_t l = bIgnoresLimits ? -100000 : item.m_GetLeftExtent(bFirst, bSecond);
    const int64_t r = bIgnoresLimits ? -100000 : item.m_GetRightExtent(bFirst, bSecond);
    const int64_t nPos = item.m_GetWallPos();
    int64_t nWidth = std::abs(int64_t{item.m_GetWidth()});
    // A placed item may stay narrower than its minimum unless the caller asks for it to be raised.
    // Moving and resizing always raise it.
    if (bRaiseToMinimum || variant != FitVariant::Placing)
        nWidth = std::max(nWidth, nMinimum);
    const int64_t nStartWidth = nWidth;
    int64_t nNewPos = nPos;
    // Here the margins together are longer than the span. With b at 800, both margins at 500 and a
    // width of 1000, the width loses 200 and the middle goes to 400.
    if (b < l + r) {
        nWidth += b - (l + r);
        nNewPos = b / 2;
    } else if (nPos - l < a) {
        if (variant == FitVariant::Resizing) {
            const int64_t nExcess = a - nPos + l;
            // Resizing cuts off the overhang and leaves the other end alone. With a at 0, a
            // position of 300, a margin of 500 and a width of 1000, the excess is 200: the middle
            // goes to 400, the width to 800 and the far end stays at 800.
            nNewPos = nPos + nExcess / 2;
            nWidth -= nExcess;
            if (nWidth < nMinimum) {
                // The cut would go below the minimum, so the item takes the minimum and starts at
                // the span's end. Its far end then moves: a minimum of 300 from 0 puts the middle
                // at 150.
                nWidth = nMinimum;
                nNewPos = a + nWidth / 2;
            }
        } else {
            // Any other variant keeps the width and slides the item in: a margin of 500 from 0
            // turns a position of 300 into 500.
            nNewPos = a + l;
        }
    } else if (nPos + r > b) {
        if (variant == FitVariant::Resizing) {
            const int64_t nExcess = nPos + r - b;
            nWidth -= nExcess;
            if (nWidth < nMinimum) {
                nWidth = nMinimum;
                nNewPos = b - nWidth / 2;
            } else {
                // The overhang at the far end moves the middle back by half: with b at 4000, a
                // position of 3700 and a margin of 500, it goes to 3600.
                nNewPos = nPos - nExcess / 2;
            }
        } else {
            nNewPos = b - r;
        }
    }
    // A wall too short for the item at its minimum: the item stays as it is
    // rather than shrink below its minimum or turn over.
    if (nWidth < nStartWidth && nWidth < nMinimum)
        return false;
    // The sums above use the width without its sign, so an item stored with a negative width gets
    // its sign back here.
    if (nWidth >= 1 && item.m_GetWidth() < 0)
        nWidth = -nWidth;
    const auto clampInt = [](int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); };
    // True means the item really changed. When nothing moves, the drawing is not invalidated.
    if (clampInt(nNewPos) == item.m_GetWallPos() && clampInt(nWidth) == item.m_GetWidth())
        return false;
    item.m_SetWallPos(clampInt(nNewPos));
    item.m_SetWidth(clampInt(nWidth));
    item.m_InvalidateDrawing();
    return true;
}

bool Refit(CRoomItem& item, const EditorRules& rules)
{
    CWall* pWall = WallToFitIn(item);
    if (pWall == nullptr)
        return false;
    const int64_t nMinimum = GetMinimumSizeOf(item, rules, false, false);
    // The item may have been left narrower than its minimum, so the width is raised before the
    // move. It is passed on without its sign.
    const int64_t nWidth = std::max<int64_t>(std::abs(int64_t{item.m_GetWidth()}), nMinimum);
    const auto [a, b] = UsableSpan(*pWall, rules);
    // A wall too short for the item at its minimum: the item stays as it is
    // rather than shrink below its minimum (the item moves itself in, and
    // shrinks only by what its margins overrun the span).
    if (!item.m_IgnoresWallLimits()) {
        const int64_t nMargins = int64_t{item.m_GetLeftExtent(false, false)} + item.m_GetRightExtent(false, false);
        // With b at 700 and both margins and width at 1000, the item would shrink to 700. That is
        // refused for a minimum of 800 and let through for one of 600.
        if (b < nMargins && nWidth + b - nMargins < nMinimum)
            return false;
    }
    const auto clampInt = [](int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); };
    // The item makes the move itself, and its answer is passed back unchanged. The 64-bit sums are
    // clamped first so that narrowing them cannot wrap round.
    return item.m_MoveAlongWall(clampInt(nWidth), clampInt(a), clampInt(b), false);
}

} // namespace EditorOperations

} // namespace Quorin

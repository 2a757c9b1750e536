/*
 * Stores the title of a room or named area in the plan, steps its text size, places it, and turns
 * its name and the area's sizes into lines of text. m_GetTitleText settles the wording,
 * m_GetNameLines breaks it up, and m_BuildLines puts size or energy lines beside it. Handles and
 * taps work on m_rcCached and m_nSizeLinesOffset, which describe the last layout, so they are only
 * as fresh as that. Each field is read back in the order it was written, with the file version
 * deciding about later additions.
 */
#include "items/RoomItemTitle.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/ItemIds.h"
#include "items/ItemSize.h"
#include "items/RoomItemExtender.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Files from this version store the title's custom description.
constexpr int32_t kVersionTitleCustomDescription = 4102;
// Files above this version follow a room title with its area's index.
constexpr int32_t kVersionAreaIndexLast = 3008;

// The names a room has before the surveyor names it, both shown as this.
const wchar_t kNewRoom[] = L"(New_Room)";
const wchar_t kNoTitle[] = L"(No_Title)";
const wchar_t kUnnamed[] = L"Unnamed";

// A dragged title may stand this far outside its room's bounds in all,
// half on each side.
constexpr int kUserPlacedMargin = 1000;
// The title's rectangle for part 32 is grown by this much in all.
constexpr int kGrownPartMargin = 2;
// Parts 30 and 31 divide the title's rectangle at the line where the sizes begin; a part number
// with no case of its own gets the whole rectangle.
constexpr int32_t kPartNames = 30;
constexpr int32_t kPartSizes = 31;
constexpr int32_t kPartGrown = 32;

// The area kinds of the room-type keys; any other key gives kind 14.
struct RoomTypeRow {
    const wchar_t* pszKey;
    int32_t nKind;
};
// Kinds 9 to 12 have no key, so a kind cannot be taken from a row's position.
constexpr RoomTypeRow kRoomTypes[] = {
    {L"Hall", 0},        {L"Bedroom", 1}, {L"Bathroom", 2},   {L"ShowerRoom", 3},    {L"Garage", 4},
    {L"WC", 5},          {L"Reception", 6}, {L"Kitchen", 7},  {L"Conservatory", 8}, {L"OtherRoom", 13},
};
constexpr int32_t kOtherKind = 14;

// Callers add and multiply in 64 bits and come back through here, so a result of 3000000000 ends
// at 2147483647 instead of wrapping to a negative number.
int ClampToInt(int64_t v)
{
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// ---- CRoomItemTitle ----

// The item part is built by the most derived class.
CRoomItemTitle::CRoomItemTitle()
    : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
{
}

CRoomItemTitle::~CRoomItemTitle() = default;

// The order of these fields is the file format, and m_LoadTitle must mirror it. The text size is
// not among them; it has its own pair of methods.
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
    // Without plan data the current version is assumed, so the record is read in its newest form.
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
    // Reading this from an older file would swallow data that belongs to whatever follows the
    // title.
    if (nVersion >= kVersionTitleCustomDescription)
        ar >> m_strCustomDescription;
    // The record holds no room, so the link comes from the caller.
    m_pRoom = pRoom;
    return true;
}

// Writes the bare number, with zero for the default size; the matching m_LoadTextSize has to be
// called at the same point of the archive.
void CRoomItemTitle::m_SaveTextSize(CArchive& ar) const
{
    ar << m_nTextSize;
}

void CRoomItemTitle::m_LoadTextSize(CArchive& ar)
{
    ar >> m_nTextSize;
}

// Steps by a tenth and stays between half and twice the default. Zero means the default, both
// coming in and going out. With a default of 200, a larger step from 0 gives 220; a smaller step
// from there gives 198, which is less than 10 away from 200, so 0 is returned. A larger step from
// 390 would give 429 and stops at 400.
int32_t CRoomItemTitle::m_GetSteppedTextSize(int32_t nCurrent, int32_t nDefault, bool bLarger)
{
    // In 64 bits: a size read from a damaged plan may be anything.
    const int64_t d = nDefault;
    const int64_t nFrom = nCurrent != 0 ? nCurrent : d;
    int64_t nSize = 0;
    if (bLarger) {
        nSize = nFrom * 11 / 10;
        if (nSize > 2 * d)
            return ClampToInt(2 * d);
    } else {
        nSize = nFrom * 9 / 10;
        if (nSize < d / 2)
            return ClampToInt(d / 2);
    }
    // A step that comes back close to the default is the default.
    const int64_t nFromDefault = nSize > d ? nSize - d : d - nSize;
    // For a default from 0 to 19 the quotient is zero, so no size is turned back into the default.
    if (nFromDefault < d / 20)
        return 0;
    return ClampToInt(nSize);
}

void CRoomItemTitle::m_MakeTextLarger(const CTextSizes& sizes)
{
    m_nTextSize = m_GetSteppedTextSize(m_nTextSize, sizes.m_GetTextHeight(1), true);
}

void CRoomItemTitle::m_MakeTextSmaller(const CTextSizes& sizes)
{
    m_nTextSize = m_GetSteppedTextSize(m_nTextSize, sizes.m_GetTextHeight(1), false);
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

// The area's room takes precedence, and m_pRoom counts only for a title without an area. An area
// that has no room gives null even when m_pRoom is set.
CRoom* CRoomItemTitleRoom::m_GetRoom() const
{
    return m_pNamedArea != nullptr ? m_pNamedArea->m_GetRoom() : m_pRoom;
}

CRect CRoomItemTitleRoom::m_GetHandleRect(CZORMapping* pMapping, int32_t nPart)
{
    if (pMapping == nullptr)
        return CRect();
    const CMRect& c = m_rcCached;
    // Where the size lines begin, below the name lines.
    const int nSplit = ClampToInt(static_cast<int64_t>(m_ptPos.y) + m_nSizeLinesOffset);
    CMRect rc = c;
    // With the position at y 150 and an offset of 40 the split is at 190: part 30 runs from the
    // top to 190, part 31 from 190 to the bottom.
    switch (nPart) {
    case kPartNames:
        rc = CMRect(c.left, c.top, c.right, nSplit);
        break;
    case kPartSizes:
        rc = CMRect(c.left, nSplit, c.right, c.bottom);
        break;
    case kPartGrown:
        rc.m_InflateRect(kGrownPartMargin, kGrownPartMargin);
        break;
    default:
        break;
    }
    // A title not laid out yet is found at its position.
    if (c.m_IsRectNull() && rc.m_Width() == 0)
        rc = CMRect(m_ptPos, m_ptPos);
    return pMapping->m_WorldToScreenRect(rc);
}

// The point is in the same coordinates as m_rcCached, not in screen ones. Without a drawing the
// rectangle alone decides.
bool CRoomItemTitleRoom::m_HitTest(const CZORMapping* pMapping, const CMPoint& pt) const
{
    if (!m_rcCached.m_PtInRect(pt))
        return false;
    // Within the rectangle only what is drawn takes the tap.
    return m_pMetaDraw == nullptr || m_pMetaDraw->m_HitTest(pt, pMapping);
}

bool CRoomItemTitleRoom::m_SaveTitle(CArchive& ar)
{
    if (!m_SaveRecord(ar))
        return false;
    // Stays -1 when the title has no area or no room to look it up in.
    int32_t nIndex = -1;
    CRoom* pRoom = m_GetRoom();
    if (pRoom != nullptr && m_pNamedArea != nullptr)
        nIndex = pRoom->m_GetNamedAreaIndex(m_pNamedArea);
    // Written even when it is -1, because m_LoadTitle expects a number here in every file above
    // version 3008.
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
        // Read to move the archive past it; the value is not kept and m_pNamedArea is left as it
        // was.
        ar >> nIndex;
    }
    return true;
}

// A cupboard hides whatever name was entered. Line breaks are removed before the test for
// emptiness, so a name made only of them counts as no title, while one made only of blanks is
// returned as it is.
CString CRoomItemTitleRoom::m_GetTitleText() const
{
    CRoom* pRoom = m_GetRoom();
    if (pRoom != nullptr && pRoom->m_IsCupboard())
        return CString(L"(Cupboard)");
    CString str = m_strName;
    str.Replace(CString(L"\r\n"), CString());
    if (str.IsEmpty())
        return CString(kNoTitle);
    return str;
}

// Gives one line per word, except that a single character joins the word before it: "Bedroom 2" is
// one line, "Dining Room" two. Only one such character is joined, so "Bed A B" becomes "Bed A" and
// "B". A name of blanks alone gives no lines.
std::vector<CString> CRoomItemTitleRoom::m_GetNameLines(bool bEnergyView) const
{
    CString strText = m_GetTitleText();
    // Must come before the building part is put in front, since the text would then no longer
    // equal either placeholder.
    if (strText == kNewRoom || strText == kNoTitle)
        strText = kUnnamed;
    const CRoom* pRoom = m_GetRoom();
    // Part 0 adds nothing. A part called Main turns "Kitchen" into "MAIN: Kitchen", which is then
    // split like any other text into "MAIN:" and "Kitchen".
    if (bEnergyView && pRoom != nullptr && pRoom->m_GetBuildingPart() != 0) {
        CString strPart = CRoom::m_GetBuildingPartName(pRoom->m_GetBuildingPart());
        strPart.MakeUpper();
        strText = strPart + CString(L": ") + strText;
    }

    std::vector<CString> lines;
    // The added blank ends the last word. Without it find would return npos, nBlank + 1 would wrap
    // to 0, nothing would be erased and the loop would never end.
    std::wstring rest = strText.imp + L" ";
    for (;;) {
        rest.erase(0, std::min(rest.find_first_not_of(L' '), rest.size()));
        if (rest.empty())
            break;
        // The rest always ends in a blank.
        const size_t nBlank = rest.find(L' ');
        std::wstring word = rest.substr(0, nBlank);
        rest.erase(0, nBlank + 1);
        rest.erase(0, std::min(rest.find_first_not_of(L' '), rest.size()));
        // A word of one character stays with the word before it.
        if (rest.find(L' ') == 1) {
            word += L' ';
            word += rest[0];
            rest.erase(0, 1);
        }
        // Done after the split, so that "Utility_Room" is shown with a blank but stays on one
        // line.
        std::replace(word.begin(), word.end(), L'_', L' ');
        lines.emplace_back(word);
    }
    return lines;
}

// Fills the two lists for the layout and returns the full title joined by blanks. The returned
// text does not depend on bTitleLines, which is why the words are fetched even when no title lines
// are wanted.
CString CRoomItemTitleRoom::m_BuildLines(std::vector<CString>& titleLines, std::vector<CString>& sizeLines,
                                         bool bEnergyView, bool bTitleLines, bool bSizeLines) const
{
    const std::vector<CString> words = m_GetNameLines(bEnergyView);
    titleLines.clear();
    if (bTitleLines)
        titleLines = words;

    sizeLines.clear();
    const CRoom* pRoom = m_GetRoom();
    // The energy view puts the room's state in place of its sizes and ignores bSizeLines. "heated"
    // appears only below "habitable", so a heated room that is not habitable gets neither.
    if (bEnergyView) {
        if (pRoom != nullptr) {
            if (pRoom->m_IsRoomInRoof())
                sizeLines.emplace_back(L"room in roof");
            if (pRoom->m_IsHabitable() != 0) {
                sizeLines.emplace_back(L"habitable");
                if (pRoom->m_IsHeated() != 0)
                    sizeLines.emplace_back(L"heated");
            }
        }
    } else if (bSizeLines && pRoom != nullptr && m_pNamedArea != nullptr &&
               m_pNamedArea == pRoom->m_GetFirstNamedArea() && pRoom->m_GetData() != nullptr) {
        // Reached only for the title of the room's first named area; titles of further areas get
        // no size lines, even with bSizeLines set.
        const CZORData* pData = pRoom->m_GetData();
        const bool bMetres = pData->m_GetFPShowsMetres() != 0;
        const bool bFeet = pData->m_GetFPShowsFeet() != 0;
        const bool bCoarse = pData->m_GetSizeTextOption() != 0;
        const bool bLargestFirst = pData->m_GetLargestSizeFirst() != 0;
        const CString strWidthCaption = m_pNamedArea->m_GetWidthCaption();
        const CString strHeightCaption = m_pNamedArea->m_GetHeightCaption();
        const int32_t nWidth = m_pNamedArea->m_GetWidth();
        const int32_t nHeight = m_pNamedArea->m_GetHeight();
        // One caption is enough to choose the captioned form; the other may then be empty.
        if (!strWidthCaption.IsEmpty() || !strHeightCaption.IsEmpty())
            sizeLines = Text::m_SizeLinesWithCaptions(nWidth, nHeight, strWidthCaption, strHeightCaption, false,
                                                      bMetres, bFeet, bCoarse, bLargestFirst,
                                                      pData->m_GetUnits());
        else
            sizeLines = Text::m_SizeLines(nWidth, nHeight, false, bMetres, bFeet, bCoarse, bLargestFirst,
                                          pData->m_GetUnits());
    }

    // Keeps the two lists from both being empty, so a caller has at least one line to work with.
    if (titleLines.empty() && sizeLines.empty())
        titleLines.emplace_back(L" ");

    CString strText;
    for (const CString& word : words) {
        if (!strText.IsEmpty())
            strText += CString(L" ");
        strText += word;
    }
    return strText;
}

// A cupboard's title is not shown on the plan, although m_GetTitleText has a text for it.
bool CRoomItemTitleRoom::m_IsTitleShown() const
{
    const CRoom* pRoom = m_GetRoom();
    return m_pNamedArea != nullptr && m_pNamedArea->m_IsTitleOnPlan() && m_pNamedArea->m_HasTitle() &&
           !(pRoom != nullptr && pRoom->m_IsCupboard());
}

// Any building part other than 0 is enough here, even for a cupboard or a title switched off on
// the plan.
bool CRoomItemTitleRoom::m_IsTitleShownEPC() const
{
    if (m_IsTitleShown())
        return true;
    const CRoom* pRoom = m_GetRoom();
    return pRoom != nullptr && pRoom->m_GetBuildingPart() != 0;
}

// With both units off there is nothing to print, so that test comes before the area's own setting.
// A setting of 1 then shows the sizes outright; for other values the area decides from the units.
bool CRoomItemTitleRoom::m_AreSizesShown() const
{
    const CZORData* pData = m_GetData();
    if (pData == nullptr || m_pNamedArea == nullptr)
        return false;
    const bool bMetres = pData->m_GetFPShowsMetres() != 0;
    const bool bFeet = pData->m_GetFPShowsFeet() != 0;
    if (!bMetres && !bFeet)
        return false;
    if (m_pNamedArea->m_GetSizesOnPlan() == 1)
        return true;
    return m_pNamedArea->m_IsSizesOnPlan(bMetres, bFeet);
}

// True in just the cases where the energy branch of m_BuildLines adds a line. Heating needs no
// test because it is listed only for habitable rooms. A new line there needs its condition here.
bool CRoomItemTitleRoom::m_AreEPCLinesShown(const CRoom* pRoom)
{
    return pRoom != nullptr && (pRoom->m_IsRoomInRoof() || pRoom->m_IsHabitable() != 0);
}

// A title the user has not placed is centred across the rectangle, a quarter of the way down: a
// top of 1000 and a height of 2000 give y 1500. A placed title stays put unless it lies outside
// the room's widened bounds, and then goes to the nearest point on their edge. Without a room it
// is not moved.
void CRoomItemTitleRoom::m_PlaceTitle(CRoom* pRoom, const CMRect& rc)
{
    if (m_bUserPlaced == 0) {
        m_ptPos = CMPoint(rc.m_CenterPoint().x, ClampToInt(static_cast<int64_t>(rc.top) + rc.m_Height() / 4));
        return;
    }
    if (pRoom == nullptr)
        return;
    CMRect box = pRoom->m_GetBounds();
    box.m_InflateRect(kUserPlacedMargin, kUserPlacedMargin);
    // std::clamp below needs its lower limit not to exceed the upper one, which a rectangle with
    // swapped sides would break.
    box.m_NormalizeRect();
    if (box.m_PtInRect(m_ptPos))
        return;
    const CMPoint pt(std::clamp(m_ptPos.x, box.left, box.right), std::clamp(m_ptPos.y, box.top, box.bottom));
    m_SetPos(pt);
}

// The key is a type, optionally followed by a slash and a habitable mark. "Bedroom/habitable" sets
// the room's flag to 1 and the area's kind to 1. A key without a slash sets the flag to -1, and an
// unknown mark leaves it alone.
void CRoomItemTitleRoom::m_ApplyRoomType(const CString& strKey, Factory* pFactory)
{
    CRoom* pRoom = m_GetRoom();
    CString strType = strKey;
    const int nSlash = strKey.Find(L'/');
    if (nSlash < 0) {
        if (pRoom != nullptr)
            pRoom->m_SetHabitable(-1);
    } else {
        const CString strHabitable = strKey.Mid(static_cast<size_t>(nSlash) + 1);
        if (pRoom != nullptr) {
            if (strHabitable.CompareNoCase(CString(L"habitable")) == 0)
                pRoom->m_SetHabitable(1);
            else if (strHabitable.CompareNoCase(CString(L"nonhabitable")) == 0)
                pRoom->m_SetHabitable(0);
        }
        strType = strKey.LeftChars(nSlash);
    }
    // The habitable flag has already been set by now; a side of the house misses only the kind and
    // the description items.
    if (m_pNamedArea == nullptr || (pRoom != nullptr && pRoom->m_IsSideOfHouse()))
        return;
    // An unlisted key ends as 14, which is distinct from the 13 of "OtherRoom".
    int32_t nKind = kOtherKind;
    for (const RoomTypeRow& row : kRoomTypes) {
        if (strType == row.pszKey) {
            nKind = row.nKind;
            break;
        }
    }
    m_pNamedArea->m_SetKind(nKind);
    m_pNamedArea->m_CreateDescriptionItems(pFactory);
}

// The name state belongs to the whole room, so only the title of its first named area may change
// it; for other titles the call does nothing.
void CRoomItemTitleRoom::m_ResetRoomNameState(int32_t nState)
{
    CRoom* pRoom = m_GetRoom();
    if (pRoom != nullptr && m_pNamedArea != nullptr && m_pNamedArea == pRoom->m_GetFirstNamedArea())
        pRoom->m_SetNameState(nState);
}


/*
 * Builds display-list entries for white shapes with a black outline and a short label. Two shared
 * classes do most of the drawing: a symbol's constructor hands them its numbers and text, which
 * they keep and read on every build. A box build first raises the item to the symbol's size and
 * then draws from the item; a circle build never reads the item. Pen and fill are set before the
 * shape, and the label follows it so that the white fill can't cover the text.
 */
#include "drawing/symbols/Energy.h"

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/MRect.h"
#include "items/RoomItem.h"

#include <algorithm>

namespace Quorin::symbols {

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSolid = 0;
// Labels are bold, black and centred on their anchor.
constexpr int kBold = 1;
constexpr int kCentred = 6;
constexpr int kSymbolText = 32;

// Handles: 0 and 1 at the sides, 6 behind the wall line.
constexpr int kBehindHandle = 6;

constexpr int kFireplaceDepth = 500;
constexpr int kFireplaceNarrowest = 500;
constexpr int kFireplaceWidest = 3000;

// A black outline filled white.
void SetWhiteOutlined(CMetaDraw& list)
{
    list.m_SetPen(0, kBlack, kSolid);
    list.m_SetFill(1, kWhite, 1);
}

void AddLabel(CMetaDraw& list, const CDrawTransform& transform, const wchar_t* pszText, int nSize,
              const CMPoint& pt)
{
    list.m_AddText(transform, pt, CString(pszText), nSize, kBold, 0, kBlack, kCentred, kSymbolText);
}

// Boxes that raise the item to 500 x 500, set that as its minimum size,
// and are placed on the wall at that size.
constexpr LabelledBox::Look OnWallBox(const wchar_t* pszLabel, int nTextSize)
{
    return {pszLabel, nTextSize, 500, 500, 500, true, true, 0};
}

// The small circles of the detectors and extinguishers.
constexpr int kSmallRadius = 150;
constexpr int kSmallCircle = 400;
constexpr int kLargeRadius = 250;
constexpr int kLargeCircle = 500;

} // namespace

// The label's pointer is copied, not its text, so the text must outlive the symbol; the string
// literals passed below do.
LabelledBox::LabelledBox(const Look& look)
    : m_look(look)
{
}

// Each dimension is raised on its own, and one that is already larger stays: for boiler_b_sqr, 480
// by 300, an item of 400 by 350 becomes 480 by 350.
void LabelledBox::m_FitItem(CRoomItem& item)
{
    if (m_look.nMinSize > 0)
        item.m_SetMinSize(m_look.nMinSize);
    if (item.m_GetWidth() < m_look.nDefaultWidth)
        item.m_SetWidth(m_look.nDefaultWidth);
    if (item.m_GetDepth() < m_look.nDefaultDepth)
        item.m_SetDepth(m_look.nDefaultDepth);
}

void LabelledBox::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    // Fitting comes before the sizes are read, so the box, the label's anchor and the handles all
    // work from the raised item.
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();
    SetWhiteOutlined(list);
    // Halving truncates, so an odd width is drawn one unit narrower: 501 gives -250 to 250.
    list.m_AddRect(transform, CMRect(-w / 2, 0, w / 2, d));
    AddLabel(list, transform, m_look.pszLabel, m_look.nTextSize, CMPoint(0, d / 2));
    list.m_AddSizeHandles(item, transform, m_look.nHandleMode, kBehindHandle);
}

LabelledCircle::LabelledCircle(int nRadius, int nDefaultSize, const SymbolLabel& label)
    : m_nRadius(nRadius)
    , m_nDefaultSize(nDefaultSize)
    , m_label(label)
{
}

void LabelledCircle::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    SetWhiteOutlined(list);
    // The bounding square starts at y = 0, so the centre lies at (0, radius): a radius of 150
    // spans -150 to 150 across and 0 to 300 in depth.
    list.m_AddCircle(transform, CMRect(-m_nRadius, 0, m_nRadius, 2 * m_nRadius));
    AddLabel(list, transform, m_label.pszText, m_label.nSize, CMPoint(m_label.x, m_label.y));
}

void energy_fireplace::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    // The limits apply to the drawn box only. An item 200 wide gets a box from -250 to 250 and one
    // 4000 wide a box of 3000, while the handles are still given the item with its own width.
    const int c = std::clamp(item.m_GetWidth(), kFireplaceNarrowest, kFireplaceWidest);
    const int h = c / 2;
    SetWhiteOutlined(list);
    list.m_AddRect(transform, CMRect(-h, 0, h, kFireplaceDepth));
    AddLabel(list, transform, L"FP", 300, CMPoint(0, kFireplaceDepth / 2));
    list.m_AddSizeHandles(item, transform, 0, kBehindHandle);
}

boiler_b_sqr::boiler_b_sqr() : LabelledBox({L"B", 200, 480, 300, 480, false, false, 1}) {}
energy_boiler::energy_boiler() : LabelledBox(OnWallBox(L"BLR", 200)) {}
energy_cu::energy_cu() : LabelledBox(OnWallBox(L"CONS", 150)) {}
energy_elecmeter::energy_elecmeter() : LabelledBox(OnWallBox(L"EMtr", 150)) {}
energy_flue::energy_flue() : LabelledBox(OnWallBox(L"FLU", 200)) {}
energy_gasmeter::energy_gasmeter() : LabelledBox(OnWallBox(L"GMtr", 150)) {}
energy_hatch::energy_hatch() : LabelledBox({L"LHT", 200, 500, 500, 500, true, false, 1}) {}
energy_prog::energy_prog() : LabelledBox(OnWallBox(L"PRG", 200)) {}
energy_stat::energy_stat() : LabelledBox(OnWallBox(L"RSt", 200)) {}
energy_stopcock::energy_stopcock() : LabelledBox(OnWallBox(L"SCck", 150)) {}
energy_ufhm::energy_ufhm() : LabelledBox(OnWallBox(L"UFHM", 150)) {}
energy_watercyl::energy_watercyl() : LabelledBox(OnWallBox(L"WCyl", 150)) {}
// The fire exit keeps the editing code's minimum width.
fire_exit::fire_exit() : LabelledBox({L"Fire Exit", 130, 550, 550, 0, true, true, 1}) {}

// The last two numbers anchor the label near the circle's centre, (0, 250) or (0, 150). They
// aren't derived from the radius, so a new radius needs new ones.
boiler_b::boiler_b() : LabelledCircle(kLargeRadius, kLargeCircle, {L"B", 250, 10, 250}) {}
boiler_hwc::boiler_hwc() : LabelledCircle(kLargeRadius, kLargeCircle, {L"HWC", 170, 10, 250}) {}
boiler_wc::boiler_wc() : LabelledCircle(kLargeRadius, kLargeCircle, {L"WC", 250, 10, 250}) {}
dry_extinguisher::dry_extinguisher() : LabelledCircle(kSmallRadius, kSmallCircle, {L"D/E", 130, 10, 170}) {}
fire_blanket::fire_blanket() : LabelledCircle(kSmallRadius, kSmallCircle, {L"F/B", 130, 10, 160}) {}
foam_extinguisher::foam_extinguisher() : LabelledCircle(kSmallRadius, kSmallCircle, {L"F/E", 130, 10, 160}) {}
heat_detector::heat_detector() : LabelledCircle(kSmallRadius, kSmallCircle, {L"H/D", 130, 10, 160}) {}
smoke_detector::smoke_detector() : LabelledCircle(kSmallRadius, kSmallCircle, {L"S/D", 130, 10, 160}) {}
water_extinguisher::water_extinguisher() : LabelledCircle(kSmallRadius, kSmallCircle, {L"W/E", 130, 10, 160}) {}
cod_detector::cod_detector() : LabelledCircle(kSmallRadius, kSmallCircle, {L"CO/D", 100, 7, 160}) {}

} // namespace Quorin::symbols

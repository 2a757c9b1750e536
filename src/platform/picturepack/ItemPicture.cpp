// Palette pictures drawn from the item's own display list, so that a
// palette shows what the plan draws. The item is made as the editing build
// makes it, on a straight wall, and fitted into the picture; items that sit
// in a wall opening are shown with a stretch of that wall.

#include "platform/picturepack/PictureRender.h"

#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "editing/EditorItemKinds.h"
#include "editing/WallEditor.h"
#include "editing/EditorWallItemCreator.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemCupboard.h"
#include "items/RoomItemDoorKinds.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemSimple.h"
#include "model/RoomItemHeaders.h"
#include "model/Wall.h"
#include "platform/cairo/DrawCairo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWallThickness = 100;
// The scratch drawing that finds how far the item reaches.
constexpr int kScratchSize = 1200;
constexpr double kScratchScale = 0.05;
constexpr int kStrokeColour = 0x333333;
constexpr int kMargin = 3;

// A straight chain wall along the x axis, the room below it (y > 0).
class PictureWall : public CWall {
public:
    PictureWall()
        : CWall(nullptr, nullptr, nullptr)
    {
        m_ptStart = CMPoint(-20000, 0);
        m_vDirection = CMVector(40000, 0);
    }
    CMPoint m_GetEnd() const override { return m_ptStart + m_vDirection; }
    int m_IsChainWall() const override { return 1; }
    int m_IsOutsideAt(int) const override { return 0; }
    int32_t m_GetThicknessAt(int, int, int) const override { return kWallThickness; }
};

// Doors, windows, garage doors, fireplaces and radiators are shown with a
// stretch of their wall.
bool SitsInTheWall(int nKind)
{
    return nKind == ItemKind::kDoor || nKind == 0 || nKind == 1 || nKind == 7 || nKind == 2;
}

// Openings show the floor they lead onto, which the plan fills with the
// room's colour.
bool IsAnOpening(int nKind)
{
    return nKind == ItemKind::kDoor || nKind == 0 || nKind == 7;
}

int32_t CupboardDoorKind(const std::string& strDoor)
{
    static const char* const kDoors[] = {"single", "double", "patio", "opening", "sliding", "folding"};
    for (int32_t i = 0; i < 6; ++i)
        if (strDoor == kDoors[i])
            return i;
    return 0;
}

// The properties the palette hands to the new item, as far as they change
// its drawing.
void ApplyProperties(CRoomItem& item, const PictureEntry& entry)
{
    if (auto* pCupboard = dynamic_cast<CRoomItemCupboard*>(&item); pCupboard && entry.m_Fields.count("door"))
        pCupboard->m_SetDoorKind(CupboardDoorKind(entry.m_Get("door")));
    if (auto* pFireplace = dynamic_cast<CRoomItemFireplace*>(&item)) {
        pFireplace->m_SetChimney(entry.m_GetInt("chimney", 1) != 0);
        pFireplace->m_SetHearth(entry.m_GetInt("hearth", 1) != 0);
        pFireplace->m_SetBreastWidth(entry.m_GetInt("breast", 0));
    }
    if (auto* pBifold = dynamic_cast<RoomItemDoorBifold*>(&item)) {
        pBifold->m_SetLeftPanels(entry.m_GetInt("leftPanels", 2));
        pBifold->m_SetRightPanels(entry.m_GetInt("rightPanels", 0));
    }
    if (auto* pCustom = dynamic_cast<CRoomItemCustom*>(&item))
        pCustom->m_SetWallFill(entry.m_GetInt("wallfill", 0) != 0);
    if (entry.m_GetInt("flags", 0) > 0)
        item.m_SetProperties(1);
}

std::unique_ptr<CRoomItem> MakeItem(CWall& wall, const PictureEntry& entry, std::string& strError)
{
    const int nKind = entry.m_GetInt("kind", -1);
    const int nSubType = entry.m_GetInt("sub", -1);
    const CString strSymbol = Text::m_FromUtf8(entry.m_Get("symbol"));
    ItemClass cls = ItemClass::DoorSingle;
    if (nKind == ItemKind::kDoor) {
        if (!GetDoorClass(nSubType, cls)) {
            strError = "no door of sub-type " + std::to_string(nSubType);
            return nullptr;
        }
    } else {
        const ItemKindRow* pRow = FindItemKindRow(nKind, nSubType);
        if (!pRow) {
            strError = "no item of kind " + std::to_string(nKind);
            return nullptr;
        }
        cls = pRow->m_class;
    }
    const Quorin::EditorItemClassRow* pMaker = Quorin::FindEditorItemClass(cls);
    if (!pMaker || !pMaker->m_pMake) {
        strError = "the item of kind " + std::to_string(nKind) + " is not made here";
        return nullptr;
    }
    std::unique_ptr<CRoomItem> pItem = pMaker->m_pMake(&wall, nullptr, MakeItemArgs(nKind, nSubType, strSymbol));
    if (!pItem) {
        strError = "the item of kind " + std::to_string(nKind) + " could not be made";
        return nullptr;
    }
    if (!strSymbol.IsEmpty())
        pItem->m_SetSymbolName(strSymbol);
    pItem->m_SetDefaultSize();
    // A size of the picture's own where the default one is made for a room.
    pItem->m_SetWidth(entry.m_GetInt("width", pItem->m_GetWidth()));
    pItem->m_SetDepth(entry.m_GetInt("depth", pItem->m_GetDepth()));
    pItem->m_SetWallPos(20000);
    ApplyProperties(*pItem, entry);
    return pItem;
}

// The picture's colours: black lines and texts in the line colour and, for items in
// a wall opening, the room's fill (black without a room) in white, the
// floor the opening leads onto.
class PictureDrawing : public CZORDrawCairo {
public:
    PictureDrawing(cairo_t* pContext, CZORMapping* pMapping, bool bWhiteRoom, int nLineColour)
        : CZORDrawCairo(pContext, pMapping, nullptr, Quorin::Units::Metres)
        , m_bWhiteRoom(bWhiteRoom)
        , m_nLineColour(nLineColour)
    {
    }
    // Hairlines are drawn a whole pixel wide: at a picture's size a half
    // pixel line comes out pale grey, like a disabled button.
    void m_SelectPen(const CZORDrawItemPen& pen) override
    {
        const int nWidth = std::max(1, pen.m_GetWidth());
        const int nColour = pen.m_GetColour() == 0 ? m_nLineColour : pen.m_GetColour();
        CZORDrawCairo::m_SelectPen(CZORDrawItemPen(nColour, nWidth, pen.m_GetStyle()));
    }
    void m_SetTextAlign(int nColour, int nAlign) override
    {
        CZORDrawCairo::m_SetTextAlign(nColour == 0 ? m_nLineColour : nColour, nAlign);
    }
    void m_SelectBrush(const FillStyle& brush) override
    {
        if (m_bWhiteRoom && brush.m_GetColour() == 0)
            CZORDrawCairo::m_SelectBrush(FillStyle(brush.m_GetStyle(), 0xFFFFFF, brush.m_GetAlpha()));
        else
            CZORDrawCairo::m_SelectBrush(brush);
    }

private:
    bool m_bWhiteRoom;
    int m_nLineColour;
};

// The lines' colour: the stroke colour, or the entry's "accent" (RRGGBB)
// as the energy items have it; as a drawing colour, 0x00BBGGRR.
int LineColour(const PictureEntry& entry)
{
    const std::string strAccent = entry.m_Get("accent");
    if (strAccent.size() != 6)
        return kStrokeColour;
    const long n = std::strtol(strAccent.c_str(), nullptr, 16);
    return static_cast<int>(((n >> 16) & 0xFF) | (n & 0xFF00) | ((n & 0xFF) << 16));
}

// Draws the wall stretch and the item's display list with the mapping.
void DrawItem(cairo_t* pContext, CZORMapping& mapping, CRoomItem& item, const CMRect& rcWall, bool bOpening,
              int nLineColour = kStrokeColour)
{
    PictureDrawing drawing(pContext, &mapping, bOpening, nLineColour);
    if (!rcWall.m_IsRectNull()) {
        const CRect rc = mapping.m_WorldToScreenRect(rcWall);
        drawing.m_FillRectColour(rc, kStrokeColour, 255);
    }
    CMetaDraw* pList = item.m_GetMainMetaDraw(nullptr, &mapping);
    if (!pList)
        return;
    CZORDrawTextMeasurerCairo measurer;
    pList->m_Layout(&mapping, &measurer, true);
    pList->m_Draw(drawing, nLineColour, false, 0, false, 0);
}

// The pixels the drawing touched, or false when it drew nothing.
bool InkBounds(cairo_surface_t* pSurface, CRect& rc)
{
    cairo_surface_flush(pSurface);
    const unsigned char* pData = cairo_image_surface_get_data(pSurface);
    const int nStride = cairo_image_surface_get_stride(pSurface);
    const int w = cairo_image_surface_get_width(pSurface), h = cairo_image_surface_get_height(pSurface);
    int l = w, t = h, r = -1, b = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pData[y * nStride + x * 4 + 3] != 0) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    rc = CRect(l, t, r + 1, b + 1);
    return r >= 0;
}

} // namespace

bool RenderItemPicture(cairo_t* pContext, const PictureEntry& entry, std::string& strError)
{
    PictureWall wall;
    std::unique_ptr<CRoomItem> pItem = MakeItem(wall, entry, strError);
    if (!pItem)
        return false;

    // First at a known scale onto a scratch surface, to find the item's reach.
    const CRect rcScreen = GetScreenRect();
    SetScreenRect(CRect(0, 0, kScratchSize, kScratchSize));
    CZORMapping mapping;
    mapping.m_SetBaseScale(kScratchScale);
    mapping.m_SetOrigin(CMPoint(0, 0));
    mapping.m_SetOffset(CPoint(kScratchSize / 2, kScratchSize / 2));
    cairo_surface_t* pScratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScratchSize, kScratchSize);
    cairo_t* pScratchContext = cairo_create(pScratch);
    const bool bWall = SitsInTheWall(entry.m_GetInt("kind", -1));
    const bool bOpening = IsAnOpening(entry.m_GetInt("kind", -1));
    DrawItem(pScratchContext, mapping, *pItem, CMRect(), bOpening);
    cairo_destroy(pScratchContext);
    CRect rcInk;
    const bool bDrew = InkBounds(pScratch, rcInk);
    cairo_surface_destroy(pScratch);
    if (!bDrew) {
        SetScreenRect(rcScreen);
        strError = "the item draws nothing";
        return false;
    }
    const CMRect rcItem = mapping.m_ScreenToWorldRect(rcInk);

    // The wall reaches a little beyond the item on both sides.
    CMRect rcWall;
    CMRect rcShown = rcItem;
    if (bWall) {
        const int nMore = std::max(100, (rcItem.right - rcItem.left) / 8);
        rcWall = CMRect(rcItem.left - nMore, -kWallThickness, rcItem.right + nMore, 0);
        rcShown = CMRect(std::min(rcItem.left, rcWall.left), std::min(rcItem.top, rcWall.top),
                         std::max(rcItem.right, rcWall.right), std::max(rcItem.bottom, rcWall.bottom));
    }
    const double dWidth = std::max(1, rcShown.right - rcShown.left);
    const double dHeight = std::max(1, rcShown.bottom - rcShown.top);
    // "fill=NN" shows the item at NN per cent of the size that fills the
    // picture, so that a small model beside its large one looks smaller.
    const double dFill = std::clamp(entry.m_GetInt("fill", 100), 10, 100) / 100.0;
    const double dScale =
        dFill * std::min((entry.m_nWidth - 2.0 * kMargin) / dWidth, (entry.m_nHeight - 2.0 * kMargin) / dHeight);
    // The mapping's scale has a ceiling; a small item is enlarged the rest
    // of the way by the context, its lines with it.
    const double dMappingScale = std::min(dScale, CZORMapping::kMaxBaseScale);
    const double dEnlarge = dScale / dMappingScale;
    mapping.m_SetBaseScale(dMappingScale);
    mapping.m_SetOrigin(CMPoint((rcShown.left + rcShown.right) / 2, (rcShown.top + rcShown.bottom) / 2));
    mapping.m_SetOffset(CPoint(0, 0));
    SetScreenRect(CRect(0, 0, entry.m_nWidth, entry.m_nHeight));
    cairo_translate(pContext, entry.m_nWidth / 2.0, entry.m_nHeight / 2.0);
    // "mirror=1" shows the item the other way round, as the reversed
    // pictures do.
    cairo_scale(pContext, entry.m_GetInt("mirror", 0) != 0 ? -dEnlarge : dEnlarge, dEnlarge);
    DrawItem(pContext, mapping, *pItem, rcWall, bOpening, LineColour(entry));
    SetScreenRect(rcScreen);
    return true;
}

// The item palettes' tables, one row per picture of the palette page.

#include "screens/UITTPalettes.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "ui/UIEltObject.h"

namespace {

// These are the hint pages a row can name; m_MakeItem copies the chosen one into the item's
// m_strPlacingPage. The tables refer to them through these constants, so changing a string here
// changes the hint for each row that uses it.
constexpr const wchar_t* kFixed = L"tt_additem_fixed";
constexpr const wchar_t* kFillsWall = L"tt_additem_fillswall";
// Shared by sinks, radiators and the cupboards of kind 4.
constexpr const wchar_t* kFillsWallDoubleTap = L"tt_additem_fillswall_doubletap";
constexpr const wchar_t* kFillsWallNoFill = L"tt_additem_fillswall_iOS_no_fill";
// Used by all the baths and showers.
constexpr const wchar_t* kDoubleTapNoDrag = L"tt_additem_doubletap_fillswall_no_drag";
constexpr const wchar_t* kSingleTap = L"tt_additem_singletap_fillswall";
constexpr const wchar_t* kSizeable = L"tt_additem_sizeable";
// Only the skylight uses this one, as the other windows take kFillsWall.
constexpr const wchar_t* kRoomSizable = L"tt_additem_roomsizable";
constexpr const wchar_t* kRoomFixed = L"tt_additem_roomfixed";
constexpr const wchar_t* kExternal = L"tt_additem_external";

// The three rows with sub-type 6 also share their kind and hint, so the properties carry the panel
// layout: door_bifold passes 2 left and 0 right, door_double_bifold passes 2 and 2. garagedoor and
// arrow_in have kinds of their own and pass -1 as sub-type.
const PaletteItem kDoors[] = {
    {L"door_single", 6, 0, L"door_single", L"", kFixed, 0, L""},
    {L"door_double", 6, 1, L"door_double", L"", kFixed, 0, L""},
    {L"door_patio", 6, 2, L"door_patio", L"", kFillsWall, 0, L""},
    {L"door_sliding", 6, 4, L"door_sliding", L"", kFillsWall, 0, L""},
    {L"door_opening", 6, 3, L"door_opening", L"", kFillsWall, 0, L""},
    {L"door_folding", 6, 5, L"door_folding", L"", kFillsWall, 0, L""},
    {L"garagedoor", 7, -1, L"garagedoor", L"", kFillsWall, 0, L""},
    {L"arrow_in", 31, -1, L"arrow_in", L"arrow_in", kFixed, 0, L"caption=Door"},
    {L"door_bifold", 6, 6, L"door_bi-fold", L"", kFillsWall, 0, L"leftPanels=2;rightPanels=0"},
    {L"door_trifold", 6, 6, L"door_tri-fold", L"", kFillsWall, 0, L"leftPanels=3;rightPanels=0"},
    {L"door_double_bifold", 6, 6, L"door_double_bi-fold", L"", kFillsWall, 0, L"leftPanels=2;rightPanels=2"},
};

// Each window has kind 0, and the sub-type tells them apart. Kind 0 is therefore a real kind and
// cannot be used to mean that no kind was set.
const PaletteItem kWindows[] = {
    {L"windowNormal", 0, 0, L"window_normal", L"", kFillsWall, 0, L""},
    {L"windowBox", 0, 1, L"window_box", L"", kFillsWall, 0, L""},
    {L"windowBay", 0, 2, L"window_bay", L"", kFillsWall, 0, L""},
    {L"windowBow", 0, 3, L"window_bow", L"", kFillsWall, 0, L""},
    {L"windowSkylight", 0, 4, L"window_skylight", L"", kRoomSizable, 0, L""},
};

// The sub-type does not identify a bath: bath and bath_pshape both use 0, bath_doubleend and
// bath_oval both use 2. Within such a pair the image and the symbol make the difference, so both
// columns must be kept right.
const PaletteItem kBaths[] = {
    {L"bath", 9, 0, L"bath", L"bath_horizontal", kDoubleTapNoDrag, 1, L""},
    {L"bath_doubleend", 9, 2, L"bath_doubleend", L"bath_doubleend", kDoubleTapNoDrag, 1, L""},
    {L"bath_oval", 9, 2, L"bath_round", L"bath_round", kDoubleTapNoDrag, 1, L""},
    {L"bath_corner", 9, 3, L"corner_bath", L"corner_bath", kDoubleTapNoDrag, 1, L""},
    {L"bath_pshape", 9, 0, L"bath_pshape", L"bath_p_shape", kDoubleTapNoDrag, 1, L""},
};

// The bidet shares kind 11 and sub-type -1 with the toilets, so code that sees only the kind
// cannot tell them apart.
const PaletteItem kToilets[] = {
    {L"toilet", 11, -1, L"toilet", L"toilet", kFixed, 0, L""},
    {L"toilet2", 11, -1, L"toilet2", L"", kFixed, 0, L""},
    {L"bidet", 11, -1, L"bidet", L"bidet", kFixed, 0, L""},
};

// Kind, sub-type, hint and flag are the same in each row. The image and the symbol alone
// distinguish one basin from another, and here both repeat the row's name.
const PaletteItem kBasins[] = {
    {L"basin", 10, -1, L"basin", L"basin", kFixed, 1, L""},
    {L"basin_small", 10, -1, L"basin_small", L"basin_small", kFixed, 1, L""},
    {L"basin_sqr", 10, -1, L"basin_sqr", L"basin_sqr", kFixed, 1, L""},
    {L"basin_sqr_small", 10, -1, L"basin_sqr_small", L"basin_sqr_small", kFixed, 1, L""},
    {L"basin_oval", 10, -1, L"basin_oval", L"basin_oval", kFixed, 1, L""},
    {L"basin_oval_small", 10, -1, L"basin_oval_small", L"basin_oval_small", kFixed, 1, L""},
    {L"basin_corner", 10, -1, L"basin_corner", L"basin_corner", kFixed, 1, L""},
    {L"basin_corner_small", 10, -1, L"basin_corner_small", L"basin_corner_small", kFixed, 1, L""},
};

// Name, image and symbol are separate spellings here. sinkDoubleDrainer uses the symbol
// sink_dbl_drain, while sinkDouble uses sink_dbl_end_drain, and the two are easily swapped. The
// butler sinks take the fixed hint, unlike the other four.
const PaletteItem kSinks[] = {
    {L"sink", 13, -1, L"sink_single", L"sink", kFillsWallDoubleTap, 1, L""},
    {L"sinkDouble", 13, -1, L"sink_double", L"sink_dbl_end_drain", kFillsWallDoubleTap, 1, L""},
    {L"sinkDrain", 13, -1, L"sink_drain", L"sink_drain", kFillsWallDoubleTap, 1, L""},
    {L"sinkDoubleDrainer", 13, -1, L"sink_double_drainers", L"sink_dbl_drain", kFillsWallDoubleTap, 1, L""},
    {L"sinkButler", 13, -1, L"sink_butler", L"sink_butler", kFixed, 1, L""},
    {L"sinkButlerDouble", 13, -1, L"sink_butler_double", L"sink_butler_double", kFixed, 1, L""},
};

// These rows share the baths' hint but pass flag 0, where the baths pass 1.
const PaletteItem kShowers[] = {
    {L"shower", 12, -1, L"shower", L"shower", kDoubleTapNoDrag, 0, L""},
    {L"showerCorner", 12, -1, L"corner_shower", L"corner_shower", kDoubleTapNoDrag, 0, L""},
};

// The sub-types run from 0 to 6 but not in row order: radHeater is 3 and stands before radAirvent,
// which is 2. The number must be written out and not taken from a row's position.
const PaletteItem kRadiators[] = {
    {L"radSingle", 2, 0, L"rad_single", L"", kFillsWallDoubleTap, 0, L""},
    {L"radDouble", 2, 1, L"rad_double", L"", kFillsWallDoubleTap, 0, L""},
    {L"radHeater", 2, 3, L"rad_heater", L"", kFillsWallDoubleTap, 0, L""},
    {L"radAirvent", 2, 2, L"rad_airvent", L"", kFillsWallDoubleTap, 0, L""},
    {L"heatedTowelRail", 2, 4, L"heated_towelrail", L"heated_towelrail", kFillsWallDoubleTap, 0, L""},
    {L"radElectHeater", 2, 5, L"rad_elect_heater", L"radiator_electric_heater", kFillsWallDoubleTap, 0, L""},
    {L"radWateroilFilled", 2, 6, L"rad_wateroil_filled", L"radiator_oilwater_filled", kFillsWallDoubleTap, 0,
     L""},
};

// Two kinds are mixed in this palette. The first five rows are kind 4 and choose their front
// through the door property; the last three are kind 31 and bring a symbol and a caption.
// cupboardCPD and cupboardC have the same caption, so only the image and symbol separate them.
const PaletteItem kCupboards[] = {
    {L"cupboardSingle", 4, -1, L"cupboard_single", L"", kFillsWallDoubleTap, 0, L"door=single"},
    {L"cupboardDouble", 4, -1, L"cupboard_double", L"", kFillsWallDoubleTap, 0, L"door=double"},
    {L"cupboardFolding", 4, -1, L"cupboard_folding", L"", kFillsWallDoubleTap, 0, L"door=folding"},
    {L"cupboardOpening", 4, -1, L"cupboard_opening", L"", kFillsWallDoubleTap, 0, L"door=opening"},
    {L"cupboardSliding", 4, -1, L"cupboard_sliding", L"", kFillsWallDoubleTap, 0, L"door=sliding"},
    {L"cupboardW", 31, -1, L"w", L"w", kFixed, 0, L"caption=Wardrobe"},
    {L"cupboardCPD", 31, -1, L"cpd", L"cpd", kFixed, 0, L"caption=Cupboard"},
    {L"cupboardC", 31, -1, L"c", L"c", kFixed, 0, L"caption=Cupboard"},
};

// The two rows differ in kind as well as in hint, so neither can stand in for the other.
const PaletteItem kWorktops[] = {
    {L"worktop", 32, -1, L"worktop", L"", kSingleTap, 0, L""},
    {L"space", 18, -1, L"space", L"", kSizeable, 0, L""},
};

// The two "Original" rows select their form by sub-type 0 or 1, whereas the others pass -1 and
// name a symbol. hob4RingOriginal and hob4Ring show the same picture at the pointer but still
// produce different items.
const PaletteItem kHobs[] = {
    {L"hob4RingOriginal", 14, 0, L"hob_4_ring", L"", kFixed, 0, L""},
    {L"hob5RingOriginal", 14, 1, L"hob_5_ring", L"", kFixed, 0, L""},
    {L"hob4Ring", 14, -1, L"hob_4_ring", L"hob_fourring", kFixed, 0, L""},
    {L"hob5Ring", 14, -1, L"hob_5_ring", L"hob_fivering", kFixed, 0, L""},
    {L"hobAga", 14, -1, L"aga", L"hob_aga", kFixed, 0, L"caption=Aga"},
    {L"hobAgaOven", 14, -1, L"aga_5_oven", L"hob_agafiveoven", kFixed, 0, L"caption=Aga"},
};

// The first three rows share a kind and are told apart by two switches. For example,
// fireplace_nohearth hands over chimney "1" and hearth "0" as separate text properties. FP is a
// symbol of kind 31 and takes neither.
const PaletteItem kFireplaces[] = {
    {L"fireplace_hearth", 1, -1, L"fireplace_hearth", L"", kFillsWallNoFill, 0, L"chimney=0;hearth=1"},
    {L"fireplace", 1, -1, L"fireplace", L"", kFillsWallNoFill, 0, L"chimney=1;hearth=1"},
    {L"fireplace_nohearth", 1, -1, L"fireplace_nohearth", L"", kFillsWallNoFill, 0, L"chimney=1;hearth=0"},
    {L"FP", 31, -1, L"fp", L"fp", kFillsWall, 0, L"caption=Fireplace"},
};

// Apart from wall, addroom and title, the rows are kind 31 and depend on their symbol. Captions
// repeat, as with the several rows captioned Rectangle, so a caption cannot identify a row. Some
// rows pass two properties: "wallfill=1;caption=Triangle" becomes the entries wallfill and
// caption. The symbol need not follow the name either, since boiler uses circle.
const PaletteItem kMore[] = {
    {L"measurement_arrow", 31, -1, L"measurement_arrow", L"measurement_arrow", kFixed, 0, L"caption=Arrow"},
    {L"wall", 17, -1, L"wall", L"", kSizeable, 0, L""},
    {L"addroom", 24, -1, L"add_room", L"", kExternal, 0, L""},
    {L"title", 39, -1, L"title_add", L"", kRoomFixed, 0, L""},
    {L"shapeWhite", 31, -1, L"shape_white", L"shape_white", kRoomFixed, 0, L"caption=Rectangle"},
    {L"shapeWhiteNoOutline", 31, -1, L"shape_white_no_outline", L"shape_white_no_outline", kFixed, 0,
     L"caption=Rectangle"},
    {L"shapeTransparent", 31, -1, L"shape_transparent", L"shape_transparent", kFixed, 0, L"caption=Rectangle"},
    {L"shapeBlack", 31, -1, L"shape_black", L"shape_black", kFixed, 0, L"wallfill=1;caption=Rectangle"},
    {L"shapeWhiteDashed", 31, -1, L"shape_white_dashed", L"shape_white_dashed", kFixed, 0, L"caption=Rectangle"},
    {L"shapeTransparentDashed", 31, -1, L"shape_transparent_dashed", L"shape_transparent_dashed", kFixed, 0,
     L"caption=Rectangle"},
    {L"shapeTriangle", 31, -1, L"shape_triangle", L"triangle_black", kFixed, 0, L"wallfill=1;caption=Triangle"},
    {L"shapeTriangleWhite", 31, -1, L"shape_triangle_white", L"triangle_white", kFixed, 0,
     L"wallfill=1;caption=Triangle"},
    {L"shapeTriangleWhiteNoOutline", 31, -1, L"shape_triangle_white_no_outline", L"triangle_white_no_outline",
     kFixed, 0, L"wallfill=1;caption=Triangle"},
    {L"boilerWC", 31, -1, L"boiler_wc", L"boiler_wc", kFixed, 0, L"caption=WC"},
    {L"boilerB", 31, -1, L"boiler_b", L"boiler_b", kFixed, 0, L"caption=Boiler"},
    {L"boilerHWC", 31, -1, L"boiler_hwc", L"boiler_hwc", kFixed, 0, L"caption=Cylinder"},
    {L"fireExit", 31, -1, L"fire_exit", L"fire_exit", kFixed, 0, L"caption=Exit"},
    {L"boiler_Sqr", 31, -1, L"boiler_b_sqr", L"boiler_b_sqr", kFixed, 0, L"caption=Boiler"},
    {L"foamExtinguisher", 31, -1, L"foam_extinguisher", L"foam_extinguisher", kFixed, 0, L"caption=Extinguisher"},
    {L"fireBlanket", 31, -1, L"fire_blanket", L"fire_blanket", kFixed, 0, L"caption=Blanket"},
    {L"smokeDetector", 31, -1, L"smoke_detector", L"smoke_detector", kFixed, 0, L"caption=Smoke"},
    {L"heatDetector", 31, -1, L"heat_detector", L"heat_detector", kFixed, 0, L"caption=Heat"},
    {L"dryExtinguisher", 31, -1, L"dry_extinguisher", L"dry_extinguisher", kFixed, 0, L"caption=Extinguisher"},
    {L"codDetector", 31, -1, L"cod_detector", L"cod_detector", kFixed, 0, L"caption=CO detector"},
    {L"waterExtinguisher", 31, -1, L"water_extinguisher", L"water_extinguisher", kFixed, 0,
     L"caption=Extinguisher"},
    {L"boiler", 31, -1, L"boiler", L"circle", kFixed, 0, L"caption=Circle"},
    {L"ellipseWhite", 31, -1, L"ellipse_white", L"ellipse_white", kFixed, 0, L"caption=Ellipse"},
    {L"ellipseBlack", 31, -1, L"ellipse_black", L"ellipse_black", kFixed, 0, L"caption=Ellipse"},
    {L"ellipseWhiteNoOutline", 31, -1, L"ellipse_white", L"ellipse_white_no_outline", kFixed, 0,
     L"caption=Ellipse"},
    {L"circleBlack", 31, -1, L"circle_black", L"circle_black", kFixed, 0, L"caption=Circle"},
    {L"circleWhiteNoOutline", 31, -1, L"circle_white_no_outline", L"circle_white_no_outline", kFixed, 0,
     L"caption=Circle"},
};

// A single row is enough for a palette; the form of the stairs is passed as a property, with
// sub-type -1.
const PaletteItem kStairs[] = {
    {L"stairs6", 37, -1, L"stairsspiral", L"", kRoomFixed, 0, L"spiral=rear"},
};

} // namespace

// The base keeps a span over the table, not a copy of it. That holds because the tables have
// static storage and outlive the pages. The span takes its length from the array, so a new row
// needs no count changed here.
CUITTSubDoors::CUITTSubDoors()
    : CUITTPalette(CString(L"tt_sub_doors"), kDoors)
{
}

CUITTSubWindows::CUITTSubWindows()
    : CUITTPalette(CString(L"tt_sub_windows"), kWindows)
{
}

CUITTSubBaths::CUITTSubBaths()
    : CUITTPalette(CString(L"tt_sub_bath"), kBaths)
{
}

CUITTSubToilets::CUITTSubToilets()
    : CUITTPalette(CString(L"tt_sub_toilet"), kToilets)
{
}

CUITTSubBasins::CUITTSubBasins()
    : CUITTPalette(CString(L"tt_sub_basin"), kBasins)
{
}

CUITTSubSinks::CUITTSubSinks()
    : CUITTPalette(CString(L"tt_sub_sink"), kSinks)
{
}

CUITTSubShowers::CUITTSubShowers()
    : CUITTPalette(CString(L"tt_sub_shower"), kShowers)
{
}

// Page names do not follow one pattern: this one is plural, while tt_sub_bath and tt_sub_cupboard
// are singular. Each must be given exactly and not derived from the class name.
CUITTSubRadiators::CUITTSubRadiators()
    : CUITTPalette(CString(L"tt_sub_radiators"), kRadiators)
{
}

CUITTSubCupboards::CUITTSubCupboards()
    : CUITTPalette(CString(L"tt_sub_cupboard"), kCupboards)
{
}

CUITTSubWorktops::CUITTSubWorktops()
    : CUITTPalette(CString(L"tt_sub_worktop"), kWorktops)
{
}

CUITTSubHobs::CUITTSubHobs()
    : CUITTPalette(CString(L"tt_sub_hob"), kHobs)
{
}

CUITTSubFireplaces::CUITTSubFireplaces()
    : CUITTPalette(CString(L"tt_sub_fireplace"), kFireplaces)
{
}

CUITTSubMore::CUITTSubMore()
    : CUITTPalette(CString(L"tt_sub_more"), kMore)
{
}

// Handles the compass ahead of the table lookup, because it is placed by a call on the interface
// and has no row in kMore. Other releases, and a null element, go on to the palette's own
// handling.
bool CUITTSubMore::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (!pElement || pElement->m_GetMouseUpHandler() != L"Compass_MouseUp")
        return CUITTPalette::m_OnMouseUp(pElement, pApp);
    // The compass step needs the app passed in; the host is not asked for one here, as it is for
    // ordinary palette items.
    if (!pApp)
        return false;
    // The interface is asked when the step runs: the page may be gone.
    pApp->m_PostAction(WeakHandle(pApp), [pApp] {
        // If the interface has gone when the step runs, no compass is placed.
        if (CZORInterface* pInterface = pApp->m_GetInterface())
            pInterface->m_PlaceCompass(true);
    });
    // The release counts as handled once the step is queued, whatever the step later finds.
    return true;
}

CUITTSubStairs::CUITTSubStairs()
    : CUITTPalette(CString(L"tt_sub_stairs"), kStairs)
{
}

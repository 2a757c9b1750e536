/*
 * Holds the embedded description tables against expectations written down here, so that an edit to
 * a table shows up as a failed test. Keys, lengths, endings and marker counts are checked on the
 * raw text from GetDescriptionTableText; groups, links and phrases are checked after
 * CContents::m_Load. kTables drives three of the tests: the key list, the parse and the marker
 * balance. SplitList, Lines and Normalised bring expectation and table into comparable form, and
 * FindByKey turns a phrase code into its phrase. A change to a table's groups or links has to be
 * carried over into its row of kTables.
 */
#include "survey/Contents.h"
#include "survey/DescriptionTables.h"
#include "survey/PhraseTree.h"

#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The embedded description tables: every table parses into the section its
// key names, with the groups, flags and links that the rest of the system
// expects, and every phrase code that other code looks up exists.

// Readable texts in failure messages.
static void PrintTo(const CString& s, std::ostream* os)
{
    *os << testing::PrintToString(s.imp);
}

namespace {

// What one table must look like once it is parsed. The lists are single strings that SplitList
// takes apart, so the names must be separated by exactly a comma and one blank.
struct TableShape {
    // Written in lower case, because KeyListAndLookup compares it letter by letter with the key
    // list. The section's own name in pszSection keeps its capitals.
    const wchar_t* pszKey;
    const wchar_t* pszTitle; // the TITLE line's text, or null for none
    const wchar_t* pszSection;
    bool bExclusive;
    // Group names in order; ":plain" is a group without a frame,
    // ":clickorder" a framed group that keeps chosen phrases on top.
    const wchar_t* pszGroups;
    // Link and SubLink targets in order of first appearance.
    const wchar_t* pszLinks;
    // Holds the targets of phrases whose link kind is not 0; those of kind 0 belong in pszLinks. A
    // target is written once, however many phrases of the table lead to it.
    const wchar_t* pszSubLinks;
};

// One row for each of the 85 keys that have a text. The order of the rows does not matter to the
// tests, but the order inside a row does: groups are matched by position and the link lists are
// compared as whole vectors. In the airingcupboard row "Basic:plain" expects a first group named
// Basic without a frame, and "Location" a second one with a frame. A new table needs a row here
// and higher counts in KeyListAndLookup.
const TableShape kTables[] = {
    {L"accesstoloft",
     L"Access to loft (via Cupboards and Ceiling)",
     L"AccessToLoft", false,
     L"Loft, With",
     L"",
     L"Effect"},
    {L"accesstoside",
     L"Access to Side (via Front of House etc)",
     L"AccessToSide", false,
     L"Main, Through, ThroughTo",
     L"",
     L""},
    {L"airingcupboard",
     L"Airing Cupboard",
     L"AiringCupboard", false,
     L"Basic:plain, Location, Housing, With, Links:plain",
     L"StorageCupboard, BoilerCupboard",
     L"AccessToLoft, Boiler"},
    {L"basin",
     L"Basin (via Bedroom)",
     L"Basin", false,
     L"Fitted, Main, With, Taps, Tiling, Shaver",
     L"",
     L"Effect, BathroomTiling"},
    {L"bath",
     L"Bath (via Bathroom)",
     L"Bath", false,
     L"Main, Handgrips, BathShower, Taps, Screen",
     L"",
     L"Effect, Shower"},
    {L"bathroom",
     nullptr,
     L"Bathroom", false,
     L"Fitted, Suite, More, WC, Tiling, Other:plain",
     L"",
     L"Effect, Bath, BathroomBasin, Shower, BathroomExtras"},
    {L"bathroombasin",
     L"Bathroom Basin (via Bathroom, Shower, Cloakroom)",
     L"BathroomBasin", false,
     L"Fitted, Main, With, Taps, Tiling, Shaver",
     L"",
     L"Effect, BathroomTiling"},
    {L"bathroomextras",
     L"Bathroom Extras (via Bathroom, Shower, Cloakroom)",
     L"BathroomExtras", false,
     L"WC, Tiling, Fitments, Shaver",
     L"",
     L"BathroomTiling"},
    {L"bathroomtiling",
     L"Bathroom Tiling (via Bathroom, Shower, Cloakroom)",
     L"BathroomTiling", false,
     L"Tiling, More, More2",
     L"",
     L""},
    {L"bedroom",
     nullptr,
     L"Bedroom", true,
     L"Suite, Main, WardrobeDoor, InWardrobe, MoreWardrobes:plain, Links:plain",
     L"",
     L"Effect, WardrobeMenu, MoreBeds"},
    {L"boiler",
     nullptr,
     L"Boiler", false,
     L"Quick, Concealed, Fuel, Type, Main, Serving, With",
     L"",
     L""},
    {L"boilercupboard",
     L"Boiler Cupboard",
     L"BoilerCupboard", false,
     L"Basic:plain, Location, Housing, More, Links:plain",
     L"AiringCupboard, StorageCupboard",
     L"Tanks, AccessToLoft"},
    {L"borders",
     L"Borders (via Gardens)",
     L"Borders", false,
     L"Main, RangeOfTrees, FlowerBeds, Wall",
     L"",
     L""},
    {L"ceilings",
     L"Ceiling",
     L"Ceilings", false,
     L"QuickCeiling, Ceiling, With, Lights, Alarm, Roof, Links:plain",
     L"",
     L"Lights, AccessToLoft"},
    {L"cloakroom",
     nullptr,
     L"Cloakroom", false,
     L"Fitted, More, WC, Tiling",
     L"",
     L"Effect, BathroomBasin, BathroomExtras, BathroomTiling"},
    {L"conservatory",
     nullptr,
     L"Conservatory", false,
     L"Construction, Windows, Roof, Fixtures",
     L"",
     L""},
    {L"cooker",
     L"Cooker (via Kitchen Appliances)",
     L"Cooker", false,
     L"Prefix:plain, Oven, Hob, Grill, Other",
     L"",
     L""},
    {L"door",
     nullptr,
     L"Door", false,
     L"Entrance, Style, Prefix, Glazing, Frosting, Type, To, OpenPlan",
     L"",
     L"EntranceDoor, Effect, DoorMore, OpenPlan"},
    {L"doormore",
     L"More door options (via Door)",
     L"DoorMore", false,
     L"DoorOptions:plain, Stained, Addons, Furnishings, To",
     L"",
     L"Effect"},
    {L"driveway",
     nullptr,
     L"Driveway", false,
     L"Style, Material, Type, ToThe, LeadingTo, Parking, With",
     L"",
     L"ParkingArea"},
    {L"effect",
     L"Styles",
     L"Effect", false,
     L"Age, Colour, Wood, Metal, Suffix",
     L"",
     L"EffectMore, EffectColour, EffectWood, EffectMetal"},
    {L"effectcolour",
     L"Colours (via Styles)",
     L"EffectColour", false,
     L"Shade, Colour",
     L"",
     L""},
    {L"effectmetal",
     L"Metals (via Styles)",
     L"EffectMetal", false,
     L"Metal",
     L"",
     L""},
    {L"effectmore",
     L"More Styles (via Styles)",
     L"EffectMore", false,
     L"Age",
     L"",
     L""},
    {L"effectwood",
     L"Wood (via Styles)",
     L"EffectWood", false,
     L"HowMuch, Effects, Wood, Stone, Type",
     L"",
     L""},
    {L"entrancedoor",
     nullptr,
     L"EntranceDoor", true,
     L"QuickPhrases, Lobby, Main, Flat:plain",
     L"",
     L"FlatEntrance"},
    {L"externalparking",
     nullptr,
     L"ExternalParking", false,
     L"Position, Access, For",
     L"",
     L""},
    {L"fencewallorhedge",
     nullptr,
     L"FenceWallOrHedge", false,
     L"Enclosed, Wall, Fence, Hedge, Position",
     L"",
     L""},
    {L"fireplace",
     nullptr,
     L"Fireplace", false,
     L"Feature, Main, Surround, Links:plain",
     L"",
     L"Effect, FireplaceMore, Plinths, Boiler"},
    {L"fireplacemore",
     L"More fireplace options",
     L"FireplaceMore", false,
     L"Point, Inset, Grate, ChimneyBreast, Mantle",
     L"",
     L"Effect"},
    {L"flatentrance",
     L"Flat entrance options (via Entrance Door)",
     L"FlatEntrance", false,
     L"Flat:plain, Lobby, With, Upto, Frontdoor",
     L"",
     L""},
    {L"flooring",
     L"Floor",
     L"Flooring", false,
     L"Quick, Style, Tiled, Main, With, Heating, Links:plain",
     L"",
     L"EffectWood, Plinths"},
    {L"frontarea",
     L"Hard Standing, Courtyard (via Outside)",
     L"FrontArea", false,
     L"Material, Main, Courtyard",
     L"",
     L""},
    {L"frontgarden",
     nullptr,
     L"FrontGarden", false,
     L"Main, Area, Links",
     L"",
     L"Path, Borders, RearOfHouse"},
    {L"frontofhouse",
     L"Front of House",
     L"FrontOfHouse", false,
     L"Intro, Main:clickorder",
     L"",
     L"Outside, ExternalParking, FenceWallOrHedge, GateAndAccess, Driveway, ParkingArea, Path, FrontGarden, FrontArea, AccessToSide, GardenItems"},
    {L"garage",
     nullptr,
     L"Garage", false,
     L"Position, Size, Carport, Block, Links:plain",
     L"",
     L"GarageInternal"},
    {L"garagedoor",
     L"Garage Door",
     L"GarageDoor", false,
     L"Prefix, Type",
     L"",
     L""},
    {L"garageinternal",
     L"Internal Garage options (via Garage)",
     L"GarageInternal", false,
     L"Door, Power, With:plain, Loft, Floor, Links:plain, Usage",
     L"",
     L"Boiler, Utilities"},
    {L"gardenaccess",
     L"Gates, Doors, ... (via Gardens)",
     L"GardenAccess", false,
     L"Doors, Gates, Access, ThroughTo, Links",
     L"",
     L"PedestrianGate, RightOfWay"},
    {L"gardenitems",
     L"Light, tap, other items (via Gardens)",
     L"GardenItems", false,
     L"Main, Lights, Bench, Pergola",
     L"",
     L""},
    {L"gardenmenu",
     L"Additional patio, ... (via Gardens)",
     L"GardenMenu", false,
     L"Main:plain, SecondGarden, ThirdGarden",
     L"",
     L"RearOfHouse"},
    {L"gateandaccess",
     L"Main Gates or access (via Outside)",
     L"GateAndAccess", false,
     L"Main, Gates, Access, Fronts, Pedestrian",
     L"",
     L"PedestrianGate"},
    {L"greenhouse",
     nullptr,
     L"GreenHouse", false,
     L"GreenHouse, Shed, Summerhouse, Other",
     L"",
     L""},
    {L"kitchenappliances",
     L"Kitchen Appliances",
     L"KitchenAppliances", false,
     L"BuiltIn, Plumbing, SpaceFor, Main, Links:plain",
     L"",
     L"Cooker"},
    {L"kitchenother",
     L"More kitchen options (via Kitchen Units)",
     L"KitchenOther", false,
     L"ElectricalUnits, Integrated, Links:plain",
     L"",
     L"ServingHatch, Boiler"},
    {L"kitchensink",
     L"More sink options (via Kitchen units, Utilities)",
     L"KitchenSink", false,
     L"Main, With, Tap, Cupboards, Worktop, Splashbacks",
     L"",
     L""},
    {L"kitchenunits",
     L"Kitchen Units",
     L"KitchenUnits", false,
     L"CommonPhrases, Units, With, Worktop, Sink, Links:plain",
     L"",
     L"Effect, UnitOptions, KitchenSink, KitchenOther"},
    {L"lights",
     L"Lighting options (via Walls, Ceiling)",
     L"Lights", false,
     L"Concealed, Walls, Ceiling, With, Matching",
     L"",
     L""},
    {L"morebeds",
     L"More bedroom options (via Bedroom)",
     L"MoreBeds", false,
     L"LargeFurniture, Drawers, Display, Lights, Basin",
     L"",
     L"Effect, Basin"},
    {L"moredado",
     L"More rail options (via Walls)",
     L"MoreDado", false,
     L"Rails, With",
     L"",
     L""},
    {L"morepoints",
     L"More points (via Walls)",
     L"MorePoints", false,
     L"TelPoints, TVPoints, OtherPoints, SinglePower, DoublePower",
     L"",
     L""},
    {L"morewindows",
     L"More Window Options (via Window)",
     L"MoreWindows", false,
     L"With, Coverings, View",
     L"",
     L""},
    {L"openplan",
     L"Open plan options (via Door)",
     L"OpenPlan", false,
     L"Options, Rooms",
     L"",
     L"Effect"},
    {L"other",
     nullptr,
     L"Other", false,
     L"Hypers, Main, BathRoom, Kitchen, Other",
     L"Flooring, Walls, Ceilings, Door, Window, Stairs, Fireplace, Plinths, Wardrobe, StorageCupboard, Bathroom, ShowerRoom, Cloakroom, Bath, Shower, Basin, KitchenUnits, KitchenAppliances, Boiler, Utilities, Bedroom, Conservatory, Effect, RearOfHouse, FrontOfHouse, Garage",
     L""},
    {L"outside",
     L"Outside",
     L"Outside", false,
     L"Outside, Style, Garden, Plants, Situation",
     L"",
     L""},
    {L"parkingarea",
     nullptr,
     L"ParkingArea", false,
     L"Position, For, CaravanPosition, CaravanFor",
     L"",
     L""},
    {L"path",
     nullptr,
     L"Path", false,
     L"Main, Stones, Leading:plain, Door, Gate, Both",
     L"",
     L""},
    {L"patio",
     nullptr,
     L"Patio", false,
     L"Main, Level, Material, Shape, Type, Walls, Barbecue",
     L"",
     L""},
    {L"pedestriangate",
     L"Pedestrian access (via Garden Access, Gate and Access)",
     L"PedestrianGate", false,
     L"Pedestrian, To",
     L"",
     L""},
    {L"plinths",
     L"Plinths (via Fireplace, Floor, Walls)",
     L"Plinths", false,
     L"Type, Main, SpaceFor, Sides",
     L"",
     L"Effect"},
    {L"pond",
     nullptr,
     L"Pond", false,
     L"Steps, Pond, Waterfall, Enclosed, Other",
     L"",
     L""},
    {L"radiator",
     nullptr,
     L"Radiator", false,
     L"Quick, Main, Heater, Floor",
     L"",
     L"Boiler"},
    {L"rearlawn",
     nullptr,
     L"RearLawn", false,
     L"Main, Area, Links, Other",
     L"",
     L"Path, Borders"},
    {L"rearofhouse",
     nullptr,
     L"RearOfHouse", false,
     L"Intro, Main:clickorder, More",
     L"",
     L"Outside, FenceWallOrHedge, Patio, Path, RearLawn, Borders, Pond, VegPlot, GreenHouse, WCWorkshop, SwimmingPool, GardenItems, FrontArea, GardenAccess, AccessToSide, GardenMenu"},
    {L"rightofway",
     nullptr,
     L"RightOfWay", false,
     L"RightOfWay, Where, To",
     L"",
     L""},
    {L"roomshape",
     L"Describe shape",
     L"RoomShape", false,
     L"RoomShape, RoomShape2",
     L"",
     L""},
    {L"servinghatch",
     L"Serving hatch (via Walls, More kitchen options)",
     L"ServingHatch", false,
     L"Main",
     L"",
     L""},
    {L"shower",
     L"More shower options (via Shower Suite, Bathroom Suite etc)",
     L"Shower", false,
     L"Shower, ShowerWith, SteamShower, OffBath, ShowerMore, Taps",
     L"",
     L"ShowerTypes, Effect"},
    {L"showerroom",
     L"Shower Suite",
     L"ShowerRoom", false,
     L"CommonPhrases, Fitted, With, WC, Fitments, Tiling",
     L"",
     L"Effect, Shower, BathroomBasin, BathroomExtras, BathroomTiling"},
    {L"showertypes",
     L"Shower Types (via Shower Suite)",
     L"ShowerTypes", false,
     L"Main",
     L"",
     L""},
    {L"sideofhouse",
     nullptr,
     L"SideOfHouse", false,
     L"Main:clickorder",
     L"",
     L"FenceWallOrHedge, Patio, Path, RearLawn, Borders, Pond, VegPlot, GreenHouse, WCWorkshop, SwimmingPool, GardenItems, GateAndAccess, GardenAccess, Driveway, FrontArea, ParkingArea, AccessToSide"},
    {L"size",
     L"Describe size",
     L"Size", false,
     L"MaxMin, InclExcl, TypeOfArea",
     L"",
     L""},
    {L"stairs",
     nullptr,
     L"Stairs", false,
     L"QuickPhrases, Main, LeadingTo, With, Spindles, Other",
     L"",
     L"EffectWood, StorageCupboard, Effect"},
    {L"storagecupboard",
     nullptr,
     L"StorageCupboard", false,
     L"Basic:plain, Quick, Location, Main, With, More, Links:plain",
     L"AiringCupboard, BoilerCupboard",
     L"Tanks, AccessToLoft, Boiler"},
    {L"swimmingpool",
     nullptr,
     L"SwimmingPool", false,
     L"Main, With, Cover, Pump",
     L"",
     L""},
    {L"tanks",
     L"Water Tanks... (via Cupboards)",
     L"Tanks", false,
     L"Housing, Immersion",
     L"",
     L""},
    {L"unitoptions",
     L"More unit options (via Kitchen Units)",
     L"UnitOptions", false,
     L"Pantry, BreakfastBar, Island, OtherUnits, Display, DisplayShelves",
     L"",
     L""},
    {L"utilities",
     L"Utilities (via Kitchen, Garage)",
     L"Utilities", false,
     L"Plumbing, Sink, Worktop, Cupboards, Shelves, SpaceFor",
     L"",
     L"KitchenSink"},
    {L"vegplot",
     nullptr,
     L"VegPlot", false,
     L"Vegetable, Fruit, Herb",
     L"",
     L""},
    {L"walls",
     nullptr,
     L"Walls", false,
     L"Walls, Points, Rails, Lights, Material, Other, Links:plain",
     L"",
     L"MorePoints, MoreDado, Lights, EffectWood, WallsMore, ServingHatch, Plinths"},
    {L"wallsmore",
     L"More wall options (via Walls)",
     L"WallsMore", false,
     L"Alcoves, MoreWalls, Coving, Other",
     L"",
     L"Effect"},
    {L"wardrobe",
     L"Wardrobe",
     L"Wardrobe", false,
     L"RangeOfWardrobes, Main, WardrobeDoor, InWardrobe",
     L"",
     L"Effect"},
    {L"wardrobemenu",
     L"More wardrobes (via Wardrobes)",
     L"WardrobeMenu", false,
     L"Main:plain, SecondWardrobe, ThirdWardrobe, FourthWardrobe, FifthWardrobe, SixthWardrobe",
     L"",
     L"Wardrobe"},
    {L"wcworkshop",
     nullptr,
     L"WCWorkshop", false,
     L"WC, Workshop, Store",
     L"",
     L""},
    {L"window",
     nullptr,
     L"Window", false,
     L"Prefix, Material, Frosting, Glazing, Type, To, With",
     L"",
     L"Effect, MoreWindows"},
};

// These eleven keys are in the key list but have an empty text; with the 85 rows of kTables they
// make up its 96 keys. A phrase that links to one of them would fail EveryTableParsesAndResolves,
// which wants a text behind each link.
const wchar_t* const kKeysWithoutTable[] = {L"entrance", L"floortitle", L"gardenpath", L"integral",
                                            L"kitchenetc", L"offices",  L"outsiderooms", L"receptions",
                                            L"residential", L"smallrooms", L"upstairs"};

// Phrase codes that item defaults, room texts, glazing counts and the
// property export look for.
const wchar_t* const kRequiredCodes[] = {
    L"Window!Glazing!Double", L"Window!Glazing!Triple", L"Window!Glazing!Secondary", L"Window!Glazing!Glazed",
    L"Window!Type!Window", L"Window!Type!Bay", L"Window!Type!Bow", L"Window!Type!Box", L"Window!Type!Skylight",
    L"Window!To!Front", L"Window!To!Side", L"Window!To!Rear", L"Window!Material!PVCu",
    L"Door!Glazing!Half", L"Door!Glazing!Double", L"Door!Glazing!Part", L"Door!Glazing!Secondary",
    L"Door!Glazing!Glazed", L"Door!Type!Door", L"Door!Type!Double", L"Door!Type!Patio", L"Door!Type!Folding",
    L"Door!Type!Sliding", L"Door!Type!Bifold", L"Door!Type!Trifold", L"Door!OpenPlan!OpenPlan",
    L"GarageDoor!Type!UpAndOver", L"GarageDoor!Type!Door", L"Fireplace!Main!Fireplace", L"Fireplace!Main!Open",
    L"Stairs!Main!Stairs", L"Size!MaxMin!Max", L"Radiator!Quick!Single", L"Radiator!Quick!Double",
    L"Radiator!Quick!WarmAirVent", L"Radiator!Quick!StorageHeater", L"Radiator!Quick!HeatedTowelRail",
    L"Wardrobe!Main!Wardrobe", L"StorageCupboard!Main!Cupboard", L"AiringCupboard!Location!AiringCupboard",
    L"BoilerCupboard!Location!BoilerCupboard", L"KitchenUnits!CommonPhrases!Fitted", L"KitchenUnits!Units!Fitted",
    L"KitchenUnits!Units!Refitted", L"Garage!Size!Garage", L"Garage!Size!Double", L"Garage!Size!Triple",
    L"Garage!Size!Tandem", L"Garage!Size!DoubleLength", L"Garage!Size!TripleLength", L"Garage!Position!Detached",
    L"Garage!Position!Attached", L"Garage!Position!Integral", L"Garage!Carport!Carport",
    L"Boiler!Quick!GasRadHeating", L"Boiler!Type!RadHeating", L"Boiler!Fuel!Gas", L"Boiler!Fuel!Oil",
};

// Takes apart a list from kTables: "Loft, With" gives the two names "Loft" and "With". The names
// are not trimmed, so a second blank after a comma would become part of the next name.
std::vector<CString> SplitList(const wchar_t* psz)
{
    std::vector<CString> vec;
    // A row without links has to give an empty vector, since it is compared with the vector
    // collected from the section, which stays empty when no phrase has a link.
    if (*psz != 0)
        vec = Text::m_Split(CString(psz), CString(L", "));
    return vec;
}

// Brings a raw table text into lines without indentation, so that a header can be recognised by
// how its line starts. Empty lines stay in the result as empty strings, and the first element is
// the first line of the text.
std::vector<CString> Lines(const CString& strText)
{
    std::vector<CString> vec;
    // The range-for keeps the vector returned by m_Split alive for the whole loop, so each line
    // can be edited in place before it is copied into the result.
    for (CString& strLine : Text::m_Split(strText, CString(L"\n"))) {
        strLine.Replace(CString(L"\r"), CString());
        // Has to come before the trim: the tables are indented with tabs, and as blanks these go
        // with the rest of the indentation. "\t<\tGROUP: Fitted {Box}" becomes "< GROUP: Fitted
        // {Box}".
        strLine.Replace(CString(L"\t"), CString(L" "));
        strLine.TrimLeftSpaces();
        vec.push_back(strLine);
    }
    return vec;
}

// Takes the block markers and their kind words off the front of a line, so that a header written
// behind a marker is still found. It expects a line from Lines, where tabs are already blanks. "<
// GROUP: Fitted {Box}" becomes "GROUP: Fitted {Box}", and a line of only markers becomes empty.
CString Normalised(CString strLine)
{
    // The test for an empty line comes first, as it guards the access to the first character. Each
    // pass removes at least the one marker it has just seen, so the loop comes to an end.
    while (!strLine.IsEmpty() && (strLine[0] == L'<' || strLine[0] == L'>')) {
        strLine = strLine.Mid(1);
        strLine.TrimLeftSpaces();
        // A kind word is removed only here, behind a marker; a line that merely begins with such a
        // word is left alone. "<WITH Power" loses first "<" and then "WITH".
        for (const wchar_t* pszKind : {L"AND", L"WITH", L"LIST"})
            if (Text::m_StartsWith(strLine, CString(pszKind)))
                strLine = strLine.Mid(std::wstring(pszKind).size());
        // Blanks may also stand behind the kind word. Without this second trim the next pass would
        // see a blank in place of a following marker and stop too early.
        strLine.TrimLeftSpaces();
    }
    return strLine;
}

// Finds a phrase by its full code, made up of section, group and either a name or a two-place
// number, such as "MorePoints!TelPoints! 4". Gives nullptr when the section or the phrase does not
// exist, so callers have to test the result before they use it.
CContentsItemBase* FindByKey(CContents& contents, const CString& strCode)
{
    // The text before the first "!" names the section: "Window!Glazing!Double" is looked up in
    // "Window". The code therefore has to contain a "!".
    CContentsSection* pSection = contents.m_FindSection(strCode.Left(strCode.Find(L'!')));
    if (pSection == nullptr)
        return nullptr;
    // The group's name is not cut out of the code; each group in turn is asked for the whole key,
    // and the first hit wins.
    for (int g = 0; g < pSection->m_GetGroupCount(); ++g)
        if (CContentsItemBase* pItem = pSection->m_GetGroup(g)->m_FindItemByKey(strCode))
            return pItem;
    return nullptr;
}

} // namespace

TEST(DescriptionTables, KeyListAndLookup)
{
    // Checks the list of keys against kTables and kKeysWithoutTable, and then how forgiving the
    // lookup of a single key is.
    const std::vector<CString> vecKeys = GetDescriptionTableKeys();
    // The 96 keys are 85 with a table and 11 without; the number changes whenever a key is added
    // or removed.
    ASSERT_EQ(vecKeys.size(), 96u);
    EXPECT_TRUE(std::is_sorted(vecKeys.begin(), vecKeys.end()));
    std::set<CString> setWithTable;
    for (const TableShape& table : kTables)
        setWithTable.insert(CString(table.pszKey));
    // A set drops duplicates, so this count also fails when the same key is entered twice in
    // kTables.
    ASSERT_EQ(setWithTable.size(), 85u);
    for (const CString& strKey : vecKeys) {
        CString strLower = strKey;
        strLower.MakeLower();
        // The listed keys themselves must be in lower case, although the lookup takes other
        // spellings too.
        EXPECT_EQ(strLower, strKey);
        // Compares two truth values and so checks both directions: a key with a row in kTables
        // must have a text, and a key without one must have none.
        EXPECT_EQ(GetDescriptionTableText(strKey).IsEmpty(), setWithTable.count(strKey) == 0) << strKey.c_str();
    }
    for (const wchar_t* pszKey : kKeysWithoutTable) {
        // An empty text alone would prove little, because an unknown key gives one too. The key
        // must also be found in the list.
        EXPECT_TRUE(std::find(vecKeys.begin(), vecKeys.end(), CString(pszKey)) != vecKeys.end());
        EXPECT_TRUE(GetDescriptionTableText(CString(pszKey)).IsEmpty());
    }
    const CString strRadiator = GetDescriptionTableText(CString(L"radiator"));
    EXPECT_FALSE(strRadiator.IsEmpty());
    // Capitals make no difference to the lookup, which the links depend on: a phrase names its
    // target as "AiringCupboard", while the key is "airingcupboard".
    EXPECT_EQ(GetDescriptionTableText(CString(L"Radiator")), strRadiator);
    EXPECT_EQ(GetDescriptionTableText(CString(L"RADIATOR")), strRadiator);
    // Apart from letter case a key must match exactly. A leading blank or an added "s" is a miss,
    // and a miss gives an empty text.
    for (const wchar_t* pszMiss : {L" radiator", L"radiators", L"Unknown", L""})
        EXPECT_TRUE(GetDescriptionTableText(CString(pszMiss)).IsEmpty()) << pszMiss;
}

TEST(DescriptionTables, TablesGivenWordForWordKeepTheirLength)
{
    const struct {
        const wchar_t* pszKey;
        // Counts the characters of the whole text, with its tabs, line feeds and trailing empty
        // lines. Even a change of indentation alters it, so an intended edit of one of these
        // tables needs a new number here.
        int nLength;
    } cases[] = {{L"bathroombasin", 762}, {L"bath", 771},     {L"stairs", 754},     {L"tanks", 336},
                 {L"kitchenother", 372},  {L"ceilings", 844}, {L"flooring", 744},   {L"frontgarden", 428},
                 {L"patio", 645},         {L"gardenmenu", 318}};
    for (const auto& c : cases) {
        const CString strText = GetDescriptionTableText(CString(c.pszKey));
        EXPECT_EQ(strText.GetLength(), c.nLength) << c.pszKey;
        // Line feeds only; a TITLE line and its block marker, or the marker
        // alone, first; the closing marker last.
        EXPECT_EQ(strText.Find(L'\r'), -1) << c.pszKey;
        const std::vector<CString> vecLines = Text::m_Split(strText, CString(L"\n"));
        // Decides which line must hold the opening marker: the second one below a title, otherwise
        // the first.
        const bool bTitled = Text::m_StartsWith(vecLines[0], CString(L"TITLE: "));
        // The conditional operator binds more loosely than "||", so a titled table may open with
        // "<" or "<LIST", while one without a title must start with a bare "<".
        EXPECT_TRUE(bTitled ? vecLines[1] == L"<" || vecLines[1] == L"<LIST" : vecLines[0] == L"<") << c.pszKey;
        // Searches from the end for the first line that is not empty. A text that ends in ">\n\n",
        // as the kitchenother table does, leaves empty strings behind its last marker when it is
        // split.
        const auto itLast =
            std::find_if(vecLines.rbegin(), vecLines.rend(), [](const CString& str) { return !str.IsEmpty(); });
        // Stops the test before the iterator is dereferenced, in case a text should hold nothing
        // but empty lines.
        ASSERT_NE(itLast, vecLines.rend());
        // The lines come straight from m_Split and are not trimmed, so the last marker must stand
        // at the very start of its line with nothing behind it.
        EXPECT_EQ(*itLast, L">") << c.pszKey;
    }
    // Blanks and tabs inside lines are part of the text, and so are the
    // empty lines at the ends.
    const struct {
        const wchar_t* pszKey;
        // Searched for as it stands, line feeds and tabs included, so the piece fixes the blanks
        // around the words and, where it has line feeds, the line breaks too.
        const wchar_t* pszPiece;
    } pieces[] = {
        {L"flooring", L"\t\t\tWooden; Wood block; Laminate; Vinyl; \n"},
        {L"ceilings", L"\t<Pitched; Sloping; Roof {Bold}\t>\n"},
        {L"ceilings", L"\n          CO detector;\n"},
        {L"bathroombasin", L"\n\t\t\t \tMixer tap {Bold}; Taps\n"},
        {L"tanks", L"\t>\n\t\n>\n"},
    };
    // Find gives -1 when the piece is missing; any other value is its position and will do.
    for (const auto& p : pieces)
        EXPECT_NE(GetDescriptionTableText(CString(p.pszKey)).Find(CString(p.pszPiece)), -1) << p.pszKey;
    EXPECT_TRUE(Text::m_EndsWith(GetDescriptionTableText(CString(L"kitchenother")).imp, L">\n\n"));
    // This table ends right behind its marker without a line feed, while the one above ends with
    // an empty line. Both forms have to be preserved.
    EXPECT_TRUE(Text::m_EndsWith(GetDescriptionTableText(CString(L"gardenmenu")).imp, L"\t>\n>"));
}

TEST(DescriptionTables, SixTablesHeldExactlyWithTheirEndings)
{
    // Length, start and end together pin a text down closely, but an exchange of characters in the
    // middle that keeps the length would pass here. Groups and links are covered by
    // EveryTableParsesAndResolves.
    const struct {
        const wchar_t* pszKey;
        int nLength;
        // Covers the first lines up to the SECTION header or the first GROUP, and so fixes whether
        // the table has a title and whether its outer block is a plain "<" or a "<LIST".
        const wchar_t* pszStart;
        // Shows the different endings side by side: the path text closes with a line feed, the
        // doormore text directly behind its ">", and the fireplacemore text with two line feeds.
        const wchar_t* pszEnd;
    } cases[] = {
        {L"path", 575, L"<\n\nSECTION: Path\n\tGROUP: Main {Box}\n", L"\t>\n\n>\n"},
        {L"cloakroom", 650, L"<LIST\n\n\tSECTION: Cloakroom\n\n\t<\tGROUP: Fitted {Box}\n", L"BathroomTiling}\n>\n"},
        {L"doormore", 624, L"TITLE: More door options (via Door)\n<\nSECTION: DoorMore\n",
         L"Patio; \n\t\tJuliet; Balcony\n>"},
        {L"rearlawn", 477, L"<LIST\n\nSECTION: RearLawn\n", L"<Barbecue area>\n\t>\n\n>"},
        {L"parkingarea", 562, L"<LIST\n\nSECTION: ParkingArea\n", L"Caravan(s) {AutoSelect}\n\t>\n>"},
        {L"fireplacemore", 681, L"TITLE: More fireplace options\n<LIST\n\nSECTION: FireplaceMore\n",
         L"<Mantle {Bold} [over]>\n\t>\n>\n\n"},
    };
    for (const auto& c : cases) {
        const CString strText = GetDescriptionTableText(CString(c.pszKey));
        EXPECT_EQ(strText.GetLength(), c.nLength) << c.pszKey;
        EXPECT_TRUE(Text::m_StartsWith(strText, CString(c.pszStart))) << c.pszKey;
        EXPECT_TRUE(Text::m_EndsWith(strText.imp, c.pszEnd)) << c.pszKey;
        // Allows line feeds, tabs and the characters from blank to "~", without the double quote
        // and the backslash. A carriage return or an accented letter would fail, and the message
        // gives its number, since the character itself might not be visible.
        for (const wchar_t ch : strText.imp)
            EXPECT_TRUE(ch == L'\n' || ch == L'\t' || (ch >= L' ' && ch <= L'~' && ch != L'"' && ch != L'\\'))
                << c.pszKey << " holds " << int(ch);
    }
    // The key's letter case does not count; any other difference misses.
    const CString strPath = GetDescriptionTableText(CString(L"path"));
    EXPECT_EQ(GetDescriptionTableText(CString(L"PATH")), strPath);
    EXPECT_EQ(GetDescriptionTableText(CString(L"pAtH")), strPath);
    // A blank counts as a difference wherever it stands, before the key or behind it; the lookup
    // does not trim.
    for (const wchar_t* pszMiss : {L"paths", L"path ", L" path"})
        EXPECT_TRUE(GetDescriptionTableText(CString(pszMiss)).IsEmpty()) << pszMiss;
}

TEST(DescriptionTables, EveryTableParsesAndResolves)
{
    // One CContents serves all rows. It is loaded once before the loop, and each row then looks up
    // its own section in it.
    CContents contents;
    contents.m_Load();
    for (const TableShape& table : kTables) {
        // Adds the table's key to each failure message inside the loop; most of the checks below
        // do not name the table themselves.
        SCOPED_TRACE(table.pszKey);
        const CString strText = GetDescriptionTableText(CString(table.pszKey));
        const std::vector<CString> vecLines = Lines(strText);

        // The TITLE line comes first; a table without one starts with a
        // block marker or its SECTION line.
        ASSERT_FALSE(vecLines.empty());
        if (table.pszTitle != nullptr)
            EXPECT_EQ(vecLines[0], CString(L"TITLE: ") + table.pszTitle);
        else
            EXPECT_TRUE(Text::m_StartsWith(vecLines[0], CString(L"<")) ||
                        Text::m_StartsWith(vecLines[0], CString(L"SECTION:")));
        // A table must hold exactly one section. The lines pass through Normalised because the
        // header may stand behind a block marker on the same line, where a plain comparison of the
        // line's start would miss it.
        EXPECT_EQ(std::count_if(vecLines.begin(), vecLines.end(),
                                [](const CString& str) {
                                    return Text::m_StartsWith(Normalised(str), CString(L"SECTION:"));
                                }),
                  1);

        // Looks the section up by the lower-case key, while its name is written with capitals, so
        // "airingcupboard" has to find "AiringCupboard". The next check compares the name in its
        // exact spelling.
        CContentsSection* pSection = contents.m_FindSection(CString(table.pszKey));
        ASSERT_NE(pSection, nullptr);
        EXPECT_EQ(pSection->m_GetName(), table.pszSection);
        EXPECT_EQ(pSection->m_IsExclusive(), table.bExclusive);

        const std::vector<CString> vecGroups = SplitList(table.pszGroups);
        // Must be an ASSERT: the loop below takes the expected name for each group from vecGroups
        // by the same index, and a surplus group would read past its end.
        ASSERT_EQ(pSection->m_GetGroupCount(), static_cast<int>(vecGroups.size()));
        std::vector<CString> vecLinks;
        std::vector<CString> vecSubLinks;
        for (int g = 0; g < pSection->m_GetGroupCount(); ++g) {
            const CContentsGroup& group = *pSection->m_GetGroup(g);
            const CString& strExpected = vecGroups[static_cast<size_t>(g)];
            // Splits the expected entry at its colon. For "Main:clickorder" nColon is 4, the flag
            // is "clickorder" and the name "Main"; without a colon nColon is negative, the flag
            // stays empty and the whole entry is the name.
            const int nColon = strExpected.Find(L':');
            const CString strFlag = nColon < 0 ? CString() : strExpected.Mid(static_cast<size_t>(nColon) + 1);
            EXPECT_EQ(group.m_GetName(), nColon < 0 ? strExpected : strExpected.Left(nColon));
            // A frame is expected for any flag but "plain", so a click-order group must be framed
            // as well.
            EXPECT_EQ(group.m_IsBoxed(), strFlag != L"plain") << group.m_GetName().c_str();
            EXPECT_EQ(group.m_IsClickOrder(), strFlag == L"clickorder") << group.m_GetName().c_str();
            // The door options group is written without a phrase of its own:
            // the groups after it sit inside its block.
            const bool bWrittenEmpty = table.pszSection == CString(L"DoorMore") && group.m_GetName() == L"DoorOptions";
            // An equality again works both ways: DoorOptions has to be empty, and each other group
            // needs at least one phrase.
            EXPECT_EQ(group.m_IsEmpty(), bWrittenEmpty) << group.m_GetName().c_str();
            for (int i = 0; i < group.m_GetItemCount(); ++i) {
                const CContentsItemBase& item = *group.m_GetItem(i);
                // Most phrases lead nowhere; only those with a target go on to the lists.
                if (item.m_GetLink().IsEmpty())
                    continue;
                // A reference, so that the push_back below reaches the chosen list itself. Kind 0
                // is a Link, anything else goes with the SubLinks.
                std::vector<CString>& vec = item.m_GetLinkKind() == 0 ? vecLinks : vecSubLinks;
                // Keeps the first appearance and drops repeats, which gives the order in which
                // kTables lists the targets. The search is linear, which is enough for lists this
                // short.
                if (std::find(vec.begin(), vec.end(), item.m_GetLink()) == vec.end())
                    vec.push_back(item.m_GetLink());
                // The target must have a table of its own. Being in the key list is not enough,
                // since the keys in kKeysWithoutTable give an empty text.
                EXPECT_FALSE(GetDescriptionTableText(item.m_GetLink()).IsEmpty()) << item.m_GetLink().c_str();
            }
        }
        // Compares names and order, so moving a linked phrase in a table can fail here although no
        // link was lost.
        EXPECT_EQ(vecLinks, SplitList(table.pszLinks));
        EXPECT_EQ(vecSubLinks, SplitList(table.pszSubLinks));
    }
    // Runs after the loop because the codes reach across many sections. A phrase that is renamed,
    // or an unnamed one that gets a new position, changes its code; the codes in this list all use
    // names and so survive reordering.
    for (const wchar_t* pszCode : kRequiredCodes)
        EXPECT_NE(FindByKey(contents, CString(pszCode)), nullptr) << pszCode;
}

TEST(DescriptionTables, BlockMarkersBalance)
{
    // Two tables carry one closing marker too many, as they were written.
    for (const TableShape& table : kTables) {
        const CString strText = GetDescriptionTableText(CString(table.pszKey));
        // Counts characters in the raw text, wherever they stand, so a "<" used inside a phrase
        // would be counted as a marker too.
        const auto nOpen = std::count(strText.imp.begin(), strText.imp.end(), L'<');
        const auto nClose = std::count(strText.imp.begin(), strText.imp.end(), L'>');
        const bool bExtraClose = CString(table.pszKey) == L"bath" || CString(table.pszKey) == L"patio";
        // Only the totals are compared, not the nesting: a text with "><" would balance as well.
        // For bath and patio the difference must be exactly 1, so taking out the additional marker
        // there means changing this line too.
        EXPECT_EQ(nClose - nOpen, bExtraClose ? 1 : 0) << table.pszKey;
    }
}

TEST(DescriptionTables, PhrasesThatSentencesAreBuiltFrom)
{
    // Counts and joins of telephone points, a summerhouse with power and
    // light, and the points of a wall with their sub-description.
    const struct {
        // These are codes of unnamed phrases, whose number is their position in the group.
        // Inserting a phrase in front of one shifts the number, and selections written with the
        // old code, like those in the composer's tests, would then mean another phrase.
        const wchar_t* pszCode;
        const wchar_t* pszText;
        // The markers decide how a sentence is joined. BT opens an AND block that Cable closes,
        // which is how "BT and cable" comes about; Power opens a WITH block that includes Light.
        const wchar_t* pszOpen;
        // Often empty even for the last phrase of a block. The block of Power and Light is closed
        // by the ">" that Connected carries in front, and the "><" before Wooden first closes a
        // block from the group above and then opens a new one.
        const wchar_t* pszClose;
    } cases[] = {
        {L"MorePoints!TelPoints! 1", L"*1*", L"<LIST<", L""},
        {L"MorePoints!TelPoints! 2", L"*2*", L"", L""},
        {L"MorePoints!TelPoints! 3", L"*3*", L"", L""},
        {L"MorePoints!TelPoints! 4", L"BT", L"<AND", L""},
        {L"MorePoints!TelPoints! 5", L"Cable", L"", L">"},
        {L"MorePoints!TelPoints! 6", L"Telephone point(s)", L"", L""},
        {L"GreenHouse!GreenHouse! 1", L"Aluminium", L"<LIST<", L""},
        {L"GreenHouse!GreenHouse! 2", L"Greenhouse", L"", L">"},
        {L"GreenHouse!GreenHouse! 3", L"Potting shed", L"", L""},
        {L"GreenHouse!Summerhouse! 1", L"Wooden", L"><", L""},
        {L"GreenHouse!Summerhouse! 2", L"Timber", L"", L""},
        {L"GreenHouse!Summerhouse! 3", L"Summerhouse", L"", L""},
        {L"GreenHouse!Summerhouse! 4", L"Power", L"<WITH", L""},
        {L"GreenHouse!Summerhouse! 5", L"Light", L"", L""},
        {L"GreenHouse!Summerhouse! 6", L"Connected", L">", L""},
        {L"Walls!Points! 5", L"More points, including power points...", L"<", L">"},
    };
    CContents contents;
    contents.m_Load();
    for (const auto& c : cases) {
        const CContentsItemBase* pItem = FindByKey(contents, CString(c.pszCode));
        // Ends the test at a missing phrase, because the checks below dereference the pointer.
        ASSERT_NE(pItem, nullptr) << c.pszCode;
        EXPECT_EQ(pItem->m_GetText(), c.pszText) << c.pszCode;
        EXPECT_EQ(pItem->m_GetOpenMarkers(), c.pszOpen) << c.pszCode;
        EXPECT_EQ(pItem->m_GetCloseMarkers(), c.pszClose) << c.pszCode;
    }
    // Neither fact has a column in the cases above. The link leads to the section whose phrases
    // make up the sub-description, and the keep-capitals flag leaves BT in capitals inside a
    // sentence. Both lookups are used without a null test, as the loop has already asserted that
    // these two codes exist.
    EXPECT_EQ(FindByKey(contents, CString(L"Walls!Points! 5"))->m_GetLink(), L"MorePoints");
    EXPECT_EQ(FindByKey(contents, CString(L"MorePoints!TelPoints! 4"))->m_GetKeepCaps(), 1);
}

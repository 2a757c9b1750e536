// Random plans made as a surveyor makes them, through the pointer and the
// keys on the plan view: two or three floors, rooms drawn corner by corner
// and made from walls' menus, items of every palette placed by a tap, heat
// loss types, thicknesses, curves and the rows of item and wall menus. After
// every gesture the plan in memory must be the plan its newest undo step
// reads back as, byte for byte (the selection aside): a change that records
// no step, or a step taken before its change, shows as a difference. Each
// gesture that records a step is then undone from the bottom bar, which must
// give back the bytes of the step before, and made again.
//
// ctest runs seeds 1 to 3, 14 and 100; QUORIN_PLANBYTES_SEEDS=N (and QUORIN_PLANBYTES_SEED
// for the first) runs more, QUORIN_PLANBYTES_GESTURES the gestures of each,
// QUORIN_PLANBYTES_TRACE lists them and QUORIN_PLANBYTES_DUMP=<prefix>
// writes both sides of a failed comparison. QUORIN_PLANBYTES_KINDS, a comma
// list of kind names ("all" for every kind, the default), chooses the kinds
// of gestures.

#include "screens/SurveyorRoadFixture.h"

#include "FuzzInput.h"
#include "FuzzPlan.h"

#include "app/UndoData.h"
#include "menus/NormalWallNumberPad.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "survey/HeatLoss.h"
#include "model/RoomList.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

using namespace screenstest;

namespace {

using Bytes = std::vector<unsigned char>;

enum Kind : unsigned {
    kAddItem = 1u << 0,    // an item of a palette, tapped into a room or onto a wall
    kWallRow = 1u << 1,    // a row of a wall's menu, and a row of the menu it opens
    kItemRow = 1u << 2,    // a row of an item's menu, and a row of the menu it opens
    kDragItem = 1u << 3,   // an item dragged by its middle
    kWallRoom = 1u << 4,   // "Create room" on an outside wall, then Enter
    kHeatLoss = 1u << 5,   // a heat-loss type from an outside wall's "Heat loss..."
    kThickness = 1u << 6,  // a wall's or all walls' thickness one step up or down
};

const std::pair<const char*, unsigned> kKindNames[] = {
    {"additem", kAddItem}, {"wallrow", kWallRow},   {"itemrow", kItemRow},     {"dragitem", kDragItem},
    {"wallroom", kWallRoom}, {"heatloss", kHeatLoss}, {"thickness", kThickness},
};

// The kinds ctest runs: all of them.
constexpr unsigned kDefaultKinds = kAddItem | kWallRow | kItemRow | kDragItem | kWallRoom | kHeatLoss | kThickness;

unsigned Kinds()
{
    const char* pszKinds = std::getenv("QUORIN_PLANBYTES_KINDS");
    if (pszKinds == nullptr)
        return kDefaultKinds;
    const std::string strKinds = pszKinds;
    if (strKinds == "all")
        return ~0u;
    unsigned n = 0;
    for (const auto& [pszName, nBit] : kKindNames)
        if (("," + strKinds + ",").find("," + std::string(pszName) + ",") != std::string::npos)
            n |= nBit;
    return n;
}

int EnvInt(const char* pszName, int nDefault)
{
    const char* psz = std::getenv(pszName);
    return psz != nullptr ? std::atoi(psz) : nDefault;
}

// The palettes of the main toolbar's buttons and the items each offers.
struct Palette {
    const wchar_t* pszButton;
    std::vector<const wchar_t*> items;
};

const std::vector<Palette>& Palettes()
{
    static const std::vector<Palette> palettes = {
        {L"door_single",
         {L"door_single", L"door_double", L"door_patio", L"door_sliding", L"door_opening", L"door_folding",
          L"garagedoor", L"arrow_in", L"door_bifold", L"door_trifold", L"door_double_bifold"}},
        {L"window_normal", {L"windowNormal", L"windowBox", L"windowBay", L"windowBow", L"windowSkylight"}},
        {L"stairs", {L"stairs6"}},
        {L"cupboard",
         {L"cupboardSingle", L"cupboardDouble", L"cupboardFolding", L"cupboardOpening", L"cupboardSliding",
          L"cupboardW", L"cupboardCPD", L"cupboardC"}},
        {L"radiator",
         {L"radSingle", L"radDouble", L"radHeater", L"radAirvent", L"heatedTowelRail", L"radElectHeater",
          L"radWateroilFilled"}},
        {L"fireplace", {L"fireplace_hearth", L"fireplace", L"fireplace_nohearth", L"FP"}},
        {L"toilet", {L"toilet", L"toilet2", L"bidet"}},
        {L"basin",
         {L"basin", L"basin_small", L"basin_sqr", L"basin_sqr_small", L"basin_oval", L"basin_oval_small",
          L"basin_corner", L"basin_corner_small"}},
        {L"bath", {L"bath", L"bath_doubleend", L"bath_oval", L"bath_corner", L"bath_pshape"}},
        {L"shower", {L"shower", L"showerCorner"}},
        {L"worktop", {L"worktop", L"space"}},
        {L"sink", {L"sink", L"sinkDouble", L"sinkDrain", L"sinkDoubleDrainer", L"sinkButler", L"sinkButlerDouble"}},
        {L"hob", {L"hob4RingOriginal", L"hob5RingOriginal", L"hob4Ring", L"hob5Ring", L"hobAga", L"hobAgaOven"}},
        {L"more",
         {L"title", L"shapeWhite", L"shapeTriangle", L"boilerWC", L"fireExit", L"smokeDetector", L"codDetector",
          L"ellipseWhite", L"circleBlack"}},
    };
    return palettes;
}

Bytes StepBytes(CZORInterface& ifc, int nIndex)
{
    return CUndoData::m_ReadBytes(*ifc.m_GetUndoData()->m_GetSnapshot(static_cast<size_t>(nIndex)));
}

bool ReadBack(fuzzplan::Plan& plan, const Bytes& bytes)
{
    std::unique_ptr<CXMemFile> pFile = fuzzinput::MemoryFile(bytes);
    CArchive ar(pFile.get(), 1);
    return plan.m_LoadPlan(ar, CString(), true, true).IsEmpty();
}

// The first byte at which two byte strings differ, with their sizes.
std::string Difference(const Bytes& one, const Bytes& two)
{
    size_t i = 0;
    while (i < one.size() && i < two.size() && one[i] == two[i])
        ++i;
    std::ostringstream out;
    out << "sizes " << one.size() << " and " << two.size() << ", first difference at byte " << i;
    return out.str();
}

class PlanBytesRoad : public SurveyorRoadFixture {
protected:
    // ---- the plan's bytes ----

    // The bottom bar's Undo pressed until the plan has the steps given,
    // the plan after each press the step below, as read back.
    void undoEachStepDownTo(int nSteps)
    {
        for (int n = m_Interface().m_GetUndoStepCount(); n > nSteps; --n) {
            m_Advance(1000);
            pressBottom(L"Undo");
            settle();
            ASSERT_EQ(m_Interface().m_GetUndoStepCount(), n - 1);
            memoryIsStep(n - 2, "undone");
        }
    }

    // The plan in memory against the step at the index, as read back.
    bool memoryIsStep(int nIndex, const std::string& strWhat)
    {
        const Bytes step = StepBytes(m_Interface(), nIndex);
        fuzzplan::Plan readBack;
        // Read as Undo reads it: into the document of the session's mode.
        readBack.m_SetEPCMode(m_Data().m_GetEPCMode());
        if (!ReadBack(readBack, step)) {
            ADD_FAILURE() << strWhat << ": the step does not read back";
            return false;
        }
        // The step read back is the plan it was written from: a load that
        // rebuilds what it reads differently gives another plan to Undo,
        // recovery and reopening.
        const Bytes readBackBytes = fuzzplan::PlanBytesWithSelectionOf(readBack, readBack);
        if (readBackBytes != step) {
            ADD_FAILURE() << strWhat << ": read back, the step is another plan: " << Difference(step, readBackBytes);
            dumpFirst(step, readBackBytes, "-readback");
            return false;
        }
        const Bytes memory = fuzzplan::PlanBytesWithSelectionOf(m_Data(), readBack);
        if (memory == step)
            return true;
        ADD_FAILURE() << strWhat << ": " << Difference(step, memory);
        dumpFirst(step, memory, "-memory");
        return false;
    }

    // The first room drawn, then the plan made an energy survey as the
    // program opens one: its step read back in that mode.
    void energySurveyOfOneRoom()
    {
        firstStart();
        ASSERT_FALSE(HasFatalFailure());
        drawFirstRoom();
        ASSERT_EQ(floor()->m_GetRoomCount(), 1);
        m_App().m_SetEPCEnabled(true);
        m_Data().m_SetEPCMode(true);
        m_Interface().m_RestoreLastStep();
        settle();
    }

    // An energy survey of two rooms side by side, the first room's top wall
    // (found by its place) made a party wall from its heat-loss menu.
    // A flip through the bottom bar: its button, then the choice on the
    // sub-bar it opens.
    void flipFromTheSubBar(const wchar_t* pszButton, const wchar_t* pszChoice)
    {
        CUIEltObject* pButton = pressOn(pRoot->m_GetBottomToolbar(), pszButton);
        ASSERT_TRUE(pButton != nullptr && pButton->m_GetAttachedGroup() != nullptr);
        pressOn(pButton->m_GetAttachedGroup(), pszChoice);
        settle();
    }
    void partyWallOnTwoRooms(CRoom*& pFirst, CWall*& pTop)
    {
        energySurveyOfOneRoom();
        ASSERT_FALSE(HasFatalFailure());
        pFirst = floor()->m_GetRoom(0);
        quickRoomBeside(pFirst);
        ASSERT_FALSE(HasFatalFailure());
        tidy();
        ASSERT_EQ(floor()->m_GetRoomCount(), 2);
        pTop = wallAt(pFirst, false, Bounds(*pFirst).top);
        ASSERT_NE(pTop, nullptr);
        ASSERT_TRUE(openWallMenu(pTop->m_GetNormalWall(), pTop->m_GetLength() / 2));
        tapRow(L"Heat loss...");
        tapRow(L"Party Wall");
        tidy();
        ASSERT_EQ(lastStep(), "Set HeatLossType");
    }

    // The first difference of a run, kept for a look at its bytes.
    static void dumpFirst(const Bytes& step, const Bytes& other, const char* pszOther)
    {
        static bool bDumped = false;
        const char* pszDump = std::getenv("QUORIN_PLANBYTES_DUMP");
        if (pszDump == nullptr || bDumped)
            return;
        bDumped = true;
        for (const auto& [pszSide, pBytes] : {std::pair{"-step", &step}, std::pair{pszOther, &other}}) {
            if (FILE* pFile = std::fopen((std::string(pszDump) + pszSide).c_str(), "wb")) {
                std::fwrite(pBytes->data(), 1, pBytes->size(), pFile);
                std::fclose(pFile);
            }
        }
    }

    // ---- choosing ----

    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_Random); }
    bool chance(int nPercent) { return pick(100) < nPercent; }
    std::vector<CNormalWall*> chainWalls(bool bOutsideOnly)
    {
        std::vector<CNormalWall*> walls;
        for (CRoom* pRoom : floor()->m_GetRooms().m_GetRooms())
            for (const auto& pWall : pRoom->m_GetWalls())
                if (CNormalWall* pNormal = pWall->m_GetNormalWall()) {
                    if (!bOutsideOnly || pNormal->m_IsOutsideAt(pNormal->m_GetLength() / 2))
                        walls.push_back(pNormal);
                }
        return walls;
    }
    std::vector<CRoomItem*> items()
    {
        std::vector<CRoomItem*> found;
        for (CRoom* pRoom : floor()->m_GetRooms().m_GetRooms())
            for (const auto& pItem : pRoom->m_GetItems())
                found.push_back(pItem.get());
        return found;
    }
    static std::string Text8(const std::wstring& s) { return Utf8(CString(s.c_str())); }

    // Whatever a gesture left open is closed: menus, a pad, dialogs, the
    // add-item mode and the room creator.
    void tidy()
    {
        // An open pad is closed as the surveyor closes it, with Esc.
        if (m_Interface().m_GetMenu() != nullptr) {
            user().keyCode(TestKeys::kEscape);
            settle();
        }
        if (m_Interface().m_GetMenu() != nullptr)
            m_Interface().m_CloseMenu();
        m_Interface().m_ClosePlanMenu();
        if (m_Interface().m_GetItemToAdd() != nullptr)
            m_Interface().m_CancelItemToAdd();
        if (creator() != nullptr)
            m_Interface().m_CloseRoomCreator();
        m_Interface().m_CloseDialogPages();
        settle();
        m_Interface().m_ClosePlanMenu();
        settle();
        closePalette();
    }
    // A palette left open (a tap meant for the plan reached a toolbar
    // button) is closed as the surveyor closes it, with a tap beside it
    // on an empty part of the plan: its help covers the bottom bar.
    void closePalette()
    {
        if (pRoot->m_GetAttachedName().IsEmpty())
            return;
        look();
        const CRect rcScreen = m_Interface().m_GetScreenRect();
        const CUIGroup* pPalette = pRoot->m_GetAttachedGroup();
        // The help lies over the whole view; only its panel keeps a press.
        const auto onABar = [this](const CPoint& pt) {
            CUIMain* pTop = pRoot->m_GetTopToolbar()->m_IsEmpty() ? nullptr : pRoot->m_GetTopToolbar()->m_GetFrontPage();
            CUIMain* pBottom =
                pRoot->m_GetBottomToolbar()->m_IsEmpty() ? nullptr : pRoot->m_GetBottomToolbar()->m_GetFrontPage();
            if (pTop != nullptr && pTop->m_GetContentRect().PtInRect(pt))
                return true;
            if (pBottom == nullptr)
                return false;
            if (pRoot->m_GetBottomToolbar()->m_GetFrontPageName() != L"bt_additem_help")
                return pBottom->m_GetContentRect().PtInRect(pt);
            const CUIEltObject* pPanel = pBottom->m_FindElement(CString(L"Border"));
            return pPanel != nullptr && pPanel->m_GetRect().PtInRect(pt);
        };
        const auto onARoom = [this](const CPoint& pt) {
            for (CRoom* pRoom : floor()->m_GetRooms().m_GetRooms()) {
                const CMRect rc = Bounds(*pRoom);
                CRect rcView(view(CMPoint(rc.left, rc.top)), view(CMPoint(rc.right, rc.bottom)));
                rcView.NormalizeRect();
                rcView.InflateRect(40, 40);
                if (rcView.PtInRect(pt))
                    return true;
            }
            return false;
        };
        for (int nStep = 1; nStep < 8; ++nStep) {
            for (const int x : {rcScreen.left + 12, rcScreen.right - 12}) {
                const CPoint pt(x, rcScreen.top + rcScreen.Height() * nStep / 8);
                if (onABar(pt) || (pPalette != nullptr && pPalette->m_GetRect().PtInRect(pt)) || onARoom(pt))
                    continue;
                m_Advance(1000);
                clickAt(pt);
                settle();
                m_Interface().m_ClosePlanMenu();
                settle();
                ASSERT_TRUE(pRoot->m_GetAttachedName().IsEmpty()) << "a tap beside the palette closes it";
                return;
            }
        }
        ADD_FAILURE() << "no empty place beside the palette " << Utf8(pRoot->m_GetAttachedName());
    }
    bool underABar(const CPoint& pt)
    {
        look();
        for (CUIGroup* pGroup : {static_cast<CUIGroup*>(pRoot->m_GetTopToolbar()),
                                 static_cast<CUIGroup*>(pRoot->m_GetBottomToolbar())})
            if (!pGroup->m_IsEmpty() && pGroup->m_GetFrontPage()->m_GetContentRect().PtInRect(pt))
                return true;
        return false;
    }
    // The wall's menu at the offset: a first tap may only make its room
    // current.
    bool openWallMenu(CNormalWall* pWall, int nOffset)
    {
        // A wall under a toolbar is not tapped: the tap would reach the bar.
        if (underABar(onWall(pWall, nOffset)))
            return false;
        for (int i = 0; i < 2 && menu() == nullptr; ++i) {
            m_Advance(1000);
            tapWall(pWall, nOffset);
        }
        return menu() != nullptr;
    }
    // A random row of the open menu (not a title or separator); "" when
    // there is none.
    std::wstring randomRow(const std::vector<std::wstring>& skip = {})
    {
        std::vector<std::wstring> choices;
        for (const std::wstring& row : rows())
            if (!row.empty() && row != L"-" && row.back() != L':' && std::find(skip.begin(), skip.end(), row) == skip.end())
                choices.push_back(row);
        return choices.empty() ? std::wstring() : choices[static_cast<size_t>(pick(static_cast<int>(choices.size())))];
    }
    // Rows that leave the plan view's own gestures: a curve's edit, copying
    // through floors, the room creator's pages; and the heat-loss rows when
    // that kind is left out.
    std::vector<std::wstring> RowsLeftAlone() const
    {
        std::vector<std::wstring> rows = {L"Edit curve", L"Copy room below...", L"Copy room above...",
                                          L"Create room", L"Construction..."};
        if ((m_nKinds & kHeatLoss) == 0)
            rows.push_back(L"Heat loss...");
        return rows;
    }
    // Up to two levels of rows of the open menu.
    void tapRandomRows(std::string& strWhat)
    {
        for (int nLevel = 0; nLevel < 2 && menu() != nullptr; ++nLevel) {
            const std::wstring row = randomRow(RowsLeftAlone());
            if (row.empty() || (nLevel > 0 && row == L"< Back"))
                return;
            strWhat += " > " + Text8(row);
            m_Advance(1000);
            tapRow(row);
            // A dialog it opened is answered with OK when it has one.
            if (!pRoot->m_GetDialogs()->m_IsEmpty()) {
                CUIMain* pPage = pRoot->m_GetDialogs()->m_GetFrontPage();
                if (pPage != nullptr && pPage->m_FindElement(CString(L"btnOK")) != nullptr && chance(50)) {
                    strWhat += " > OK";
                    const CString strPage = pRoot->m_GetDialogs()->m_GetFrontPageName();
                    tap(strPage.imp.c_str(), L"btnOK");
                    settle();
                }
                return;
            }
        }
    }

    // ---- the gestures ----

    void addRandomItem(std::string& strWhat)
    {
        const Palette& palette = Palettes()[static_cast<size_t>(pick(static_cast<int>(Palettes().size())))];
        const wchar_t* pszItem = palette.items[static_cast<size_t>(pick(static_cast<int>(palette.items.size())))];
        strWhat = "add " + Utf8(CString(pszItem));
        // The building-parts view (a tap reached its button) offers no
        // palettes.
        look();
        CUIGroup* pTop = pRoot->m_GetTopToolbar();
        if (pTop->m_IsEmpty() || pTop->m_GetFrontPage()->m_FindElement(CString(palette.pszButton)) == nullptr) {
            strWhat += " (no palette on " + Utf8(pTop->m_GetFrontPageName()) + ")";
            return;
        }
        CUIEltObject* pButton = pressOn(pTop, palette.pszButton);
        if (pButton == nullptr)
            return;
        look();
        CUIGroup* pGroup = pButton->m_GetAttachedGroup();
        CUIMain* pPalette = pGroup != nullptr && !pGroup->m_IsEmpty() ? pGroup->m_GetFrontPage() : nullptr;
        CUIEltObject* pItem = pPalette != nullptr ? pPalette->m_FindElement(CString(pszItem)) : nullptr;
        if (pItem == nullptr) {
            strWhat += " (not offered)";
            return;
        }
        clickAt(pItem->m_GetRect().CenterPoint());
        if (m_Interface().m_GetItemToAdd() == nullptr) {
            strWhat += " (not chosen)";
            return;
        }
        m_Advance(1000);
        const std::vector<CNormalWall*> walls = chainWalls(false);
        CNormalWall* pWall = walls[static_cast<size_t>(pick(static_cast<int>(walls.size())))];
        const int nOffset = 300 + pick(std::max(1, pWall->m_GetLength() - 600));
        if (chance(50)) {
            strWhat += " on a wall";
            clickAt(onWall(pWall, nOffset));
        } else {
            strWhat += " beside a wall";
            clickAt(view(pWall->m_GetPointAt(nOffset) + pWall->m_GetNormal(-(200 + pick(600)))));
        }
        m_Advance(1000);
    }
    void wallRows(std::string& strWhat)
    {
        const std::vector<CNormalWall*> walls = chainWalls(false);
        CNormalWall* pWall = walls[static_cast<size_t>(pick(static_cast<int>(walls.size())))];
        strWhat = "wall menu";
        if (!openWallMenu(pWall, 200 + pick(std::max(1, pWall->m_GetLength() - 400))))
            return;
        tapRandomRows(strWhat);
    }
    // The item's middle in the view: where it stands on its wall, or the
    // middle of its drawing.
    CPoint itemPoint(CRoomItem* pItem)
    {
        if (pItem->m_GetWall() != nullptr && pItem->m_GetWall()->m_GetNormalWall() != nullptr)
            return onWall(pItem->m_GetWall(), pItem->m_GetWallPos());
        return view(pItem->m_GetPartRect(-1).m_CenterPoint());
    }
    void itemRows(std::string& strWhat)
    {
        const std::vector<CRoomItem*> found = items();
        strWhat = "item menu";
        if (found.empty())
            return;
        CRoomItem* pItem = found[static_cast<size_t>(pick(static_cast<int>(found.size())))];
        const CPoint pt = itemPoint(pItem);
        for (int i = 0; i < 2 && menu() == nullptr; ++i) {
            m_Advance(1000);
            clickAt(pt);
        }
        tapRandomRows(strWhat);
    }
    void dragItem(std::string& strWhat)
    {
        const std::vector<CRoomItem*> found = items();
        strWhat = "drag item";
        if (found.empty())
            return;
        CRoomItem* pItem = found[static_cast<size_t>(pick(static_cast<int>(found.size())))];
        const CPoint pt = itemPoint(pItem);
        m_Advance(1000);
        drag(pt, CPoint(pt.x + pick(81) - 40, pt.y + pick(81) - 40));
    }
    void roomFromWall(std::string& strWhat)
    {
        const std::vector<CNormalWall*> walls = chainWalls(true);
        strWhat = "room from a wall";
        if (walls.empty())
            return;
        CNormalWall* pWall = walls[static_cast<size_t>(pick(static_cast<int>(walls.size())))];
        if (!openWallMenu(pWall, pWall->m_GetLength() / 2) || !hasRow(L"Create room"))
            return;
        tapRow(L"Create room");
        if (creator() == nullptr)
            return;
        look();
        enter();
    }
    void heatLossType(std::string& strWhat)
    {
        const std::vector<CNormalWall*> walls = chainWalls(true);
        strWhat = "heat-loss type";
        if (walls.empty())
            return;
        CNormalWall* pWall = walls[static_cast<size_t>(pick(static_cast<int>(walls.size())))];
        if (!openWallMenu(pWall, pWall->m_GetLength() / 2) || !hasRow(L"Heat loss..."))
            return;
        tapRow(L"Heat loss...");
        const std::wstring row = randomRow({L"< Back"});
        if (row.empty())
            return;
        strWhat += " " + Text8(row);
        tapRow(row);
    }
    void thickness(std::string& strWhat)
    {
        const std::vector<CNormalWall*> walls = chainWalls(false);
        CNormalWall* pWall = walls[static_cast<size_t>(pick(static_cast<int>(walls.size())))];
        strWhat = "thickness";
        if (!openWallMenu(pWall, pWall->m_GetLength() / 2))
            return;
        std::vector<std::wstring> thicknessRows;
        for (const std::wstring& row : rows())
            if (row.size() > 4 && row.compare(row.size() - 3, 3, L"...") == 0 && row.find(L"cm)") != std::wstring::npos)
                thicknessRows.push_back(row);
        if (thicknessRows.empty())
            return;
        const std::wstring row = thicknessRows[static_cast<size_t>(pick(static_cast<int>(thicknessRows.size())))];
        tapRow(row);
        const std::wstring step = chance(50) ? L"  +10cm" : L"  -1cm";
        strWhat += " " + Text8(row) + Text8(step);
        if (hasRow(step.c_str()))
            tapRow(step);
    }

    // A gesture of the kinds chosen; the kind done.
    unsigned gesture(unsigned nKinds, std::string& strWhat)
    {
        std::vector<unsigned> kinds;
        for (const auto& [pszName, nBit] : kKindNames)
            if (nKinds & nBit)
                kinds.push_back(nBit);
        const unsigned nKind = kinds[static_cast<size_t>(pick(static_cast<int>(kinds.size())))];
        switch (nKind) {
        case kAddItem: addRandomItem(strWhat); break;
        case kWallRow: wallRows(strWhat); break;
        case kItemRow: itemRows(strWhat); break;
        case kDragItem: dragItem(strWhat); break;
        case kWallRoom: roomFromWall(strWhat); break;
        case kHeatLoss: heatLossType(strWhat); break;
        default: thickness(strWhat); break;
        }
        tidy();
        return nKind;
    }

    // The newest step is the plan in memory; when the gesture recorded
    // one, Undo gives back the step before.
    void checkGesture(int nStepsBefore, const std::string& strWhat, bool bUndo)
    {
        const int nSteps = m_Interface().m_GetUndoStepCount();
        if (nSteps == 0)
            return;
        memoryIsStep(nSteps - 1, strWhat + " (newest step)");
        if (!bUndo || nSteps <= nStepsBefore || nSteps < 2)
            return;
        m_Advance(1000);
        pressBottom(L"Undo");
        settle();
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps - 1) << strWhat;
        memoryIsStep(m_Interface().m_GetUndoStepCount() - 1, strWhat + " (undone)");
    }
    // The gesture, its checks, and once undone the same gesture again.
    void checkedGesture(unsigned nKinds, const std::string& strLabel)
    {
        const std::mt19937 state = m_Random;
        std::string strWhat;
        int nBefore = m_Interface().m_GetUndoStepCount();
        CFloor* const pFloor = floor();
        gesture(nKinds, strWhat);
        bool bRecorded = m_Interface().m_GetUndoStepCount() > nBefore;
        // A row that only went to another floor ("Go upstairs...") records
        // no step: the floor shown is the session's (see maybeChangeFloor).
        if (!bRecorded && floor() != pFloor) {
            m_Interface().m_SaveUndo();
            nBefore = m_Interface().m_GetUndoStepCount();
        }
        if (std::getenv("QUORIN_PLANBYTES_TRACE") != nullptr)
            std::fprintf(stderr, "%s %s%s\n", strLabel.c_str(), strWhat.c_str(), bRecorded ? (" [" + lastStep() + "]").c_str() : " (no step)");
        checkGesture(nBefore, strLabel + " " + strWhat, true);
        if (!bRecorded)
            return;
        m_Random = state;
        nBefore = m_Interface().m_GetUndoStepCount();
        std::string strAgain;
        gesture(nKinds, strAgain);
        checkGesture(nBefore, strLabel + " again " + strAgain, false);
    }

    // ---- the plan ----

    // A floor's first room drawn with the creator: two walls typed on the
    // pad, then Enter.
    void drawRoom(int nWidth, int nDepth)
    {
        m_Advance(1000);
        look();
        ASSERT_NE(creator(), nullptr);
        const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
        drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
        ASSERT_NE(creator(), nullptr) << "the drag ended the room creator";
        ASSERT_NE(dynamic_cast<Quorin::RCChosenNumberPad*>(m_Interface().m_GetMenu()), nullptr)
            << "no pad; dragger at " << ptDragger.x << "," << ptDragger.y << " floors " << m_Data().m_GetFloorCount();
        typeKeys(Text16(nWidth));
        enter();
        look();
        ASSERT_NE(creator(), nullptr) << "the first wall ended the room creator";
        ASSERT_FALSE(creator()->m_rcMainGrabber.IsRectNull());
        m_Advance(1000);
        clickAt(creator()->m_rcMainGrabber.CenterPoint());
        typeKeys(Text16(nDepth));
        enter();
        look();
        enter();
        tidy();
    }
    static std::u16string Text16(int n)
    {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }
    void newFloorAbove()
    {
        tidy();
        // Up to the top floor, then the question for a new one.
        while (pRoot->m_GetDialogs()->m_IsEmpty()) {
            CFloor* pBefore = floor();
            pressBottom(L"FloorUp");
            if (floor() == pBefore)
                break;
        }
        ASSERT_EQ(Utf8(pRoot->m_GetDialogs()->m_GetFrontPageName()), "dialogs/querynewfloor_up");
        tap(L"dialogs/querynewfloor_up", L"newfloorUp");
        settle();
    }
    // A new floor above, its first room copied from the room of the floor
    // below at the index.
    void floorAboveWithARoomFromBelow(CFloor* pBelow, int nPicked)
    {
        const int nRooms = pBelow->m_GetRoomCount();
        newFloorAbove();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(creator(), nullptr);
        m_Advance(1000);
        ASSERT_NE(pressOn(pRoot->m_GetExtraToolbar(), L"rcCopyRoom"), nullptr);
        m_Advance(1000);
        // The room picked, else the next one whose middle the user can tap:
        // in the view and under no bar.
        CPoint ptCopy;
        for (int i = 0; i < nRooms; ++i) {
            ptCopy = view(Bounds(*pBelow->m_GetRoom((nPicked + i) % nRooms)).m_CenterPoint());
            if (m_Interface().m_GetScreenRect().PtInRect(ptCopy) && !underABar(ptCopy))
                break;
        }
        clickAt(ptCopy);
        m_Advance(1000);
        pressTop(L"Finish");
        tidy();
        ASSERT_EQ(floor()->m_GetRoomCount(), 1) << "the room copied from below";
    }
    // The plan of the seed: each floor's first room drawn, then rooms from
    // its walls, items and the first gestures.
    void makePlan(unsigned nKinds)
    {
        firstStart();
        ASSERT_FALSE(HasFatalFailure());
        const int nFloors = 2 + pick(2);
        for (int nFloor = 0; nFloor < nFloors; ++nFloor) {
            if (nFloor > 0) {
                // The floor above starts from a room copied from below.
                CFloor* pBelow = floor();
                const int nRooms = pBelow->m_GetRoomCount();
                const int nPicked = pick(nRooms);
                floorAboveWithARoomFromBelow(pBelow, nPicked);
                ASSERT_FALSE(HasFatalFailure());
            } else {
                drawRoom(3 + pick(3), 2 + pick(3));
                ASSERT_FALSE(HasFatalFailure());
            }
            // The energy survey on, as the page's start switches it on.
            m_App().m_SetEPCEnabled(true);
            m_Data().m_SetEPCMode(true);
            const int nRooms = 1 + pick(3);
            for (int i = 0; i < nRooms; ++i) {
                std::string strWhat;
                roomFromWall(strWhat);
                tidy();
            }
            if (nKinds & kAddItem)
                for (int i = 0; i < 3; ++i) {
                    std::string strWhat;
                    addRandomItem(strWhat);
                    tidy();
                }
            if (nKinds & kHeatLoss) {
                std::string strWhat;
                heatLossType(strWhat);
                tidy();
            }
        }
        // The plan as read back from its step, as a reopened plan is, and
        // a step of it.
        m_Interface().m_RestoreLastStep();
        settle();
        m_Interface().m_SaveUndo();
    }
    // Now and then the floor below or above.
    void maybeChangeFloor()
    {
        if (!chance(20))
            return;
        CFloor* pBefore = floor();
        const wchar_t* pszButton = chance(50) ? L"FloorDown" : L"FloorUp";
        CUIMain* pBottom = pRoot->m_GetBottomToolbar()->m_IsEmpty() ? nullptr : pRoot->m_GetBottomToolbar()->m_GetFrontPage();
        if (pBottom == nullptr || pBottom->m_FindElement(CString(pszButton)) == nullptr)
            return;
        pressBottom(pszButton);
        // The question for a new floor is declined.
        tidy();
        if (floor() == nullptr || floor()->m_GetRoomCount() == 0)
            return;
        // The floor shown is written with the plan but is the session's, as
        // the selection is: moving to another records no step. The gestures
        // are checked from a step of the floor shown.
        if (floor() != pBefore)
            m_Interface().m_SaveUndo();
    }

    std::mt19937 m_Random;
    unsigned m_nKinds = kDefaultKinds;
};

} // namespace

TEST_F(PlanBytesRoad, EveryGestureOnARandomPlanLeavesThePlanItsNewestStepAndUndoGivesBackTheStepBefore)
{
    const unsigned nKinds = Kinds();
    m_nKinds = nKinds;
    const int nFirst = EnvInt("QUORIN_PLANBYTES_SEED", 1);
    // Nine seeds by default: seed 2 shows a floor reached by stairs from
    // below, seed 3 a wall moved after a heat-loss type was set, seed 14 a
    // bow window tapped after its wall was dragged (the tap moves nothing
    // and must leave the bow's own walls as they are), seed 100 stairs
    // turned to lead up (the floor above takes them into its extent at
    // once, and its title stands above it), seed 80 a wall given its own
    // thickness beside another in line (the two stay apart: joined, the
    // plan read back lost the thickness), seed 32 sections of one thickness
    // side by side (one section, as the plan read back holds them), seed 415
    // a cupboard made at a door of an energy survey and seed 342 an outside
    // wall's own thickness that joins two walls in line (the perimeter is
    // walked along the outside chains as a plan read back links them, not as
    // the edit left them).
    const int nSeeds = EnvInt("QUORIN_PLANBYTES_SEEDS", 3);
    const int nGestures = EnvInt("QUORIN_PLANBYTES_GESTURES", 20);
    std::vector<int> seeds;
    for (int nSeed = nFirst; nSeed < nFirst + nSeeds; ++nSeed)
        seeds.push_back(nSeed);
    if (std::getenv("QUORIN_PLANBYTES_SEED") == nullptr && std::getenv("QUORIN_PLANBYTES_SEEDS") == nullptr)
        seeds.insert(seeds.end(), {14, 32, 80, 100, 342, 415});
    for (const int nSeed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        if (nSeed != nFirst) {
            TearDown();
            SetUp();
        }
        m_Random.seed(static_cast<unsigned>(nSeed));
        makePlan(nKinds);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GE(m_Data().m_GetFloorCount(), 2);
        for (int i = 0; i < nGestures; ++i) {
            maybeChangeFloor();
            if (floor() == nullptr || floor()->m_GetRoomCount() == 0)
                continue;
            checkedGesture(nKinds, "seed " + std::to_string(nSeed) + " gesture " + std::to_string(i) + ":");
        }
    }
}

namespace {

// A wall's size label tapped, its rectangle laid out as the paint lays it.
struct LabelTap {
    static void On(PlanBytesRoad& road, CNormalWall* pWall);
};

// The commands that change a wall and record their step, each through the
// pointer: the step is taken once the change (and what it posts) is done,
// so it, its autosave copy and the plan in memory are the same bytes.
struct StepCase {
    const char* pszStep;
    // The gesture on the plan of two rooms (4 x 3 m typed, and the quick
    // room beside it); false when what it needs was not offered.
    std::function<bool(PlanBytesRoad&)> gesture;
};

class PlanBytesRoadSteps : public PlanBytesRoad {
public:
    using PlanBytesRoad::clickAt;
    using PlanBytesRoad::hasRow;
    using PlanBytesRoad::rows;
    using PlanBytesRoad::look;
    using PlanBytesRoad::tapRow;
    using PlanBytesRoad::tapWall;
    using PlanBytesRoad::view;
    using PlanBytesRoad::onWall;
    using PlanBytesRoad::drag;
    using PlanBytesRoad::floor;
    using PlanBytesRoad::openWallMenu;
    using PlanBytesRoad::tidy;
    using PlanBytesRoad::wallAt;
    CZORInterface& ifc() { return m_Interface(); }
    CZORData_Edit& data() { return m_Data(); }
    CUIRoot* root() { return pRoot; }
    void advance() { m_Advance(1000); }
    void setUpPlan() { twoRooms(); }
    std::string stepName() { return lastStep(); }
    void undo()
    {
        m_Advance(1000);
        pressBottom(L"Undo");
        settle();
    }
    bool memoryIs(int nIndex, const std::string& strWhat) { return memoryIsStep(nIndex, strWhat); }
    // The steps before the command itself, when the gesture took others
    // first.
    int nBeforeCommand = -1;
};

void LabelTap::On(PlanBytesRoad& road, CNormalWall* pWall)
{
    auto& r = static_cast<PlanBytesRoadSteps&>(road);
    // A first tap on a room that is not the current one makes it current.
    for (int i = 0; i < 2 && r.ifc().m_GetMenu() == nullptr && r.root()->m_GetDialogs()->m_IsEmpty(); ++i) {
        r.advance();
        r.look();
        pWall->m_GetRoom()->m_CalcSizeLabelRects(r.ifc().m_GetMapping(), r.data().m_GetInternalWallThickness(),
                                                 r.data().m_GetExternalWallThickness());
        // The label's point nearest the middle of the wall's band: the
        // press must fall on the wall too.
        const CMRect& rc = pWall->m_GetSizeLabelRect();
        const CMPoint ptLabel = rc.m_CenterPoint();
        const int nAlong = pWall->m_GetLine().m_GetDistanceAlong(ptLabel);
        const CMPoint ptBand = pWall->m_GetPointAt(nAlong) + pWall->m_GetNormal(pWall->m_GetMaxThickness() / 2);
        const CMPoint pt(std::clamp(ptBand.x, std::min(rc.left, rc.right) + 1, std::max(rc.left, rc.right) - 1),
                         std::clamp(ptBand.y, std::min(rc.top, rc.bottom) + 1, std::max(rc.top, rc.bottom) - 1));
        r.clickAt(r.view(pt));
    }
}

CNormalWall* FirstWall(PlanBytesRoadSteps& r, const std::function<bool(const CNormalWall&)>& fnWhich)
{
    // A wall whose size label the room shows in the plan view, between the
    // toolbars.
    CRoom* pRoom = r.floor()->m_GetRoom(0);
    r.look();
    pRoom->m_CalcSizeLabelRects(r.ifc().m_GetMapping(), r.data().m_GetInternalWallThickness(),
                                r.data().m_GetExternalWallThickness());
    const CRect rcView(0, 120, 1024, 580);
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        if (pRoom->m_IsWallInList(pWall) && fnWhich(*pWall) &&
            rcView.PtInRect(r.view(pWall->m_GetSizeLabelRect().m_CenterPoint())))
            return pWall;
    return nullptr;
}

const StepCase kStepCases[] = {
    {"Make wall curved",
     [](PlanBytesRoad& road) {
         auto& r = static_cast<PlanBytesRoadSteps&>(road);
         CRoom* pFirst = r.floor()->m_GetRoom(0);
         CNormalWall* pLeft = r.wallAt(pFirst, true, Bounds(*pFirst).left)->m_GetNormalWall();
         if (!r.openWallMenu(pLeft, pLeft->m_GetLength() / 2) || !r.hasRow(L"Make curve"))
             return false;
         r.tapRow(L"Make curve");
         return true;
     }},
    {"Snap wall",
     [](PlanBytesRoad& road) {
         auto& r = static_cast<PlanBytesRoadSteps&>(road);
         CRoom* pFirst = r.floor()->m_GetRoom(0);
         CNormalWall* pShared = r.wallAt(pFirst, true, Bounds(*pFirst).right)->m_GetNormalWall();
         // The wall dragged away from the room beside it: the gap between
         // them is then no inside wall's thickness.
         if (!r.openWallMenu(pShared, 1500) || !r.hasRow(L"Drag away from other wall"))
             return ADD_FAILURE() << testing::PrintToString(r.rows()), false;
         r.tapRow(L"Drag away from other wall");
         r.tidy();
         r.advance();
         const CPoint ptFrom = r.onWall(pShared, 1500);
         r.drag(ptFrom, CPoint(ptFrom.x - 30, ptFrom.y));
         r.tidy();
         pShared = r.wallAt(pFirst, true, Bounds(*pFirst).right)->m_GetNormalWall();
         if (!r.openWallMenu(pShared, 1500) || !r.hasRow(L"Snap to other wall"))
             return ADD_FAILURE() << testing::PrintToString(r.rows()), false;
         r.nBeforeCommand = r.ifc().m_GetUndoStepCount();
         r.tapRow(L"Snap to other wall");
         return true;
     }},
    {"Solid walls",
     [](PlanBytesRoad& road) {
         // The room's title tapped (a first tap makes the room current), then
         // its menu's check box: the walls, hollow now, are thinner, and the
         // items in them and the floor's title follow.
         auto& r = static_cast<PlanBytesRoadSteps&>(road);
         CRoom* pFirst = r.floor()->m_GetRoom(0);
         for (int i = 0; i < 2 && r.ifc().m_GetMenu() == nullptr; ++i) {
             r.advance();
             r.look();
             r.clickAt(pFirst->m_GetTitleRect(r.ifc().m_GetMapping(), 40, 20).CenterPoint());
         }
         if (!r.hasRow(L"Solid walls"))
             return ADD_FAILURE() << testing::PrintToString(r.rows()), false;
         r.nBeforeCommand = r.ifc().m_GetUndoStepCount();
         r.tapRow(L"Solid walls");
         return true;
     }},
    {"Remeasure",
     [](PlanBytesRoad& road) {
         auto& r = static_cast<PlanBytesRoadSteps&>(road);
         CNormalWall* pWall = FirstWall(r, [](const CNormalWall& wall) {
             return wall.m_GetEnteredLength() > 0 && !wall.m_IsSizeEntered();
         });
         if (pWall == nullptr)
             return false;
         LabelTap::On(r, pWall);
         return true;
     }},
};

std::vector<unsigned char> FileBytes(const CString& strPath)
{
    std::ifstream file(Text::m_ToUtf8(strPath), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(PlanBytesRoadSteps, AWallCommandsStepHoldsItsChangeAsItsAutoSaveDoesAndUndoGivesBackTheStepBefore)
{
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.pszStep);
        if (&c != &kStepCases[0]) {
            TearDown();
            SetUp();
        }
        setUpPlan();
        ASSERT_FALSE(HasFatalFailure());
        // The plan as read back from its step, as a reopened plan is.
        ifc().m_RestoreLastStep();
        settle();
        // The step below the command holds the plan read back.
        ifc().m_SaveUndo();
        nBeforeCommand = ifc().m_GetUndoStepCount();
        ASSERT_TRUE(c.gesture(*this)) << "the command was not offered";
        const int nSteps = nBeforeCommand;
        settle();
        EXPECT_EQ(stepName(), c.pszStep);
        ASSERT_EQ(ifc().m_GetUndoStepCount(), nSteps + 1) << "one step";
        memoryIs(nSteps, "the newest step");
        const std::vector<unsigned char> autosave = FileBytes(data().m_GetAutoSaveName());
        EXPECT_TRUE(autosave == StepBytes(ifc(), nSteps)) << "the autosave copy is the step";
        tidy();
        undo();
        EXPECT_EQ(ifc().m_GetUndoStepCount(), nSteps);
        memoryIs(nSteps - 1, "undone");
    }
}

// A room made from a wall's "Create room" and Enter, in an energy survey
// where no heat-loss type was set: the floor's perimeter holds no heat-loss
// data of the surveyor's, in the plan and in the plan read back from its
// step, so both write the same bytes and Undo gives back the step before.
TEST_F(PlanBytesRoad, ARoomFromAWallsMenuReadsBackAsThePlanItIs)
{
    energySurveyOfOneRoom();
    ASSERT_FALSE(HasFatalFailure());
    m_Interface().m_SaveUndo();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    for (int i = 0; i < 1; ++i) {
        SCOPED_TRACE(i);
        CRoom* pLast = floor()->m_GetRoom(floor()->m_GetRoomCount() - 1);
        quickRoomBeside(pLast);
        ASSERT_FALSE(HasFatalFailure());
        tidy();
        EXPECT_EQ(floor()->m_GetRoomCount(), i + 2);
        EXPECT_EQ(lastStep(), "Create room");
        CPerimeter* pPerimeter = floor()->m_GetPerimeter(m_Interface().m_GetMapping(), false, 1);
        ASSERT_NE(pPerimeter, nullptr);
        EXPECT_EQ(pPerimeter->m_bHasHeatLossData, 0);
        memoryIsStep(m_Interface().m_GetUndoStepCount() - 1, "the room's step");
    }
    // The steps read back in turn, each as the plan was.
    undoEachStepDownTo(nSteps);
}

// In an energy survey the surveyor's heat-loss type on a run of outside
// walls in line (the two rooms' top walls) stays on that run through a flip
// from the bottom bar, and two flips give the plan's bytes back. Mirrored,
// the run starts where it ended, on the other room's wall.
TEST_F(PlanBytesRoad, AFlipKeepsTheSurveyorsHeatLossTypeOnItsRun)
{
    CRoom* pFirst = nullptr;
    CWall* pTop = nullptr;
    partyWallOnTwoRooms(pFirst, pTop);
    ASSERT_FALSE(HasFatalFailure());
    // The run along the top wall (found by its ids: a flip reads the plan
    // back): how many room walls it follows, and the types of its stretches.
    const int32_t nRoomId = pFirst->m_GetId();
    const int32_t nTopId = pTop->m_GetId();
    const auto run = [&]() {
        std::pair<int, std::vector<int32_t>> found;
        CRoom* pRoom = floor()->m_GetRoomById(nRoomId);
        const CWall* pWall0 = pRoom != nullptr ? pRoom->m_GetWallById(nTopId) : nullptr;
        CPerimeter* pPerimeter = floor()->m_GetPerimeter();
        for (int i = 0; pWall0 != nullptr && pPerimeter != nullptr && i < pPerimeter->m_GetWallCount(); ++i) {
            const CPerimeterWall* pWall = pPerimeter->m_GetWall(i);
            if (!pWall->m_HoldsSectionOn(pWall0))
                continue;
            found.first = pWall->m_GetSectionCount();
            for (int j = 0; j < pWall->m_GetHeatLossSectionCount(); ++j)
                found.second.push_back(pWall->m_GetHeatLossSection(j)->m_GetType());
        }
        return found;
    };
    const std::pair<int, std::vector<int32_t>> partyWall{2, {HLT_PARTYWALL}};
    ASSERT_EQ(run(), partyWall);
    const Bytes before = m_Data().m_WritePlanBytes();
    for (int i = 1; i <= 2; ++i) {
        flipFromTheSubBar(L"FlipHorizontal", L"FlipHorizontalCurrentFloors");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(lastStep(), "Flip floor");
        EXPECT_EQ(run(), partyWall) << "flip " << i;
    }
    EXPECT_TRUE(m_Data().m_WritePlanBytes() == before) << "two flips give the plan back";
}

// A room creator opened on an empty upper floor offers the corners of the
// floor below, which it works out again for that: a look that changes
// nothing saved. After a flip, the rooms' measures stand where the mirror put
// them; the look must leave them there, the plan its step.
TEST_F(PlanBytesRoad, OpeningTheRoomCreatorAboveAFlippedFloorLeavesThePlanItsStep)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    drawFirstRoom();
    quickRoomBeside(floor()->m_GetRoom(0));
    ASSERT_FALSE(HasFatalFailure());
    newFloorAbove();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(creator(), nullptr);
    m_Advance(1000);
    pressTop(L"Cancel");
    tidy();
    ASSERT_EQ(creator(), nullptr);
    ASSERT_EQ(floor()->m_GetRoomCount(), 0);
    flipFromTheSubBar(L"FlipHorizontal", L"FlipHorizontalAllFloors");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(lastStep(), "Flip all floors");
    tidy();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    memoryIsStep(nSteps - 1, "flipped");
    // The empty floor's tip: "Add a room".
    ASSERT_NE(pressOn(pRoot->m_GetTopToolbar(), L"AddRoom"), nullptr);
    settle();
    ASSERT_NE(creator(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    memoryIsStep(nSteps - 1, "the room creator opened above");
}

// The wall size pad stays open while the surveyor goes to another floor; a
// length its wall's room cannot take, entered there, is still refused: the
// problem shown for the wall's own floor, the plan as its last step, no step.
TEST_F(PlanBytesRoad, ATooLongWallTypedAfterGoingUpAFloorIsRefusedForItsOwnFloor)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    drawFirstRoom();
    floorAboveWithARoomFromBelow(floor(), 0);
    ASSERT_FALSE(HasFatalFailure());
    // The plan as read back from its step, as a reopened plan is.
    m_Interface().m_RestoreLastStep();
    settle();
    CFloor* pUpper = floor();
    pressBottom(L"FloorDown");
    settle();
    CFloor* pGround = floor();
    ASSERT_NE(pGround, pUpper);
    ASSERT_EQ(pGround->m_GetRoomCount(), 1);
    CNormalWall* pWall = nullptr;
    for (const auto& pEach : pGround->m_GetRoom(0)->m_GetWalls())
        if (pEach->m_GetNormalWall() != nullptr && pGround->m_GetRoom(0)->m_IsWallInList(pEach.get()))
            pWall = pEach->m_GetNormalWall();
    ASSERT_NE(pWall, nullptr);
    const int nLength = pWall->m_GetLength();
    const int32_t nWallId = pWall->m_GetId();
    const int32_t nRoomId = pGround->m_GetRoom(0)->m_GetId();
    int nGround = 0;
    while (m_Data().m_GetFloor(nGround) != pGround)
        ++nGround;
    look();
    clickAt(view(pWall->m_GetSizeLabelRect().m_CenterPoint()));
    settle();
    ASSERT_NE(dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu()), nullptr);
    // A typed length is remeasured as the pad opens, a step of its own.
    const int nSteps = m_Interface().m_GetUndoStepCount();
    // 78 m: more than the 30 m a wall may be.
    typeKeys(u"78");
    pressBottom(L"FloorUp");
    settle();
    ASSERT_EQ(floor(), pUpper);
    ASSERT_NE(dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu()), nullptr);
    m_App().messages.clear();
    enter();
    ASSERT_EQ(m_App().messages.size(), 1U);
    const std::string strText = Utf8(m_App().messages[0].strText);
    EXPECT_EQ(strText.rfind("There is a problem with the walls in this room:\r\n\r\nGround Floor - ", 0), 0U) << strText;
    EXPECT_NE(strText.find("One or more walls are too large.\r\n\r\nThe last change will be undone."), std::string::npos)
        << strText;
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps) << lastStep();
    // The wall as it was, on its own floor.
    CFloor* pFloor = m_Data().m_GetFloor(nGround);
    CRoom* pRoom = pFloor->m_GetRoomById(nRoomId);
    ASSERT_NE(pRoom, nullptr);
    ASSERT_NE(pRoom->m_GetWallById(nWallId), nullptr);
    EXPECT_EQ(pRoom->m_GetWallById(nWallId)->m_GetLength(), nLength);
    memoryIsStep(nSteps - 1, "after the refusal");
}

// With the building parts shown (the bottom bar's energy view), the floor's
// totals list walks its perimeter; Undo reads the step before back and keeps
// the surveyor's heat-loss type on the wall where the step holds it.
TEST_F(PlanBytesRoad, UndoInTheBuildingPartsViewKeepsTheHeatLossTypeOfTheStepBefore)
{
    // Two rooms: their outside walls make one perimeter of six runs.
    CRoom* pRoom = nullptr;
    CWall* pTop = nullptr;
    partyWallOnTwoRooms(pRoom, pTop);
    ASSERT_FALSE(HasFatalFailure());
    const int nSteps = m_Interface().m_GetUndoStepCount();
    pressBottom(L"EpcView");
    settle();
    ASSERT_TRUE(m_Interface().m_IsExtensionView());
    // The main building's totals, from the list of parts.
    clickAt(hyperRowCentre(L"Main"));
    settle();
    flipFromTheSubBar(L"FlipHorizontal", L"FlipHorizontalCurrentFloors");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(lastStep(), "Flip floor");
    tidy();
    m_Advance(1000);
    pressBottom(L"Undo");
    settle();
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), nSteps) << [this] {
        std::string s;
        for (const CString& name : m_Interface().m_GetUndoData()->m_GetStepNames())
            s += Utf8(name) + "; ";
        return s;
    }();
    memoryIsStep(nSteps - 1, "undone");
    CPerimeter* pPerimeter = floor()->m_GetPerimeter();
    ASSERT_NE(pPerimeter, nullptr);
    EXPECT_EQ(pPerimeter->m_bHasHeatLossData, 1);
    int nPartyWalls = 0;
    for (int i = 0; i < pPerimeter->m_GetWallCount(); ++i)
        for (int j = 0; j < pPerimeter->m_GetWall(i)->m_GetHeatLossSectionCount(); ++j)
            nPartyWalls += pPerimeter->m_GetWall(i)->m_GetHeatLossSection(j)->m_GetType() == HLT_PARTYWALL ? 1 : 0;
    EXPECT_EQ(nPartyWalls, 1);
    // The list shows the part's totals again, gathered from the whole plan.
    look();
    hyperRowCentre(L"Construction...");
}

// After a flip a room's measure lines stand mirrored with its walls, not
// where laying them out would put them. Showing the building parts and
// saving recalculate every floor; neither moves them: the plan stays its
// newest step.
TEST_F(PlanBytesRoad, ShowingTheBuildingPartsOrSavingAfterAFlipLeavesThePlanItsStep)
{
    energySurveyOfOneRoom();
    ASSERT_FALSE(HasFatalFailure());
    quickRoomBeside(floor()->m_GetRoom(0));
    ASSERT_FALSE(HasFatalFailure());
    tidy();
    flipFromTheSubBar(L"FlipVertical", L"FlipVerticalCurrentFloors");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(lastStep(), "Flip floor");
    tidy();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    memoryIsStep(nSteps - 1, "flipped");
    pressBottom(L"EpcView");
    settle();
    ASSERT_TRUE(m_Interface().m_IsExtensionView());
    memoryIsStep(nSteps - 1, "the building parts shown");
    pressBottom(L"EpcView");
    settle();
    ASSERT_FALSE(m_Interface().m_IsExtensionView());
    memoryIsStep(nSteps - 1, "the plan shown again");
    pressBottom(L"Save");
    settle();
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    memoryIsStep(nSteps - 1, "saved");
}

// The first room drawn in the room creator with 64 m typed for its first
// wall: more than the 30 m a wall may be. "Create room" is refused as an
// edit that breaks walls is: the problem shown, no step, the plan its first
// step again (no room), and the creator there to draw the room again.
TEST_F(PlanBytesRoad, ARoomDrawnWithAWallOverThirtyMetresIsRefused)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    const int nSteps = m_Interface().m_GetUndoStepCount();
    const Bytes first = StepBytes(m_Interface(), nSteps - 1);
    m_App().messages.clear();
    // As a room is drawn (the last Enter asks for the room), but left as
    // the surveyor leaves it: the creator is not closed after.
    look();
    const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
    drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
    ASSERT_NE(dynamic_cast<Quorin::RCChosenNumberPad*>(m_Interface().m_GetMenu()), nullptr);
    typeKeys(u"64");
    enter();
    look();
    m_Advance(1000);
    clickAt(creator()->m_rcMainGrabber.CenterPoint());
    typeKeys(u"3");
    enter();
    look();
    enter();
    ASSERT_EQ(m_App().messages.size(), 1U);
    const std::string strText = Utf8(m_App().messages[0].strText);
    EXPECT_EQ(strText.rfind("There is a problem with the walls in this room:\r\n\r\nGround Floor - ", 0), 0U)
        << strText;
    EXPECT_NE(strText.find("One or more walls are too large.\r\n\r\nThe last change will be undone."), std::string::npos)
        << strText;
    EXPECT_EQ(floor()->m_GetRoomCount(), 0);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps) << lastStep();
    EXPECT_TRUE(StepBytes(m_Interface(), nSteps - 1) == first) << "the first step stays as it was";
    EXPECT_NE(creator(), nullptr) << "the creator is open for the room";
}

// A new plan's first steps read back as the plan it is, serial included:
// the plan never read back held an empty serial, which every read gives as
// "(Unknown)", so Undo to the first step, recovery or reopening changed it,
// and with it the property XML's SERIAL.
TEST_F(PlanBytesRoad, ANewPlansFirstStepsReadBackAsThePlanItIs)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(m_Interface().m_GetUndoStepCount(), 1);
    memoryIsStep(m_Interface().m_GetUndoStepCount() - 1, "the new plan's step");
    EXPECT_EQ(Text::m_ToUtf8(m_Data().m_GetSerial()), "(Unknown)");
    const int nSteps = m_Interface().m_GetUndoStepCount();
    drawFirstRoom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(m_Interface().m_GetUndoStepCount(), nSteps);
    memoryIsStep(m_Interface().m_GetUndoStepCount() - 1, "the first room's step");
    undoEachStepDownTo(nSteps);
}

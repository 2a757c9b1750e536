// The user's session soak: the bytes are a sequence of user events on the
// headless test platform (presses, drags and releases at view pixels over
// the plan, the toolbars, palettes, menus, pads and dialogs; digits, Enter,
// Esc, Backspace, Delete and Ctrl+Z; palette drags onto walls; paints and
// the clock between them) against a plan of five rooms with items on two
// floors. After every event what must always hold is checked: the
// sanitizers watch every step, and each check below is a switch of its own
// (QUORIN_SOAK_CHECKS, see Checks()).
//
// The same entry reads the events of the fixed-seed run (UserEventsSeeded.cpp).

#include "UserEvents.h"

#include "FuzzInput.h"
#include "FuzzPlan.h"

#include "support/TestApp.h"
#include "support/TestBrowser.h"
#include "support/TestInterface.h"
#include "support/TestUser.h"

#include "app/UndoData.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "foundation/EmbeddedPages.h"
#include "foundation/FileSystem.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "documents/PlanObjects.h"
#include "model/RoomList.h"
#include "platform/generated/GeneratedDataIpad.h"
#include "ui/UIEltClickItem.h"
#include "ui/UIEltObject.h"
#include "screens/Screens.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <stdlib.h>
#include <typeinfo>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kViewWidth = 1025;
constexpr int kViewHeight = 685;

// ---- the checks ----

enum Check : unsigned {
    kIds = 1u << 0,           // every id kind unique after every event
    kUndoBytes = 1u << 1,     // a new step reads back as the plan in memory
    kSaveLoadSave = 1u << 2,  // the plan saved, loaded and saved: the same bytes
    kPositiveAreas = 1u << 3, // every room's floor area above zero
    kRotate = 1u << 4,        // four quarter turns: the same bytes
    kFlip = 1u << 5,          // two flips either way: the same bytes
};

const std::pair<const char*, unsigned> kCheckNames[] = {
    {"ids", kIds}, {"undo", kUndoBytes}, {"saveload", kSaveLoadSave}, {"areas", kPositiveAreas}, {"rotate", kRotate}, {"flip", kFlip},
};

// Every check runs by default, in the replayed corpus and the fixed-seed
// run, which pass with all of them. An input that shows a fault not yet
// mended is kept in fuzz/corpus-pending/userevents/ (not replayed) until it
// is; a check that the corpus or the fixed-seed run fails is left out of
// the default here, with the reason, meanwhile. Other seeds still find
// faults (docs/fuzzing.md lists them with the soak).
// QUORIN_SOAK_CHECKS="all" or a comma list of the names above chooses
// others.
constexpr unsigned kDefaultChecks = kIds | kUndoBytes | kSaveLoadSave | kPositiveAreas | kRotate | kFlip;

unsigned Checks()
{
    static const unsigned nChecks = [] {
        const char* pszChecks = std::getenv("QUORIN_SOAK_CHECKS");
        if (pszChecks == nullptr)
            return kDefaultChecks;
        const std::string strChecks = pszChecks;
        if (strChecks == "all")
            return ~0u;
        unsigned n = 0;
        for (const auto& [pszName, nBit] : kCheckNames)
            if (("," + strChecks + ",").find("," + std::string(pszName) + ",") != std::string::npos)
                n |= nBit;
        return n;
    }();
    return nChecks;
}

// QUORIN_SOAK_TRACE: each event, the click item or wall it aims at.
bool Tracing()
{
    static const bool bTrace = std::getenv("QUORIN_SOAK_TRACE") != nullptr;
    return bTrace;
}

// ---- the plan the session opens ----

// Four rooms (a curved wall, a door, a window, a radiator, an extra wall
// on a fitting, a second named area) below, a room with a door and a window
// above; the document's own text, as the page hands a plan over.
const CString& PlanText()
{
    static const CString strText = [] {
        fuzzplan::Floor f;
        fuzzplan::BuildFourRooms(f);
        CFloor* pUpper = f.plan.m_AddFloor();
        CRoom* pRoom = pUpper->m_AddNewRoom();
        pRoom->m_MakeSquare(&f.plan, &f.plan.m_Mapping, CMPoint(0, 0), CMVector(4000, 0));
        pRoom->m_GetFirstNamedArea()->m_SetKind(CNamedArea::kKindBedroom);
        pRoom->m_GetFirstNamedArea()->m_CreateDescriptionItems(f.pFactory.get());
        pUpper->m_CheckAfterLoad(&f.plan, false);
        f.pFloor = pUpper;
        f.m_AddItem(pRoom, 0, Factory::kKindDoor, 0, CMPoint(2000, 0));
        f.m_AddItem(pRoom, 1, 0, 0, CMPoint(4000, 2000));
        f.m_Recalculate();
        f.plan.m_SetAddress(CString(L"1 Soak Street"));
        f.plan.m_SetDocumentOpen(1);
        return Text::m_GetTagValue(f.plan.getZORXML(true, true, false), CString(L"zorfile"));
    }();
    return strText;
}

// ---- the folders ----

// One data folder for the process: the pictures are unpacked into it once;
// what a session leaves (autosaves, backups, logs) goes before the next.
const std::filesystem::path& BaseFolder()
{
    static const std::filesystem::path base = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorin-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            fuzzinput::Finding("no temporary folder");
        FileSystem::m_SetAppSupportFolder(Text::m_FromUtf8(pattern));
        SetScreenRect(CRect(0, 0, kViewWidth, kViewHeight));
        RegisterScreens();
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(BaseFolder(), error);
        });
        return std::filesystem::path(pattern);
    }();
    return base;
}

void RemoveSessionFiles(const std::filesystem::path& imagesFolder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BaseFolder(), error)) {
        if (entry.is_regular_file() && entry.path().parent_path() != imagesFolder)
            std::filesystem::remove(entry.path(), error);
    }
}

// ---- the plan's bytes ----

Bytes PlanBytes(CZORData_Edit& plan) { return plan.m_WritePlanBytes(); }

bool Load(fuzzplan::Plan& plan, const Bytes& bytes, bool bRestore)
{
    std::unique_ptr<CXMemFile> pFile = fuzzinput::MemoryFile(bytes);
    CArchive ar(pFile.get(), 1);
    return plan.m_LoadPlan(ar, CString(), true, bRestore).IsEmpty();
}

Bytes Saved(CZORData_Edit& plan)
{
    return fuzzinput::Saved("plan", [&](CArchive& ar) { return plan.m_SavePlan(ar, false); });
}

// With QUORIN_SOAK_DUMP set, the two sides of a failed comparison are
// written as <prefix><what>-1 and -2, to be compared byte by byte.
void DumpPair(const char* pszWhat, const Bytes& one, const Bytes& two)
{
    const char* pszPrefix = std::getenv("QUORIN_SOAK_DUMP");
    if (pszPrefix == nullptr)
        return;
    for (const auto& [pszSide, pBytes] : {std::pair{"-1", &one}, std::pair{"-2", &two}}) {
        const std::string strPath = std::string(pszPrefix) + pszWhat + pszSide;
        if (FILE* pFile = std::fopen(strPath.c_str(), "wb")) {
            std::fwrite(pBytes->data(), 1, pBytes->size(), pFile);
            std::fclose(pFile);
        }
    }
}

// ---- the session ----

class Session {
public:
    Session()
    {
        BaseFolder();
        m_pApp = std::make_unique<testsupport::TestApp>(std::make_unique<CGeneratedData_ipad>());
        m_pApp->bPangoMeasurer = true;
        static const bool bUnpacked = m_pApp->m_UnpackImages(m_pApp->m_GetImagesFolder());
        if (!bUnpacked)
            fuzzinput::Finding("the pictures do not unpack");
        InsertEmbeddedPages(*m_pApp->m_GetPages(), kEmbeddedPages, kEmbeddedPagesCount);
        m_pApp->m_CreateInstance();
        m_pIfc = static_cast<testsupport::TestInterface*>(m_pApp->m_GetInterface());
        m_pIfc->rcScreen = CRect(0, 0, kViewWidth, kViewHeight);
        m_pBrowser = std::make_unique<testsupport::TestBrowser>(*m_pApp);
        m_pBrowser->m_Start(true, CString(), false);
        m_pIfc->m_SetViewRect(CRect(0, 0, kViewWidth, kViewHeight));
        settle();
        // QUORIN_SOAK_ENERGY: the plan opened as an energy survey, where the
        // walls' heat-loss menus and the floors' perimeters are in play.
        const bool bEnergy = std::getenv("QUORIN_SOAK_ENERGY") != nullptr;
        if (bEnergy)
            m_pApp->m_SetEPCEnabled(true);
        m_pApp->m_StartPlanSession(PlanText(), CString(), bEnergy, false, false);
        settle();
        if (!data().m_IsDocumentOpen())
            fuzzinput::Finding("the soak plan does not open");
        m_pUser = std::make_unique<testsupport::TestUser>(*m_pApp, *m_pIfc);
        m_pUser->layoutPaintRebuild();
        if (std::getenv("QUORIN_SOAK_TRACE") != nullptr)
            std::fprintf(stderr, "the plan is open\n");
        // The opening step was taken before the open chose the current
        // room: the steps compared are the user's.
        if (CUndoData* pUndo = m_pIfc->m_GetUndoData(); pUndo != nullptr && pUndo->m_GetCount() > 0)
            m_lastStep = CUndoData::m_ReadBytes(*pUndo->m_GetSnapshot(pUndo->m_GetCount() - 1));
        check();
    }
    ~Session()
    {
        const std::filesystem::path images(Text::m_ToUtf8(m_pApp->m_GetImagesFolder()));
        m_pUser.reset();
        m_pBrowser.reset();
        m_pApp.reset();
        RemoveSessionFiles(images);
    }

    void run(const uint8_t* data, size_t size)
    {
        size_t i = 0;
        auto next = [&]() -> unsigned { return i < size ? data[i++] : 0u; };
        while (i < size) {
            const unsigned nEvent = next();
            if (Tracing())
                std::fprintf(stderr, "event %u at byte %zu\n", nEvent % userevents::kEventKinds, i - 1);
            event(nEvent, next);
            settle();
            check();
        }
    }

private:
    CZORData_Edit& data() { return *m_pIfc->m_GetDataEdit(); }
    void settle()
    {
        m_pApp->clock.advance(0);
        m_pApp->m_Update();
    }

    // The point of a click item of the list as it stands (from the last
    // paint or pointer move): within its rectangle at the fractions given,
    // inside the view.
    CPoint target(unsigned nItem, unsigned fx, unsigned fy)
    {
        CClickList* pList = m_pIfc->m_GetClickList();
        CZORMapping* pMapping = m_pIfc->m_GetMapping();
        if (pList == nullptr || pMapping == nullptr || pList->m_GetCount() == 0)
            return pixel(fx, fy);
        auto* pItem = pList->m_GetAt(nItem % pList->m_GetCount());
        const CRect rc = pItem->m_GetRect(*pMapping);
        const int x = rc.left + static_cast<int>((static_cast<int64_t>(rc.right - rc.left) * fx) / 255);
        const int y = rc.top + static_cast<int>((static_cast<int64_t>(rc.bottom - rc.top) * fy) / 255);
        const CPoint pt(std::clamp(x, 0, kViewWidth - 1), std::clamp(y, 0, kViewHeight - 1));
        if (Tracing()) {
            std::string strWhat;
            if (const auto* pElt = dynamic_cast<const UIEltClickItem*>(pItem); pElt && pElt->m_GetElement()) {
                const CUIEltObject* pObject = pElt->m_GetElement();
                strWhat = " " + Text::m_ToUtf8(pObject->m_GetClickHandler().IsEmpty() ? pObject->m_GetMouseUpHandler()
                                                                                       : pObject->m_GetClickHandler());
            }
            std::fprintf(stderr, "  click item %s%s at (%d, %d)\n", typeid(*pItem).name(), strWhat.c_str(), pt.x, pt.y);
        }
        return pt;
    }
    static CPoint pixel(unsigned fx, unsigned fy)
    {
        return CPoint(static_cast<int>(fx * (kViewWidth - 1) / 255), static_cast<int>(fy * (kViewHeight - 1) / 255));
    }
    // A point on a wall of the current floor: along it at the fraction,
    // across its band at the other (a little inside to a little outside).
    CPoint onWall(unsigned nWall, unsigned fAlong, unsigned fAcross)
    {
        CFloor* pFloor = data().m_GetCurrentFloor();
        const std::vector<CWall*> walls = pFloor != nullptr ? PlanObjects::m_ChainWalls(*pFloor) : std::vector<CWall*>();
        CZORMapping* pMapping = m_pIfc->m_GetMapping();
        if (walls.empty() || pMapping == nullptr)
            return pixel(fAlong, fAcross);
        CWall* pWall = walls[nWall % walls.size()];
        if (Tracing())
            std::fprintf(stderr, "  wall %d of room %d\n", static_cast<int>(pWall->m_GetId()),
                         pWall->m_GetRoom() != nullptr ? static_cast<int>(pWall->m_GetRoom()->m_GetId()) : -1);
        const int nLength = pWall->m_GetLength();
        const int nThickness = std::max(pWall->m_GetMaxThickness(), 1);
        const CMPoint pt = pWall->m_GetPointAt(static_cast<int>(static_cast<int64_t>(nLength) * fAlong / 255)) +
                           pWall->m_GetNormal(static_cast<int>(nThickness * (static_cast<int>(fAcross) - 32) / 191));
        const CPoint ptView = pMapping->m_WorldToScreen(pt);
        return CPoint(std::clamp(ptView.x, 0, kViewWidth - 1), std::clamp(ptView.y, 0, kViewHeight - 1));
    }
    void press(const CPoint& pt)
    {
        m_ptLast = pt;
        m_bPressed = true;
        m_pUser->press(pt.x, pt.y);
    }
    void moveTo(const CPoint& pt)
    {
        m_ptLast = pt;
        m_pUser->move(pt.x, pt.y, m_bPressed);
    }
    void release(const CPoint& pt)
    {
        m_ptLast = pt;
        m_bPressed = false;
        m_pUser->release(pt.x, pt.y);
    }
    void tap(const CPoint& pt)
    {
        press(pt);
        release(pt);
    }
    // Press, a move halfway, a paint, the move to the end and the release,
    // as a hand drags.
    void drag(const CPoint& from, const CPoint& to)
    {
        press(from);
        moveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        m_pUser->layoutPaintRebuild();
        moveTo(to);
        release(to);
    }

    // The arguments are read one statement each: the order in which a
    // call's arguments are worked out differs between compilers, and an
    // input must mean the same events to all.
    template<class Next>
    static std::array<unsigned, 3> readThree(Next& next)
    {
        std::array<unsigned, 3> bytes{};
        for (unsigned& n : bytes)
            n = next();
        return bytes;
    }
    template<class Next>
    CPoint readTarget(Next& next)
    {
        const auto [nItem, fx, fy] = readThree(next);
        return target(nItem, fx, fy);
    }
    template<class Next>
    CPoint readWallPoint(Next& next)
    {
        const auto [nWall, fAlong, fAcross] = readThree(next);
        return onWall(nWall, fAlong, fAcross);
    }
    template<class Next>
    CPoint readPixel(Next& next)
    {
        const unsigned fx = next();
        const unsigned fy = next();
        return pixel(fx, fy);
    }

    template<class Next>
    void event(unsigned nOp, Next& next)
    {
        switch (nOp % userevents::kEventKinds) {
        case userevents::kTap:
            tap(readTarget(next));
            break;
        case userevents::kPress:
            press(readTarget(next));
            break;
        case userevents::kMove:
            moveTo(readTarget(next));
            break;
        case userevents::kRelease:
            release(m_ptLast);
            break;
        case userevents::kDrag: {
            const CPoint from = readTarget(next);
            drag(from, readTarget(next));
            break;
        }
        case userevents::kDragOntoWall: {
            const CPoint from = readTarget(next);
            drag(from, readWallPoint(next));
            break;
        }
        case userevents::kTapWall:
            tap(readWallPoint(next));
            break;
        case userevents::kKey:
            key(next());
            break;
        case userevents::kPaint:
            m_pUser->layoutPaintRebuild();
            break;
        case userevents::kWait:
            m_pApp->clock.advance(static_cast<uint64_t>(next()) * 8);
            break;
        case userevents::kTapPixel:
            tap(readPixel(next));
            break;
        case userevents::kDoubleTap: {
            // The second press comes quickly, as a double click's.
            const CPoint pt = readTarget(next);
            tap(pt);
            m_pApp->clock.advance(100);
            tap(pt);
            break;
        }
        case userevents::kMovePixel:
            moveTo(readPixel(next));
            break;
        }
    }
    void key(unsigned nKey)
    {
        nKey %= 16;
        if (Tracing())
            std::fprintf(stderr, "  key %s\n", nKey < 10 ? std::to_string(nKey).c_str()
                                                         : std::array<const char*, 6>{"Enter", "Esc", "Backspace", "Delete",
                                                                                      "Ctrl+Z", "."}[nKey - 10]);
        if (nKey < 10) {
            m_pUser->key(static_cast<char16_t>(u'0' + nKey));
            return;
        }
        static const unsigned codes[] = {TestKeys::kReturn, TestKeys::kEscape, TestKeys::kBackSpace, TestKeys::kDelete};
        if (nKey < 14)
            m_pUser->keyCode(codes[nKey - 10]);
        else if (nKey == 14)
            m_pUser->key(u'z', TestKeys::kControlMask);
        else
            m_pUser->key(u'.');
    }

    // ---- what must always hold ----

    void check()
    {
        const unsigned nChecks = Checks();
        if (nChecks & kIds)
            checkIds();
        // The plan checks run once for each new step: the plan in memory is
        // the step's until the next gesture changes it.
        CUndoData* pUndo = m_pIfc->m_GetUndoData();
        if (pUndo == nullptr || pUndo->m_GetCount() == 0 || !data().m_IsDocumentOpen())
            return;
        const Bytes step = CUndoData::m_ReadBytes(*pUndo->m_GetSnapshot(pUndo->m_GetCount() - 1));
        if (step == m_lastStep)
            return;
        m_lastStep = step;
        if (Tracing()) {
            const std::vector<CString> names = pUndo->m_GetStepNames();
            std::fprintf(stderr, "  step %zu \"%s\"\n", names.size(), names.empty() ? "" : Text::m_ToUtf8(names.back()).c_str());
        }
        if (nChecks & kUndoBytes)
            checkUndoBytes(step);
        if (nChecks & kPositiveAreas)
            checkAreas();
        if (nChecks & (kSaveLoadSave | kRotate | kFlip))
            checkSavedPlan(nChecks);
    }

    // Walls, rooms and items each hold ids no other of their kind holds,
    // over the whole plan, as the load's id check finds them.
    void checkIds()
    {
        const auto report = [](const char* pszKind, int32_t nId) {
            std::fprintf(stderr, "%s id %d twice\n", pszKind, static_cast<int>(nId));
            fuzzinput::Finding("two objects of one kind share an id");
        };
        CZORData& plan = data();
        if (const CWall* pWall = plan.m_FindDuplicateWalls())
            report("wall", pWall->m_GetId());
        if (const CRoom* pRoom = plan.m_FindDuplicateRooms())
            report("room", pRoom->m_GetId());
        if (const CRoomItem* pItem = plan.m_FindDuplicateItems())
            report("item", pItem->m_GetID());
    }

    // The step holds the plan as written then, byte for byte as a document
    // writes it; the plan in memory must write the same bytes, and the step
    // must read back as that plan (written with the selection it read).
    void checkUndoBytes(const Bytes& step)
    {
        fuzzplan::Plan readBack;
        // Read as Undo reads it: into a document of the session's mode.
        readBack.m_SetEPCMode(data().m_GetEPCMode());
        if (!Load(readBack, step, true)) {
            DumpPair("undo-unread", step, step);
            fuzzinput::Finding("an undo step does not read back");
        }
        // While a room creator started on a wall lends its thickness to the
        // plan, the rooms in memory are laid out with the loan for its
        // preview, and a step taken then lays them out with the plan's own
        // first: the plan in memory is not the plan any step would write.
        if (data().m_GetExternalWallThickness() != data().m_GetOwnExternalWallThickness())
            return;
        // While the compass is being placed it turns with the pointer, and
        // its step is taken when it is put down: a step taken meanwhile
        // holds the direction of its moment.
        if (m_pIfc->m_IsSettingCompass())
            return;
        const Bytes memoryBytes = fuzzplan::PlanBytesWithSelectionOf(data(), readBack);
        if (step != memoryBytes) {
            DumpPair("undo", step, memoryBytes);
            fuzzinput::Finding("the plan in memory is not its undo step");
        }
        const Bytes readBackBytes = fuzzplan::PlanBytesWithSelectionOf(readBack, readBack);
        if (step != readBackBytes) {
            DumpPair("undo-readback", step, readBackBytes);
            fuzzinput::Finding("an undo step reads back as another plan");
        }
    }

    void checkAreas()
    {
        for (CFloor* pFloor : data().m_GetFloors())
            for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
                if (pRoom->m_GetArea(1) <= 0) {
                    std::fprintf(stderr, "room %d: area %lld\n", static_cast<int>(pRoom->m_GetId()),
                                 static_cast<long long>(pRoom->m_GetArea(1)));
                    fuzzinput::Finding("a room's area is not above zero");
                }
    }

    void checkSavedPlan(unsigned nChecks)
    {
        const Bytes saved = Saved(data());
        if (nChecks & kSaveLoadSave) {
            // The plan as the session saved it reads back and saves again to
            // the same bytes, and so on. (The first save is not compared:
            // it holds the session's selection, which a document without a
            // view does not keep.)
            fuzzplan::Plan loaded;
            loaded.m_SetEPCMode(data().m_GetEPCMode());
            if (!Load(loaded, saved, false))
                fuzzinput::Finding("a saved plan does not load");
            const Bytes again = Saved(loaded);
            fuzzplan::Plan reloaded;
            reloaded.m_SetEPCMode(data().m_GetEPCMode());
            if (!Load(reloaded, again, false))
                fuzzinput::Finding("a saved plan does not load");
            const Bytes third = Saved(reloaded);
            if (third != again) {
                DumpPair("saveload", again, third);
                fuzzinput::Finding("a plan saved, loaded and saved again gives other bytes");
            }
        }
        if (nChecks & (kRotate | kFlip)) {
            auto identity = [&](const char* pszWhat, const std::function<void(fuzzplan::Plan&)>& fnTurn, int nTimes) {
                fuzzplan::Plan plan;
                plan.m_SetEPCMode(data().m_GetEPCMode());
                if (!Load(plan, saved, false))
                    fuzzinput::Finding("a saved plan does not load");
                const Bytes before = PlanBytes(plan);
                for (int i = 0; i < nTimes; ++i)
                    fnTurn(plan);
                const Bytes after = PlanBytes(plan);
                if (after != before) {
                    DumpPair(pszWhat, before, after);
                    std::fprintf(stderr, "%s\n", pszWhat);
                    fuzzinput::Finding("turning the plan round or flipping it back changes it");
                }
            };
            if (nChecks & kRotate)
                identity("four quarter turns", [](fuzzplan::Plan& plan) {
                    plan.m_RotatePlan(0, true);
                    // The turn's rebuild, which the application posts.
                    plan.m_RebuildFromArchive({});
                }, 4);
            if (nChecks & kFlip) {
                identity("two flips upside down", [](fuzzplan::Plan& plan) { plan.m_FlipAllFloors(1); }, 2);
                identity("two flips left to right", [](fuzzplan::Plan& plan) { plan.m_FlipAllFloors(0); }, 2);
            }
        }
    }

    std::unique_ptr<testsupport::TestApp> m_pApp;
    testsupport::TestInterface* m_pIfc = nullptr;
    std::unique_ptr<testsupport::TestBrowser> m_pBrowser;
    std::unique_ptr<testsupport::TestUser> m_pUser;
    CPoint m_ptLast;
    bool m_bPressed = false;
    Bytes m_lastStep;
};

} // namespace

// The fuzzer's start: the pictures unpacked, the fonts loaded and the plan
// made once, outside the time an input is given.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Session session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > userevents::kMaxInput)
        return 0;
    Session session;
    session.run(data, size);
    return 0;
}

// Writes the seed inputs of every fuzz target into a folder, one sub-folder
// per target: records saved by the plan model itself from real floors
// (rooms, chain walls with a curve, an extra wall, named areas with their
// description items, items on walls), in the layouts the targets read.
//
//   fuzz_seeds FOLDER

#include "FuzzInput.h"
#include "FuzzPlan.h"

#include "documents/XmlDocument.h"
#include "foundation/Text.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemSimple.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Bytes = std::vector<unsigned char>;

// Set once by main before the seed functions run; Write puts the sub-folders under it.
std::filesystem::path g_folder;

// Puts the bytes into FOLDER/target/seed-name. Opening truncates, so a second seed with the same
// target and name replaces the first; a new seed needs a name of its own within its target.
void Write(const char* pszTarget, const std::string& strName, const Bytes& bytes)
{
    const std::filesystem::path folder = g_folder / pszTarget;
    std::filesystem::create_directories(folder);
    // Binary mode keeps each 0x0A byte as it is on platforms whose text mode would turn it into CR
    // LF.
    std::ofstream file(folder / ("seed-" + strName), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The head comes in by value, so it can be extended and returned while the caller's own bytes stay
// as they were.
Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// For layouts put together by hand: the callback has no result to report, so the wrapper answers
// true for it, as Saved expects a callback that says whether the save worked.
Bytes Written(const std::function<void(CArchive&)>& write)
{
    return fuzzinput::Saved("seed", [&](CArchive& ar) {
        write(ar);
        return true;
    });
}

// What a save writes after the current version, as the record targets read.
Bytes Versioned(const std::function<bool(CArchive&)>& save)
{
    // Version and record are saved in separate archives and then joined. The version therefore
    // takes up the first four bytes, which writeCommon relies on when it splits the result.
    return Concat(Written([](CArchive& ar) { ar << CZORData::kCurrentFileVersion; }),
                  fuzzinput::Saved("seed", save));
}

// Stops at the first zero byte and leaves the terminator out, so a seed text cannot hold a zero
// byte.
Bytes Text(const char* pszText)
{
    return Bytes(pszText, pszText + std::strlen(pszText));
}

using fuzzplan::BuildFourRooms;
using fuzzplan::Floor;

// Writes the seeds of the floor, room, roomlist and item targets. The items come from the hall of
// one four-room floor, or are made for that hall, so that floor has to live to the end of the
// function.
void RecordSeeds()
{
    {
        Floor empty;
        Write("floor", "empty", Versioned([&](CArchive& ar) { return empty.pFloor->m_GetFloorEdit()->m_Save(ar); }));
    }
    Floor square;
    CRoom* pSquare = square.m_Square(CMPoint(0, 0), 4000, CNamedArea::kKindReception, L"Lounge");
    // x = 2000 is half of the 4000 given as the size of the square.
    square.m_AddItem(pSquare, 0, Factory::kKindDoor, 0, CMPoint(2000, 0));
    // Runs after the door is added and before the save, so that whatever it derives takes the door
    // into account.
    square.m_Recalculate();
    Write("floor", "one-room", Versioned([&](CArchive& ar) { return square.pFloor->m_GetFloorEdit()->m_Save(ar); }));

    Floor f;
    BuildFourRooms(f);
    CFloor* pFloor = f.pFloor;
    Write("floor", "four-rooms", Versioned([&](CArchive& ar) { return pFloor->m_GetFloorEdit()->m_Save(ar); }));
    // Names go by room index, so the floor may hold at most four rooms, and their order in
    // BuildFourRooms decides which name each one gets.
    const char* const kRoomNames[] = {"hall", "kitchen", "bedroom", "bathroom"};
    for (int i = 0; i < pFloor->m_GetRoomCount(); ++i)
        Write("room", kRoomNames[i], Versioned([&](CArchive& ar) { return pFloor->m_GetRoom(i)->m_Save(ar); }));
    Write("roomlist", "four-rooms",
          Versioned([&](CArchive& ar) { return RoomList::m_Save(&pFloor->m_GetRooms(), &f.plan, ar); }));

    // Item records: a byte that picks the record, then a version and the record.
    auto item = [](unsigned char record, const Bytes& versioned) { return Concat(Bytes {record}, versioned); };
    // The common record: the version, the kind, then the record.
    auto writeCommon = [&](const std::string& name, CRoomItem& common) {
        const int32_t nKind = common.m_GetItemKind();
        const Bytes kind = Written([&](CArchive& ar) { ar << nKind; });
        const Bytes saved = Versioned([&](CArchive& ar) { return common.m_Save(ar); });
        // The kind has to stand between the version and the record, but Versioned joins those two
        // directly. The bytes are therefore cut after the fourth and the kind is put in: selector
        // 0, bytes 0 to 3 (version), kind, then byte 4 onwards.
        Write("item", name,
              item(0, Concat(Bytes(saved.begin(), saved.begin() + 4), Concat(kind, Bytes(saved.begin() + 4, saved.end())))));
    };
    // Room 0 lends its items, its wall 1 and its first named area to the records below.
    CRoom* pHall = pFloor->m_GetRoom(0);
    for (const auto& pItem : pHall->m_GetItems())
        writeCommon("common-kind-" + std::to_string(pItem->m_GetItemKind()), *pItem);
    // Every kind the factory makes by its number, the windows and doors
    // with each sub-type that chooses their class.
    CWall* pHallWall = pHall->m_GetWall(1);
    for (int32_t nKind = 0; nKind <= ItemKind::kAddCurve; ++nKind) {
        // Highest sub-type to try: a window runs through 0 to 4 and gives up to five seeds, a door
        // runs to kDoorKindCount - 1, and another kind is tried once with 0.
        const int32_t nLastSubType = nKind == ItemKind::kDoor ? kDoorKindCount - 1 : nKind == ItemKind::kWindow ? 4 : 0;
        for (int32_t nSubType = 0; nSubType <= nLastSubType; ++nSubType) {
            std::unique_ptr<CRoomItem> pItem =
                f.pFactory->m_CreateItem(nKind, nSubType, CString(), pHallWall, CMPoint(3000, 1500));
            // The factory may return nothing for a number in this range; that combination gets no
            // seed.
            if (!pItem)
                continue;
            // The item gets its room, wall and width here, before the save. The unique_ptr still
            // owns it, so it is gone at the end of the pass.
            pItem->m_SetRoom(pHall);
            pItem->m_SetWall(pHallWall);
            pItem->m_SetWidth(700);
            writeCommon("every-kind-" + std::to_string(nKind) + "-" + std::to_string(nSubType), *pItem);
        }
    }
    // A custom item that fills its wall with a polygon.
    std::unique_ptr<CRoomItem> pFill = f.pFactory->m_CreateItem(ItemKind::kCustom, 0, CString(), pHallWall, CMPoint());
    pFill->m_SetRoom(pHall);
    pFill->m_ReadEPCAttributes({{CString(L"wallfill"), CString(L"1")}, {CString(L"fillpoly"), CString(L"0/0:900/0:900/300")}});
    writeCommon("custom-wall-fill", *pFill);
    CRoomItemCompass compass(&f.plan, nullptr, nullptr, nullptr);
    compass.m_SetPos(CMPoint(7000, -1000));
    // Selector 8. The numbers 0 to 8 in this function have to agree with what the item target does
    // with the first byte, so renumbering there makes these seeds pick other records.
    Write("item", "compass", item(8, Versioned([&](CArchive& ar) { return compass.m_Save(ar); })));
    // Straight stairs that turn, with the user's stairwell in their text.
    {
        std::unique_ptr<CRoomItem> pStairs =
            f.pFactory->m_CreateItem(ItemKind::kStairsNormal, 0, CString(), pHallWall, CMPoint(3000, 1500));
        pStairs->m_SetRoom(pHall);
        // The cast is unchecked: the factory must return a CRoomItemStairsNormal for this kind.
        auto* pNormal = static_cast<CRoomItemStairsNormal*>(pStairs.get());
        // The two segments make a right angle: 2400 along x, then 1800 along y, with a dot product
        // of 0.
        pNormal->m_SetSegment(0, CMVector(2400, 0));
        pNormal->m_SetSegment(1, CMVector(0, 1800));
        pNormal->m_SetExtraText(CString(L"Stairwell:[100,200,900]"));
        writeCommon("stairs-stairwell", *pStairs);
    }
    CNamedArea* pArea = pHall->m_GetFirstNamedArea();
    // Hall, named area and item are used without a null check, so the first named area of the hall
    // must hold at least one item.
    CRoomItem* pSection = pArea->m_GetFirstItem();
    Write("item", "hyper", item(1, Versioned([&](CArchive& ar) { return pSection->m_Save(ar); })));
    Write("item", "size-label", item(2, Versioned([&](CArchive& ar) { return pArea->m_GetWidthSizeItem()->m_Save(ar); })));
    // Titles do not go through m_Save: the room title is written by m_SaveTitle and the floor
    // title below by m_SaveRecord, each under its own selector.
    Write("item", "room-title", item(3, Versioned([&](CArchive& ar) { return pArea->m_GetTitleItem()->m_SaveTitle(ar); })));
    Write("item", "floor-title", item(4, Versioned([&](CArchive& ar) { return pFloor->m_GetTitleItem()->m_SaveRecord(ar); })));
    CRoomItem* pDoor = pHall->m_GetItems().front().get();
    // This layout carries two more integers, 300 and -40, directly behind the saved record.
    Write("item", "legacy-kind-16", item(5, Concat(Versioned([&](CArchive& ar) { return pDoor->m_Save(ar); }),
                                                   Written([](CArchive& ar) { ar << 300 << -40; }))));
    // Written value by value with the fixed version 4950, so these bytes do not change when
    // kCurrentFileVersion does. The archive is the leftmost operand, so each << is an insertion
    // and not a shift.
    Write("item", "legacy-kind-34", item(6, Written([](CArchive& ar) {
        ar << 4950 << 34 << 2;                      // version, short header
        ar << 1 << 2 << 100 << 200 << 0 << 0 << 0 << 0 << 0;  // pattern record
        ar << CString(L"shape") << 1;                // name, one curve entry
        ar << CString(L"<CV>") << 0 << 0 << 500 << 0 << 0;    // point, vector, flag
        ar << 0;                                     // trailing int
    })));
    Write("item", "legacy-display-list", item(7, Written([](CArchive& ar) {
        // The 3 counts the three lines below. They differ in length, so a reader has to take in
        // one entry completely to find the start of the next; adding a line means raising the
        // count.
        ar << 4950 << 3;                             // version, three entries
        ar << 0 << 1 << 2 << 3;                      // pen
        ar << 2 << 0 << 0 << 100 << 100;             // line
        ar << 9 << 1 << 2 << 3 << 4 << CString(L"text") << 5 << 6 << 7 << 8 << 9;
    })));
}

void OtherSeeds()
{
    // Each step is a one-byte selector followed by a value of the type to be read. The casts
    // matter: a plain 0 would go out as an int instead of a single byte. 4000000000 is above the
    // int32 maximum of 2147483647 and so needs the unsigned suffix.
    Write("archive", "values", Written([](CArchive& ar) {
        ar << static_cast<unsigned char>(0) << static_cast<unsigned char>(7);
        ar << static_cast<unsigned char>(1) << -5;
        ar << static_cast<unsigned char>(2) << 4000000000u;
        ar << static_cast<unsigned char>(3) << 2.5;
        ar << static_cast<unsigned char>(6) << static_cast<unsigned char>(3) << static_cast<unsigned char>(1)
           << static_cast<unsigned char>(2) << static_cast<unsigned char>(3);
        ar << static_cast<unsigned char>(7);
    }));
    Write("archive", "strings", Written([](CArchive& ar) {
        ar << static_cast<unsigned char>(4) << CString(L"Wide \u00e9\u20ac\U0001F600");
        ar << static_cast<unsigned char>(5);
        // Only the length is written, with no 300 characters behind it; the next byte is already
        // the following selector. 300 is also too large for a single byte.
        ar.WriteStringLength(300, false);
        ar << static_cast<unsigned char>(4);
        ar.WriteStringLength(5, false);
        for (char c : std::string("na\xc3\xafve"))
            ar << static_cast<unsigned char>(c);
    }));

    Write("json", "options", Text("{\"largestsizefirst\":\"1\",\"greendeal\":\"0\","
                                  "\"floors\":[{\"index\":\"0\",\"name\":\"Ground\"},{\"index\":\"1\"}]}"));
    Write("json", "command", Text("['show', {\"room\": {\"id\": 12, \"items\": [{\"id\": \"7\"}]}}]"));
    Write("json", "quoted", Text("{\"a\": \"x, y: {z}\", 'b': [1, [2, [3]]], \"c\": \"\\u00e9\"}"));

    Write("base64", "text", Text("UXVvcmluIGZsb29yIHBsYW5z\r\nIGluIG1ldHJlcyBhbmQgZmVldA=="));
    // Groups with two, one and no padding signs, parted by a newline, a tab and a space, then
    // padding alone and two bytes outside the Base64 alphabet.
    Write("base64", "padding", Text("YQ==\nYWI=\tYWJj ====\x80\xff"));

    // The folder tree layout: a count, then entries; "./" names a sub-folder.
    auto tree = [](unsigned char clear) {
        return Concat(Bytes {clear}, Written([](CArchive& ar) {
            // The top folder has two entries: a file with its size and 3 bytes, and a sub-folder
            // that starts again with its own count of 1. Sizes must match the bytes written, or
            // the next name is read from the wrong place.
            ar << 2 << CString(L"a.png") << 3u;
            // Where char is signed, '\x89' is -119; the conversion to unsigned char makes it 137
            // again, which is 0x89.
            for (unsigned char c : {'\x89', 'P', 'N'})
                ar << c;
            ar << CString(L"./sub") << 1 << CString(L"b.txt") << 2u;
            for (unsigned char c : {'h', 'i'})
                ar << c;
        }));
    };
    // UnpackFuzz tests the lowest bit of the first byte, so 1 asks for clearing and 0 does not;
    // the archive behind it is the same in both seeds.
    Write("unpack", "tree-cleared", tree(1));
    Write("unpack", "tree", tree(0));
}

// Declared ahead because PlanSeeds hands its finished plan on to it.
void SharedIdSeeds(Floor& f, CFloor* pUpper);

// Whole plans: the four rooms with a second floor above, as saved; the same
// ending at its sentinel; and with an options text that carries JSON.
void PlanSeeds()
{
    Floor f;
    BuildFourRooms(f);
    CFloor* pUpper = f.plan.m_AddFloor();
    // SharedIdSeeds later takes this room as room 0 of the upper floor.
    CRoom* pRoom = pUpper->m_AddNewRoom();
    pRoom->m_MakeSquare(&f.plan, &f.plan.m_Mapping, CMPoint(0, 0), CMVector(3000, 0));
    f.plan.m_SetAddress(CString(L"1 Seed Street"));
    f.plan.m_AddAreaName(CString(L"Stables"));
    const Bytes whole = fuzzinput::Saved("plan", [&](CArchive& ar) { return f.plan.m_SavePlan(ar, false); });
    Write("plan", "two-floors", whole);

    const uint32_t nSentinel = CZORData::kArchiveSentinel;
    unsigned char sentinel[4];
    std::memcpy(sentinel, &nSentinel, 4);
    // Searches for the last occurrence, as the same four bytes could turn up earlier in the plan's
    // data. The saved plan must contain the sentinel. If it starts at offset 100, head keeps bytes
    // 0 to 103, sentinel included, and drops the rest.
    const auto at = std::find_end(whole.begin(), whole.end(), sentinel, sentinel + 4);
    const Bytes head(whole.begin(), at + 4);
    Write("plan", "ends-at-sentinel", head);
    Write("plan", "json-options", Concat(head, Written([](CArchive& ar) {
                                            ar << CString(L"wuvo=w;guid=g//JSON//{\"greendeal\":\"1\","
                                                          L"\"largestsizefirst\":\"1\",\"floors\":[{\"index\":\"0\"}]}");
                                        })));
    SharedIdSeeds(f, pUpper);
}

// The plan's bytes with every int32 that holds the marker replaced by the
// id.
Bytes WithMarkerAs(Bytes bytes, int32_t nMarker, int32_t nId)
{
    unsigned char marker[4];
    std::memcpy(marker, &nMarker, 4);
    auto at = std::search(bytes.begin(), bytes.end(), marker, marker + 4);
    // Without the marker the seed would hold no shared id, so the whole run stops with exit code
    // 1.
    if (at == bytes.end()) {
        std::fprintf(stderr, "the marker is not in the plan\n");
        std::exit(1);
    }
    // Goes on behind the four bytes just replaced, so the loop ends even if the id equals the
    // marker. The search looks at every byte offset, not just multiples of four.
    for (; at != bytes.end(); at = std::search(at + 4, bytes.end(), marker, marker + 4))
        std::memcpy(&*at, &nId, 4);
    return bytes;
}

// Plans that hold two objects of one id, one for each kind of id, as a
// damaged or hand-edited file may: the later object is written with a
// marker id, which the bytes then replace by the earlier object's id
// (wherever the plan names the object).
void SharedIdSeeds(Floor& f, CFloor* pUpper)
{
    // Must not occur in the plan by chance, since each match is overwritten. A small number would
    // not do: it could equal a count, a coordinate or another id.
    constexpr int32_t kMarker = 0x05EED1D5;
    CRoom* pHall = f.pFloor->m_GetRoom(0);
    CRoom* pKitchen = f.pFloor->m_GetRoom(1);
    CRoom* pBedroom = f.pFloor->m_GetRoom(2);
    CRoom* pUpperRoom = pUpper->m_GetRoom(0);
    // These lines rely on what BuildFourRooms makes: an extra wall in the kitchen, at least two
    // items in the hall and two named areas in the bedroom.
    CWall* pExtra = pKitchen->m_GetExtraWalls().front().get();
    CRoomItem* pDoor = pHall->m_GetItems()[0].get();
    CRoomItem* pWindow = pHall->m_GetItems()[1].get();
    CRoomItem* pBedroomTitle = pBedroom->m_GetNamedArea(0)->m_GetTitleItem();
    CRoomItem* pEnSuiteTitle = pBedroom->m_GetNamedArea(1)->m_GetTitleItem();
    CRoomItem* pHallWidth = pHall->m_GetFirstNamedArea()->m_GetWidthSizeItem();
    CRoomItem* pKitchenWidth = pKitchen->m_GetFirstNamedArea()->m_GetWidthSizeItem();
    // fnGet and fnSet reach the id of the later object; nShared is the earlier object's id, which
    // ends up in the bytes for both.
    struct Case {
        const char* pszName;
        std::function<int32_t()> fnGet;
        std::function<void(int32_t)> fnSet;
        int32_t nShared;
    };
    // Each nShared is read while the array is built, before a marker is set anywhere. Named areas
    // are matched through the ids of their title items, and floors through their floor numbers.
    const Case cases[] = {
        {"walls", [&] { return pUpperRoom->m_GetWall(0)->m_GetId(); },
         [&](int32_t n) { pUpperRoom->m_GetWall(0)->m_SetId(n); }, pHall->m_GetWall(0)->m_GetId()},
        {"extra-walls", [&] { return pExtra->m_GetId(); }, [&](int32_t n) { pExtra->m_SetId(n); },
         pKitchen->m_GetWall(1)->m_GetId()},
        {"rooms", [&] { return pUpperRoom->m_GetId(); }, [&](int32_t n) { pUpperRoom->m_SetId(n); }, pHall->m_GetId()},
        {"items", [&] { return pWindow->m_GetID(); }, [&](int32_t n) { pWindow->m_SetID(n); }, pDoor->m_GetID()},
        {"named-areas", [&] { return pEnSuiteTitle->m_GetID(); }, [&](int32_t n) { pEnSuiteTitle->m_SetID(n); },
         pBedroomTitle->m_GetID()},
        {"size-labels", [&] { return pKitchenWidth->m_GetID(); }, [&](int32_t n) { pKitchenWidth->m_SetID(n); },
         pHallWidth->m_GetID()},
        {"floors", [&] { return pUpper->m_GetFloorNumber(); }, [&](int32_t n) { pUpper->m_SetFloorNumber(n); },
         f.pFloor->m_GetFloorNumber()},
    };
    for (const Case& c : cases) {
        const int32_t nOwn = c.fnGet();
        c.fnSet(kMarker);
        const Bytes bytes = fuzzinput::Saved("plan", [&](CArchive& ar) { return f.plan.m_SavePlan(ar, false); });
        // The plan is reused by the next case, so the object gets its own id back and each seed
        // has one shared pair. With a door of id 7 and a window of id 8, the bytes end up with 7
        // for both, while the window in memory is 8 again.
        c.fnSet(nOwn);
        Write("plan", std::string("shared-id-") + c.pszName, WithMarkerAs(bytes, kMarker, c.nShared));
    }
}

// Document containers: the container of a whole plan, the plan's bare
// buffer, and a calling application's request that starts from the plan.
void ZorxmlSeeds()
{
    Floor f;
    BuildFourRooms(f);
    f.plan.m_SetAddress(CString(L"1 Seed Street\r\nBath"));
    f.plan.m_SetPostcode(CString(L"BA1 1AA"));
    f.plan.m_SetDocumentOpen(1);
    const std::string container = Text::m_ToUtf8(f.plan.getZORXML(true, true, false));
    Write("zorxml", "container", Bytes(container.begin(), container.end()));
    const Bytes whole = fuzzinput::Saved("plan", [&](CArchive& ar) { return f.plan.m_SavePlan(ar, false); });
    // Gives the encoded content without a surrounding tag, so the same text serves as the bare
    // buffer and, below, inside the copyfrom tag.
    const std::string buffer = Text::m_ToUtf8(CXmlDocument::m_Buffer2Tag(whole.data(), whole.size(), true));
    Write("zorxml", "bare-buffer", Bytes(buffer.begin(), buffer.end()));
    const std::string request = "<copyfrom>" + buffer +
                                "</copyfrom><appname>etech</appname><propertyid>P1</propertyid>"
                                "<address>1 Seed Street//Bath</address><postcode>BA1 1AA</postcode>"
                                "<greendeal>0</greendeal>";
    Write("zorxml", "request-copyfrom", Bytes(request.begin(), request.end()));
}

// Request addresses of calling applications, as a caller sends them.
void CallingAppSeeds()
{
    // The tags are percent-encoded here (%3C is <, %2F is /), while the edit address below carries
    // them bare; a reader meets both forms.
    Write("callingapp", "new", Text("quorin://new?%3Cappname%3Eetech%3C%2Fappname%3E%3Cpropertyid%3EP1%3C%2Fpropertyid%3E"
                                    "%3Caddress%3E1%20High%20Street%2F%2FBath%3C%2Faddress%3E"));
    Write("callingapp", "edit", Text("quorin:edit?<appname>com.survey.appraisal</appname><propertyid>P-2</propertyid>"
                                     "<quorinid>Q_7</quorinid><callingscheme>v2</callingscheme><greendeal>1</greendeal>"));
    Write("callingapp", "upload", Text("quorin:upload?<appname>etech</appname><id>U1</id>"));
    // The property id contains a closing tag of another name and a tag of its own before its real
    // end, and the scheme decodes to "../".
    Write("callingapp", "unsafe", Text("quorin:open?<appname>etech</appname><propertyid>P1</yourid><result>OK"
                                       "</propertyid><callingscheme>..%2F</callingscheme>"));
    // %C3%A9 is valid UTF-8, %ED%A0%80 would be the surrogate U+D800 and is not, %zz has no hex
    // digits and %4 ends too early.
    Write("callingapp", "bad-escapes", Text("QUORIN:new?%C3%A9%ED%A0%80%zz%4"));

    // One name appears twice with different values, and the last has no value at all.
    Write("zorcmd", "startedit", Text("zorcmd:StartEdit?wuvo=1-2-3-4&epc=1&wuvo=9&cpy"));
    Write("zorcmd", "json", Text("zorcmd:LoginNow?%7B%22email%22%3A%22a%40b%22%2C%22password%22%3A%22it's%22%7D"));
    // Escapes for characters that matter inside a quoted script string: backslash, both quotes,
    // CR, LF and the separators U+2028 and U+2029. A second question mark follows.
    Write("zorcmd", "escapes", Text("ZORCMD://getTextFile?a%20b%5C%27%22%0D%0A%E2%80%A8%E2%80%A9%09?x=%C3%A9"));
    Write("zorcmd", "bad", Text("zorcmd:bad%FF%ED%A0%80%zz%4"));
    // Encoded twice: %2520 becomes %20 after one decoding and a space only after a second.
    Write("zorcmd", "offline2online", Text("zorcmd:offline2online?P1%2520--%2520My%2520Plan%2520$%25201-2-3-4.etech&wuvo=5-6-7-8&reqid=9"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    // Must come before the seed functions, which all write below it. Their order is free, as each
    // builds the floors it needs.
    g_folder = argv[1];
    RecordSeeds();
    OtherSeeds();
    PlanSeeds();
    ZorxmlSeeds();
    CallingAppSeeds();
    return 0;
}

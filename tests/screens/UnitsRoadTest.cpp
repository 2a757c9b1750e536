// A plan file's units on the surveyor's road: the file opened from the
// offline list, a wall's size typed on the number pad's keys, the view
// painted, the plan saved. A file holding a units value other than 14
// (metres) or 15 (feet) is a metric plan throughout: the pad shows and reads
// metres, the labels and the room title are drawn in metres, and the file
// is written back with 14.

#include "screens/SurveyorRoadFixture.h"

#include "FuzzPlan.h"
#include "documents/PlanBytes.h"
#include "documents/XmlDocument.h"
#include "foundation/XFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

using namespace screenstest;

namespace {

using Bytes = std::vector<unsigned char>;

int32_t IntAt(const Bytes& bytes, size_t at)
{
    int32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    return n;
}

Bytes Archive(CZORData_Edit& plan)
{
    CXMemFile memory;
    EXPECT_EQ(plan.m_SaveZOR(&memory, false), 1);
    Bytes bytes(static_cast<size_t>(memory.m_GetLength()));
    memory.m_SeekToBegin();
    memory.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

// The plan archive inside a saved plan's "zorfile" element.
Bytes ArchiveOf(const std::string& strPlan)
{
    CXmlDocument document(Text::m_FromUtf8(strPlan));
    CXMemFile file;
    EXPECT_TRUE(document.m_Tag2File(file, CString(L"zorfile")));
    Bytes bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

// A saved plan of one 3 m square room whose title shows its size in the
// plan's units alone (neither unit forced), its archive holding the units
// value given; `at` is where the value lies in the archive.
std::string PlanWithUnits(int32_t nStored, size_t& at)
{
    fuzzplan::Floor f;
    f.m_Square(CMPoint(0, 0), 3000, CNamedArea::kKindHall, L"Hall");
    f.m_Recalculate();
    f.plan.m_SetAddress(CString(L"1 Units Road"));
    f.plan.m_SetTown(CString(L"Bath"));
    f.plan.m_SetPostcode(CString(L"BA1 1AA"));
    f.plan.m_SetFPShowsMetres(0);
    f.plan.m_SetFPShowsFeet(0);
    f.plan.m_SetMetresOrFeet(15);
    const Bytes feet = Archive(f.plan);
    f.plan.m_SetMetresOrFeet(14);
    Bytes bytes = Archive(f.plan);
    // The two archives differ in the low byte of the units alone.
    at = static_cast<size_t>(std::mismatch(bytes.begin(), bytes.end(), feet.begin()).first - bytes.begin());
    EXPECT_EQ(IntAt(bytes, at), 14);
    EXPECT_EQ(IntAt(feet, at), 15);
    std::memcpy(bytes.data() + at, &nStored, 4);

    // The saved plan with that archive in place of its own.
    f.plan.m_SetDocumentOpen(1);
    std::wstring strPlan = f.plan.getZORXML(true, true, false).imp;
    const size_t nOpen = strPlan.find(L"<zorfile>");
    const size_t nClose = strPlan.find(L"</zorfile>");
    EXPECT_TRUE(nOpen != std::wstring::npos && nClose != std::wstring::npos);
    CXMemFile memory;
    memory.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    strPlan.replace(nOpen + 9, nClose - nOpen - 9, CXmlDocument::m_File2Tag(memory).imp);
    return Text::m_ToUtf8(CString(strPlan.c_str()));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class UnitsRoad : public SurveyorRoadFixture {
protected:
    CUIMain* numpad() const { return pRoot->m_GetNumpadPage(); }
    // A tap on the key of the pad's page.
    void tapKey(const wchar_t* pszKey)
    {
        look();
        CUIEltObject* pKey = numpad() != nullptr ? numpad()->m_FindElement(CString(pszKey)) : nullptr;
        ASSERT_NE(pKey, nullptr) << Utf8(CString(pszKey));
        clickAt(pKey->m_GetRect().CenterPoint());
    }
};

} // namespace

TEST_F(UnitsRoad, AStoredUnitsValueOtherThanFeetIsMetresWhenTypingDrawingAndSaving)
{
    // 2 typed in metres is 2000 mm; in feet 24 inches, 609.6 mm truncated.
    // The title gives height x width: 3000 mm is 118 inches, 9'10"; 609 mm
    // is 24 inches, 2'.
    const struct {
        int32_t nStored;
        bool bMetres;
        int nWall;
        const wchar_t* pszSize;
    } cases[] = {
        {14, true, 2000, L"3.00m x 2.00m"},
        {15, false, 609, L"9'10\" x 2'"},
        {0, true, 2000, L"3.00m x 2.00m"},
        {99, true, 2000, L"3.00m x 2.00m"},
    };
    std::vector<std::uint32_t> metresView;
    startProgram();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStored);
        // The plan alone in the offline folder.
        std::filesystem::remove_all(m_OfflinePath());
        std::filesystem::create_directories(m_OfflinePath());
        size_t at = 0;
        const std::string strPlan = PlanWithUnits(c.nStored, at);
        ASSERT_EQ(IntAt(ArchiveOf(strPlan), at), c.nStored);
        std::ofstream(m_OfflinePath() / "Units.zorxml", std::ios::binary) << strPlan;

        tap(L"start", L"Existing");
        tap(L"dialogs/offline", L"rect0");
        ASSERT_TRUE(m_Data().m_IsDocumentOpen());
        settle();
        ASSERT_EQ(floor()->m_GetRoomCount(), 1);
        CRoom* pRoom = floor()->m_GetRoom(0);

        // The top wall's size label opens its pad; the pad's page shows the
        // unit it reads.
        CWall* pTop = wallAt(pRoom, false, 0);
        ASSERT_NE(pTop, nullptr);
        look();
        pRoom->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                    m_Data().m_GetExternalWallThickness());
        clickAt(view(pTop->m_GetNormalWall()->m_GetSizeLabelRect().m_CenterPoint()));
        ASSERT_NE(m_Interface().m_GetMenu(), nullptr) << "the wall's pad";
        ASSERT_NE(numpad(), nullptr);
        EXPECT_EQ(numpad()->m_FindElement(CString(L"Units"))->m_GetImageSource(),
                  c.bMetres ? L"num_m.png" : L"num_f.png");
        EXPECT_EQ(numpad()->m_FindElement(CString(L"Decimal"))->m_GetImageSource(),
                  c.bMetres ? L"num_decimal.png" : L"num_apostrophe.png");
        tapKey(L"Number2");
        tapKey(L"Enter");
        EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
        EXPECT_EQ(lastStep(), "Change wall size");
        EXPECT_EQ(pTop->m_GetNormalWall()->m_GetLength(), c.nWall);

        // What is drawn: the room title's size, and the whole view, which
        // for any metric file is the metric file's view pixel for pixel.
        const std::vector<CString> size = sizeLines(pRoom);
        ASSERT_EQ(size.size(), 1U);
        EXPECT_EQ(size[0], c.pszSize);
        snapshot("units-" + std::to_string(c.nStored));
        const std::vector<std::uint32_t> view = pixels();
        if (c.nStored == 14)
            metresView = view;
        else if (c.bMetres)
            EXPECT_TRUE(view == metresView) << "drawn as the metric plan";
        else
            EXPECT_FALSE(view == metresView);

        // Saved, the file holds the units the plan was shown in.
        pressBottom(L"Save");
        m_Advance(2000);
        EXPECT_FALSE(m_Data().m_IsModified());
        // Saved under the plan's address, beside the file it was opened from.
        std::vector<std::filesystem::path> written;
        for (const auto& entry : std::filesystem::directory_iterator(m_OfflinePath()))
            if (entry.path().filename() != "Units.zorxml")
                written.push_back(entry.path());
        ASSERT_EQ(written.size(), 1U);
        const Bytes saved = ArchiveOf(ReadFile(written[0]));
        // Where the units lie in the saved archive: where the plan read back
        // from it, written once in metres and once in feet, differs.
        fuzzplan::Plan back;
        ASSERT_EQ(planbytes::Load(back, saved, true).imp, L"");
        back.m_SetMetresOrFeet(14);
        const Bytes backMetres = Archive(back);
        back.m_SetMetresOrFeet(15);
        const Bytes backFeet = Archive(back);
        ASSERT_EQ(backMetres.size(), saved.size());
        const size_t atSaved = static_cast<size_t>(
            std::mismatch(backMetres.begin(), backMetres.end(), backFeet.begin()).first - backMetres.begin());
        ASSERT_LT(atSaved + 4, saved.size());
        EXPECT_EQ(IntAt(saved, atSaved), c.bMetres ? 14 : 15);
        EXPECT_TRUE(saved == (c.bMetres ? backMetres : backFeet));

        // Finished, back to the start screen.
        finishToStart();
        ASSERT_FALSE(m_Data().m_IsDocumentOpen());
    }
}

// The texts that drive a room creator from outside, every byte a character:
// the first character picks the operation (corners from points, a press, a
// release, corners from JSON, the same read as the span's ends), the rest is
// its text. A text that is refused must leave the creator as it was; one
// that is taken is followed by the end of a step and by the geometry the
// creator then works out from its corners.

#include "FuzzInput.h"
#include "FuzzText.h"

#include "roomcreator/CreatorFixture.h"

#include <string>

namespace {

// The creator's corners as text, to see that a refusal changed nothing.
CString Snapshot(const CRoomCreator_Edit& creator)
{
    CString s;
    const CRCChosenCornerList& list = creator.m_ChosenCorners;
    for (int i = 0; i < list.m_GetSize(); ++i)
        s += list.m_GetAt(i).m_ToText() + L";";
    s += creator.m_ptDragger.m_ToString();
    s += CString(std::to_wstring(creator.m_nPressKind));
    return s;
}

bool Apply(CRoomCreator_Edit& creator, const CZORMapping& mapping, wchar_t cOperation, const CString& text)
{
    constexpr int kThickness = rctest::CreatorFloor::kThickness;
    // '0' to '4' name the operations; any other character one of them too.
    switch (static_cast<unsigned>(cOperation - L'0') % 5) {
    case 0:
        return creator.m_SetCornersFromText(text, mapping, kThickness);
    case 1:
        return creator.m_PressAtText(text, mapping, kThickness, true);
    case 2:
        return creator.m_ReleaseAtText(text);
    case 3:
        return creator.m_SetCornersFromJson(text, mapping, false, kThickness);
    default:
        return creator.m_SetCornersFromJson(text, mapping, true, kThickness);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString input = FuzzText(data, size);
    if (input.IsEmpty())
        return 0;
    rctest::CreatorFloor floor;
    floor.m_AddRect(0, 0, 4000, 3000);
    floor.m_Build();
    CRoomCreator_Edit creator(floor.pFloor, nullptr, nullptr, 0, false, rctest::CreatorFloor::kThickness);
    // A started room, so that every operation has corners to work on.
    creator.m_SetCornersFromText(CString(L"0,-100 2000,-100"), floor.mapping, rctest::CreatorFloor::kThickness);
    const CString before = Snapshot(creator);
    const CString text(input.imp.substr(1));
    if (!Apply(creator, floor.mapping, input.imp[0], text)) {
        if (Snapshot(creator) != before)
            fuzzinput::Finding("a refused text changed the creator");
        return 0;
    }
    creator.m_FinishTextStep();
    CRCChosenCornerList& list = creator.m_ChosenCorners;
    list.m_UpdateVectorsToNext();
    list.m_UpdateFacePoints(creator.m_GetClosingInputs(rctest::CreatorFloor::kThickness));
    list.m_UpdateInnerLines(rctest::CreatorFloor::kThickness, false, CLine(CMPoint(0, 0), CMPoint(1000, 0)), -1,
                            creator.m_bPositiveTurn);
    list.m_LayoutSizeLabels(floor.mapping, false, false);
    list.m_GetWallsForRoom();
    return 0;
}

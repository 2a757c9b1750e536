// The readers of the room creator's corner texts, every byte a character: one
// available corner, one chosen corner and a JSON list of chosen corners. A
// text that reads must write a text that reads back the same; one that does
// not read must leave the corner as it was and the list empty.

#include "FuzzInput.h"
#include "FuzzText.h"

#include "roomcreator/RoomCreatorEdit.h"

#include <string>

namespace {

void CheckAvailable(const CString& text)
{
    CRCAvailableCorner corner;
    const CString before = corner.m_ToText();
    if (!corner.m_ReadFromText(text)) {
        if (corner.m_ToText() != before)
            fuzzinput::Finding("available corner changed by a failed read");
        return;
    }
    CRCAvailableCorner again;
    if (!again.m_ReadFromText(corner.m_ToText()) || again.m_ToText() != corner.m_ToText())
        fuzzinput::Finding("available corner does not read back");
}

void CheckChosen(const CString& text)
{
    CRCChosenCorner corner(nullptr, CMPoint(0, 0), 100);
    const CString before = corner.m_ToText();
    if (!corner.m_ReadFromText(text)) {
        if (corner.m_ToText() != before)
            fuzzinput::Finding("chosen corner changed by a failed read");
        return;
    }
    CRCChosenCorner again(nullptr, CMPoint(0, 0), 100);
    if (!again.m_ReadFromText(corner.m_ToText()) || again.m_ToText() != corner.m_ToText())
        fuzzinput::Finding("chosen corner does not read back");
}

void CheckList(const CString& text)
{
    CRoomCreator_Edit creator(nullptr, nullptr, nullptr, 0, false, 100);
    int nRecomputes = 0;
    const bool bRead = creator.m_ChosenCorners.m_ReadFromText(text, &creator, [&] { ++nRecomputes; });
    if (!bRead) {
        if (!creator.m_ChosenCorners.m_IsEmpty() || nRecomputes != 0)
            fuzzinput::Finding("failed list read left corners");
        return;
    }
    if (nRecomputes != creator.m_ChosenCorners.m_GetSize())
        fuzzinput::Finding("list read without a recompute per corner");
    // What the creator then derives from the corners.
    CRCChosenCornerList& list = creator.m_ChosenCorners;
    list.m_UpdateVectorsToNext();
    list.m_UpdateFacePoints(creator.m_GetClosingInputs(100));
    list.m_UpdateInnerLines(100, false, CLine(CMPoint(0, 0), CMPoint(1000, 0)), -1, true);
    list.m_GetWallsForRoom();
    list.m_ClearUnneededSizes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = FuzzText(data, size);
    CheckAvailable(text);
    CheckChosen(text);
    CheckList(text);
    return 0;
}

#pragma once

// Small value types and helpers shared by the plan model: the per-building-
// part wall construction record, the pair of a wall and an index, the reader
// that skips the legacy pattern record of old plan files, the maker of an
// empty display list, and the lookup of a vector element by a number text.

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CMetaDraw;
class CString;

// Wall construction and insulation of one building part (0..7) for the
// energy survey, with the number of rooms assigned to that part.
class BuildingPartRecord {
public:
    BuildingPartRecord() = default;

    void m_Reset(int32_t nKind);
    // The room count never goes below 0.
    void m_AddRooms(int32_t nDelta);

    int32_t m_GetKind() const { return m_nKind; }
    int32_t m_GetRoomCount() const { return m_nRoomCount; }
    // A part without rooms reports no construction, except the alternative part 3.
    int32_t m_GetConstruction() const;
    int32_t m_GetInsulation() const;
    void m_SetConstruction(int32_t nValue) { m_nConstruction = nValue; }
    void m_SetInsulation(int32_t nValue) { m_nInsulation = nValue; }

    // Only construction and insulation are stored.
    void m_Load(CArchive& ar);
    void m_Save(CArchive& ar) const;

    // The wall-type row of a part: 0, 1, 2 for themselves, 5 and 6 give 3 and 4,
    // every other part -1.
    static int m_WallTypeIndex(int nPart);

private:
    int32_t m_nKind = 0;
    int32_t m_nConstruction = 0;
    int32_t m_nInsulation = 0;
    int32_t m_nRoomCount = 0;
};

struct WallAndIndex {
    CWall* m_pWall = nullptr;
    int32_t m_nIndex = 0;

    WallAndIndex() = default;
    WallAndIndex(CWall* pWall, int32_t nIndex)
        : m_pWall(pWall)
        , m_nIndex(nIndex)
    {
    }
};

// Reads and discards a legacy pattern record: two int32, a point, five int32.
void SkipPatternRecord(CArchive& ar);

// A new, empty display list with its own identity transform.
std::unique_ptr<CMetaDraw> NewMetaDraw();

// A display-list record of older files: a count and that many entries of a
// kind code and its fields, all dropped. False for a negative count, an
// unknown kind code or a record that ends early. nDrawVersion is the plan's
// legacy drawing version.
bool SkipLegacyDisplayList(CArchive& ar, int32_t nDrawVersion);

// The element whose index the text gives; null for an empty text, a text that
// does not start with a digit, or an index outside the vector.
void* ElementByIndexTextImpl(const std::vector<void*>& elements, const CString& text);

template<class T>
T* ElementByIndexText(const std::vector<T*>& elements, const CString& text)
{
    std::vector<void*> raw(elements.begin(), elements.end());
    return static_cast<T*>(ElementByIndexTextImpl(raw, text));
}

#pragma once

// The plain value of a heat-loss section, light enough for the walls that
// keep copies of their perimeter wall's sections.

#include <cstdint>

// How a stretch of wall loses heat; stored as a signed 32-bit integer.
enum HEATLOSSTYPES : int32_t {
    HLT_HEATLOSS = 0,
    HLT_PARTYWALL = 1,
    HLT_ALTERNATIVE = 2,
    HLT_HEATEDCORRIDOR = 3,
    HLT_UNHEATEDCORRIDOR = 4,
    HLT_EXCLUDED = 5,
    HLT_GLAZED = 6,
};

// One heat-loss section as a value: offsets along its perimeter wall and the
// type the surveyor chose.
class CHeatLossInfo {
public:
    CHeatLossInfo() = default;
    CHeatLossInfo(int32_t nStart, int32_t nEnd, int32_t nType) : m_nStart(nStart), m_nEnd(nEnd), m_nType(nType) {}
    CHeatLossInfo(const CHeatLossInfo&) = default;
    CHeatLossInfo& operator=(const CHeatLossInfo&) = default;
    virtual ~CHeatLossInfo() = default;

    virtual int32_t m_GetStart() const { return m_nStart; }
    // 0 means up to the end of the perimeter wall.
    virtual int32_t m_GetEnd() const { return m_nEnd; }
    // The type as stored, whatever it counts as.
    int32_t m_GetType() const { return m_nType; }

protected:
    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
    int32_t m_nType = 0;
};

/*
 * Each push shifts the current sample back, so the speed covers one step only: 3 pixels across and
 * 4 down in 100 milliseconds give 0.05, which counts as slow.
 */
#include "editing/PointerSpeed.h"

#include <cmath>

void PointerSpeed::m_Push(const CPoint& pt, std::uint64_t dwTime)
{
    m_ptPrev = m_ptCur;
    m_dwPrev = m_dwCur;
    m_ptCur = pt;
    m_dwCur = dwTime;
}

double PointerSpeed::m_GetSpeed() const
{
    // Equal times would otherwise divide by zero.
    if (m_dwCur == m_dwPrev)
        return 0.0;
    const double dx = double(m_ptCur.x) - double(m_ptPrev.x);
    const double dy = double(m_ptCur.y) - double(m_ptPrev.y);
    return std::hypot(dx, dy) / double(m_dwCur - m_dwPrev);
}

bool PointerSpeed::m_IsSlow() const
{
    if (m_nMode == kAlwaysSlow)
        return true;
    if (m_nMode == kNeverSlow)
        return false;
    return m_dwCur == m_dwPrev || m_GetSpeed() < 0.1;
}

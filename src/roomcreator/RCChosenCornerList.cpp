/*
 * Finds corners by their role in the drawn outline and trims the proposed ones from its end. The
 * lookups walk m_Corners from the front or the back, testing m_bPot, m_bTemp or m_IsReal, and the
 * pointer versions wrap the index versions. A returned pointer refers into the vector, so it must
 * not be kept across an append or a removal. For potential, real, real, temporary, potential, the
 * first real index is 1, the last real 2 and the temporary 3.
 */
#include "roomcreator/RCChosenCornerList.h"

int CRCChosenCornerList::m_CountReal() const
{
    int n = 0;
    for (const CRCChosenCorner& c : m_Corners)
        n += c.m_IsReal() ? 1 : 0;
    return n;
}

int CRCChosenCornerList::m_GetNextIndex(int i) const
{
    // Wraps at the end: with four corners, 3 leads to 0. A single corner is its own neighbour.
    return m_Corners.empty() ? -1 : (i + 1) % m_GetSize();
}

int CRCChosenCornerList::m_GetPreviousIndex(int i) const
{
    if (m_Corners.empty())
        return -1;
    return i <= 0 ? m_GetSize() - 1 : i - 1;
}

int CRCChosenCornerList::m_GetNextRealIndex(int i) const
{
    int n = m_GetNextIndex(i);
    // Skips one corner at most, so the answer may still be a corner that is not real.
    if (n >= 0 && !m_GetAt(n).m_IsReal())
        n = m_GetNextIndex(n);
    return n;
}

int CRCChosenCornerList::m_GetFirstIndex() const
{
    // An empty list also gives 0, so callers must check for emptiness before using it as an index.
    return !m_Corners.empty() && m_Corners.front().m_bPot ? 1 : 0;
}

int CRCChosenCornerList::m_CountLeadingNonReal() const
{
    int n = 0;
    while (n < m_GetSize() && !m_GetAt(n).m_IsReal())
        ++n;
    return n;
}

int CRCChosenCornerList::m_GetFirstRealIndex() const
{
    const int n = m_CountLeadingNonReal();
    // When no corner is real the count equals the size, which is turned into -1.
    return n < m_GetSize() ? n : -1;
}

const CRCChosenCorner* CRCChosenCornerList::m_GetFirstReal() const
{
    const int n = m_GetFirstRealIndex();
    return n >= 0 ? &m_GetAt(n) : nullptr;
}

int CRCChosenCornerList::m_GetLastRealIndex() const
{
    for (int i = m_GetSize() - 1; i >= 0; --i)
        if (m_GetAt(i).m_IsReal())
            return i;
    return -1;
}

const CRCChosenCorner* CRCChosenCornerList::m_GetLastReal() const
{
    const int n = m_GetLastRealIndex();
    return n >= 0 ? &m_GetAt(n) : nullptr;
}

int CRCChosenCornerList::m_GetLastNonPotentialIndex() const
{
    for (int i = m_GetSize() - 1; i >= 0; --i)
        if (!m_GetAt(i).m_bPot)
            return i;
    return -1;
}

const CRCChosenCorner* CRCChosenCornerList::m_GetLastNonPotential() const
{
    const int n = m_GetLastNonPotentialIndex();
    return n >= 0 ? &m_GetAt(n) : nullptr;
}

int CRCChosenCornerList::m_GetTemporaryIndex() const
{
    const int nLast = m_GetSize() - 1;
    if (nLast < 0)
        return -1;
    if (m_GetAt(nLast).m_bTemp)
        return nLast;
    // The temporary corner may have one potential corner behind it, so only the last two places
    // are looked at.
    if (m_GetAt(nLast).m_bPot && nLast > 0 && m_GetAt(nLast - 1).m_bTemp)
        return nLast - 1;
    return -1;
}

CRCChosenCorner* CRCChosenCornerList::m_GetTemporary()
{
    const int n = m_GetTemporaryIndex();
    return n >= 0 ? &m_GetAt(n) : nullptr;
}

CMVector CRCChosenCornerList::m_GetLeadingPotentialVector() const
{
    if (m_GetSize() < 2 || !m_GetAt(0).m_bPot)
        return CMVector();
    // Points from the potential corner into the outline, while the trailing vector points out of
    // it.
    return m_GetAt(1).m_GetPoint() - m_GetAt(0).m_GetPoint();
}

CMVector CRCChosenCornerList::m_GetTrailingPotentialVector() const
{
    const int nLast = m_GetSize() - 1;
    if (nLast < 1 || !m_GetAt(nLast).m_bPot)
        return CMVector();
    return m_GetAt(nLast).m_GetPoint() - m_GetAt(nLast - 1).m_GetPoint();
}

void CRCChosenCornerList::m_PopTrailingNonReal()
{
    // Also removes a trailing corner marked as on the main wall, since that is not real either.
    while (!m_Corners.empty() && !m_Corners.back().m_IsReal())
        m_Corners.pop_back();
}

void CRCChosenCornerList::m_PopTrailingPotential()
{
    while (!m_Corners.empty() && m_Corners.back().m_bPot)
        m_Corners.pop_back();
}

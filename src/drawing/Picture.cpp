/*
 * Finds pictures by name, loading them on first request, and fits a picture into a rectangle.
 * Every lookup by name runs through m_GetImageIndex. The list only grows until the store is
 * destroyed, so an index once handed out stays valid, and the returned pointers remain owned by
 * the store.
 */
#include "drawing/Picture.h"

#include <cstdint>

CPNGStore::CPNGStore(std::unique_ptr<CPNGCreator> pCreator)
    : m_pCreator(std::move(pCreator))
{
}

// The creator goes first, then the pictures.
CPNGStore::~CPNGStore()
{
    m_pCreator.reset();
    m_pictures.clear();
}

int CPNGStore::m_GetImageIndex(const CString& strName)
{
    for (size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i]->m_GetName().CompareNoCase(strName) == 0)
            return static_cast<int>(i);
    if (!m_pCreator)
        return -1;
    std::unique_ptr<CZORPNG> pPicture = m_pCreator->m_CreatePNG(strName);
    if (!pPicture)
        return -1;
    m_pictures.push_back(std::move(pPicture));
    return static_cast<int>(m_pictures.size()) - 1;
}

CZORPNG* CPNGStore::m_GetImageAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_pictures.size()))
        return nullptr;
    return m_pictures[static_cast<size_t>(nIndex)].get();
}

CZORPNG* CPNGStore::m_GetImage(const CString& strName)
{
    return m_GetImageAt(m_GetImageIndex(strName));
}

CSize CPNGStore::m_GetImageSize(const CString& strName)
{
    const CZORPNG* pPicture = m_GetImage(strName);
    return pPicture ? CSize(pPicture->m_GetWidth(), pPicture->m_GetHeight()) : CSize();
}

CRect FitPictureRect(const CRect& rc, int nPictureWidth, int nPictureHeight)
{
    const auto pw = static_cast<std::uint32_t>(nPictureWidth);
    const auto ph = static_cast<std::uint32_t>(nPictureHeight);
    if (ph == 0)
        return CRect();
    const auto H = static_cast<std::uint32_t>(rc.Height());
    if (H == 0)
        return CRect(rc.left, rc.top, rc.left + nPictureWidth, rc.top + nPictureHeight);
    // A picture of 200 x 100 in a 100 x 100 rectangle first gets the width 200; that is too wide,
    // so it becomes 100 x 50 and its top lies at 25.
    std::uint32_t w = pw * H / ph;
    std::uint32_t h = H;
    const auto W = static_cast<std::uint32_t>(rc.Width());
    if (w > W) {
        w = W;
        h = ph * w / pw; // w > W >= 0, so pw is not 0
    }
    const CPoint c = rc.CenterPoint();
    // A centre near or below zero wraps round here, and the cast back to int makes it negative
    // again.
    const auto left = static_cast<std::uint32_t>(c.x) - (w >> 1);
    const auto top = static_cast<std::uint32_t>(c.y) - (h >> 1);
    return CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + w),
                 static_cast<int>(top + h));
}

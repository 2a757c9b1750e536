/*
 * Copies a rectangle of the drawing's target into a picture and later paints it back. The picture
 * owns the copy, so it can outlive the drawing that took it; a restore with no copy kept does
 * nothing.
 */
#include "platform/cairo/ScreenSaveCairo.h"

#include "drawing/Drawing.h"

CCairoScreenPicture::~CCairoScreenPicture()
{
    m_SetSurface(nullptr);
}

// Takes over the caller's reference to the new surface and releases the old one; null just
// releases.
void CCairoScreenPicture::m_SetSurface(cairo_surface_t* pSurface)
{
    if (m_pSurface)
        cairo_surface_destroy(m_pSurface);
    m_pSurface = pSurface;
}

void CZORDrawScreenSaveCairo::m_SaveScreen()
{
    const CRect rc = GetScreenRect();
    if (!m_pContext || !m_pPicture || rc.Width() <= 0 || rc.Height() <= 0)
        return;
    cairo_surface_t* pCopy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rc.Width(), rc.Height());
    cairo_t* pCopyContext = cairo_create(pCopy);
    // The shift puts the rectangle's corner at (0, 0): with left at 100, column 100 lands in
    // column 0.
    cairo_set_source_surface(pCopyContext, cairo_get_target(m_pContext), -rc.left, -rc.top);
    cairo_set_operator(pCopyContext, CAIRO_OPERATOR_SOURCE);
    cairo_paint(pCopyContext);
    cairo_destroy(pCopyContext);
    m_pPicture->m_SetSurface(pCopy);
}

void CZORDrawScreenSaveCairo::m_RestoreScreen()
{
    if (!m_pContext || !m_pPicture || !m_pPicture->m_HasPicture())
        return;
    const CRect rc = GetScreenRect();
    cairo_save(m_pContext);
    // The path is not part of what cairo_save keeps, and one left over would be filled as well.
    cairo_new_path(m_pContext);
    cairo_set_source_surface(m_pContext, m_pPicture->m_GetSurface(), rc.left, rc.top);
    cairo_set_operator(m_pContext, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(m_pContext, rc.left, rc.top, rc.Width(), rc.Height());
    cairo_fill(m_pContext);
    cairo_restore(m_pContext);
}

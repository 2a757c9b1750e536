#pragma once

// The captured picture of the view, kept while a tracker draws over it. The
// view owns the CCairoScreenPicture; each paint's drawing hands out a
// screen-save object that captures into it or paints it back.

#include "drawing/DrawingTypes.h"

#include <cairo.h>

class CCairoScreenPicture {
public:
    CCairoScreenPicture() = default;
    CCairoScreenPicture(const CCairoScreenPicture&) = delete;
    CCairoScreenPicture& operator=(const CCairoScreenPicture&) = delete;
    ~CCairoScreenPicture();

    bool m_HasPicture() const { return m_pSurface != nullptr; }
    cairo_surface_t* m_GetSurface() const { return m_pSurface; }
    // Takes ownership of the surface, dropping the picture before.
    void m_SetSurface(cairo_surface_t* pSurface);

private:
    cairo_surface_t* m_pSurface = nullptr;
};

class CZORDrawScreenSaveCairo : public CZORDrawScreenSaveBase {
public:
    // Neither is owned; with either missing both operations do nothing.
    CZORDrawScreenSaveCairo(cairo_t* pContext, CCairoScreenPicture* pPicture)
        : m_pContext(pContext)
        , m_pPicture(pPicture)
    {
    }

    // Copies the screen rectangle of the context's surface.
    void m_SaveScreen() override;
    // Paints the copy back, replacing what is there.
    void m_RestoreScreen() override;

private:
    cairo_t* m_pContext;
    CCairoScreenPicture* m_pPicture;
};

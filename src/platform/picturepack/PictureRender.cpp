/*
 * Draws one list entry onto a new Cairo surface and encodes surfaces as PNG bytes in memory.
 * RenderPicture chooses the drawing function by the entry's source word and hands the surface over
 * only when that function succeeded. EncodePng is a separate step on a finished surface, with
 * AppendBytes collecting what Cairo writes.
 */
#include "platform/picturepack/PictureRender.h"

#include <librsvg/rsvg.h>

namespace {

// Cairo may deliver the PNG in several pieces, so each is added at the end. pClosure must be the
// byte vector that EncodePng passes.
cairo_status_t AppendBytes(void* pClosure, const unsigned char* pData, unsigned int nLength)
{
    auto* pBytes = static_cast<std::vector<unsigned char>*>(pClosure);
    pBytes->insert(pBytes->end(), pData, pData + nLength);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

cairo_surface_t* RenderPicture(const PictureEntry& entry, const std::string& strSvgDir, std::string& strError)
{
    cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.m_nWidth, entry.m_nHeight);
    cairo_t* pContext = cairo_create(pSurface);
    bool bOk = true;
    // Any source word other than "svg" and "item" gets the tile, which cannot fail, so bOk stays
    // true.
    if (entry.m_strSource == "svg")
        bOk = RenderSvgPicture(pContext, entry, strSvgDir + "/" + entry.m_strFile, strError);
    else if (entry.m_strSource == "item")
        bOk = RenderItemPicture(pContext, entry, strError);
    else
        RenderPlaceholderTile(pContext, entry);
    // The context holds its own reference to the surface; releasing it leaves pSurface alive for
    // the caller or for the failure path below.
    cairo_destroy(pContext);
    if (!bOk) {
        cairo_surface_destroy(pSurface);
        return nullptr;
    }
    cairo_surface_flush(pSurface);
    return pSurface;
}

bool RenderSvgPicture(cairo_t* pContext, const PictureEntry& entry, const std::string& strPath, std::string& strError)
{
    GError* pError = nullptr;
    RsvgHandle* pHandle = rsvg_handle_new_from_file(strPath.c_str(), &pError);
    if (!pHandle) {
        strError = strPath + ": " + (pError ? pError->message : "cannot be read");
        if (pError)
            g_error_free(pError);
        return false;
    }
    // The SVG's view box is fitted to the whole picture.
    const RsvgRectangle viewport = {0, 0, static_cast<double>(entry.m_nWidth), static_cast<double>(entry.m_nHeight)};
    // pError is still null here, as GLib requires of an error argument, because a failed load has
    // already returned.
    const bool bOk = rsvg_handle_render_document(pHandle, pContext, &viewport, &pError);
    if (!bOk) {
        strError = strPath + ": " + (pError ? pError->message : "cannot be drawn");
        if (pError)
            g_error_free(pError);
    }
    g_object_unref(pHandle);
    return bOk;
}

void RenderPlaceholderTile(cairo_t* pContext, const PictureEntry& entry)
{
    // A grey frame with a cross: plainly a picture still to be drawn.
    const double w = entry.m_nWidth, h = entry.m_nHeight;
    // The half pixel centres the one-pixel frame on whole pixels. A 24x24 tile has margin 2, so
    // its frame starts at 2.5, is 19 wide and ends at 21.5; at 8 pixels or less either way the
    // margin is dropped.
    const double margin = (w > 8 && h > 8) ? 2 : 0;
    cairo_set_source_rgb(pContext, 0.8, 0.8, 0.8);
    cairo_set_line_width(pContext, 1);
    cairo_rectangle(pContext, margin + 0.5, margin + 0.5, w - 2 * margin - 1, h - 2 * margin - 1);
    cairo_move_to(pContext, margin, margin);
    cairo_line_to(pContext, w - margin, h - margin);
    cairo_move_to(pContext, w - margin, margin);
    cairo_line_to(pContext, margin, h - margin);
    cairo_stroke(pContext);
}

std::vector<unsigned char> EncodePng(cairo_surface_t* pSurface)
{
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(pSurface, AppendBytes, &bytes);
    return bytes;
}

#pragma once

// Draws the pictures of the list into Cairo image surfaces and encodes them
// as PNG files. Every picture is drawn the same way each time, so the bytes
// only change when a source does.

#include "platform/picturepack/PictureList.h"

#include <cairo.h>

#include <string>
#include <vector>

// A new ARGB surface of the entry's size with the picture drawn on it, or
// null with the reason in strError. The caller destroys the surface.
cairo_surface_t* RenderPicture(const PictureEntry& entry, const std::string& strSvgDir, std::string& strError);

// The three kinds of source, each into a cleared surface of the entry's size.
bool RenderSvgPicture(cairo_t* pContext, const PictureEntry& entry, const std::string& strPath,
                      std::string& strError);
bool RenderItemPicture(cairo_t* pContext, const PictureEntry& entry, std::string& strError);
void RenderPlaceholderTile(cairo_t* pContext, const PictureEntry& entry);

// The surface as the bytes of a PNG file.
std::vector<unsigned char> EncodePng(cairo_surface_t* pSurface);

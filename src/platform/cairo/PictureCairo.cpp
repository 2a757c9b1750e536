/*
 * Finds, loads and paints the PNG pictures of the images folder. m_CreatePNG first refuses a name
 * that leads out of the folder, then has m_FindFile turn it into the path of an existing file,
 * which the picture loads once in its constructor. A refused or unfound name gives null, but a
 * file that cannot be read still gives a picture, an empty one. Painting goes through
 * m_PaintSurface of the Cairo drawing.
 */
#include "platform/cairo/PictureCairo.h"

#include "app/ZORBaseApp.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "platform/cairo/DrawCairo.h"

namespace {

CString ImagesFolder()
{
    return FileSystem::m_GetAppDataFolder() + L"/images";
}

// The entry of the folder whose name is the part, exactly or else ignoring
// case; empty when there is none.
CString FindEntry(const CString& strFolder, const CString& strPart)
{
    const CString exact = strFolder + L"/" + strPart;
    if (FileSystem::m_FileExists(exact))
        return exact;
    for (const FileSystemEntry& entry : FileSystem::m_ListEntries(strFolder, CString(L"*.*")))
        if (entry.m_strName.CompareNoCase(strPart) == 0)
            return strFolder + L"/" + entry.m_strName;
    return CString();
}

} // namespace

// ---- the picture ----

CZORPNGCairo::CZORPNGCairo(const CString& strName, const CString& strPath)
    : CZORPNG(strName)
{
    // Cairo reports a failed load through the status of a surface it still returns, so that one is
    // released too.
    cairo_surface_t* pImage = cairo_image_surface_create_from_png(Text::m_ToUtf8(strPath).c_str());
    if (cairo_surface_status(pImage) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pImage);
        return;
    }
    m_pImage = pImage;
    m_SetSize(cairo_image_surface_get_width(pImage), cairo_image_surface_get_height(pImage));
}

CZORPNGCairo::~CZORPNGCairo()
{
    if (m_pImage)
        cairo_surface_destroy(m_pImage);
}

void CZORPNGCairo::m_Draw(Quorin::IDrawing& drawing, const CRect& rc, bool bStretch, bool bDimmed)
{
    auto* pCairo = dynamic_cast<CZORDrawCairo*>(&drawing);
    if (!pCairo || !m_pImage)
        return;
    // Stretching fills the rectangle at full opacity; dimming counts only for the fitted picture.
    if (bStretch) {
        pCairo->m_PaintSurface(m_pImage, m_GetWidth(), m_GetHeight(), rc, 1.0);
        return;
    }
    CRect rcFit = FitPictureRect(rc, m_GetWidth(), m_GetHeight());
    // A fit of no width is widened to one pixel, since m_PaintSurface paints nothing for an empty
    // rectangle.
    if (rcFit.Width() == 0)
        rcFit.right = rcFit.left + 1;
    pCairo->m_PaintSurface(m_pImage, m_GetWidth(), m_GetHeight(), rcFit, bDimmed ? 0.4 : 1.0);
}

CString CZORPNGCairo::m_GetPath(const CString& strName)
{
    CString path = ImagesFolder() + L"/" + strName;
    path.Replace(L"\\", L"/");
    return path;
}

// ---- the creator ----

CString CPNGCreatorCairo::m_FindFile(const CString& strName)
{
    // A NUL inside the name would end the path early in calls that take C strings.
    if (strName.IsEmpty() || strName.find(L'\0') != std::wstring::npos || !FileSystem::m_IsContainedName(strName))
        return CString();
    const CString exact = CZORPNGCairo::m_GetPath(strName);
    if (FileSystem::m_FileExists(exact))
        return exact;
    CString name = strName;
    name.Replace(L"\\", L"/");
    CString path = ImagesFolder();
    // "Doors\.\Oak.png" is looked up as "Doors", then as "Oak.png" inside the entry found; empty
    // and "." parts are passed over.
    for (const CString& part : Text::m_Split(name, CString(L"/"), 0)) {
        if (part.IsEmpty() || part == L".")
            continue;
        path = FindEntry(path, part);
        if (path.IsEmpty())
            return CString();
    }
    return path;
}

std::unique_ptr<CZORPNG> CPNGCreatorCairo::m_CreatePNG(const CString& strName)
{
    if (!FileSystem::m_IsContainedName(strName)) {
        m_LogOnce(strName, CString(L"Picture name refused (outside the images folder): "));
        return nullptr;
    }
    const CString path = m_FindFile(strName);
    if (path.IsEmpty()) {
        m_LogOnce(strName, CString(L"Picture not found: "));
        return nullptr;
    }
    return std::make_unique<CZORPNGCairo>(strName, path);
}

void CPNGCreatorCairo::m_LogOnce(const CString& strName, const CString& strProblem)
{
    CString key = strName;
    key.MakeLower();
    // The key is lower case and shared by both problems, so "A.png" and "a.png" give one line in
    // the log.
    if (m_logged.insert(key).second)
        CZORBaseApp::m_LogError(strProblem + strName);
}

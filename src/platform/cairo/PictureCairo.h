#pragma once

// PNG pictures of the images folder ("images" in the application data
// folder) loaded with Cairo. The creator finds a name without regard to
// letter case, one path part at a time, and only inside the images folder:
// an absolute name or one with a ".." part is refused. A picture that
// cannot be had is written to the error log once per name.

#include "drawing/Picture.h"

#include <cairo.h>

#include <set>

class CZORPNGCairo : public CZORPNG {
public:
    // Loads the file at the path; a file that is not a PNG image leaves the
    // picture empty (size 0 by 0), and it then draws nothing.
    CZORPNGCairo(const CString& strName, const CString& strPath);
    ~CZORPNGCairo() override;

    // Draws only into a Cairo drawing.
    void m_Draw(Quorin::IDrawing& drawing, const CRect& rc, bool bStretch, bool bDimmed) override;

    // The images folder + the name, every "\" turned into "/".
    static CString m_GetPath(const CString& strName);

private:
    cairo_surface_t* m_pImage = nullptr;
};

class CPNGCreatorCairo : public CPNGCreator {
public:
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& strName) override;

    // The path of the existing file that the name stands for, matched part
    // by part ignoring case (an exact match first); empty when there is none
    // or the name would lead outside the images folder.
    static CString m_FindFile(const CString& strName);

private:
    void m_LogOnce(const CString& strName, const CString& strProblem);

    std::set<CString> m_logged;
};

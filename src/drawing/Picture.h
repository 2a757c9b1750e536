#pragma once

// Named PNG pictures: the store holds every picture that has been asked for,
// in the order asked, and loads a missing one through the platform's
// picture creator. Names compare without regard to case.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <memory>
#include <vector>

namespace Quorin {
class IDrawing;
}

class CZORPNG {
public:
    explicit CZORPNG(const CString& strName)
        : m_strName(strName)
    {
    }
    CZORPNG(const CZORPNG&) = delete;
    CZORPNG& operator=(const CZORPNG&) = delete;
    virtual ~CZORPNG() = default;

    // Draws into the rectangle of the drawing that asks: stretched to fill
    // it, or fitted into it keeping the picture's aspect (at 0.4 opacity
    // when dimmed).
    virtual void m_Draw(Quorin::IDrawing& drawing, const CRect& rc, bool bStretch, bool bDimmed) = 0;

    const CString& m_GetName() const { return m_strName; }
    // Pixels; 0 until the image has loaded.
    int m_GetWidth() const { return m_nWidth; }
    int m_GetHeight() const { return m_nHeight; }

protected:
    void m_SetSize(int nWidth, int nHeight)
    {
        m_nWidth = nWidth;
        m_nHeight = nHeight;
    }

private:
    CString m_strName;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

class CPNGCreator {
public:
    CPNGCreator() = default;
    CPNGCreator(const CPNGCreator&) = delete;
    CPNGCreator& operator=(const CPNGCreator&) = delete;
    virtual ~CPNGCreator() = default;

    // A new picture of that name, or null when there is none.
    virtual std::unique_ptr<CZORPNG> m_CreatePNG(const CString& strName) = 0;
};

class CPNGStore {
public:
    explicit CPNGStore(std::unique_ptr<CPNGCreator> pCreator);
    CPNGStore(const CPNGStore&) = delete;
    CPNGStore& operator=(const CPNGStore&) = delete;
    ~CPNGStore();

    // The stored picture's index, else the creator is asked and the new
    // picture appended; -1 when it has none (nothing is remembered then).
    int m_GetImageIndex(const CString& strName);
    CZORPNG* m_GetImageAt(int nIndex) const;
    CZORPNG* m_GetImage(const CString& strName);
    // (0, 0) when there is no such picture.
    CSize m_GetImageSize(const CString& strName);
    int m_GetCount() const { return static_cast<int>(m_pictures.size()); }

private:
    std::unique_ptr<CPNGCreator> m_pCreator;
    std::vector<std::unique_ptr<CZORPNG>> m_pictures;
};

// The largest rectangle of the picture's aspect inside rc, centred in it;
// the picture's own size at rc's top-left corner when rc has no height; the
// empty rectangle for a picture without height. Unsigned 32-bit arithmetic.
CRect FitPictureRect(const CRect& rc, int nPictureWidth, int nPictureHeight);

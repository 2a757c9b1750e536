#include "CairoCanvas.h"

#include "drawing/MetaDraw.h"
#include "editing/RoomItemEditor.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"
#include "items/RoomItemTestSupport.h"

namespace {

// Every code of the list is the colour itself.
class PlainColours : public Quorin::RoomItemEditor {
public:
    int m_GetFillColour(const CRoomItem&, const CZORMapping*, int nCode, bool, bool, bool, int, int,
                        int) const override
    {
        return nCode;
    }
};

class ColouredItem : public CRoomItem {
public:
    explicit ColouredItem(const CMPoint& ptAnchor)
        : CRoomItem(nullptr, 0, new PlainColours(), nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
        m_SetPos(ptAnchor);
        m_CalcAnchor();
    }
    ~ColouredItem() override = default;
};

// At a tenth of a pixel per millimetre, 200 pixels show 2000 millimetres.
class CairoMetaDraw : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
    }

    // Laid out and drawn as the plan view does.
    void m_DrawList(CMetaDraw& list, bool bForce = false)
    {
        CZORDrawTextMeasurerCairo measurer;
        list.m_Layout(&m_mapping, &measurer, bForce);
        list.m_Draw(*m_pDrawing, kBlack, bForce, 0, false, 0);
    }

    int m_CountDark(int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += red(pixel(x, y)) < 0x80 ? 1 : 0;
        return n;
    }

    const CDrawTransform m_identity;
};

TEST_F(CairoMetaDraw, ShapesLandWhereTheMappingPutsThem)
{
    // The owner's anchor (100, 200) moves everything by (10, 20) pixels.
    ColouredItem owner(CMPoint(100, 200));
    CMetaDraw list;
    list.m_SetOwner(&owner);
    list.m_SetPen(0, kBlack, kPenSolid);
    list.m_SetFill(1, kBlue, 1);
    list.m_AddRect(m_identity, CMRect(0, 0, 600, 400));
    list.m_SetFill(1, kRed, 1);
    list.m_AddCircle(m_identity, CMRect(800, 0, 1400, 600));
    list.m_SetFill(1, kGreen, 1);
    CMPolygon triangle;
    triangle.m_AddPoint(CMPoint(0, 800));
    triangle.m_AddPoint(CMPoint(600, 800));
    triangle.m_AddPoint(CMPoint(0, 1400));
    list.m_AddPolygon(m_identity, triangle);
    list.m_SetFill(0, 0, 0);
    list.m_AddText(m_identity, CMPoint(1300, 1300), CString(L"Hall"), 300, 1, 0, kBlack, 6, 0);
    // Nothing after a ghost pen shows unless forced.
    list.m_SetPen(0, kColourLightGreyMarker, kPenSolid);
    list.m_SetFill(1, kBlack, 1);
    list.m_AddRect(m_identity, CMRect(1400, 1650, 1800, 1750));
    m_DrawList(list);

    EXPECT_EQ(pixel(40, 40), kBlue) << "rectangle (10, 20) to (70, 60)";
    EXPECT_EQ(pixel(80, 40), kWhite);
    EXPECT_EQ(pixel(120, 50), kRed) << "circle about (120, 50)";
    EXPECT_EQ(pixel(92, 22), kWhite) << "inside the circle's box, outside the circle";
    EXPECT_EQ(pixel(25, 115), kGreen) << "triangle (10, 100), (70, 100), (10, 160)";
    EXPECT_EQ(pixel(60, 150), kWhite);
    EXPECT_GT(m_CountDark(110, 125, 170, 165), 30) << "text centred on (140, 150)";
    EXPECT_EQ(m_CountDark(0, 172, 200, 200), 0);

    m_DrawList(list, true);
    EXPECT_EQ(pixel(170, 190), kBlack) << "forced";
}

TEST_F(CairoMetaDraw, RotatedEllipseAndChord)
{
    ColouredItem owner(CMPoint(1000, 1000));
    CMetaDraw list;
    list.m_SetOwner(&owner);
    list.m_SetPen(0, kBlue, kPenSolid);
    list.m_SetFill(1, kBlue, 1);
    // 100 by 50 pixels about (100, 100), turned by 30 degrees.
    CDrawTransform turned;
    turned.m_Compose(CMVector(), false, false, kGeomPi / 6.0, 0.0);
    list.m_AddEllipse(turned, CMRect(-500, -250, 500, 250));
    // The segment between chord and arc from east to south of (40, 40).
    list.m_SetFill(1, kRed, 1);
    list.m_AddChord(m_identity, CMPoint(-200, -600), CMPoint(-600, -200), CMPoint(-600, -600), 0);
    m_DrawList(list);

    // An even fill: no seam from the centre out, not even where the four
    // quarters of the curve meet. Every pixel within 20 of the centre,
    // inside the 25-pixel minor radius, is the fill's blue.
    int nOff = 0;
    for (int y = 80; y <= 120; ++y)
        for (int x = 80; x <= 120; ++x)
            if ((x - 100) * (x - 100) + (y - 100) * (y - 100) <= 400 && pixel(x, y) != kBlue)
                ++nOff;
    EXPECT_EQ(nOff, 0) << "pixels of another colour in the fill";
    EXPECT_EQ(pixel(134, 120), kBlue) << "along the turned major axis";
    EXPECT_EQ(pixel(65, 80), kBlue);
    EXPECT_EQ(pixel(82, 130), kWhite) << "beyond the minor axis";
    EXPECT_EQ(pixel(64, 64), kRed);
    EXPECT_EQ(pixel(50, 50), kWhite) << "the centre's side of the chord";
    EXPECT_EQ(pixel(20, 20), kWhite);
}

TEST_F(CairoMetaDraw, TextBoundsMeasureWithPango)
{
    InstallPangoTextMeasure();
    CMetaDraw list;
    list.m_AddText(m_identity, CMPoint(1000, 1000), CString(L"Kitchen"), 300, 0, 0, kBlack, 6, 0);
    const CMRect rc = list.m_CalcBounds(&m_mapping);
    SetPlatformTextMeasure(nullptr);
    // About 90 pixels wide at 30 pixels: 900 in the plan, plus the margin.
    EXPECT_GT(rc.m_Width(), 250 + 600);
    EXPECT_LT(rc.m_Width(), 250 + 1400);
    EXPECT_EQ(rc.m_Height(), 250 + 300);
    EXPECT_EQ(rc.m_CenterPoint(), CMPoint(1000, 1000));
}

} // namespace

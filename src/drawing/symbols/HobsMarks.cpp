#include "drawing/symbols/HobsMarks.h"

#include "drawing/symbols/Sketch.h"
#include "items/RoomItem.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quorin::symbols {

namespace {

using Segment = std::pair<CMPoint, CMPoint>;

// Every hob and cooker begins alike: its handle, a white fill, a black pen
// and its body.
Sketch BeginCooker(CMetaDraw& list, const CDrawTransform& transform, const CMRect& body)
{
    Sketch s(list, transform);
    s.BackHandle();
    s.Fill(kWhite);
    s.Pen();
    s.Rect(body);
    return s;
}

// The hotplates of the five-oven cooker were outlined with a pen of another
// style, which the display list keeps as a solid one.
void HotplatePen(Sketch& s)
{
    s.Pen();
}

// A range cooker's hotplate with its lid: the plate, the lid's two hinge
// posts, a row of 23 small ellipses for its handle and the two lines that
// join the posts to the handle.
struct Hotplate {
    CMRect plate;
    Segment postLeft, postRight;
    // The left edges of the first and the last ellipse of the handle.
    int nFirstLeft, nLastLeft;
    Segment joinLeft, joinRight;
};

// Where the plate's own pen goes: after its first fill, before the
// handle's ellipses.
struct HotplatePens {
    bool bAfterFirstFill;
    bool bBeforeHandle;
};

void DrawHotplate(Sketch& s, const Hotplate& h, const HotplatePens& pens)
{
    s.Fill(kWhite);
    if (pens.bAfterFirstFill)
        HotplatePen(s);
    s.Circle(h.plate);
    s.NoFill();
    s.Line(h.postLeft.first, h.postLeft.second);
    s.Line(h.postRight.first, h.postRight.second);
    s.Fill(kWhite);
    if (pens.bBeforeHandle)
        s.Pen();
    // The handle's ellipses step by 3 or 4 from the first to the last; the
    // last five sit one lower.
    constexpr int kCount = 23;
    const int nSpan = h.nLastLeft - h.nFirstLeft;
    for (int i = 0; i < kCount; ++i) {
        const int x = h.nFirstLeft + (2 * i * nSpan + kCount - 1) / (2 * (kCount - 1));
        const int y = i >= kCount - 5 ? 431 : 430;
        s.Ellipse(x, y, x + 6, y + 16);
    }
    s.NoFill();
    s.Line(h.joinLeft.first, h.joinLeft.second);
    s.Line(h.joinRight.first, h.joinRight.second);
}

void Lines(Sketch& s, std::initializer_list<Segment> segments)
{
    for (const Segment& segment : segments)
        s.Line(segment.first, segment.second);
}

Segment Seg(int x0, int y0, int x1, int y1)
{
    return {CMPoint(x0, y0), CMPoint(x1, y1)};
}

} // namespace

void hob_fourring::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s = BeginCooker(list, transform, CMRect(-250, 0, 250, 500));
    // The burners with their centres, and four control knobs along the front.
    for (const CMRect& rc : {CMRect(-190, 47, -42, 195), CMRect(-145, 93, -89, 149), CMRect(-180, 266, -54, 392),
                             CMRect(57, 60, 171, 174), CMRect(-40, 460, -22, 478), CMRect(29, 460, 47, 478),
                             CMRect(89, 460, 107, 478), CMRect(-109, 460, -91, 478), CMRect(38, 247, 182, 391),
                             CMRect(86, 89, 142, 145), CMRect(-145, 301, -89, 357), CMRect(82, 291, 138, 347)})
        s.Circle(rc);
}

void hob_fivering::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s = BeginCooker(list, transform, CMRect(-365, 0, 365, 500));
    for (const CMRect& rc : {CMRect(-301, 50, -153, 198), CMRect(-257, 94, -197, 154), CMRect(-71, 161, 89, 321),
                             CMRect(-290, 281, -164, 407), CMRect(171, 56, 285, 170), CMRect(156, 269, 300, 413),
                             CMRect(-40, 460, -22, 478), CMRect(29, 460, 47, 478), CMRect(89, 460, 107, 478),
                             CMRect(-109, 460, -91, 478), CMRect(-257, 314, -197, 374), CMRect(198, 311, 258, 371),
                             CMRect(198, 84, 258, 144), CMRect(-21, 212, 39, 272)})
        s.Circle(rc);
}

void hob_aga::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s = BeginCooker(list, transform, CMRect(-449, 0, 451, 500));
    s.NoFill();
    const HotplatePens plain{false, false};
    DrawHotplate(s,
                 {CMRect(-383, 66, -43, 406), Seg(-274, 395, -274, 438), Seg(-144, 393, -144, 436), -251, -174,
                  Seg(-276, 438, -252, 438), Seg(-142, 436, -167, 436)},
                 plain);
    // The front rail.
    Lines(s, {Seg(-349, 499, -377, 533), Seg(-420, 534, 424, 534), Seg(354, 499, 382, 533)});
    DrawHotplate(s,
                 {CMRect(47, 66, 387, 406), Seg(156, 395, 156, 438), Seg(286, 392, 286, 436), 179, 257,
                  Seg(154, 438, 178, 438), Seg(288, 436, 264, 436)},
                 plain);
}

void hob_agafiveoven::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s = BeginCooker(list, transform, CMRect(-739, 0, 739, 500));
    s.NoFill();
    HotplatePen(s);
    DrawHotplate(s,
                 {CMRect(-170, 66, 170, 406), Seg(-62, 395, -62, 438), Seg(68, 393, 68, 436), -38, 39,
                  Seg(-64, 438, -39, 438), Seg(70, 436, 46, 436)},
                 {false, true});
    s.Pen();
    Lines(s, {Seg(-637, 499, -665, 533), Seg(-739, 534, -275, 534), Seg(647, 500, 675, 534)});
    DrawHotplate(s,
                 {CMRect(315, 66, 655, 406), Seg(424, 395, 424, 438), Seg(554, 392, 554, 436), 447, 524,
                  Seg(422, 438, 446, 438), Seg(556, 436, 531, 436)},
                 {true, true});
    // The oven panel with its divisions and the rail below it.
    s.Fill(kWhite);
    s.Rect(-611, 75, -313, 414);
    s.NoFill();
    s.Pen();
    Lines(s, {Seg(-358, 500, -330, 534), Seg(-240, 533, 733, 533), Seg(-159, 500, -187, 534)});
    for (const int x : {-567, -497, -432, -367})
        s.Line(x, 108, x, 386);
}

void cpd::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    s.Pen();
    s.Fill(kBlack);
    s.Text(CString(L"CPD"), CMPoint(0, 300), 250);
}

void w::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    s.Pen();
    s.Fill(kBlack);
    s.Fill(kBlack);
    s.Text(CString(L"W"), CMPoint(0, 230), 300);
}

void ellipse_black::m_FitItem(CRoomItem& item)
{
    item.m_SetWidth(std::clamp(item.m_GetWidth(), 50, 9000));
    item.m_SetDepth(std::clamp(item.m_GetDepth(), 50, 9000));
}

void ellipse_black::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int nWidth = item.m_GetWidth();
    const int nDepth = item.m_GetDepth();
    Sketch s(list, transform);
    s.Pen();
    s.Fill(kForeground);
    s.Ellipse(-nWidth / 2, 0, nWidth / 2, nDepth);
    s.SizeHandles(item, 1, 6);
}

} // namespace Quorin::symbols

#pragma once

// Display lists: a room item or symbol describes its picture once, in its own
// item-local coordinates, into a CMetaDraw. Every builder passes coordinates
// through the item-to-plan transform and stores plan coordinates relative to
// the owner's anchor; the list is then laid out (texts measured), drawn on
// any drawing through a mapping, and hit-tested in plan coordinates.

#include "foundation/CString.h"
#include "geometry/MPolygon.h"
#include "geometry/MRect.h"
#include "geometry/UITypes.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>
#include <vector>

class CArchive;
class CDrawTransform;
class CMetaDraw;
class CRoomItem;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;

namespace Quorin {
class IDrawing;
}

// Base of every display-list record. Items store plan coordinates relative
// to the owner's anchor: drawing adds the list's owner offset, hit tests
// take it off the test point.
class CMetaItem {
public:
    CMetaItem() = default;
    CMetaItem(const CMetaItem&) = delete;
    CMetaItem& operator=(const CMetaItem&) = delete;
    virtual ~CMetaItem() = default;

    virtual CString m_Dump() const = 0;
    // The all-zero rectangle, which the list's bounds skip.
    virtual CMRect m_GetBounds(const CZORMapping* pMapping) const;
    virtual bool m_IsStyleItem() const { return false; }
    virtual CMPolygon m_GetPolygon() const;
    virtual bool m_IsStartPolygon() const { return false; }
    virtual void m_Layout(CZORDrawTextMeasurer* pMeasurer, CMetaDraw& list, CZORMapping* pMapping,
                          const CDrawTransform& transform, bool bForce);
    // foreground, a, b and c go unchanged to the list's colour resolution.
    // The mapping is not null.
    virtual void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping,
                        const CDrawTransform& transform, bool bForce, int nForeground, int a, bool b, int c,
                        int nHideMask, int nScalePercent, int nReserved);
    virtual CMRect m_GetBoundsEx(const CMetaDraw& list, const CZORMapping* pMapping) const;
    virtual bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const;
    virtual bool m_IsShape() const { return true; }
};

class CMetaItemPen : public virtual CMetaItem {
public:
    CMetaItemPen(int nColour, int nStyle, int nWidth)
        : m_nColour(nColour)
        , m_nStyle(nStyle)
        , m_nWidth(nWidth)
    {
    }

    CString m_Dump() const override;
    bool m_IsStyleItem() const override { return true; }
    bool m_IsShape() const override { return false; }
    // Skipped when the list remembers the same pen.
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    int m_nColour;
    int m_nStyle;
    // Plan units.
    int m_nWidth;
};

class CMetaItemFill : public virtual CMetaItem {
public:
    CMetaItemFill(int nColour, int nStyle)
        : m_nColour(nColour)
        , m_nStyle(nStyle)
    {
    }

    CString m_Dump() const override;
    bool m_IsStyleItem() const override { return true; }
    bool m_IsShape() const override { return false; }
    // Skipped when the list remembers the same fill.
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    int m_nColour;
    // 0 none, 1 solid, 2 and more solid with an opaque text background.
    int m_nStyle;
};

class CMetaItemLine : public virtual CMetaItem {
public:
    CMetaItemLine(const CMPoint& ptStart, const CMPoint& ptEnd)
        : m_ptStart(ptStart)
        , m_ptEnd(ptEnd)
    {
    }

    CString m_Dump() const override;
    // The normalised rectangle of the two ends.
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;
    // While the list collects a polygon only the start is collected;
    // otherwise a solid line one pixel wide in the remembered pen colour.
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    CMPoint m_ptStart;
    CMPoint m_ptEnd;
};

class CMetaItemRect : public virtual CMetaItem {
public:
    explicit CMetaItemRect(const CMQuad& quad)
        : m_quad(quad)
    {
    }

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    CMQuad m_quad;
};

class CMetaItemArc : public virtual CMetaItem {
public:
    CMetaItemArc(const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre, int nDirection, bool bChord)
        : m_ptFrom(ptFrom)
        , m_ptTo(ptTo)
        , m_ptCentre(ptCentre)
        , m_nDirection(nDirection)
        , m_bChord(bChord)
    {
    }

    CString m_Dump() const override;
    // The box of the ends and the centre, extended to points sampled along
    // the arc.
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;
    // Inside the bounds and within the radius.
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    CMPoint m_ptFrom;
    CMPoint m_ptTo;
    CMPoint m_ptCentre;
    // 1: the arc runs from the to point to the from point in increasing
    // angle; otherwise from the from point to the to point.
    int m_nDirection;
    // The area between chord and arc is filled instead of the arc stroked.
    bool m_bChord;
};

class CMetaItemEllipse : public virtual CMetaItem {
public:
    // The angle and the unrotated rectangle come from the corners.
    explicit CMetaItemEllipse(const CMQuad& quad);

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;
    // Axis-aligned on screen: an ellipse; rotated: four Bezier segments.
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    CMQuad m_quad;
    CMRect m_rcUnrotated;
    // Radians: the direction of the edge from corner 0 to corner 1.
    double m_dAngle = 0.0;
};

class CMetaItemCircle : public virtual CMetaItem {
public:
    explicit CMetaItemCircle(const CMRect& rc)
        : m_rc(rc)
    {
    }

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping*) const override { return m_rc; }
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    CMRect m_rc;
};

class CMetaItemStartPolygon : public virtual CMetaItem {
public:
    // Room is kept for the announced number of points.
    explicit CMetaItemStartPolygon(int nCount);
    ~CMetaItemStartPolygon() override;

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping*) const override { return m_rcBounds; }
    CMPolygon m_GetPolygon() const override;
    bool m_IsStartPolygon() const override { return true; }
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;
    // Starts the list's collecting of the polygon's vertices.
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    // Adds the line's start (for the first edge only) and end.
    void m_AddEdge(const CMetaItemLine& line);

    int m_nCount;
    CMRect m_rcBounds;
    // Held in the item: lists are built often and the points are its own.
    CMPolygon m_Points;
};

class CMetaItemEndPolygon : public virtual CMetaItem {
public:
    explicit CMetaItemEndPolygon(const CMetaItemStartPolygon* pStart)
        : m_pStart(pStart)
    {
    }

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;
    // Draws the collected vertices as one polygon; nothing when the list is
    // not collecting.
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    // Of the same list; not owned; null only in lists read from old files.
    const CMetaItemStartPolygon* m_pStart;
};

class CMetaItemText : public virtual CMetaItem {
public:
    // Alignment 64 follows the owner's rotation and centres the text.
    static constexpr int kAlignFollowOwner = 64;

    CMetaItemText(const CString& text, const CMPoint& ptPosition, int nSize, int bBold, int bItalic, int nColour,
                  int nAlignment, int nKind);

    CString m_Dump() const override;
    bool m_IsShape() const override { return false; }
    // Measures the width first when it is not known yet.
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;
    void m_Layout(CZORDrawTextMeasurer* pMeasurer, CMetaDraw& list, CZORMapping* pMapping,
                  const CDrawTransform& transform, bool bForce) override;
    void m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform& transform,
                bool bForce, int nForeground, int a, bool b, int c, int nHideMask, int nScalePercent,
                int nReserved) override;

    // For alignment 64: the direction in tenths of a degree and the vector
    // that keeps a text turned by half a turn on its line.
    void m_GetRotation(const CMetaDraw& list, const CDrawTransform& transform, int& nDirection,
                       CMVector& vRotation) const;

    int m_bBold;
    int m_bItalic;
    int m_nColour;
    int m_nAlignment;
    int m_nKind;
    CString m_strText;
    CMPoint m_ptPosition;
    // x the measured width (0 until measured), y the height; plan units.
    mutable CMVector m_vExtent;
};

// An invisible polygon that only takes part in hit tests.
class CMetaItemHitPoly : public virtual CMetaItem {
public:
    explicit CMetaItemHitPoly(const CMPolygon& polygon);
    // Takes the points over: a transformed outline is made for the item alone.
    explicit CMetaItemHitPoly(CMPolygon&& polygon);
    ~CMetaItemHitPoly() override;

    CString m_Dump() const override;
    bool m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const override;

    CMPolygon m_Points;
};

class CMetaDraw {
    // Enough for the items of most symbols in one block.
    static constexpr std::size_t kFirstBlockBytes = 768;
    static constexpr std::size_t kFirstItemSlots = 16;

public:
    // Takes ownership of the transform; null means the identity.
    explicit CMetaDraw(CDrawTransform* pTransform = nullptr);
    CMetaDraw(const CMetaDraw&) = delete;
    CMetaDraw& operator=(const CMetaDraw&) = delete;
    virtual ~CMetaDraw();

    // ---- builders: they only append ----

    // Widths other than 0 and 1 become 0.
    void m_SetPen(int nWidth, int nColour, int nStyle);
    // Without the fill flag the style is 0 (no fill).
    void m_SetFill(int nFilled, int nColour, int nStyle);
    // A standard pen after a ghost pen.
    void m_AddGhostPen();
    void m_AddLine(const CDrawTransform& t, const CMPoint& a, const CMPoint& b);
    void m_MoveTo(const CMPoint& pt) { m_ptCurrent = pt; }
    CMetaItemStartPolygon* m_BeginPolygon(int nCount);
    void m_LineTo(const CDrawTransform& t, const CMPoint& pt);
    // Closes the open polygon; raises std::logic_error when none is open.
    void m_EndPolygon(const CDrawTransform& t);
    // A closed polygon; raises std::invalid_argument for a polygon without points.
    void m_AddPolygon(const CDrawTransform& t, const CMPolygon& polygon);
    void m_AddPolygonPoints(const CDrawTransform& t, const std::vector<CMPoint>& points);
    void m_AddArc(const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre,
                  int nDirection);
    void m_AddChord(const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre,
                    int nDirection);
    // Only the rectangle's width counts: the circle of that diameter about
    // the transformed centre.
    void m_AddCircle(const CDrawTransform& t, const CMRect& rc);
    void m_AddEllipse(const CDrawTransform& t, const CMRect& rc);
    void m_AddRect(const CDrawTransform& t, const CMRect& rc);
    void m_AddHitPolygon(const CDrawTransform& t, const CMPolygon& polygon);
    void m_AddText(const CDrawTransform& t, const CMPoint& pt, const CString& text, int nSize, int bBold, int bItalic,
                   int nColour, int nAlignment, int nKind);
    void m_AddTextKind1(const CDrawTransform& t, const CMPoint& pt, const CString& text, int nSize, int bBold,
                        int bItalic, int nColour, int nAlignment);
    // Registers the handle with the owner; nothing without one.
    void m_AddHandle(const CDrawTransform& t, const CMPoint& pt, int nId);
    // Handles 0 and 1 at the item's sides, 2 at its depth unless the depth
    // mode is 0, 6 behind it when extra is 6; mode 2 takes the depth negated.
    void m_AddSizeHandles(const CRoomItem& item, const CDrawTransform& t, int nDepthMode, int nExtra);

    // ---- queries and state ----

    int m_GetCount() const { return static_cast<int>(m_items.size()); }
    const CMetaItem* m_GetItem(int i) const { return m_items.at(static_cast<std::size_t>(i)); }
    void m_SetOwner(CRoomItem* pOwner) { m_pOwner = pOwner; }
    CRoomItem* m_GetOwner() const { return m_pOwner; }
    bool m_HasOwner() const { return m_pOwner != nullptr; }
    CDrawTransform* m_GetTransform() const { return m_pTransform.get(); }
    // The owner's anchor, (0, 0) without an owner.
    CMVector m_GetOwnerOffset() const;
    bool m_IsSelected() const { return m_bSelected; }
    bool m_IsDragged() const { return m_bDragged; }

    // The pen and fill last applied while drawing.
    int m_GetPenColour() const { return m_nPenColour; }
    int m_GetPenStyle() const { return m_nPenStyle; }
    int m_GetPenWidth() const { return m_nPenWidth; }
    int m_GetFillColour() const { return m_nFillColour; }
    int m_GetFillStyle() const { return m_nFillStyle; }
    void m_SetRememberedPen(int nWidth, int nColour, int nStyle);
    void m_SetRememberedFill(int nColour, int nStyle);

    // The owner's editor decides when there is one; otherwise only the
    // foreground code, light grey and white are colours (the rest is black).
    int m_ResolveColour(const CZORMapping* pMapping, int nCode, int nForeground, int a, bool b, int c) const;
    // The union of the items' bounds grown by 125 on every side; stored.
    void m_UpdateBounds(const CZORMapping* pMapping);
    CMRect m_CalcBounds(const CZORMapping* pMapping);
    CMRect m_GetBounds() const { return m_rcBounds; }
    // True at the first item that reports a hit (plan coordinates).
    bool m_HitTest(const CMPoint& pt, const CZORMapping* pMapping) const;
    // The point list of the first polygon, or an empty polygon.
    CMPolygon m_GetFirstPolygon() const;

    // The polygon collector, used while a polygon is drawn.
    void m_StartCollecting();
    bool m_IsCollecting() const { return m_pCollector != nullptr; }
    void m_CollectPoint(const CMPoint& pt);
    // Null when not collecting.
    const CMPolygon* m_GetCollected() const { return m_pCollector.get(); }
    void m_EndCollecting();

    // ---- passes ----

    // Measures the texts, resets the remembered pen and fill to values no
    // item has, and takes whether the owner is selected and dragged (both
    // false without an owner).
    void m_Layout(CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer, bool bForce, bool bSelected = false,
                  bool bDragged = false);
    // Draws every item through the drawing's own mapping; unless forced,
    // shapes after a ghost or room-fill pen are left out.
    void m_Draw(CZORDrawing& drawing, int nForeground, bool bForce, int a, bool b, int c);

    // The legacy record of older plan files: a count and that many entries
    // of a kind code and its fields, appended as items. False for a negative
    // count, an unknown kind code or a record that ends early. Texts carry
    // their kind from version 4949 on.
    bool m_LoadLegacy(CArchive& ar, int32_t nVersion);

    virtual CString m_Dump() const;

    // Appends an item made in the list's own storage (see m_arena) and
    // returns it; the list destroys it.
    template <class T, class... Args>
    T* m_Make(Args&&... args)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        m_items.push_back(nullptr);
        try {
            T* pItem = ::new (m_arena.allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
            m_items.back() = pItem;
            return pItem;
        } catch (...) {
            m_items.pop_back();
            throw;
        }
    }

private:
    void m_AddArcItem(const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre,
                      int nDirection, bool bChord);
    // The owner's drawing transform, or the identity.
    CDrawTransform m_GetPassTransform() const;

    // A list holds a dozen small items on average and is built whole, then
    // dropped whole when its owner changes: the items live in blocks of the
    // list's own, freed together, instead of one heap block each. Declared
    // before the items, which the destructor ends first.
    std::pmr::monotonic_buffer_resource m_arena{kFirstBlockBytes};
    std::vector<CMetaItem*> m_items;
    CRoomItem* m_pOwner = nullptr;
    bool m_bSelected = false;
    bool m_bDragged = false;
    CMRect m_rcBounds;
    std::unique_ptr<CMPolygon> m_pCollector;
    int m_nFillColour = 0;
    int m_nFillStyle = 0;
    int m_nPenColour = 0;
    int m_nPenStyle = 0;
    int m_nPenWidth = 0;
    // Item-local, untransformed.
    CMPoint m_ptCurrent;
    CMetaItemStartPolygon* m_pOpenPolygon = nullptr;
    std::unique_ptr<CDrawTransform> m_pTransform;
};

// The platform's measuring of a text in a named font at a pixel size, for
// the bounds of display-list texts where no drawing or measurer is at hand.
// The platform layer installs it; until then texts measure (0, 0).
using PlatformTextMeasure = CSize (*)(const CString& text, const CString& strFontName, float fSize);
void SetPlatformTextMeasure(PlatformTextMeasure pMeasure);
CSize MeasurePlatformText(const CString& text, const CString& strFontName, float fSize);

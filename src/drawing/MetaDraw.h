#pragma once

// Display lists: a room item or symbol describes its picture once, in its own
// item-local coordinates, into a CMetaDraw. Every builder passes coordinates
// through the item-to-plan transform and stores plan coordinates relative to
// the owner's anchor; the list is then laid out, drawn and hit-tested.

#include "foundation/CString.h"
#include "geometry/MRect.h"

#include <memory>
#include <vector>

class CDrawTransform;
class CMPolygon;
class CRoomItem;
class CZORMapping;

// Base of every display-list record.
class CMetaItem {
public:
    virtual ~CMetaItem() = default;

    virtual CString m_Dump() const = 0;
    virtual CMRect m_GetBounds(const CZORMapping* pMapping) const;
    virtual bool m_IsStyleItem() const { return false; }
    virtual CMPolygon m_GetPolygon() const;
    virtual bool m_IsStartPolygon() const { return false; }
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

    CMPoint m_ptStart;
    CMPoint m_ptEnd;
};

class CMetaItemStartPolygon : public virtual CMetaItem {
public:
    explicit CMetaItemStartPolygon(int nCount);
    ~CMetaItemStartPolygon() override;

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping*) const override { return m_rcBounds; }
    CMPolygon m_GetPolygon() const override;
    bool m_IsStartPolygon() const override { return true; }

    // Adds the line's start (for the first edge only) and end.
    void m_AddEdge(const CMPoint& ptStart, const CMPoint& ptEnd);

    int m_nCount;
    CMRect m_rcBounds;
    std::unique_ptr<CMPolygon> m_pPoints;
};

class CMetaItemEndPolygon : public virtual CMetaItem {
public:
    explicit CMetaItemEndPolygon(const CMetaItemStartPolygon* pStart)
        : m_pStart(pStart)
    {
    }

    CString m_Dump() const override;
    CMRect m_GetBounds(const CZORMapping* pMapping) const override;

    // Of the same list; not owned.
    const CMetaItemStartPolygon* m_pStart;
};

// An invisible polygon that only takes part in hit tests.
class CMetaItemHitPoly : public virtual CMetaItem {
public:
    explicit CMetaItemHitPoly(const CMPolygon& polygon);
    ~CMetaItemHitPoly() override;

    CString m_Dump() const override;

    std::unique_ptr<CMPolygon> m_pPoints;
};

class CMetaDraw {
public:
    // Takes ownership of the transform; null means the identity.
    explicit CMetaDraw(CDrawTransform* pTransform = nullptr);
    CMetaDraw(const CMetaDraw&) = delete;
    CMetaDraw& operator=(const CMetaDraw&) = delete;
    virtual ~CMetaDraw();

    // Builders: they only append. Widths other than 0 and 1 become 0.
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
    void m_AddHitPolygon(const CDrawTransform& t, const CMPolygon& polygon);

    int m_GetCount() const { return static_cast<int>(m_items.size()); }
    const CMetaItem* m_GetItem(int i) const { return m_items.at(static_cast<std::size_t>(i)).get(); }
    void m_SetOwner(CRoomItem* pOwner) { m_pOwner = pOwner; }
    CRoomItem* m_GetOwner() const { return m_pOwner; }
    bool m_HasOwner() const { return m_pOwner != nullptr; }
    CDrawTransform* m_GetTransform() const { return m_pTransform.get(); }
    int m_GetPenColour() const { return m_nPenColour; }
    CMRect m_GetBounds() const { return m_rcBounds; }
    // The point list of the first polygon, or an empty polygon.
    CMPolygon m_GetFirstPolygon() const;

    virtual CString m_Dump() const;

private:
    std::vector<std::unique_ptr<CMetaItem>> m_items;
    CRoomItem* m_pOwner = nullptr;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    CMRect m_rcBounds;
    // Pen and fill last applied while drawing.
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

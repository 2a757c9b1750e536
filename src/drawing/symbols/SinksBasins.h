#pragma once

// The symbols of the kitchen sinks (single and double bowls, drain slots and
// drainers, and the ceramic butler sinks), the wash basins (round, oval,
// small square and corner), the toilet, the bidet and the plain bath with
// its taps. The sinks and the bath follow the item's size within their
// limits; the others draw at a fixed size. Taps are drawn when the item's
// property flags are 1, except on the butler sinks and the bath, which
// always show them.

#include "drawing/CustomMetaDraw.h"

namespace Quorin::symbols {

// Sinks: no default size.
class sink : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
};

class sink_drain : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
};

class sink_dbl_drain : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
};

class sink_dbl_end_drain : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
};

class sink_butler : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 665; }
    int m_GetDefaultDepth() const override { return 500; }
};

class sink_butler_double : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 851; }
    int m_GetDefaultDepth() const override { return 500; }
};

class basin : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 350; }
};

class basin_small : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 375; }
    int m_GetDefaultDepth() const override { return 96; }
};

class basin_oval : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 350; }
};

// No default depth: placing it by a click takes the editing code's.
class basin_oval_small : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 375; }
};

class basin_corner : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 470; }
    int m_GetDefaultDepth() const override { return 128; }
};

class basin_corner_small : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 352; }
    int m_GetDefaultDepth() const override { return 96; }
};

class basin_sqr_small : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 375; }
    int m_GetDefaultDepth() const override { return 277; }
};

class bidet : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 400; }
    int m_GetDefaultDepth() const override { return 500; }
};

class toilet : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 626; }
};

class bath_horizontal : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 1680; }
    int m_GetDefaultDepth() const override { return 700; }
};

} // namespace Quorin::symbols

#pragma once

// The symbols of baths with rounded, double or P-shaped ends and of corner
// baths, of rectangular and corner shower trays, of electric and oil-filled
// heaters and the heated towel rail, and of the square basin. Most follow
// the item's size after forcing it into their range; taps and the heaters'
// control knob are drawn when the item's property flags are 1.

#include "drawing/CustomMetaDraw.h"

namespace Quorin::symbols {

class basin_sqr : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 370; }
};

class bath_doubleend : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 1680; }
    int m_GetDefaultDepth() const override { return 700; }
};

class bath_p_shape : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 1680; }
    int m_GetDefaultDepth() const override { return 900; }
};

class bath_round : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 1680; }
    int m_GetDefaultDepth() const override { return 700; }
};

class corner_bath : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 1100; }
    int m_GetDefaultDepth() const override { return 700; }
};

// No default size.
class corner_shower : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
};

class heated_towelrail : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 50; }
};

class radiator_electric_heater : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 50; }
};

class radiator_oilwater_filled : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 50; }
};

class shower : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 700; }
    int m_GetDefaultDepth() const override { return 700; }
};

} // namespace Quorin::symbols

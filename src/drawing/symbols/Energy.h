#pragma once

// The energy-survey and safety symbols: meters, boilers, cylinders, consumer
// units, flues, stopcocks, thermostats, programmers, underfloor-heating
// manifolds, loft hatches, fireplaces, fire exits, detectors, extinguishers
// and fire blankets. Each is a white box or circle with a short bold label:
//   - a labelled box follows the item's size, raised to its default size;
//   - a labelled circle keeps its own size and leaves the item alone;
//   - the fireplace box follows the item's width (500 to 3000) at a fixed
//     depth, and leaves the item alone too.

#include "drawing/CustomMetaDraw.h"

namespace Quorin::symbols {

// The label of a symbol: its text, text height and anchor (plan units).
struct SymbolLabel {
    const wchar_t* pszText;
    int nSize;
    int x;
    int y;
};

// A box as large as the item, which is raised to the default size first.
class LabelledBox : public CCustomMetaDraw {
public:
    struct Look {
        const wchar_t* pszLabel;
        int nTextSize;
        int nDefaultWidth;
        int nDefaultDepth;
        // Replaces the editing code's minimum width; 0 leaves it as it is.
        int nMinSize;
        // Placed at the default size, whatever the drag.
        bool bFixedSize;
        bool bOnWall;
        // With mode 1 the box also has a depth handle.
        int nHandleMode;
    };

    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    bool m_IsFixedWidth() const override { return m_look.bFixedSize; }
    bool m_IsFixedDepth() const override { return m_look.bFixedSize; }
    bool m_IsOnWall() const override { return m_look.bOnWall; }
    int m_GetDefaultWidth() const override { return m_look.nDefaultWidth; }
    int m_GetDefaultDepth() const override { return m_look.nDefaultDepth; }

protected:
    explicit LabelledBox(const Look& look);

private:
    Look m_look;
};

// A circle of a fixed radius touching the wall line, with its label; it has
// no handles.
class LabelledCircle : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return m_nDefaultSize; }
    int m_GetDefaultDepth() const override { return m_nDefaultSize; }

protected:
    LabelledCircle(int nRadius, int nDefaultSize, const SymbolLabel& label);

private:
    int m_nRadius;
    int m_nDefaultSize;
    SymbolLabel m_label;
};

// The fireplace mark "FP": as wide as the item within 500..3000, 500 deep.
class energy_fireplace : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
};

// The classes are named after their symbols.
class boiler_b_sqr : public LabelledBox {
public:
    boiler_b_sqr();
};
class energy_boiler : public LabelledBox {
public:
    energy_boiler();
};
class energy_cu : public LabelledBox {
public:
    energy_cu();
};
class energy_elecmeter : public LabelledBox {
public:
    energy_elecmeter();
};
class energy_flue : public LabelledBox {
public:
    energy_flue();
};
class energy_gasmeter : public LabelledBox {
public:
    energy_gasmeter();
};
class energy_hatch : public LabelledBox {
public:
    energy_hatch();
};
class energy_prog : public LabelledBox {
public:
    energy_prog();
};
class energy_stat : public LabelledBox {
public:
    energy_stat();
};
class energy_stopcock : public LabelledBox {
public:
    energy_stopcock();
};
class energy_ufhm : public LabelledBox {
public:
    energy_ufhm();
};
class energy_watercyl : public LabelledBox {
public:
    energy_watercyl();
};
class fire_exit : public LabelledBox {
public:
    fire_exit();
};
class boiler_b : public LabelledCircle {
public:
    boiler_b();
};
class boiler_hwc : public LabelledCircle {
public:
    boiler_hwc();
};
class boiler_wc : public LabelledCircle {
public:
    boiler_wc();
};
class dry_extinguisher : public LabelledCircle {
public:
    dry_extinguisher();
};
class fire_blanket : public LabelledCircle {
public:
    fire_blanket();
};
class foam_extinguisher : public LabelledCircle {
public:
    foam_extinguisher();
};
class heat_detector : public LabelledCircle {
public:
    heat_detector();
};
class smoke_detector : public LabelledCircle {
public:
    smoke_detector();
};
class water_extinguisher : public LabelledCircle {
public:
    water_extinguisher();
};
class cod_detector : public LabelledCircle {
public:
    cod_detector();
};

} // namespace Quorin::symbols

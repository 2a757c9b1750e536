#pragma once

// The symbols of the cooking fittings (the four- and five-ring hobs and two
// range cookers with their hotplate lids and rails), the letter marks "CPD"
// and "W" that label a fitting, and a plain black ellipse. The hobs and
// cookers draw at a fixed size; the ellipse follows the item.

#include "drawing/CustomMetaDraw.h"

namespace Quorin::symbols {

class hob_fourring : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 503; }
    int m_GetDefaultDepth() const override { return 499; }
};

class hob_fivering : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 730; }
    int m_GetDefaultDepth() const override { return 500; }
};

class hob_aga : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 898; }
    int m_GetDefaultDepth() const override { return 535; }
};

class hob_agafiveoven : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 1478; }
    int m_GetDefaultDepth() const override { return 535; }
};

// The letter marks sit on the wall line.
class cpd : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    bool m_IsOnWall() const override { return true; }
    int m_GetDefaultWidth() const override { return 350; }
    int m_GetDefaultDepth() const override { return 350; }
};

class w : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    bool m_IsOnWall() const override { return true; }
    int m_GetDefaultWidth() const override { return 350; }
    int m_GetDefaultDepth() const override { return 350; }
};

class ellipse_black : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 1000; }
};

} // namespace Quorin::symbols

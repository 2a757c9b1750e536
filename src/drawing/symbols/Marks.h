#pragma once

// The plan's fixed-size marks: the arrow marked "IN" that points at the wall
// line from behind it, the measurement arrowhead, and the letters "C" and
// "FP" that always sit on the wall line. They draw at one size whatever the
// item's size, add no handles and change nothing on the item.
//
// And the north compass rose, drawn at the item's width by the compass item
// with its own transform; it ignores the item's depth and has no defaults.

#include "drawing/CustomMetaDraw.h"

namespace Quorin::symbols {

class arrow_in : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    bool m_IsFixedWidth() const override { return true; }
    bool m_IsFixedDepth() const override { return true; }
    bool m_IsOnWall() const override { return true; }
    int m_GetDefaultWidth() const override { return 350; }
    int m_GetDefaultDepth() const override { return 350; }
};

class measurement_arrow : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 200; }
    int m_GetDefaultDepth() const override { return 200; }
};

// A bold letter mark on the wall line.
class LetterMark : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    bool m_IsOnWall() const override { return true; }
    int m_GetDefaultWidth() const override { return 350; }
    int m_GetDefaultDepth() const override { return 350; }

protected:
    // The fill is set as many times as the mark's drawing always did.
    LetterMark(const wchar_t* pszText, int nFillCount);

private:
    const wchar_t* m_pszText;
    int m_nFillCount;
};

class c : public LetterMark {
public:
    c();
};

class fp : public LetterMark {
public:
    fp();
};

class compass : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
};

} // namespace Quorin::symbols

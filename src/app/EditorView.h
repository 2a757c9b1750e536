#pragma once

// An editor view: its redraw layers' flags and the areas to repaint. A list
// holding exactly one empty rectangle means the whole view.

#include "geometry/UITypes.h"

#include <vector>

namespace Quorin {

class EditorView {
public:
    EditorView() = default;
    virtual ~EditorView() = default;

    EditorView(const EditorView&) = delete;
    EditorView& operator=(const EditorView&) = delete;

    virtual bool m_IsChanged() const = 0;
    virtual bool m_NeedsRedraw() const = 0;
    virtual bool m_NeedsClickItems() const = 0;
    virtual void m_ClearChanged() = 0;
    virtual void m_ClearRedraw() = 0;
    virtual void m_ClearClickItems() = 0;
    virtual void m_Reset() = 0;

    void m_SetVisible(bool b) { m_bVisible = b; }
    bool m_IsVisible() const { return m_bVisible; }
    // An empty rectangle means the whole view; a rectangle inside a listed
    // one adds nothing, one holding a listed one takes its place.
    void m_AddUpdateRect(const CRect& rect);
    bool m_IsWholeView() const { return m_UpdateRects.size() == 1 && m_UpdateRects[0].IsRectNull(); }
    void m_ClearUpdateRects() { m_UpdateRects.clear(); }
    bool m_HasUpdateRects() const { return !m_UpdateRects.empty(); }
    const std::vector<CRect>& m_GetUpdateRects() const { return m_UpdateRects; }

private:
    bool m_bVisible = true;
    std::vector<CRect> m_UpdateRects;
};

} // namespace Quorin

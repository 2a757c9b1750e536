/*
 * Collects the areas of a view to repaint.
 */
#include "app/EditorView.h"

namespace Quorin {

void EditorView::m_AddUpdateRect(const CRect& rect)
{
    if (m_IsWholeView())
        return;
    if (rect.IsRectNull()) {
        // Drops the areas listed so far, because m_IsWholeView expects the empty rectangle to
        // stand alone.
        m_UpdateRects.assign(1, rect);
        return;
    }
    for (CRect& listed : m_UpdateRects) {
        CRect both;
        both.UnionRect(listed, rect);
        if (both == listed)
            return;
        if (both == rect) {
            listed = rect;
            return;
        }
    }
    m_UpdateRects.push_back(rect);
}

} // namespace Quorin

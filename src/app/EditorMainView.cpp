/*
 * Answers for the layers as one view: a question is true as soon as one layer says so, and a clear
 * goes to every layer. Changed, redraw and click-item flags have separate calls, so each step of
 * an update can clear its own.
 */
#include "app/EditorMainView.h"

#include <algorithm>

namespace Quorin {

bool EditorMainView::m_IsChanged() const
{
    // Stops at the first changed layer, so the order does not affect the answer.
    return std::any_of(m_Layers.begin(), m_Layers.end(), [](const RedrawFlags& f) { return f.m_IsChanged(); });
}

bool EditorMainView::m_NeedsRedraw() const
{
    return std::any_of(m_Layers.begin(), m_Layers.end(), [](const RedrawFlags& f) { return f.m_NeedsRedraw(); });
}

bool EditorMainView::m_NeedsClickItems() const
{
    return std::any_of(m_Layers.begin(), m_Layers.end(),
                       [](const RedrawFlags& f) { return f.m_NeedsClickItems(); });
}

void EditorMainView::m_ClearChanged()
{
    for (RedrawFlags& f : m_Layers)
        f.m_SetChanged(false);
}

void EditorMainView::m_ClearRedraw()
{
    for (RedrawFlags& f : m_Layers)
        f.m_SetRedraw(false);
}

void EditorMainView::m_ClearClickItems()
{
    for (RedrawFlags& f : m_Layers)
        f.m_SetClickItems(false);
}

void EditorMainView::m_Reset()
{
    for (RedrawFlags& f : m_Layers)
        f.m_Clear();
}

} // namespace Quorin

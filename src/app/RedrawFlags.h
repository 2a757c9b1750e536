#pragma once

// What one redraw layer of an editor view still needs: its drawings
// prepared again, a paint, and its click items rebuilt.

class RedrawFlags {
public:
    bool m_IsChanged() const { return m_bChanged; }
    bool m_NeedsRedraw() const { return m_bRedraw; }
    bool m_NeedsClickItems() const { return m_bClickItems; }
    void m_SetChanged(bool b) { m_bChanged = b; }
    void m_SetRedraw(bool b) { m_bRedraw = b; }
    void m_SetClickItems(bool b) { m_bClickItems = b; }
    void m_SetAll() { m_bChanged = m_bRedraw = m_bClickItems = true; }
    void m_Clear() { m_bChanged = m_bRedraw = m_bClickItems = false; }

private:
    bool m_bChanged = false;
    bool m_bRedraw = false;
    bool m_bClickItems = false;
};

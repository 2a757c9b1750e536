#pragma once

// The embedded page descriptions of the user interface by name, as the UI
// root hands them to page loading, and the keyboard shortcuts that pick a
// button of an item palette.

#include "foundation/CString.h"
#include "foundation/KeyboardState.h"

#include <map>
#include <utility>
#include <vector>

class CUIRoot;

class CPageStore {
public:
    // Neither is owned; a null table holds no pages.
    CPageStore(CUIRoot* pUIRoot, std::map<CString, CString>* pPages)
        : m_pUIRoot(pUIRoot)
        , m_pPages(pPages)
    {
    }

    // The page text stored under the exact name, or the empty text.
    CString m_GetPageText(const CString& strName) const;
    bool m_HasPage(const CString& strName) const;
    // Enters the pages built into the program when the table is empty;
    // otherwise, or without a table, nothing. Only inserts: the first text
    // for a name stays.
    void m_EnsureGeneratedData();
    CUIRoot* m_GetUIRoot() const { return m_pUIRoot; }

    // What the keys typed so far pick: the palette page and button
    // ("tt_sub_basin/basin_small"), and whether the group's default row
    // decided among several. One key picks its group's default; two keys
    // pick a button; none, three or more, or keys no row names, pick nothing.
    struct Shortcut {
        CString strTarget;
        bool bByDefault = false;
    };
    Shortcut m_FindShortcut(const std::vector<KeyboardState>& keys);
    // The shortcut rows read so far: none before the first lookup.
    size_t m_GetShortcutCount() const { return m_Shortcuts.size(); }
    // Rows of key texts ("B,1;default=1") and targets in place of the
    // item-code table's; an empty set reads the table again.
    void m_SetShortcuts(std::map<CString, CString> rows) { m_Shortcuts = std::move(rows); }

private:
    CUIRoot* m_pUIRoot;
    std::map<CString, CString>* m_pPages;
    // Filled from the item-code table by the first lookup.
    std::map<CString, CString> m_Shortcuts;
};

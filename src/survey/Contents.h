#pragma once

// CContents: the application's store of description phrases, one section per
// description table key (each parsed the first time it is looked up), and the
// working state of the description page: the section it shows and the
// selection text being edited, with up to ten nested levels for the
// sub-descriptions of SubLink phrases.
//
// A selection text is the codes "{key}" of the chosen phrases in the order
// chosen, followed by the sub-descriptions "[key:selection:key]" of chosen
// SubLink phrases (which may nest). Level 0 is the item's own description.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include "drawing/Forward.h"
#include "items/Forward.h"
#include "survey/Forward.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class IContentsHost;

class CContents {
public:
    static constexpr int kLevels = 10;

    CContents();
    virtual ~CContents();

    CContents(const CContents&) = delete;
    CContents& operator=(const CContents&) = delete;

    // New empty nodes, owned by the caller.
    virtual std::unique_ptr<CContentsSection> m_CreateSection();
    virtual std::unique_ptr<CContentsGroup> m_CreateGroup();
    std::unique_ptr<CContentsItemBase> m_CreateItem();

    // ---- loading and lookup ----
    // Drops every section, then creates one unparsed section per table key.
    void m_Load();
    // A new empty section of the name, appended.
    CContentsSection* m_AddSection(const CString& strName);
    bool m_IsLoaded() const { return m_bLoaded != 0; }
    // The first section whose name equals the name ignoring case, parsed on
    // first use; null when there is none.
    CContentsSection* m_FindSection(const CString& strName);
    // Parses the section's table unless it already has groups.
    void m_LoadSection(CContentsSection& section);
    int m_GetSectionCount() const { return static_cast<int>(m_vecSections.size()); }
    // Null outside 0..count-1.
    CContentsSection* m_GetSection(int nIndex) const;
    // -1 for a section that these contents do not hold.
    int m_GetSectionIndex(const CContentsSection* pSection) const;
    // The group holding the phrase; null when no section holds it.
    CContentsGroup* m_FindGroupOf(const CContentsItemBase* pItem) const;

    // ---- the section on the page ----
    // The active section, else the first one (null before loading).
    CContentsSection* m_GetActiveSection() const;
    // Shows the section and marks its phrases from the current level's text;
    // with bClear every phrase of every section forgets its sub-link text.
    void m_ActivateSection(CContentsSection* pSection, bool bClear);
    // Every section is laid out afresh at its next preparation.
    void m_ClearLayouts();

    // ---- levels ----
    // The item's selection text; the editing starts again at level 0.
    void m_SetBaseText(const CString& str);
    const CString& m_GetLevelText() const { return m_strLevelText[static_cast<size_t>(m_nLevel)]; }
    void m_SetLevelText(const CString& str) { m_strLevelText[static_cast<size_t>(m_nLevel)] = str; }
    int m_GetLevel() const { return m_nLevel; }
    // The SubLink phrase whose sub-description the current level edits;
    // null at level 0.
    CContentsItemBase* m_GetLevelPhrase() const { return m_pLevelPhrase[static_cast<size_t>(m_nLevel)]; }
    // Opens a level for the phrase's sub-description; false, changing
    // nothing, when all ten levels are open.
    bool m_PushLevel(const CString& str, CContentsItemBase* pPhrase);

    // ---- the page ----
    void m_SetPanelRect(const CRect& rc) { m_rectPanel = rc; }
    const CRect& m_GetPanelRect() const { return m_rectPanel; }
    // Lays the active section out when it is not laid out for this showing
    // of the page, then fits its texts to the drawing's text measuring.
    void m_PrepareToDraw(Quorin::IDrawing& drawing);
    // The same with the page's own text measuring.
    void m_PrepareToDraw(CZORDrawTextMeasurer& measurer);
    void m_Draw(Quorin::IDrawing& drawing);
    // A press or drag at a screen point; answers whether the whole page must
    // be drawn again (a group reordered, another section shown).
    bool m_OnPress(const CPoint& pt, bool bDragging);
    bool m_OnDrag(const CPoint& pt);

    // ---- phrases, links and sub-descriptions ----
    bool m_OnPhrasePressed(bool bDragging, CContentsItemBase& phrase);
    void m_FollowLink(CContentsItemBase& phrase);
    // Nothing happens when the levels are all in use.
    void m_OpenSubDescription(CContentsItemBase& phrase);
    // Closes the current level (the phrase's sub-description) into its
    // parent level; nothing at level 0.
    void m_CloseSubDescription(CContentsItemBase& phrase);

    // ---- commit ----
    // Stores the current level's selection and its sentence on the item;
    // an actual change records the undo step "Change description".
    void m_ApplyToItem(IContentsHost& host, CRoomItem& item);
    // m_ApplyToItem, then the follow-up: the describe-outside page again for
    // a side of the house, else a refresh of the plan.
    void m_Commit(IContentsHost& host, CRoomItem& item);

private:
    std::vector<std::unique_ptr<CContentsSection>> m_vecSections;
    CRect m_rectPanel;
    int m_nLevel = 0;
    std::array<CString, kLevels> m_strLevelText;
    std::array<CContentsItemBase*, kLevels> m_pLevelPhrase = {};
    int m_bLoaded = 0;
    CRect m_rectPressed;
    CRect m_rectLayout;
    CContentsSection* m_pActiveSection = nullptr;
    int m_bDragSelect = 0;
};

// Takes the sub-description of the SubLink phrase with the key out of a
// selection text: (the text without it and without the phrase's code, the
// sub-description's own selection text). A "[key:" without its closing
// ":key]" is dropped up to the next "[" and gives an empty sub-description.
std::pair<CString, CString> SplitSubDescription(const CString& strText, const CString& strKey);

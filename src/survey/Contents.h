#pragma once

// CContents: the application's store of description phrases, one section per
// description table key (each parsed the first time it is looked up), and the
// selection text being edited, with up to ten nested levels for the
// sub-descriptions of SubLink phrases.

#include "foundation/CString.h"

#include "survey/Forward.h"

#include <array>
#include <memory>
#include <vector>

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

    // Drops every section, then creates one unparsed section per table key.
    void m_Load();
    bool m_IsLoaded() const { return m_bLoaded != 0; }
    // The first section whose name equals the name ignoring case, parsed on
    // first use; null when there is none.
    CContentsSection* m_FindSection(const CString& strName);
    // Parses the section's table unless it already has groups.
    void m_LoadSection(CContentsSection& section);
    int m_GetSectionCount() const { return static_cast<int>(m_vecSections.size()); }
    CContentsSection* m_GetSection(int nIndex) const { return m_vecSections[static_cast<size_t>(nIndex)].get(); }
    // -1 for a section that these contents do not hold.
    int m_GetSectionIndex(const CContentsSection* pSection) const;
    // The group holding the phrase; throws std::exception when none does.
    CContentsGroup* m_FindGroupOf(const CContentsItemBase* pItem) const;

    // ---- selection text ----
    void m_SetBaseText(const CString& str) { m_strLevelText[0] = str; }
    const CString& m_GetLevelText() const { return m_strLevelText[static_cast<size_t>(m_nLevel)]; }
    void m_SetLevelText(const CString& str) { m_strLevelText[static_cast<size_t>(m_nLevel)] = str; }
    int m_GetLevel() const { return m_nLevel; }

private:
    // Destroyed last first.
    std::vector<std::unique_ptr<CContentsSection>> m_vecSections;
    int m_nLevel = 0;
    std::array<CString, kLevels> m_strLevelText;
    int m_bLoaded = 0;
};

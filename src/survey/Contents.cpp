#include "survey/Contents.h"

#include "survey/DescriptionParser.h"
#include "survey/DescriptionTables.h"
#include "survey/PhraseTree.h"

#include <exception>

CContents::CContents() = default;

CContents::~CContents()
{
    while (!m_vecSections.empty())
        m_vecSections.pop_back();
}

std::unique_ptr<CContentsSection> CContents::m_CreateSection()
{
    return std::make_unique<CContentsSection>();
}

std::unique_ptr<CContentsGroup> CContents::m_CreateGroup()
{
    return std::make_unique<CContentsGroup>();
}

std::unique_ptr<CContentsItemBase> CContents::m_CreateItem()
{
    return std::make_unique<CContentsItemBase>();
}

void CContents::m_Load()
{
    while (!m_vecSections.empty())
        m_vecSections.pop_back();
    for (const CString& strKey : GetDescriptionTableKeys()) {
        m_vecSections.push_back(m_CreateSection());
        m_vecSections.back()->m_SetName(strKey);
    }
    m_bLoaded = 1;
}

CContentsSection* CContents::m_FindSection(const CString& strName)
{
    for (const auto& p : m_vecSections) {
        if (p->m_GetName().CompareNoCase(strName) == 0) {
            m_LoadSection(*p);
            return p.get();
        }
    }
    return nullptr;
}

void CContents::m_LoadSection(CContentsSection& section)
{
    if (section.m_GetGroupCount() > 0)
        return;
    MarkerState markers;
    ParseDescriptionTable(markers, GetDescriptionTableText(section.m_GetName()), section, *this);
}

int CContents::m_GetSectionIndex(const CContentsSection* pSection) const
{
    for (size_t i = 0; i < m_vecSections.size(); ++i)
        if (m_vecSections[i].get() == pSection)
            return static_cast<int>(i);
    return -1;
}

CContentsGroup* CContents::m_FindGroupOf(const CContentsItemBase* pItem) const
{
    for (const auto& pSection : m_vecSections)
        if (CContentsGroup* pGroup = pSection->m_FindGroupOfItem(pItem))
            return pGroup;
    throw std::exception();
}

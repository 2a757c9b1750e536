/*
 * Keeps the tree of sections, groups and phrases, and holds the phrases' selected flags in step
 * with the selection text stored in CContents. A tap enters through TogglePhraseItem, which flips
 * the flag first and then has the phrase add its code to that text or remove it. In a click-order
 * group this may also move the phrase among its neighbours. The other way round, m_ApplySelection
 * goes from section to group to phrase and sets the flags from a given text. Searches go through
 * the nodes in stored order and answer the first match, or null.
 */
#include "survey/PhraseTree.h"

#include "survey/Contents.h"

namespace {

CString PhraseCode(const CContentsItemBase& item)
{
    // The braces keep one key from matching inside another: "{1}" is not found in "{12}".
    return CString(L"{") + item.m_GetKey() + L"}";
}

// The selection text split at its first "[": the phrase codes and the
// sub-descriptions that phrase selection leaves alone.
std::pair<CString, CString> SplitSelection(const CString& strSelection)
{
    // "{a}{b}[x]" gives "{a}{b}" and "[x]". The bracket stays with the second part, so joining the
    // two restores the text.
    const size_t n = strSelection.imp.find(L'[');
    if (n == std::wstring::npos)
        return {strSelection, CString()};
    return {CString(strSelection.imp.substr(0, n)), CString(strSelection.imp.substr(n))};
}

template<typename Owned>
void DestroyLastFirst(std::vector<std::unique_ptr<Owned>>& vec)
{
    // The order in which a vector destroys its elements is not fixed by the standard, so they are
    // removed one by one from the back.
    while (!vec.empty())
        vec.pop_back();
}

// A click-order group keeps at most this many exchange passes per change.
constexpr int kMaxClickOrderPasses = 1000;

} // namespace

CString SelectionTokens(const CString& strSelection)
{
    return SplitSelection(strSelection).first;
}

// ---- CContentsItemBase ----

void CContentsItemBase::m_ApplySelection(const CString& strSelection)
{
    // Searches the whole text it is given; the section has already cut off the part from the first
    // "[", where a code would otherwise count too.
    m_bSelected = strSelection.imp.find(PhraseCode(*this).imp) != std::wstring::npos ? 1 : 0;
}

bool CContentsItemBase::m_Select(CContents& contents)
{
    CContentsGroup* pGroup = contents.m_FindGroupOf(this);
    auto [strTokens, strRest] = SplitSelection(contents.m_GetLevelText());
    // The new code goes behind the earlier ones but before the bracket part: "{a}[x]" becomes
    // "{a}{b}[x]". Nothing checks whether the code is already there.
    contents.m_SetLevelText(strTokens + PhraseCode(*this) + strRest);
    return pGroup != nullptr && pGroup->m_IsClickOrder() ? m_UpdateClickOrder(*pGroup) : false;
}

bool CContentsItemBase::m_Deselect(CContents& contents)
{
    CContentsGroup* pGroup = contents.m_FindGroupOf(this);
    auto [strTokens, strRest] = SplitSelection(contents.m_GetLevelText());
    // Only the codes are searched, so the same code inside the bracket part stays.
    strTokens.Replace(PhraseCode(*this), CString());
    contents.m_SetLevelText(strTokens + strRest);
    return pGroup != nullptr && pGroup->m_IsClickOrder() ? m_UpdateClickOrder(*pGroup) : false;
}

bool CContentsItemBase::m_UpdateClickOrder(CContentsGroup& group)
{
    // A phrase of link kind 0 is pinned while selected, any other while it has a sub-link text.
    // The selected flag must therefore be up to date before this call.
    const int32_t bWanted = (m_nLinkKind == 0 ? m_bSelected != 0 : !m_strSubLinkText.IsEmpty()) ? 1 : 0;
    if (bWanted == m_bPinned)
        return false;
    m_bPinned = bWanted;

    // Pinned phrases bubble up past unpinned ones, never past each other.
    const int nCount = group.m_GetItemCount();
    for (int nPass = 0; nPass < kMaxClickOrderPasses; ++nPass) {
        bool bExchanged = false;
        for (int i = 0; i < nCount; ++i) {
            // Refers to the slot, not the phrase, so after the first exchange the second test sees
            // the phrase that just moved in. With only C pinned, A B C becomes A C B and at once C
            // A B; the next pass finds nothing to do and ends the loop.
            CContentsItemBase& item = *group.m_GetItem(i);
            if (i + 1 < nCount && item.m_bPinned == 0 && group.m_GetItem(i + 1)->m_bPinned != 0) {
                SwapPhraseItems(item, *group.m_GetItem(i + 1));
                bExchanged = true;
            }
            if (i > 0 && item.m_bPinned != 0 && group.m_GetItem(i - 1)->m_bPinned == 0) {
                SwapPhraseItems(item, *group.m_GetItem(i - 1));
                bExchanged = true;
            }
        }
        if (!bExchanged)
            break;
    }
    return true;
}

bool TogglePhraseItem(CContents& contents, CContentsItemBase& item)
{
    // Must come first: it decides between the two calls below, and the click order reads the flag.
    // After a result of true, item may hold another phrase's data.
    item.m_Toggle();
    return item.m_IsSelected() ? item.m_Select(contents) : item.m_Deselect(contents);
}

void SwapPhraseItems(CContentsItemBase& a, CContentsItemBase& b)
{
    // Only the contents change places while the objects stay in their slots, so a pointer taken
    // earlier remains valid but then reads the other phrase.
    CContentsItemBase temp(a);
    a = b;
    b = temp;
}

// ---- CContentsGroup ----

CContentsGroup::~CContentsGroup()
{
    DestroyLastFirst(m_vecItems);
}

CContentsItemBase* CContentsGroup::m_AddItem()
{
    // Each phrase is allocated on its own, so pointers handed out stay valid when the vector
    // grows.
    m_vecItems.push_back(std::make_unique<CContentsItemBase>());
    return m_vecItems.back().get();
}

bool CContentsGroup::m_ContainsItem(const CContentsItemBase* pItem) const
{
    // Compares addresses, so a copy of a phrase is not found even with the same key.
    for (const auto& p : m_vecItems)
        if (p.get() == pItem)
            return true;
    return false;
}

CContentsItemBase* CContentsGroup::m_FindItemByText(const CString& strText) const
{
    for (const auto& p : m_vecItems)
        if (p->m_GetText() == strText)
            return p.get();
    return nullptr;
}

CContentsItemBase* CContentsGroup::m_FindItemByKey(const CString& strKey) const
{
    const int n = m_GetItemIndexByKey(strKey);
    return n < 0 ? nullptr : m_vecItems[static_cast<size_t>(n)].get();
}

int CContentsGroup::m_GetItemIndexByKey(const CString& strKey) const
{
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i]->m_GetKey() == strKey)
            return static_cast<int>(i);
    return -1;
}

CContentsItemBase* CContentsGroup::m_FindItemAt(const CPoint& pt) const
{
    // The point must be relative to the panel, like the rectangles, without the origin used for
    // drawing.
    for (const auto& p : m_vecItems)
        if (p->m_GetRect().PtInRect(pt))
            return p.get();
    return nullptr;
}

void CContentsGroup::m_ApplySelection(const CString& strSelection)
{
    for (const auto& p : m_vecItems)
        p->m_ApplySelection(strSelection);
}

void CContentsGroup::m_ClearSubLinkTexts()
{
    for (const auto& p : m_vecItems)
        p->m_ClearSubLinkText();
}

// ---- CContentsSection ----

CContentsSection::~CContentsSection()
{
    DestroyLastFirst(m_vecGroups);
}

CContentsGroup* CContentsSection::m_AddGroup(CContents& contents)
{
    m_vecGroups.push_back(contents.m_CreateGroup());
    return m_vecGroups.back().get();
}

CContentsGroup* CContentsSection::m_FindGroupOfItem(const CContentsItemBase* pItem) const
{
    for (const auto& p : m_vecGroups)
        if (p->m_ContainsItem(pItem))
            return p.get();
    return nullptr;
}

CContentsGroup* CContentsSection::m_FindGroupByName(const CString& strName) const
{
    for (const auto& p : m_vecGroups)
        if (p->m_GetName() == strName)
            return p.get();
    return nullptr;
}

CContentsItemBase* CContentsSection::m_FindItemByText(const CString& strText) const
{
    for (const auto& p : m_vecGroups)
        if (CContentsItemBase* pItem = p->m_FindItemByText(strText))
            return pItem;
    return nullptr;
}

CContentsItemBase* CContentsSection::m_FindItemAt(const CPoint& pt) const
{
    for (const auto& p : m_vecGroups)
        if (CContentsItemBase* pItem = p->m_FindItemAt(pt))
            return pItem;
    return nullptr;
}

void CContentsSection::m_ApplySelection(const CString& strSelection)
{
    // Cut once here for all groups, so codes within the bracket part select nothing.
    const CString strTokens = SelectionTokens(strSelection);
    for (const auto& p : m_vecGroups)
        p->m_ApplySelection(strTokens);
}

void CContentsSection::m_ClearSubLinkTexts()
{
    for (const auto& p : m_vecGroups)
        p->m_ClearSubLinkTexts();
}

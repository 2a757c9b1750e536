/*
 * Keeps the description phrases in sections, groups and items, and turns the phrases a user picks
 * into an item's description. The choice is held as text: codes such as "{key}", followed by
 * sub-descriptions of the form "[key:...:key]". Each open level has its own text; opening a
 * sub-description moves its inner text to a new level, and closing it folds the result back into
 * the parent. Sections start out as bare names and get their phrases when they are looked up or
 * laid out. Preparing to draw makes the layout that drawing uses, so it comes first.
 */
#include "survey/Contents.h"

#include "drawing/Drawing.h"
#include "drawing/DrawingTypes.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "survey/ContentsHost.h"
#include "survey/DescriptionComposer.h"
#include "survey/DescriptionParser.h"
#include "survey/DescriptionTables.h"
#include "survey/PhraseTree.h"

namespace {

constexpr size_t npos = std::wstring::npos;

// The panel's colours: white behind the phrases, grey frames.
constexpr int kPanelBrush = 0xFFFFFF;
constexpr int kPanelPen = 0x808080;

// Gives the form in which a chosen phrase stands in the text: key "k" becomes "{k}".
CString PhraseCode(const CString& strKey)
{
    return CString(L"{") + strKey + L"}";
}

// The text with every code of the key taken out of the part before its
// first "[" (the sub-descriptions behind it are left alone).
CString WithoutCode(const CString& strText, const CString& strKey)
{
    // Without a "[" the position is npos and the whole text counts as codes.
    const size_t nAt = strText.imp.find(L'[');
    CString strTokens = strText.Mid(0, nAt);
    strTokens.Replace(PhraseCode(strKey), CString());
    return nAt == npos ? strTokens : strTokens + strText.Mid(nAt);
}

} // namespace

// Gives the text without the key's code and sub-description, and the inner text of that
// sub-description. For key "k", "{a}{k}[k:{x}:k]" gives "{a}" and "{x}"; without such a
// sub-description the second part is empty.
std::pair<CString, CString> SplitSubDescription(const CString& strText, const CString& strKey)
{
    CString strRest = strText;
    CString strInner;
    const CString strOpen = CString(L"[") + strKey + L":";
    const size_t nOpen = strRest.imp.find(strOpen.imp);
    if (nOpen != npos) {
        const CString strClose = CString(L":") + strKey + L"]";
        const size_t nClose = strRest.imp.find(strClose.imp, nOpen + 1);
        if (nClose == npos) {
            // No closing part: only the broken sub-description goes, up to
            // the next one; the chosen phrases stay.
            const size_t nNext = strRest.imp.find(L'[', nOpen + 1);
            // With key "k", "{a}[k:{x}[m:{y}:m]" becomes "{a}[m:{y}:m]"; when no further "["
            // follows, everything from the broken start is dropped.
            strRest.imp.erase(nOpen, nNext == npos ? npos : nNext - nOpen);
        } else {
            // For "[k:{x}:k]" this cuts out "k:{x}", and the next line drops the part up to the
            // first colon.
            strInner = strRest.Mid(nOpen + 1, nClose - nOpen - 1);
            strInner = strInner.Mid(strInner.imp.find(L':') + 1);
            const CString strPrefix = strKey + L":";
            // Repeated keys at the front are dropped as well, so "[k:k:{x}:k]" also gives "{x}".
            while (strInner.imp.rfind(strPrefix.imp, 0) == 0)
                strInner = strInner.Mid(strPrefix.imp.size());
            strRest.imp.erase(nOpen, nClose + strClose.imp.size() - nOpen);
        }
    }
    return {WithoutCode(strRest, strKey), strInner};
}

CContents::CContents() = default;

// Destroys the sections from last to first, an order that a vector's own destructor does not
// promise.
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
    // Both hold pointers into the sections, so they are cleared before the sections are destroyed.
    m_pActiveSection = nullptr;
    m_pLevelPhrase.fill(nullptr);
    while (!m_vecSections.empty())
        m_vecSections.pop_back();
    // Only names are added here; m_LoadSection parses a section's table when it is needed.
    for (const CString& strKey : GetDescriptionTableKeys())
        m_AddSection(strKey);
    m_bLoaded = 1;
}

CContentsSection* CContents::m_AddSection(const CString& strName)
{
    m_vecSections.push_back(m_CreateSection());
    m_vecSections.back()->m_SetName(strName);
    return m_vecSections.back().get();
}

// Ignores case and makes sure the section found has its phrases, so links can lead to a section
// that was never shown. Gives null for an unknown name.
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
    // Existing groups mean the table has been parsed; parsing again would add to them.
    if (section.m_GetGroupCount() > 0)
        return;
    MarkerState markers;
    ParseDescriptionTable(markers, GetDescriptionTableText(section.m_GetName()), section, *this);
}

CContentsSection* CContents::m_GetSection(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_GetSectionCount())
        return nullptr;
    return m_vecSections[static_cast<size_t>(nIndex)].get();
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
    return nullptr;
}

// ---- the section on the page ----

CContentsSection* CContents::m_GetActiveSection() const
{
    // Null stands for the first section, so the result is null only when there are no sections at
    // all.
    return m_pActiveSection != nullptr ? m_pActiveSection : m_GetSection(0);
}

// A null section is allowed and brings up the first one. The section shown is then given the
// current level's text, so the levels must be set up before this call.
void CContents::m_ActivateSection(CContentsSection* pSection, bool bClear)
{
    if (bClear)
        for (const auto& p : m_vecSections)
            p->m_ClearSubLinkTexts();
    m_pActiveSection = pSection;
    if (CContentsSection* pActive = m_GetActiveSection())
        pActive->m_ApplySelection(m_GetLevelText());
}

void CContents::m_ClearLayouts()
{
    for (const auto& p : m_vecSections)
        p->m_SetLaidOut(false);
}

// ---- levels ----

void CContents::m_SetBaseText(const CString& str)
{
    // A sub-level left open when the page was closed without OK must not
    // carry over to the next description shown.
    m_nLevel = 0;
    // The phrases belong to the levels just abandoned, so none of them may be kept.
    m_pLevelPhrase.fill(nullptr);
    m_strLevelText[0] = str;
}

// Level 0 is the base text, which leaves kLevels - 1 levels for sub-descriptions. When they are
// used up nothing is changed and the answer is false.
bool CContents::m_PushLevel(const CString& str, CContentsItemBase* pPhrase)
{
    if (m_nLevel >= kLevels - 1)
        return false;
    ++m_nLevel;
    m_strLevelText[static_cast<size_t>(m_nLevel)] = str;
    m_pLevelPhrase[static_cast<size_t>(m_nLevel)] = pPhrase;
    return true;
}

// ---- the page ----

void CContents::m_PrepareToDraw(Quorin::IDrawing& drawing)
{
    // Checked here as well as in the overload, so that no measurer is created when there is
    // nothing to lay out.
    CContentsSection* pSection = m_bLoaded != 0 ? m_GetActiveSection() : nullptr;
    if (pSection == nullptr)
        return;
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    if (pMeasurer)
        m_PrepareToDraw(*pMeasurer);
}

void CContents::m_PrepareToDraw(CZORDrawTextMeasurer& measurer)
{
    CContentsSection* pSection = m_bLoaded != 0 ? m_GetActiveSection() : nullptr;
    if (pSection == nullptr)
        return;
    // The layout is kept until m_ClearLayouts resets the flag. The panel's rectangle is remembered
    // with it, because m_Draw places the section by that rectangle.
    if (!pSection->m_IsLaidOut()) {
        m_rectLayout = m_rectPanel;
        m_LoadSection(*pSection);
        pSection->m_Layout(measurer, m_rectPanel.Height());
        pSection->m_SetLaidOut(true);
    }
    // Runs on every call, even when the layout itself is kept.
    pSection->m_FitTexts(measurer);
}

void CContents::m_Draw(Quorin::IDrawing& drawing)
{
    CContentsSection* pSection = m_bLoaded != 0 ? m_GetActiveSection() : nullptr;
    if (pSection == nullptr)
        return;
    drawing.m_SetBrushColour(kPanelBrush);
    drawing.m_SetPenColourWidth(kPanelPen, 1);
    pSection->m_Draw(drawing, CPoint(m_rectLayout.left, m_rectLayout.top));
}

bool CContents::m_OnPress(const CPoint& pt, bool bDragging)
{
    CContentsSection* pSection = m_GetActiveSection();
    if (pSection == nullptr)
        return false;
    // Phrases lie relative to the panel's corner, so the point is shifted: with the panel at 100,
    // 50 a press at 120, 80 is looked up at 20, 30.
    CContentsItemBase* pPhrase = pSection->m_FindItemAt(CPoint(pt.x - m_rectPanel.left, pt.y - m_rectPanel.top));
    if (pPhrase == nullptr || pPhrase->m_GetNoSelect() != 0)
        return false;
    return m_OnPhrasePressed(bDragging, *pPhrase);
}

bool CContents::m_OnDrag(const CPoint& pt)
{
    // While the pointer stays on the phrase handled last, nothing happens; otherwise small
    // movements would handle it again and again.
    if (m_rectPressed.PtInRect(CPoint(pt.x - m_rectPanel.left, pt.y - m_rectPanel.top)))
        return false;
    return m_OnPress(pt, true);
}

// ---- phrases, links and sub-descriptions ----

bool CContents::m_OnPhrasePressed(bool bDragging, CContentsItemBase& phrase)
{
    // Set for drags too, so the phrase just reached becomes the one m_OnDrag ignores.
    m_rectPressed = phrase.m_GetRect();
    if (phrase.m_GetLink().IsEmpty()) {
        // A drag gives every phrase it crosses the state the press gave.
        if (bDragging) {
            // A phrase already in the wanted state is left alone, because toggling would reverse
            // it.
            if (phrase.m_GetSelected() == m_bDragSelect)
                return false;
            return TogglePhraseItem(*this, phrase);
        }
        const bool bReordered = TogglePhraseItem(*this, phrase);
        // Read after the toggle, so it holds the new state: a press that selects makes the drag
        // select, and one that clears makes it clear.
        m_bDragSelect = phrase.m_GetSelected();
        return bReordered;
    }
    // Links react to a press only; dragging across one must not change the page.
    if (bDragging)
        return false;
    if (phrase.m_GetLinkKind() == 1)
        m_OpenSubDescription(phrase);
    else
        m_FollowLink(phrase);
    return true;
}

void CContents::m_FollowLink(CContentsItemBase& phrase)
{
    // A link to an unknown section gives null, and the first section is shown.
    CContentsSection* pTarget = m_FindSection(phrase.m_GetLink());
    // Link phrases never stay chosen.
    if (phrase.m_IsSelected())
        TogglePhraseItem(*this, phrase);
    m_ActivateSection(pTarget, true);
}

void CContents::m_OpenSubDescription(CContentsItemBase& phrase)
{
    // Refused before the text is touched, so the sub-description is kept.
    if (m_nLevel >= kLevels - 1)
        return;
    CContentsSection* pTarget = m_FindSection(phrase.m_GetLink());
    // The parent's text loses both the phrase's code and its sub-description;
    // m_CloseSubDescription puts them back.
    const auto [strRest, strInner] = SplitSubDescription(m_GetLevelText(), phrase.m_GetKey());
    // Stored before the push, since the level text belongs to whichever level is current.
    m_SetLevelText(strRest);
    m_PushLevel(strInner, &phrase);
    m_ActivateSection(pTarget, false);
}

// Folds the current level into its parent under the given phrase and returns to that phrase's
// section. On the base level there is nothing to close.
void CContents::m_CloseSubDescription(CContentsItemBase& phrase)
{
    if (m_nLevel == 0)
        return;
    // Text and sentence are taken before the level drops, as afterwards m_GetLevelText gives the
    // parent's text.
    const CString strText = m_GetLevelText();
    const CString strSentence = ComposeDescription(*this, strText);
    phrase.m_SetSubLinkText(strSentence);
    const CString strKey = phrase.m_GetKey();

    m_pLevelPhrase[static_cast<size_t>(m_nLevel)] = nullptr;
    --m_nLevel;
    // The phrase's code goes directly before the first sub-description, and
    // its own sub-description last; an empty sentence drops both.
    CString strParent = WithoutCode(m_GetLevelText(), strKey);
    CString strPart;
    if (!strSentence.IsEmpty()) {
        // With the parent "{a}[m:{y}:m]", key "k" and the inner text "{x}", the result is
        // "{a}{k}[m:{y}:m][k:{x}:k]", which SplitSubDescription can take apart again.
        const size_t nAt = strParent.imp.find(L'[');
        strParent.imp.insert(nAt == npos ? strParent.imp.size() : nAt, PhraseCode(strKey).imp);
        strPart = CString(L"[") + strKey + L":" + strText + L":" + strKey + L"]";
    }
    m_SetLevelText(strParent + strPart);

    CContentsGroup* pGroup = m_FindGroupOf(&phrase);
    if (pGroup != nullptr && pGroup->m_IsClickOrder())
        phrase.m_UpdateClickOrder(*pGroup);
    // The sub-link texts are not cleared here, or the sentence just set on the phrase would be
    // lost.
    m_ActivateSection(m_GetSection(phrase.m_GetSectionIndex()), false);
}

// ---- commit ----

void CContents::m_ApplyToItem(IContentsHost& host, CRoomItem& item)
{
    // Codes chosen in other sections before the first code of an exclusive
    // section do not survive.
    const CContentsSection* pSection = m_GetActiveSection();
    if (pSection != nullptr && pSection->m_IsExclusive()) {
        const CString strText = m_GetLevelText();
        // For an exclusive section "S", "{T!a}{S!b}" becomes "{S!b}". Codes behind the first match
        // stay, and a text without a match is left whole.
        const size_t nAt = strText.imp.find((CString(L"{") + pSection->m_GetName() + L"!").imp);
        if (nAt != npos && nAt > 0)
            m_SetLevelText(strText.Mid(nAt));
    }
    const CString strMarkers = m_GetLevelText();
    const CString strSentence = ComposeDescription(*this, strMarkers);
    // Both results are stored before they are tested, so the name is set even when the markers
    // have already changed.
    const bool bMarkersChanged = item.m_SetMarkers(strMarkers);
    const bool bNameChanged = item.m_SetUserName(strSentence);
    item.m_SetCustomDescription(CString());
    if (bMarkersChanged || bNameChanged)
        host.m_SetChanged(CString(L"Change description"));
}

void CContents::m_Commit(IContentsHost& host, CRoomItem& item)
{
    // The item is updated first, so the work posted below starts from the new description.
    m_ApplyToItem(host, item);
    CRoom* pRoom = item.m_GetRoom();
    // An item without a room takes the plain refresh.
    if (pRoom != nullptr && pRoom->m_IsSideOfHouse())
        host.m_PostDescribeOutside(pRoom->m_GetFloor());
    else
        host.m_PostRefreshClickItemsAndRedraw();
}

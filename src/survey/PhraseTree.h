#pragma once

// The phrase tree of the description tables: a section (one table) owns its
// groups, a group owns its phrase items. The parser creates the nodes; the
// description contents decide which section is shown and keep the selection
// text that the phrases' selected flags follow.

#include "foundation/CString.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include "drawing/Forward.h"
#include "survey/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

// Styles of a phrase item.
enum PhraseStyle : int32_t {
    PHRASE_PLAIN = 0,
    PHRASE_BOLD = 1,
    PHRASE_TITLE = 2,
    PHRASE_SUBTITLE = 3,
    PHRASE_LINK = 4,
    PHRASE_SUBLINK = 5,
    PHRASE_OPTIONAL_BEFORE = 7,
    PHRASE_OPTIONAL_AFTER = 8,
};

// One phrase of a group.
class CContentsItemBase : public CZORObject {
public:
    CContentsItemBase() = default;
    CContentsItemBase(const CContentsItemBase&) = default;
    // Copies every field; serves the exchange of two phrases of a
    // click-order group.
    CContentsItemBase& operator=(const CContentsItemBase&) = default;
    ~CContentsItemBase() override = default;

    void m_SetText(const CString& str) { m_strText = str; }
    const CString& m_GetText() const { return m_strText; }
    void m_SetKey(const CString& str) { m_strKey = str; }
    const CString& m_GetKey() const { return m_strKey; }
    void m_SetLink(const CString& str) { m_strLink = str; }
    const CString& m_GetLink() const { return m_strLink; }
    void m_SetOpenMarkers(const CString& str) { m_strOpenMarkers = str; }
    const CString& m_GetOpenMarkers() const { return m_strOpenMarkers; }
    void m_SetCloseMarkers(const CString& str) { m_strCloseMarkers = str; }
    const CString& m_GetCloseMarkers() const { return m_strCloseMarkers; }
    void m_SetSubLinkText(const CString& str) { m_strSubLinkText = str; }
    const CString& m_GetSubLinkText() const { return m_strSubLinkText; }
    void m_ClearSubLinkText() { m_strSubLinkText.Empty(); }
    void m_SetStyle(int32_t n) { m_nStyle = n; }
    int32_t m_GetStyle() const { return m_nStyle; }
    void m_SetSectionIndex(int32_t n) { m_nSectionIndex = n; }
    int32_t m_GetSectionIndex() const { return m_nSectionIndex; }
    void m_SetLinkKind(int32_t n) { m_nLinkKind = n; }
    int32_t m_GetLinkKind() const { return m_nLinkKind; }
    void m_SetNoSelect(int32_t b) { m_bNoSelect = b; }
    int32_t m_GetNoSelect() const { return m_bNoSelect; }
    void m_SetKeepCaps(int32_t b) { m_bKeepCaps = b; }
    int32_t m_GetKeepCaps() const { return m_bKeepCaps; }
    void m_SetPlural(int32_t b) { m_bPlural = b; }
    int32_t m_GetPlural() const { return m_bPlural; }
    void m_SetListHead(int32_t b) { m_bListHead = b; }
    int32_t m_GetListHead() const { return m_bListHead; }
    void m_SetSelected(int32_t b) { m_bSelected = b; }
    int32_t m_GetSelected() const { return m_bSelected; }
    bool m_IsSelected() const { return m_bSelected != 0; }
    int32_t m_GetPinned() const { return m_bPinned; }
    const CRect& m_GetRect() const { return m_rect; }
    void m_SetRect(const CRect& rc) { m_rect = rc; }

    bool m_IsBold() const { return m_nStyle == PHRASE_BOLD || m_nStyle == PHRASE_TITLE; }
    bool m_IsItalic() const
    {
        return m_nStyle == PHRASE_SUBTITLE || m_nStyle == PHRASE_LINK || m_nStyle == PHRASE_OPTIONAL_BEFORE ||
               m_nStyle == PHRASE_OPTIONAL_AFTER;
    }
    bool m_IsLinkStyle() const { return m_nStyle == PHRASE_LINK || m_nStyle == PHRASE_SUBLINK; }
    bool m_IsOptionalBefore() const { return m_nStyle == PHRASE_OPTIONAL_BEFORE; }
    bool m_IsOptionalAfter() const { return m_nStyle == PHRASE_OPTIONAL_AFTER; }

    // The phrase as the sentence composer reads it.
    CString m_GetComposeText() const;

    // ---- selection ----
    void m_Toggle() { m_bSelected = m_bSelected != 0 ? 0 : 1; }
    // Selected when the text holds "{" key "}".
    void m_ApplySelection(const CString& strSelection);
    // Put the phrase's code into, or take it out of, the contents' selection
    // text; true when a click-order group changed its order.
    bool m_Select(CContents& contents);
    bool m_Deselect(CContents& contents);
    bool m_UpdateClickOrder(CContentsGroup& group);

private:
    CString m_strText;
    CString m_strCloseMarkers;
    CString m_strLink;
    CString m_strKey;
    CString m_strOpenMarkers;
    CString m_strSubLinkText;
    int32_t m_bKeepCaps = 0;
    int32_t m_bPlural = 0;
    int32_t m_bListHead = 0;
    int32_t m_bNoSelect = 0;
    int32_t m_nLinkKind = 0;
    int32_t m_nStyle = 0;
    int32_t m_nSectionIndex = 0;
    // Until the first layout its top holds the phrase-line number.
    CRect m_rect;
    int32_t m_bSelected = 0;
    int32_t m_bPinned = 0;
};

// Exchanges all data of two phrases, rectangles included.
void SwapPhraseItems(CContentsItemBase& a, CContentsItemBase& b);

// A tap on a phrase: chooses or drops it in the contents' selection text.
// True when a click-order group reordered its phrases, so that the whole
// panel must be drawn again.
bool TogglePhraseItem(CContents& contents, CContentsItemBase& item);

// A group of phrases.
class CContentsGroup {
public:
    CContentsGroup() = default;
    virtual ~CContentsGroup();
    virtual CUIEltObject* m_GetUIEltObject() { return nullptr; }

    CContentsGroup(const CContentsGroup&) = delete;
    CContentsGroup& operator=(const CContentsGroup&) = delete;

    CContentsItemBase* m_AddItem();
    CContentsItemBase* m_GetItem(int nIndex) const { return m_vecItems[static_cast<size_t>(nIndex)].get(); }
    int m_GetItemCount() const { return static_cast<int>(m_vecItems.size()); }
    CContentsItemBase* m_GetLastItem() const { return m_vecItems.empty() ? nullptr : m_vecItems.back().get(); }
    bool m_IsEmpty() const { return m_vecItems.empty(); }
    bool m_ContainsItem(const CContentsItemBase* pItem) const;
    CContentsItemBase* m_FindItemByText(const CString& strText) const;
    CContentsItemBase* m_FindItemByKey(const CString& strKey) const;
    int m_GetItemIndexByKey(const CString& strKey) const;
    CContentsItemBase* m_FindItemAt(const CPoint& pt) const;
    void m_ApplySelection(const CString& strSelection);
    void m_ClearSubLinkTexts();

    const CString& m_GetName() const { return m_strName; }
    void m_SetName(const CString& str) { m_strName = str; }
    void m_SetHasTitle(int32_t b) { m_bHasTitle = b; }
    bool m_HasTitle() const { return m_bHasTitle != 0; }
    void m_SetHasFooter(int32_t b) { m_bHasFooter = b; }
    bool m_HasFooter() const { return m_bHasFooter != 0; }
    void m_SetClickOrder(int32_t b) { m_bClickOrder = b; }
    bool m_IsClickOrder() const { return m_bClickOrder != 0; }
    void m_SetBoxed(int32_t b) { m_bBox = b; }
    bool m_IsBoxed() const { return m_bBox != 0; }
    const CRect& m_GetRect() const { return m_rectGroup; }
    const CRect& m_GetBoxRect() const { return m_rectBox; }
    // The first row's phrases together (the title of a titled group).
    CRect m_GetTitleRect() const;
    void m_SetBoxRect(const CRect& rc) { m_rectBox = rc; }

    // Lays the phrase rows out on the panel from the top down, in the font
    // size given, each row's lines the text height plus the leading (in
    // hundredths of it) apart; returns the group's rectangle.
    CRect m_Layout(CZORDrawTextMeasurer& measurer, int nTop, int nFontSize, int nLeadingPercent);
    // Measures every phrase's shown text again and centres it where it was.
    void m_FitTexts(CZORDrawTextMeasurer& measurer, int nFontSize);
    void m_Draw(Quorin::IDrawing& drawing, const CPoint& ptOrigin, int nFontSize) const;

private:
    // Destroyed last first.
    std::vector<std::unique_ptr<CContentsItemBase>> m_vecItems;
    CString m_strName;
    int32_t m_bClickOrder = 0;
    CRect m_rectGroup;
    CRect m_rectBox;
    int32_t m_bHasTitle = 0;
    int32_t m_bHasFooter = 0;
    int32_t m_bBox = 0;
};

// One description table: its name, flags and groups.
class CContentsSection {
public:
    CContentsSection() = default;
    virtual ~CContentsSection();

    CContentsSection(const CContentsSection&) = delete;
    CContentsSection& operator=(const CContentsSection&) = delete;

    // Asks the contents for a new empty group and appends it.
    CContentsGroup* m_AddGroup(CContents& contents);
    CContentsGroup* m_GetGroup(int nIndex) const { return m_vecGroups[static_cast<size_t>(nIndex)].get(); }
    int m_GetGroupCount() const { return static_cast<int>(m_vecGroups.size()); }
    CContentsGroup* m_GetLastGroup() const { return m_vecGroups.empty() ? nullptr : m_vecGroups.back().get(); }

    void m_SetName(const CString& str) { m_strName = str; }
    const CString& m_GetName() const { return m_strName; }
    void m_SetExclusive(int32_t b) { m_bExclusive = b; }
    bool m_IsExclusive() const { return m_bExclusive != 0; }
    void m_SetLaidOut(bool b) { m_bLaidOut = b ? 1 : 0; }
    bool m_IsLaidOut() const { return m_bLaidOut != 0; }

    CContentsGroup* m_FindGroupOfItem(const CContentsItemBase* pItem) const;
    CContentsGroup* m_FindGroupByName(const CString& strName) const;
    CContentsItemBase* m_FindItemByText(const CString& strText) const;
    CContentsItemBase* m_FindItemAt(const CPoint& pt) const;
    // Applies the part before the first "[".
    void m_ApplySelection(const CString& strSelection);
    void m_ClearSubLinkTexts();

    // The groups one below the other from the top of the panel. With a
    // height, the rows close up and then their font shrinks until the last
    // group ends inside it (a height of 0 sets no bound).
    void m_Layout(CZORDrawTextMeasurer& measurer, int nHeight = 0);
    // The bottom of the last group laid out, in panel pixels.
    int m_GetLayoutBottom() const { return m_nLayoutBottom; }
    // The font size the phrases were laid out in.
    int m_GetFontSize() const;
    void m_FitTexts(CZORDrawTextMeasurer& measurer);
    // The frames of boxed groups (with the pen and brush the caller set),
    // then the phrases; the origin is the panel's top-left corner.
    void m_Draw(Quorin::IDrawing& drawing, const CPoint& ptOrigin) const;

private:
    // Lays the groups out once; answers the bottom of the last one.
    int m_LayoutOnce(CZORDrawTextMeasurer& measurer, int nFontSize, int nLeadingPercent);

    uint8_t m_bLaidOut = 0;
    int32_t m_bExclusive = 0;
    int m_nFontSize = 0;
    int m_nLayoutBottom = 0;
    CString m_strName;
    // Destroyed last first.
    std::vector<std::unique_ptr<CContentsGroup>> m_vecGroups;
};

// The part of a selection text before its first "[" (all of it without one):
// the run of phrase codes that phrase selection works on.
CString SelectionTokens(const CString& strSelection);

/*
 * Carries what page elements have in common, from markup to screen. m_Load copies the attributes
 * and builds the subtree, and m_ApplyAttributes later turns them into members, so those members
 * hold their defaults in between. Releases of the pointer are passed to the page, which decides
 * about handlers and pop-ups. An attached group is owned by its element and takes part in
 * searches, closing and drawing beside the children.
 */
#include "ui/UIEltObject.h"

#include "app/ZORInterface.h"

#include "documents/MarkupNode.h"
#include "documents/XmlDocument.h"
#include "drawing/Drawing.h"
#include "foundation/Text.h"
#include "ui/UIGroup.h"
#include "ui/UIHost.h"
#include "ui/UIRoot.h"
#include "ui/UIMain.h"

#include <algorithm>

CUIEltObject::CUIEltObject() = default;

CUIEltObject::CUIEltObject(const CString& strName)
    : UIEltContainer(strName)
{
}

// The list is written by hand because the owned group cannot be copied. A new member has to be
// added here as well, or clones made by m_Clone start with its default value.
CUIEltObject::CUIEltObject(const CUIEltObject& other)
    : UIEltContainer(other)
    , m_Attributes(other.m_Attributes)
    , m_strHorizontalAlignment(other.m_strHorizontalAlignment)
    , m_strVerticalAlignment(other.m_strVerticalAlignment)
    , m_strStretch(other.m_strStretch)
    , m_strForeground(other.m_strForeground)
    , m_strToolTip(other.m_strToolTip)
    , m_nGridRow(other.m_nGridRow)
    , m_nGridColumn(other.m_nGridColumn)
    , m_nGridRowSpan(other.m_nGridRowSpan)
    , m_nGridColumnSpan(other.m_nGridColumnSpan)
    , m_bClickable(other.m_bClickable)
    , m_strKey(other.m_strKey)
    , m_strShortcut(other.m_strShortcut)
    , m_strClickHandler(other.m_strClickHandler)
    , m_strMouseUpHandler(other.m_strMouseUpHandler)
    , m_nKeepAttachedOpen(other.m_nKeepAttachedOpen)
    , m_nNeedsLayout(other.m_nNeedsLayout)
    , m_background(other.m_background)
    , m_nShadowDepth(other.m_nShadowDepth)
    , m_nShadowColour(other.m_nShadowColour)
    , m_nShadowAlpha(other.m_nShadowAlpha)
{
}

// Defined here, where UIGroup.h is included, because deleting the owned group needs the complete
// type.
CUIEltObject::~CUIEltObject() = default;

void CUIEltObject::m_SetAttachedGroup(std::unique_ptr<CUIGroup> pGroup)
{
    // A group already held is deleted by the assignment itself, not by way of
    // m_DeleteAttachedGroup.
    m_pAttachedGroup = std::move(pGroup);
}

void CUIEltObject::m_SetAttributeValue(const CString& strName, const CString& strValue)
{
    // Only the map changes; a handler sees the value when m_ApplyAttributes next runs.
    m_Attributes[strName] = strValue;
}

CString CUIEltObject::m_GetAttribute(const CString& strName) const
{
    const auto it = m_Attributes.find(strName);
    // An absent attribute and an empty one look alike to the caller. Names taken by a handler are
    // gone from the map after m_ApplyAttributes.
    return it != m_Attributes.end() ? it->second : CString();
}

// ---- loading ----

void CUIEltObject::m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode)
{
    m_Attributes = node.m_Attributes;
    const CString propertyPrefix = node.m_strName + L".";
    for (const auto& pChild : node.m_Children) {
        if (!m_IsLoaded(*pChild, bEPCMode))
            continue;
        // A child named after its parent plus a dot is a property, not an element: inside "Grid",
        // "Grid.Background" fills the brush and creates no child.
        if (Text::m_StartsWith(pChild->m_strName, propertyPrefix)) {
            const CString property = pChild->m_strName.Mid(propertyPrefix.size());
            if (property == L"Background" || property == L"Fill")
                UIBrush::m_Read(m_background, *pChild);
            continue;
        }
        m_LoadChildElement(pUIRoot, *pChild, pPage, bEPCMode);
    }
    // Definitions are handed over in a second pass, when the child elements exist. The prefix is
    // cut off, so "Grid.RowDefinitions" arrives as "RowDefinitions".
    for (const auto& pChild : node.m_Children)
        if (Text::m_StartsWith(pChild->m_strName, propertyPrefix))
            m_LoadChildDefinitions(pChild->m_strName.Mid(propertyPrefix.size()), *pChild);
}

void CUIEltObject::m_ApplyAttributes()
{
    std::map<CString, CString> kept;
    // The handlers may read the map while it is walked (the alignment does),
    // so it is replaced only at the end.
    const std::map<CString, CString> attributes = m_Attributes;
    // The map is sorted, so the handlers run in order of name, not in the order of the markup:
    // "Click" comes before "Tag", and "Grid.Column" before "Grid.Row".
    for (const auto& [name, value] : attributes)
        if (!m_SetAttribute(name, value))
            kept.emplace(name, value);
    // The children go before the map is replaced, so their handlers can still read this element's
    // full set of attributes.
    for (const auto& pChild : m_Children)
        pChild->m_ApplyAttributes();
    // A second run offers just the leftovers, as the names already taken are no longer there.
    m_Attributes = std::move(kept);
}

// ---- attributes ----

bool CUIEltObject::m_SetAttribute(const CString& strName, const CString& strValue)
{
    // The container has first choice; a name it takes does not reach the tests below.
    if (UIEltContainer::m_SetAttribute(strName, strValue))
        return true;
    if (strName == L"HorizontalAlignment")
        m_strHorizontalAlignment = strValue;
    else if (strName == L"VerticalAlignment")
        m_strVerticalAlignment = strValue;
    else if (strName == L"Stretch")
        m_strStretch = strValue;
    else if (strName == L"ToolTip") {
        // A double slash in the markup stands for a line break: "Open//Print" shows as two lines.
        m_strToolTip = strValue;
        m_strToolTip.Replace(CString(L"//"), CString(L"\r\n"));
    } else if (strName == L"Background")
        m_background.m_SetPlain(strValue);
    else if (strName == L"MouseUp") {
        // Naming a handler makes the element clickable. "Tag" sorts after "Click" and "MouseUp",
        // so a Clickable entry in it has the last word.
        m_strMouseUpHandler = strValue;
        m_bClickable = true;
    } else if (strName == L"Click") {
        m_strClickHandler = strValue;
        m_bClickable = true;
    } else if (strName == L"Tag")
        m_ReadTag(strValue);
    else if (strName == L"Grid.Column") {
        // Naming one coordinate lifts the other from -1 to 0, so "Grid.Column" alone puts the
        // child in row 0. A "Grid.Row" applied afterwards overwrites that 0.
        m_nGridColumn = m_ReadPixels(strValue);
        if (m_nGridRow == -1)
            m_nGridRow = 0;
    } else if (strName == L"Grid.ColumnSpan")
        m_nGridColumnSpan = m_ReadPixels(strValue);
    else if (strName == L"Grid.Row") {
        m_nGridRow = m_ReadPixels(strValue);
        if (m_nGridColumn == -1)
            m_nGridColumn = 0;
    } else if (strName == L"Foreground")
        m_strForeground = strValue;
    else
        return false;
    return true;
}

void CUIEltObject::m_ReadTag(const CString& strTag)
{
    // The tag text is itself a list of attributes; entries with other names are ignored.
    XmlAttributes tag;
    CXmlDocument::m_ReadTagAttributes(strTag, tag);
    for (const auto& [name, value] : tag) {
        if (name == L"key")
            m_strKey = value;
        else if (name == L"shortcut")
            m_strShortcut = value;
        else if (name == L"DropShadow") {
            // The value is depth, a dash, then opacity: "6-128" gives depth 6 and alpha 128. Depth
            // is capped at kMaxShadowDepth, but alpha keeps only its low eight bits, so 300
            // becomes 44. Without a second part alpha is 0.
            const std::vector<CString> parts = Text::m_Split(value, CString(L"-"));
            m_nShadowDepth = parts.empty() ? 0 : std::min(m_ReadPixels(parts[0]), kMaxShadowDepth);
            m_nShadowAlpha = parts.size() > 1 ? static_cast<std::uint8_t>(m_ReadPixels(parts[1]) & 0xFF) : 0;
        } else if (name == L"KeepAttachedOpen")
            m_nKeepAttachedOpen = m_ReadPixels(value);
        else if (name == L"Clickable")
            m_bClickable = value == L"1";
    }
}

CString CUIEltObject::m_EffectiveAlignment(const CString& strAlignment, const CString& strExtent,
                                           const CString& strOther) const
{
    // An explicit alignment other than "Stretch" wins. Otherwise a fixed extent centres, as there
    // is nothing to stretch, and so does a fixed other extent in "Uniform" mode: with height "32"
    // and width "Auto" the element is centred horizontally too.
    if (!strAlignment.IsEmpty() && strAlignment != L"Stretch")
        return strAlignment;
    if (strExtent != L"Auto" || (strOther != L"Auto" && m_GetStretchMode() == L"Uniform"))
        return CString(L"Center");
    return CString(L"Stretch");
}

CString CUIEltObject::m_GetHorizontalAlignment() const
{
    return m_EffectiveAlignment(m_strHorizontalAlignment, m_GetWidth(), m_GetHeight());
}

CString CUIEltObject::m_GetVerticalAlignment() const
{
    return m_EffectiveAlignment(m_strVerticalAlignment, m_GetHeight(), m_GetWidth());
}

CString CUIEltObject::m_GetStretchMode() const
{
    return m_strStretch.IsEmpty() ? CString(L"Uniform") : m_strStretch;
}

// ---- searches and attached pop-ups ----

CUIEltObject* CUIEltObject::m_FindElement(const CString& strName)
{
    // The element's own subtree is searched before the pop-up, so on equal names the pop-up's
    // element is not reached.
    if (CUIEltObject* pFound = UIEltContainer::m_FindElement(strName))
        return pFound;
    return m_pAttachedGroup ? m_pAttachedGroup->m_FindElement(strName) : nullptr;
}

CUIEltObject* CUIEltObject::m_Contains(const CUIEltObject* pElement)
{
    // The pointer is only compared, not followed. Elements in the attached pop-up count as
    // contained.
    if (pElement == this)
        return this;
    for (const auto& pChild : m_Children)
        if (CUIEltObject* pFound = pChild->m_Contains(pElement))
            return pFound;
    return m_pAttachedGroup ? m_pAttachedGroup->m_Contains(pElement) : nullptr;
}

CUIEltObject* CUIEltObject::m_FindBySerial(std::uint64_t nSerial)
{
    if (m_GetSerial() == nSerial)
        return this;
    if (CUIEltObject* pFound = UIEltContainer::m_FindBySerial(nSerial))
        return pFound;
    return m_pAttachedGroup ? m_pAttachedGroup->m_FindBySerial(nSerial) : nullptr;
}

CUIEltObject* CUIEltObject::m_FindByText(const CString& text)
{
    // The text must match exactly, and the first hit from the top down wins. An empty text finds
    // the first element that shows none. Unlike the searches above, this one leaves out the
    // attached pop-up.
    if (m_GetDisplayText() == text)
        return this;
    for (const auto& pChild : m_Children)
        if (CUIEltObject* pFound = pChild->m_FindByText(text))
            return pFound;
    return nullptr;
}

CRect CUIEltObject::m_GetBounds() const
{
    // The group's rectangle replaces the element's own as soon as a group is attached, whether or
    // not it is open.
    return m_pAttachedGroup ? m_pAttachedGroup->m_GetRect() : UIEltContainer::m_GetBounds();
}

void CUIEltObject::m_CloseAttached()
{
    // The element's own group goes first, then the container closes the rest.
    m_DeleteAttachedGroup();
    UIEltContainer::m_CloseAttached();
}

bool CUIEltObject::m_KeepsOpenAt(const CPoint& pt) const
{
    if (m_nKeepAttachedOpen != 0) {
        // Eight pixels of slack surround the element: with left 100 and right 140, x from 92 to
        // 147 keeps the pop-up open, since PtInRect leaves out the right edge.
        const CRect near(m_rc.left - 8, m_rc.top - 8, m_rc.right + 8, m_rc.bottom + 8);
        if (near.PtInRect(pt))
            return true;
    }
    if (UIEltContainer::m_KeepsOpenAt(pt))
        return true;
    return m_pAttachedGroup && m_pAttachedGroup->m_PageAtPoint(pt) != nullptr;
}

void CUIEltObject::m_CollectAttachedGroups(std::vector<CUIGroup*>& groups)
{
    // The container's groups come before the element's own. The pointers are borrowed; they end
    // with the group, which stays owned here.
    UIEltContainer::m_CollectAttachedGroups(groups);
    if (m_pAttachedGroup)
        groups.push_back(m_pAttachedGroup.get());
}

void CUIEltObject::m_SetNeedsLayout(int nValue, bool bRecurse)
{
    // Recursion follows the children only; an attached group keeps its own layout state.
    m_nNeedsLayout = nValue;
    if (bRecurse)
        for (const auto& pChild : m_Children)
            pChild->m_SetNeedsLayout(nValue, true);
}

// ---- pointer and keys ----

void CUIEltObject::m_OnMouseDown(CZORInterface*, CUIMain*, const CMPoint&, const CPoint&, int) {}

bool CUIEltObject::m_OnKey(CZORInterface*, CUIMain*, const Quorin::KeyboardState&)
{
    return false;
}

bool CUIEltObject::m_NotifyPage(CZORInterface*, CUIMain*)
{
    return false;
}

bool CUIEltObject::m_IsEnabled(CZORInterface* pInterface, CUIMain* pPage) const
{
    if ((m_strClickHandler.IsEmpty() && m_strMouseUpHandler.IsEmpty()) || !pPage)
        return true;
    return !pPage->m_IsDisabled(m_strName, pInterface);
}

bool CUIEltObject::m_OnMouseUp(CZORInterface* pInterface, CUIMain* pPage, const CPoint& pt)
{
    // Without a page m_IsEnabled answers true, so the null test below is still needed before the
    // page is used.
    if (!m_IsEnabled(pInterface, pPage))
        return false;
    if (!pPage)
        return false;
    // With docked menus a button that owns a pop-up opens it on release.
    if (pInterface && pInterface->m_UseDockedMenus() && pPage->m_HasSubToolbar(this))
        return m_OnRelease(pInterface, pPage, pt);
    // A page without a host is still asked, with a null application.
    IUIHost* pHost = pPage->m_GetHost();
    return pPage->m_OnMouseUp(this, pHost ? pHost->m_GetApp() : nullptr);
}

bool CUIEltObject::m_OnRelease(CZORInterface* pInterface, CUIMain* pPage, const CPoint& pt)
{
    if (!pPage)
        return false;
    // A pop-up that is to stay ends the release here as handled, before anything is closed.
    if (pPage->m_KeepsPopupOpen())
        return true;
    // Closing happens before opening, and also when this element is disabled or has no pop-up of
    // its own.
    if (CUIRoot* pRoot = pPage->m_GetRoot())
        pRoot->m_CloseAttachedPopup(pPage->m_GetName(), pt);
    if (m_IsEnabled(pInterface, pPage) && pPage->m_HasSubToolbar(this))
        return pPage->m_OpenSubToolbar(pInterface, this);
    return false;
}

// ---- drawing ----

void CUIEltObject::m_DrawSelf(Quorin::IDrawing&, CUIMain*, UIEltContainer*, CZORInterface*) {}

void CUIEltObject::m_DrawChildren(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                                  CZORObject* pContext, bool bFlag)
{
    // Children are drawn in list order, so a later one covers an earlier one where they overlap.
    for (const auto& pChild : m_Children)
        pChild->m_DrawElement(drawing, pInterface, pPage, this, pContext, bFlag);
}

void CUIEltObject::m_DrawBackground(Quorin::IDrawing& drawing) const
{
    m_background.m_Draw(drawing, m_rc);
}

void CUIEltObject::m_DrawElement(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                                 UIEltContainer* pParent, CZORObject* pContext, bool bFlag)
{
    // A collapsed element draws nothing, not even its open pop-up. One that is merely not visible
    // still draws its background and pop-up, but no shadow, content or children.
    if (m_IsCollapsed())
        return;
    m_DrawBackground(drawing);
    if (m_IsVisible()) {
        if (m_nShadowDepth > 0) {
            const CRect box(m_rc.left + m_nMargin[kLeft], m_rc.top + m_nMargin[kTop], m_rc.right + m_nMargin[kRight],
                            m_rc.bottom + m_nMargin[kBottom]);
            m_DrawShadow(drawing, box, m_nShadowDepth, m_nShadowAlpha, m_nShadowColour);
        }
        m_DrawSelf(drawing, pPage, pParent, pInterface);
        m_DrawChildren(drawing, pInterface, pPage, pContext, bFlag);
    }
    // The pop-up is drawn last, so that it lies above the element's content and children.
    if (m_bAttachedOpen && m_pAttachedGroup) {
        IUIHost* pHost = pPage ? pPage->m_GetHost() : nullptr;
        m_pAttachedGroup->m_Draw(drawing, pInterface, pHost && pHost->m_IsEPCMode(), bFlag);
    }
}

void CUIEltObject::m_DrawShadow(Quorin::IDrawing& drawing, const CRect& rcBox, int nDepth, std::uint8_t nAlpha,
                                int nColour)
{
    // Step i adds a one-pixel column right of the box and a one-pixel row below it, weaker than
    // the step before: depth 4 and alpha 100 give 100, 75, 50 and 25. The strips do not overlap,
    // so no pixel is blended twice. With depth 0 the loop does not run, which also keeps the
    // division from meeting zero.
    for (int i = 0; i < nDepth; ++i) {
        // The strips begin this far below the top and right of the left edge, which makes the
        // shadow look offset; at depth 4 the starts are 4, 4, 5 and 5.
        const int e = nDepth + i / 2;
        const auto alpha = static_cast<std::uint8_t>((nAlpha - (i * nAlpha) / nDepth) & 0xFF);
        drawing.m_FillRectColour(CRect(rcBox.right + i, rcBox.top + e, rcBox.right + i + 1, rcBox.bottom + i),
                                 nColour, alpha);
        drawing.m_FillRectColour(CRect(rcBox.left + e, rcBox.bottom + i, rcBox.right + i, rcBox.bottom + i + 1),
                                 nColour, alpha);
    }
}

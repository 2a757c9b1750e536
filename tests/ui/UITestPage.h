/*
 * Lets element code run from markup without a root or an interface. TestPage::load parses text
 * into a new tree, with the page making each element from TestElementMakers; layout then measures
 * and arranges that tree, and find picks out elements to check. A release goes from
 * TestEltClickItem to the element together with the page, and the page notes the name of the
 * handler it is asked to run. Load must come first, since layout and find work on the page's
 * current tree. TestUIFactory serves the other route, where a root asks a factory for elements.
 */
#pragma once

// What the element tests share: a small element kind with a content size
// set by the test ("Box"), a page that makes elements by tag and records
// what its elements ask of it, a click item that forwards like the page
// elements' items do, and a recording drawing that also writes down the
// gradient's colours.

#include "documents/MarkupNode.h"
#include "drawing/RecordingDrawing.h"
#include "drawing/ClickList.h"
#include "drawing/Picture.h"
#include "ui/UIEltBorder.h"
#include "ui/UIEltCheckBox.h"
#include "ui/UIEltEllipse.h"
#include "ui/UIEltImage.h"
#include "ui/UIEltTextBlock.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIEltTextHyperlink.h"
#include "ui/UIEltTextHyperlinkInner.h"
#include "ui/UIFactory.h"
#include "ui/UIEltCanvas.h"
#include "ui/UIEltGrid.h"
#include "ui/UIEltObject.h"
#include "ui/UIEltStackPanel.h"
#include "ui/UILayout.h"
#include "ui/UIMain.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TestBox : public CUIEltObject {
public:
    TestBox() = default;
    TestBox(const TestBox&) = default;
    // Copying carries the content size along, so a cloned box measures the same as its source.
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<TestBox>(*this); }
    // Measurer and picture store are ignored, so a box can be measured with both null.
    CSize m_GetDesiredSize(CZORDrawTextMeasurer*, CPNGStore*) override { return m_szContent; }

    CSize m_szContent;
};

// A text box over an in-memory field: it records what the element asks of
// the field, and a test types into it through m_OnEditDone.
class MemoryTextBox : public CUIEltTextBoxBase {
public:
    MemoryTextBox() = default;
    MemoryTextBox(const MemoryTextBox&) = default;
    // The clone starts with a copy of the field's text and of the record so far; after that the
    // two are independent.
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<MemoryTextBox>(*this); }
    CString m_GetEditText() const override { return field; }
    void m_SetEditText(const CString& text) override
    {
        // Setting "abc" stores the text and adds the entry "set abc", so tests can check both the
        // value and the order of requests.
        field = text;
        asked.push_back("set " + Text::m_ToUtf8(text));
    }
    void m_EndEdit() override { asked.push_back("end"); }
    void m_ShowEdit() override
    {
        // The editing flag is set here by hand because no real field opens. m_EndEdit only adds
        // its entry and leaves the flag alone.
        m_bEditing = true;
        // Only the exact casing "Upper" is recorded apart; other casings give plain "show".
        asked.push_back(m_GetCasing() == L"Upper" ? "show upper" : "show");
    }

    CString field;
    std::vector<std::string> asked;
};

// The portable kinds, the tests' own box, and the in-memory text box.
class TestUIFactory : public CUIFactory {
public:
    std::unique_ptr<CUIEltObject> m_CreateElement(UIEltContainer* pParent, CZORInterface* pInterface,
                                                  const CString& strTag) override
    {
        // The tests' own tags are checked before the base class, so a "TextBox" in markup gets the
        // in-memory field.
        if (strTag == L"TextBox")
            return std::make_unique<MemoryTextBox>();
        if (strTag == L"Box")
            return std::make_unique<TestBox>();
        return CUIFactory::m_CreateElement(pParent, pInterface, strTag);
    }
    // The other way to get a text box, asked for directly and not by a tag; it gives the same
    // in-memory kind whatever the arguments.
    std::unique_ptr<CUIEltTextBoxBase> m_CreateTextBox(CZORInterface*, const CString&) override
    {
        return std::make_unique<MemoryTextBox>();
    }
};

using ElementMaker = std::function<std::unique_ptr<CUIEltObject>(UIEltContainer* pParent)>;

// Every kind the tests know, by tag; the tests of the kinds add theirs.
inline std::map<CString, ElementMaker>& TestElementMakers()
{
    // Built at the first call and shared by every test in the process. The reference lets tests
    // add kinds, and an added kind stays for the tests that follow.
    static std::map<CString, ElementMaker> s_makers{
        {CString(L"Box"), [](UIEltContainer*) { return std::make_unique<TestBox>(); }},
        {CString(L"Grid"), [](UIEltContainer*) { return std::make_unique<CUIEltGrid>(); }},
        {CString(L"StackPanel"), [](UIEltContainer*) { return std::make_unique<CUIEltStackPanel>(); }},
        {CString(L"Canvas"), [](UIEltContainer*) { return std::make_unique<CUIEltCanvas>(); }},
        {CString(L"Border"), [](UIEltContainer*) { return std::make_unique<CUIEltBorder>(); }},
        {CString(L"TextBlock"), [](UIEltContainer*) { return std::make_unique<CUIEltTextBlock>(); }},
        {CString(L"Hyperlink"), [](UIEltContainer*) { return std::make_unique<CUIEltTextHyperlink>(); }},
        {CString(L"[text]"),
         [](UIEltContainer* pParent) -> std::unique_ptr<CUIEltObject> {
             // The same tag gives two kinds: text directly inside a hyperlink becomes its inner
             // part, other text or text without a parent is plain. The two returns differ in type,
             // hence the lambda's explicit return type.
             if (pParent && pParent->m_IsHyperlink())
                 return std::make_unique<CUIEltTextHyperlinkInner>();
             return std::make_unique<CUIEltPlainText>();
         }},
        {CString(L"CheckBox"), [](UIEltContainer*) { return std::make_unique<CUIEltCheckBox>(); }},
        {CString(L"Image"), [](UIEltContainer*) { return std::make_unique<CUIEltImage>(); }},
        {CString(L"Rectangle"), [](UIEltContainer*) { return std::make_unique<CUIEltRectangle>(); }},
        {CString(L"Ellipse"), [](UIEltContainer*) { return std::make_unique<CUIEltEllipse>(); }},
        {CString(L"TextBox"), [](UIEltContainer*) { return std::make_unique<MemoryTextBox>(); }},
    };
    return s_makers;
}

class TestPage : public CUIDialog {
public:
    explicit TestPage(const CString& strName = CString(L"test"))
        : CUIDialog(strName)
    {
    }

    std::unique_ptr<CUIEltObject> m_CreateElement(CUIRoot*, UIEltContainer* pParent, CZORInterface*,
                                                  const CString& strTag, const CString&) override
    {
        // A tag without a maker gives null, so a test must add a new kind to the map before it
        // loads markup that uses it.
        const auto it = TestElementMakers().find(strTag);
        return it != TestElementMakers().end() ? it->second(pParent) : nullptr;
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit*) override
    {
        // Only notes the name and reports the release as handled; no handler code runs.
        handled.push_back(Text::m_ToUtf8(pElement->m_GetMouseUpHandler()));
        return true;
    }
    // Holds one name at a time, so a test can disable the elements of a single name.
    bool m_IsDisabled(const CString& strName, CZORInterface*) const override { return disabled == strName; }
    bool m_IsInactive(CZORInterface*) const override { return inactive; }
    // Defined further down, because TestEltClickItem has to be a complete type there.
    std::unique_ptr<ClickItem> m_CreateClickItem(CUIEltObject* pElement) override;

    // Loads the page text into a fresh tree of this page.
    UILayout* load(const std::wstring& text, bool bEPCMode = false)
    {
        // The new tree is filled before it replaces the page's old one. Elements found in an
        // earlier tree must not be used after another load.
        auto pLayout = std::make_unique<UILayout>(m_GetName(), bEPCMode);
        pLayout->m_LoadText(nullptr, this, CString(text), bEPCMode);
        m_SetLayout(std::move(pLayout));
        return m_GetLayout();
    }
    // Measures and arranges the tree in the rectangle as a page does.
    void layout(const CRect& rc, CPNGStore* pStore = nullptr, CZORDrawTextMeasurer* pMeasurer = nullptr)
    {
        // Needs a tree, so load has to have been called.
        UILayout* pLayout = m_GetLayout();
        // Measuring comes first because arranging places elements by the sizes measured here.
        pLayout->m_Measure(pStore, pMeasurer, true, true);
        pLayout->m_SetRect(rc);
        pLayout->m_Arrange(pLayout, rc, false, true, pStore, 72);
    }
    CUIEltObject* find(const wchar_t* name) const { return m_FindElement(CString(name)); }

    std::vector<std::string> handled;
    CString disabled;
    bool inactive = false;
};

// Forwards a release to its element as the page elements' click items do.
class TestEltClickItem : public ClickItemPixels {
public:
    // The rectangle is the element's at this moment, and page and element are held as plain
    // pointers, so both must outlive the item.
    TestEltClickItem(CUIMain* pPage, CUIEltObject* pElement)
        : ClickItemPixels(pElement, -1, pElement->m_GetRect())
        , m_pPage(pPage)
        , m_pElement(pElement)
    {
    }
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override
    {
        // Both the item's own rectangle and the element's present one must hold the point. If an
        // element moves from 0..40 to 100..140, neither 20 nor 120 hits until a new item is made.
        // Right and bottom edges do not count as inside.
        return m_rcPixels.PtInRect(pt) && m_pElement->m_GetRect().PtInRect(pt);
    }
    void m_OnClick(Quorin::IPlanInterface*, const CZORMapping&, const CPoint& pt) override
    {
        // There is no interface in these tests, so the element gets null for it and must take what
        // it needs from the page.
        m_pElement->m_OnMouseUp(nullptr, m_pPage, pt);
    }

private:
    CUIMain* m_pPage;
    CUIEltObject* m_pElement;
};

inline std::unique_ptr<ClickItem> TestPage::m_CreateClickItem(CUIEltObject* pElement)
{
    return std::make_unique<TestEltClickItem>(this, pElement);
}

// Pictures of fixed sizes by name; any other name is missing.
class SizedPictures : public CPNGCreator {
public:
    // Has a name and a size but draws nothing, which is enough for testing layout by picture size.
    class Picture : public CZORPNG {
    public:
        Picture(const CString& name, CSize size)
            : CZORPNG(name)
        {
            m_SetSize(size.cx, size.cy);
        }
        void m_Draw(Quorin::IDrawing&, const CRect&, bool, bool) override {}
    };
    explicit SizedPictures(std::map<std::wstring, CSize> sizes)
        : m_sizes(std::move(sizes))
    {
    }
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& name) override
    {
        // The name must match a key exactly, including case.
        const auto it = m_sizes.find(name.imp);
        return it == m_sizes.end() ? nullptr : std::make_unique<Picture>(name, it->second);
    }

private:
    std::map<std::wstring, CSize> m_sizes;
};

// Each call becomes one line of text, so tests compare drawings as strings and the format is part
// of what they rely on.
class UIRecordingDrawing : public RecordingDrawing {
public:
    explicit UIRecordingDrawing(CPNGStore* pStore = nullptr)
        : RecordingDrawing(nullptr, pStore)
    {
    }
    void m_GradientRect(const CRect& r, int c1, int c2) override
    {
        // Corners 0, 0, 10, 20 with colours 255 and 16 give "gradrect 0 0 10 20 0000ff 000010".
        calls.push_back("gradrect " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                        std::to_string(r.right) + " " + std::to_string(r.bottom) + " " + hex(c1) + " " + hex(c2));
    }
    // Reports success without looking the picture up, so the caller goes on as if it had been
    // drawn. The two flags are written as 0 or 1 at the end.
    bool m_DrawPNG(const CString& name, const CRect& r, bool s, bool d) override
    {
        calls.push_back("png " + Text::m_ToUtf8(name) + " " + std::to_string(r.left) + " " + std::to_string(r.top) +
                        " " + std::to_string(r.right) + " " + std::to_string(r.bottom) + " " + std::to_string(s) +
                        " " + std::to_string(d));
        return true;
    }
    bool m_DrawPNGAt(const CString& name, const CPoint& pt) override
    {
        // A point is written with a comma, as in "pngat door 5,7", unlike the spaces between a
        // rectangle's numbers.
        calls.push_back("pngat " + Text::m_ToUtf8(name) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        return true;
    }
    static std::string hex(int c)
    {
        char buffer[16];
        // Pads with zeros to six digits. A larger value takes up to eight, which still fits the
        // buffer.
        std::snprintf(buffer, sizeof buffer, "%06x", c);
        return buffer;
    }
    // Looks for a whole entry, not a part of one, so the expected text must include every number.
    bool has(const std::string& call) const
    {
        for (const std::string& c : calls)
            if (c == call)
                return true;
        return false;
    }
};

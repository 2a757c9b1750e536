/*
 * Keeps one GTK field per text element and carries text, position and focus between the two.
 * m_CreateNative must come first: it finds the application's field layer and puts a hidden widget
 * there. m_ShowEdit then places and reveals it, and m_MoveEdit follows later layouts. Until a
 * widget exists, reading gives empty text, and writing, moving and showing do nothing. A focus
 * request made before the first showing is remembered in m_bFocusWanted and met by m_ShowEdit.
 */
#include "platform/gtk/UIEltTextBoxGtk.h"

#include "foundation/Text.h"
#include "platform/gtk/GlibText.h"
#include "platform/gtk/ZORAppGtk.h"

#include <gtk/gtk.h>

#include <string>

// The base copy may bring over a set editing flag, but the copy starts without a widget, so the
// flag is cleared.
CUIEltTextBoxGtk::CUIEltTextBoxGtk(const CUIEltTextBoxGtk& other)
    : CUIEltTextBoxBase(other)
{
    m_bEditing = false;
}

CUIEltTextBoxGtk::~CUIEltTextBoxGtk()
{
    m_DestroyWidget();
}

void CUIEltTextBoxGtk::m_DestroyWidget()
{
    if (m_pWidget == nullptr)
        return;
    // Destroying takes the widget out of its layer and drops its signal handlers, so OnActivate
    // can't reach a dead element. The reference taken in m_CreateNative keeps the pointer valid
    // until the unref that follows.
    gtk_widget_destroy(m_pWidget);
    g_object_unref(m_pWidget);
    m_pWidget = nullptr;
    m_bEditing = false;
}

bool CUIEltTextBoxGtk::m_CreateNative(CZORBaseApp* pApp, int /*nValue*/)
{
    m_DestroyWidget();
    m_pApp = dynamic_cast<CZORAppGtk*>(pApp);
    if (m_pApp == nullptr || m_pApp->m_GetFieldLayer() == nullptr)
        return false;
    if (m_IsMultiLine()) {
        m_pWidget = gtk_text_view_new();
        gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(m_pWidget), GTK_WRAP_WORD_CHAR);
    } else {
        m_pWidget = gtk_entry_new();
        gtk_entry_set_has_frame(GTK_ENTRY(m_pWidget), FALSE);
        // As narrow as the element asks.
        gtk_entry_set_width_chars(GTK_ENTRY(m_pWidget), 1);
        g_signal_connect(m_pWidget, "activate", G_CALLBACK(&CUIEltTextBoxGtk::OnActivate), this);
    }
    // Turns the floating reference into one this element owns, so the pointer stays valid even if
    // the layer goes first.
    g_object_ref_sink(m_pWidget);
    // Keeps a gtk_widget_show_all on the window from revealing the field at its provisional place,
    // 0, 0; m_ShowEdit lifts this.
    gtk_widget_set_no_show_all(m_pWidget, TRUE);
    m_ApplyFont();
    gtk_fixed_put(GTK_FIXED(m_pApp->m_GetFieldLayer()), m_pWidget, 0, 0);
    const CString text = m_GetAttribute(CString(L"Text"));
    if (!text.IsEmpty())
        m_SetEditText(text);
    return true;
}

void CUIEltTextBoxGtk::m_ApplyFont()
{
    // The element's font family and size; one pixel is one point here.
    // No padding or least height of the theme's: the field fits the
    // element's rectangle.
    std::string family = Text::m_ToUtf8(m_GetFontFamily());
    // These characters could end the quoted name or the rule, and the style sheet would no longer
    // parse; a family of Ari"al; becomes Arial.
    std::erase_if(family, [](char c) { return c == '"' || c == '\\' || c == ';' || c == '}'; });
    const std::string css = "* { font-family: \"" + family +
                            "\"; font-size: " + std::to_string(m_GetFontSize()) +
                            "px; min-height: 0; min-width: 0; padding-top: 0; padding-bottom: 0; }";
    GtkCssProvider* pProvider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(pProvider, css.c_str(), -1, nullptr))
        gtk_style_context_add_provider(gtk_widget_get_style_context(m_pWidget), GTK_STYLE_PROVIDER(pProvider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The style context holds its own reference to an added provider. If the sheet didn't load,
    // this frees it and the theme's font stays.
    g_object_unref(pProvider);
}

CString CUIEltTextBoxGtk::m_GetEditText() const
{
    if (m_pWidget == nullptr)
        return CString();
    if (GTK_IS_ENTRY(m_pWidget))
        return TextFromGlib(gtk_entry_get_text(GTK_ENTRY(m_pWidget)));
    GtkTextBuffer* pBuffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(m_pWidget));
    GtkTextIter start;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(pBuffer, &start, &end);
    // Unlike the entry's text, which the entry owns, this is a new string that must be freed.
    gchar* pText = gtk_text_buffer_get_text(pBuffer, &start, &end, FALSE);
    CString text = TextFromGlib(pText);
    g_free(pText);
    return text;
}

void CUIEltTextBoxGtk::m_SetEditText(const CString& text)
{
    if (m_pWidget == nullptr)
        return;
    const std::string bytes = Text::m_ToUtf8(text);
    if (GTK_IS_ENTRY(m_pWidget))
        gtk_entry_set_text(GTK_ENTRY(m_pWidget), bytes.c_str());
    else
        gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(m_pWidget)), bytes.c_str(), -1);
}

void CUIEltTextBoxGtk::m_EndEdit()
{
    if (m_pWidget != nullptr)
        m_OnEditDone(m_pApp ? m_pApp->m_GetInterface() : nullptr, m_GetEditText());
}

void CUIEltTextBoxGtk::m_MoveEdit()
{
    if (m_pWidget == nullptr || m_pApp == nullptr)
        return;
    const CRect& rc = m_GetFieldRect();
    gtk_fixed_move(GTK_FIXED(m_pApp->m_GetFieldLayer()), m_pWidget, rc.left, rc.top);
    // At least 1 pixel each way: a rectangle from 40 to 30 has width -10 and still asks for 1.
    gtk_widget_set_size_request(m_pWidget, rc.Width() > 1 ? rc.Width() : 1, rc.Height() > 1 ? rc.Height() : 1);
}

void CUIEltTextBoxGtk::m_ShowEdit()
{
    if (m_pWidget == nullptr || m_pApp == nullptr)
        return;
    // Placed before it is shown, so the field never appears at the layer's corner.
    m_MoveEdit();
    gtk_widget_set_no_show_all(m_pWidget, FALSE);
    gtk_widget_show(m_pWidget);
    if (m_bFocusWanted || !m_AnotherFieldHasFocus()) {
        gtk_widget_grab_focus(m_pWidget);
        m_bFocusWanted = false;
    }
    m_bEditing = true;
}

// Needs both the widget and the application, which m_ShowEdit has checked. Only a visible direct
// child of the field layer counts, so focus on the drawing view doesn't stop a new field from
// taking the keyboard.
bool CUIEltTextBoxGtk::m_AnotherFieldHasFocus() const
{
    GtkWidget* pTop = gtk_widget_get_toplevel(m_pWidget);
    if (!GTK_IS_WINDOW(pTop))
        return false;
    GtkWidget* pFocus = gtk_window_get_focus(GTK_WINDOW(pTop));
    return pFocus != nullptr && pFocus != m_pWidget && gtk_widget_get_visible(pFocus) &&
           gtk_widget_get_parent(pFocus) == m_pApp->m_GetFieldLayer();
}

void CUIEltTextBoxGtk::m_TakeFocus()
{
    if (m_pWidget != nullptr && m_bEditing) {
        gtk_widget_grab_focus(m_pWidget);
        m_bFocusWanted = false;
    } else {
        m_bFocusWanted = true;
    }
}

void CUIEltTextBoxGtk::OnActivate(GtkWidget* /*pEntry*/, void* pData)
{
    auto* pBox = static_cast<CUIEltTextBoxGtk*>(pData);
    pBox->m_EndEdit();
    if (pBox->m_pApp)
        pBox->m_pApp->m_Update();
}

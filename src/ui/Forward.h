#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CUIMain;
class CUIDialog;
class CUIRoot;
class CUIGroup;
class CUIGroupTopToolbar;
class CUIGroupBottomToolbar;
class CUIGroupExtraToolbar;
class CUIGroupHint;
class CUIGroupModal;
class CUIGroupDialogs;
class CUIGroupNotifications;
class CUIGroupAttached;
class CUIFactory;
class IUIHost;
class UIEltClickItem;
struct UIPageArgs;
class UILayout;
class CPageCache;
class UIBrush;
class UIEltContainer;
class CUIEltObject;
class CUIEltGrid;
class CUIEltStackPanel;
class CUIEltCanvas;
class CUIEltBorder;
class CUIEltText;
class CUIEltPlainText;
class CUIEltTextHyperlink;
class CUIEltTextHyperlinkInner;
class CUIEltTextBlock;
class CUIEltTextBoxBase;
class CUIEltCheckBox;
class CUIEltImage;
class CUIEltRectangle;
class CUIEltEllipse;

namespace Quorin {
class UICppDialog;
class DialogElement;
class DialogClickableElement;
class DialogTextButton;
class DialogText;
class DialogTextBox;
} // namespace Quorin

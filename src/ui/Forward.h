#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CUIMain;
class CUIDialog;
class CUIRoot;
class CUIGroup;
class UILayout;
class CPageCache;
class UIBrush;
class UIEltContainer;
class CUIEltObject;

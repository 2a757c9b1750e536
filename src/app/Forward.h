#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CActionQueue;
class CTopToolbarBase;
class CNumberPadBase;
class CRoomCreatorBase;
class CUIRootBase;
class CTracker;
class CUndoData;
struct ItemToAdd;
class CGeneratedDataBase;
class CQuorinObjectFactory;
class CZORAnimation;
class CZORBaseApp;
class CZORBaseApp_Edit;
class CZORBrowserBase;
class CZORInterface;
class CZORTimer;
class CZORTimerAnimation;
class EditorViews;
class ImagesFolder;
class RedrawFlags;
class WebBridgeCommand;
class WebBridgeScript;
struct ConnectionStatus;

namespace Quorin {
class EditorMainView;
class EditorOverlayView;
class EditorView;
}

// Forward declarations of the VSTGUI layer's types.
#pragma once

#include "vstguibase.h"

#include <list>
#include <vector>

namespace VSTGUI {

// These are only declared, so headers can name the types by pointer or reference without their
// definitions; using one by value or calling into it still needs its full header.
struct CPoint;
struct CRect;
struct CColor;
struct CButtonState;
struct CGraphicsTransform;
class UTF8String;
class CResourceDescription;

class CView;
class CViewContainer;
class CFrame;
class CDrawContext;
class CBitmap;
class CGraphicsPath;
class PixelBuffer;

class CControl;
class CKnobBase;
class CAnimKnob;
class IControlListener;
class IFocusDrawing;
class IMultiBitmapControl;

class COptionMenu;
class CMenuItem;
class CCommandMenuItem;
class ICommandMenuItemTarget;

struct Event;
struct ModifierEvent;
struct MousePositionEvent;
struct MouseEvent;
struct MouseDownUpMoveEvent;
struct MouseDownEvent;
struct MouseMoveEvent;
struct MouseUpEvent;
struct MouseCancelEvent;
struct MouseWheelEvent;
struct KeyboardEvent;
struct Modifiers;
struct MouseEventButtonState;
// Each enum is declared with its underlying type, so it can be named before it is defined; its
// definition must repeat uint32_t.
enum class EventType : uint32_t;
enum class VirtualKey : uint32_t;
enum class ModifierKey : uint32_t;

enum CMouseEventResult
{
	// The later values count up from this zero one at a time, so kMouseEventHandled is 1 and
	// kMouseMoveEventHandledButDontNeedMoreEvents is 4.
	kMouseEventNotImplemented = 0,
	kMouseEventHandled,
	kMouseEventNotHandled,
	kMouseDownEventHandledButDontNeedMovedOrUpEvents,
	kMouseMoveEventHandledButDontNeedMoreEvents
};

enum CDrawStyle
{
	kDrawStroked = 0,
	kDrawFilled,
	kDrawFilledAndStroked
};

/** How knobs follow a drag. */
enum CKnobMode
{
	kCircularMode = 0,
	kRelativCircularMode,
	kLinearMode
};

using CViewList = std::list<SharedPointer<CView>>;
using CMenuItemList = std::vector<SharedPointer<CMenuItem>>;

} // namespace VSTGUI

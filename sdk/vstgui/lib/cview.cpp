/*
 * Implements the base view. It draws its background bitmap under the view's alpha, passes repaint
 * requests up to its parent, and keeps the parent and frame links that attached sets and removed
 * clears. dispatchEvent picks a handler by event type, and the default mouse handlers call the
 * legacy operations, turning their answers into the event's consumed and follow-up state. Resizing
 * keeps the mouseable area following the view.
 */
#include "cview.h"

#include "cbitmap.h"
#include "cdrawcontext.h"
#include "cframe.h"
#include "cviewcontainer.h"

namespace VSTGUI {

namespace {

// Both handled-but-no-more answers also set ignoreFollowUpMoveAndUpEvents, which CViewContainer
// reads to decide whether to keep the view as its drag target; the not-handled answers leave the
// event unconsumed.
void applyMouseResult (MouseDownUpMoveEvent& event, CMouseEventResult result)
{
	switch (result)
	{
		case kMouseEventHandled:
			event.consumed = true;
			break;
		case kMouseDownEventHandledButDontNeedMovedOrUpEvents:
		case kMouseMoveEventHandledButDontNeedMoreEvents:
			event.consumed = true;
			event.ignoreFollowUpMoveAndUpEvents (true);
			break;
		case kMouseEventNotHandled:
		case kMouseEventNotImplemented:
			break;
	}
}

/** Calls a legacy mouse operation with the event's position and buttons. */
template <typename LegacyCall>
void forwardToLegacy (MouseDownUpMoveEvent& event, LegacyCall&& call)
{
	// The legacy operations take a non-const point, so the position is copied and a change they
	// make to where never reaches the event.
	CPoint where (event.mousePosition);
	applyMouseResult (event, call (where, buttonStateFromMouseEvent (event)));
}

} // namespace

CView::CView (const CRect& size) : size (size), mouseableArea (size) {}

CView::CView (const CView& view)
: CBaseObject (view)
, size (view.size)
, mouseableArea (view.mouseableArea)
, background (view.background)
, disabledBackground (view.disabledBackground)
, alphaValue (view.alphaValue)
, mouseEnabled (view.mouseEnabled)
, visible (view.visible)
, transparent (view.transparent)
, focusWanted (view.focusWanted)
{
}

CView::~CView () noexcept = default;

void CView::draw (CDrawContext* context)
{
	if (auto bitmap = getDrawBackground ())
		bitmap->draw (context, size);
	setDirty (false);
}

void CView::drawRect (CDrawContext* context, const CRect& updateRect)
{
	(void)updateRect;
	// The alpha is multiplied into the context's current value and restored afterwards, so a view
	// at 0.5 inside a context at 0.8 draws at 0.4.
	const float oldAlpha = context->getGlobalAlpha ();
	if (alphaValue != 1.f)
		context->setGlobalAlpha (oldAlpha * alphaValue);
	draw (context);
	context->setGlobalAlpha (oldAlpha);
	setDirty (false);
}

void CView::invalidRect (const CRect& rect)
{
	// Requests from detached or hidden views are dropped; otherwise the request climbs through the
	// parents, and here a view without a parent drops it.
	if (!isAttached () || !visible)
		return;
	if (parentView)
		parentView->invalidRect (rect);
}

CMouseEventResult CView::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	(void)where;
	(void)buttons;
	return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp (CPoint& where, const CButtonState& buttons)
{
	(void)where;
	(void)buttons;
	return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved (CPoint& where, const CButtonState& buttons)
{
	(void)where;
	(void)buttons;
	return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseCancel () { return kMouseEventNotImplemented; }

void CView::onMouseDownEvent (MouseDownEvent& event)
{
	forwardToLegacy (event, [this] (CPoint& where, const CButtonState& buttons) {
		return onMouseDown (where, buttons);
	});
}

void CView::onMouseMoveEvent (MouseMoveEvent& event)
{
	forwardToLegacy (event, [this] (CPoint& where, const CButtonState& buttons) {
		return onMouseMoved (where, buttons);
	});
}

void CView::onMouseUpEvent (MouseUpEvent& event)
{
	forwardToLegacy (event, [this] (CPoint& where, const CButtonState& buttons) {
		return onMouseUp (where, buttons);
	});
}

void CView::onMouseCancelEvent (MouseCancelEvent& event)
{
	if (onMouseCancel () == kMouseEventHandled)
		event.consumed = true;
}

void CView::onMouseWheelEvent (MouseWheelEvent& event) { (void)event; }

void CView::onKeyboardEvent (KeyboardEvent& event) { (void)event; }

// The static casts rely on event.type matching the event's real class; types not listed are
// ignored.
void CView::dispatchEvent (Event& event)
{
	switch (event.type)
	{
		case EventType::MouseDown:
			onMouseDownEvent (static_cast<MouseDownEvent&> (event));
			break;
		case EventType::MouseMove:
			onMouseMoveEvent (static_cast<MouseMoveEvent&> (event));
			break;
		case EventType::MouseUp:
			onMouseUpEvent (static_cast<MouseUpEvent&> (event));
			break;
		case EventType::MouseCancel:
			onMouseCancelEvent (static_cast<MouseCancelEvent&> (event));
			break;
		case EventType::MouseWheel:
			onMouseWheelEvent (static_cast<MouseWheelEvent&> (event));
			break;
		case EventType::KeyDown:
		case EventType::KeyUp:
			onKeyboardEvent (static_cast<KeyboardEvent&> (event));
			break;
		default:
			break;
	}
}

bool CView::hitTest (const CPoint& where, const Event& event)
{
	(void)event;
	return mouseableArea.pointInside (where);
}

void CView::setViewSize (const CRect& rect, bool invalidate)
{
	if (rect == size)
		return;
	if (invalidate)
		invalid ();
	// A mouseable area equal to the old size takes the new size; a custom area only follows the
	// top-left shift. Example: size (0,0,100,50) with area (10,10,20,20), resized to (5,5,50,50),
	// moves the area to (15,15,25,25).
	if (mouseableArea == size)
		mouseableArea = rect;
	else
		mouseableArea.offset (rect.left - size.left, rect.top - size.top);
	size = rect;
	if (invalidate)
		invalid ();
}

CPoint& CView::localToFrame (CPoint& point) const
{
	if (parentView)
		return parentView->localToFrame (point);
	return point;
}

CPoint& CView::frameToLocal (CPoint& point) const
{
	if (parentView)
		return parentView->frameToLocal (point);
	return point;
}

void CView::setVisible (bool state)
{
	if (visible == state)
		return;
	// Invalidating while still visible, or once visible again, is needed because invalidRect
	// ignores hidden views.
	if (visible)
		invalid ();
	visible = state;
	if (visible)
		invalid ();
}

void CView::setAlphaValue (float alpha)
{
	if (alphaValue == alpha)
		return;
	alphaValue = alpha;
	invalid ();
}

void CView::setBackground (CBitmap* bitmap)
{
	background = bitmap;
	setDirty (true);
}

void CView::setDisabledBackground (CBitmap* bitmap)
{
	disabledBackground = bitmap;
	setDirty (true);
}

CBitmap* CView::getDrawBackground () const
{
	if (!mouseEnabled && disabledBackground)
		return disabledBackground;
	return background;
}

bool CView::attached (CView* parent)
{
	// A second attach without a removal is refused; the frame is taken from the parent, so a
	// parent without a frame leaves it null.
	if (attachedToTree)
		return false;
	parentView = parent;
	if (parent)
		parentFrame = parent->getFrame ();
	attachedToTree = true;
	// Keeps a frame from being told about itself when the view is the frame of its own tree.
	if (parentFrame && static_cast<CView*> (parentFrame) != this)
		parentFrame->onViewAdded (this);
	return true;
}

bool CView::removed (CView* parent)
{
	(void)parent;
	if (!attachedToTree)
		return false;
	if (parentFrame && static_cast<CView*> (parentFrame) != this)
		parentFrame->onViewRemoved (this);
	parentView = nullptr;
	// A frame keeps itself as its own frame across removal, while other views lose the link.
	if (static_cast<CView*> (parentFrame) != this)
		parentFrame = nullptr;
	attachedToTree = false;
	return true;
}

} // namespace VSTGUI

/*
 * Implements the container: it owns its children in drawing order, draws them clipped through its
 * transform, and routes mouse events topmost first. Points map inward by removing the container's
 * offset and then applying the inverse transform, and outward in reverse. A child that consumes a
 * mouse-down and wants follow-ups becomes mouseDownView and receives the moves, the release or a
 * cancel until one of them, or detaching, clears it.
 */
#include "cviewcontainer.h"

#include "cbitmap.h"
#include "cdrawcontext.h"

#include <algorithm>
#include <iterator>

namespace VSTGUI {

CViewContainer::CViewContainer (const CRect& size) : CView (size) {}

CViewContainer::CViewContainer (const CViewContainer& container)
: CView (container)
, transform (container.transform)
, backgroundColor (container.backgroundColor)
, backgroundOffset (container.backgroundOffset)
{
	for (const auto& child : container.children)
	{
		if (auto copy = dynamic_cast<CView*> (child->newCopy ()))
			addView (copy);
	}
}

CViewContainer::~CViewContainer () noexcept { removeAll (true); }

bool CViewContainer::addView (CView* view, CView* before)
{
	// A view already in a container is refused. A before that is not a child, including null,
	// inserts at the end, which is the top.
	if (!view || view->isSubview ())
		return false;
	auto position = std::find (children.begin (), children.end (), before);
	children.insert (position, owned (view));
	view->setSubviewState (true);
	if (isAttached ())
		view->attached (this);
	view->invalid ();
	return true;
}

bool CViewContainer::removeView (CView* view, bool withForget)
{
	auto it = std::find (children.begin (), children.end (), view);
	if (it == children.end ())
		return false;
	// Invalidated before detaching, since invalidRect does nothing once the view is no longer
	// attached.
	view->invalid ();
	if (mouseDownView == view)
		mouseDownView = nullptr;
	if (view->isAttached ())
		view->removed (this);
	view->setSubviewState (false);
	// Without forget the view gets an extra reference before the list drops its own, so the caller
	// still holds it.
	if (!withForget)
		view->remember ();
	children.erase (it);
	return true;
}

bool CViewContainer::removeAll (bool withForget)
{
	while (!children.empty ())
		removeView (children.back (), withForget);
	return true;
}

bool CViewContainer::isChild (CView* view) const
{
	return std::find (children.begin (), children.end (), view) != children.end ();
}

CView* CViewContainer::getView (uint32_t index) const
{
	if (index >= children.size ())
		return nullptr;
	return *std::next (children.begin (), index);
}

bool CViewContainer::changeViewZOrder (CView* view, uint32_t newIndex)
{
	auto it = std::find (children.begin (), children.end (), view);
	// newIndex is the final position: moving A in [A,B,C] to 2 erases to [B,C] and inserts at 2,
	// giving [B,C,A].
	if (it == children.end () || newIndex >= children.size ())
		return false;
	auto held = *it;
	children.erase (it);
	children.insert (std::next (children.begin (), newIndex), held);
	invalid ();
	return true;
}

CView* CViewContainer::getViewAt (const CPoint& where, const GetViewOptions& options) const
{
	const CPoint childWhere = toChildCoordinates (where);
	// Searched topmost first. A container under the point is searched inside only with deep,
	// answered itself only with includeViewContainer, and otherwise skipped so a lower sibling may
	// match.
	for (auto it = children.rbegin (); it != children.rend (); ++it)
	{
		CView* child = *it;
		if (!child->isVisible () && !options.getIncludeInvisible ())
			continue;
		if (!child->getMouseEnabled () && options.getMouseEnabled ())
			continue;
		if (!child->getViewSize ().pointInside (childWhere))
			continue;
		auto container = child->asViewContainer ();
		if (!container)
			return child;
		if (options.getDeep ())
		{
			if (auto inner = container->getViewAt (childWhere, options))
				return inner;
		}
		if (options.getIncludeViewContainer ())
			return container;
	}
	return nullptr;
}

void CViewContainer::setBackgroundColor (const CColor& color)
{
	if (backgroundColor == color)
		return;
	backgroundColor = color;
	invalid ();
}

void CViewContainer::setTransform (const CGraphicsTransform& newTransform)
{
	if (transform == newTransform)
		return;
	// Invalidating before and after repaints the area under both the old and the new transform.
	invalid ();
	transform = newTransform;
	invalid ();
}

CPoint CViewContainer::toChildCoordinates (const CPoint& where) const
{
	CPoint p (where);
	p.offset (-getViewSize ().left, -getViewSize ().top);
	// Removes the offset first, then inverts the transform: a container at (100, 50) scaled by 2
	// maps (120, 70) to (20, 20), then to (10, 10).
	return transform.inverse ().transform (p);
}

CRect CViewContainer::toParentCoordinates (const CRect& childRect) const
{
	CRect r = transform.transform (childRect);
	return r.offset (getViewSize ().left, getViewSize ().top);
}

CRect CViewContainer::childBounds () const
{
	CRect bounds (getViewSize ());
	bounds.originize ();
	// With a scale of 2, a 200 by 100 container covers 100 by 50 child units.
	return transform.inverse ().transform (bounds);
}

void CViewContainer::draw (CDrawContext* context) { drawRect (context, getViewSize ()); }

void CViewContainer::drawRect (CDrawContext* context, const CRect& updateRect)
{
	const float oldAlpha = context->getGlobalAlpha ();
	if (getAlphaValue () != 1.f)
		context->setGlobalAlpha (oldAlpha * getAlphaValue ());

	CDrawContext::Transform toChildren (
	    *context, CGraphicsTransform (transform).translate (getViewSize ().left, getViewSize ().top));

	CRect oldClip;
	context->getClipRect (oldClip);
	// The update rect is moved into child space and cut to the previous clip and to the
	// container's own area, so no child paints outside it.
	CRect clip (updateRect);
	clip.offset (-getViewSize ().left, -getViewSize ().top);
	clip = transform.inverse ().transform (clip);
	clip.bound (oldClip);
	clip.bound (childBounds ());
	context->setClipRect (clip);

	drawBackgroundRect (context, clip);
	for (const auto& child : children)
	{
		// Each child is clipped to its own rectangle within that area and skipped when the result
		// is empty.
		if (!child->isVisible () || !child->checkUpdate (clip))
			continue;
		CRect childClip (child->getViewSize ());
		childClip.bound (clip);
		if (childClip.isEmpty ())
			continue;
		context->setClipRect (childClip);
		child->drawRect (context, childClip);
	}

	context->setClipRect (oldClip);
	context->setGlobalAlpha (oldAlpha);
	setDirty (false);
}

void CViewContainer::drawBackgroundRect (CDrawContext* context, const CRect& rect)
{
	if (auto bitmap = getDrawBackground ())
	{
		// The bitmap covers the whole child area shifted by backgroundOffset; the color fills only
		// without a bitmap on an opaque container.
		bitmap->draw (context, childBounds (), backgroundOffset);
	}
	else if (!getTransparency ())
	{
		context->setFillColor (backgroundColor);
		context->drawRect (rect, kDrawFilled);
	}
}

void CViewContainer::invalidRect (const CRect& rect)
{
	// Children cannot ask for repaints outside their container; an empty result is dropped.
	CRect inParent = toParentCoordinates (rect);
	inParent.bound (getViewSize ());
	if (!inParent.isEmpty ())
		CView::invalidRect (inParent);
}

void CViewContainer::invalid () { invalidRect (childBounds ()); }

bool CViewContainer::isDirty () const
{
	if (CView::isDirty ())
		return true;
	return std::any_of (children.begin (), children.end (),
	                    [] (const auto& child) { return child->isVisible () && child->isDirty (); });
}

template <typename EventType, typename Handler>
CView* CViewContainer::offerToChildrenUnderMouse (EventType& event, Handler&& handler)
{
	const CPoint where = event.mousePosition;
	const CPoint childWhere = toChildCoordinates (where);
	// Copy the list: a handler may add or remove children.
	const auto candidates = children;
	for (auto it = candidates.rbegin (); it != candidates.rend (); ++it)
	{
		CView* child = *it;
		if (!child->isVisible () || !child->getMouseEnabled () || !child->hitTest (childWhere, event))
			continue;
		// The child sees its own coordinates only during its handler; restoring the position keeps
		// it right for the next candidate and the caller.
		event.mousePosition = childWhere;
		handler (*child);
		event.mousePosition = where;
		if (event.consumed)
			return child;
		// An opaque child that declines ends the search, so views beneath it never receive the
		// event.
		if (!child->getTransparency ())
			break;
	}
	return nullptr;
}

template <typename EventType, typename Handler>
void CViewContainer::forwardToMouseDownView (EventType& event, Handler&& handler)
{
	SharedPointer<CView> target (mouseDownView);
	const CPoint where = event.mousePosition;
	event.mousePosition = toChildCoordinates (where);
	handler (*target);
	event.mousePosition = where;
}

void CViewContainer::onMouseDownEvent (MouseDownEvent& event)
{
	auto receiver = offerToChildrenUnderMouse (
	    event, [&] (CView& child) { child.onMouseDownEvent (event); });
	// The receiver becomes the drag target only if it wants follow-ups and is still a child after
	// its handler ran.
	if (receiver && !event.ignoreFollowUpMoveAndUpEvents () && isChild (receiver))
		mouseDownView = receiver;
}

void CViewContainer::onMouseMoveEvent (MouseMoveEvent& event)
{
	if (!mouseDownView)
	{
		offerToChildrenUnderMouse (event, [&] (CView& child) { child.onMouseMoveEvent (event); });
		return;
	}
	forwardToMouseDownView (event, [&] (CView& child) { child.onMouseMoveEvent (event); });
	// When the target wants no more events, the drag ends and later moves return to the views
	// under the mouse.
	if (event.ignoreFollowUpMoveAndUpEvents ())
		mouseDownView = nullptr;
}

void CViewContainer::onMouseUpEvent (MouseUpEvent& event)
{
	if (!mouseDownView)
		return;
	forwardToMouseDownView (event, [&] (CView& child) { child.onMouseUpEvent (event); });
	mouseDownView = nullptr;
}

void CViewContainer::onMouseCancelEvent (MouseCancelEvent& event)
{
	if (!mouseDownView)
		return;
	SharedPointer<CView> target (mouseDownView);
	mouseDownView = nullptr;
	target->onMouseCancelEvent (event);
}

void CViewContainer::onMouseWheelEvent (MouseWheelEvent& event)
{
	offerToChildrenUnderMouse (event, [&] (CView& child) { child.onMouseWheelEvent (event); });
}

bool CViewContainer::attached (CView* parent)
{
	if (!CView::attached (parent))
		return false;
	// Children attach after the container so they can take the frame from it.
	for (const auto& child : children)
		child->attached (this);
	return true;
}

bool CViewContainer::removed (CView* parent)
{
	if (!isAttached ())
		return false;
	mouseDownView = nullptr;
	for (const auto& child : children)
		child->removed (this);
	return CView::removed (parent);
}

CPoint& CViewContainer::localToFrame (CPoint& point) const
{
	if (!getParentView ())
		return point;
	// Goes outward: the transform first, then the offset in the parent, then the parent's mapping;
	// a root leaves the point unchanged.
	transform.transform (point);
	point.offset (getViewSize ().left, getViewSize ().top);
	return getParentView ()->localToFrame (point);
}

CPoint& CViewContainer::frameToLocal (CPoint& point) const
{
	if (!getParentView ())
		return point;
	// The reverse order: the parent maps first, then this container's offset and inverse
	// transform.
	getParentView ()->frameToLocal (point);
	point = toChildCoordinates (point);
	return point;
}

} // namespace VSTGUI

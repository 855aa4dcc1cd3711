/*
 * The root container of an editor window. It holds the platform window, forwards size, zoom,
 * repaint and menu requests to it, and receives its draw, event and idle callbacks.
 * platformOnEvent counts nested dispatches and routes each event to the mouse observers, the view
 * tree or the focus chain; functions queued during a dispatch run only when the outermost one
 * returns. The optional editor is asked for its knob mode and size approval, and is told of edit
 * gestures and idle time. open attaches the tree only after the window exists; close and the
 * destructor remove all views before the window goes.
 */
#include "cframe.h"

#include "controls/coptionmenu.h"
#include "sorvanesdk/vstgui/lib/platform/iplatformfactory.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

// Shared by all frames: a change affects every frame whose editor answers -1 or that has no
// editor.
int32_t CFrame::kDefaultKnobMode = kCircularMode;

CFrame::CFrame (const CRect& size, VSTGUIEditorInterface* editor)
: CViewContainer (size), editor (editor)
{
	setParentFrame (this);
}

CFrame::~CFrame () noexcept
{
	// Take the views down while the frame is still whole: each removal calls back into it.
	viewAddedRemovedObserver = nullptr;
	mouseObservers.clear ();
	removeAll ();
	closePlatformFrame ();
}

//-- the window ---------------------------------------------------------------------------------

bool CFrame::open (void* parent, PlatformType parentType)
{
	if (!parent || platformFrame || isAttached ())
		return false;
	auto factory = getPlatformFactory ();
	if (!factory)
		return false;
	// The window gets the frame's size in window coordinates.
	platformFrame = factory->createFrame (this, getViewSize (), parent, parentType);
	if (!platformFrame)
		return false;
	attached (this);
	invalid ();
	return true;
}

void CFrame::close ()
{
	removeAll ();
	if (isAttached ())
		CViewContainer::removed (nullptr);
	closePlatformFrame ();
	// forget comes last, since dropping the creator's reference may end the frame.
	forget ();
}

void CFrame::closePlatformFrame ()
{
	// platformFrame is cleared before onFrameClosed runs, so a second call does nothing.
	if (auto window = std::exchange (platformFrame, nullptr))
		window->onFrameClosed ();
}

bool CFrame::setSize (CCoord width, CCoord height)
{
	// The negated comparisons make NaN fail as well as zero and negative sizes.
	if (!(width > 0.) || !(height > 0.) || !std::isfinite (width) || !std::isfinite (height))
		return false;
	CRect newSize (getViewSize ());
	newSize.setWidth (width);
	newSize.setHeight (height);
	// An unchanged size answers true without asking the editor or the window.
	if (newSize == getViewSize ())
		return true;
	if (editor && !editor->beforeSizeChange (newSize, getViewSize ()))
		return false;
	CViewContainer::setViewSize (newSize);
	if (platformFrame)
		platformFrame->setSize (newSize);
	return true;
}

bool CFrame::setZoom (double zoomFactor)
{
	if (!(zoomFactor > 0.) || !std::isfinite (zoomFactor))
		return false;
	if (zoomFactor == zoom)
		return true;
	// The size is converted from the old zoom to the new one. For example, width 600 at zoom 1.5
	// becomes 800 at zoom 2.
	const CCoord width = getWidth () / zoom * zoomFactor;
	const CCoord height = getHeight () / zoom * zoomFactor;
	// When the editor refuses, zoom and transform stay as they were.
	if (!setSize (width, height))
		return false;
	zoom = zoomFactor;
	setTransform (CGraphicsTransform ().scale (zoomFactor, zoomFactor));
	return true;
}

bool CFrame::getCurrentMouseLocation (CPoint& where) const
{
	return platformFrame && platformFrame->getCurrentMousePosition (where);
}

//-- the editor ---------------------------------------------------------------------------------

int32_t CFrame::getKnobMode () const
{
	if (editor)
	{
		const int32_t mode = editor->getKnobMode ();
		if (mode != -1)
			return mode;
	}
	return kDefaultKnobMode;
}

void CFrame::beginEdit (int32_t index)
{
	if (editor)
		editor->beginEdit (index);
}

void CFrame::endEdit (int32_t index)
{
	if (editor)
		editor->endEdit (index);
}

//-- observers ----------------------------------------------------------------------------------

void CFrame::registerMouseObserver (IMouseObserver* observer)
{
	// Null and duplicate registrations are ignored, so each observer hears an event once.
	if (observer && std::find (mouseObservers.begin (), mouseObservers.end (), observer) == mouseObservers.end ())
		mouseObservers.push_back (observer);
}

void CFrame::unregisterMouseObserver (IMouseObserver* observer)
{
	mouseObservers.erase (std::remove (mouseObservers.begin (), mouseObservers.end (), observer),
	                      mouseObservers.end ());
}

void CFrame::setViewAddedRemovedObserver (IViewAddedRemovedObserver* observer)
{
	viewAddedRemovedObserver = observer;
}

void CFrame::onViewAdded (CView* view)
{
	if (viewAddedRemovedObserver)
		viewAddedRemovedObserver->onViewAdded (this, view);
}

void CFrame::onViewRemoved (CView* view)
{
	// focusView is held as a raw pointer, so it is cleared when its view leaves.
	if (focusView == view)
		focusView = nullptr;
	if (viewAddedRemovedObserver)
		viewAddedRemovedObserver->onViewRemoved (this, view);
}

//-- events -------------------------------------------------------------------------------------

bool CFrame::doAfterEventProcessing (EventProcessingFunction&& func)
{
	if (!inEventProcessing ())
		return false;
	postEventFunctions.push_back (std::move (func));
	return true;
}

void CFrame::setFocusView (CView* view)
{
	if (view == focusView)
		return;
	// The focus pointer changes before looseFocus and takeFocus run, so both callbacks already see
	// the new view as focused.
	CView* previous = std::exchange (focusView, view);
	if (previous)
		previous->looseFocus ();
	if (view)
		view->takeFocus ();
}

void CFrame::platformOnEvent (Event& event)
{
	// A handler may close the frame; it stays whole until the dispatch is over.
	SharedPointer<CFrame> keepAlive (this);
	++eventDepth;
	dispatchPlatformEvent (event);
	// Only the outermost dispatch brings the depth back to zero and runs the queue.
	if (--eventDepth == 0)
		runPostEventFunctions ();
}

void CFrame::dispatchPlatformEvent (Event& event)
{
	switch (event.type)
	{
		case EventType::MouseDown:
		case EventType::MouseMove:
		case EventType::MouseUp:
		{
			auto& mouseEvent = static_cast<MouseEvent&> (event);
			if (notifyMouseObservers (mouseEvent))
				return;
			// Focus moves before the views see the mouse-down, and only if no observer consumed
			// it.
			if (event.type == EventType::MouseDown)
				focusViewUnderMouse (mouseEvent.mousePosition);
			dispatchEvent (event);
			break;
		}
		case EventType::MouseCancel:
		case EventType::MouseWheel:
			dispatchEvent (event);
			break;
		case EventType::KeyDown:
		case EventType::KeyUp:
			dispatchKeyboardEvent (static_cast<KeyboardEvent&> (event));
			break;
		default:
			break;
	}
}

bool CFrame::notifyMouseObservers (MouseEvent& event)
{
	// An observer may unregister itself, or another, while it is told.
	const auto observers = mouseObservers;
	for (auto observer : observers)
	{
		observer->onMouseEvent (event, this);
		if (event.consumed)
			return true;
	}
	return false;
}

void CFrame::focusViewUnderMouse (const CPoint& where)
{
	auto view = getViewAt (where, GetViewOptions ().deep ().mouseEnabled ());
	// A click on a view that does not want focus keeps the current focus.
	if (view && view->wantsFocus ())
		setFocusView (view);
}

void CFrame::dispatchKeyboardEvent (KeyboardEvent& event)
{
	// Each view is held by a SharedPointer while it handles the event; the walk stops once the
	// event is consumed or it passes the root.
	for (SharedPointer<CView> view (focusView); view && !event.consumed; view = view->getParentView ())
		view->onKeyboardEvent (event);
}

void CFrame::runPostEventFunctions ()
{
	while (!postEventFunctions.empty ())
	{
		// Each function is moved out and popped before it runs, so the deque stays consistent if
		// the call starts a nested dispatch.
		auto func = std::move (postEventFunctions.front ());
		postEventFunctions.pop_front ();
		func ();
	}
}

//-- repainting ---------------------------------------------------------------------------------

void CFrame::platformOnIdle ()
{
	// The editor's idle work may close the frame.
	SharedPointer<CFrame> keepAlive (this);
	if (editor)
		editor->doIdleStuff ();
}

bool CFrame::attached (CView* parent)
{
	(void)parent;
	return CViewContainer::attached (nullptr);
}

void CFrame::invalidRect (const CRect& rect)
{
	// Until the frame is attached nothing is on screen; attaching shows everything.
	if (!isAttached ())
		return;
	CRect inWindow = toParentCoordinates (rect);
	inWindow.bound (getViewSize ());
	if (inWindow.isEmpty ())
		return;
	// The union grows until clearInvalidRect.
	invalidArea.unite (inWindow);
	if (platformFrame)
		platformFrame->invalidRect (inWindow);
}

void CFrame::platformDrawRect (CDrawContext* context, const CRect& rect) { drawRect (context, rect); }

bool CFrame::popupOptionMenu (COptionMenu* menu, const CPoint& where,
                              const std::function<void (COptionMenu*)>& done)
{
	if (!platformFrame || !menu)
		return false;
	return platformFrame->popupMenu (menu, where, done);
}

} // namespace VSTGUI

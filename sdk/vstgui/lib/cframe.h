// The root container of an editor window: the window underneath it, its size and zoom, the
// dispatch of the window's events to the views, and what the frame asks of its editor.
#pragma once

#include "cviewcontainer.h"
#include "platform/iplatformframe.h"

#include <deque>
#include <functional>
#include <vector>

namespace VSTGUI {

/** What a frame asks of the editor that owns it. */
class VSTGUIEditorInterface
{
public:
	/** The knob mode the editor wants, or -1 for the frame's default. */
	virtual int32_t getKnobMode () const { return -1; }
	/** A control of the editor's frame starts an edit gesture; index is its tag. */
	virtual void beginEdit (int32_t index) { (void)index; }
	/** A control of the editor's frame ends its edit gesture. */
	virtual void endEdit (int32_t index) { (void)index; }
	/** The frame's window is idle (see IPlatformFrameCallback::platformOnIdle): the time for
	    work handed over from other threads. */
	virtual void doIdleStuff () {}
	/** Asked before the frame's window changes size (window coordinates); false keeps the old
	    size. */
	virtual bool beforeSizeChange (const CRect& newSize, const CRect& oldSize)
	{
		(void)newSize;
		(void)oldSize;
		return true;
	}
	/** The editor's frame, while it has one. */
	virtual CFrame* getFrame () const { return frame; }

protected:
	VSTGUIEditorInterface () = default;
	virtual ~VSTGUIEditorInterface () noexcept = default;

	CFrame* frame {nullptr};
};

/** Sees the frame's mouse events before its views do. */
class IMouseObserver
{
public:
	virtual ~IMouseObserver () noexcept = default;
	/** event is in window coordinates; an observer that consumes it keeps it from the later
	    observers and from the views. */
	virtual void onMouseEvent (MouseEvent& event, CFrame* frame) = 0;
};

/** Hears of views entering and leaving the frame's attached view tree. */
class IViewAddedRemovedObserver
{
public:
	virtual ~IViewAddedRemovedObserver () noexcept = default;
	virtual void onViewAdded (CFrame* frame, CView* view) = 0;
	virtual void onViewRemoved (CFrame* frame, CView* view) = 0;
};

/** The frame's own size is the window's, in window coordinates; its transform (the zoom) maps
    the views' coordinates into the window's. Events arrive from the window in window
    coordinates and reach the views in theirs. */
class CFrame : public CViewContainer, public IPlatformFrameCallback
{
public:
	CFrame (const CRect& size, VSTGUIEditorInterface* editor);
	~CFrame () noexcept override;

	//-- the window
	/** Opens a window of the frame's size in parent through the platform and attaches the view
	    tree. False, with nothing done, for a null parent, a frame that is open or attached
	    already, while VSTGUI is not running, or when the platform refuses parentType. */
	bool open (void* parent, PlatformType parentType = PlatformType::kDefaultNative);
	/** Removes all views, closes the window and drops the reference held by whoever made the
	    frame. */
	void close ();
	/** The window underneath while the frame is open, else null. */
	IPlatformFrame* getPlatformFrame () const { return platformFrame; }
	/** Resizes the window (window coordinates) after asking the editor; true when the frame has
	    that size afterwards. */
	bool setSize (CCoord width, CCoord height);
	/** Scales the views by zoomFactor: the window takes the size of the views at that zoom.
	    False, with nothing changed, for a factor that is not a positive number or a size that
	    the editor refuses. */
	bool setZoom (double zoomFactor);
	double getZoom () const { return zoom; }
	/** The last mouse position the window saw (window coordinates); false without a window. */
	bool getCurrentMouseLocation (CPoint& where) const;

	//-- the editor
	/** The knob mode for frames whose editor has none (or that have no editor). */
	static int32_t kDefaultKnobMode;
	/** The editor's knob mode, or kDefaultKnobMode when there is no editor or it answers -1. */
	int32_t getKnobMode () const;
	VSTGUIEditorInterface* getEditor () const { return editor; }
	/** Passes a control's edit gesture on to the editor. */
	void beginEdit (int32_t index);
	void endEdit (int32_t index);

	//-- observers
	/** Observers see mouse events in the order they registered. Not owned. */
	void registerMouseObserver (IMouseObserver* observer);
	void unregisterMouseObserver (IMouseObserver* observer);
	/** One observer at most; not owned; null removes it. */
	void setViewAddedRemovedObserver (IViewAddedRemovedObserver* observer);
	/** Called by a view of the tree when it is attached or removed. */
	void onViewAdded (CView* view);
	void onViewRemoved (CView* view);

	//-- events
	using EventProcessingFunction = std::function<void ()>;
	/** While the frame dispatches an event, queues func to run once the dispatch is over, and
	    answers true. Outside a dispatch it answers false and leaves func untouched. */
	bool doAfterEventProcessing (EventProcessingFunction&& func);
	bool inEventProcessing () const { return eventDepth > 0; }
	/** The view that receives keyboard events (and its parents after it). */
	CView* getFocusView () const { return focusView; }
	void setFocusView (CView* view);

	//-- repainting
	/** While attached, collects rect (in the frame's content coordinates) as an area to repaint,
	    in window coordinates, and passes it on to the window. */
	void invalidRect (const CRect& rect) override;
	/** The window area invalidated since the last clearInvalidRect. */
	const CRect& getInvalidRect () const { return invalidArea; }
	void clearInvalidRect () { invalidArea = CRect (); }

	/** Shows menu at where (window coordinates) through the window; done runs once the user has
	    chosen or dismissed it. False, with nothing shown, while the frame has no window. */
	virtual bool popupOptionMenu (COptionMenu* menu, const CPoint& where,
	                              const std::function<void (COptionMenu*)>& done);

	//-- IPlatformFrameCallback
	void platformDrawRect (CDrawContext* context, const CRect& rect) override;
	/** Mouse events go to the mouse observers, then to the views under the mouse (or the view
	    that holds the mouse during a drag); a mouse-down gives the focus to the view under it
	    that wants it; wheel events go to the views under the mouse; keyboard events to the focus
	    view, then to its parents, until one consumes them. Functions queued with
	    doAfterEventProcessing run when the outermost dispatch is over. */
	void platformOnEvent (Event& event) override;
	/** Lets the editor do its idle work. */
	void platformOnIdle () override;

	/** The frame is the root of its tree: it has no parent view whatever parent it is given. */
	bool attached (CView* parent) override;

	CLASS_METHODS_NOCOPY (CFrame, CViewContainer)

private:
	void dispatchPlatformEvent (Event& event);
	/** True when an observer consumed the event. */
	bool notifyMouseObservers (MouseEvent& event);
	void focusViewUnderMouse (const CPoint& where);
	void dispatchKeyboardEvent (KeyboardEvent& event);
	void runPostEventFunctions ();
	void closePlatformFrame ();

	VSTGUIEditorInterface* editor;
	PlatformFramePtr platformFrame;
	CRect invalidArea;
	double zoom {1.};
	std::vector<IMouseObserver*> mouseObservers;
	IViewAddedRemovedObserver* viewAddedRemovedObserver {nullptr};
	CView* focusView {nullptr};
	int32_t eventDepth {0};
	std::deque<EventProcessingFunction> postEventFunctions;
};

} // namespace VSTGUI

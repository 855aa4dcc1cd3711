// A view that holds child views, draws them in order and routes mouse events to them.
#pragma once

#include "ccolor.h"
#include "cgraphicstransform.h"
#include "cview.h"

namespace VSTGUI {

/** Which views getViewAt may answer. */
struct GetViewOptions
{
	GetViewOptions () = default;
	/** Look into child containers for the innermost view. */
	GetViewOptions& deep (bool state = true) { return setFlag (kDeep, state); }
	/** Only views whose mouse is enabled. */
	GetViewOptions& mouseEnabled (bool state = true) { return setFlag (kMouseEnabled, state); }
	/** Containers may be answered, not only the views inside them. */
	GetViewOptions& includeViewContainer (bool state = true) { return setFlag (kIncludeViewContainer, state); }
	/** Invisible views count too. */
	GetViewOptions& includeInvisible (bool state = true) { return setFlag (kIncludeInvisible, state); }

	bool getDeep () const { return (flags & kDeep) != 0; }
	bool getMouseEnabled () const { return (flags & kMouseEnabled) != 0; }
	bool getIncludeViewContainer () const { return (flags & kIncludeViewContainer) != 0; }
	bool getIncludeInvisible () const { return (flags & kIncludeInvisible) != 0; }

private:
	enum : uint32_t
	{
		kDeep = 1 << 0,
		kMouseEnabled = 1 << 1,
		kIncludeViewContainer = 1 << 2,
		kIncludeInvisible = 1 << 3
	};
	GetViewOptions& setFlag (uint32_t flag, bool state)
	{
		flags = state ? (flags | flag) : (flags & ~flag);
		return *this;
	}
	uint32_t flags {0};
};

class CViewContainer : public CView
{
public:
	explicit CViewContainer (const CRect& size);
	/** Copies the container with copies of its children. */
	CViewContainer (const CViewContainer& container);
	~CViewContainer () noexcept override;

	//-- children, in drawing order (the last one is on top)
	/** Adds view on top, taking over the caller's reference. */
	virtual bool addView (CView* view, CView* before = nullptr);
	/** Removes view; withForget drops the reference the container took over. */
	virtual bool removeView (CView* view, bool withForget = true);
	virtual bool removeAll (bool withForget = true);
	bool isChild (CView* view) const;
	uint32_t getNbViews () const { return static_cast<uint32_t> (children.size ()); }
	CView* getView (uint32_t index) const;
	const CViewList& getChildren () const { return children; }
	/** Moves view to position newIndex of the drawing order. */
	virtual bool changeViewZOrder (CView* view, uint32_t newIndex);
	/** The topmost child under where (in the coordinates of the container's size). */
	virtual CView* getViewAt (const CPoint& where, const GetViewOptions& options = GetViewOptions ()) const;
	/** The child that receives the moves and the release of the drag in progress, if any. */
	CView* getMouseDownView () const { return mouseDownView; }

	//-- look
	virtual void setBackgroundColor (const CColor& color);
	const CColor& getBackgroundColor () const { return backgroundColor; }
	virtual void setBackgroundOffset (const CPoint& offset) { backgroundOffset = offset; }
	const CPoint& getBackgroundOffset () const { return backgroundOffset; }
	/** The transform from the children's coordinates to the container's own, before the
	    container's offset in its parent; zooming scales through it. */
	virtual void setTransform (const CGraphicsTransform& transform);
	const CGraphicsTransform& getTransform () const { return transform; }

	//-- CView
	void draw (CDrawContext* context) override;
	void drawRect (CDrawContext* context, const CRect& updateRect) override;
	virtual void drawBackgroundRect (CDrawContext* context, const CRect& rect);
	/** rect is in the children's coordinates. */
	void invalidRect (const CRect& rect) override;
	void invalid () override;
	bool isDirty () const override;
	void onMouseDownEvent (MouseDownEvent& event) override;
	void onMouseMoveEvent (MouseMoveEvent& event) override;
	void onMouseUpEvent (MouseUpEvent& event) override;
	void onMouseCancelEvent (MouseCancelEvent& event) override;
	void onMouseWheelEvent (MouseWheelEvent& event) override;
	bool attached (CView* parent) override;
	bool removed (CView* parent) override;
	CPoint& localToFrame (CPoint& point) const override;
	CPoint& frameToLocal (CPoint& point) const override;
	CViewContainer* asViewContainer () override { return this; }
	const CViewContainer* asViewContainer () const override { return this; }

	CLASS_METHODS (CViewContainer, CView)

protected:
	/** Maps a point from the container's own (parent) coordinates into its children's. */
	CPoint toChildCoordinates (const CPoint& where) const;
	/** Maps a rectangle from the children's coordinates into the container's own. */
	CRect toParentCoordinates (const CRect& childRect) const;
	/** The container's area in its children's coordinates. */
	CRect childBounds () const;

private:
	/** Offers event to the children under its position, topmost first, until one consumes it
	    or an opaque one declines; answers the child that consumed it. */
	template <typename EventType, typename Handler>
	CView* offerToChildrenUnderMouse (EventType& event, Handler&& handler);
	template <typename EventType, typename Handler>
	void forwardToMouseDownView (EventType& event, Handler&& handler);

	CViewList children;
	CView* mouseDownView {nullptr};
	CGraphicsTransform transform;
	CColor backgroundColor {0, 0, 0, 255};
	CPoint backgroundOffset;
};

} // namespace VSTGUI

// The base of everything on screen: a rectangle in its parent, drawing, mouse and keyboard.
#pragma once

#include "cbitmap.h"
#include "cbuttonstate.h"
#include "crect.h"
#include "events.h"
#include "vstguifwd.h"

namespace VSTGUI {

class CView : public CBaseObject
{
public:
	/** size is the view's rectangle in the coordinates of its parent container. */
	explicit CView (const CRect& size);
	CView (const CView& view);
	~CView () noexcept override;
	CView& operator= (const CView&) = delete;

	//-- drawing
	/** Draws the view into context; the view's size is in the context's coordinates. */
	virtual void draw (CDrawContext* context);
	/** Draws the view for a repaint of updateRect (in the same coordinates as the view's size). */
	virtual void drawRect (CDrawContext* context, const CRect& updateRect);
	virtual bool checkUpdate (const CRect& updateRect) const { return updateRect.rectOverlap (size); }
	virtual bool isDirty () const { return dirty; }
	virtual void setDirty (bool state = true) { dirty = state; }
	/** Asks for a repaint of rect, given in the coordinates of the view's size. */
	virtual void invalidRect (const CRect& rect);
	/** Asks for a repaint of the whole view. */
	virtual void invalid () { invalidRect (size); }

	//-- legacy mouse interface: where is in the coordinates of the view's size
	virtual CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons);
	virtual CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons);
	virtual CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons);
	virtual CMouseEventResult onMouseCancel ();

	//-- event interface: by default the mouse events call the legacy operations and count as
	//   consumed when those answer kMouseEventHandled
	virtual void onMouseDownEvent (MouseDownEvent& event);
	virtual void onMouseMoveEvent (MouseMoveEvent& event);
	virtual void onMouseUpEvent (MouseUpEvent& event);
	virtual void onMouseCancelEvent (MouseCancelEvent& event);
	virtual void onMouseWheelEvent (MouseWheelEvent& event);
	virtual void onKeyboardEvent (KeyboardEvent& event);
	/** Hands event to the operation for its type. */
	virtual void dispatchEvent (Event& event);

	/** True when where (in the coordinates of the view's size) lies in the mouseable area. */
	virtual bool hitTest (const CPoint& where, const Event& event = noEvent ());
	virtual void setMouseEnabled (bool state = true) { mouseEnabled = state; }
	bool getMouseEnabled () const { return mouseEnabled; }
	virtual void setMouseableArea (const CRect& rect) { mouseableArea = rect; }
	const CRect& getMouseableArea () const { return mouseableArea; }

	//-- size
	const CRect& getViewSize () const { return size; }
	/** Sets the size and, when the mouseable area was the old size, the mouseable area too. */
	virtual void setViewSize (const CRect& rect, bool invalid = true);
	CCoord getWidth () const { return size.getWidth (); }
	CCoord getHeight () const { return size.getHeight (); }
	virtual bool sizeToFit () { return false; }
	/** Maps a point in this view's coordinates to frame coordinates, and back. */
	virtual CPoint& localToFrame (CPoint& point) const;
	virtual CPoint& frameToLocal (CPoint& point) const;

	//-- look
	virtual void setVisible (bool state);
	bool isVisible () const { return visible; }
	virtual void setTransparency (bool state) { transparent = state; }
	bool getTransparency () const { return transparent; }
	virtual void setAlphaValue (float alpha);
	float getAlphaValue () const { return alphaValue; }
	virtual void setBackground (CBitmap* background);
	CBitmap* getBackground () const { return background; }
	virtual void setDisabledBackground (CBitmap* background);
	CBitmap* getDisabledBackground () const { return disabledBackground; }
	/** The bitmap that draw uses: the disabled one while the mouse is disabled and one is set. */
	CBitmap* getDrawBackground () const;

	//-- focus
	virtual void setWantsFocus (bool state) { focusWanted = state; }
	bool wantsFocus () const { return focusWanted; }
	virtual void takeFocus () {}
	virtual void looseFocus () {}

	//-- hierarchy
	/** Called when the view enters an attached view tree; parent is null for the root. */
	virtual bool attached (CView* parent);
	/** Called when the view leaves its attached view tree. */
	virtual bool removed (CView* parent);
	bool isAttached () const { return attachedToTree; }
	CView* getParentView () const { return parentView; }
	CFrame* getFrame () const { return parentFrame; }
	bool isSubview () const { return subview; }
	void setSubviewState (bool state) { subview = state; }
	virtual CViewContainer* asViewContainer () { return nullptr; }
	virtual const CViewContainer* asViewContainer () const { return nullptr; }

	CLASS_METHODS (CView, CBaseObject)

protected:
	/** Lets a frame make itself the frame of its own tree. */
	void setParentFrame (CFrame* frame) { parentFrame = frame; }

private:
	CRect size;
	CRect mouseableArea;
	SharedPointer<CBitmap> background;
	SharedPointer<CBitmap> disabledBackground;
	CView* parentView {nullptr};
	CFrame* parentFrame {nullptr};
	float alphaValue {1.f};
	bool dirty {false};
	bool mouseEnabled {true};
	bool visible {true};
	bool transparent {false};
	bool focusWanted {false};
	bool attachedToTree {false};
	bool subview {false};
};

} // namespace VSTGUI

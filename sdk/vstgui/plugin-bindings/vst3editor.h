// A VST 3 editor built from a UI description: the template's view tree in a frame, each control
// bound to the controller's parameter whose ID is its tag, zoom, and the right-click menu.
#pragma once

#include "pluginterfaces/vst/ivstplugview.h"
#include "public.sdk/source/vst/vstguieditor.h"
#include "vstgui/lib/controls/icommandmenuitemtarget.h"
#include "vstgui/uidescription/icontroller.h"

#include <map>
#include <string>
#include <vector>

namespace VSTGUI {

class VST3Editor;
class ParameterChangeListener;
class UIDescription;

/** What an editor asks of its delegate while it builds its views, opens, closes, zooms and
    shows its right-click menu. */
class IVST3EditorDelegate
{
public:
	virtual ~IVST3EditorDelegate () = default;

	/** A view for a node with a "custom-view-name", or null to let the view factory make it. */
	virtual CView* createCustomView (UTF8StringPtr name, const UIAttributes& attributes,
	                                 const IUIDescription* description, VST3Editor* editor) = 0;
	/** Sees each view once built; answers the view to use. */
	virtual CView* verifyView (CView* view, const UIAttributes& attributes, const IUIDescription* description,
	                           VST3Editor* editor) = 0;
	/** The parameter at pos (window coordinates) where no bound control lies; true when found. */
	virtual bool findParameter (const CPoint& pos, Steinberg::Vst::ParamID& paramID, VST3Editor* editor) = 0;
	/** True for a parameter that the host must not be shown. */
	virtual bool isPrivateParameter (const Steinberg::Vst::ParamID paramID) = 0;
	virtual void didOpen (VST3Editor* editor) = 0;
	virtual void willClose (VST3Editor* editor) = 0;
	/** The menu for a right click at pos (window coordinates), with one reference for the
	    caller, or null. */
	virtual COptionMenu* createContextMenu (const CPoint& pos, VST3Editor* editor) = 0;
	virtual IController* createSubController (UTF8StringPtr name, const IUIDescription* description,
	                                          VST3Editor* editor) = 0;
	virtual void onZoomChanged (VST3Editor* editor, double newZoom) = 0;
};

/** A delegate that changes nothing: no custom views, no parameters of its own, no menu. */
class VST3EditorDelegate : public IVST3EditorDelegate
{
public:
	CView* createCustomView (UTF8StringPtr name, const UIAttributes& attributes,
	                         const IUIDescription* description, VST3Editor* editor) override;
	CView* verifyView (CView* view, const UIAttributes& attributes, const IUIDescription* description,
	                   VST3Editor* editor) override;
	bool findParameter (const CPoint& pos, Steinberg::Vst::ParamID& paramID, VST3Editor* editor) override;
	bool isPrivateParameter (const Steinberg::Vst::ParamID paramID) override;
	void didOpen (VST3Editor* editor) override;
	void willClose (VST3Editor* editor) override;
	COptionMenu* createContextMenu (const CPoint& pos, VST3Editor* editor) override;
	IController* createSubController (UTF8StringPtr name, const IUIDescription* description,
	                                  VST3Editor* editor) override;
	void onZoomChanged (VST3Editor* editor, double newZoom) override;
};

class VST3Editor : public Steinberg::Vst::VSTGUIEditor,
                   public Steinberg::Vst::IParameterFinder,
                   public IController,
                   public IViewAddedRemovedObserver,
                   public IMouseObserver,
                   public CommandMenuItemTargetAdapter
{
public:
	/** An editor for controller showing the template templateName of the UI description file
	    xmlFile (a resource name, see resolveResourcePath), which is read now. The controller is
	    the delegate when it is an IVST3EditorDelegate. */
	VST3Editor (Steinberg::Vst::EditController* controller, UTF8StringPtr templateName, UTF8StringPtr xmlFile);

	//-- zoom
	/** Does nothing for the current factor, one that is not a positive number, or one at which
	    the template would not fit a window (VSTGUIEditor::isWindowSize). Otherwise keeps it and,
	    while the editor is open, zooms the frame to the content scale factor times it (asking the
	    host for the window size) and tells the delegate. */
	void setZoomFactor (double factor);
	double getZoomFactor () const { return zoomFactor; }
	/** The factors the right-click menu offers, in the order given. */
	void setAllowedZoomFactors (std::vector<double> zoomFactors) { allowedZoomFactors = std::move (zoomFactors); }
	const std::vector<double>& getAllowedZoomFactors () const { return allowedZoomFactors; }

	void setDelegate (IVST3EditorDelegate* newDelegate) { delegate = newDelegate; }
	IVST3EditorDelegate* getDelegate () const { return delegate; }
	/** The parsed UI description, or null when the file could not be read. */
	UIDescription* getUIDescription () const { return description; }

	//-- IPlugView
	/** kResultTrue: the host may offer to resize the window. */
	Steinberg::tresult PLUGIN_API canResize () override;
	/** The editor's size is the template's at the zoom: rect keeps its origin and takes that size.
	    kInvalidArgument, with rect unchanged, for a rectangle that is no window rectangle
	    (VSTGUIEditor::isWindowRect) or whose origin leaves no room for that size. */
	Steinberg::tresult PLUGIN_API checkSizeConstraint (Steinberg::ViewRect* rect) override;
	/** The editor keeps the template's size at the zoom whatever the host's window: as a view
	    that cannot resize, it answers kResultTrue and stays as it is (its size is still that of
	    the template). kInvalidArgument, with nothing changed, for a rectangle that is no window
	    rectangle. */
	Steinberg::tresult PLUGIN_API onSize (Steinberg::ViewRect* newSize) override;
	//-- IPlugViewContentScaleSupport
	/** The window's scale: the frame is zoomed by it times the zoom factor. kInvalidArgument for
	    a factor that is not a positive number or at which the template would not fit a window. */
	Steinberg::tresult PLUGIN_API setContentScaleFactor (ScaleFactor factor) override;
	//-- IParameterFinder
	/** The parameter of the bound control at the position (window coordinates), unless the
	    delegate calls it private; where no bound control lies, the delegate's answer. */
	Steinberg::tresult PLUGIN_API findParameter (Steinberg::int32 xPos, Steinberg::int32 yPos,
	                                             Steinberg::Vst::ParamID& resultTag) override;

	//-- IMouseObserver
	/** A mouse-down with exactly the right button brings up the context menu: the delegate's
	    menu, with a "UI Zoom" submenu of the allowed zoom factors after it (and a separator when
	    the delegate's menu has entries) while there are any. Where the host gives a context menu
	    (IComponentHandler3, for the parameter under the mouse or for none) the entries go into
	    the host's menu and the host pops it up; otherwise the editor pops up its menu when it has
	    entries. The popup waits until the frame has dispatched the event; the event counts as
	    consumed when a menu is shown. Other events are left alone. */
	void onMouseEvent (MouseEvent& event, CFrame* frame) override;
	//-- ICommandMenuItemTarget
	/** A "Zoom" item zooms to the allowed factor at the item's tag (nothing for a tag outside the
	    list) and answers true; items of other categories answer false. */
	bool onCommandMenuItemSelected (CCommandMenuItem* item) override;

	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;
	REFCOUNT_METHODS (VSTGUIEditor)

protected:
	~VST3Editor () override;

	bool PLUGIN_API open (void* parent, const PlatformType& type) override;
	void PLUGIN_API close () override;

	//-- IController
	CView* createView (const UIAttributes& attributes, const IUIDescription* description) override;
	CView* verifyView (CView* view, const UIAttributes& attributes, const IUIDescription* description) override;
	IController* createSubController (UTF8StringPtr name, const IUIDescription* description) override;
	//-- IControlListener
	void valueChanged (CControl* control) override;
	void controlBeginEdit (CControl* control) override;
	void controlEndEdit (CControl* control) override;
	void controlTagWillChange (CControl* control) override;
	void controlTagDidChange (CControl* control) override;
	//-- VSTGUIEditorInterface
	/** Shows the parameter changes that arrived on other threads since the last idle tick. */
	void doIdleStuff () override;
	//-- IViewAddedRemovedObserver: the controls in the open frame are the bound ones
	void onViewAdded (CFrame* frame, CView* view) override;
	void onViewRemoved (CFrame* frame, CView* view) override;

	/** The delegate, not owned; may be null. */
	IVST3EditorDelegate* delegate {nullptr};
	std::vector<double> allowedZoomFactors;
	double zoomFactor {1.};
	double contentScaleFactor {1.};
	SharedPointer<UIDescription> description;
	std::string viewName;

private:
	using Binding = Steinberg::IPtr<ParameterChangeListener>;

	void bindControl (CControl* control);
	void unbindControl (CControl* control);
	/** The binding that holds control, or null. */
	ParameterChangeListener* bindingOf (const CControl* control) const;
	/** The template's size at scale (zoom times content scale), in window coordinates. */
	CPoint templateSizeAt (double scale) const;
	/** True when the template at scale fits a window. */
	bool fitsAWindowAt (double scale) const;
	/** The template's size at the zoom and content scale. */
	Steinberg::ViewRect scaledTemplateRect () const;
	/** Before the frame opens, the view's size (the host's getSize) is the template's at the zoom
	    and content scale. */
	void takeScaledTemplateSize ();
	SharedPointer<COptionMenu> createContextMenu (const CPoint& where);
	SharedPointer<COptionMenu> createZoomMenu ();
	/** True when the host gave a context menu, which then shows menu's entries. */
	bool showInHostMenu (COptionMenu* menu, const CPoint& where, CFrame& eventFrame);

	CPoint templateSize;
	std::map<Steinberg::Vst::ParamID, Binding> bindings;
};

} // namespace VSTGUI

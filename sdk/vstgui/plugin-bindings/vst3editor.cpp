/*
 * Implements an editor that builds its view tree from a parsed UI description, places it in a
 * frame, and ties each control whose listener is the editor to the controller parameter named by
 * its tag. The frame's view-added and view-removed callbacks keep the bindings map in step with
 * the attached controls. Control callbacks route edits through that map, and idle ticks show
 * deferred parameter changes. Zoom and content scale multiply into the frame's zoom and, while the
 * editor is closed, into the size reported to the host. Right mouse-downs build a menu from the
 * delegate and the allowed zoom factors, and it pops up after the current event, inside the host's
 * menu when the host supplies one.
 */
#include "vstgui/plugin-bindings/vst3editor.h"

#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "sorvanesdk/vstgui/plugin-bindings/hostcontextmenu.h"
#include "sorvanesdk/vstgui/plugin-bindings/parameterchangelistener.h"
#include "vstgui/lib/controls/coptionmenu.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uidescription.h"
#include "vstgui/uidescription/uiviewcreator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

namespace VSTGUI {

using namespace Steinberg;

//-- VST3EditorDelegate -------------------------------------------------------------------------

CView* VST3EditorDelegate::createCustomView (UTF8StringPtr, const UIAttributes&, const IUIDescription*, VST3Editor*)
{
	return nullptr;
}

CView* VST3EditorDelegate::verifyView (CView* view, const UIAttributes&, const IUIDescription*, VST3Editor*)
{
	return view;
}

bool VST3EditorDelegate::findParameter (const CPoint&, Vst::ParamID&, VST3Editor*) { return false; }

bool VST3EditorDelegate::isPrivateParameter (const Vst::ParamID) { return false; }

void VST3EditorDelegate::didOpen (VST3Editor*) {}

void VST3EditorDelegate::willClose (VST3Editor*) {}

COptionMenu* VST3EditorDelegate::createContextMenu (const CPoint&, VST3Editor*) { return nullptr; }

IController* VST3EditorDelegate::createSubController (UTF8StringPtr, const IUIDescription*, VST3Editor*)
{
	return nullptr;
}

void VST3EditorDelegate::onZoomChanged (VST3Editor*, double) {}

//-- VST3Editor ---------------------------------------------------------------------------------

namespace {

constexpr const char* kZoomCategory = "Zoom";

/** Runs func once the frame has dispatched the event in progress, or now outside a dispatch. */
void afterEvent (CFrame& frame, CFrame::EventProcessingFunction&& func)
{
	if (!frame.doAfterEventProcessing (std::move (func)))
		func ();
}

/** The factor in per cent, truncated, as the zoom items show it. */
int zoomPercent (double factor)
{
	const double percent = factor * 100.;
	// The negated comparisons also reject NaN, which fails both tests, so bad factors show as 0
	// instead of reaching the cast; 1.5 gives 150, and 0.333 gives 33.
	if (!(percent > INT_MIN) || !(percent < INT_MAX))
		return 0;
	return static_cast<int> (percent);
}

// 0 and -1 fail, NaN and infinities fail, and 1.25 passes.
bool isPositiveNumber (double value) { return value > 0. && std::isfinite (value); }

} // namespace

VST3Editor::VST3Editor (Vst::EditController* controller, UTF8StringPtr templateName, UTF8StringPtr xmlFile)
: VSTGUIEditor (controller), viewName (templateName ? templateName : "")
{
	// The controller becomes the delegate only when it implements the interface; otherwise
	// delegate stays null until setDelegate.
	delegate = dynamic_cast<IVST3EditorDelegate*> (controller);
	description = makeOwned<UIDescription> (CResourceDescription (xmlFile));
	// A failed parse leaves description null, which makes every later open fail.
	if (!description->parse ())
		description = nullptr;
	else if (auto attributes = description->getViewAttributes (viewName.c_str ()))
		attributes->getPointAttribute (UIViewCreator::kAttrSize, templateSize);
	// The host may ask for the size before open, so the rect is set from the template now.
	takeScaledTemplateSize ();
}

VST3Editor::~VST3Editor () { close (); }

tresult PLUGIN_API VST3Editor::queryInterface (const TUID iid, void** obj)
{
	QUERY_INTERFACE (iid, obj, Vst::IParameterFinder::iid, Vst::IParameterFinder)
	return VSTGUIEditor::queryInterface (iid, obj);
}

// A 400 by 300 template at scale 1.5 gives 600 by 450.
CPoint VST3Editor::templateSizeAt (double scale) const { return CPoint (templateSize.x * scale, templateSize.y * scale); }

bool VST3Editor::fitsAWindowAt (double scale) const
{
	const CPoint size = templateSizeAt (scale);
	return isWindowSize (size.x, size.y);
}

ViewRect VST3Editor::scaledTemplateRect () const
{
	const CPoint size = templateSizeAt (zoomFactor * contentScaleFactor);
	// Only a template that fits a window has a size the host can be told.
	if (!isWindowSize (size.x, size.y))
		return ViewRect ();
	// Rounds to nearest: 400 at scale 1.333 is 533.2, reported as 533.
	return ViewRect (0, 0, static_cast<int32> (std::lround (size.x)), static_cast<int32> (std::lround (size.y)));
}

void VST3Editor::takeScaledTemplateSize () { setRect (scaledTemplateRect ()); }

//-- opening and closing ------------------------------------------------------------------------

bool PLUGIN_API VST3Editor::open (void* parent, const PlatformType& type)
{
	// A second open while a frame exists fails, and so does an editor without a description.
	if (frame || !description)
		return false;
	auto view = description->createView (viewName.c_str (), this);
	if (!view)
		return false;
	// The frame starts at the unzoomed view's size, and the setZoom below scales it.
	frame = new CFrame (CRect (0., 0., view->getWidth (), view->getHeight ()), this);
	frame->setTransparency (true);
	frame->addView (view);
	frame->setZoom (zoomFactor * contentScaleFactor);
	// The mouse observer sends right clicks to onMouseEvent, and the added/removed observer drives
	// bindControl and unbindControl.
	frame->registerMouseObserver (this);
	frame->setViewAddedRemovedObserver (this);
	if (!frame->open (parent, type))
	{
		// The observer is detached before the failed frame closes, so nothing the frame does while
		// closing calls back into the bindings.
		frame->setViewAddedRemovedObserver (nullptr);
		// exchange clears the member before close runs, so frame already reads null if the editor
		// is re-entered during close.
		std::exchange (frame, nullptr)->close ();
		return false;
	}
	if (delegate)
		delegate->didOpen (this);
	return true;
}

void PLUGIN_API VST3Editor::close ()
{
	if (!frame)
		return;
	// The delegate hears willClose while the frame and its views still exist.
	if (delegate)
		delegate->willClose (this);
	frame->unregisterMouseObserver (this);
	frame->setViewAddedRemovedObserver (nullptr);
	// All bindings go at once, because the observer is already detached and onViewRemoved will not
	// trim them.
	bindings.clear ();
	std::exchange (frame, nullptr)->close ();
}

//-- building the views -------------------------------------------------------------------------

CView* VST3Editor::createView (const UIAttributes& attributes, const IUIDescription* uiDescription)
{
	// Only nodes that name a custom view go to the delegate; null lets the view factory build the
	// node.
	auto name = attributes.getAttributeValue (UIViewCreator::kAttrCustomViewName);
	if (!delegate || !name)
		return nullptr;
	return delegate->createCustomView (name->c_str (), attributes, uiDescription, this);
}

CView* VST3Editor::verifyView (CView* view, const UIAttributes& attributes, const IUIDescription* uiDescription)
{
	if (!delegate)
		return view;
	return delegate->verifyView (view, attributes, uiDescription, this);
}

IController* VST3Editor::createSubController (UTF8StringPtr name, const IUIDescription* uiDescription)
{
	return delegate ? delegate->createSubController (name, uiDescription, this) : nullptr;
}

//-- parameter binding --------------------------------------------------------------------------

void VST3Editor::bindControl (CControl* control)
{
	// Only the controls built to report to this editor follow its parameters; -1 means no tag.
	if (control->getListener () != static_cast<IControlListener*> (this) || control->getTag () == -1)
		return;
	const auto id = static_cast<Vst::ParamID> (control->getTag ());
	// Controls that share a tag share one listener, so only the first control with that tag needs
	// the controller's parameter object.
	auto it = bindings.find (id);
	if (it == bindings.end ())
	{
		auto controller = getController ();
		auto parameter = controller ? controller->getParameterObject (id) : nullptr;
		// A tag with no such parameter leaves the control unbound.
		if (!parameter)
			return;
		// owned takes over the new listener's first reference, so the map's pointer holds it.
		it = bindings.emplace (id, Steinberg::owned (new ParameterChangeListener (controller, parameter))).first;
	}
	it->second->addControl (control);
}

void VST3Editor::unbindControl (CControl* control)
{
	// Searches every binding instead of looking up the tag, so the control is found under
	// whichever tag it was bound.
	for (auto it = bindings.begin (); it != bindings.end (); ++it)
	{
		if (!it->second->containsControl (control))
			continue;
		it->second->removeControl (control);
		// The loop returns right after erase, so the invalidated iterator is never advanced.
		if (it->second->empty ())
			bindings.erase (it);
		return;
	}
}

ParameterChangeListener* VST3Editor::bindingOf (const CControl* control) const
{
	auto it = bindings.find (static_cast<Vst::ParamID> (control->getTag ()));
	// A matching tag is not enough: a control that reports elsewhere, or was never bound, fails
	// the containment check.
	if (it == bindings.end () || !it->second->containsControl (control))
		return nullptr;
	return it->second;
}

void VST3Editor::onViewAdded (CFrame*, CView* view)
{
	if (auto control = dynamic_cast<CControl*> (view))
		bindControl (control);
}

void VST3Editor::onViewRemoved (CFrame*, CView* view)
{
	if (auto control = dynamic_cast<CControl*> (view))
		unbindControl (control);
}

void VST3Editor::controlTagWillChange (CControl* control) { unbindControl (control); }

void VST3Editor::controlTagDidChange (CControl* control)
{
	// Only controls attached to this editor's open frame are rebound; the others get bound when
	// they are added.
	if (frame && control->isAttached () && control->getFrame () == frame)
		bindControl (control);
}

void VST3Editor::doIdleStuff ()
{
	// A binding's control may go (and its binding with it) while a binding is shown: the walk
	// goes on from the next parameter ID, not from an iterator that may be gone. Each idle tick
	// and paint runs this, so it copies nothing.
	for (auto it = bindings.begin (); it != bindings.end (); )
	{
		const Vst::ParamID id = it->first;
		// shown holds a reference, so the listener outlives its map entry if showing the change
		// erases that entry.
		const Binding shown = it->second;
		shown->showDeferredChange ();
		// upper_bound finds the next ID after id whether or not id's entry still exists.
		it = bindings.upper_bound (id);
	}
}

void VST3Editor::valueChanged (CControl* control)
{
	if (auto binding = bindingOf (control))
		binding->performEdit (control->getValueNormalized (), control);
}

void VST3Editor::controlBeginEdit (CControl* control)
{
	if (auto binding = bindingOf (control))
		binding->beginEdit ();
}

void VST3Editor::controlEndEdit (CControl* control)
{
	if (auto binding = bindingOf (control))
		binding->endEdit ();
}

tresult PLUGIN_API VST3Editor::findParameter (int32 xPos, int32 yPos, Vst::ParamID& resultTag)
{
	const CPoint where (xPos, yPos);
	if (frame)
	{
		// Searches deep for the mouse-enabled view at the point.
		auto view = frame->getViewAt (where, GetViewOptions ().deep ().mouseEnabled ());
		auto control = dynamic_cast<CControl*> (view);
		if (auto binding = control ? bindingOf (control) : nullptr)
		{
			// A private parameter is hidden from the host, and the delegate's own findParameter is
			// not asked.
			if (delegate && delegate->isPrivateParameter (binding->getParameterID ()))
				return kResultFalse;
			resultTag = binding->getParameterID ();
			return kResultTrue;
		}
	}
	// Only reached when no bound control lies at the point, or while no frame is open.
	if (delegate && delegate->findParameter (where, resultTag, this))
		return kResultTrue;
	return kResultFalse;
}

//-- size and zoom ------------------------------------------------------------------------------

void VST3Editor::setZoomFactor (double factor)
{
	// Every check comes before any change, so a rejected factor leaves the zoom as it was; factor
	// 2 at content scale 1.5 must fit a window at 3.
	if (factor == zoomFactor || !isPositiveNumber (factor) || !fitsAWindowAt (factor * contentScaleFactor))
		return;
	zoomFactor = factor;
	if (!frame)
		return takeScaledTemplateSize ();
	frame->setZoom (zoomFactor * contentScaleFactor);
	if (delegate)
		delegate->onZoomChanged (this, zoomFactor);
}

tresult PLUGIN_API VST3Editor::setContentScaleFactor (ScaleFactor factor)
{
	if (!isPositiveNumber (factor) || !fitsAWindowAt (zoomFactor * factor))
		return kInvalidArgument;
	return answerWithoutThrowing (kResultFalse, [&] () -> tresult {
		// Unlike setZoomFactor, an unchanged factor is applied again instead of being ignored.
		contentScaleFactor = factor;
		if (frame)
			frame->setZoom (zoomFactor * contentScaleFactor);
		else
			takeScaledTemplateSize ();
		return kResultTrue;
	});
}

tresult PLUGIN_API VST3Editor::canResize () { return kResultTrue; }

tresult PLUGIN_API VST3Editor::checkSizeConstraint (ViewRect* rect)
{
	if (!rect || !isWindowRect (*rect))
		return kInvalidArgument;
	const ViewRect size = scaledTemplateRect ();
	// Sums in 64 bits, so an origin near the int32 limit cannot overflow; left 100 with width 600
	// gives right 700.
	const int64 right = static_cast<int64> (rect->left) + size.getWidth ();
	const int64 bottom = static_cast<int64> (rect->top) + size.getHeight ();
	if (right > std::numeric_limits<int32>::max () || bottom > std::numeric_limits<int32>::max ())
		return kInvalidArgument;
	rect->right = static_cast<int32> (right);
	rect->bottom = static_cast<int32> (bottom);
	return kResultTrue;
}

tresult PLUGIN_API VST3Editor::onSize (ViewRect* newSize)
{
	if (!newSize || !isWindowRect (*newSize))
		return kInvalidArgument;
	// The frame already has the template's size at the zoom, to the fraction of a pixel: a window
	// of another size, or of the same size rounded to whole pixels, would shift every later zoom.
	takeScaledTemplateSize ();
	return kResultTrue;
}

//-- the right-click menu -----------------------------------------------------------------------

void VST3Editor::onMouseEvent (MouseEvent& event, CFrame* eventFrame)
{
	if (event.type != EventType::MouseDown || !event.buttonState.isRight () || !eventFrame)
		return;
	const CPoint where (event.mousePosition);
	// This is the delegate's menu with the zoom submenu, or null when neither exists.
	auto menu = createContextMenu (where);
	// The host's menu takes priority whenever the host gives one, even when the editor has no menu
	// of its own.
	if (showInHostMenu (menu, where, *eventFrame))
	{
		event.consumed = true;
		return;
	}
	if (!menu || menu->getNbEntries () == 0)
		return;
	// The lambda holds references to the frame and the menu, so both survive until the deferred
	// popup runs.
	SharedPointer<CFrame> popupFrame (eventFrame);
	afterEvent (*eventFrame, [menu, popupFrame, where] () { menu->popup (popupFrame, where); });
	event.consumed = true;
}

SharedPointer<COptionMenu> VST3Editor::createContextMenu (const CPoint& where)
{
	SharedPointer<COptionMenu> menu;
	if (delegate)
		menu = owned (delegate->createContextMenu (where, this));
	if (allowedZoomFactors.empty ())
		return menu;
	if (!menu)
		menu = makeOwned<COptionMenu> ();
	else if (menu->getNbEntries () > 0)
		menu->addSeparator ();
	// The separator goes only between the delegate's entries and the zoom item, never at the top.
	menu->addEntry (createZoomMenu (), "UI Zoom");
	return menu;
}

SharedPointer<COptionMenu> VST3Editor::createZoomMenu ()
{
	auto zoomMenu = makeOwned<COptionMenu> ();
	// Each item's tag is its index in allowedZoomFactors, which onCommandMenuItemSelected reads
	// back; factors {1, 1.5, 2} give tags 0, 1 and 2 with titles 100%, 150% and 200%.
	int32_t tag = 0;
	for (const double factor : allowedZoomFactors)
	{
		char title[32];
		std::snprintf (title, sizeof (title), "%d%%", zoomPercent (factor));
		auto item = zoomMenu->addEntry (
		    new CCommandMenuItem (CCommandMenuItem::Desc (title, tag++, this, kZoomCategory, title)));
		// An exact comparison is enough, because zoomFactor only ever takes values exactly as they
		// were passed in.
		if (factor == zoomFactor)
			item->setChecked (true);
	}
	return zoomMenu;
}

bool VST3Editor::showInHostMenu (COptionMenu* menu, const CPoint& where, CFrame& eventFrame)
{
	auto controller = getController ();
	// FUnknownPtr asks the handler for IComponentHandler3; a handler without it gives null, and
	// the editor's own menu is used instead.
	FUnknownPtr<Vst::IComponentHandler3> handler (controller ? controller->getComponentHandler () : nullptr);
	if (!handler)
		return false;
	Vst::ParamID paramID = 0;
	const bool found =
	    findParameter (static_cast<int32> (where.x), static_cast<int32> (where.y), paramID) == kResultTrue;
	IPtr<Vst::IContextMenu> hostMenu =
	    Steinberg::owned (handler->createContextMenu (this, found ? &paramID : nullptr));
	if (!hostMenu)
		return false;
	if (menu)
		addEntriesToHostMenu (*menu, *hostMenu);
	// The lambda's copy of hostMenu keeps the host's menu alive until the deferred popup runs.
	afterEvent (eventFrame, [hostMenu, where] () {
		hostMenu->popup (static_cast<UCoord> (where.x), static_cast<UCoord> (where.y));
	});
	return true;
}

bool VST3Editor::onCommandMenuItemSelected (CCommandMenuItem* item)
{
	if (!item || !item->isCommandCategory (kZoomCategory))
		return false;
	const auto index = static_cast<size_t> (item->getTag ());
	// The tag is checked to be non-negative first, because the cast turns -1 into a huge index.
	if (item->getTag () >= 0 && index < allowedZoomFactors.size ())
		setZoomFactor (allowedZoomFactors[index]);
	// Answers true even for an out-of-range tag, since the item still belongs to this editor's
	// zoom category.
	return true;
}

} // namespace VSTGUI

// The VST 3 plug-in view over a VSTGUI frame: the host attaches it to a parent window, sizes it,
// and hands it wheel and key events; the frame asks the host through it for a new window size.
#pragma once

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"
#include "public.sdk/source/vst/vsteditcontroller.h"
#include "vstgui/lib/cframe.h"

namespace Steinberg {
namespace Vst {

class VSTGUIEditor : public EditorView,
                     public VSTGUI::VSTGUIEditorInterface,
                     public VSTGUI::CBaseObject,
                     public IPlugViewContentScaleSupport
{
public:
	/** controller: the EditController the view belongs to; the view holds a reference on it. */
	explicit VSTGUIEditor (void* controller, ViewRect* size = nullptr);
	~VSTGUIEditor () override;

	/** Makes the frame and opens it in parent; the host's attach calls it. */
	virtual bool PLUGIN_API open (void* parent, const VSTGUI::PlatformType& type) = 0;
	/** Closes the frame; the host's remove calls it. */
	virtual void PLUGIN_API close () = 0;

	//-- IPlugView
	/** "HWND" only; every other type, and a null one, is refused with kInvalidArgument. */
	tresult PLUGIN_API isPlatformTypeSupported (FIDString type) override;
	/** Opens the frame in parent: kResultOk; kInvalidArgument for an unsupported type;
	    kResultFalse for a null parent, a view that is attached already, or a frame that does not
	    open. */
	tresult PLUGIN_API attached (void* parent, FIDString type) override;
	tresult PLUGIN_API removed () override;
	/** The host's new size; the frame follows unless the view asked for that size itself.
	    kInvalidArgument, with nothing changed, for a null rectangle or one that is no window
	    rectangle (see isWindowRect). */
	tresult PLUGIN_API onSize (ViewRect* newSize) override;
	/** A wheel turn at the last mouse position; kResultTrue when a view took it. */
	tresult PLUGIN_API onWheel (float distance) override;
	/** A key (virtual key code, or the character) for the focus view; kResultTrue when a view
	    took it. */
	tresult PLUGIN_API onKeyDown (char16 key, int16 keyCode, int16 modifiers) override;
	tresult PLUGIN_API onKeyUp (char16 key, int16 keyCode, int16 modifiers) override;

	/** The longest side, in pixels, that a window of the view may have. */
	static constexpr int32 kMaxWindowLength = 16384;
	/** True for a rectangle that a window can have: neither empty nor inverted, no side longer
	    than kMaxWindowLength. Computed without overflow for any corners. */
	static bool isWindowRect (const ViewRect& rect);
	/** True for a size (pixels) that a window can have: at least one pixel and at most
	    kMaxWindowLength on each side once rounded. */
	static bool isWindowSize (double width, double height);

	//-- VSTGUIEditorInterface
	/** The knob mode the host set with IEditController2::setKnobMode; circular until it sets one. */
	int32_t getKnobMode () const override;
	/** While attached, asks the host's IPlugFrame for the new size; the host's answer decides. */
	bool beforeSizeChange (const VSTGUI::CRect& newSize, const VSTGUI::CRect& oldSize) override;

	//-- VSTGUI's references to the view are the view's own
	void remember () override { addRef (); }
	void forget () override { release (); }

	OBJ_METHODS (VSTGUIEditor, EditorView)
	DEFINE_INTERFACES
		DEF_INTERFACE (IPlugViewContentScaleSupport)
	END_DEFINE_INTERFACES (EditorView)
	REFCOUNT_METHODS (EditorView)

protected:
	/** Runs body and answers its result; an exception, which must not reach the host, answers
	    failure instead. */
	template <typename Body>
	static tresult answerWithoutThrowing (tresult failure, Body&& body)
	{
		try
		{
			return body ();
		}
		catch (...)
		{
			return failure;
		}
	}

private:
	tresult dispatchKey (VSTGUI::EventType type, char16 key, int16 keyCode, int16 modifiers);

	/** Set while the view and the host agree on a size, so that neither asks the other again. */
	bool resizing {false};
};

} // namespace Vst
} // namespace Steinberg

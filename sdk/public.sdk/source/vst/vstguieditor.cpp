/*
 * Adapts the host's IPlugView calls to a VSTGUI frame. attached opens the frame through the
 * subclass's open and takes the frame's size as the view rectangle; removed closes it. Sizes
 * travel both ways: onSize pushes the host's size into the frame, and beforeSizeChange asks the
 * host's IPlugFrame for the size the frame wants. The shared resizing flag, held by FlagScope,
 * stops either side from asking the other again within one exchange. Wheel and key calls become
 * VSTGUI events, and the bodies that touch the frame run inside answerWithoutThrowing.
 */
#include "public.sdk/source/vst/vstguieditor.h"

#include "pluginterfaces/base/keycodes.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Steinberg {
namespace Vst {

namespace {

using VSTGUI::ModifierKey;
using VSTGUI::VirtualKey;

// VSTGUI numbers its keys as the SDK does, from Back to Equals.
static_assert (static_cast<int32> (VirtualKey::Back) == KEY_BACK, "key codes differ");
static_assert (static_cast<int32> (VirtualKey::F12) == KEY_F12, "key codes differ");
static_assert (static_cast<int32> (VirtualKey::Equals) == KEY_EQUALS, "key codes differ");

VirtualKey virtualKeyOf (int16 keyCode)
{
	// A plain cast works because the static_asserts pin the ends of the range. Any code outside
	// Back..Equals becomes None, and the character must carry the key instead.
	if (keyCode >= KEY_BACK && keyCode <= KEY_EQUALS)
		return static_cast<VirtualKey> (keyCode);
	return VirtualKey::None;
}

char32_t characterOf (char16 key, int16 keyCode)
{
	if (key != 0)
		return key;
	// A nonzero key wins. Otherwise VKEY_FIRST_ASCII maps to 0x30, and the next code up maps to
	// 0x31.
	if (keyCode >= VKEY_FIRST_ASCII)
		return static_cast<char32_t> (keyCode - VKEY_FIRST_ASCII + 0x30);
	return 0;
}

VSTGUI::Modifiers modifiersOf (int16 modifiers)
{
	VSTGUI::Modifiers result;
	if (modifiers & kShiftKey)
		result.add (ModifierKey::Shift);
	if (modifiers & kAlternateKey)
		result.add (ModifierKey::Alt);
	// The SDK's command key becomes VSTGUI's Control and its control key becomes Super; the names
	// do not match one to one.
	if (modifiers & kCommandKey)
		result.add (ModifierKey::Control);
	if (modifiers & kControlKey)
		result.add (ModifierKey::Super);
	return result;
}

/** Sets a flag for the lifetime of the scope, whichever way the scope is left. */
class FlagScope
{
public:
	explicit FlagScope (bool& flag) : flag (flag) { flag = true; }
	~FlagScope () { flag = false; }
	FlagScope (const FlagScope&) = delete;
	FlagScope& operator= (const FlagScope&) = delete;

private:
	bool& flag;
};

/** Whole pixels; lengths outside what a window can have are kept inside the 32-bit range rather
    than left to an undefined conversion. */
int32 pixels (VSTGUI::CCoord length)
{
	// Written as a negation so that NaN joins zero and negative lengths at 0.
	if (!(length > 0.))
		return 0;
	// A length of 3e9 gives the int32 maximum; otherwise the length is rounded to the nearest
	// pixel, so 99.5 gives 100.
	if (length >= static_cast<double> (std::numeric_limits<int32>::max ()))
		return std::numeric_limits<int32>::max ();
	return static_cast<int32> (std::lround (length));
}

ViewRect viewRectOf (const VSTGUI::CRect& size)
{
	return ViewRect (0, 0, pixels (size.getWidth ()), pixels (size.getHeight ()));
}

} // namespace

VSTGUIEditor::VSTGUIEditor (void* controller, ViewRect* size)
: EditorView (static_cast<EditController*> (controller), size)
{
}

VSTGUIEditor::~VSTGUIEditor () = default;

bool VSTGUIEditor::isWindowRect (const ViewRect& rect)
{
	// Widened to int64 so that right minus left cannot overflow. INT32_MAX minus INT32_MIN gives
	// about 4.29e9, which the cap then refuses.
	const int64 width = static_cast<int64> (rect.right) - rect.left;
	const int64 height = static_cast<int64> (rect.bottom) - rect.top;
	return width > 0 && height > 0 && width <= kMaxWindowLength && height <= kMaxWindowLength;
}

bool VSTGUIEditor::isWindowSize (double width, double height)
{
	// The bounds match the rounding in pixels: 0.5 rounds to 1 and 16384.49 rounds to 16384, so
	// every accepted length rounds into 1..kMaxWindowLength.
	const auto fits = [] (double length) { return length >= 0.5 && length < kMaxWindowLength + 0.5; };
	return fits (width) && fits (height);
}

tresult PLUGIN_API VSTGUIEditor::isPlatformTypeSupported (FIDString type)
{
	// The null check comes before strcmp, which must not see a null pointer.
	if (type && std::strcmp (type, kPlatformTypeHWND) == 0)
		return kResultTrue;
	return kInvalidArgument;
}

tresult PLUGIN_API VSTGUIEditor::attached (void* parent, FIDString type)
{
	if (isPlatformTypeSupported (type) != kResultTrue)
		return kInvalidArgument;
	// A view already attached, or one with a frame still alive, is refused, so open never runs
	// twice on one view.
	if (!parent || isAttached () || frame)
		return kResultFalse;
	return answerWithoutThrowing (kResultFalse, [&] () -> tresult {
		// open may report success without making a frame, so both are checked before frame is
		// used.
		if (!open (parent, VSTGUI::PlatformType::kHWND) || !frame)
			return kResultFalse;
		// The rectangle is set before EditorView::attached runs, so the view already has the
		// frame's size when it counts as attached.
		setRect (viewRectOf (frame->getViewSize ()));
		return EditorView::attached (parent, type);
	});
}

tresult PLUGIN_API VSTGUIEditor::removed ()
{
	// The frame is closed only when one exists; the base removed runs in every case.
	if (frame)
		close ();
	return EditorView::removed ();
}

tresult PLUGIN_API VSTGUIEditor::onSize (ViewRect* newSize)
{
	if (!newSize || !isWindowRect (*newSize))
		return kInvalidArgument;
	return answerWithoutThrowing (kResultFalse, [&] () -> tresult {
		// While resizing is set, this size is the host's answer to the view's own request, so the
		// frame is not resized again.
		if (frame && !resizing)
		{
			FlagScope scope (resizing);
			// Inside this scope, beforeSizeChange only records the frame's new size instead of
			// asking the host.
			frame->setSize (newSize->getWidth (), newSize->getHeight ());
		}
		return EditorView::onSize (newSize);
	});
}

bool VSTGUIEditor::beforeSizeChange (const VSTGUI::CRect& newSize, const VSTGUI::CRect& oldSize)
{
	(void)oldSize;
	// Before the host has attached the view it has no window to resize: the view just takes the
	// size, and the host reads it with getSize.
	if (resizing || !isAttached () || !plugFrame)
	{
		// Mid-exchange, or with no host frame, the size is accepted without asking anyone.
		setRect (viewRectOf (newSize));
		return true;
	}
	ViewRect request = viewRectOf (newSize);
	FlagScope scope (resizing);
	// The host's result decides. On success the rectangle stored is request as it stands after the
	// call; on refusal the view's rectangle stays as it was.
	const bool granted = plugFrame->resizeView (this, &request) == kResultTrue;
	if (granted)
		setRect (request);
	return granted;
}

tresult PLUGIN_API VSTGUIEditor::onWheel (float distance)
{
	if (!frame)
		return kResultFalse;
	return answerWithoutThrowing (kResultFalse, [&] () -> tresult {
		VSTGUI::MouseWheelEvent event;
		// The wheel event carries the frame's last known mouse position.
		frame->getCurrentMouseLocation (event.mousePosition);
		event.deltaY = distance;
		frame->platformOnEvent (event);
		return event.consumed ? kResultTrue : kResultFalse;
	});
}

tresult VSTGUIEditor::dispatchKey (VSTGUI::EventType type, char16 key, int16 keyCode, int16 modifiers)
{
	if (!frame)
		return kResultFalse;
	return answerWithoutThrowing (kResultFalse, [&] () -> tresult {
		VSTGUI::KeyboardEvent event (type);
		event.virt = virtualKeyOf (keyCode);
		event.character = characterOf (key, keyCode);
		event.modifiers = modifiersOf (modifiers);
		frame->platformOnEvent (event);
		return event.consumed ? kResultTrue : kResultFalse;
	});
}

tresult PLUGIN_API VSTGUIEditor::onKeyDown (char16 key, int16 keyCode, int16 modifiers)
{
	return dispatchKey (VSTGUI::EventType::KeyDown, key, keyCode, modifiers);
}

tresult PLUGIN_API VSTGUIEditor::onKeyUp (char16 key, int16 keyCode, int16 modifiers)
{
	return dispatchKey (VSTGUI::EventType::KeyUp, key, keyCode, modifiers);
}

int32_t VSTGUIEditor::getKnobMode () const
{
	// The SDK's mode values are translated to VSTGUI's. Any other value, circular included, gives
	// circular.
	switch (EditController::getHostKnobMode ())
	{
		case kRelativCircularMode:
			return VSTGUI::kRelativCircularMode;
		case kLinearMode:
			return VSTGUI::kLinearMode;
		default:
			return VSTGUI::kCircularMode;
	}
}

} // namespace Vst
} // namespace Steinberg

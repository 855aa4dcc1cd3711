/*
 * Builds CControl views, with the CView creator next in the chain. It turns the "control-tag"
 * attribute into both a listener and a numeric tag, and applies the value limits and the wheel
 * step as floats. When reading back, it writes the tag by its declared name if the description has
 * one.
 */
#include "vstgui/uidescription/viewcreator/controlcreator.h"

#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"
#include "vstgui/lib/controls/ccontrol.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/iuidescription.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {
namespace {

// The tag of a declared name; for a name the description does not know, the text read as a
// number. False when it is neither.
bool resolveTag (const std::string& name, const IUIDescription* description, int32_t& tag)
{
	// A -1 from the description means the name is not declared, and the text is then read as a
	// number. An undeclared "42" gives tag 42, while an undeclared "gain" gives no tag.
	int32_t resolved = description ? description->getTagForName (name.c_str ()) : -1;
	if (resolved == -1 && !UIAttributeText::toInteger (name, resolved))
		return false;
	tag = resolved;
	return true;
}

void applyControlTag (CControl& control, const UIAttributes& attributes,
                      const IUIDescription* description)
{
	auto name = attributes.getAttributeValue (kAttrControlTag);
	// A missing or empty tag leaves both the listener and the tag untouched.
	if (!name || name->empty ())
		return;
	// The listener comes first so that it hears the tag change.
	if (description)
		control.setListener (description->getControlListener (name->c_str ()));
	int32_t tag = -1;
	// The listener is already set even when the tag cannot be resolved.
	if (resolveTag (*name, description, tag))
		control.setTag (tag);
}

template <typename Setter>
void applyFloat (const UIAttributes& attributes, const std::string& name, Setter set)
{
	double value = 0.;
	// The attribute is read as a double and narrowed to float for the control's setters; a missing
	// or unreadable value calls no setter.
	if (attributes.getDoubleAttribute (name, value))
		set (static_cast<float> (value));
}

} // namespace

IdStringPtr ControlCreator::getViewName () const { return kCControl; }
IdStringPtr ControlCreator::getBaseViewName () const { return kCView; }
UTF8StringPtr ControlCreator::getDisplayName () const { return "Control"; }

CView* ControlCreator::create (const UIAttributes&, const IUIDescription*) const
{
	// A plain control shows its background bitmap and edits like any control.
	return new CControl (CRect (0, 0, 0, 0), nullptr, -1);
}

bool ControlCreator::apply (CView* view, const UIAttributes& attributes,
                            const IUIDescription* description) const
{
	auto control = dynamic_cast<CControl*> (view);
	if (!control)
		return false;
	// Each of the value settings is applied only when its attribute is present.
	applyControlTag (*control, attributes, description);
	applyFloat (attributes, kAttrDefaultValue, [&] (float v) { control->setDefaultValue (v); });
	applyFloat (attributes, kAttrMinValue, [&] (float v) { control->setMin (v); });
	applyFloat (attributes, kAttrMaxValue, [&] (float v) { control->setMax (v); });
	applyFloat (attributes, kAttrWheelIncValue, [&] (float v) { control->setWheelInc (v); });
	return true;
}

bool ControlCreator::getAttributeNames (StringList& attributeNames) const
{
	for (const auto& name :
	     {kAttrControlTag, kAttrDefaultValue, kAttrMinValue, kAttrMaxValue, kAttrWheelIncValue})
		attributeNames.push_back (name);
	return true;
}

auto ControlCreator::getAttributeType (const string& attributeName) const -> AttrType
{
	if (attributeName == kAttrControlTag)
		return kTagType;
	if (attributeName == kAttrDefaultValue || attributeName == kAttrMinValue ||
	    attributeName == kAttrMaxValue || attributeName == kAttrWheelIncValue)
		return kFloatType;
	return kUnknownType;
}

bool ControlCreator::getAttributeValue (CView* view, const string& attributeName,
                                        string& stringValue, const IUIDescription* desc) const
{
	auto control = dynamic_cast<CControl*> (view);
	if (!control)
		return false;
	// Floats are written with fromFloat, matching the narrowing done in apply. Any name outside
	// these five answers false, so the factory goes on to the CView creator.
	if (attributeName == kAttrControlTag)
	{
		auto name = desc ? desc->lookupControlTagName (control->getTag ()) : nullptr;
		// A tag with no declared name is written as a decimal number, for example 7 as "7", which
		// resolveTag reads back the same way.
		stringValue = name ? name : std::to_string (control->getTag ());
	}
	else if (attributeName == kAttrDefaultValue)
		stringValue = UIAttributeText::fromFloat (control->getDefaultValue ());
	else if (attributeName == kAttrMinValue)
		stringValue = UIAttributeText::fromFloat (control->getMin ());
	else if (attributeName == kAttrMaxValue)
		stringValue = UIAttributeText::fromFloat (control->getMax ());
	else if (attributeName == kAttrWheelIncValue)
		stringValue = UIAttributeText::fromFloat (control->getWheelInc ());
	else
		return false;
	return true;
}

} // UIViewCreator
} // VSTGUI

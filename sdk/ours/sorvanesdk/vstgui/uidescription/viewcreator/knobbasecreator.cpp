/*
 * Maps the knob-base attributes of a UI description onto CKnobBase. apply reads angle-start and
 * angle-range in degrees and stores radians, and takes zoom-factor as it stands. getAttributeValue
 * turns the stored floats back into text, converting the angles back to degrees. Both act only on
 * views that are CKnobBase and return false for any other view.
 */
#include "sorvanesdk/vstgui/uidescription/viewcreator/knobbasecreator.h"

#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"
#include "vstgui/lib/controls/cknob.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {
const char* const kCKnobBase = "CKnobBase";

namespace {

// UI descriptions give angles in degrees; knobs keep radians.
constexpr double kRadiansPerDegree = Constants::pi / 180.;

template <typename Setter>
void applyFloat (const UIAttributes& attributes, const std::string& name, double scale,
                 Setter set)
{
	// An attribute that is absent or does not parse leaves the knob's value as it was; angle-start
	// "135" with the degree scale sets about 2.356 radians.
	double value = 0.;
	if (attributes.getDoubleAttribute (name, value))
		set (static_cast<float> (value * scale));
}

// The knob keeps the angle as a float, so the degrees are shown at float precision.
std::string degreesText (float radians)
{
	// About 2.356 radians divides back to about 135 before the float rounding.
	return UIAttributeText::fromFloat (static_cast<float> (radians / kRadiansPerDegree));
}

} // namespace

IdStringPtr KnobBaseCreator::getViewName () const { return kCKnobBase; }
IdStringPtr KnobBaseCreator::getBaseViewName () const { return kCControl; }
UTF8StringPtr KnobBaseCreator::getDisplayName () const { return "Knob Base"; }

CView* KnobBaseCreator::create (const UIAttributes&, const IUIDescription*) const
{
	// Always null: this creator only applies and reports the three attributes.
	return nullptr;
}

bool KnobBaseCreator::apply (CView* view, const UIAttributes& attributes,
                             const IUIDescription*) const
{
	auto knob = dynamic_cast<CKnobBase*> (view);
	// A view of another type is refused and nothing is applied.
	if (!knob)
		return false;
	applyFloat (attributes, kAttrAngleStart, kRadiansPerDegree,
	            [&] (float v) { knob->setStartAngle (v); });
	applyFloat (attributes, kAttrAngleRange, kRadiansPerDegree,
	            [&] (float v) { knob->setRangeAngle (v); });
	applyFloat (attributes, kAttrZoomFactor, 1., [&] (float v) { knob->setZoomFactor (v); });
	return true;
}

bool KnobBaseCreator::getAttributeNames (StringList& attributeNames) const
{
	// The same three names that getAttributeType and getAttributeValue handle.
	for (const auto& name : {kAttrAngleStart, kAttrAngleRange, kAttrZoomFactor})
		attributeNames.push_back (name);
	return true;
}

auto KnobBaseCreator::getAttributeType (const string& attributeName) const -> AttrType
{
	if (attributeName == kAttrAngleStart || attributeName == kAttrAngleRange ||
	    attributeName == kAttrZoomFactor)
		return kFloatType;
	return kUnknownType;
}

bool KnobBaseCreator::getAttributeValue (CView* view, const string& attributeName,
                                         string& stringValue, const IUIDescription*) const
{
	auto knob = dynamic_cast<CKnobBase*> (view);
	if (!knob)
		return false;
	if (attributeName == kAttrAngleStart)
		stringValue = degreesText (knob->getStartAngle ());
	else if (attributeName == kAttrAngleRange)
		stringValue = degreesText (knob->getRangeAngle ());
	else if (attributeName == kAttrZoomFactor)
		stringValue = UIAttributeText::fromFloat (knob->getZoomFactor ());
	else
		return false;
	return true;
}

} // UIViewCreator
} // VSTGUI

#include "ui/ledmeterviewcreator.h"

#include "ui/attributetable.h"
#include "ui/customviewattributes.h"
#include "ui/ledmeterview.h"

#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"
#include "vstgui/uidescription/uiviewfactory.h"

#include <charconv>
#include <string>

namespace Zemlo {

using namespace VSTGUI;

namespace {

const AttributeEntry kMeterAttributes[] = {
    {&kAttrNumSegments, IViewCreator::kIntegerType},     {&kAttrSegmentGap, IViewCreator::kFloatType},
    {&kAttrHorizontal, IViewCreator::kBooleanType},      {&kAttrInverted, IViewCreator::kBooleanType},
    {&kAttrReductionScheme, IViewCreator::kBooleanType},
};

std::string booleanText(bool value)
{
    return value ? "true" : "false";
}

// The shortest text that reads back as the same value, so that a description written from the
// answers holds the same gap and stays readable ("0.1", not "0.10000000000000001"; "10", not
// "1e+01").
std::string roundTripText(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace

LEDMeterViewCreator::LEDMeterViewCreator()
{
    UIViewFactory::registerViewCreator(*this);
}

IdStringPtr LEDMeterViewCreator::getViewName() const
{
    return "LEDMeterView";
}
IdStringPtr LEDMeterViewCreator::getBaseViewName() const
{
    return UIViewCreator::kCControl;
}
UTF8StringPtr LEDMeterViewCreator::getDisplayName() const
{
    return "LED Meter View";
}

CView* LEDMeterViewCreator::create(const UIAttributes&, const IUIDescription*) const
{
    // The real origin and size come from the base creators.
    return new LEDMeterView(CRect(0, 0, 20, 200));
}

bool LEDMeterViewCreator::apply(CView* view, const UIAttributes& attributes, const IUIDescription*) const
{
    auto meter = dynamic_cast<LEDMeterView*>(view);
    if (!meter)
        return false;
    // The getters leave a field alone unless its text reads as a value; the meter draws any
    // value it is given, so nothing is range-checked here.
    attributes.getIntegerAttribute(kAttrNumSegments, meter->numSegments);
    attributes.getDoubleAttribute(kAttrSegmentGap, meter->segmentGap);
    attributes.getBooleanAttribute(kAttrHorizontal, meter->isHorizontal);
    attributes.getBooleanAttribute(kAttrInverted, meter->isInverted);
    attributes.getBooleanAttribute(kAttrReductionScheme, meter->reductionScheme);
    return true;
}

bool LEDMeterViewCreator::getAttributeNames(StringList& attributeNames) const
{
    return appendAttributeNames(kMeterAttributes, attributeNames);
}

IViewCreator::AttrType LEDMeterViewCreator::getAttributeType(const string& attributeName) const
{
    return attributeTypeOf(kMeterAttributes, attributeName);
}

bool LEDMeterViewCreator::getAttributeValue(CView* view, const string& attributeName, string& stringValue,
                                            const IUIDescription*) const
{
    auto meter = dynamic_cast<LEDMeterView*>(view);
    if (!meter)
        return false;
    // Every answer is the view's current setting, so that a description written from the
    // answers reads back into the same meter.
    if (attributeName == kAttrNumSegments)
        stringValue = std::to_string(meter->numSegments);
    else if (attributeName == kAttrSegmentGap)
        stringValue = roundTripText(meter->segmentGap);
    else if (attributeName == kAttrHorizontal)
        stringValue = booleanText(meter->isHorizontal);
    else if (attributeName == kAttrInverted)
        stringValue = booleanText(meter->isInverted);
    else if (attributeName == kAttrReductionScheme)
        stringValue = booleanText(meter->reductionScheme);
    else
        return false;
    return true;
}

} // namespace Zemlo

/*
 * Makes ChorusKnob views for VSTGUI's UI descriptions: constructing the creator registers it,
 * create returns a knob of placeholder size, and apply reads step-count and coarse-step as
 * integers onto it. kKnobAttributes feeds both the list of names and the type lookup, and
 * getAttributeValue writes the two counts back as decimal text that apply can read again.
 */
#include "ui/chorusknobcreator.h"

#include "ui/attributetable.h"
#include "ui/chorusknob.h"
#include "ui/customviewattributes.h"

#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"
#include "vstgui/uidescription/uiviewfactory.h"

namespace Zemlo {

using namespace VSTGUI;

namespace {

// Both counts are integers; getAttributeNames reports them in this order.
const AttributeEntry kKnobAttributes[] = {
    {&kAttrStepCount, IViewCreator::kIntegerType},
    {&kAttrCoarseStep, IViewCreator::kIntegerType},
};

// Counts of 1 or less are ignored so that the knob keeps what it had.
template <typename Setter>
void applyCount(const UIAttributes& attributes, const std::string& name, Setter set)
{
    int32_t count = 0;
    // A missing or non-integer attribute makes the read fail; a coarse-step of 1 is skipped too,
    // so it cannot bring back a coarse step of 1 after an earlier apply raised it to 4.
    if (attributes.getIntegerAttribute(name, count) && count > 1)
        set(count);
}

} // namespace

ChorusKnobCreator::ChorusKnobCreator()
{
    // The factory learns of this creator only here, so an instance has to be alive before a
    // description naming ChorusKnob is built.
    UIViewFactory::registerViewCreator(*this);
}

IdStringPtr ChorusKnobCreator::getViewName() const
{
    return "ChorusKnob";
}
IdStringPtr ChorusKnobCreator::getBaseViewName() const
{
    return UIViewCreator::kCAnimKnob;
}
UTF8StringPtr ChorusKnobCreator::getDisplayName() const
{
    return "Chorus Knob";
}

CView* ChorusKnobCreator::create(const UIAttributes&, const IUIDescription*) const
{
    // The real origin and size come from the base creators.
    return new ChorusKnob(CRect(0, 0, 60, 60));
}

bool ChorusKnobCreator::apply(CView* view, const UIAttributes& attributes, const IUIDescription*) const
{
    auto knob = dynamic_cast<ChorusKnob*>(view);
    // Any other kind of view is refused.
    if (!knob)
        return false;
    // The step count first: it resets the inverse-bitmap flag, which the "CAnimKnob" creator
    // applies after this one.
    applyCount(attributes, kAttrStepCount, [&](int32_t n) { knob->setStepCount(n); });
    applyCount(attributes, kAttrCoarseStep, [&](int32_t n) { knob->setCoarseStep(n); });
    return true;
}

bool ChorusKnobCreator::getAttributeNames(StringList& attributeNames) const
{
    return appendAttributeNames(kKnobAttributes, attributeNames);
}

IViewCreator::AttrType ChorusKnobCreator::getAttributeType(const string& attributeName) const
{
    return attributeTypeOf(kKnobAttributes, attributeName);
}

bool ChorusKnobCreator::getAttributeValue(CView* view, const string& attributeName, string& stringValue,
                                          const IUIDescription*) const
{
    auto knob = dynamic_cast<ChorusKnob*>(view);
    if (!knob)
        return false;
    if (attributeName == kAttrStepCount) {
        // For example a step count of 11 becomes "11", which apply reads back unchanged.
        stringValue = std::to_string(knob->getStepCount());
        return true;
    }
    if (attributeName == kAttrCoarseStep) {
        stringValue = std::to_string(knob->getCoarseStep());
        return true;
    }
    return false;
}

} // namespace Zemlo

/*
 * Makes DepthSwitch views for VSTGUI's UI descriptions. apply hands the four rectangle attributes
 * to the switch as text and resolves the two bitmap attributes by name through the description;
 * getAttributeValue goes the other way, giving back the stored rectangle text and the name under
 * which the description holds each bitmap. kSwitchAttributes feeds both the name list and the type
 * lookup, while the CControl creator, named as base, handles the rest of the node.
 */
#include "ui/depthswitchcreator.h"

#include "ui/attributetable.h"
#include "ui/customviewattributes.h"
#include "ui/depthswitch.h"

#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/iuidescription.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"
#include "vstgui/uidescription/uiviewfactory.h"

namespace Zemlo {

using namespace VSTGUI;

namespace {

// Rectangles are plain strings because the switch parses their numbers itself; the two bitmaps are
// bitmap type and are looked up by name.
const AttributeEntry kSwitchAttributes[] = {
    {&kAttrButtonRect, IViewCreator::kStringType}, {&kAttrLedSpot, IViewCreator::kStringType},
    {&kAttrFrameRect, IViewCreator::kStringType},  {&kAttrLedBitmap, IViewCreator::kBitmapType},
    {&kAttrGlowSpot, IViewCreator::kStringType},   {&kAttrGlowBitmap, IViewCreator::kBitmapType},
};

using RectSetter = void (DepthSwitch::*)(const std::string&);
using RectText = const std::string& (DepthSwitch::*)() const;
using BitmapSetter = void (DepthSwitch::*)(CBitmap*);
using BitmapGetter = CBitmap* (DepthSwitch::*)() const;

void applyRect(DepthSwitch& depthSwitch, const UIAttributes& attributes, const std::string& name,
               RectSetter set)
{
    // An absent attribute leaves rectangle and text untouched; a present one always replaces the
    // stored text, even when it holds fewer than four numbers and the rectangle keeps its old
    // value.
    if (auto text = attributes.getAttributeValue(name))
        (depthSwitch.*set)(*text);
}

// A name the description has no bitmap for drops the bitmap set before; without a description
// there is nothing to look the name up in, and the switch keeps what it has.
void applyBitmap(DepthSwitch& depthSwitch, const UIAttributes& attributes, const std::string& name,
                 const IUIDescription* description, BitmapSetter set)
{
    auto text = attributes.getAttributeValue(name);
    if (text && description)
        (depthSwitch.*set)(description->getBitmap(text->c_str()));
}

} // namespace

DepthSwitchCreator::DepthSwitchCreator()
{
    // The factory learns of this creator only here, so an instance must exist before a description
    // naming DepthSwitch is built.
    UIViewFactory::registerViewCreator(*this);
}

IdStringPtr DepthSwitchCreator::getViewName() const
{
    return "DepthSwitch";
}
IdStringPtr DepthSwitchCreator::getBaseViewName() const
{
    return UIViewCreator::kCControl;
}
UTF8StringPtr DepthSwitchCreator::getDisplayName() const
{
    return "Depth Switch";
}

CView* DepthSwitchCreator::create(const UIAttributes&, const IUIDescription*) const
{
    // The real origin and size come from the base creators.
    return new DepthSwitch(CRect(0, 0, 60, 90));
}

bool DepthSwitchCreator::apply(CView* view, const UIAttributes& attributes,
                               const IUIDescription* description) const
{
    auto depthSwitch = dynamic_cast<DepthSwitch*>(view);
    // Any other kind of view is refused.
    if (!depthSwitch)
        return false;
    // Each attribute is applied on its own and absent ones change nothing, so a later apply
    // carrying only some attributes keeps the values set before.
    applyRect(*depthSwitch, attributes, kAttrButtonRect, &DepthSwitch::setButtonRect);
    applyRect(*depthSwitch, attributes, kAttrFrameRect, &DepthSwitch::setFrameRect);
    applyRect(*depthSwitch, attributes, kAttrLedSpot, &DepthSwitch::setLedSpot);
    applyBitmap(*depthSwitch, attributes, kAttrLedBitmap, description, &DepthSwitch::setLedBitmap);
    applyRect(*depthSwitch, attributes, kAttrGlowSpot, &DepthSwitch::setGlowSpot);
    applyBitmap(*depthSwitch, attributes, kAttrGlowBitmap, description, &DepthSwitch::setGlowBitmap);
    return true;
}

bool DepthSwitchCreator::getAttributeNames(StringList& attributeNames) const
{
    return appendAttributeNames(kSwitchAttributes, attributeNames);
}

IViewCreator::AttrType DepthSwitchCreator::getAttributeType(const string& attributeName) const
{
    return attributeTypeOf(kSwitchAttributes, attributeName);
}

namespace {

// Maps a rectangle attribute to the getter of its stored text, or null for any other name; the
// text comes back exactly as written, e.g. "10,20,50,60", not rebuilt from the rectangle.
RectText rectTextFor(const std::string& name)
{
    if (name == kAttrButtonRect)
        return &DepthSwitch::getButtonRectText;
    if (name == kAttrFrameRect)
        return &DepthSwitch::getFrameRectText;
    if (name == kAttrLedSpot)
        return &DepthSwitch::getLedSpotText;
    if (name == kAttrGlowSpot)
        return &DepthSwitch::getGlowSpotText;
    return nullptr;
}

// Maps a bitmap attribute to its getter, or null for any other name.
BitmapGetter bitmapFor(const std::string& name)
{
    if (name == kAttrLedBitmap)
        return &DepthSwitch::getLedBitmap;
    if (name == kAttrGlowBitmap)
        return &DepthSwitch::getGlowBitmap;
    return nullptr;
}

} // namespace

bool DepthSwitchCreator::getAttributeValue(CView* view, const string& attributeName, string& stringValue,
                                           const IUIDescription* description) const
{
    auto depthSwitch = dynamic_cast<DepthSwitch*>(view);
    if (!depthSwitch)
        return false;
    // The rectangle and bitmap name sets never overlap, so checking rectangles first cannot hide a
    // bitmap.
    if (auto text = rectTextFor(attributeName)) {
        stringValue = (depthSwitch->*text)();
        return true;
    }
    // A bitmap answers with the name the description holds it under, so that a description
    // written from these answers finds the same bitmap again; the empty name stands for none.
    if (auto bitmap = bitmapFor(attributeName))
        return UIViewCreator::bitmapToString((depthSwitch->*bitmap)(), stringValue, description);
    // Names of the base creators' attributes, and any others, answer false here.
    return false;
}

} // namespace Zemlo

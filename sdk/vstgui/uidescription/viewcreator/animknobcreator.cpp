/*
 * Builds CAnimKnob views and applies and reads their inverse flag and frame geometry; the knob
 * base creator comes next in the chain. The height of one frame comes either from an explicit
 * attribute or from the frame count declared for the node's bitmap. The three attributes are
 * written back as text for the factory's queries.
 */
#include "vstgui/uidescription/viewcreator/animknobcreator.h"

#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"
#include "sorvanesdk/vstgui/uidescription/viewcreator/knobbasecreator.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/controls/cknob.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/iuidescription.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {
namespace {

// The height of one frame of the node's bitmap when the description declares its frame count.
bool frameHeightOfDeclaredBitmap (const UIAttributes& attributes,
                                  const IUIDescription* description, CCoord& height)
{
	auto bitmapName = attributes.getAttributeValue (kAttrBitmap);
	if (!bitmapName || !description)
		return false;
	int32_t frames = 0;
	// Frame counts below one are refused, which also keeps the division below from dividing by
	// zero.
	if (!description->getBitmapFrameCount (bitmapName->c_str (), frames) || frames < 1)
		return false;
	auto bitmap = description->getBitmap (bitmapName->c_str ());
	if (!bitmap)
		return false;
	// This is a CCoord division, not an integer one: a bitmap 640 high declared with 64 frames
	// gives a frame height of 10.
	height = bitmap->getHeight () / frames;
	return true;
}

void applyFrames (CAnimKnob& knob, const UIAttributes& attributes,
                  const IUIDescription* description)
{
	double height = 0.;
	// An explicit "height-of-one-image" wins; the bitmap's declared frames are looked at only when
	// that attribute is absent or unreadable.
	if (attributes.getDoubleAttribute (kAttrHeightOfOneImage, height) ||
	    frameHeightOfDeclaredBitmap (attributes, description, height))
		knob.setHeightOfOneImage (height);
	int32_t subPixmaps = 0;
	if (attributes.getIntegerAttribute (kAttrSubPixmaps, subPixmaps))
		knob.setNumSubPixmaps (subPixmaps);
}

} // namespace

IdStringPtr AnimKnobCreator::getViewName () const { return kCAnimKnob; }
IdStringPtr AnimKnobCreator::getBaseViewName () const { return kCKnobBase; }
UTF8StringPtr AnimKnobCreator::getDisplayName () const { return "Animation Knob"; }

CView* AnimKnobCreator::create (const UIAttributes&, const IUIDescription*) const
{
	// This makes a blank knob with no listener, tag -1 and no bitmap; apply and the base creators
	// fill it in afterwards.
	return new CAnimKnob (CRect (0, 0, 0, 0), nullptr, -1, nullptr);
}

bool AnimKnobCreator::apply (CView* view, const UIAttributes& attributes,
                             const IUIDescription* description) const
{
	auto knob = dynamic_cast<CAnimKnob*> (view);
	// A false answer stops the chain walk, so a view of another class gets none of the base
	// attributes either.
	if (!knob)
		return false;
	bool inverse = false;
	if (attributes.getBooleanAttribute (kAttrInverseBitmap, inverse))
		knob->setInverseBitmap (inverse);
	applyFrames (*knob, attributes, description);
	return true;
}

bool AnimKnobCreator::getAttributeNames (StringList& attributeNames) const
{
	// Only this creator's own names go here; the factory appends the base creators' names after
	// them.
	for (const auto& name : {kAttrInverseBitmap, kAttrHeightOfOneImage, kAttrSubPixmaps})
		attributeNames.push_back (name);
	return true;
}

auto AnimKnobCreator::getAttributeType (const string& attributeName) const -> AttrType
{
	if (attributeName == kAttrInverseBitmap)
		return kBooleanType;
	if (attributeName == kAttrHeightOfOneImage)
		return kFloatType;
	if (attributeName == kAttrSubPixmaps)
		return kIntegerType;
	return kUnknownType;
}

bool AnimKnobCreator::getAttributeValue (CView* view, const string& attributeName,
                                         string& stringValue, const IUIDescription*) const
{
	auto knob = dynamic_cast<CAnimKnob*> (view);
	if (!knob)
		return false;
	// Any name other than these three answers false, so the factory asks the base creators next.
	if (attributeName == kAttrInverseBitmap)
		stringValue = knob->getInverseBitmap () ? "true" : "false";
	else if (attributeName == kAttrHeightOfOneImage)
		stringValue = UIAttributeText::fromDouble (knob->getHeightOfOneImage ());
	else if (attributeName == kAttrSubPixmaps)
		stringValue = std::to_string (knob->getNumSubPixmaps ());
	else
		return false;
	return true;
}

} // UIViewCreator
} // VSTGUI

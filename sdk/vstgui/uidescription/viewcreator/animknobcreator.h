#pragma once

#include "vstgui/uidescription/iviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {

//------------------------------------------------------------------------
/** "CAnimKnob", based on "CKnobBase": "inverse-bitmap", "height-of-one-image" and
 *  "sub-pixmaps". Without "height-of-one-image", a knob whose "bitmap" declares its "frames"
 *  takes the bitmap's height divided by the frame count.
 */
struct AnimKnobCreator : ViewCreatorAdapter
{
	IdStringPtr getViewName () const override;
	IdStringPtr getBaseViewName () const override;
	UTF8StringPtr getDisplayName () const override;
	CView* create (const UIAttributes& attributes, const IUIDescription* description) const override;
	bool apply (CView* view, const UIAttributes& attributes,
	            const IUIDescription* description) const override;
	bool getAttributeNames (StringList& attributeNames) const override;
	AttrType getAttributeType (const string& attributeName) const override;
	bool getAttributeValue (CView* view, const string& attributeName, string& stringValue,
	                        const IUIDescription* desc) const override;
};

} // UIViewCreator
} // VSTGUI

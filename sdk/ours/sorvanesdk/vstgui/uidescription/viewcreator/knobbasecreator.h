#pragma once

#include "vstgui/uidescription/iviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {

/** The view name of the knobs' base creator. */
extern const char* const kCKnobBase;

//------------------------------------------------------------------------
/** "CKnobBase", based on "CControl": "angle-start" and "angle-range" in degrees, and the
 *  "zoom-factor" of every knob. It only serves as a base: a node cannot make a bare CKnobBase.
 */
struct KnobBaseCreator : ViewCreatorAdapter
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

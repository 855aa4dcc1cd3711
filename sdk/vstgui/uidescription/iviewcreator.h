#pragma once

#include "vstgui/lib/vstguifwd.h"

#include <list>
#include <string>

namespace VSTGUI {

class UIAttributes;
class IUIDescription;

//------------------------------------------------------------------------
/** Makes one class of view from a UI description node and moves attribute texts into it.
 *
 *  A creator is registered with UIViewFactory under its view name; a node names it through its
 *  "class" attribute. After create, the factory hands the node's attributes to apply of this
 *  creator and then of each creator named by getBaseViewName, as long as each answers true.
 */
class IViewCreator
{
public:
	enum AttrType
	{
		kUnknownType,
		kBooleanType,
		kIntegerType,
		kFloatType,
		kStringType,
		kColorType,
		kFontType,
		kBitmapType,
		kPointType,
		kRectType,
		kTagType,
		kListType,
		kGradientType
	};

	using string = std::string;
	using StringList = std::list<string>;
	using ConstStringPtrList = std::list<const string*>;

	virtual ~IViewCreator () noexcept = default;

	virtual IdStringPtr getViewName () const = 0;
	/** null or empty when the view has no base creator */
	virtual IdStringPtr getBaseViewName () const = 0;
	virtual CView* create (const UIAttributes& attributes,
	                       const IUIDescription* description) const = 0;
	/** answers false when the view is not of the creator's class, which ends the chain */
	virtual bool apply (CView* view, const UIAttributes& attributes,
	                    const IUIDescription* description) const = 0;
	/** appends the creator's own attribute names to the list */
	virtual bool getAttributeNames (StringList& attributeNames) const = 0;
	virtual AttrType getAttributeType (const string& attributeName) const = 0;
	virtual bool getAttributeValue (CView* view, const string& attributeName, string& stringValue,
	                                const IUIDescription* desc) const = 0;
	virtual bool getPossibleListValues (const string& attributeName,
	                                    ConstStringPtrList& values) const = 0;
	virtual bool getAttributeValueRange (const string& attributeName, double& minValue,
	                                     double& maxValue) const = 0;
	virtual UTF8StringPtr getDisplayName () const = 0;
};

//------------------------------------------------------------------------
/** IViewCreator with the answers of a creator that knows no attributes of its own. */
class ViewCreatorAdapter : public IViewCreator
{
public:
	bool apply (CView*, const UIAttributes&, const IUIDescription*) const override { return true; }
	bool getAttributeNames (StringList&) const override { return true; }
	AttrType getAttributeType (const string&) const override { return kUnknownType; }
	bool getAttributeValue (CView*, const string&, string&, const IUIDescription*) const override
	{
		return false;
	}
	bool getPossibleListValues (const string&, ConstStringPtrList&) const override { return false; }
	bool getAttributeValueRange (const string&, double&, double&) const override { return false; }
	UTF8StringPtr getDisplayName () const override { return getViewName (); }
};

} // VSTGUI

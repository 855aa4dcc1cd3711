#pragma once

#include "vstgui/uidescription/iviewcreator.h"

namespace Zemlo {

/** Makes "ChorusKnob" views and moves their "step-count" and "coarse-step" between UI
    descriptions and the knob; VSTGUI's "CAnimKnob" creator handles the rest of the node.
    Being constructed registers it with VSTGUI's view factory; it is never unregistered. */
class ChorusKnobCreator : public VSTGUI::ViewCreatorAdapter
{
public:
    ChorusKnobCreator();
    ~ChorusKnobCreator() noexcept override = default;
    ChorusKnobCreator(const ChorusKnobCreator&) = delete;
    ChorusKnobCreator& operator=(const ChorusKnobCreator&) = delete;

    VSTGUI::IdStringPtr getViewName() const override;
    VSTGUI::IdStringPtr getBaseViewName() const override;
    VSTGUI::CView* create(const VSTGUI::UIAttributes& attributes,
                          const VSTGUI::IUIDescription* description) const override;
    bool apply(VSTGUI::CView* view, const VSTGUI::UIAttributes& attributes,
               const VSTGUI::IUIDescription* description) const override;
    bool getAttributeNames(StringList& attributeNames) const override;
    AttrType getAttributeType(const string& attributeName) const override;
    bool getAttributeValue(VSTGUI::CView* view, const string& attributeName, string& stringValue,
                           const VSTGUI::IUIDescription* description) const override;
    VSTGUI::UTF8StringPtr getDisplayName() const override;
};

} // namespace Zemlo

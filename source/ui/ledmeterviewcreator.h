#pragma once

#include "vstgui/uidescription/iviewcreator.h"

namespace Zemlo {

/** Makes "LEDMeterView" views and moves their segment layout and scheme between UI
    descriptions and the meter; VSTGUI's "CControl" creator handles the rest of the node.
    Being constructed registers it with VSTGUI's view factory; it is never unregistered. */
class LEDMeterViewCreator : public VSTGUI::ViewCreatorAdapter
{
public:
    LEDMeterViewCreator();
    ~LEDMeterViewCreator() noexcept override = default;
    LEDMeterViewCreator(const LEDMeterViewCreator&) = delete;
    LEDMeterViewCreator& operator=(const LEDMeterViewCreator&) = delete;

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

#include "ui/registercustomviews.h"

#include "ui/chorusknobcreator.h"
#include "ui/depthswitchcreator.h"
#include "ui/ledmeterviewcreator.h"

#include "vstgui/lib/cframe.h"

namespace Zemlo {

void registerCustomViews()
{
    // Constructing a creator registers it. The statics live until the module unloads, as long
    // as the view factory may point to them, and are made once even if two threads race here.
    static const LEDMeterViewCreator meterCreator;
    static const ChorusKnobCreator knobCreator;
    static const DepthSwitchCreator switchCreator;
    VSTGUI::CFrame::kDefaultKnobMode = VSTGUI::kLinearMode;
}

} // namespace Zemlo

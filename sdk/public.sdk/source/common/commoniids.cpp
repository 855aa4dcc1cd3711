// Interface IDs of the plug-in view interfaces. The SDK copy declares them but compiles their
// definitions nowhere, while its edit controller and plug-in view classes refer to them.

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

namespace Steinberg {

DEF_CLASS_IID (IPlugView)
DEF_CLASS_IID (IPlugFrame)
DEF_CLASS_IID (IPlugViewContentScaleSupport)

} // namespace Steinberg

// Starting and stopping VSTGUI for a module. The VST 3 editor support does both from the
// module's initialiser and terminator; frames open only while VSTGUI runs.
#pragma once

#include "platform/platformfwd.h"

namespace VSTGUI {

/** Starts VSTGUI with the module's handle: makes the platform factory. A second call while
    VSTGUI runs replaces the factory with a new one. */
void init (PlatformInstanceHandle instance);
/** Stops VSTGUI: the platform factory goes. */
void exit ();

} // namespace VSTGUI

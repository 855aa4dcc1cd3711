#pragma once

// The module's entry for the host: GetPluginFactory (declared by the SDK in ipluginbase.h) hands
// out the one live class factory, which lists the processor at index 0 and the controller at
// index 1.

namespace Zemlo {

// How many class-information records this module has built so far. The records are built by
// the first factory and registered again by every later one, so this stays at 2 once a factory
// has been made. Not exported; tests that link the factory source read it.
int classRecordBuildCount();

} // namespace Zemlo

#pragma once

namespace Zemlo {

/** Makes the custom views available to UI descriptions: registers their view creators with
    VSTGUI's view factory on the first call of the process, and on every call makes linear
    dragging the default knob mode of frames whose editor sets none. */
void registerCustomViews();

} // namespace Zemlo

#pragma once

// The names under which the UI description declares the artwork, and the files that hold it.

namespace Zemlo::Artwork::Files {

struct Bitmap
{
    const char* name;
    const char* file;
};

constexpr Bitmap kBackground{"background", "background.png"};
constexpr Bitmap kKnob{"knob", "knob.png"};
constexpr Bitmap kDepthToggle{"depth-toggle", "depth_toggle.png"};
constexpr Bitmap kDepthLed{"depth-led", "depth_led.png"};
constexpr Bitmap kDepthGlow{"depth-glow", "depth_glow.png"};

constexpr const char* kUiDescription = "sorvaneeditor.uidesc";

} // namespace Zemlo::Artwork::Files

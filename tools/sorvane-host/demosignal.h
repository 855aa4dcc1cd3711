#pragma once

// A short stereo demo for the chorus: a plucked, bright arpeggio over four chords, the same on
// both channels, so that the width the chorus adds is easy to hear.

#include <string>

namespace Zemlo::Host {

constexpr int kDemoSampleRate = 48000;
constexpr double kDemoSeconds = 8.0;

// Writes the demo as a stereo WAV file at kDemoSampleRate. Throws std::runtime_error when the
// file cannot be written.
void writeDemoSignal(const std::string& path);

} // namespace Zemlo::Host

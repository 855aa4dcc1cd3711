// Pictures of windows on the screen, and how close two pictures are.
#pragma once

#include "vstgui/lib/pixelbuffer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace Zemlo::Testing {

/** The client area of window as the screen shows it, opaque. */
VSTGUI::PixelBuffer captureWindow(HWND window);

/** Whether picture matches the PNG image at referenceFile as closely as the Linux editor tests
    ask of their snapshots: the same size, and at most one pixel in a thousand with a colour
    channel more than 4 steps away. The picture is written to picturePath for a look. */
::testing::AssertionResult looksLike(const VSTGUI::PixelBuffer& picture, const std::string& picturePath,
                                     const std::string& referenceFile);

} // namespace Zemlo::Testing

#pragma once

#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/pixelbuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace Zemlo::Testing {

/** What a pixel should look like after colours with the given alphas (0 .. 255) were laid over
    it in order, each covering it fully: source-over compositing, worked out independently of the
    renderer in double precision. */
inline VSTGUI::CColor composite(VSTGUI::CColor below,
                                std::initializer_list<std::pair<VSTGUI::CColor, int>> layers)
{
    double a = below.alpha / 255.;
    double r = below.red / 255. * a;
    double g = below.green / 255. * a;
    double b = below.blue / 255. * a;
    for (const auto& [color, alpha] : layers) {
        const double la = alpha / 255.;
        r = color.red / 255. * la + r * (1. - la);
        g = color.green / 255. * la + g * (1. - la);
        b = color.blue / 255. * la + b * (1. - la);
        a = la + a * (1. - la);
    }
    auto byte = [a](double premultiplied) {
        return static_cast<uint8_t>(a > 0. ? std::lround(premultiplied / a * 255.) : 0);
    };
    return VSTGUI::CColor(byte(r), byte(g), byte(b), static_cast<uint8_t>(std::lround(a * 255.)));
}

/** Each channel within one step of the expected one: the renderer works in floats. */
inline ::testing::AssertionResult pixelNear(const VSTGUI::PixelBuffer& buffer, int32_t x, int32_t y,
                                            VSTGUI::CColor expected)
{
    const auto actual = buffer.getPixel(x, y);
    auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (near(actual.red, expected.red) && near(actual.green, expected.green)
        && near(actual.blue, expected.blue) && near(actual.alpha, expected.alpha))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "pixel " << x << ", " << y << " is " << int(actual.red) << ", " << int(actual.green) << ", "
        << int(actual.blue) << ", " << int(actual.alpha) << "; expected " << int(expected.red) << ", "
        << int(expected.green) << ", " << int(expected.blue) << ", " << int(expected.alpha);
}

} // namespace Zemlo::Testing

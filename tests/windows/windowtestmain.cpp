// The entry of the tests that need a screen: without a display (no X server under wine) no window
// can be made, and the run reports itself skipped to CTest instead of failing.
#include "hostwindow.h"

#include <gtest/gtest.h>

#include <iostream>

namespace Zemlo::Testing {
namespace {
constexpr int kSkipped = 77;
}
} // namespace Zemlo::Testing

using namespace Zemlo::Testing;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!HostWindow().isOpen()) {
        std::cout << "No window can be opened (no display): the window tests are skipped.\n";
        return kSkipped;
    }
    return RUN_ALL_TESTS();
}

// The entry of the tests that need a screen: without a display (no X server under wine) no window
// can be made, and the run reports itself skipped to CTest instead of failing.
#include "hostwindow.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {
constexpr int kSkipped = 77;
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    if (!Zemlo::Testing::HostWindow ().isOpen ())
    {
        std::cout << "No window can be opened (no display): the window tests are skipped.\n";
        return kSkipped;
    }
    return RUN_ALL_TESTS ();
}

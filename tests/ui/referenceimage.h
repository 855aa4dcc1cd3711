// Comparing a snapshot of the window with its committed reference image.
//
// The reference images live in tests/ui/reference. When the artwork or the drawing changes
// on purpose, remake them with tools/update-editor-reference.sh (which runs the tests with
// SORVANE_UPDATE_REFERENCE=1, so that each comparison writes its snapshot as the new
// reference), look at the new images and commit them.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Zemlo::Testing {

/** Whether the PNG snapshot at snapshotFile matches the reference image referenceName: the same
    size, and at most one pixel in a thousand with a channel more than 4 steps away. With
    SORVANE_UPDATE_REFERENCE=1 in the environment the snapshot replaces the reference instead. */
::testing::AssertionResult matchesReferenceImage(const std::string& snapshotFile,
                                                 const std::string& referenceName);

} // namespace Zemlo::Testing

// The class records are built by the module's first factory and only registered again by later
// ones. This executable links the factory source itself, which is the only place the count of
// built records can be read.

#include "factorysnapshot.h"

#include "plugin/sorvanefactory.h"
#include "pluginterfaces/base/ipluginbase.h"

#include <gtest/gtest.h>

using namespace Steinberg;

namespace Zemlo::Testing {
namespace {

TEST(ClassRecords, AreBuiltByTheFirstFactoryAndReusedByTheNext)
{
    EXPECT_EQ(Zemlo::classRecordBuildCount(), 0);

    IPluginFactory* first = GetPluginFactory();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Zemlo::classRecordBuildCount(), 2);
    const FactorySnapshot before = takeSnapshot(*first);
    ASSERT_EQ(first->release(), 0u);

    IPluginFactory* second = GetPluginFactory();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Zemlo::classRecordBuildCount(), 2);
    EXPECT_TRUE(takeSnapshot(*second) == before);
    EXPECT_EQ(second->release(), 0u);
}

} // namespace
} // namespace Zemlo::Testing

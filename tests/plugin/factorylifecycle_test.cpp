// The factory's life as a host sees it through the module's exports: who holds which reference,
// when the factory dies, and what the next one looks like.

#include "factorysnapshot.h"
#include "referencecount.h"

#include "hosting/vst3module.h"

#include "pluginterfaces/base/ipluginbase.h"

#include <gtest/gtest.h>

#include <string>

using namespace Steinberg;
using Zemlo::Hosting::Vst3Module;

namespace Zemlo::Testing {
namespace {

class FactoryLifecycle : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(module.isOpen()) << module.errorMessage(); }

    Vst3Module module{SORVANE_BUNDLE};
};

TEST_F(FactoryLifecycle, FirstCallAnswersTheVendorsFactoryWithOneReference)
{
    IPluginFactory* factory = module.getPluginFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(referenceCount(factory), 1u);

    PFactoryInfo info;
    ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, "VORN VST");
    EXPECT_STREQ(info.url, "https://vorn-vst.example");
    EXPECT_STREQ(info.email, "support@vorn-vst.example");
    EXPECT_EQ(info.flags, 16);
    EXPECT_EQ(factory->countClasses(), 2);

    EXPECT_EQ(factory->release(), 0u);
}

TEST_F(FactoryLifecycle, SecondCallSharesTheFactoryWhichLivesUntilBothReferencesAreReleased)
{
    IPluginFactory* first = module.getPluginFactory();
    IPluginFactory* second = module.getPluginFactory();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(referenceCount(first), 2u);

    EXPECT_EQ(second->release(), 1u);
    // Still alive: a destroyed factory would be a use after free here (and under ASan, a report).
    EXPECT_EQ(first->countClasses(), 2);
    EXPECT_EQ(first->release(), 0u);

    // Destroyed: the next call makes a new factory, which starts again at one reference.
    IPluginFactory* next = module.getPluginFactory();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(referenceCount(next), 1u);
    next->release();
}

TEST_F(FactoryLifecycle, FactoryAfterTheLastReleaseListsIdenticalInformation)
{
    IPluginFactory* first = module.getPluginFactory();
    ASSERT_NE(first, nullptr);
    const FactorySnapshot before = takeSnapshot(*first);
    ASSERT_EQ(first->release(), 0u);

    IPluginFactory* second = module.getPluginFactory();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(referenceCount(second), 1u);
    EXPECT_TRUE(takeSnapshot(*second) == before);
    EXPECT_EQ(second->release(), 0u);
}

TEST_F(FactoryLifecycle, FactoryAnswersItsThreeInterfacesAsOneObject)
{
    IPluginFactory* factory = module.getPluginFactory();
    ASSERT_NE(factory, nullptr);
    for (const FUID* iid :
         {&IPluginFactory::iid, &IPluginFactory2::iid, &IPluginFactory3::iid, &FUnknown::iid}) {
        void* object = nullptr;
        ASSERT_EQ(factory->queryInterface(*iid, &object), kResultOk);
        EXPECT_EQ(static_cast<FUnknown*>(object), static_cast<FUnknown*>(factory));
        static_cast<FUnknown*>(object)->release();
    }
    EXPECT_EQ(factory->release(), 0u);
}

} // namespace
} // namespace Zemlo::Testing

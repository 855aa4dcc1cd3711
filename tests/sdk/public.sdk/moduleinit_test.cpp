// The module entry of this very executable: the test links the entry points and registers
// initialisers and terminators of its own, as a plug-in module does.

#include "sorvanesdk/main/moduleentry.h"
#include "public.sdk/source/main/moduleinit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

using namespace Steinberg;

namespace Zemlo::Testing {
namespace {

std::string& journal()
{
    static std::string text;
    return text;
}

ModuleInitFunction noting(const char* event)
{
    return [event] {
        journal() += event;
        journal() += ';';
    };
}

// Defined out of priority order; "b" and "c" share a priority and keep their order.
ModuleInitializer initC(noting("init:c"), 30);
ModuleInitializer initA(noting("init:a"), 10);
ModuleInitializer initB(noting("init:b"), 30);
ModuleInitializer initDefault(noting("init:default"));
ModuleTerminator termB(noting("term:b"), 20);
ModuleTerminator termA(noting("term:a"), 10);

const std::string kInits = "init:a;init:c;init:b;init:default;";
const std::string kTerms = "term:a;term:b;";

// The host's entry and exit calls of this platform.
#if SMTG_OS_WINDOWS
bool enter()
{
    return InitDll();
}

bool leave()
{
    return ExitDll();
}
#else
int entryHandle = 0;

bool enter()
{
    return ModuleEntry(&entryHandle);
}

bool leave()
{
    return ModuleExit();
}
#endif

class ModuleEntryTest : public ::testing::Test
{
protected:
    void SetUp() override { journal().clear(); }
};

TEST_F(ModuleEntryTest, InitialisersRunOnceInPriorityOrderOnTheFirstEntry)
{
    ASSERT_TRUE(enter());
    EXPECT_EQ(journal(), kInits);
    ASSERT_TRUE(enter());
    EXPECT_EQ(journal(), kInits);

    EXPECT_TRUE(leave());
    EXPECT_EQ(journal(), kInits);
    EXPECT_TRUE(leave());
    EXPECT_EQ(journal(), kInits + kTerms);
}

TEST_F(ModuleEntryTest, ExitWithoutEntryAnswersFalseAndLeavesTheCountAlone)
{
    EXPECT_FALSE(leave());
    EXPECT_FALSE(leave());
    EXPECT_EQ(journal(), "");

    // The unmatched exits did not use up the next entry: it starts the module as usual.
    ASSERT_TRUE(enter());
    EXPECT_EQ(journal(), kInits);
    EXPECT_TRUE(leave());
    EXPECT_EQ(journal(), kInits + kTerms);
}

TEST_F(ModuleEntryTest, EveryReturnToZeroRunsTheTerminatorsAndEveryRiseTheInitialisers)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(enter());
        ASSERT_TRUE(leave());
    }
    EXPECT_EQ(journal(), kInits + kTerms + kInits + kTerms);
}

#if SMTG_OS_LINUX
// On Windows DllMain records the module; the loader test sees it do so in a real module.
TEST_F(ModuleEntryTest, EntryRecordsTheHandleAndTheModuleFile)
{
    ASSERT_TRUE(enter());
    EXPECT_EQ(getPlatformModuleHandle(), &entryHandle);

    char executable[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", executable), nullptr);
    EXPECT_EQ(getPlatformModulePath(), executable);
    EXPECT_TRUE(leave());
}
#endif

} // namespace
} // namespace Zemlo::Testing

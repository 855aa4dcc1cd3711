// Many host threads asking a freshly loaded module for its factory at the same moment. This
// executable holds this one test, so the module it opens has never made a factory before.

#include "referencecount.h"

#include "hosting/vst3module.h"

#include "pluginterfaces/base/ipluginbase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace Steinberg;
using Zemlo::Hosting::Vst3Module;

namespace Zemlo::Testing {
namespace {

constexpr int kThreadCount = 16;

TEST(FactoryThreads, ConcurrentFirstCallsShareOneFactoryWithAReferenceEach)
{
    Vst3Module module(SORVANE_BUNDLE);
    ASSERT_TRUE(module.isOpen()) << module.errorMessage();
    const GetFactoryProc getPluginFactory = module.getPluginFactoryExport();

    std::vector<IPluginFactory*> answers(kThreadCount, nullptr);
    std::atomic<int> waiting{kThreadCount};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreadCount; ++t) {
        threads.emplace_back([&, t] {
            // Every thread spins until all have started, so that the calls overlap.
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();
            answers[static_cast<size_t>(t)] = getPluginFactory();
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    IPluginFactory* factory = answers.front();
    ASSERT_NE(factory, nullptr);
    for (IPluginFactory* answer : answers)
        EXPECT_EQ(answer, factory);
    EXPECT_EQ(referenceCount(factory), static_cast<uint32>(kThreadCount));

    // Each class listed once, fully registered.
    ASSERT_EQ(factory->countClasses(), 2);
    PClassInfo first;
    PClassInfo second;
    ASSERT_EQ(factory->getClassInfo(0, &first), kResultOk);
    ASSERT_EQ(factory->getClassInfo(1, &second), kResultOk);
    EXPECT_NE(std::memcmp(first.cid, second.cid, sizeof(TUID)), 0);

    // The references are released on as many threads, racing the same lock.
    std::vector<uint32> remaining(kThreadCount, 0);
    threads.clear();
    for (int t = 0; t < kThreadCount; ++t)
        threads.emplace_back(
            [&, t] { remaining[static_cast<size_t>(t)] = answers[static_cast<size_t>(t)]->release(); });
    for (std::thread& thread : threads)
        thread.join();
    int destroyedBy = 0;
    for (uint32 count : remaining)
        destroyedBy += count == 0 ? 1 : 0;
    EXPECT_EQ(destroyedBy, 1);
}

} // namespace
} // namespace Zemlo::Testing

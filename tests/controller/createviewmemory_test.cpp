// createView of the built module when memory runs out part of the way: the host gets an editor or
// null, never an exception, and an editor that could not be finished is not leaked. This test
// binary replaces the global allocation functions, which the module's own calls reach too, so
// that any one allocation can be refused.

#include "hosting/moduleloader.h"
#include "plugin/identifiers.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The allocation that fails: how many more succeed before it, or -1 when none fails.
std::atomic<long> allocationsBeforeRefusal{-1};
std::atomic<bool> refused{false};

void* allocate(std::size_t size)
{
    if (allocationsBeforeRefusal.load() >= 0 && allocationsBeforeRefusal.fetch_sub(1) == 0)
    {
        refused.store(true);
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept
{
    try
    {
        return allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace Zemlo::Testing {
namespace {

using Steinberg::IPtr;
using Steinberg::kResultOk;

// Refuses the allocation that comes after `allowed` successful ones, while it lives.
class RefuseOneAllocation
{
public:
    explicit RefuseOneAllocation(long allowed)
    {
        refused.store(false);
        allocationsBeforeRefusal.store(allowed);
    }
    ~RefuseOneAllocation() { allocationsBeforeRefusal.store(-1); }

    bool happened() const { return refused.load(); }
};

class CreateViewWithoutMemory : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        void* made = nullptr;
        ASSERT_EQ(module.factory()->createInstance(SorvaneControllerUID.toTUID(),
                                                   Steinberg::Vst::IEditController::iid.toTUID(), &made),
                  kResultOk);
        controller = Steinberg::owned(static_cast<Steinberg::Vst::IEditController*>(made));
        ASSERT_EQ(controller->initialize(&hostContext), kResultOk);
    }

    void TearDown() override
    {
        if (controller)
            controller->terminate();
    }

    Hosting::ModuleLoader module{SORVANE_BUNDLE};
    Steinberg::Vst::HostApplication hostContext;
    IPtr<Steinberg::Vst::IEditController> controller;
};

// Each allocation of createView in turn is refused, until one call runs through without a refusal.
TEST_F(CreateViewWithoutMemory, AnswersNullOrAWholeEditorWhicheverAllocationFails)
{
    long allowed = 0;
    for (;; ++allowed)
    {
        Steinberg::IPlugView* view = nullptr;
        bool refusalHappened = false;
        {
            RefuseOneAllocation refusal(allowed);
            EXPECT_NO_THROW(view = controller->createView(Steinberg::Vst::ViewType::kEditor))
                << "allocation " << allowed << " refused";
            refusalHappened = refusal.happened();
        }
        if (allowed == 0)
        {
            EXPECT_EQ(view, nullptr) << "without memory for the editor itself there is none";
        }
        if (view)
        {
            EXPECT_EQ(view->isPlatformTypeSupported(Steinberg::kPlatformTypeHWND), Steinberg::kResultTrue);
            view->release();
        }
        if (!refusalHappened)
            break;
        ASSERT_LT(allowed, 10000) << "createView keeps allocating";
    }
    EXPECT_GT(allowed, 0);

    IPtr<Steinberg::IPlugView> view = Steinberg::owned(controller->createView(Steinberg::Vst::ViewType::kEditor));
    EXPECT_TRUE(view) << "memory is back: so is the editor";
}

} // namespace
} // namespace Zemlo::Testing

/*
 * Replaces the global operator new and operator delete with malloc and free, behind two switches
 * held in atomics: a size limit and a countdown to one refused request. Each RAII class sets its
 * switch when constructed and turns it off when destroyed.
 */
#include "refusedallocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace Zemlo::Testing {
namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// Requests of this many bytes or more are refused; kNoLimit turns the check off.
std::atomic<std::size_t> smallestRefused{kNoLimit};
// The allocation that fails: how many more succeed before it, or -1 when none fails.
std::atomic<long> allocationsBeforeRefusal{-1};
std::atomic<bool> refused{false};

} // namespace

RefuseLargeAllocations::RefuseLargeAllocations(std::size_t minimumSize)
{
    smallestRefused.store(minimumSize);
}

RefuseLargeAllocations::~RefuseLargeAllocations()
{
    smallestRefused.store(kNoLimit);
}

RefuseOneAllocation::RefuseOneAllocation(long allowed)
{
    // Cleared first, so happened() reports only on this object's countdown.
    refused.store(false);
    allocationsBeforeRefusal.store(allowed);
}

RefuseOneAllocation::~RefuseOneAllocation()
{
    allocationsBeforeRefusal.store(-1);
}

bool RefuseOneAllocation::happened() const
{
    return refused.load();
}

namespace {

void* allocate(std::size_t size)
{
    if (size >= smallestRefused.load())
        throw std::bad_alloc();
    // fetch_sub returns the count before it decrements. With allowed = 2 the calls see 2, 1 and
    // then 0, so the third request is refused; after that the counter is negative and the check
    // stays off.
    if (allocationsBeforeRefusal.load() >= 0 && allocationsBeforeRefusal.fetch_sub(1) == 0) {
        refused.store(true);
        throw std::bad_alloc();
    }
    // A zero-byte request asks malloc for one byte, because operator new must return a distinct
    // non-null pointer even for size 0.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace
} // namespace Zemlo::Testing

using Zemlo::Testing::allocate;
using Zemlo::Testing::allocateOrNull;

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}
void operator delete(void* p) noexcept
{
    // Every form of delete uses free to match the malloc in allocate; the sized and nothrow forms
    // ignore their extra argument.
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

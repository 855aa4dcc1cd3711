#pragma once

// Global allocation functions that refuse requests on demand. A test program that links
// sorvane_test_refused_allocations has its global operator new and delete replaced by these; on
// Linux they reach a loaded module's own allocations too, since it shares the C++ runtime.

#include <cstddef>

namespace Zemlo::Testing {

// While it lives, every request of at least `minimumSize` bytes fails with std::bad_alloc.
class RefuseLargeAllocations
{
public:
    explicit RefuseLargeAllocations(std::size_t minimumSize);
    ~RefuseLargeAllocations();

    RefuseLargeAllocations(const RefuseLargeAllocations&) = delete;
    RefuseLargeAllocations& operator=(const RefuseLargeAllocations&) = delete;
};

// While it lives, the request after `allowed` successful ones fails with std::bad_alloc.
class RefuseOneAllocation
{
public:
    explicit RefuseOneAllocation(long allowed);
    ~RefuseOneAllocation();

    RefuseOneAllocation(const RefuseOneAllocation&) = delete;
    RefuseOneAllocation& operator=(const RefuseOneAllocation&) = delete;

    // Whether the refused request came.
    bool happened() const;
};

} // namespace Zemlo::Testing

#pragma once

// Counts what one thread does on the heap, with locks and through system calls while an audit
// runs. The test executable replaces global operator new/delete and is linked with the C
// allocation, lock and system-call functions wrapped (see CMakeLists.txt), so every call that the
// linked code makes passes through the counters.

#include <cstddef>

namespace Zemlo::Testing {

struct AuditCounts
{
    long allocations = 0;
    long releases = 0;
    long locks = 0;
    long systemCalls = 0;
};

// Counts the calls of the thread that made it, until it is destroyed.
class AudioThreadAudit
{
public:
    AudioThreadAudit();
    ~AudioThreadAudit();

    AudioThreadAudit(const AudioThreadAudit&) = delete;
    AudioThreadAudit& operator=(const AudioThreadAudit&) = delete;

    AuditCounts counts() const;
};

// While it lives, operator new throws std::bad_alloc, on every thread, for each request of at least
// `minimumBytes`, as when memory has run out.
class AllocationRefusal
{
public:
    explicit AllocationRefusal(std::size_t minimumBytes = 0);
    ~AllocationRefusal();

    AllocationRefusal(const AllocationRefusal&) = delete;
    AllocationRefusal& operator=(const AllocationRefusal&) = delete;
};

} // namespace Zemlo::Testing

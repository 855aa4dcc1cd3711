/*
 * Counts heap allocations, frees, lock waits and system-level calls made on one thread while an
 * AudioThreadAudit is alive, and lets a test make operator new fail for large sizes. C functions
 * are intercepted through the linker's --wrap naming: each __wrap_ function counts, then forwards
 * to its __real_ twin. The global operator new and delete are replaced and call the __real_
 * allocator directly. The counters are thread_local, so only the audited thread's calls count,
 * while the refusal threshold is one process-wide atomic seen by every thread.
 */
#include "audiothreadaudit.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <new>

#include <pthread.h>
#include <semaphore.h>
#include <sys/types.h>

namespace Zemlo::Testing {
namespace {

thread_local bool auditing = false;
thread_local AuditCounts threadCounts;
// The largest size_t, so with no refusal active only a request of exactly that many bytes is
// refused.
constexpr std::size_t kNoRefusal = static_cast<std::size_t>(-1);
std::atomic<std::size_t> smallestRefused{kNoRefusal};

bool isRefused(std::size_t size)
{
    // Example: with a threshold of 4096, a request for 4095 bytes proceeds and one for 4096
    // throws. Only operator new consults this; malloc and the other C allocators are never
    // refused.
    return size >= smallestRefused.load();
}

void countAllocation()
{
    if (auditing)
        ++threadCounts.allocations;
}

void countRelease()
{
    if (auditing)
        ++threadCounts.releases;
}

void countLock()
{
    if (auditing)
        ++threadCounts.locks;
}

void countSystemCall()
{
    if (auditing)
        ++threadCounts.systemCalls;
}

} // namespace

AudioThreadAudit::AudioThreadAudit()
{
    // Counting starts from zero at construction. A second audit on the same thread resets these
    // counts, and whichever audit ends first stops counting for both.
    threadCounts = AuditCounts{};
    auditing = true;
}

AudioThreadAudit::~AudioThreadAudit()
{
    auditing = false;
}

AuditCounts AudioThreadAudit::counts() const
{
    // Answers a copy of the counts so far; counting continues.
    return threadCounts;
}

AllocationRefusal::AllocationRefusal(std::size_t minimumBytes)
{
    // A plain store: refusals do not stack, and the destructor restores "no refusal" rather than
    // any earlier threshold.
    smallestRefused.store(minimumBytes);
}

AllocationRefusal::~AllocationRefusal()
{
    smallestRefused.store(kNoRefusal);
}

} // namespace Zemlo::Testing

using Zemlo::Testing::countAllocation;
using Zemlo::Testing::countLock;
using Zemlo::Testing::countRelease;
using Zemlo::Testing::countSystemCall;

extern "C" {

// Resolved by the linker to the original library functions that the __wrap_ versions stand in for.
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* pointer, std::size_t size);
void __real_free(void* pointer);
void* __real_aligned_alloc(std::size_t alignment, std::size_t size);
int __real_posix_memalign(void** pointer, std::size_t alignment, std::size_t size);
int __real_pthread_mutex_lock(pthread_mutex_t* mutex);
int __real_pthread_mutex_trylock(pthread_mutex_t* mutex);
int __real_pthread_rwlock_rdlock(pthread_rwlock_t* lock);
int __real_pthread_rwlock_wrlock(pthread_rwlock_t* lock);
int __real_pthread_spin_lock(pthread_spinlock_t* lock);
int __real_pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex);
int __real_sem_wait(sem_t* semaphore);
long __real_syscall(long number, ...);
ssize_t __real_read(int fd, void* buffer, std::size_t count);
ssize_t __real_write(int fd, const void* buffer, std::size_t count);
void* __real_mmap(void* address, std::size_t length, int protection, int flags, int fd, off_t offset);
int __real_munmap(void* address, std::size_t length);
int __real_nanosleep(const struct timespec* request, struct timespec* remaining);
int __real_sched_yield();
int __real_clock_gettime(clockid_t clock, struct timespec* time);

void* __wrap_malloc(std::size_t size)
{
    countAllocation();
    return __real_malloc(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size)
{
    countAllocation();
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* pointer, std::size_t size)
{
    // Every realloc call counts as one allocation, whatever its pointer and size.
    countAllocation();
    return __real_realloc(pointer, size);
}

void __wrap_free(void* pointer)
{
    // Freeing null is not counted, matching release below.
    if (pointer != nullptr)
        countRelease();
    __real_free(pointer);
}

void* __wrap_aligned_alloc(std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __real_aligned_alloc(alignment, size);
}

int __wrap_posix_memalign(void** pointer, std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __real_posix_memalign(pointer, alignment, size);
}

int __wrap_pthread_mutex_lock(pthread_mutex_t* mutex)
{
    countLock();
    return __real_pthread_mutex_lock(mutex);
}

int __wrap_pthread_mutex_trylock(pthread_mutex_t* mutex)
{
    countLock();
    return __real_pthread_mutex_trylock(mutex);
}

int __wrap_pthread_rwlock_rdlock(pthread_rwlock_t* lock)
{
    countLock();
    return __real_pthread_rwlock_rdlock(lock);
}

int __wrap_pthread_rwlock_wrlock(pthread_rwlock_t* lock)
{
    countLock();
    return __real_pthread_rwlock_wrlock(lock);
}

int __wrap_pthread_spin_lock(pthread_spinlock_t* lock)
{
    countLock();
    return __real_pthread_spin_lock(lock);
}

int __wrap_pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex)
{
    countLock();
    return __real_pthread_cond_wait(condition, mutex);
}

int __wrap_sem_wait(sem_t* semaphore)
{
    countLock();
    return __real_sem_wait(semaphore);
}

// System calls take at most six integer arguments, which are passed in registers either way.
long __wrap_syscall(long number, long a1, long a2, long a3, long a4, long a5, long a6)
{
    countSystemCall();
    return __real_syscall(number, a1, a2, a3, a4, a5, a6);
}

ssize_t __wrap_read(int fd, void* buffer, std::size_t count)
{
    countSystemCall();
    return __real_read(fd, buffer, count);
}

ssize_t __wrap_write(int fd, const void* buffer, std::size_t count)
{
    countSystemCall();
    return __real_write(fd, buffer, count);
}

void* __wrap_mmap(void* address, std::size_t length, int protection, int flags, int fd, off_t offset)
{
    countSystemCall();
    return __real_mmap(address, length, protection, flags, fd, offset);
}

int __wrap_munmap(void* address, std::size_t length)
{
    countSystemCall();
    return __real_munmap(address, length);
}

int __wrap_nanosleep(const struct timespec* request, struct timespec* remaining)
{
    countSystemCall();
    return __real_nanosleep(request, remaining);
}

int __wrap_sched_yield()
{
    countSystemCall();
    return __real_sched_yield();
}

// Counted as a system call like the read, write and sleep calls above, whichever way the C library
// serves it.
int __wrap_clock_gettime(clockid_t clock, struct timespec* time)
{
    countSystemCall();
    return __real_clock_gettime(clock, time);
}

} // extern "C"

// Global operator new and delete, counted once each (they go to the C heap past the wraps).

namespace {

void* allocateOrThrow(std::size_t size)
{
    // Counted before the refusal check, so a refused request still shows up as an allocation.
    countAllocation();
    if (Zemlo::Testing::isRefused(size))
        throw std::bad_alloc();
    // A zero-size request asks for one byte, so new(0) still gets a distinct non-null pointer
    // rather than whatever malloc(0) answers.
    if (void* memory = __real_malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow(std::size_t size, std::align_val_t alignment)
{
    countAllocation();
    if (Zemlo::Testing::isRefused(size))
        throw std::bad_alloc();
    void* memory = nullptr;
    // posix_memalign needs an alignment that is a multiple of sizeof(void*). On a 64-bit target,
    // for example, a requested alignment of 4 becomes 8.
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    if (__real_posix_memalign(&memory, align, size == 0 ? 1 : size) == 0)
        return memory;
    throw std::bad_alloc();
}

void release(void* pointer)
{
    if (pointer == nullptr)
        return;
    countRelease();
    __real_free(pointer);
}

} // namespace

// Calls __real_malloc rather than malloc, so the malloc wrap does not count this allocation a
// second time.
void* operator new(std::size_t size)
{
    return allocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms turn any bad_alloc, a refusal included, into a null result.
    try {
        return allocateOrThrow(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocateOrThrow(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow(size, alignment);
}

// Every delete form, sized or aligned, goes through release. Both malloc and posix_memalign memory
// is returned with free.
void operator delete(void* pointer) noexcept
{
    release(pointer);
}

void operator delete[](void* pointer) noexcept
{
    release(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    release(pointer);
}

void operator delete[](void* pointer, std::size_t) noexcept
{
    release(pointer);
}

void operator delete(void* pointer, std::align_val_t) noexcept
{
    release(pointer);
}

void operator delete[](void* pointer, std::align_val_t) noexcept
{
    release(pointer);
}

void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept
{
    release(pointer);
}

void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept
{
    release(pointer);
}

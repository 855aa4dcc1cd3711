#pragma once

// For small steps that belong inside their caller's sample loop, where the compiler's own
// judgement would make them calls and move their state through memory on every sample.
#if defined(_MSC_VER)
#define ZEMLO_ALWAYS_INLINE __forceinline
#else
#define ZEMLO_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

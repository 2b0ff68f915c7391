/*
 * Limits malloc arenas through mallopt, compiled in only where glibc defines M_ARENA_MAX.
 */
#include "platform/base/Memory.hpp"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform::base {

void tuneAllocator() {
#if defined(__GLIBC__) && defined(M_ARENA_MAX)
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace platform::base

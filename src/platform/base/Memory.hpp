#pragma once

namespace platform::base {

// Process-wide allocator settings, made once at the very start of main()
// before any other thread runs. The allocator gives every thread that
// allocates an arena of its own; the pictures and sounds decoded side by
// side on the worker pools then leave their freed buffers spread over a
// dozen arenas, about 10 MB resident at the start menu that nothing uses.
// Two arenas keep the resident size near what is live, with no
// measurable cost in start-up time. A no-op where the allocator is not
// glibc's (the sanitizers bring their own).
void tuneAllocator();

}  // namespace platform::base
